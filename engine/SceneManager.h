#pragma once
// Scenes by name: each is a builder function that makes the scene's objects. Loading one takes
// effect at the end of the frame: every object not marked persistent is destroyed (hooks run),
// scene time restarts and the builder runs. The registry is process-wide.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

using SceneBuilder = std::function<void()>;

class SceneManager {
public:
    // Registering a name again replaces its builder.
    static void Register(std::string name, SceneBuilder builder);
    static bool Has(std::string_view name);
    static const SceneBuilder* Find(std::string_view name);

    // On the current world, deferred to the end of the frame. Unknown names are logged and ignored.
    static void LoadScene(std::string_view name);
    // The name of the current world's scene; empty before the first load.
    static std::string ActiveSceneName();
};

}  // namespace engine
