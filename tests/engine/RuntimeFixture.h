#pragma once
// Shared by the runtime tests: a fresh World on the fixed 1/60 s clock, and a Probe component
// that writes every hook it receives into a journal as "name.Hook".

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

class Probe : public Component {
public:
    Probe(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    using Component::RegisterMethod;

    // Runs inside the named hook after it is written down, for cascades and re-entrance.
    std::function<void()> onAwake, onEnable, onStart, onUpdate, onDisable, onDestroy;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", nullptr); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }

private:
    void Note(const char* hook, const std::function<void()>& then) {
        journal_.push_back(name_ + "." + hook);
        if (then) then();
    }
    Journal& journal_;
    std::string name_;
};

class RuntimeTest : public ::testing::Test {
protected:
    GameObject* Make(const std::string& name, Transform* parent = nullptr) {
        return world.CreateGameObject(name, parent);
    }
    Probe* MakeProbe(const std::string& name, Transform* parent = nullptr) {
        return Make(name, parent)->AddComponent<Probe>(journal, name);
    }
    // The journal's lines since the last call.
    Journal Take() { return std::exchange(journal, {}); }

    LogCapture log;
    Journal journal;  // before the world: its final teardown still writes here
    World world;
};

}  // namespace engine::testing
