/*
 * Drives the audio sources collector through pauses, resumes and volume changes with small made-up
 * cars. The collector works with two lists: `objects` holds the sounds given to Add_Object, and
 * `all` holds the car containers gathered by mute_em_all. A pause switches those containers off
 * and UnMute_em_all switches the gathered ones on again, while Update_AudioPause goes through
 * `objects` and passes the stored sound value on to the sounds there. The two lists are used apart
 * from each other, so a paused car still takes a new volume.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "audio/audio_sources_collector.hpp"
#include "audio/loudness_settings.hpp"
#include "cue_room.hpp"
#include "sound_objects.hpp"

namespace velkaro {
namespace {

using ::testing::ElementsAre;

// Cars with their sound containers, as the car package makes them, in the cue room.
class CarSoundsTest : public test::CueRoomTest {
protected:
    // Plain pointers to objects the engine owns; once a test has destroyed a body, the pointers of
    // that car must not be used.
    struct Car {
        GameObject* body;
        GameObject* container;
        GameObject* engine_sound;
        GameObject* skid_sound;
    };

    // Looks the collector up afresh by its tag. The cue room must already hold it, since neither
    // lookup is checked for null.
    AudioSourcesCollector& collector() {
        return *engine.find_with_tag("Objects_Collector")->get_component<AudioSourcesCollector>();
    }

    Car add_car(const std::string& name) {
        Car car;
        car.body = engine.create_object(name);
        car.body->set_tag("car");
        car.container = engine.create_object("All Audio Sources", car.body);
        car.container->set_tag("All_Audio_Sources");
        car.engine_sound = test::make_sound_object(engine, "Engine", "engine_loop", false, car.container);
        car.skid_sound = test::make_sound_object(engine, "Skid", "skid_loop", false, car.container);
        // One sound is registered by a message that names the method and the other by a direct
        // call, so a test that adds a car uses both ways in.
        engine.send_message(*engine.find_with_tag("Objects_Collector"), "Add_Object", car.engine_sound);
        collector().Add_Object(car.skid_sound);
        return car;
    }

    static bool sounding(GameObject* sound) { return sound->get_component<AudioSource>()->is_playing(); }
    static float volume(GameObject* sound) { return sound->get_component<AudioSource>()->volume; }
};

TEST_F(CarSoundsTest, PauseSilencesEveryCarAndResumeBringsExactlyThoseBack) {
    Car player = add_car("Player Car");
    Car rival = add_car("Rival Car");
    GameObject* stray = engine.create_object("Stray Sounds");  // not a car container
    GameObject* horn = test::make_sound_object(engine, "Horn", "indicator_loop", false, stray);
    run_frames(2);
    ASSERT_TRUE(sounding(player.engine_sound) && sounding(rival.skid_sound));

    collector().mute_em_all();
    run_frames(2);

    EXPECT_FALSE(player.container->active_self());
    EXPECT_FALSE(rival.container->active_self());
    EXPECT_FALSE(sounding(player.engine_sound));
    EXPECT_FALSE(sounding(rival.skid_sound));
    EXPECT_TRUE(sounding(horn));
    EXPECT_TRUE(music().main_playing());

    collector().UnMute_em_all();
    run_frames(2);

    EXPECT_TRUE(player.container->active_self());
    EXPECT_TRUE(rival.container->active_self());
    EXPECT_TRUE(sounding(player.engine_sound));
    EXPECT_TRUE(sounding(rival.skid_sound));
    EXPECT_TRUE(player.body->active_self() && rival.body->active_self());
}

TEST_F(CarSoundsTest, ContainerAlreadyOffAtThePauseComesOnAtResume) {
    Car parked = add_car("Parked Car");
    parked.container->set_active(false);

    collector().mute_em_all();
    // The pause gathers a container that was already off and does not note how it was, so the
    // resume switches it on like the others.
    EXPECT_EQ(collector().all.size(), 1u);
    collector().UnMute_em_all();

    EXPECT_TRUE(parked.container->active_self());
}

TEST_F(CarSoundsTest, CarMadeDuringThePauseKeepsItsSounds) {
    Car before = add_car("Player Car");
    collector().mute_em_all();
    Car during = add_car("Late Car");

    collector().UnMute_em_all();

    EXPECT_TRUE(during.container->active_self());
    EXPECT_TRUE(before.container->active_self());
    // Still the one entry from the pause: the late car was never gathered, and the resume leaves
    // the list as it was.
    EXPECT_EQ(collector().all.size(), 1u);
    EXPECT_EQ(collector().all[0].get(), before.container);
}

TEST_F(CarSoundsTest, PausingTwiceStillResumesEveryCar) {
    Car car = add_car("Player Car");
    collector().mute_em_all();
    // By now the container is off; the second pause must still gather or keep it, or the resume
    // would have nothing to switch on.
    collector().mute_em_all();
    collector().UnMute_em_all();
    EXPECT_TRUE(car.container->active_self());
}

TEST_F(CarSoundsTest, CarDestroyedDuringThePauseIsSkippedAtResume) {
    Car wrecked = add_car("Wrecked Car");
    Car kept = add_car("Player Car");
    collector().mute_em_all();
    engine.destroy(wrecked.body);
    run_frames(1);

    collector().UnMute_em_all();

    EXPECT_TRUE(kept.container->active_self());
}

TEST_F(CarSoundsTest, RegistersInOrderWithoutDuplicateTest) {
    Car car = add_car("Player Car");
    collector().Add_Object(car.engine_sound);

    std::vector<GameObject*> registered;
    for (auto& r : collector().objects) registered.push_back(r.get());
    EXPECT_THAT(registered, ElementsAre(car.engine_sound, car.skid_sound, car.engine_sound));
}

TEST_F(CarSoundsTest, RefreshReachesEveryRegisteredSoundEvenWhilePaused) {
    Car player = add_car("Player Car");
    Car rival = add_car("Rival Car");
    GameObject* unregistered = test::make_sound_object(engine, "Horn", "indicator_loop", false);
    collector().mute_em_all();

    store_sound_value(0.3f);
    collector().Update_AudioPause();

    for (GameObject* sound : {player.engine_sound, player.skid_sound, rival.engine_sound, rival.skid_sound})
        EXPECT_FLOAT_EQ(volume(sound), 0.3f) << sound->path();
    EXPECT_EQ(volume(unregistered), 1.f);
}

TEST_F(CarSoundsTest, RefreshSkipsDestroyedSoundsAndKeepsThemListed) {
    Car wrecked = add_car("Wrecked Car");
    Car kept = add_car("Player Car");
    // The wrecked car registered first, so its two dead entries stand ahead of the kept car's and
    // the refresh has to get past them.
    engine.destroy(wrecked.body);
    run_frames(1);

    store_sound_value(0.f);
    collector().Update_AudioPause();

    EXPECT_EQ(collector().objects.size(), 4u);
    // The check is on the mute flag because the stored value is 0.
    EXPECT_TRUE(kept.engine_sound->get_component<AudioSource>()->mute);
}

TEST_F(CarSoundsTest, RefreshSkipsASoundWithoutVolumeComponent) {
    Car car = add_car("Player Car");
    GameObject* bare = engine.create_object("Bare Sound", car.container);
    bare->add_component<AudioSource>();
    collector().Add_Object(bare);

    store_sound_value(0.6f);
    collector().Update_AudioPause();

    EXPECT_FLOAT_EQ(volume(car.skid_sound), 0.6f);
    EXPECT_EQ(volume(bare), 1.f);
}

}  // namespace
}  // namespace velkaro
