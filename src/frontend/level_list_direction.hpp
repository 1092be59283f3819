// Which way a level list runs, shared by the two level-list scrollers.
#pragma once
#include "platform/field_codec.hpp"

namespace velkaro {

enum class selectType { HORIZONTAL, VERTICAL };

}  // namespace velkaro

VELKARO_ENUM(velkaro::selectType, "HORIZONTAL", "VERTICAL")
