#pragma once

namespace LUM::drill {

/// One frame without GL, which delivers the loads and downloads that have finished but waits only a moment for the
/// others: under faults, some of them hang.
void frameWithoutWaiting();

}  // namespace LUM::drill
