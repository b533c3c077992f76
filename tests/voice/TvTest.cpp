// The alphabet TV of the main room: its letters and their timing, the texts it leaves, its
// sounds, and how it holds Cubby's listening off and gives it back.
#include "VoiceFixture.h"
#include "catalogue/Scenes.h"
#include "catalogue/SoundSwitch.h"
#include "character/AnimationHandler.h"
#include "platform/input.h"
#include "platform/render.h"
#include "shop/PopupPanel.h"
#include "voice/TvAlphabets.h"

namespace cubby::test {
namespace {

// openWithSound fills these pointers from the scene it has just loaded. They are borrowed, so a
// test that opens the room again has to go through it to refresh them.
class TvRoom : public VoiceRoom {
  protected:
    // The sound switch is written before the room loads, so the scene's set-up already meets it.
    // Sixty frames let the room settle, and takeStartedClips then empties the list, so a later
    // look shows only what the touches started. Forty seconds of silence outlast the 20 s show and
    // give Cubby nothing to repeat.
    void openWithSound(bool sound) {
        PlayerPrefs::SetInt(SoundSwitch::KEY, sound ? 1 : 0);
        open(Scenes::MAIN_ROOM, silence(40));
        frames(60);
        AudioSystem::takeStartedClips();
        GameObject* g = World::get().findByPath("TV");
        ASSERT_NE(g, nullptr);
        tv = g->getComponent<TvAlphabets>();
        ASSERT_NE(tv, nullptr);
        letter = tv->myMesh.get();
        ASSERT_NE(letter, nullptr);
        song = letter->gameObject()->getComponent<AudioSource>();
        idle = g->getComponentInChildren<Animator>(true);
        ASSERT_NE(idle, nullptr);
    }
    // Presses the TV like a finger does: down on one frame, up on the next.
    void touchTv() {
        // The finger lands on the TV's own position projected to the screen, so the press takes
        // the input path instead of calling StartCounter. Each half of the touch runs one frame,
        // so a show started by the press is two frames old on return.
        Vec3 s = Camera::main()->worldToScreenPoint(tv->transform().position());
        Input::pointerDown({s.x, s.y});
        frames(1);
        Input::pointerUp({s.x, s.y});
        frames(1);
    }
    std::string text() const { return letter->text; }

    TvAlphabets* tv = nullptr;
    TextMesh* letter = nullptr;
    AudioSource* song = nullptr;
    Animator* idle = nullptr;
};

TEST_F(TvRoom, ShowsALetterEvery0_8SecondsToZAt20SecondsAndEndsEmpty) {
    openWithSound(true);
    EXPECT_EQ(text(), "Hi!") << "the scene's own text";
    EXPECT_TRUE(idle->enabled());
    touchTv();
    auto sounds = AudioSystem::takeStartedClips();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sounds/tvSwitch.wav"), sounds.end());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sounds/alphabetSong.wav"), sounds.end());
    EXPECT_TRUE(TvAlphabets::tvOn);
    EXPECT_FALSE(idle->enabled()) << "the idle TV stands still during the show";
    EXPECT_FLOAT_EQ(song->volume, 1.0f);
    EXPECT_FLOAT_EQ(letter->transform().localScale.x, 0.73f);
    EXPECT_FLOAT_EQ(letter->transform().localEulerAngles.y, 0.0f);

    // The show started on the press; the TV has counted that frame and the release's.
    EXPECT_EQ(text(), "A");
    // Counting starts at 3 because touchTv already ran two frames. A letter lasts 48 frames, 0.8 s
    // at 60 a second: 47 / 48 is 0 and still A, 48 / 48 gives B, and 1200 / 48 is 25, which gives
    // Z.
    for (int counted = 3; counted <= 25 * 48; ++counted) {
        frames(1);
        const std::string expected(1, static_cast<char>('A' + counted / 48));
        ASSERT_EQ(text(), expected) << "frame " << counted << " of the show";
    }
    EXPECT_EQ(text(), "Z") << "20 s after the start";
    EXPECT_TRUE(TvAlphabets::tvOn);
    EXPECT_TRUE(song->isPlaying());
    // Z keeps the screen for its own 48 frames too, so the show ends at frame 1248, 26 times 48.
    frames(48);
    EXPECT_EQ(text(), "") << "run out: an empty screen";
    EXPECT_FALSE(TvAlphabets::tvOn);
    EXPECT_FALSE(song->isPlaying());
    EXPECT_TRUE(idle->enabled());
    EXPECT_TRUE(loop()->checkingWhenToStop) << "Cubby listens again";
}

TEST_F(TvRoom, ASecondTouchStopsWithHiAndCubbyListensUnlessAPerformanceRuns) {
    for (bool performing : {false, true}) {
        SCOPED_TRACE(performing ? "performing" : "idle");
        openWithSound(true);
        touchTv();
        EXPECT_FALSE(loop()->checkingWhenToStop) << "the TV holds the loop off";
        // With the two frames of touchTv the show has counted 102, and 102 / 48 is 2: the letter
        // C.
        frames(100);
        EXPECT_EQ(text(), "C");
        EXPECT_FALSE(loop()->checkingWhenToStop);
        // Set before the touch, because the stop looks at this flag when it decides whether Cubby
        // may listen again.
        AnimationHandler::_instance->suspendActions = performing;
        touchTv();
        EXPECT_EQ(text(), "Hi!");
        EXPECT_FALSE(TvAlphabets::tvOn);
        EXPECT_FALSE(song->isPlaying());
        EXPECT_TRUE(idle->enabled());
        // The stop gives the loop back, and the finger holds it a second more.
        frames(62);
        // 62 frames are just over that second, so only a running performance can still keep the
        // loop off here.
        EXPECT_EQ(loop()->checkingWhenToStop, !performing);
        // The second start turns the text back but does not re-pose it.
        letter->transform().localScale = {1, 1, 1};
        // The first start shrank the text to 0.73. The scale of 1 put in by hand survives this
        // start, which shows that the pose is applied only once.
        touchTv();
        EXPECT_FLOAT_EQ(letter->transform().localScale.x, 1.0f);
        EXPECT_EQ(text(), "A");
        AnimationHandler::_instance->suspendActions = false;
    }
}

// StartCounter and StopCounter are called directly, with no finger on the screen. No one-second
// hold applies, so the loop's state is checked straight after StopCounter, without running a
// frame.
TEST_F(TvRoom, StoppingGivesTheListeningBackOnlyWhenThePetIsNotSuspended) {
    openWithSound(true);
    for (bool suspended : {false, true}) {
        SCOPED_TRACE(suspended ? "suspended" : "free");
        tv->StartCounter();
        EXPECT_FALSE(loop()->checkingWhenToStop);
        frames(10);
        AnimationHandler::_instance->suspendActions = suspended;
        tv->StopCounter();
        EXPECT_EQ(loop()->checkingWhenToStop, !suspended);
        AnimationHandler::_instance->suspendActions = false;
        loop()->StopIt();
    }
}

TEST_F(TvRoom, IgnoredUnderAPopupAndSilentWithTheSoundSwitchOff) {
    openWithSound(false);
    PopupPanel::isPopupPanelActive = true;
    touchTv();
    EXPECT_FALSE(TvAlphabets::tvOn);
    EXPECT_FALSE(tv->once) << "an ignored touch does not re-pose the text";
    PopupPanel::isPopupPanelActive = false;
    touchTv();
    EXPECT_TRUE(TvAlphabets::tvOn) << "the show runs with the sound off";
    EXPECT_TRUE(song->isPlaying());
    EXPECT_FLOAT_EQ(song->volume, 0.0f);
    // The list was last emptied in openWithSound, so it covers both the ignored touch and the one
    // that started the show.
    auto sounds = AudioSystem::takeStartedClips();
    EXPECT_EQ(std::find(sounds.begin(), sounds.end(), "sounds/tvSwitch.wav"), sounds.end());
}

// The show starts about half a second in, well before the babble that sounds from 2 s to 3 s. The
// five seconds watched reach to about 5.5 s, long enough for an answer that would come about a
// second after the babble. The "Listen" state counts as a reply too, so even a Cubby who only
// pricks up his ears fails the test.
TEST_F(TvRoom, CubbyDoesNotRepeatTheChildWhileTheShowRuns) {
    std::vector<float> heard = silence(2.0);
    append(heard, babble(1.0));
    append(heard, silence(6));
    PlayerPrefs::SetInt(SoundSwitch::KEY, 1);
    open(Scenes::MAIN_ROOM, heard);
    GameObject* g = World::get().findByPath("TV");
    tv = g->getComponent<TvAlphabets>();
    frames(30);
    tv->StartCounter();
    bool replied = false;
    for (int i = 0; i < 5 * 60; ++i) {
        frames(1);
        replied = replied || replay()->isPlaying() || rig()->IsPlaying("Listen");
    }
    EXPECT_FALSE(replied);
}

}  // namespace
}  // namespace cubby::test
