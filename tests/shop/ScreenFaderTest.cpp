// The room fader: its fade curve and thresholds, the 1 s scene load, and the half-dark stand-off
// when a fade to black starts while the opening fade still runs.
#include <gtest/gtest.h>

#include "../engine/Probe.h"
#include "engine/render/ScreenOverlay.h"
#include "startup/ScreenFader.h"

namespace cubby::test {
namespace {

class Fader : public ::testing::Test {
  protected:
    void SetUp() override {
        resetEngine();
        ASSERT_TRUE(SceneManager::get().loadSceneNow("Boot"));
        GameObject* g = GameObject::create("ScreenFader");
        overlay = g->addComponent<ScreenOverlay>();
        overlay->color = Color::black();
        fader = g->addComponent<ScreenFader>();
        fader->fadeSpeed = 2;
    }
    float alpha() const { return overlay->color.a; }
    ScreenOverlay* overlay = nullptr;
    ScreenFader* fader = nullptr;
};

TEST_F(Fader, RoomOpensByFadingFromBlackToClearAndHidesTheOverlay) {
    overlay->setEnabled(true);
    stepFrames(1);
    EXPECT_TRUE(fader->fadeToClearFlag) << "every room opens with a fade to clear";
    EXPECT_NEAR(alpha(), 29.0f / 30.0f, 1e-4f) << "one step covers fadeSpeed x 1/60 of the way";
    EXPECT_EQ(overlay->pixelInset.w, 540);
    EXPECT_EQ(overlay->pixelInset.h, 960);
    // alpha = (29/30)^n falls to 0.05 after 89 frames.
    stepFrames(87);
    EXPECT_TRUE(overlay->enabled());
    EXPECT_GT(alpha(), 0.05f);
    stepFrames(1);
    EXPECT_EQ(overlay->color, Color::clear());
    EXPECT_FALSE(overlay->enabled());
    EXPECT_FALSE(fader->fadeToClearFlag);
}

TEST_F(Fader, FadeToNewSceneLoadsAfterOneSecondBeforeTheScreenIsBlack) {
    stepFrames(120);  // opening fade done
    ASSERT_FALSE(overlay->enabled());
    // The room manager runs the routine as its own; any component will do here.
    Component* host = World::get().findByPath("Holder")->addComponent<Probe>();
    host->startRoutine(fader->FadeToNewScene("Second"), "FadeToNewScene");
    EXPECT_TRUE(overlay->enabled());
    EXPECT_TRUE(fader->fadeToBlackFlag);
    stepFrames(59);
    EXPECT_EQ(SceneManager::get().activeSceneName(), "Boot");
    EXPECT_LT(alpha(), 0.95f) << "1 s of a fadeSpeed 2 fade is not black yet";
    EXPECT_GT(alpha(), 0.8f);
    stepFrames(2);
    EXPECT_EQ(SceneManager::get().activeSceneName(), "Second");
}

TEST_F(Fader, FadeToBlackReachesTheThresholdAfterAboutOneAndAHalfSeconds) {
    stepFrames(120);
    fader->startRoutine(fader->FadeOut(), "FadeOut");
    int frames = 0;
    while (fader->fadeToBlackFlag && frames < 600) {
        stepFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, 1.5, 0.05);
    EXPECT_EQ(overlay->color, Color::black());
    EXPECT_TRUE(overlay->enabled());
}

TEST_F(Fader, FadeInHalfWayThroughAFadeOutTurnsBackAndHidesTheOverlay) {
    stepFrames(120);
    fader->startRoutine(fader->FadeOut(), "FadeOut");
    stepFrames(30);
    float halfWay = alpha();
    EXPECT_GT(halfWay, 0.5f);
    fader->startRoutine(fader->FadeIn(), "FadeIn");
    EXPECT_FALSE(fader->fadeToBlackFlag);
    stepFrames(1);
    EXPECT_LT(alpha(), halfWay);
    stepFrames(120);
    EXPECT_FALSE(overlay->enabled());
    EXPECT_EQ(alpha(), 0);
}

TEST_F(Fader, BothFadesAtOnceSettleHalfDark) {
    // A room change pressed while the room is still opening: FadeToNewScene raises the black
    // flag and leaves the clear one, the two steps pull against each other and the alpha
    // settles at 1 / (2 - f), neither threshold reached.
    stepFrames(30);
    ASSERT_TRUE(fader->fadeToClearFlag);
    fader->fadeToBlackFlag = true;
    stepFrames(150);
    const float f = 2.0f / 60.0f;
    EXPECT_NEAR(alpha(), 1.0f / (2.0f - f), 0.01f);
    EXPECT_TRUE(fader->fadeToBlackFlag);
    EXPECT_TRUE(fader->fadeToClearFlag);
}

TEST_F(Fader, AFrameLongerThanTheFadeReachesTheTargetInOneStep) {
    stepFrames(1);
    fader->fadeSpeed = 100;  // 100 x 1/60 >= 1
    stepFrames(1);
    EXPECT_EQ(overlay->color, Color::clear());
    EXPECT_FALSE(overlay->enabled());
}

TEST_F(Fader, AFaderWithoutAnOverlayMakesABlackOneAndSaysSo) {
    Log::takeNew();
    GameObject* g = GameObject::create("Bare");
    auto* f = g->addComponent<ScreenFader>();
    ASSERT_NE(f->overlay(), nullptr);
    EXPECT_EQ(f->overlay()->color, Color::black());
    bool said = false;
    for (auto& l : Log::takeNew()) said = said || l.find("no ScreenOverlay") != std::string::npos;
    EXPECT_TRUE(said);
}

}  // namespace
}  // namespace cubby::test
