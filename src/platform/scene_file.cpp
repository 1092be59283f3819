/*
 * Builds game objects from scene JSON and copies existing object trees. Both jobs take two passes:
 * first all objects and components are made, then the component fields are filled in, so a field
 * can refer to an object that comes later. When loading, Builder carries the path table and the
 * list of waiting components between the passes; when cloning, a RemapContext pairs each original
 * with its copy. Loading is strict: unknown keys, types and fields are errors that name the file
 * and the place in it.
 */
#include "platform/scene_file.hpp"

#include <map>

#include "platform/file_read.hpp"
#include "platform/json_text.hpp"
#include "platform/reflection.hpp"
#include "platform/scene_json.hpp"

namespace velkaro {
namespace {

// A component made in the first pass whose fields are still unread. `fields` points into the JSON
// document, which must therefore outlive read_fields(); the component belongs to its object.
struct PendingComponent {
    Component* component;
    const nlohmann::json* fields;
    std::string object_path;
};

// Deeper than any scene we make (they nest a dozen levels); a deeper file is
// refused before the recursive build could run out of stack.
constexpr int max_nesting = 256;

// State of one load. build_objects() fills it by position, so the order of the members matters
// there.
struct Builder {
    const std::string& file;
    AssetLibrary& assets;
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<PendingComponent> pending;
    std::map<std::string, GameObject*> by_path;  // first object of each path wins
    size_t objects = 0;

    // Makes the context that errors and field readers work with. The lookup captures `this`, so a
    // context must not outlive its builder, and it sees the objects known at the moment it is
    // called.
    LoadContext context(const std::string& object_path, const std::string& field = "") {
        LoadContext ctx;
        ctx.file = file;
        ctx.object_path = object_path;
        ctx.field = field;
        ctx.assets = &assets;
        ctx.find_object = [this](const std::string& path) -> GameObject* {
            auto it = by_path.find(path);
            return it == by_path.end() ? nullptr : it->second;
        };
        return ctx;
    }

    // Makes one object and, by recursion, its children. The code after each check relies on fail()
    // not returning: it goes on to use the value just tested.
    std::unique_ptr<GameObject> build(const nlohmann::json& j, const std::string& parent_path, int depth = 0) {
        LoadContext ctx = context(parent_path.empty() ? "(top)" : parent_path + "/...");
        if (depth >= max_nesting) ctx.fail("objects nested more than " + std::to_string(max_nesting) + " deep");
        if (!j.is_object()) ctx.fail("an object must be a JSON object");
        if (!j.contains("name") || !j["name"].is_string()) ctx.fail("an object needs a \"name\"");
        const std::string name = j["name"].get<std::string>();
        // A "Wheel" under "Car" becomes "Car/Wheel". A second "Wheel" there is built too, but
        // lookups by that path keep finding the first.
        const std::string path = parent_path.empty() ? name : parent_path + "/" + name;
        ctx.object_path = path;

        auto object = std::make_unique<GameObject>(name);
        by_path.emplace(path, object.get());
        ++objects;
        for (auto& [key, value] : j.items()) {
            ctx.field = key;
            if (key == "name") continue;
            if (key == "tag") {
                std::string tag;
                read_field(value, tag, ctx);
                object->set_tag(tag);
            } else if (key == "layer") {
                int layer = 0;
                read_field(value, layer, ctx);
                if (layer < 0 || layer > 31) ctx.fail("layers are 0 to 31");
                object->set_layer(layer);
            } else if (key == "active") {
                bool active = true;
                read_field(value, active, ctx);
                object->set_active(active);
            } else if (key == "position") {
                Vec3 p;
                read_field(value, p, ctx);
                object->set_local_position(p);
            } else if (key == "rotation") {
                Quat q;
                read_field(value, q, ctx);
                object->set_local_rotation(q);
            } else if (key == "scale") {
                Vec3 s;
                read_field(value, s, ctx);
                object->set_local_scale(s);
            } else if (key == "components") {
                if (!value.is_array()) ctx.fail("expected a list of components");
                for (auto& entry : value) add_component(*object, entry, path);
            } else if (key == "children") {
                // Only the kind is checked here. Keys come in sorted order, with "children" before
                // "components", so building the children now would put their components ahead of
                // the parent's in `pending`.
                if (!value.is_array()) ctx.fail("expected a list of objects");
            } else {
                ctx.fail("unknown object field");
            }
        }
        // The children follow once the object has all its own components, so fields are later read
        // parent first.
        if (j.contains("children"))
            for (auto& child_json : j["children"]) object->adopt_detached(build(child_json, path, depth + 1));
        return object;
    }

    // Adds the component without its fields, which wait in `pending` until all objects exist.
    void add_component(GameObject& object, const nlohmann::json& entry, const std::string& path) {
        LoadContext ctx = context(path, "components");
        if (!entry.is_object()) ctx.fail("a component is written {\"Type\": {fields}}");
        std::string type_name;
        bool enabled = true;
        const nlohmann::json* fields = nullptr;
        for (auto& [key, value] : entry.items()) {
            if (key == "enabled") {
                ctx.field = "enabled";
                read_field(value, enabled, ctx);
                continue;
            }
            // Every key but "enabled" counts as a type name, so a second one is refused instead of
            // replacing the first.
            if (!type_name.empty()) ctx.fail("one component per entry (found " + type_name + " and " + key + ")");
            type_name = key;
            fields = &value;
        }
        if (type_name.empty()) ctx.fail("a component entry names no type");
        const TypeInfo* type = TypeRegistry::instance().find(type_name);
        ctx.field = type_name;
        if (!type) ctx.fail("unknown component type " + type_name);
        if (!fields->is_object()) ctx.fail("the fields of " + type_name + " must be a JSON object");
        Component* c = object.add_component(*type);
        // Set after the loop, so "enabled" may stand before or after the type in the entry.
        c->set_enabled(enabled);
        pending.push_back({c, fields, path});
    }

    // Second pass, in the order the components were made. A key the type does not describe fails
    // the load, so a misspelt field cannot go unnoticed.
    void read_fields(const std::function<void(float)>& progress) {
        for (size_t i = 0; i < pending.size(); ++i) {
            auto& p = pending[i];
            const TypeInfo& type = p.component->type();
            for (auto& [key, value] : p.fields->items()) {
                LoadContext ctx = context(p.object_path, type.name + "." + key);
                const FieldInfo* field = type.find_field(key);
                if (!field) ctx.fail("unknown field");
                field->read(*p.component, scene_value(value), ctx);
            }
            // Reports the second half of the progress, once every 64 components: with 128 of them,
            // 0.5 at the first and 0.75 at the 65th.
            if (progress && i % 64 == 0) progress(0.5f + 0.5f * float(i) / float(pending.size()));
        }
    }
};

// Starts from the defaults of RenderSettings, so a key left out keeps its default. Nothing is
// applied to the running scene here; the values go back to the caller.
RenderSettings read_render_settings(const nlohmann::json& j, const std::string& file, AssetLibrary& assets) {
    RenderSettings rs;
    LoadContext ctx;
    ctx.file = file;
    ctx.object_path = "render_settings";
    ctx.assets = &assets;
    if (!j.is_object()) ctx.fail("render_settings must be a JSON object");
    for (auto& [key, value] : j.items()) {
        ctx.field = key;
        if (key == "fog") read_field(value, rs.fog, ctx);
        else if (key == "fog_mode") read_field(value, rs.fog_mode, ctx);
        else if (key == "fog_start") read_field(value, rs.fog_start, ctx);
        else if (key == "fog_end") read_field(value, rs.fog_end, ctx);
        else if (key == "fog_density") read_field(value, rs.fog_density, ctx);
        else if (key == "fog_color") read_field(value, rs.fog_color, ctx);
        else if (key == "skybox") read_field(value, rs.skybox, ctx);
        else if (key == "ambient_light") read_field(value, rs.ambient_light, ctx);
        else if (key == "sun_direction") read_field(value, rs.sun_direction, ctx);
        else if (key == "sun_color") read_field(value, rs.sun_color, ctx);
        else ctx.fail("unknown render setting");
    }
    return rs;
}

}  // namespace

nlohmann::json read_json_file(const std::filesystem::path& file) {
    std::string error;
    const auto text = read_file(file, &error);
    if (!text) throw SceneError(error);
    auto doc = parse_json(*text, error);
    // A parse error gets the file's name put in front; the reading error above is thrown as it
    // came.
    if (!doc) throw SceneError(file.string() + ": " + error);
    // The dereferenced value would be copied by a plain return; the move spares copying the whole
    // document.
    return std::move(*doc);
}

std::vector<std::unique_ptr<GameObject>> build_objects(const nlohmann::json& document, const std::string& file,
                                                       AssetLibrary& assets,
                                                       const std::function<void(float)>& progress) {
    Builder b{file, assets, {}, {}, {}, 0};
    LoadContext top = b.context("(top)");
    if (!document.is_object()) top.fail("the file must hold a JSON object");
    if (!document.contains("objects") || !document["objects"].is_array())
        top.fail("the file needs an \"objects\" list");
    const auto& list = document["objects"];
    for (size_t i = 0; i < list.size(); ++i) {
        b.roots.push_back(b.build(list[i], ""));
        // The first pass fills the first half: with four roots, the first one done reports 0.125.
        // An empty list skips this division.
        if (progress) progress(0.5f * float(i + 1) / float(list.size()));
    }
    // Must come after the loop over all roots, since fields look objects up by path across the
    // whole file.
    b.read_fields(progress);
    if (progress) progress(1.f);
    return std::move(b.roots);
}

BuiltScene build_scene(const std::filesystem::path& file, const std::string& name, AssetLibrary& assets,
                       const std::function<void(float)>& progress) {
    const nlohmann::json doc = read_json_file(file);
    BuiltScene scene;
    scene.name = name;
    // A document that is no object is left to build_objects(), which rejects it with its own
    // message.
    if (doc.is_object()) {
        for (auto& [key, value] : doc.items()) {
            if (key == "objects") continue;
            if (key == "render_settings") scene.render_settings = read_render_settings(value, file.string(), assets);
            else throw SceneError(file.string() + ": unknown top-level entry \"" + key + "\"");
        }
    }
    scene.roots = build_objects(doc, file.string(), assets, progress);
    return scene;
}

namespace {

// First pass of a clone: copies the object's own state and adds blank components, noting each pair
// for the field copy. The name is not set here, as the caller gives it when making `to`.
void clone_tree(const GameObject& from, GameObject& to, RemapContext& remap,
                std::vector<std::pair<const Component*, Component*>>& pairs) {
    remap.objects[&from] = &to;
    to.set_tag(from.tag());
    to.set_layer(from.layer());
    to.set_active(from.active_self());
    to.set_local_position(from.local_position());
    to.set_local_rotation(from.local_rotation());
    to.set_local_scale(from.local_scale());
    for (auto& c : from.components()) {
        // A component skipped here gets no entry in `remap` or `pairs`, so its fields are not
        // copied either.
        if (!c->type().create) continue;  // only described components can be copied
        Component* copy = to.add_component(c->type());
        copy->set_enabled(c->enabled());
        remap.components[c.get()] = copy;
        pairs.push_back({c.get(), copy});
    }
    for (auto& child : from.children()) {
        auto copy = std::make_unique<GameObject>(child->name());
        GameObject* raw = copy.get();
        // Ownership moves to the parent, but the object stays where it is, so `raw` remains good
        // for the recursion.
        to.adopt_detached(std::move(copy));
        clone_tree(*child, *raw, remap, pairs);
    }
}

}  // namespace

std::unique_ptr<GameObject> clone_object(const GameObject& original) {
    auto copy = std::make_unique<GameObject>(original.name());
    RemapContext remap;
    std::vector<std::pair<const Component*, Component*>> pairs;
    clone_tree(original, *copy, remap, pairs);
    // Runs only when the whole tree is mapped, so a field that refers to another object of the
    // tree can be pointed at its copy, even one made later.
    for (auto& [from, to] : pairs)
        for (auto& field : from->type().fields) field.copy(*from, *to, remap);
    return copy;
}

}  // namespace velkaro
