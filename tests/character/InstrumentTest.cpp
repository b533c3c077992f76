// The performances: finding the props of the offered instruments, a bought performance started,
// stopped by a second press and replaced by another, the pose changes and their undoing, the
// purchase question for an unbought one, and silence with the sound off.
#include <algorithm>

#include "PetFixture.h"
#include "catalogue/Constants.h"
#include "catalogue/SoundSwitch.h"
#include "engine/sound/AudioSource.h"
#include "engine/store/PlayerPrefs.h"
#include "shop/PopupPanel.h"

namespace cubby::test {
namespace {

// Matches a whole clip name. The fixture's in-memory clips carry bare names such as "drums",
// without folder or extension.
bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

class InstrumentTest : public PetRoomTest {
  protected:
    // Stores 1 under the keys of seven performances; the synthesizer's is not among them. It has
    // to follow open, which wipes the store.
    void buyEverything() {
        for (const std::string* k :
             {&Constants::ANIMATION_VIOLIN, &Constants::ANIMATION_DRUMS,
              &Constants::ANIMATION_GUITAR, &Constants::ANIMATION_PIANO, &Constants::ANIMATION_HARP,
              &Constants::ANIMATION_WHISTLE, &Constants::ANIMATION_SING})
            PlayerPrefs::SetInt(*k, 1);
    }
    AudioSource* player() const { return ah->audioPlayingSource.get(); }
    // Goes through the pet's own list, because the fixture's lookup by name yields only the first
    // match. The index is not checked, so the drums must have been offered with their sticks.
    bool stickShown(int i) const {
        return da->instrument(InstrumentId::Drums)
            .sticks[static_cast<size_t>(i)]
            ->activeInHierarchy();
    }
};

TEST_F(InstrumentTest, ThePetFindsAndHidesOnlyTheOfferedProps) {
    open("MainRoom");
    EXPECT_EQ(da->instrument(InstrumentId::Violin).props[0].get(), object("Violin"));
    EXPECT_EQ(da->instrument(InstrumentId::Violin).props[1].get(), object("Gudalo"));
    EXPECT_EQ(da->instrument(InstrumentId::Guitar).props[1].get(), object("GuitarAmp"));
    EXPECT_EQ(da->instrument(InstrumentId::Synthesizer).props[0].get(), nullptr)
        << "the room does not offer it";
    ASSERT_EQ(da->instrument(InstrumentId::Drums).sticks.size(), 2u);
    // Two different objects are required: a search that took the same stick twice would still give
    // a list of size 2.
    EXPECT_NE(da->instrument(InstrumentId::Drums).sticks[0].get(),
              da->instrument(InstrumentId::Drums).sticks[1].get());
    // A false from shown covers a missing prop as well as a hidden one, so the synthesizer can
    // stand in this list although the pet holds no prop for it.
    for (const char* p :
         {"Violin", "Gudalo", "Drums", "DrumStick", "Guitar", "Piano", "Synthesizer"})
        EXPECT_FALSE(shown(p)) << p;

    // The flag changes inside open, before the pet is made, because the pet gathers its props
    // then. The second open also replaces da, so the check below reads the new pet.
    open("MainRoom", [](RoomUIManager& r) { r.context.offer(InstrumentId::Drums).sticks = false; });
    EXPECT_TRUE(da->instrument(InstrumentId::Drums).sticks.empty());
}

TEST_F(InstrumentTest, ABoughtPerformanceShowsItsPropsAndPlaysForItsLength) {
    open("MainRoom");
    buyEverything();
    ah->perform(InstrumentId::Drums);
    EXPECT_EQ(state(), "PlayDrums");
    EXPECT_TRUE(ah->suspendActions);
    EXPECT_TRUE(shown("Drums"));
    EXPECT_TRUE(stickShown(0) && stickShown(1));
    EXPECT_TRUE(contains(sounds(), "drums"));
    EXPECT_TRUE(player()->loop);
    EXPECT_EQ(pet->transform.localEulerAngles, (Vec3{0, -25, 0}));
    // The end is arranged at the start, as a pending call found by its name.
    EXPECT_TRUE(da->isInvoking("HideDrums"));

    // 4.9 s is 294 frames and 0.2 s another 12, so the checks fall at frames 294 and 306, on
    // either side of the 300 that make 5 s.
    run(4.9f);
    EXPECT_EQ(state(), "PlayDrums");
    run(0.2f);  // musicDrumsLenght is 5 s
    EXPECT_EQ(state(), "Idle");
    EXPECT_FALSE(shown("Drums"));
    EXPECT_FALSE(stickShown(0) || stickShown(1));
    EXPECT_FALSE(player()->isPlaying());
    EXPECT_EQ(pet->transform.localEulerAngles, (Vec3{0, 0, 0}));
    EXPECT_FALSE(ah->suspendActions);
}

TEST_F(InstrumentTest, ASecondPressEndsThePerformanceAtOnce) {
    open("MainRoom");
    buyEverything();
    ah->perform(InstrumentId::Violin);
    EXPECT_EQ(state(), "PlayViolin");
    EXPECT_TRUE(shown("Violin") && shown("Gudalo"));
    run(1);
    ah->perform(InstrumentId::Violin);
    EXPECT_EQ(state(), "Idle");
    EXPECT_FALSE(shown("Violin") || shown("Gudalo"));
    EXPECT_FALSE(player()->isPlaying());
    // A hide still pending after the early end could fire into a later violin performance and take
    // its props away.
    EXPECT_FALSE(da->isInvoking("HideViolin"));
    EXPECT_FALSE(ah->suspendActions);
}

TEST_F(InstrumentTest, AnotherPerformanceReplacesTheRunningOne) {
    open("MainRoom");
    buyEverything();
    ah->perform(InstrumentId::Drums);
    // Empties the record of started clips, so the exact comparison below sees only what the
    // guitar's press started.
    sounds();
    run(1);
    ah->perform(InstrumentId::Guitar);
    EXPECT_EQ(state(), "PlayGuitar");
    EXPECT_FALSE(shown("Drums"));
    EXPECT_FALSE(stickShown(0) || stickShown(1));
    EXPECT_TRUE(shown("Guitar") && shown("GuitarAmp"));
    EXPECT_EQ(player()->clip->name(), "guitar");
    EXPECT_TRUE(player()->isPlaying());
    EXPECT_EQ(sounds(), std::vector<std::string>{"guitar"});
    EXPECT_EQ(pet->transform.localEulerAngles, (Vec3{0, 0, 0})) << "the drums' turn is undone";
    // The drums' end was due 4 s after the guitar's press. Still being in PlayGuitar at 5.9 s
    // shows that the old timer went with the drums.
    run(5.9f);  // the guitar's own 6 s, counted from its press
    EXPECT_EQ(state(), "PlayGuitar");
    run(0.2f);
    EXPECT_EQ(state(), "Idle");
    EXPECT_FALSE(shown("Guitar"));
}

TEST_F(InstrumentTest, PoseChangesAreUndoneByTheReturnToRest) {
    open("MainRoom");
    buyEverything();
    ah->perform(InstrumentId::Piano);
    EXPECT_EQ(pet->transform.localEulerAngles, (Vec3{0, 135, 0}));
    EXPECT_EQ(pet->transform.localScale, (Vec3{0.8f, 0.8f, 0.8f}));
    EXPECT_TRUE(shown("Piano"));
    run(5.1f);
    EXPECT_EQ(pet->transform.localEulerAngles, (Vec3{0, 0, 0}));
    EXPECT_EQ(pet->transform.localScale, Vec3::one());
    EXPECT_EQ(pet->transform.position(), (Vec3{0, -1.5f, 0}));

    // The harp shifts the pet from x 0 to x 1. The second press must put it back at once, without
    // waiting for the scheduled end.
    ah->perform(InstrumentId::Harp);
    EXPECT_EQ(pet->transform.position(), (Vec3{1, -1.5f, 0}));
    EXPECT_FALSE(player()->loop) << "the harp plays once";
    ah->perform(InstrumentId::Harp);
    EXPECT_EQ(pet->transform.position(), (Vec3{0, -1.5f, 0}));
}

TEST_F(InstrumentTest, SingingHasNoPropsAndTheWhistlePlaysOnce) {
    open("MainRoom");
    buyEverything();
    ah->perform(InstrumentId::Sing);
    EXPECT_EQ(state(), "Sing");
    // With no props to show, a song must still count as a running performance.
    EXPECT_TRUE(ah->AreAnyInstrumentPlaying());
    EXPECT_TRUE(player()->loop);
    EXPECT_TRUE(contains(sounds(), "sing"));
    ah->perform(InstrumentId::Whistle);
    EXPECT_EQ(state(), "PlayWhistle");
    EXPECT_TRUE(shown("Whistle"));
    // The whistle follows a looping song, so a loop flag left over from it would show here.
    EXPECT_FALSE(player()->loop);
}

TEST_F(InstrumentTest, AnUnboughtPerformanceAsksToBuyAndLeavesThePetAlone) {
    open("MainRoom");
    ah->perform(InstrumentId::Violin);
    // The room manager receives the store key of the performance, which tells it what the question
    // is about.
    EXPECT_EQ(room->roomClicked, Constants::ANIMATION_VIOLIN);
    EXPECT_EQ(state(), "Idle");
    EXPECT_FALSE(shown("Violin"));
    EXPECT_FALSE(ah->suspendActions);
    EXPECT_TRUE(sounds().empty());

    ah->perform(InstrumentId::Sing);
    EXPECT_EQ(room->roomClicked, Constants::ANIMATION_SING);
}

TEST_F(InstrumentTest, WithAPanelOpenAPressDoesNothingAtAll) {
    open("MainRoom");
    // Set after open, which clears this flag.
    PopupPanel::isPopupPanelActive = true;
    ah->perform(InstrumentId::Guitar);
    EXPECT_EQ(room->roomClicked, "");
    // The first press took the unbought path and this one takes the bought path; the open panel
    // has to stop both.
    buyEverything();
    ah->perform(InstrumentId::Guitar);
    EXPECT_EQ(state(), "Idle");
    EXPECT_FALSE(shown("Guitar"));
}

TEST_F(InstrumentTest, NoPerformanceWhileTheToothbrushIsOut) {
    open("BathRoom");
    buyEverything();
    // Everything is bought, so ownership cannot be what holds the drums back.
    ah->toggleBrushButton();
    ah->perform(InstrumentId::Drums);
    EXPECT_EQ(state(), "Brushing");
    EXPECT_FALSE(shown("Drums"));
}

TEST_F(InstrumentTest, WithTheSoundOffAPerformancePlaysSilentlyForItsLength) {
    open("MainRoom");
    buyEverything();
    // Comes after open, which switches the sound on.
    PlayerPrefs::SetInt(SoundSwitch::KEY, 0);
    ah->perform(InstrumentId::Violin);
    EXPECT_EQ(state(), "PlayViolin");
    EXPECT_TRUE(shown("Violin"));
    EXPECT_FALSE(player()->isPlaying());
    // No clip is playing, so the end must come from the timer and not from the sound running out.
    run(4.1f);
    EXPECT_EQ(state(), "Idle");
    EXPECT_TRUE(sounds().empty());
}

TEST_F(InstrumentTest, TheScheduledHideAndTheReturnToRestMeetWithoutHarm) {
    open("MainRoom");
    buyEverything();
    ah->perform(InstrumentId::Drums);
    da->Hide(Instruments::of(
        InstrumentId::Drums));  // the hide comes first: the props go, the performance plays on
    EXPECT_FALSE(shown("Drums"));
    EXPECT_FALSE(da->isInvoking("HideDrums"));
    EXPECT_EQ(state(), "PlayDrums");
    // The props can come back while the performance is still on, and the return to rest must then
    // hide them and drop the pending hide.
    da->Spawn(Instruments::of(InstrumentId::Drums));
    da->Spawn(
        Instruments::of(InstrumentId::Drums));  // already out: nothing more is scheduled twice
    EXPECT_TRUE(shown("Drums"));
    ah->RevertToIdle();
    EXPECT_FALSE(shown("Drums"));
    EXPECT_FALSE(da->isInvoking("HideDrums"));
}

}  // namespace
}  // namespace cubby::test
