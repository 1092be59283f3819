/*
 * Derives the picture from the clock alone, keeping no counter, and touches the material only when
 * the name changes.
 */
#include "presentation/texture_changer.hpp"

#include <cmath>

#include "platform/game_object.hpp"
#include "platform/mesh_renderer.hpp"
#include "presentation/texture_scrolling.hpp"

namespace velkaro {

VELKARO_COMPONENT(Texture_changer);

void Texture_changer::on_update() {
    MeshRenderer* mr = object().get_component<MeshRenderer>();
    // Written as a negation so that a not-a-number interval is refused too.
    if (textures.empty() || !mr || !(changeInterval > 0.f)) return;
    const auto frame = static_cast<long long>(std::floor(scenery_time() / changeInterval));
    const auto count = static_cast<long long>(textures.size());
    // Keeps the index in range below zero: with 3 textures, frame -1 gives 2.
    const std::string& wanted = textures[static_cast<size_t>(((frame % count) + count) % count)];
    if (!mr->material || mr->material->texture != wanted) mr->own_material().texture = wanted;
}

}  // namespace velkaro
