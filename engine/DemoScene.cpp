/*
 * Builds a scene whose spawner keeps making short-lived sparks from a template. The spawner's
 * routine instantiates "DemoSpark" by name, so RegisterDemoScene has to run before the scene does.
 * Each spark then moves itself and queues its own destruction, while the counts are read back by
 * searching for the live components.
 */
#include "engine/DemoScene.h"

#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/RendererEffects.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

namespace {

// Drifts away from where it was made and removes itself after its lifetime.
class DemoSpark : public Component {
public:
    Vector3 velocity;
    float lifetime = 1.5f;

    DemoSpark() { RegisterMethod("DestroyMe", &DemoSpark::DestroyMe); }

protected:
    // Read in Start and not in the constructor, so a lifetime assigned in between still counts.
    void Start() override { Invoke("DestroyMe", lifetime); }
    void Update() override { transform().SetPosition(transform().position() + velocity * Time::deltaTime()); }

private:
    void DestroyMe() { Destroy(gameObject()); }
};

// Makes a spark at a random point every quarter second.
class DemoSpawner : public Component {
public:
    int made = 0;

protected:
    void Start() override { StartRoutine(Spawn()); }

private:
    Routine Spawn() {
        for (;;) {
            // Waiting comes first, so the scene starts with no sparks and the first appears after
            // a quarter second.
            co_await WaitSeconds(0.25f);
            RandomStream& random = Random::Sim();
            const Vector3 at(random.Range(-8.0f, 8.0f), random.Range(-4.5f, 4.5f), 0);
            // Only a spark that was really made is counted and given a velocity, of at most 2
            // units per second.
            if (auto* spark = Instantiate<DemoSpark>("DemoSpark", at, Vector3())) {
                spark->velocity = Vector3(random.insideUnitCircle() * 2.0f);
                ++made;
            }
        }
    }
};

void BuildSpark(GameObject& root) {
    root.AddComponent<DemoSpark>();
    auto* glow = CreateGameObject("Glow", &root.transform())->AddComponent<SpriteRenderer>();
    glow->sprite = "Glow";
    auto* sparks = root.AddComponent<ParticleSystem>();
    sparks->emissionRate = 20;
    sparks->startLifetime = 0.3f;
}

void BuildScene() {
    GameObject* camera = CreateGameObject("Main Camera");
    camera->transform().SetPosition({0, 0, -10});
    camera->AddComponent<Camera>()->orthographicSize = 5;
    CreateGameObject("Spawner")->AddComponent<DemoSpawner>();
}

}  // namespace

void RegisterDemoScene() {
    Templates::Register("DemoSpark", BuildSpark);
    SceneManager::Register("Demo", BuildScene);
}

DemoCounts CurrentDemoCounts() {
    const auto* spawner = FindObjectOfType<DemoSpawner>();
    // Without a spawner both counts are zero, even if sparks are still present.
    if (!spawner) return {};
    return {spawner->made, static_cast<int>(FindObjectsOfType<DemoSpark>().size())};
}

}  // namespace engine
