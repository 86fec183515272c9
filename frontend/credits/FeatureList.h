#pragma once
// The version label, and the feature list: the built-in text until the backend's "featurelist"
// property brings its own.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"

class VersionSetter : public engine::Component {
public:
    engine::Handle<engine::Text> Tmesh;

    static constexpr int Major = 24;
    static constexpr int Minor = 0;
    static std::string VersionText();

protected:
    void Start() override;
};

class PopulateFeatureList : public engine::Component {
public:
    engine::Handle<engine::Text> Display;

    static constexpr const char* listkey = "list";
    static constexpr const char* shortcode = "featurelist";
    static const char* const defaulttext;

protected:
    void Start() override;
};
