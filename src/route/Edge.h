#pragma once

#include "route/BaseEdge.h"

namespace LUM {

class Edge : public BaseEdge {
public:
    using BaseEdge::BaseEdge;
};

}  // namespace LUM
