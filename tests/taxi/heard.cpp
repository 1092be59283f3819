/*
 * Keeps the fog probe's component macro in one translation unit.
 */
#include "heard.hpp"

namespace velkaro::test {

VELKARO_TEST_COMPONENT(FogProbe);

}  // namespace velkaro::test
