/*
 * Resolves names to texture ids and remembers the outcome, hits in one map and misses in a set, so
 * files and patterns are searched once per name. Camera targets stay out of that memory and are
 * looked up afresh on each call, because target() can replace one and its texture with it.
 */
#include "platform/render/texture_library.hpp"

#include <utility>

#include "platform/assets.hpp"
#include "platform/log.hpp"

namespace velkaro::render {
namespace {

const std::pair<const char*, ProceduralTexture> patterns[] = {
    {"checker", ProceduralTexture::checker},
    {"road", ProceduralTexture::road},
    {"building_windows", ProceduralTexture::building_windows},
    {"grass", ProceduralTexture::grass},
    {"sand", ProceduralTexture::sand},
    {"snow", ProceduralTexture::snow},
    {"paving", ProceduralTexture::paving},
    {"water", ProceduralTexture::water},
    {"energy", ProceduralTexture::energy},
    {"barrier_stripes", ProceduralTexture::barrier_stripes},
    {"kerb", ProceduralTexture::kerb},
    {"soft_shadow", ProceduralTexture::soft_shadow},
};

}  // namespace

TextureId TextureLibrary::texture(const std::string& name) {
    if (RenderTarget* target = find_target(name)) return target->texture();
    if (auto it = by_name_.find(name); it != by_name_.end()) return it->second;
    // Checked after the targets, so a name that once missed still resolves when a camera makes it
    // later; a picture file added later is not noticed.
    if (missing_.count(name)) return TextureId::none;
    TextureId found = TextureId::none;
    bool known = false;
    if (auto file = assets_.picture(name)) {
        found = picture(*file);
        known = true;
    } else {
        for (const auto& [pattern, kind] : patterns)
            if (name == pattern) {
                found = renderer_.procedural_texture(kind);
                known = true;
            }
    }
    if (!known) {
        // A camera may still make a picture of this name later.
        missing_.insert(name);
        log_line("renderer: no picture or pattern named \"" + name + "\"; drawing the plain colour");
        return TextureId::none;
    }
    // A picture with no file is stored as none too, which counts as known and is not logged.
    return by_name_[name] = found;
}

TextureId TextureLibrary::picture(const Picture& picture) {
    return picture.file.empty() ? TextureId::none : renderer_.load_texture(picture.file);
}

RenderTarget* TextureLibrary::target(const std::string& name, glm::ivec2 size) {
    auto& slot = targets_[name];
    if (!slot || slot->width() != size.x || slot->height() != size.y) {
        // The new target is made before the old one goes. If 512 by 512 fails while a 256 by 256
        // one exists, the old one is returned and the next call tries again, so the result can
        // differ from the size asked for. It is null only when there was nothing to keep. A
        // successful remake destroys the old target, so pointers from earlier calls must not be
        // held.
        auto made = RenderTarget::create(size.x, size.y);
        if (made || !slot) slot = std::move(made);
    }
    return slot.get();
}

RenderTarget* TextureLibrary::find_target(const std::string& name) const {
    auto it = targets_.find(name);
    return it == targets_.end() ? nullptr : it->second.get();
}

}  // namespace velkaro::render
