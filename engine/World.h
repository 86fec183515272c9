#pragma once
// The object store and the fixed frame loop. One World is current at a time (the newest alive);
// game code reaches it through the free functions at the bottom and never passes it around.
//
// Frame order: 1 platform events and input; 2 Start of components not yet started; 3 Update;
// 4 due routines and delayed calls, in start order; 5 LateUpdate; 6 render and audio;
// 7 end-of-frame routines, then end-of-frame hooks; 8 deferred destroys, then a pending scene load.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"

namespace engine {

class RenderBackend;
class AudioBackend;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current() { return current_; }

    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    // Builds the named template (Templates.h); position and angles are world space when given.
    GameObject* Instantiate(std::string_view templateName, Transform* parent, const Vector3* position,
                            const Vector3* eulerAngles);
    // Deferred to step 8; the object and its children stay present until then. Idempotent.
    void Destroy(GameObject* object);
    void Destroy(Component* component);

    // Creation order; by default only objects active in the hierarchy. Objects being torn down
    // are left out.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& object : objects_) {
            if (object->tornDown_ || (!includeInactive && !object->activeInHierarchy_)) continue;
            for (const auto& c : object->components_)
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->tornDown_) found.push_back(t);
        }
        return found;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& object : objects_) {
            if (object->tornDown_ || (!includeInactive && !object->activeInHierarchy_)) continue;
            for (const auto& c : object->components_)
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->tornDown_) return t;
        }
        return nullptr;
    }
    // Every object, in creation order.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    void SetClock(std::unique_ptr<Clock> clock) { clock_ = std::move(clock); }
    void SetRenderBackend(std::unique_ptr<RenderBackend> backend);
    void SetAudioBackend(std::unique_ptr<AudioBackend> backend);
    RenderBackend* renderBackend() const { return render_.get(); }
    AudioBackend* audioBackend() const { return audio_.get(); }
    // Runs at step 1 before the input state is built (the window's event pump).
    void SetPlatformEvents(std::function<void()> pump) { platformEvents_ = std::move(pump); }

    void RunFrame();
    void RunFrames(int count);

    // Off: the per-frame hooks of visual-only components (Component.h: kVisualOnly; trails,
    // particles and figures' animation clocks) are not run, since nothing will draw what they advance. For runs that draw no
    // frame at all; set it before the scene is built.
    void SetVisualsShown(bool shown) { visualsShown_ = shown; }
    bool visualsShown() const { return visualsShown_; }

    // Runs every frame at step 7, after the end-of-frame routines. Returns an id for removal.
    int AddEndOfFrameHook(std::function<void()> hook);
    void RemoveEndOfFrameHook(int id);

    // Deferred to step 8 (after the destroys); an unknown name is logged and ignored.
    void LoadScene(std::string_view name);
    // For start-up between frames; inside a frame it falls back to LoadScene.
    void LoadSceneNow(std::string_view name);
    const std::string& activeScene() const { return activeScene_; }

    Scheduler& scheduler() { return scheduler_; }

    // While one is alive, components attached anywhere wait with Awake and OnEnable until the
    // outermost scope ends; then every Awake runs, then every OnEnable. Instantiate and scene
    // builders run inside one, so factories configure components before their hooks see them.
    class BuildScope {
    public:
        explicit BuildScope(World& world) : world_(world) { ++world_.buildDepth_; }
        ~BuildScope() { world_.EndBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& world_;
    };

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    // A pool of object lists, so that re-entrant hierarchy walks do not allocate each time.
    std::vector<GameObject*> TakeList();
    void GiveList(std::vector<GameObject*> list);
    static void CollectSubtree(GameObject& top, std::vector<GameObject*>& out);

    // Life cycle (Lifecycle.cpp).
    void Attach(GameObject& object, std::unique_ptr<Component> component, std::uint8_t hooks);
    void EndBuild();
    void PropagateActivity(GameObject& top);
    void Refresh(Component& c);
    void AwakeComponent(Component& c);
    void CallHook(Component& c, void (Component::*hook)(), const char* name);
    void RunStarts();
    void RunHookList(const std::vector<Component*>& list, void (Component::*hook)(), const char* name);
    static bool ListedBefore(const Component* a, const Component* b);
    static void InsertOrdered(std::vector<Component*>& list, Component* c);
    void OnParentChanged(GameObject& object);

    // Teardown (Teardown.cpp).
    void ProcessDestroys();
    void TearDownQueued();
    void TearDownTree(GameObject& top);
    void TearDownComponent(Component& c);
    void FreeTornDown();
    void DestroyAll(bool keepPersistent);
    void ApplySceneLoad();

    void RunEndOfFrameHooks();

    inline static World* current_ = nullptr;
    World* previous_ = nullptr;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::uint64_t nextObjectSeq_ = 1;
    std::uint64_t nextAttachSeq_ = 1;

    std::vector<Component*> updaters_;      // started, overriding Update, ordered by object then attach
    std::vector<Component*> lateUpdaters_;  // the same for LateUpdate
    std::vector<Component*> startQueue_;
    std::vector<Component*> startBatch_;
    std::vector<Component*> pendingAwake_;
    int buildDepth_ = 0;

    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<GameObject*> tornObjects_;
    std::vector<Component*> tornComponents_;
    std::vector<std::unique_ptr<GameObject>> freeing_;
    std::vector<Component*> dyingScratch_;
    std::vector<std::size_t> foundScratch_;
    std::vector<std::vector<GameObject*>> spareLists_;
    bool tearingDown_ = false;

    Scheduler scheduler_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<RenderBackend> render_;
    std::unique_ptr<AudioBackend> audio_;
    std::function<void()> platformEvents_;
    struct EndOfFrameHook {
        int id;
        std::function<void()> hook;
    };
    std::vector<EndOfFrameHook> endOfFrameHooks_;
    int nextHookId_ = 1;
    bool inFrame_ = false;
    bool visualsShown_ = true;

    std::string activeScene_;
    std::optional<std::string> pendingScene_;
};

// The static-style entry points game code calls; they act on World::Current(). With no current
// world they log an error and do nothing.
GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
void Destroy(GameObject* object);
void Destroy(Component* component);

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    World* world = World::Current();
    return world ? world->FindObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    World* world = World::Current();
    return world ? world->FindObjectOfType<T>(includeInactive) : nullptr;
}

}  // namespace engine
