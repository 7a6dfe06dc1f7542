#pragma once

#include <string>

#include "stage/scene/Node.h"

namespace LUM {

/// The speech bubble over the destination pin. It is placed by its tip, and grows upwards with its text.
RefPtr<stage::Node> makeCallOut(const std::string& name);

}  // namespace LUM
