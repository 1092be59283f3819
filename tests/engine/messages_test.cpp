// Messages by name: sent to one object or broadcast to its tree.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_test_support.hpp"
#include "test_components.hpp"

namespace velkaro::test {

// Answers messages of every argument kind and journals what it got.
class TestListener : public Component {
public:
    // Starts each journal entry of this listener, so that a test can tell which of several
    // listeners answered.
    std::string label = "listener";

    void honk() { note("honk"); }
    void damage(int amount) { note("damage(" + std::to_string(amount) + ")"); }
    void set_speed(float speed) { note("set_speed(" + format_number(speed) + ")"); }
    void set_lights(bool on) { note(std::string("set_lights(") + (on ? "true" : "false") + ")"); }
    void say(std::string text) { note("say(" + text + ")"); }
    // The target may be null, which is how a message without an argument arrives here. It is
    // journalled as "none".
    void follow(GameObject* target) { note("follow(" + (target ? target->path() : "none") + ")"); }

    // Messages find their method by the names given here. An operation left out of this list would
    // go unanswered even though the method exists.
    static void describe(Description<TestListener>& d) {
        d.field("label", &TestListener::label)
            .operation("honk", &TestListener::honk)
            .operation("damage", &TestListener::damage)
            .operation("set_speed", &TestListener::set_speed)
            .operation("set_lights", &TestListener::set_lights)
            .operation("say", &TestListener::say)
            .operation("follow", &TestListener::follow);
    }

private:
    void note(const std::string& what) { Journal::add(label + "." + what); }
};

VELKARO_TEST_COMPONENT(TestListener);

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Messages = EngineTest;

// Adds a listener and names it afterwards, so the label is in place before the first message is
// sent.
TestListener* listen(GameObject* o, const std::string& label) {
    auto* l = o->add_component<TestListener>();
    l->label = label;
    return l;
}

TEST_F(Messages, EveryArgumentKindArrives) {
    GameObject* car = engine.create_object("Car");
    listen(car, "car");
    GameObject* rival = engine.create_object("Rival");
    // The child gives the "follow" case a target whose path has two parts, which shows that the
    // very object arrives and not just its root.
    engine.create_object("Cab", rival);

    struct Case {
        const char* operation;
        Value argument;
        const char* journalled;
    };
    // The argument is fitted to what the operation takes. A whole number widens to a float, an
    // empty value becomes a null object, and an operation without a parameter is called whatever
    // comes with the message.
    const Case cases[] = {
        {"damage", 3, "car.damage(3)"},
        {"damage", -40, "car.damage(-40)"},
        {"set_speed", 0.25f, "car.set_speed(0.25)"},
        {"set_speed", 7, "car.set_speed(7)"},  // a whole number for a float
        {"set_lights", true, "car.set_lights(true)"},
        {"set_lights", false, "car.set_lights(false)"},
        {"say", "go left", "car.say(go left)"},
        {"say", std::string(), "car.say()"},
        {"follow", rival->child(0), "car.follow(Rival/Cab)"},
        {"follow", Value(), "car.follow(none)"},
        {"honk", Value(), "car.honk"},
        {"honk", 12, "car.honk"},  // a given argument is ignored
        {"honk", "loud", "car.honk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + format_value(c.argument));
        Journal::clear();
        engine.send_message(*car, c.operation, c.argument);
        EXPECT_THAT(Journal::entries(), ElementsAre(c.journalled));
    }
}

// One message goes to each component of the object that has the operation, in the order they were
// added. A component without it is passed over and does not stop those behind it.
TEST_F(Messages, EveryComponentThatHasTheOperationAnswers) {
    GameObject* car = engine.create_object("Car");
    listen(car, "first");
    car->add_component<TestProbe>()->label = "probe";  // no "damage" of its own
    listen(car, "second");
    Journal::clear();
    engine.send_message(*car, "damage", 5);
    EXPECT_THAT(Journal::entries(), ElementsAre("first.damage(5)", "second.damage(5)"));

    Journal::clear();
    // The other way round: only the probe knows "ping", and the listeners on both sides of it stay
    // silent.
    engine.send_message(*car, "ping");
    EXPECT_THAT(Journal::entries(), ElementsAre("probe.ping"));
}

TEST_F(Messages, NobodyAnsweringIsFine) {
    LogCapture log;
    GameObject* car = engine.create_object("Car");
    listen(car, "car");
    GameObject* bare = engine.create_object("Bare");
    // Three ways to get no answer: an operation that nobody has, an object without components, and
    // no object at all. The last goes through the free function, as there is no object to refer
    // to.
    engine.send_message(*car, "no_such_operation", 1);
    engine.send_message(*bare, "damage", 1);
    send_message(nullptr, "damage", 1);
    EXPECT_THAT(Journal::entries(), IsEmpty());
    EXPECT_THAT(log.take(), IsEmpty());
}

// An object can be out of reach in three ways: switched off itself, below a parent that is off, or
// a draft never added to the engine. A broadcast that begins at an inactive object is dropped as
// well.
TEST_F(Messages, InactiveObjectsReceiveNothing) {
    GameObject* parked = engine.create_object("Parked");
    listen(parked, "parked");
    parked->set_active(false);
    GameObject* garage = engine.create_object("Garage");
    GameObject* inside = engine.create_object("Inside", garage);
    listen(inside, "inside");
    garage->set_active(false);
    auto draft = std::make_unique<GameObject>("Draft");
    listen(draft.get(), "draft");

    engine.send_message(*parked, "honk");
    engine.send_message(*inside, "honk");
    engine.broadcast_message(*garage, "honk");
    engine.send_message(*draft, "honk");
    EXPECT_THAT(Journal::entries(), IsEmpty());

    parked->set_active(true);
    engine.send_message(*parked, "honk");
    // Just one entry after waking: the message sent while the object slept was dropped, not kept
    // for later.
    EXPECT_THAT(Journal::entries(), ElementsAre("parked.honk"));
}

TEST_F(Messages, BroadcastReachesTheActiveTreeBelow) {
    GameObject* race = engine.create_object("Race");
    listen(race, "race");
    GameObject* car = engine.create_object("Car", race);
    listen(car, "car");
    listen(engine.create_object("Driver", car), "driver");
    GameObject* spare = engine.create_object("Spare", race);
    listen(spare, "spare");
    // SpareDriver is active itself and sleeps only through its parent, so the broadcast has to
    // leave out the whole branch below Spare.
    listen(engine.create_object("SpareDriver", spare), "spare_driver");
    spare->set_active(false);
    listen(engine.create_object("Elsewhere"), "elsewhere");

    engine.broadcast_message(*race, "set_speed", 1.5f);
    // The parent answers before its children, and branches outside the object addressed hear
    // nothing.
    EXPECT_THAT(Journal::entries(), ElementsAre("race.set_speed(1.5)", "car.set_speed(1.5)", "driver.set_speed(1.5)"));

    Journal::clear();
    engine.send_message(*race, "honk");
    EXPECT_THAT(Journal::entries(), ElementsAre("race.honk"));
}

// Nobody answering is no error, but a development build says so once a name.
TEST_F(Messages, OneLineForEachNameNobodyAnswersInADevelopmentBuild) {
    GameObject* car = engine.create_object("Car");
    listen(car, "car");
    GameObject* off = engine.create_object("Parked");
    off->set_active(false);
    // The same engine and the same names serve both passes. The silent pass comes first, so it
    // also shows that names left unanswered there are still told once the setting is on.
    for (const bool development : {false, true}) {
        engine.settings().set("development_build", development ? "true" : "false");
        take_log_lines();
        // Three frames repeat each message, so a line for every send would give three of each name
        // instead of one.
        for (int frame = 0; frame < 3; ++frame) {
            engine.send_message(*car, "show_banner");
            send_message(nullptr, "hide_banner");
            // This one is answered by the car, so it leaves no line.
            engine.broadcast_message(*car, "honk");
            engine.send_message(*off, "honk");  // a switched-off object takes nothing by design
        }
        if (!development) {
            EXPECT_THAT(take_log_lines(), IsEmpty());
            continue;
        }
        EXPECT_THAT(take_log_lines(),
                    ElementsAre("message \"show_banner\" to Car: nothing in the scene answers it",
                                "message \"hide_banner\" to no object: nothing in the scene answers it"));
    }
}

TEST_F(Messages, ATraceLogsEveryMessageWithItsAnswers) {
    GameObject* car = engine.create_object("Car");
    listen(car, "car");
    engine.set_message_trace(true);
    // Drops lines logged earlier, so that the check below sees only what the trace adds.
    take_log_lines();
    engine.send_message(*car, "honk");
    engine.set_message_trace(false);
    engine.send_message(*car, "honk");
    // A single line for two sends: tracing works from the moment it is switched on and ends at
    // once when switched off.
    EXPECT_THAT(take_log_lines(), ElementsAre("message \"honk\" to Car: 1 answered"));
}

}  // namespace
}  // namespace velkaro::test
