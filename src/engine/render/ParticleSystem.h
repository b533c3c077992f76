// A small particle effect: sprites (or flat squares) emitted from the object, each with its own
// lifetime, speed, size, turn and colour, pulled by gravity and fading in and out. Used for the
// sleeping "Zzz", the head stars, the fart cloud, soap foam, shower water and confetti.
//
// Emission runs for `duration` seconds of game time (again and again with `loop`), at
// `emissionRate` particles a second plus `bursts` ([time, count] pairs within the duration).
// Particles fly along the object's up direction, spread by up to `shapeAngle` degrees either
// way, from a disc of `shapeRadius`. A "Max" value above its plain one makes the start value a
// random pick between the two. With simulationSpace Local the particles move with the object;
// with World they stay where they were emitted.
#pragma once

#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace cubby {

enum class SimulationSpace { Local, World };
std::vector<std::pair<const char*, SimulationSpace>> cubbyEnumNames(SimulationSpace);

class ParticleSystem : public Renderer {
  public:
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startDelay = 0;
    float startLifetime = 2, startLifetimeMax = 0;
    float startSpeed = 2, startSpeedMax = 0;
    /// World units across (the picture keeps its proportions).
    float startSize = 0.5f, startSizeMax = 0;
    /// Degrees.
    float startRotation = 0, startRotationMax = 0;
    /// Degrees a second.
    float angularVelocity = 0, angularVelocityMax = 0;
    Color startColor = Color::white();
    /// Multiples of the world's gravity (9.81 units/s² down).
    float gravityModifier = 0;
    /// Speed lost per second, as a fraction (0 none, 1 about two thirds a second).
    float drag = 0;
    float emissionRate = 10;
    /// [time in the cycle, count] pairs.
    std::vector<Vec2> bursts;
    int maxParticles = 200;
    /// The most `maxParticles` and `emissionRate` content may give.
    static constexpr int kMaxParticles = 10000;
    static constexpr float kMaxEmissionRate = 100000;
    float shapeAngle = 25;
    float shapeRadius = 0;
    /// Fractions of each particle's life spent fading in at the start and out at the end.
    float fadeIn = 0, fadeOut = 0.3f;
    /// Size at the end of life, as a multiple of the start size.
    float endSize = 1;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    std::shared_ptr<Sprite> sprite;
    /// When set, each particle picks one of these at random instead of `sprite`.
    std::vector<std::shared_ptr<Sprite>> sprites;

    struct Particle {
        Vec3 position;  // local or world, by simulationSpace
        Vec3 velocity;
        float age = 0, lifetime = 1, size = 1, rotation = 0, spin = 0;
        int spriteIndex = -1;
    };

    /// Starts (or restarts) emitting from the start of the cycle; live particles stay.
    void play();
    /// Stops emitting; with `clearParticles` the live ones vanish too, otherwise they live out.
    void stop(bool clearParticles = false);
    /// Removes every live particle.
    void clear();
    /// Emits `count` particles now, playing or not.
    void emit(int count);
    /// Emitting, or stopped with particles still alive.
    bool isPlaying() const { return playing_ || (stopping_ && !particles_.empty()); }
    bool isEmitting() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Operations for content and events.
    void Play() { play(); }
    void Stop() { stop(false); }
    void Clear() { clear(); }
    void Emit(int count) { emit(count); }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void draw(DrawList& list, const Camera& camera) override;

    /// Advances the effect by `dt` seconds (the engine calls it with the frame time).
    void simulate(float dt);

  private:
    float pick(float a, float b);
    void spawn();

    std::vector<Particle> particles_;
    std::minstd_rand rng_;
    float time_ = 0;  // seconds into the current cycle (negative during the start delay)
    /// How many more particles may live now (maxParticles, never above kMaxParticles).
    int room() const;
    float emitCarry_ = 0;   // fractional particles owed to the rate
    size_t nextBurst_ = 0;  // bursts already fired in this cycle
    bool playing_ = false;
    bool stopping_ = false;
};

}  // namespace cubby
