// The drawing layer's copies of the engine's materials. Each engine material
// gets one lasting copy (static batches keep pointing at it), refreshed from
// the engine's once a frame so animated colours, texture offsets and floats
// ("_MainTex", "_Transparency", "_Rotation") show at once.
#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/material.hpp"

namespace velkaro {
struct Material;
}

namespace velkaro::render {

class TextureLibrary;

class MaterialBank {
public:
    explicit MaterialBank(TextureLibrary& textures) : textures_(textures) {}

    // Starts a frame: copies not used in the last one are let go, pinned ones
    // are brought up to date.
    void begin_frame();
    // The copy of `source`, brought up to date once this frame; null for none.
    const Material* convert(const std::shared_ptr<velkaro::Material>& source);

    // Pinned copies stay while unused (the static batch draws them).
    void pin(const std::shared_ptr<velkaro::Material>& source);
    void unpin_all();

private:
    struct Entry {
        std::shared_ptr<velkaro::Material> source;  // held, so its address is never reused
        Material copy;
        std::uint64_t refreshed = 0;
        bool pinned = false;
    };
    void refresh(Entry& entry);

    TextureLibrary& textures_;
    std::unordered_map<const velkaro::Material*, Entry> entries_;
    std::uint64_t frame_ = 1;
};

}  // namespace velkaro::render
