#pragma once
// Replaces a template for as long as a fixture lives and puts back what was there before (or
// nothing), so that a test's stand-in never reaches the tests that run after it in the process.

#include <optional>
#include <string>
#include <utility>

#include "engine/Templates.h"

class TemplateOverride {
public:
    TemplateOverride(std::string name, engine::TemplateFactory factory) : name_(std::move(name)) {
        if (const engine::TemplateFactory* before = engine::Templates::Find(name_)) before_ = *before;
        engine::Templates::Register(name_, std::move(factory));
    }
    ~TemplateOverride() {
        if (before_)
            engine::Templates::Register(name_, std::move(*before_));
        else
            engine::Templates::Unregister(name_);
    }
    TemplateOverride(const TemplateOverride&) = delete;
    TemplateOverride& operator=(const TemplateOverride&) = delete;

private:
    std::string name_;
    std::optional<engine::TemplateFactory> before_;
};
