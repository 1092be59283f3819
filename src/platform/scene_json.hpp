// Where the field readers meet the JSON library: the few files that parse
// scene, template and asset files include this; components never do.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/field_codec.hpp"

namespace velkaro {

inline SceneValue scene_value(const nlohmann::json& j) { return SceneValue(&j); }
inline const nlohmann::json& json_of(const SceneValue& v) { return *static_cast<const nlohmann::json*>(v.node()); }

// Reads a field of kind T straight from parsed JSON.
template <class T>
void read_field(const nlohmann::json& j, T& out, LoadContext& ctx) {
    FieldCodec<T>::read(scene_value(j), out, ctx);
}

// Reads a JSON file; throws SceneError naming the file when it cannot be
// read, is not JSON or nests deeper than max_json_depth.
nlohmann::json read_json_file(const std::filesystem::path& file);

// Builds the objects of a document's "objects" list, detached from the
// world. Throws SceneError (file, object, field) on anything unknown, and
// then nothing of the document is kept. `progress` is told 0..1 as it goes.
std::vector<std::unique_ptr<GameObject>> build_objects(const nlohmann::json& document, const std::string& file,
                                                       AssetLibrary& assets,
                                                       const std::function<void(float)>& progress = {});

// A template file as parsed, copied into scenes as often as they ask.
struct TemplateDocument {
    nlohmann::json json;
};

}  // namespace velkaro
