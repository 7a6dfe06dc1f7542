#pragma once

#include "data/records/Message.h"

namespace LUM::Data {

/// A text for a step of a route.
struct StepMessage : Message {};

}  // namespace LUM::Data
