/*
 * Scales the clock once, then by each axis's factor; with both factors at their default 0 the
 * texture stands still.
 */
#include "presentation/uv_scroller_c.hpp"

#include "platform/game_object.hpp"
#include "presentation/texture_scrolling.hpp"

namespace velkaro {

VELKARO_COMPONENT(UVScroller_C);

void UVScroller_C::on_update() {
    const float t = scenery_time() * scrollSpeed;
    set_texture_offset(object(), UseCustomTex ? CustomTexName : "_MainTex", {t * MainoffsetX, t * MainoffsetY});
}

}  // namespace velkaro
