// Find-or-create base of the components the game needs exactly one of
// (game_data). The one instance outlives scene loads unless a scene brings
// its own; duplicates in a scene are an authoring error and get replaced.
#pragma once
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/handle.hpp"
#include "platform/log.hpp"
#include "platform/reflection.hpp"

namespace velkaro {

// T must be a described component (VELKARO_COMPONENT): its registered type
// name names the object and the error line.
template <class T>
class Singleton : public Component {
public:
    // The one instance: the stored one while it lives, else the only one in
    // the scene, else a fresh object named after the type kept across loads.
    static T* mInstance() {
        if (T* stored = live(stored_.get())) return stored;
        std::vector<T*> found;
        for (T* each : engine().find_objects_of_type<T>())
            if (live(each)) found.push_back(each);
        if (found.size() == 1) {
            found.front()->object().set_name(type_name());
            stored_ = found.front();
            return found.front();
        }
        if (found.size() > 1) {
            log_line("You have more than one " + type_name() + " in the scene. You only need 1, it's a singleton!");
            for (T* each : found) engine().destroy(&each->object());
        }
        GameObject* holder = engine().create_object(type_name());
        T* created = holder->add_component<T>();
        stored_ = created;
        engine().keep_across_scene_loads(holder);
        return created;
    }
    static void mInstance(T* instance) { stored_ = instance; }

private:
    static const std::string& type_name() { return TypeRegistry::instance().find(typeid(T))->name; }

    // Destruction waits for the end of the frame; an instance already doomed
    // must not be handed out or found again in the meantime.
    static T* live(T* instance) {
        if (!instance) return nullptr;
        for (const GameObject* o = &instance->object(); o; o = o->parent())
            if (o->destroy_pending()) return nullptr;
        return instance;
    }

    static inline Ref<T> stored_;
};

}  // namespace velkaro
