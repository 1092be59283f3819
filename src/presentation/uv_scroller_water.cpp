/*
 * Feeds one scaled clock value to both axes, so scrollSpeed changes the pace but not the
 * direction.
 */
#include "presentation/uv_scroller_water.hpp"

#include "platform/game_object.hpp"
#include "presentation/texture_scrolling.hpp"

namespace velkaro {

VELKARO_COMPONENT(UVScroller_water);

void UVScroller_water::on_update() {
    const float t = scenery_time() * scrollSpeed;
    set_texture_offset(object(), "_MainTex", {t * 0.5f, t});
}

}  // namespace velkaro
