/*
 * Works the offset out afresh from the clock each frame: at speed 0.5, 3 s gives 1.5.
 */
#include "presentation/scroll_texture.hpp"

#include "platform/game_object.hpp"
#include "presentation/texture_scrolling.hpp"

namespace velkaro {

VELKARO_COMPONENT(scroll_texture);

void scroll_texture::on_update() { set_texture_offset(object(), "_MainTex", {scenery_time() * scrollSpeed, 0.f}); }

}  // namespace velkaro
