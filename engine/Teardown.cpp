// The World's destruction: deferred destroys at step 8, scene unloads and the final teardown.
// First every hook runs (OnDisable, then OnDestroy) while all memory stays valid, so hooks may
// touch objects that are dying too; only then is anything freed.

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

namespace {
// Hooks that keep making objects during a full teardown get this many rounds.
constexpr int kMaxTeardownRounds = 16;
}  // namespace

void World::ProcessDestroys() {
    if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return;
    TearDownQueued();
    FreeTornDown();
}

void World::TearDownQueued() {
    if (tearingDown_) return;  // hooks only add to the queues, which the loop below drains
    tearingDown_ = true;
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        for (std::size_t i = 0; i < destroyQueue_.size(); ++i)
            if (!destroyQueue_[i]->tornDown_) TearDownTree(*destroyQueue_[i]);
        destroyQueue_.clear();
        for (std::size_t i = 0; i < componentDestroyQueue_.size(); ++i)
            if (!componentDestroyQueue_[i]->tornDown_) TearDownComponent(*componentDestroyQueue_[i]);
        componentDestroyQueue_.clear();
    }
    tearingDown_ = false;
}

void World::TearDownTree(GameObject& top) {
    // The subtree as it is now: children made or moved under a dying object since Destroy die too.
    std::vector<GameObject*> subtree = TakeList();
    CollectSubtree(top, subtree);
    std::erase_if(subtree, [](const GameObject* o) { return o->tornDown_; });
    for (GameObject* object : subtree) {
        object->tornDown_ = true;
        object->destroyQueued_ = true;
        tornObjects_.push_back(object);
    }
    std::vector<Component*>& dying = dyingScratch_;  // not re-entered: hooks only queue destroys
    dying.clear();
    for (GameObject* object : subtree) {
        for (const auto& c : object->components_) {
            if (c->tornDown_) continue;  // destroyed on its own earlier
            c->tornDown_ = true;
            dying.push_back(c.get());
        }
    }
    for (Component* c : dying) {
        scheduler_.StopOwned(*c, {.routines = true, .invokes = true});
        Refresh(*c);
    }
    for (Component* c : dying)
        if (c->awake_) CallHook(*c, &Component::OnDestroy, "OnDestroy");
    dying.clear();
    GiveList(std::move(subtree));
}

void World::TearDownComponent(Component& c) {
    c.tornDown_ = true;
    tornComponents_.push_back(&c);
    scheduler_.StopOwned(c, {.routines = true, .invokes = true});
    Refresh(c);
    if (c.awake_) CallHook(c, &Component::OnDestroy, "OnDestroy");
}

namespace {

// Takes each of gone out of a list kept in an order that lower_bound with before can search,
// without walking the list: entries are found first (the search needs every entry in place),
// then taken (moved into taken, if given) and the gaps closed from the first on.
template <class List, class Key, class Before>
void Unlist(List& list, const std::vector<Key>& gone, Before before, std::vector<std::size_t>& found,
            std::vector<typename List::value_type>* taken = nullptr) {
    found.clear();
    for (const Key& key : gone) {
        auto at = std::lower_bound(list.begin(), list.end(), key, before);
        if (at != list.end() && !before(key, *at)) found.push_back(static_cast<std::size_t>(at - list.begin()));
    }
    if (found.empty()) return;
    for (std::size_t i : found) {
        if (taken) taken->push_back(std::move(list[i]));
        list[i] = nullptr;
    }
    const auto first = list.begin() + static_cast<std::ptrdiff_t>(*std::min_element(found.begin(), found.end()));
    list.erase(std::remove(first, list.end(), nullptr), list.end());
}

}  // namespace

void World::FreeTornDown() {
    if (tornObjects_.empty() && tornComponents_.empty()) return;
    // What died is found through the torn lists, so this costs what was destroyed, not the
    // world's size: the ordered lists are searched, not walked.
    std::vector<Component*>& dying = dyingScratch_;
    dying.clear();
    for (GameObject* object : tornObjects_)
        for (const auto& c : object->components_) dying.push_back(c.get());
    for (Component* c : tornComponents_)
        if (!c->gameObject_->tornDown_) dying.push_back(c);
    Unlist(updaters_, dying, ListedBefore, foundScratch_);
    Unlist(lateUpdaters_, dying, ListedBefore, foundScratch_);
    dying.clear();
    // Only components made since the last frame's starts wait here.
    std::erase_if(startQueue_, [](const Component* c) { return c->tornDown_; });

    for (Component* c : tornComponents_) {
        GameObject& owner = *c->gameObject_;
        if (owner.tornDown_) continue;  // freed with its object below
        auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                               [c](const auto& p) { return p.get() == c; });
        std::unique_ptr<Component> freed = std::move(*it);
        owner.components_.erase(it);
    }
    tornComponents_.clear();

    // Unhook dead children from live parents, one pass per parent.
    std::vector<GameObject*> parents = TakeList();
    for (GameObject* object : tornObjects_) {
        for (Transform* child : object->transform_.children_) {
            if (!child->owner_->tornDown_) {
                Log::Error("Teardown: \"" + child->owner_->name() +
                           "\" outlived its parent; it becomes a root");
                child->parent_ = nullptr;
                child->MarkChanged();
            }
        }
        Transform* parent = object->transform_.parent_;
        if (parent && !parent->owner_->tornDown_) parents.push_back(parent->owner_);
    }
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    for (GameObject* parent : parents)
        std::erase_if(parent->transform_.children_, [](const Transform* t) { return t->owner_->tornDown_; });
    GiveList(std::move(parents));

    // Objects stay in creation order.
    struct CreatedBefore {
        bool operator()(const std::unique_ptr<GameObject>& a, const GameObject* b) const { return a->seq_ < b->seq_; }
        bool operator()(const GameObject* a, const std::unique_ptr<GameObject>& b) const { return a->seq_ < b->seq_; }
    };
    Unlist(objects_, tornObjects_, CreatedBefore{}, foundScratch_, &freeing_);
    tornObjects_.clear();
    freeing_.clear();  // destructors run here, after every list has let go
}

void World::DestroyAll(bool keepPersistent) {
    for (int round = 0; round < kMaxTeardownRounds; ++round) {
        bool any = false;
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            GameObject* object = objects_[i].get();
            if (object->tornDown_ || object->transform_.parent_ || (keepPersistent && object->persistent_))
                continue;
            Destroy(object);
            any = true;
        }
        if (!any) break;
        TearDownQueued();
        if (round == kMaxTeardownRounds - 1) Log::Error("Teardown: hooks keep making objects; giving up");
    }
    FreeTornDown();
}

void World::ApplySceneLoad() {
    const std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    const SceneBuilder* found = SceneManager::Find(name);
    if (!found) {
        Log::Error("LoadScene: no scene named \"" + name + "\"");
        return;
    }
    const SceneBuilder builder = *found;  // a copy: the builder may register scenes
    DestroyAll(true);
    activeScene_ = name;
    Time::RestartSceneTime();
    BuildScope scope(*this);
    builder();
}

}  // namespace engine
