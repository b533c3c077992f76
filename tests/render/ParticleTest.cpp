// The particle effect's emission, lifetimes, looping, stopping and motion, on the game clock.
#include <gtest/gtest.h>

#include <limits>

#include "RenderKit.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace cubby::test {
namespace {

ParticleSystem* makeEffect(bool playOnAwake = false) {
    GameObject* g = GameObject::create("Effect");
    // Fields are set before the component wakes, as a scene file would.
    g->setActive(false);
    auto* p = g->addComponent<ParticleSystem>();
    p->playOnAwake = playOnAwake;
    p->startSpeed = 0;
    p->emissionRate = 0;
    g->setActive(true);
    return p;
}

TEST(Particles, EmissionRateSpreadsParticlesOverTheDuration) {
    resetRender();
    ParticleSystem* p = makeEffect();
    p->emissionRate = 20;
    p->duration = 1;
    p->loop = false;
    p->startLifetime = 5;
    p->play();
    frames(30);
    EXPECT_NEAR(p->particleCount(), 10, 1);
    frames(40);  // past the duration: no more are made
    EXPECT_NEAR(p->particleCount(), 20, 1);
    EXPECT_FALSE(p->isEmitting());
    EXPECT_TRUE(p->isPlaying()) << "a finished effect plays on while its particles live";
}

TEST(Particles, ALoopingEffectFiresItsBurstsEveryCycle) {
    resetRender();
    ParticleSystem* p = makeEffect();
    p->bursts = {{0, 3}, {0.5f, 2}};
    p->duration = 1;
    p->startLifetime = 10;
    p->play();
    frames(1);
    EXPECT_EQ(p->particleCount(), 3);
    frames(30);
    EXPECT_EQ(p->particleCount(), 5);
    frames(30);  // 1.03 s: the next cycle's first burst
    EXPECT_EQ(p->particleCount(), 8);
    EXPECT_TRUE(p->isEmitting());
}

TEST(Particles, StopLetsParticlesLiveOutAndClearRemovesThem) {
    resetRender();
    ParticleSystem* p = makeEffect();
    p->emissionRate = 60;
    p->startLifetime = 0.5f;
    p->play();
    frames(20);
    int alive = p->particleCount();
    EXPECT_GT(alive, 10);
    p->stop();
    frames(1);
    EXPECT_FALSE(p->isEmitting());
    EXPECT_TRUE(p->isPlaying());
    EXPECT_LE(p->particleCount(), alive);
    frames(40);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
    p->play();
    frames(10);
    EXPECT_GT(p->particleCount(), 0);
    p->clear();
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_TRUE(p->isPlaying());
}

TEST(Particles, PlayOnAwakeStartsWhenShownAndHidingClearsTheEffect) {
    resetRender();
    ParticleSystem* p = makeEffect(true);
    p->bursts = {{0, 4}};
    p->startLifetime = 10;
    frames(1);
    EXPECT_EQ(p->particleCount(), 4);
    p->gameObject()->setActive(false);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
    p->gameObject()->setActive(true);
    frames(1);
    EXPECT_EQ(p->particleCount(), 4);
}

TEST(Particles, SpeedGravityAndDragMoveThem) {
    resetRender();
    ParticleSystem* p = makeEffect();
    p->shapeAngle = 0;
    p->startSpeed = 2;
    p->startLifetime = 10;
    p->emit(1);
    frames(60);
    // Straight up along the object's up at 2 units a second.
    EXPECT_NEAR(p->particles()[0].position.y, 2, 0.05f);
    EXPECT_NEAR(p->particles()[0].position.x, 0, 1e-4f);
    p->clear();
    p->startSpeed = 0;
    p->gravityModifier = 1;
    p->emit(1);
    frames(60);
    EXPECT_NEAR(p->particles()[0].position.y, -9.81f / 2, 0.15f);
    p->clear();
    p->gravityModifier = 0;
    p->startSpeed = 2;
    p->drag = 1;
    p->emit(1);
    frames(120);
    // 2 / drag * (1 - e^-2): drag slows it well short of 4 units.
    EXPECT_NEAR(p->particles()[0].position.y, 2 * (1 - std::exp(-2.0f)), 0.05f);
}

TEST(Particles, TimeScaleZeroFreezesThem) {
    resetRender();
    ParticleSystem* p = makeEffect();
    p->emissionRate = 30;
    p->play();
    frames(10);
    int n = p->particleCount();
    Time::setTimeScale(0);
    frames(30);
    EXPECT_EQ(p->particleCount(), n);
    Time::setTimeScale(1);
}

TEST(Particles, FadeOutAndEndSizeShapeWhatIsDrawn) {
    resetRender();
    ParticleSystem* p = makeEffect();
    p->startLifetime = 1;
    p->fadeOut = 0.5f;
    p->endSize = 0.5f;
    p->startSize = 1;
    p->emit(1);
    frames(45);  // age 0.75: half way through the fade, 5/8 of the size
    auto c = commandsOf(p);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_NEAR(c[0]->color.a, 0.5f, 1e-3f);
    // 96 px a unit on the default camera.
    EXPECT_NEAR(c[0]->points[1].x - c[0]->points[0].x, 0.625f * 96, 0.05f);
    // Rasterised at its largest size all its life.
    EXPECT_NEAR(c[0]->rasterSize.x, 96, 0.05f);
}

}  // namespace
}  // namespace cubby::test

namespace cubby::test {
namespace {

// Asked for far more than it may hold, an effect makes what fits and then costs nothing more.
TEST(Particles, AHugeRateOrBurstFillsTheEffectAndNoMore) {
    struct Case {
        const char* what;
        int maxParticles;
        float rate;
        std::vector<Vec2> bursts;
        int expected;
    };
    const Case cases[] = {
        {"rate", 50, 1e30f, {}, 50},
        {"burst", 50, 0, {{0, 1e9f}}, 50},
        {"no room allowed", 0, 1e30f, {{0, 1e9f}}, 0},
        {"count beyond the engine's cap",
         std::numeric_limits<int>::max(),
         1e30f,
         {},
         ParticleSystem::kMaxParticles},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetRender();
        ParticleSystem* p = makeEffect();
        p->maxParticles = c.maxParticles;
        p->emissionRate = c.rate;
        p->bursts = c.bursts;
        p->startLifetime = 100;
        p->play();
        frames(3);
        EXPECT_EQ(p->particleCount(), c.expected);
    }
}

}  // namespace
}  // namespace cubby::test
