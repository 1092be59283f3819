/*
 * Holds only the component line; the list has no behaviour of its own.
 */
#include "presentation/class_of_trans.hpp"

namespace velkaro {

VELKARO_COMPONENT(class_of_trans);

}  // namespace velkaro
