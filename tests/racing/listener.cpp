#include "listener.hpp"

namespace velkaro::test {

VELKARO_COMPONENT(Listener)

}  // namespace velkaro::test
