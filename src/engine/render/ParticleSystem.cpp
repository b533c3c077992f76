/*
 * Keeps a list of live particles, ages and moves them, adds new ones and draws each as one turned,
 * tinted quad. update hands the frame time to simulate, which moves and removes the old particles
 * before working out how many new ones the rate and the bursts owe. Both go through emit and
 * spawn, so room caps them alike. playing_ gates emission, while stopping_ marks an effect that
 * has ended but may still have particles living out. Stored positions are local or world by
 * simulationSpace, so spawn, simulate and draw must agree on it.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/content/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace cubby {

std::vector<std::pair<const char*, SimulationSpace>> cubbyEnumNames(SimulationSpace) {
    return {{"Local", SimulationSpace::Local}, {"World", SimulationSpace::World}};
}

CUBBY_COMPONENT(ParticleSystem) {
    b.base<Renderer>();
    b.field("duration", &ParticleSystem::duration);
    b.field("loop", &ParticleSystem::loop);
    b.field("playOnAwake", &ParticleSystem::playOnAwake);
    b.field("startDelay", &ParticleSystem::startDelay);
    b.field("startLifetime", &ParticleSystem::startLifetime);
    b.field("startLifetimeMax", &ParticleSystem::startLifetimeMax);
    b.field("startSpeed", &ParticleSystem::startSpeed);
    b.field("startSpeedMax", &ParticleSystem::startSpeedMax);
    b.field("startSize", &ParticleSystem::startSize);
    b.field("startSizeMax", &ParticleSystem::startSizeMax);
    b.field("startRotation", &ParticleSystem::startRotation);
    b.field("startRotationMax", &ParticleSystem::startRotationMax);
    b.field("angularVelocity", &ParticleSystem::angularVelocity);
    b.field("angularVelocityMax", &ParticleSystem::angularVelocityMax);
    b.field("startColor", &ParticleSystem::startColor);
    b.field("gravityModifier", &ParticleSystem::gravityModifier);
    b.field("drag", &ParticleSystem::drag);
    b.field("emissionRate", &ParticleSystem::emissionRate, {0, ParticleSystem::kMaxEmissionRate});
    b.field("bursts", &ParticleSystem::bursts);
    b.field("maxParticles", &ParticleSystem::maxParticles, {0, ParticleSystem::kMaxParticles});
    b.field("shapeAngle", &ParticleSystem::shapeAngle);
    b.field("shapeRadius", &ParticleSystem::shapeRadius);
    b.field("fadeIn", &ParticleSystem::fadeIn);
    b.field("fadeOut", &ParticleSystem::fadeOut);
    b.field("endSize", &ParticleSystem::endSize);
    b.field("simulationSpace", &ParticleSystem::simulationSpace);
    b.field("sprite", &ParticleSystem::sprite);
    b.field("sprites", &ParticleSystem::sprites);
    b.op("Play", &ParticleSystem::Play);
    b.op("Stop", &ParticleSystem::Stop);
    b.op("Clear", &ParticleSystem::Clear);
    b.op("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::awake() {
    // Each effect has its own random source, seeded from its object, so effects look the same
    // run after run and never disturb the game's own random picks.
    rng_.seed(static_cast<unsigned>(gameObject()->id() * 2654435761u + 1));
}

void ParticleSystem::onEnable() {
    // The base call registers the drawable; without it the particles would be simulated but not
    // drawn.
    Renderer::onEnable();
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    Renderer::onDisable();
    // A hidden effect is gone, as on the engine the content was made for.
    stop(true);
}

void ParticleSystem::play() {
    playing_ = true;
    stopping_ = false;
    // The clock starts below zero: a startDelay of 0.5 gives -0.5, and simulate emits nothing
    // until it reaches zero.
    time_ = -std::max(0.0f, startDelay);
    emitCarry_ = 0;
    nextBurst_ = 0;
}

void ParticleSystem::stop(bool clearParticles) {
    // Set only when emission was really running, so stopping an idle effect does not mark it as
    // winding down.
    if (playing_) stopping_ = true;
    playing_ = false;
    if (clearParticles) clear();
}

void ParticleSystem::clear() {
    particles_.clear();
}

float ParticleSystem::pick(float a, float b) {
    // A maximum that is not above the plain value is ignored, and no random number is used up:
    // startLifetime 2 with a maximum of 0 is 2 for every particle.
    if (b <= a) return a;
    return a + (b - a) * std::uniform_real_distribution<float>(0, 1)(rng_);
}

void ParticleSystem::emit(int count) {
    // Only as many as there is room for: a full effect costs nothing, whatever it was asked for.
    for (int i = 0, n = std::min(count, room()); i < n; ++i) spawn();
}

int ParticleSystem::room() const {
    // Clamped here as well as in the field's range, since code can set the public member directly.
    // If the limit drops below the live count, the result is 0, not negative.
    int most = std::clamp(maxParticles, 0, kMaxParticles);
    return std::max(0, most - static_cast<int>(particles_.size()));
}

void ParticleSystem::spawn() {
    if (room() == 0) return;
    Particle p;
    // The floor keeps the age / lifetime division in draw away from zero.
    p.lifetime = std::max(0.01f, pick(startLifetime, startLifetimeMax));
    p.size = pick(startSize, startSizeMax);
    p.rotation = pick(startRotation, startRotationMax);
    p.spin = pick(angularVelocity, angularVelocityMax);
    // With no list the index stays -1, which tells draw to use the single sprite.
    if (!sprites.empty())
        p.spriteIndex =
            std::uniform_int_distribution<int>(0, static_cast<int>(sprites.size()) - 1)(rng_);
    float angle = pick(-shapeAngle, shapeAngle) * kDeg2Rad;
    float speed = pick(startSpeed, startSpeedMax);
    // Angle 0 is straight up (0, 1); positive angles lean towards negative x.
    Vec3 dir{-std::sin(angle), std::cos(angle), 0};
    // The square root spreads particles evenly over the disc. A pick of 0.25 gives half the
    // radius, and that inner disc holds just a quarter of the area; without the root they would
    // crowd the centre.
    float r = shapeRadius > 0 ? shapeRadius * std::sqrt(pick(0, 1)) : 0;
    float ra = pick(0, 2 * kPi);
    Vec3 offset{r * std::cos(ra), r * std::sin(ra), 0};
    if (simulationSpace == SimulationSpace::World) {
        const Mat4 m = transform().worldMatrix();
        p.position = m.transformPoint(offset);
        // Normalised so that the object's scale does not change the speed; the offset above does
        // take the scale.
        p.velocity = m.transformVector(dir).normalized() * speed;
    } else {
        p.position = offset;
        p.velocity = dir * speed;
    }
    particles_.push_back(p);
}

void ParticleSystem::update() {
    simulate(Time::deltaTime());
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0) return;
    // Age and move the live ones first, so a particle born this frame starts where it was born.
    Vec3 gravity{0, -9.81f * gravityModifier, 0};
    if (simulationSpace == SimulationSpace::Local) {
        // Gravity pulls down the screen whatever way the object is turned.
        Vec3 g = transform().inverseTransformPoint(transform().position() + gravity);
        // The object's own position maps to the local origin, so g is a plain vector with the
        // object's turn and scale undone.
        gravity = g;
    }
    // Exponential decay makes the slowing independent of the frame rate: two steps of 0.5 s
    // multiply to the same factor as one step of 1 s.
    float keep = drag > 0 ? std::exp(-drag * dt) : 1.0f;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    // Done before drawing, so age / lifetime stays below 1 for the particles that remain.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (stopping_ && particles_.empty()) stopping_ = false;
    if (!playing_) return;

    float prev = time_;
    time_ += dt;
    if (time_ < 0) return;  // still in the start delay
    // Only time after the delay counts. With prev -0.1 and dt 0.3, time_ is 0.2 and emission
    // covers 0 to 0.2.
    float from = std::max(prev, 0.0f);
    // The floor keeps the fmod below from dividing by zero when duration is 0.
    float cycle = std::max(0.01f, duration);
    // The window includes its start and excludes its end, so a burst on the border of two frames
    // fires once, and one at time 0 fires in the first frame.
    auto fire = [&](float a, float b) {
        for (Vec2 burst : bursts)
            if (burst.x >= a && burst.x < b)
                emit(static_cast<int>(std::clamp(burst.y, 0.0f, float(kMaxParticles))));
    };
    float until = std::min(time_, cycle);
    fire(from, until);
    emitCarry_ += emissionRate * (until - from);
    if (time_ >= cycle) {
        if (loop) {
            // A frame crossing the end is split in two. With a cycle of 5, time 4.9 and dt 0.3,
            // the first window is 4.9 to 5, then time_ wraps to 0.2 and the second is 0 to 0.2.
            time_ = std::fmod(time_ - cycle, cycle);
            fire(0, time_);
            emitCarry_ += emissionRate * time_;
        } else {
            playing_ = false;
            stopping_ = true;
        }
    }
    // What did not fit is dropped, not carried: a full effect must not build up a debt.
    int free = room();
    // With 3 free places, a carry of 7.4 is cut to 3, but 3.4 is left alone so that its fraction
    // of 0.4 lasts into the next frame.
    if (emitCarry_ >= static_cast<float>(free) + 1.0f) emitCarry_ = static_cast<float>(free);
    int n = static_cast<int>(std::max(0.0f, emitCarry_));
    emitCarry_ -= static_cast<float>(n);
    emit(n);
}

void ParticleSystem::draw(DrawList& list, const Camera& camera) {
    if (particles_.empty() || !visibleTo(camera)) return;
    const bool local = simulationSpace == SimulationSpace::Local;
    const Mat4 world = local ? transform().worldMatrix() : Mat4::identity();
    Vec2 px = pixelScale(world, camera);
    // The mean of the object's x and y scale, with the camera's pixels divided out again. In World
    // space the matrix is the identity, so the object's scale does not affect particle size.
    float scale = (px.x + px.y) / 2 / camera.pixelsPerWorldUnit();
    for (const Particle& p : particles_) {
        const Sprite* s =
            p.spriteIndex >= 0 ? sprites[static_cast<size_t>(p.spriteIndex)].get() : sprite.get();
        float t = p.age / p.lifetime;
        float alpha = startColor.a;
        if (fadeIn > 0 && t < fadeIn) alpha *= t / fadeIn;
        // With fadeOut 0.3 and t 0.85 this halves the alpha. If the two fades overlap, their
        // factors multiply.
        if (fadeOut > 0 && t > 1 - fadeOut) alpha *= (1 - t) / fadeOut;
        if (alpha <= 0) continue;
        float size = p.size * lerpf(1, endSize, t) * scale;
        float w = size, h = size;
        if (s && s->width > 0 && s->height > 0) {
            // The longer side is `size`; the picture keeps its proportions.
            if (s->width >= s->height)
                h = size * s->height / s->width;
            else
                w = size * s->width / s->height;
        }
        Vec3 centre = local ? world.transformPoint(p.position) : p.position;
        Vec2 c = camera.worldToDrawPoint(centre);
        float ppu = camera.pixelsPerWorldUnit();
        float ca = std::cos(p.rotation * kDeg2Rad), sa = std::sin(p.rotation * kDeg2Rad);
        // Counter-clockwise in the world is clockwise on a y-down screen.
        auto corner = [&](float x, float y) {
            // The corner is turned in world units about the centre and only then scaled to pixels.
            // Only the particle's own rotation is used; the object's turn moves the centre but
            // does not tilt the quad.
            float rx = x * ca - y * sa, ry = x * sa + y * ca;
            return Vec2{c.x + rx * ppu, c.y - ry * ppu};
        };
        DrawCommand& cmd = list.emplace();
        cmd.kind = DrawCommand::Kind::Quad;
        const Vec2 corners[4] = {corner(-w / 2, h / 2), corner(w / 2, h / 2), corner(w / 2, -h / 2),
                                 corner(-w / 2, -h / 2)};
        cmd.points.assign(std::begin(corners), std::end(corners));
        cmd.sprite = s;
        // Rasterised at the largest size the particle reaches, so growing never re-rasterises.
        float grow = std::max(1.0f, endSize) / std::max(0.01f, lerpf(1, endSize, t));
        cmd.rasterSize = {w * ppu * grow, h * ppu * grow};
        Color col = startColor;
        col.a = alpha;
        cmd.color = lit(col);
    }
}

}  // namespace cubby
