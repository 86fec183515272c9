/*
 * Simulates particles as plain data. Each Update ages, moves and drops the existing particles
 * before emitting new ones, so a new particle stays at its origin with age 0 until the next
 * update. Stopping ends only the emission step.
 */
#include "engine/RendererEffects.h"

#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

// Restarts the emission clock but keeps the particles already alive.
void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Emit(int count) {
    // Effects draw from the presentation stream so that they never shift the simulation.
    RandomStream& random = Random::Fx();
    const Vector3 origin = worldSpace ? transform().position() : Vector3();
    for (int i = 0; i < count; ++i) {
        const Vector2 direction = random.insideUnitCircle().normalized();
        particles_.push_back({origin, Vector3(direction * startSpeed), startColor.Evaluate(random), startSize,
                              0, startLifetime});
    }
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    elapsed_ += dt;
    emitDebt_ += emissionRate * dt;
    // Carries the fraction over to later frames: at rate 10 and dt 0.25 the debt is 2.5, so 2 are
    // emitted and 0.5 stays.
    const int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
    if (elapsed_ >= duration) {
        if (loop)
            elapsed_ -= duration;
        else
            playing_ = false;
    }
}

}  // namespace engine
