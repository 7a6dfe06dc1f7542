#pragma once

#include "data/records/Message.h"

namespace LUM::Data {

/// The localised name of a kind of path.
struct PathType : Message {
    static const PathType NONE;
};

inline const PathType PathType::NONE{};

}  // namespace LUM::Data
