/*
 * Keeps at most one batch in the renderer, removing the old one before adding its replacement; an
 * empty item list leaves none.
 */
#include "platform/render/static_scenery.hpp"

namespace velkaro::render {

StaticScenery::~StaticScenery() {
    if (batch_ != StaticBatchId::none) renderer_.remove_static_batch(batch_);
}

void StaticScenery::rebuild(std::vector<StaticPart> parts, std::span<const DrawItem> items) {
    if (batch_ != StaticBatchId::none) renderer_.remove_static_batch(batch_);
    batch_ = items.empty() ? StaticBatchId::none : renderer_.add_static_batch(items);
    parts_ = std::move(parts);
}

}  // namespace velkaro::render
