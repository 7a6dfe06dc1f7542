/*
 * Waits for background jobs and delivers their completions on the calling thread, with kPatience
 * allowed for each wait, not for the whole queue.
 */
#include "support/stage/Jobs.h"

#include <stdexcept>

#include "stage/services/Job.h"

namespace LUM::test {

bool finishNextJob() {
    if (!stage::hasPendingJobs() || !stage::waitForFinishedJob(kPatience)) return false;
    stage::deliverFinishedJobs();
    return true;
}

void finishJobs() {
    while (stage::hasPendingJobs()) {
        if (!finishNextJob()) throw std::runtime_error("A job did not finish in time");
    }
}

}  // namespace LUM::test
