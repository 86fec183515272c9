/*
 * Runs the task tree: updates go down from parent to current child, and results come back up
 * through ImDone and ChildDone until the root tells the controller.
 */
#include "ai/AITask.h"

#include "ai/AIController.h"

AITask::AITask(AIController& controller, AITask* parent) : Controller(controller), Parent(parent) {}

void AITask::Update() { BaseUpdate(); }

void AITask::BaseUpdate() {
    if (!activated) {
        Activate();
        activated = true;
    }
    if (CurrentTask) CurrentTask->Update();
}

void AITask::ImDone(bool succeeded) { BaseImDone(succeeded); }

void AITask::BaseImDone(bool succeeded) {
    // A task can be reported finished twice, as in ChildDone below; the first result stands.
    if (done) return;
    done = true;
    if (Parent)
        Parent->ChildDone(succeeded);
    else
        Controller.AllTasksDone();
}

void AITask::ChildDone(bool succeeded) {
    // There is no return here: the finished child must still be retired. The ImDone(true) for an
    // empty queue then changes nothing in the base version, as done is already set.
    if (!succeeded) ImDone(false);
    Controller.Retire(std::move(CurrentTask));
    if (SequenceOfTasks.empty()) {
        ImDone(true);
        return;
    }
    CurrentTask = std::move(SequenceOfTasks.front());
    SequenceOfTasks.pop_front();
}

void AITask::AddTask(std::unique_ptr<AITask> task) {
    if (!CurrentTask)
        CurrentTask = std::move(task);
    else
        SequenceOfTasks.push_back(std::move(task));
}

void AITask::WipeCurrentTasks() {
    for (auto& queued : SequenceOfTasks) Controller.Retire(std::move(queued));
    SequenceOfTasks.clear();
    Controller.Retire(std::move(CurrentTask));
}

std::string AITask::DescribeChain() const {
    std::string chain = Describe();
    for (const AITask* child = CurrentTask.get(); child; child = child->CurrentTask.get())
        chain += " > " + child->Describe();
    return chain;
}
