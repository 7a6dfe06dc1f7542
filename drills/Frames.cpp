/*
 * Moves the director on by one frame and composes it, then allows 4 ms for a job to finish before
 * delivering results.
 */
#include "drills/Frames.h"

#include <chrono>

#include "stage/Director.h"
#include "stage/services/Job.h"
#include "support/view/Phone.h"

namespace LUM::drill {

void frameWithoutWaiting() {
    constexpr std::chrono::milliseconds kWait{4};
    stage::director().advance(test::Phone::kFrameSeconds);
    stage::director().compose();
    stage::waitForFinishedJob(kWait);
    stage::deliverFinishedJobs();
}

}  // namespace LUM::drill
