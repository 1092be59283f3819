// The scene's static mesh renderers, merged into one static batch that is
// rebuilt whenever the set of them changes: a scene loads, a level is
// placed, a static object is switched off or given another material.
#pragma once
#include <span>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/handle.hpp"
#include "platform/render/renderer.hpp"

namespace velkaro {
struct Material;
}

namespace velkaro::render {

// What makes a static renderer look the way it was merged.
struct StaticPart {
    Handle renderer;
    const velkaro::Material* material = nullptr;
    std::string mesh;
    std::size_t road_points = 0;
    float road_width = 0.f;
    glm::vec4 color{1.f};  // plain surfaces carry it in the merged corners
    bool operator==(const StaticPart&) const = default;
};

class StaticScenery {
public:
    explicit StaticScenery(Renderer& renderer) : renderer_(renderer) {}
    ~StaticScenery();
    StaticScenery(const StaticScenery&) = delete;
    StaticScenery& operator=(const StaticScenery&) = delete;

    // Whether the batch was merged from other parts than these.
    bool is_stale(const std::vector<StaticPart>& parts) const { return parts != parts_; }
    // Merges `items` (whose materials must outlive the batch) as the batch of `parts`.
    void rebuild(std::vector<StaticPart> parts, std::span<const DrawItem> items);

private:
    Renderer& renderer_;
    StaticBatchId batch_ = StaticBatchId::none;
    std::vector<StaticPart> parts_;
};

}  // namespace velkaro::render
