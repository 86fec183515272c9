/*
 * Maps scene names to builder functions and passes load requests to the current world, logging an
 * error when there is none.
 */
#include "engine/SceneManager.h"

#include <map>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

namespace {
// Built on first use, so scenes can register during static initialisation. The transparent
// comparison lets a string_view be looked up without making a string.
std::map<std::string, SceneBuilder, std::less<>>& Scenes() {
    static std::map<std::string, SceneBuilder, std::less<>> scenes;
    return scenes;
}
}  // namespace

void SceneManager::Register(std::string name, SceneBuilder builder) {
    Scenes()[std::move(name)] = std::move(builder);
}

bool SceneManager::Has(std::string_view name) {
    return Find(name) != nullptr;
}

// The pointer stays valid as other scenes are added; registering the same name again changes the
// builder it points to.
const SceneBuilder* SceneManager::Find(std::string_view name) {
    const auto it = Scenes().find(name);
    return it == Scenes().end() ? nullptr : &it->second;
}

void SceneManager::LoadScene(std::string_view name) {
    if (World* world = World::Current())
        world->LoadScene(name);
    else
        Log::Error("LoadScene: no world");
}

std::string SceneManager::ActiveSceneName() {
    const World* world = World::Current();
    return world ? world->activeScene() : std::string();
}

}  // namespace engine
