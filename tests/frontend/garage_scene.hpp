// A small garage built in code: a vehicle selection of four vehicles with
// their entries, lock looks and equip buttons, the showroom, an upgrade
// panel, the not-enough-coins panel and a loading panel that notes what it
// was asked to load.
#pragma once
#include <string>
#include <vector>

#include "frontend/characer_selection_env.hpp"
#include "frontend/equip_weapon_buttons.hpp"
#include "frontend/guns.hpp"
#include "frontend/nec_selection.hpp"
#include "frontend/weapon_selection.hpp"
#include "frontend/weapons_upgrade.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/ui.hpp"
#include "state/game_data.hpp"

namespace velkaro::test {

// Stands in for the loading panel: what it was asked to load, and how the
// run stood at that moment.
class LoadingRecorder final : public Component {
public:
    std::string scene;
    // -1 here and in time_scale means that start_loading has not run, since neither is a value the
    // tests expect from a real start.
    int selected = -1;
    float time_scale = -1.f;
    // Copies the state at the moment of the call, so a test can tell what was set before loading
    // from what was set after. A second call overwrites the first.
    void start_loading(const std::string& name) {
        scene = name;
        selected = game_data::Instance()->get_ist_weapon_no();
        time_scale = engine().time().time_scale;
    }
    static void describe(Description<LoadingRecorder>& d) {
        d.operation("start_loading", &LoadingRecorder::start_loading);
    }
};

// Makes an object under parent, or a root when parent is null. Passing false for active lets the
// caller add components and fill their fields before switching the object on.
inline GameObject* child(Engine& e, GameObject* parent, const std::string& name, bool active = true) {
    GameObject* o = e.create_object(name, parent);
    o->set_active(active);
    return o;
}

// Puts the label on a child object of its own and returns the component. Code that wants the
// object, such as the buy calls, goes through object().
inline TextLabel* text_label(Engine& e, GameObject* parent, const std::string& name, const std::string& text) {
    auto* label = child(e, parent, name)->add_component<TextLabel>();
    label->text = text;
    return label;
}

// Keeps a reference to the engine and plain pointers to objects made in it, so the engine must
// outlive this struct.
struct GarageScene {
    // Vehicles are numbered from 1, but the loops run from 0 to 4 inclusive, so each list has five
    // elements and index n is vehicle n. Element 0 is a filler.
    static constexpr int vehicles = 4;

    explicit GarageScene(Engine& e) : engine(e) {
        GameObject* canvas = e.create_object("Canvas");
        showroom = e.create_object("Showroom");
        showroom->set_tag("characters");
        // The showroom is dark while its component is added and the cars are listed, and is lit
        // again after the loop, so the component is switched on with a full list.
        showroom->set_active(false);
        auto* env = showroom->add_component<characer_selection_env>();
        for (int n = 0; n <= vehicles; ++n)
            env->characters.push_back(child(e, showroom, "Car " + std::to_string(n), false));
        showroom->set_active(true);

        nec = child(e, canvas, "No Coins", false);
        nec->add_component<nec_selection>();
        loading = child(e, canvas, "Loading", false);
        recorder = loading->add_component<LoadingRecorder>();
        levels = child(e, canvas, "Level Selection", false);

        upgrades = child(e, canvas, "Upgrade Panel", false);
        auto* pages = upgrades->add_component<weapons_upgrade>();
        for (int n = 0; n <= vehicles; ++n)
            pages->guns.push_back(child(e, upgrades, "Page " + std::to_string(n), false));

        panel = child(e, canvas, "Weapon_Selection", false);
        for (int n = 0; n <= vehicles; ++n) {
            GameObject* entry = child(e, panel, "Vehicle " + std::to_string(n), false);
            GameObject* locked = child(e, entry, "Locked");
            GameObject* owned = child(e, entry, "Owned");
            // Default prices are 100 times the number, so 300 for vehicle 3. Tests that care about
            // the price overwrite the text.
            prices.push_back(text_label(e, locked, "Price", std::to_string(100 * n)));
            auto* lock = entry->add_component<guns>();
            // The filler entry 0 uses number 1, so its lock follows vehicle 1. The others keep
            // their own number.
            lock->this_weapon_no = n == 0 ? 1 : n;
            lock->locked_obj = locked;
            lock->unlocked_obj = owned;
            auto* equip = entry->add_component<equip_weapon_buttons>();
            // Both equip buttons hang under Owned, so they disappear with it when the entry wears
            // its locked look.
            equip->equip_btn_obj = child(e, owned, "Equip");
            equip->equiped_btn_obj = child(e, owned, "Equipped");
            entries.push_back(entry);
        }
        // Added while the panel is still inactive, so all the fields below are set before open()
        // activates it.
        selection = panel->add_component<weapon_selection>();
        for (GameObject* entry : entries) selection->guns.push_back(entry);
        selection->cars_Obj = env;
        selection->level_Selection_Panel = levels;
        selection->not_enough_coinobj = nec;
        selection->loading_panel = loading;
        selection->upgrade_panel = upgrades;
    }

    void open() { panel->set_active(true); }
    GameObject* car(int n) const { return showroom->find_child("Car " + std::to_string(n)); }
    // Returns the lowest-numbered car whose own flag is on, or null when all are off. Being inside
    // a dark showroom does not count as off, so a null result means the cars themselves were
    // switched off.
    GameObject* shown_car() const {
        for (int n = 0; n <= vehicles; ++n)
            if (car(n)->active_self()) return car(n);
        return nullptr;
    }
    bool entry_shown(int n) const { return entries[size_t(n)]->active_self(); }
    // Owned and Locked are both created active, so the two looks tell something only after the
    // entry's lock component has chosen between them.
    bool owned_look(int n) const { return entries[size_t(n)]->find_child("Owned")->active_self(); }
    bool locked_look(int n) const { return entries[size_t(n)]->find_child("Locked")->active_self(); }

    Engine& engine;
    GameObject* showroom;
    GameObject* nec;
    GameObject* loading;
    LoadingRecorder* recorder;
    GameObject* levels;
    GameObject* upgrades;
    GameObject* panel;
    std::vector<GameObject*> entries;
    std::vector<TextLabel*> prices;
    weapon_selection* selection;
};

}  // namespace velkaro::test
