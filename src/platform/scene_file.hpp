// Scene and template files: JSON documents of objects with their transforms,
// components and fields, read through the components' descriptions.
// docs/scene-format.md describes the format.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets.hpp"
#include "platform/field_codec.hpp"
#include "platform/game_object.hpp"
#include "platform/render_settings.hpp"

namespace velkaro {

// A scene ready to be put into the world: objects built but not yet awake.
struct BuiltScene {
    std::string name;
    std::vector<std::unique_ptr<GameObject>> roots;
    RenderSettings render_settings;
};

// A whole scene file: its objects and render settings.
BuiltScene build_scene(const std::filesystem::path& file, const std::string& name, AssetLibrary& assets,
                       const std::function<void(float)>& progress = {});

// A copy of `original` and everything below it, detached; references inside
// the copy point into the copy, others stay as they were.
std::unique_ptr<GameObject> clone_object(const GameObject& original);

}  // namespace velkaro
