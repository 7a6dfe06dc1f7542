/*
 * Checks that work runs on other threads, that its result reaches the completion only when the
 * receiving thread asks for deliveries, and what cancelling and exiting do to both. The timing is
 * controlled by oneWorker, whose single queue keeps jobs in order, by Gate, which holds work back,
 * and by letWorkerCatchUp, which waits for the queue without delivering. A Job handle stands for
 * its completion: cancelling, replacing or destroying the handle means that the completion is not
 * called.
 */
#include <future>
#include <set>
#include <stdexcept>
#include <thread>

#include <gmock/gmock.h>

#include "base/Immortal.h"
#include "stage/services/Workers.h"
#include "support/LogRecorder.h"
#include "support/stage/Jobs.h"

namespace stage {
namespace {

using namespace LUM::test;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

Workers& oneWorker() {
    // Shared by the tests here, so work left stuck in it would hold up the ones that follow.
    static LUM::Immortal<Workers> instance(std::in_place, 1);
    return *instance;
}

/// Holds up the workers that pass through it until it is opened.
class Gate {
public:
    // Good for one call: a promise throws if it is set twice.
    void open() { opening_.set_value(); }
    auto work() const {
        // Each closure has its own copy of the shared future, so many jobs can wait on one gate.
        // The result is false if the gate stays shut for kPatience.
        return [opened = opened_] { return opened.wait_for(kPatience) == std::future_status::ready; };
    }

private:
    std::promise<void> opening_;
    // Must be declared after opening_, which its initialiser uses.
    std::shared_future<void> opened_ = opening_.get_future();
};

/// Returns once `oneWorker` has got through all that it was given, and delivers nothing.
void letWorkerCatchUp() {
    // Shared because the wait can end while the worker is still inside set_value, when a promise
    // on this stack would already be gone.
    const auto reached = std::make_shared<std::promise<void>>();
    oneWorker().post([reached] { reached->set_value(); });
    reached->get_future().wait();
}

void spinUntil(const Cancellation& cancellation) {
    while (!cancellation.isRequested()) std::this_thread::yield();
}

TEST(Workers, WorkRunsElsewhereAndItsResultArrivesOnlyWhenDelivered) {
    std::thread::id worker, receiver;
    // The completion refers to the very variable being initialised here. That works because it
    // runs only in deliverFinishedJobs, after the assignment.
    Job job = workers().run([] { return std::make_unique<std::thread::id>(std::this_thread::get_id()); },
                            [&](std::unique_ptr<std::thread::id> id) {
                                worker = *id;
                                receiver = std::this_thread::get_id();
                                EXPECT_FALSE(job.isPending());
                            });
    ASSERT_TRUE(waitForFinishedJob(kPatience));
    // Finished but undelivered work still counts as pending.
    EXPECT_TRUE(job.isPending());

    deliverFinishedJobs();
    EXPECT_EQ(receiver, std::this_thread::get_id());
    EXPECT_NE(worker, receiver);
    EXPECT_FALSE(hasPendingJobs());
}

TEST(Workers, DeliveringNeverWaitsAndWaitingTimesOut) {
    EXPECT_TRUE(waitForFinishedJob(kPatience)) << "nothing is pending";
    Gate gate;
    const Job job = workers().run(gate.work(), [](bool opened) { EXPECT_TRUE(opened); });
    // Has to return although the gate is shut, with nothing to deliver.
    deliverFinishedJobs();
    EXPECT_FALSE(waitForFinishedJob(1ms));
    EXPECT_TRUE(job.isPending());
    gate.open();
    finishJobs();
}

TEST(Workers, CancellingStopsRunningWorkSkipsWaitingWorkAndFreesTheCompletionAtOnce) {
    const auto captured = std::make_shared<int>();
    const auto never = [captured](bool) { ADD_FAILURE() << "called after cancellation"; };
    // Counts two owners, the variable and the lambda. Each job adds a copy of the lambda, so a
    // return to two shows that all those copies are gone.
    const long ownersBefore = captured.use_count();

    Job finished = oneWorker().run([] { return true; }, never);
    std::promise<void> started;
    Job running = oneWorker().run(
        [&](const Cancellation& cancellation) {
            started.set_value();
            spinUntil(cancellation);
            return true;
        },
        never);
    bool ran = false;
    Job waiting = oneWorker().run([&] { return ran = true; }, never);
    // Once the second job has started, the first is done and the third is still queued, so each of
    // the three states is present.
    started.get_future().wait();

    // Cancels in three ways: by assigning over the handle, by calling cancel and by destroying it.
    waiting = Job();
    finished.cancel();
    { const Job dropped = std::move(running); }
    EXPECT_EQ(captured.use_count(), ownersBefore);
    EXPECT_FALSE(hasPendingJobs());

    // The running work refers to locals of this test, so it has to end before they go. By then the
    // queue has also passed the third job, which must have been skipped.
    letWorkerCatchUp();
    finishJobs();
    EXPECT_FALSE(ran);
}

TEST(Workers, CompletionsComeInOrderAndMayReplaceTheirOwnJobOrCancelAnother) {
    std::vector<std::string> calls;
    const auto say = [](const char* word) { return [word] { return std::string(word); }; };
    const auto record = [&](const std::string& word) { calls.push_back(word); };
    Job first, second, third;
    first = oneWorker().run(say("first"), [&](const std::string& word) {
        // Replaces the job whose completion is running. The closure and its word must stay alive,
        // as both are used again below.
        first = oneWorker().run(say("follow-up"), record);
        second.cancel();
        // The follow-up is now finished during the delivery, yet it has to wait for the next one.
        letWorkerCatchUp();
        record(word);
    });
    second = oneWorker().run(say("second"), record);
    third = oneWorker().run(say("third"), record);
    letWorkerCatchUp();

    deliverFinishedJobs();
    EXPECT_THAT(calls, ElementsAre("first", "third"));
    finishJobs();
    EXPECT_THAT(calls, ElementsAre("first", "third", "follow-up"));
}

TEST(Workers, ACompletionMayBeTheLastOwnerOfItsHandle) {
    auto owner = std::make_shared<Job>();
    *owner = workers().run([] { return 0; }, [owner](int) {});
    Job& handle = *owner;
    // The closure owns the Job and the Job owns the closure. Emptying the local pointer leaves the
    // closure as the last owner, so the assignment below destroys the object it is assigning to.
    const std::weak_ptr<Job> watched = std::exchange(owner, nullptr);
    handle = Job();
    EXPECT_TRUE(watched.expired());
}

TEST(Workers, AFloodOfJobsSharesAFewThreads) {
    Gate gate;
    std::multiset<std::thread::id> threads;
    const auto work = [pass = gate.work()] {
        pass();
        return std::this_thread::get_id();
    };
    std::vector<Job> jobs(1000);
    for (Job& job : jobs) job = workers().run(work, [&](std::thread::id id) { threads.insert(id); });
    gate.open();
    // Nothing has been delivered yet, so cancelling every second job leaves exactly 500
    // completions, however many of the jobs have already run.
    for (std::size_t i = 0; i < jobs.size(); i += 2) jobs[i].cancel();
    finishJobs();
    // The multiset keeps duplicates and so counts completions. The set below counts distinct
    // threads.
    EXPECT_EQ(threads.size(), 500u);
    EXPECT_LE(std::set(threads.begin(), threads.end()).size(), 3u);
}

TEST(Workers, WorkThatThrowsGivesAnEmptyResultAndOneError) {
    const LogRecorder log;
    // Starts with a value, so that an empty one shows the completion was called.
    std::optional<int> result = 1;
    const Job job = workers().run([]() -> std::optional<int> { throw std::length_error("too long"); },
                                  [&](std::optional<int> value) { result = value; });
    finishJobs();
    EXPECT_FALSE(result);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("too long")));
}

TEST(WorkersDeathTest, ExitCancelsJobsAndLetsPostedWorkFinish) {
    // Runs the child as a fresh process, since a plain fork would carry over only the calling
    // thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitWhileBusy = [] {
        const auto spin = [](const Cancellation& cancellation) { return spinUntil(cancellation), true; };
        const Job job = oneWorker().run(spin, [](bool) {});
        oneWorker().post([] { std::fputs("saved", stderr); });
        // std::exit does not destroy locals, so the job's handle cancels nothing here. Exit itself
        // has to stop the spinning job, or the post queued behind it on the one worker would never
        // run.
        std::exit(0);
    };
    EXPECT_EXIT(exitWhileBusy(), testing::ExitedWithCode(0), "saved");
}

TEST(WorkersDeathTest, ExitDoesNotWaitForeverForStuckWork) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitWhileStuck = [] {
        std::promise<void> never;
        // The promise is never set, nor destroyed by std::exit, so this wait has no end and exit
        // must give up on it.
        workers().post([&] { never.get_future().wait(); });
        std::exit(0);
    };
    EXPECT_EXIT(exitWhileStuck(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace stage
