// The first-play hint on a small scene made in the test: it waits for its game's field, shows
// once, ends on the player's answer (a press or a tilt), on its time or when the field hides,
// and a saved key keeps it away at the next play.
#include <gtest/gtest.h>

#include <memory>

#include "../engine/Probe.h"
#include "effects/FirstPlayHint.h"
#include "engine/input/Input.h"
#include "platform/store.h"

namespace cubby::test {
namespace {

class Hint : public ::testing::Test {
  protected:
    void SetUp() override {
        resetEngine();
        store = std::make_unique<Store>();
        PlayerPrefs::use(store.get());
    }
    void TearDown() override {
        World::get().clear();
        PlayerPrefs::use(nullptr);
        Input::setTilt(0);
    }
    /// A game field (hidden at first) and a hint that waits for it.
    FirstPlayHint* make() {
        field = GameObject::create("Field");
        field->setActive(false);
        GameObject* holder = GameObject::create("Hint");
        picture = GameObject::create("Picture");
        picture->transform.setParent(&holder->transform);
        auto* h = holder->addComponent<FirstPlayHint>();
        h->key = "HintTest";
        h->hint = picture;
        h->waitFor = field;
        h->delay = 0.5f;
        h->showFor = 4;
        return h;
    }
    static void waitSeconds(float s) { stepFrames(static_cast<int>(s * 60.0f + 0.5f)); }
    static void press() {
        Input::pointerDown({100, 100});
        stepFrames(1);
        Input::pointerUp({100, 100});
        stepFrames(1);
    }

    std::unique_ptr<Store> store;
    GameObject* field = nullptr;
    GameObject* picture = nullptr;
};

TEST_F(Hint, WaitsForTheGameThenShowsOnceAndRemembersIt) {
    FirstPlayHint* h = make();
    waitSeconds(2);
    EXPECT_FALSE(picture->activeSelf()) << "the menu is up: no hint yet";
    field->setActive(true);
    waitSeconds(0.3f);
    EXPECT_FALSE(h->showing) << "it waits its delay";
    waitSeconds(0.4f);
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_EQ(store->getInt("HintTest"), 1);
    waitSeconds(4);
    EXPECT_FALSE(picture->activeSelf()) << "it goes after its time";

    // The next play (the scene loaded again) shows nothing.
    World::get().clear();
    h = make();
    field->setActive(true);
    waitSeconds(6);
    EXPECT_FALSE(picture->activeSelf());
    EXPECT_FALSE(h->showing);
}

struct Answer {
    const char* what;
    bool onPress, onTilt;
    int action;  // 0 press, 1 tilt, 2 hide the field
    bool ends;
};

class HintAnswers : public Hint, public ::testing::WithParamInterface<Answer> {};

TEST_P(HintAnswers, TheAnswerItShowsEndsIt) {
    const Answer& a = GetParam();
    FirstPlayHint* h = make();
    h->hideOnPress = a.onPress;
    h->hideOnTilt = a.onTilt;
    field->setActive(true);
    waitSeconds(0.6f);
    ASSERT_TRUE(h->showing);
    press();  // a press at once is not yet an answer: the child has to see the hint first
    EXPECT_TRUE(h->showing) << a.what;
    waitSeconds(1);
    if (a.action == 0) press();
    if (a.action == 1) {
        Input::setTilt(-0.6f);
        stepFrames(12);  // the tilt settles in about 0.1 s
    }
    if (a.action == 2) {
        field->setActive(false);
        stepFrames(1);
    }
    EXPECT_EQ(!picture->activeSelf(), a.ends) << a.what;
    EXPECT_EQ(!h->showing, a.ends) << a.what;
    if (a.action == 2) {
        field->setActive(true);
        waitSeconds(2);
        EXPECT_FALSE(picture->activeSelf()) << "a hint that was seen does not come back";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hint, HintAnswers,
    ::testing::Values(Answer{"a tap hint ends on a press", true, false, 0, true},
                      Answer{"a tilt hint ends on a tilt", false, true, 1, true},
                      Answer{"a tilt hint stays through a press", false, true, 0, false},
                      Answer{"a tap hint stays through a tilt", true, false, 1, false},
                      Answer{"hiding the game ends it", true, false, 2, true}));

TEST_F(Hint, WithoutAPictureItSaysSoAndWithoutAKeyItShowsEveryTime) {
    GameObject* holder = GameObject::create("Lonely");
    holder->addComponent<FirstPlayHint>();
    stepFrames(2);
    bool said = false;
    for (const auto& l : Log::recent(20))
        if (l.find("Lonely") != std::string::npos && l.find("hint") != std::string::npos)
            said = true;
    EXPECT_TRUE(said);

    for (int play = 0; play < 2; ++play) {
        World::get().clear();
        FirstPlayHint* h = make();
        h->key.clear();
        field->setActive(true);
        waitSeconds(0.7f);
        EXPECT_TRUE(h->showing) << "play " << play;
    }
}

}  // namespace
}  // namespace cubby::test
