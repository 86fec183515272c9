/*
 * Runs a world's frame and owns its objects. RunFrame fixes the order: time, platform events and
 * input, then starts, updates, due scheduled work and late updates, then rendering and audio, and
 * last the end-of-frame work. Destroy and LoadScene only record requests, which the end of the
 * frame picks up, so code running earlier in it does not lose objects under its feet. The free
 * functions at the end forward to a world.
 */
#include "engine/World.h"

#include <exception>

#include "engine/AudioBackend.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RenderBackend.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace engine {

// previous_ takes the old current world before the body replaces it, so worlds can nest and the
// destructor can put the outer one back.
World::World() : previous_(current_), clock_(std::make_unique<FixedClock>()) {
    current_ = this;
    Time::Reset();
}

World::~World() {
    current_ = this;  // hooks of the final teardown still reach this world
    DestroyAll(false);
    current_ = previous_;
}

void World::SetRenderBackend(std::unique_ptr<RenderBackend> backend) {
    render_ = std::move(backend);
}
void World::SetAudioBackend(std::unique_ptr<AudioBackend> backend) {
    audio_ = std::move(backend);
}

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), nextObjectSeq_++)));
    // The vector holds owning pointers, so this address stays valid when the vector grows.
    GameObject* object = objects_.back().get();
    if (parent) object->transform().SetParent(parent, false);
    return object;
}

void World::Destroy(GameObject* object) {
    // The flag keeps an object from entering the queue twice, so repeated calls are harmless.
    if (!object || object->destroyQueued_ || object->tornDown_) return;
    object->destroyQueued_ = true;
    destroyQueue_.push_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->destroyQueued_ || component->tornDown_) return;
    component->destroyQueued_ = true;
    componentDestroyQueue_.push_back(component);
}

// Hands out a used list so its capacity is reused. Every list taken should come back through
// GiveList, which empties it but keeps its storage.
std::vector<GameObject*> World::TakeList() {
    if (spareLists_.empty()) return {};
    std::vector<GameObject*> list = std::move(spareLists_.back());
    spareLists_.pop_back();
    return list;
}

void World::GiveList(std::vector<GameObject*> list) {
    list.clear();
    spareLists_.push_back(std::move(list));
}

void World::CollectSubtree(GameObject& top, std::vector<GameObject*>& out) {
    // Starts at the old end, so subtrees can be appended one after another. If A has children B
    // and C, and B has D, the order added is A, B, C, D.
    const std::size_t first = out.size();
    out.push_back(&top);
    // Breadth first keeps every parent before its children.
    for (std::size_t i = first; i < out.size(); ++i)
        for (Transform* child : out[i]->transform().children()) out.push_back(child->gameObject());
}

void World::RunFrame() {
    if (inFrame_) {
        Log::Error("RunFrame called from inside a frame; ignored");
        return;
    }
    inFrame_ = true;
    Time::Advance(clock_->Tick());
    // Follows Time::Advance so that the scheduler judges what is due by this frame's time.
    scheduler_.SetNow(Time::state_.frame, Time::state_.scaledTotal, Time::state_.unscaledTotal);
    scheduler_.SetPastEndOfFrame(false);

    if (platformEvents_) platformEvents_();
    // Uses unscaled time, so input timing does not follow the game's time scale.
    Input::BeginFrame(Time::unscaledDeltaTime());
    RunStarts();
    RunHookList(updaters_, &Component::Update, "Update");
    scheduler_.RunDue();
    RunHookList(lateUpdaters_, &Component::LateUpdate, "LateUpdate");
    if (render_) render_->Render(*this);
    if (audio_) audio_->Update(*this, Time::unscaledDeltaTime());
    scheduler_.SetPastEndOfFrame(true);
    scheduler_.RunEndOfFrame();
    RunEndOfFrameHooks();
    ProcessDestroys();
    // Comes last, when hooks and destroys are done. inFrame_ is still set, so a LoadSceneNow made
    // during the load only records its request.
    if (pendingScene_) ApplySceneLoad();
    inFrame_ = false;
}

void World::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

int World::AddEndOfFrameHook(std::function<void()> hook) {
    // The id is stored and returned before it advances; callers need it to remove the hook.
    endOfFrameHooks_.push_back({nextHookId_, std::move(hook)});
    return nextHookId_++;
}

void World::RemoveEndOfFrameHook(int id) {
    // Cleared rather than erased: the list may be running.
    for (EndOfFrameHook& h : endOfFrameHooks_)
        if (h.id == id) h.hook = nullptr;
}

void World::RunEndOfFrameHooks() {
    for (std::size_t i = 0; i < endOfFrameHooks_.size(); ++i) {
        if (!endOfFrameHooks_[i].hook) continue;
        // One hook's exception is logged and the remaining hooks still run.
        try {
            endOfFrameHooks_[i].hook();
        } catch (const std::exception& e) {
            Log::Error(std::string("End-of-frame hook failed: ") + e.what());
        }
    }
    // Erasing waits until the loop is over, so indices hold while hooks remove themselves or
    // others.
    std::erase_if(endOfFrameHooks_, [](const EndOfFrameHook& h) { return !h.hook; });
}

void World::LoadScene(std::string_view name) {
    if (!SceneManager::Has(name)) {
        Log::Error("LoadScene: no scene named \"" + std::string(name) + "\"");
        return;
    }
    // Only one request is kept: a second valid name in the same frame replaces the first, while an
    // unknown name leaves it alone.
    pendingScene_ = std::string(name);
}

void World::LoadSceneNow(std::string_view name) {
    LoadScene(name);
    // Inside a frame, a build or a teardown the request stays pending, and the end of a frame
    // applies it.
    if (!inFrame_ && buildDepth_ == 0 && !tearingDown_ && pendingScene_) ApplySceneLoad();
}

GameObject* CreateGameObject(std::string name, Transform* parent) {
    World* world = World::Current();
    if (!world) {
        Log::Error("CreateGameObject: no world");
        return nullptr;
    }
    return world->CreateGameObject(std::move(name), parent);
}

void Destroy(GameObject* object) {
    // Uses the object's own world, which need not be the current one when worlds nest.
    if (object) object->world().Destroy(object);
}

void Destroy(Component* component) {
    if (component) component->gameObject()->world().Destroy(component);
}

}  // namespace engine
