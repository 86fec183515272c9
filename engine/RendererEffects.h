#pragma once
// Effect renderers: particle systems (simulated in data, so tests can count particles) and lights.

#include <vector>

#include "engine/Random.h"
#include "engine/Renderer.h"

namespace engine {

// One colour, or a random pick between two for each particle.
struct MinMaxColor {
    Color min = Color::white();
    Color max = Color::white();
    bool randomBetween = false;

    MinMaxColor() = default;
    MinMaxColor(const Color& c) : min(c), max(c) {}
    MinMaxColor(const Color& a, const Color& b) : min(a), max(b), randomBetween(true) {}
    Color Evaluate(RandomStream& random) const {
        return randomBetween ? Color::Lerp(min, max, random.value()) : min;
    }
};

class ParticleSystem : public Renderer {
public:
    static constexpr bool kVisualOnly = true;  // only drawing reads its state
    MinMaxColor startColor;
    float startSize = 1;
    float startSpeed = 5;
    float startLifetime = 1;
    // Particles per second while playing.
    float emissionRate = 10;
    // Seconds of emission; a looping system starts over.
    float duration = 1;
    bool loop = true;
    bool playOnAwake = true;
    // Particles move in world space (left behind when the system moves).
    bool worldSpace = true;

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float size;
        float age;
        float lifetime;
    };

    void Play();
    // Stops emitting; live particles fade out over their lifetimes.
    void Stop();
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0;
    float emitDebt_ = 0;
};

enum class LightType { Point, Spot, Directional };

class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1;
    float range = 10;
};

}  // namespace engine
