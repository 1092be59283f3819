#include "support/heard.hpp"

namespace velkaro::test {

VELKARO_COMPONENT(Heard)

}  // namespace velkaro::test
