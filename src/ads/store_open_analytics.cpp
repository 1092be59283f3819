/*
 * Sends the event from on_enable, so reopening the store counts again.
 */
#include "ads/store_open_analytics.hpp"

#include "platform/services/analytics.hpp"

namespace velkaro {

VELKARO_COMPONENT(store_open_analytics);

void store_open_analytics::on_enable() { analytics().store_opened("soft_currency"); }

}  // namespace velkaro
