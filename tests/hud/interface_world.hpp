// An interface object built in code with every widget the heads-up display
// drives, on a fresh run (empty in-memory store, statics at their start).
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hud/in_game_gui.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/store/prefs.hpp"
#include "platform/ui.hpp"
#include "state/statics.hpp"
#include "support/fresh_run.hpp"

namespace velkaro::test {

// Sets a flag of another subsystem by its registered name; where that
// subsystem is not part of the build yet, a stand-in is registered.
inline void set_registered_flag(const std::string& name, bool value) {
    static std::map<std::string, bool> stand_ins;
    if (!StaticsRegistry::instance().find(name)) StaticsRegistry::instance().add(name, stand_ins[name]);
    StaticsRegistry::instance().find(name)->set(value);
}

class InterfaceWorld : public FreshRun {
protected:
    InterfaceWorld() : engine(std::filesystem::temp_directory_path()) {
        set_registered_flag("Taxi_Manager.psngr_picked", false);
        set_registered_flag("preloadingscene.ignore_country", false);
    }

    // The interface, built asleep; `wake` creates it, `start` runs its first frame.
    InGameGUI& build() {
        ui = engine.create_object("Interface");
        ui->set_active(false);
        ui->set_tag("ingamegui");
        gui = ui->add_component<InGameGUI>();
        gui->timer = child("Timer", false);
        gui->timerText = label("Timer_Text", "-");
        gui->timeTaken = label("Time_Taken", "scene");
        gui->current_Lap = label("Lap", "-");
        gui->total_Laps = label("Total", "-");
        gui->victory_Position = label("Victory", "place");
        gui->fail_Position = label("Fail", "place");
        gui->Race_Components = {child("Race_1", true), child("Race_2", true)};
        gui->objs_to_disable = {child("City_1", false), child("City_2", false)};
        gui->Wrong_Direction_Panel = child("Wrong_Way", false);
        gui->NOS_Button = child("NOS", true)->add_component<Button>();
        gui->car_Selection_Panel = child("Car_Panel", false);
        gui->loading_obj = child("Loading", false);
        gui->languages_panel = child("Languages", true);
        gui->tip = child("Tip", true);
        for (int i = 0; i < 4; ++i) gui->control_ticks.push_back(child("Tick_" + std::to_string(i), false));
        return *gui;
    }
    void wake() { ui->set_active(true); }
    void start() {
        wake();
        engine.tick(1.f / 60);
    }
    GameObject* child(const std::string& name, bool active) {
        GameObject* o = engine.create_object(name, ui);
        o->set_active(active);
        return o;
    }
    TextLabel* label(const std::string& name, const std::string& text) {
        TextLabel* l = child(name, true)->add_component<TextLabel>();
        l->text = text;
        return l;
    }
    void run_seconds(float seconds, float dt = 1.f / 60.f) {
        for (float t = 0.f; t < seconds - 1e-4f; t += dt) engine.tick(dt);
    }

    Engine engine;
    GameObject* ui = nullptr;
    InGameGUI* gui = nullptr;
};

}  // namespace velkaro::test
