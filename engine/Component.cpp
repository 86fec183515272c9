/*
 * Passes a component's requests for routines and delayed calls to the scheduler, reached through
 * its GameObject and world, once the component's own state allows them. Routines and delayed calls
 * share one list of task numbers, tasks_, which tells whether a routine belongs to this component
 * and often spares asking the scheduler. Delayed calls go by index into a table of named methods,
 * so a name is looked up when the call is requested and not when it runs.
 */
#include "engine/Component.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

std::string TypeNameOf(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it has to be released with free and not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before Refresh, which receives only the component and so has to find the new value in
    // it. Before attachment the flag is all that changes.
    enabled_ = enabled;
    if (gameObject_) gameObject_->world().Refresh(*this);
}

bool Component::CanRunTasks(const char* what) const {
    if (!gameObject_) {
        Log::Error(std::string(what) + " refused: " + TypeNameOf(*this) + " is not attached yet");
        return false;
    }
    // Both flags are needed, since a component can be torn down while its object lives on.
    if (!tornDown_ && !gameObject_->tornDown_ && gameObject_->activeInHierarchy()) return true;
    Log::Warning(std::string(what) + " refused: " + TypeNameOf(*this) + " on \"" + gameObject_->name() +
                 "\" is inactive or being destroyed");
    return false;
}

RoutineRef Component::StartRoutine(Routine routine) {
    if (!CanRunTasks("StartRoutine")) return {};
    return gameObject_->world().scheduler().StartRoutine(*this, std::move(routine));
}

// A task can be started only after attachment, so a true result also means that gameObject_ is set
// and callers may use it unchecked.
bool Component::Owns(RoutineRef routine) const {
    return routine && std::find(tasks_.begin(), tasks_.end(), routine.seq) != tasks_.end();
}

void Component::StopRoutine(RoutineRef routine) {
    if (Owns(routine)) gameObject_->world().scheduler().Stop(routine.seq);
}

void Component::StopAllRoutines() {
    if (!tasks_.empty()) gameObject_->world().scheduler().StopOwned(*this, {.routines = true});
}

bool Component::IsRunning(RoutineRef routine) const {
    return Owns(routine) && gameObject_->world().scheduler().IsAlive(routine.seq);
}

bool Component::VisualsShown() const {
    return gameObject_->world().visualsShown();
}

void Component::RegisterMethod(std::string name, std::function<void()> method) {
    const std::int64_t index = FindMethod(name);
    // Replacing in place keeps the index, so a delayed call already queued under this name runs
    // the new method.
    if (index >= 0)
        methods_[static_cast<std::size_t>(index)].call = std::move(method);
    else
        methods_.push_back({std::move(name), std::move(method)});
}

std::int64_t Component::FindMethod(std::string_view name) const {
    for (std::size_t i = 0; i < methods_.size(); ++i)
        if (methods_[i].name == name) return static_cast<std::int64_t>(i);
    return -1;
}

void Component::CallMethod(std::uint32_t index) {
    // An exception from the method ends here as a log line and does not reach the caller.
    try {
        methods_[index].call();
    } catch (const std::exception& e) {
        Log::Error("Delayed call " + methods_[index].name + " of " + TypeNameOf(*this) +
                   " failed: " + e.what());
    } catch (...) {
        Log::Error("Delayed call " + methods_[index].name + " of " + TypeNameOf(*this) + " failed");
    }
}

void Component::Invoke(std::string_view method, float delay) {
    const std::int64_t index = FindMethod(method);
    if (index < 0) {
        Log::Error("Invoke: " + TypeNameOf(*this) + " has no method \"" + std::string(method) + "\"");
        return;
    }
    if (!gameObject_) {
        Log::Error("Invoke refused: " + TypeNameOf(*this) + " is not attached yet");
        return;
    }
    // Unlike CanRunTasks, this does not ask whether the object is active: a delayed call may be
    // queued on an inactive one.
    if (tornDown_ || gameObject_->tornDown_) return;
    gameObject_->world().scheduler().StartInvoke(*this, static_cast<std::uint32_t>(index), delay);
}

void Component::CancelInvoke(std::string_view method) {
    const std::int64_t index = FindMethod(method);
    if (index >= 0 && !tasks_.empty())
        gameObject_->world().scheduler().StopOwned(*this, {.invokes = true, .method = index});
}

void Component::CancelInvoke() {
    gameObject_->world().scheduler().StopOwned(*this, {.invokes = true});
}

bool Component::IsInvoking(std::string_view method) const {
    const std::int64_t index = FindMethod(method);
    return index >= 0 && !tasks_.empty() &&
           gameObject_->world().scheduler().HasOwned(*this, {.invokes = true, .method = index});
}

bool Component::IsInvoking() const {
    return !tasks_.empty() && gameObject_->world().scheduler().HasOwned(*this, {.invokes = true});
}

}  // namespace engine
