/*
 * Keeps one converted copy per engine material, found by the material's address. A frame counter
 * tells which copies are up to date: begin_frame() moves it on and refreshes the pinned ones, and
 * convert() refreshes others when first asked in a frame.
 */
#include "platform/render/material_bank.hpp"

#include "platform/assets.hpp"
#include "platform/render/texture_library.hpp"

namespace velkaro::render {

void MaterialBank::begin_frame() {
    // This must come before the counter moves: at frame 7, a copy last refreshed in 6 goes and one
    // refreshed in 7 stays.
    std::erase_if(entries_, [&](const auto& e) { return !e.second.pinned && e.second.refreshed < frame_; });
    ++frame_;
    // The static batch reads its materials without asking for them.
    for (auto& [key, entry] : entries_)
        if (entry.pinned) refresh(entry);
}

const Material* MaterialBank::convert(const std::shared_ptr<velkaro::Material>& source) {
    if (!source) return nullptr;
    Entry& entry = entries_[source.get()];
    if (!entry.source) entry.source = source;
    // A new entry has `refreshed` 0 while frames count from 1, so it is filled at once.
    if (entry.refreshed != frame_) refresh(entry);
    return &entry.copy;
}

void MaterialBank::pin(const std::shared_ptr<velkaro::Material>& source) {
    if (!source) return;
    Entry& entry = entries_[source.get()];
    entry.source = source;
    entry.pinned = true;
}

void MaterialBank::unpin_all() {
    for (auto& [key, entry] : entries_) entry.pinned = false;
}

void MaterialBank::refresh(Entry& entry) {
    const velkaro::Material& from = *entry.source;
    Material& to = entry.copy;
    to.color = from.color;
    to.texture = from.texture.empty() ? TextureId::none : textures_.texture(from.texture);
    to.transparent = from.transparent;
    // Clearing first makes names that the engine's material has dropped disappear here too.
    to.floats.clear();
    for (const auto& [name, value] : from.floats) to.floats.emplace(name, value);
    to.texture_transforms.clear();
    // A name with only an offset keeps the default scale of 1, and one with only a scale keeps
    // offset 0.
    for (const auto& [name, offset] : from.texture_offsets) to.texture_transforms[name].offset = offset;
    for (const auto& [name, scale] : from.texture_scales) to.texture_transforms[name].scale = scale;
    entry.refreshed = frame_;
}

}  // namespace velkaro::render
