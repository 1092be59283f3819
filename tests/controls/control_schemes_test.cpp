// Choosing a control scheme: the choice is stored, the in-game interface is
// told, and only that scheme's widgets show; numbers outside 0..3 change
// nothing.
#include <gtest/gtest.h>

#include <vector>

#include "driving_fixture.hpp"
#include "platform/cars/touch_controls.hpp"

namespace velkaro {

// Stands in for the in-game interface: what it is told, and what the store
// held when it was told (it reads the scheme from there).
class TickRecorder final : public Component {
public:
    std::vector<int> schemes;
    std::vector<int> stored;
    void enable_Controls_Tick(int scheme) {
        schemes.push_back(scheme);
        stored.push_back(prefs().get_int("control_type", -100));
    }
    static void describe(Description<TickRecorder>& d) {
        d.operation("enable_Controls_Tick", &TickRecorder::enable_Controls_Tick);
    }
};
VELKARO_TEST_COMPONENT(TickRecorder);

namespace {

class ControlSchemeTest : public test::DrivingTest {
protected:
    TickRecorder* interface = nullptr;
    GameObject* panel = nullptr;
    std::vector<GameObject*> groups;

    void make_panel() {
        GameObject* gui = engine.create_object("InGame GUI");
        gui->set_tag("ingamegui");
        interface = gui->add_component<TickRecorder>();
        panel = engine.create_object("Touch Controls");
        panel->set_tag("touch_controls");
        panel->set_active(false);  // as a scene builds it: fields first, then it wakes
        auto* controls = panel->add_component<TouchControls>();
        for (const char* name : {"Buttons", "Tilt", "Steering Wheel", "Joystick"}) {
            groups.push_back(engine.create_object(name, panel));
            controls->scheme_groups.push_back(groups.back());
        }
        panel->set_active(true);
        engine.tick(0.02f);
    }
    // The way the game selects: a message by name to the tagged panel.
    void select(int scheme) {
        engine.send_message(*engine.find_with_tag("touch_controls"), "select_control_scheme", scheme);
    }
    int shown_group() const {
        int shown = -1, count = 0;
        for (size_t i = 0; i < groups.size(); ++i)
            if (groups[i]->active_self()) shown = int(i), ++count;
        return count == 1 ? shown : -1;
    }
};

TEST_F(ControlSchemeTest, EachSchemeIsStoredAnnouncedAndShown) {
    make_panel();
    for (int scheme : {2, 0, 3, 1}) {
        SCOPED_TRACE(scheme);
        const size_t told = interface->schemes.size();
        select(scheme);
        EXPECT_EQ(prefs().get_int("control_type", -100), scheme);
        ASSERT_EQ(interface->schemes.size(), told + 1);
        EXPECT_EQ(interface->schemes.back(), scheme);
        EXPECT_EQ(interface->stored.back(), scheme) << "stored before the interface is told";
        EXPECT_EQ(shown_group(), scheme);
        EXPECT_EQ(panel->get_component<TouchControls>()->control_type, scheme);
    }
}

TEST_F(ControlSchemeTest, NumbersOutsideTheSchemesChangeNothing) {
    make_panel();
    select(2);
    for (int scheme : {7, -1, 4}) {
        SCOPED_TRACE(scheme);
        select(scheme);
        EXPECT_EQ(prefs().get_int("control_type", -100), 2);
        EXPECT_EQ(interface->schemes.size(), 1u);
        EXPECT_EQ(shown_group(), 2);
        EXPECT_EQ(panel->get_component<TouchControls>()->control_type, 2);
    }
}

TEST_F(ControlSchemeTest, TheStoredSchemeShowsWhenThePanelComesUp) {
    prefs().set_int("control_type", 3);
    make_panel();
    EXPECT_EQ(shown_group(), 3);
    EXPECT_TRUE(interface->schemes.empty()) << "nothing is announced until a scheme is selected";
}

}  // namespace
}  // namespace velkaro
