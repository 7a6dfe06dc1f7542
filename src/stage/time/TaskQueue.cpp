/*
 * Runs tasks in rounds: removal leaves a null slot, and the next `beginRound` closes the gaps and
 * renumbers the tasks.
 */
#include "stage/time/TaskQueue.h"

#include "stage/scene/Node.h"

namespace stage {

void TaskQueue::add(Task& task) {
    task.slot_ = slots_.size();
    slots_.push_back(&task);
}

void TaskQueue::remove(Task& task) {
    if (task.slot_) slots_[*task.slot_] = nullptr;
    task.slot_.reset();
}

void TaskQueue::beginRound() {
    roundSize_ = 0;
    for (Task* task : slots_) {
        if (!task) continue;
        task->slot_ = roundSize_;
        slots_[roundSize_++] = task;
    }
    slots_.resize(roundSize_);
}

void TaskQueue::run(float seconds) {
    for (std::size_t slot = 0; slot < roundSize_; ++slot) {
        if (!slots_[slot]) continue;
        // A callback may remove and release the task or its node, so both are held until `advance`
        // returns.
        const RefPtr<Node> node(&slots_[slot]->node_);
        const RefPtr<Task> task(slots_[slot]);
        task->advance(seconds);
    }
}

}  // namespace stage
