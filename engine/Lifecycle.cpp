// The World's component life cycle: attaching, Awake, OnEnable/OnDisable as activity changes,
// Start, and the per-frame hook lists.

#include <algorithm>
#include <exception>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

void World::CallHook(Component& c, void (Component::*hook)(), const char* name) {
    try {
        (c.*hook)();
    } catch (const std::exception& e) {
        Log::Error(std::string(name) + " of " + TypeNameOf(c) + " on \"" + c.gameObject()->name() +
                   "\" failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(name) + " of " + TypeNameOf(c) + " on \"" + c.gameObject()->name() +
                   "\" failed");
    }
}

void World::Attach(GameObject& object, std::unique_ptr<Component> component, std::uint8_t hooks) {
    Component& c = *component;
    c.gameObject_ = &object;
    c.attachSeq_ = nextAttachSeq_++;
    c.hooks_ = hooks;
    object.components_.push_back(std::move(component));
    if (object.tornDown_) {
        // Added to an object whose teardown already ran: it is freed with it, hooks unseen.
        c.tornDown_ = true;
        return;
    }
    if (buildDepth_ > 0) {
        c.pendingAwake_ = true;
        pendingAwake_.push_back(&c);
        return;
    }
    if (object.activeInHierarchy_) AwakeComponent(c);
    Refresh(c);
}

void World::EndBuild() {
    if (--buildDepth_ > 0) return;
    // Swapped out first: hooks below may build again, with a queue of their own.
    std::vector<Component*> batch;
    batch.swap(pendingAwake_);
    for (Component* c : batch) c->pendingAwake_ = false;
    for (Component* c : batch)
        if (c->gameObject_->activeInHierarchy_) AwakeComponent(*c);
    for (Component* c : batch) Refresh(*c);
    if (pendingAwake_.empty()) {
        batch.clear();
        pendingAwake_.swap(batch);  // keep the capacity
    }
}

void World::AwakeComponent(Component& c) {
    if (c.awake_ || c.pendingAwake_ || c.tornDown_ || c.gameObject_->tornDown_) return;
    c.awake_ = true;
    CallHook(c, &Component::Awake, "Awake");
}

void World::Refresh(Component& c) {
    const GameObject& object = *c.gameObject_;
    const bool live =
        c.awake_ && c.enabled_ && !c.tornDown_ && object.activeInHierarchy_ && !object.tornDown_;
    if (live == c.live_) return;
    c.live_ = live;
    if (live) {
        if (!c.started_) startQueue_.push_back(&c);
        CallHook(c, &Component::OnEnable, "OnEnable");
    } else {
        CallHook(c, &Component::OnDisable, "OnDisable");
    }
}

void World::PropagateActivity(GameObject& top) {
    std::vector<GameObject*> subtree = TakeList();
    CollectSubtree(top, subtree);
    for (GameObject* object : subtree) {
        const Transform* parent = object->transform().parent();
        object->activeInHierarchy_ =
            object->activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    }
    // Hooks below may change the hierarchy again; each step reads the state as it is then.
    for (GameObject* object : subtree)
        if (object->activeInHierarchy_)
            for (std::size_t i = 0; i < object->components_.size(); ++i)
                AwakeComponent(*object->components_[i]);
    for (GameObject* object : subtree) {
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            Component& c = *object->components_[i];
            if (!object->activeInHierarchy_) scheduler_.StopOwned(c, {.routines = true});
            Refresh(c);
        }
    }
    GiveList(std::move(subtree));
}

void World::OnParentChanged(GameObject& object) {
    const Transform* parent = object.transform().parent();
    // Whatever is placed under an object being torn down dies with it.
    if (parent && parent->gameObject()->tornDown_) Destroy(&object);
    const bool active = object.activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    if (active != object.activeInHierarchy_) PropagateActivity(object);
}

bool World::ListedBefore(const Component* a, const Component* b) {
    // Objects in creation order, components in attach order.
    if (a->gameObject_->seq_ != b->gameObject_->seq_) return a->gameObject_->seq_ < b->gameObject_->seq_;
    return a->attachSeq_ < b->attachSeq_;
}

void World::InsertOrdered(std::vector<Component*>& list, Component* c) {
    if (list.empty() || ListedBefore(list.back(), c))
        list.push_back(c);
    else
        list.insert(std::upper_bound(list.begin(), list.end(), c, ListedBefore), c);
}

void World::RunStarts() {
    startBatch_.swap(startQueue_);
    for (Component* c : startBatch_) {
        if (c->started_ || !c->live_) continue;  // a later OnEnable queues it again
        c->started_ = true;
        CallHook(*c, &Component::Start, "Start");
        if (!visualsShown_ && (c->hooks_ & kHookVisualOnly)) continue;
        if (c->hooks_ & kHookUpdate) InsertOrdered(updaters_, c);
        if (c->hooks_ & kHookLateUpdate) InsertOrdered(lateUpdaters_, c);
    }
    startBatch_.clear();
}

void World::RunHookList(const std::vector<Component*>& list, void (Component::*hook)(), const char* name) {
    // Nothing joins or leaves these lists before steps 2 and 8, so the pass sees a fixed list.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->live_) CallHook(*list[i], hook, name);
}

}  // namespace engine
