#include "base/Ref.h"

#include <limits>

namespace LUM {

void Ref::release() const {
    if (--references_ > 0) return;
    // What a destructor calls may hold the object for a moment, and letting go must not destroy it again.
    references_ = std::numeric_limits<int>::max() / 2;
    delete this;
}

}  // namespace LUM
