// Textures by the names scenes give them: the off-screen pictures that
// cameras draw into (a minimap), picture files of data/pictures, and the
// built-in patterns "checker", "road", "building_windows", "grass",
// "water" and "energy".
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include <glm/vec2.hpp>

#include "platform/render/renderer.hpp"

namespace velkaro {
class AssetLibrary;
struct Picture;
}  // namespace velkaro

namespace velkaro::render {

class TextureLibrary {
public:
    TextureLibrary(Renderer& renderer, AssetLibrary& assets) : renderer_(renderer), assets_(assets) {}

    // A camera's picture by that name first, then a picture file, then a
    // pattern; none (logged once) when nothing has that name.
    TextureId texture(const std::string& name);
    // None for the plain white picture.
    TextureId picture(const Picture& picture);

    // The camera picture of that name, made (or remade) at `size` pixels.
    RenderTarget* target(const std::string& name, glm::ivec2 size);
    // The camera picture of that name if a camera has drawn into it.
    RenderTarget* find_target(const std::string& name) const;

private:
    Renderer& renderer_;
    AssetLibrary& assets_;
    std::map<std::string, std::unique_ptr<RenderTarget>> targets_;
    std::map<std::string, TextureId> by_name_;
    std::set<std::string> missing_;
};

}  // namespace velkaro::render
