#include "presentation/points.hpp"

namespace velkaro {

VELKARO_COMPONENT(points);

}  // namespace velkaro
