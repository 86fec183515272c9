#pragma once
// A computer player's plan is a tree of tasks. A task either does its work itself, frame by frame
// (a leaf overrides Update), or runs a queue of children one after another. When it ends it tells
// its parent, or the controller when it is the root. A failing child fails its parent; the parent
// still moves on to its next queued child, but nobody updates it any more.
//
// Tasks that are dropped (a finished child, a replaced root) are handed to the controller, which
// frees them once the frame's update has returned: a task may end itself, and its parent with it,
// from inside its own Update.

#include <deque>
#include <memory>
#include <string>

class AIController;

class AITask {
public:
    AIController& Controller;
    AITask* Parent = nullptr;
    std::deque<std::unique_ptr<AITask>> SequenceOfTasks;
    std::unique_ptr<AITask> CurrentTask;
    bool InDefense = false;  // a defence wall: the strategist does not interrupt it
    bool done = false;
    bool activated = false;

    AITask(AIController& controller, AITask* parent);
    virtual ~AITask() = default;
    AITask(const AITask&) = delete;
    AITask& operator=(const AITask&) = delete;

    // Base: activates on the first call, then updates the current child.
    virtual void Update();
    virtual void Activate() {}
    // Only the first call counts: tells the parent, or the controller for a root.
    virtual void ImDone(bool succeeded);
    virtual void ChildDone(bool succeeded);
    // The task's name and arguments, for the report.
    virtual std::string Describe() const { return "AITask"; }

    // The first task added becomes the current child at once; later ones queue.
    void AddTask(std::unique_ptr<AITask> task);
    // Makes a child of this task and adds it.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto task = std::make_unique<T>(Controller, this, std::forward<Args>(args)...);
        T& added = *task;
        AddTask(std::move(task));
        return added;
    }
    // The chain of running tasks from this one down to the leaf.
    std::string DescribeChain() const;

protected:
    // Base steps that overriding tasks call.
    void BaseUpdate();
    void BaseImDone(bool succeeded);
    // Empties the queue and drops the current child without telling it.
    void WipeCurrentTasks();
};
