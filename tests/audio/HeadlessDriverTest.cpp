// The game loop's frame through the headless driver: the microphone's file runs on in real
// time, while a paused app neither steps nor mixes; the driver's opener is the one in use.
#include <gtest/gtest.h>

#include "../engine/Probe.h"
#include "app/GameLoop.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Application.h"
#include "engine/headless/HeadlessDriver.h"

namespace cubby::headless {
namespace {

TEST(HeadlessDriver, APausedFrameHearsTheMicrophoneButNeitherStepsNorMixes) {
    // Starts from a clean engine, since the frame counts below are exact totals.
    test::resetEngine();
    audio::Mixer mixer;
    HeadlessDriver driver;
    std::string error;
    ASSERT_TRUE(driver.start(mixer, error)) << error;
    // One second of sound at 44100 Hz.
    driver.fileCapture().playSamples(std::vector<float>(44100, 0.25f), 44100);

    // A frame of 1/60 s is 44100 / 60 = 735 samples, so 30 frames use 22050 and leave 22050.
    for (int i = 0; i < 30; ++i) runFrame(driver, driver.nextFrame());
    EXPECT_EQ(driver.output().framesMixed(), 30 * 735);
    EXPECT_EQ(Time::frameCount(), 30);
    EXPECT_EQ(driver.fileCapture().remaining(), 44100 - 30 * 735);

    Application::setPaused(true);
    // Thirty more frames use up exactly the 22050 samples left, though the app is paused.
    for (int i = 0; i < 30; ++i) runFrame(driver, driver.nextFrame());
    // The pause is application-wide, so it is lifted before the checks.
    Application::setPaused(false);
    EXPECT_EQ(driver.output().framesMixed(), 30 * 735) << "a paused app mixes nothing";
    EXPECT_EQ(Time::frameCount(), 30) << "a paused app does not step";
    EXPECT_EQ(driver.fileCapture().remaining(), 0) << "the sound in the room goes on";
    EXPECT_TRUE(driver.stop());
}

TEST(HeadlessDriver, IsTheMachineTheAppTalksTo) {
    HeadlessDriver driver;
    Driver* before = Application::setDriver(&driver);
    Log::setEcho(false);
    EXPECT_TRUE(Application::openURL("https://example.org/more-games"));
    EXPECT_FALSE(Application::openURL("javascript:alert(1)"));
    Log::setEcho(true);
    // The refused address must not be recorded either.
    EXPECT_EQ(driver.urls().opened(), std::vector<std::string>{"https://example.org/more-games"});
    std::string error;
    // This driver takes no pictures: it returns false and gives the reason in error.
    EXPECT_FALSE(driver.screenshot("shot.png", error));
    EXPECT_FALSE(error.empty());
    // The driver is local to this test, so the previous one is put back before it goes out of
    // scope.
    Application::setDriver(before);
    EXPECT_EQ(Application::driver(), before);
}

}  // namespace
}  // namespace cubby::headless
