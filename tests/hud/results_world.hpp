// The interface with everything pausing, the results and the items reach:
// the panels, the loading screen, the car-sound registry with one car's
// sounds, a music volume object, the ad service and the music object
// (both listening), on a fresh run whose outside addresses are only noted.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "audio/audio_sources_collector.hpp"
#include "audio/audiopause_volume.hpp"
#include "hud/store_item_controller.hpp"
#include "interface_world.hpp"
#include "platform/animator.hpp"
#include "platform/application.hpp"
#include "platform/audio_source.hpp"
#include "platform/services/test_ad_mediation.hpp"
#include "support/message_spy.hpp"

namespace velkaro::test {

// A number of another subsystem by its registered name, with a stand-in
// where that subsystem is not in the build yet.
inline void set_registered_number(const std::string& name, float value) {
    static std::map<std::string, float> stand_ins;
    if (!StaticsRegistry::instance().find(name)) StaticsRegistry::instance().add(name, stand_ins[name]);
    StaticsRegistry::instance().find(name)->set(value);
}

class ResultsWorld : public InterfaceWorld {
protected:
    ResultsWorld() {
        engine.app().set_url_opener([](const std::string&) {});
        install_ad_network(std::make_unique<TestAdMediation>());  // nothing loaded: every request only noted
        set_registered_flag("read_date.dev_release", false);
    }

    // The full interface, built asleep like `build`.
    InGameGUI& build_all() {
        build();
        loading = gui->loading_obj->add_component<MessageSpy>();
        gui->pause_panel = child("Pause", false);
        gui->level_success_panel = panel_with_motion("Success");
        gui->level_fail_panel = panel_with_motion("Fail");
        gui->store_panel = child("Store", false);
        store = gui->store_panel->add_component<MessageSpy>();
        gui->banners = {child("Banner_1", true), child("Banner_2", true)};
        gui->game_end_total_coins = label("Coins", "-");
        gui->doubled_panel = child("Doubled", false);
        gui->double_coins_text = label("Doubled_Coins", "-");
        gui->share_us_panel = child("Share_Offer", true);
        gui->share_added_coins = child("Share_Added", false);
        gui->rate_us_check = child("Like_Question", false);
        gui->rate_us_panel = child("Rate_Request", false);

        GameObject* registry = engine.create_object("Objects_Collector");
        registry->set_tag("Objects_Collector");
        gui->audio_Collector = collector = registry->add_component<AudioSourcesCollector>();
        GameObject* car = engine.create_object("Car");
        car_sounds = engine.create_object("All Audio Sources", car);
        car_sounds->set_tag("All_Audio_Sources");
        car_engine = sound_object("Engine", car_sounds.get(), false);
        collector->Add_Object(&car_engine->object());

        music = sound_object("Music", nullptr, true);
        gui->sound_objs = {&music->object()};

        music_player = listener("Music_Player", "ingame_music");
        return *gui;
    }

    // The scene's item controller, with its item picker; it finds the
    // interface when it starts.
    store_item_controller& add_item_controller() {
        GameObject* holder = engine.create_object("Items");
        items = holder->add_component<store_item_controller>();
        GameObject* picker = engine.create_object("Item_Picker", holder);
        picker_heard = picker->add_component<MessageSpy>();
        items->item_picker = picker;
        return *items;
    }

    MessageSpy* listener(const std::string& name, const std::string& tag) {
        GameObject* o = engine.create_object(name);
        o->set_tag(tag);
        return o->add_component<MessageSpy>();
    }

    // Ends the game as the arbiter does.
    void end_game(bool won) { engine.send_message(*ui, "game_is_ended", won); }

    Animator* motion_of(const Ref<GameObject>& panel) const { return panel->get_component<Animator>(); }

    MessageSpy* loading = nullptr;
    MessageSpy* store = nullptr;
    // What the interface asked of the ad network, oldest first.
    std::vector<std::string> ads_asked() const {
        std::vector<std::string> asked;
        for (const AdRecord& record : ad_network().records()) asked.push_back(record.request);
        return asked;
    }
    void ads_forget() { ad_network().clear_records(); }
    MessageSpy* music_player = nullptr;
    MessageSpy* picker_heard = nullptr;
    AudioSourcesCollector* collector = nullptr;
    Ref<GameObject> car_sounds;
    AudioSource* car_engine = nullptr;
    AudioSource* music = nullptr;
    store_item_controller* items = nullptr;

private:
    GameObject* panel_with_motion(const std::string& name) {
        auto motion = std::make_shared<AnimatorController>();
        motion->clips["still"] = AnimationClip{"still", 1.f, true, {}};
        motion->states = {AnimatorState{"shown", "still", {{"continue", "leaving"}}, ""},
                          AnimatorState{"leaving", "still", {}, ""}};
        GameObject* panel = child(name, false);
        panel->add_component<Animator>()->controller = motion;
        return panel;
    }

    AudioSource* sound_object(const std::string& name, GameObject* parent, bool is_music) {
        GameObject* o = engine.create_object(name, parent);
        auto* source = o->add_component<AudioSource>();
        o->add_component<audiopause_volume>()->isMusic = is_music;
        return source;
    }
};

}  // namespace velkaro::test
