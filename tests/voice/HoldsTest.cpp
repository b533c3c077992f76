// Everything that holds Cubby's listening off, one after the other and overlapping, in the real
// main room: whatever the order, the loop lets go by itself and answers the next words.
#include <functional>
#include <map>

#include "VoiceFixture.h"
#include "care/ObjectMotion.h"
#include "catalogue/Scenes.h"
#include "character/AnimationHandler.h"
#include "character/ExtraInteractions.h"
#include "shop/CoinsPanel.h"
#include "shop/PopupPanel.h"
#include "voice/SoundAvailabilityDetection.h"
#include "voice/TvAlphabets.h"

namespace cubby::test {
namespace {

// Plays one scripted session of 49 s at 60 frames a second. The microphone hears one-second bursts
// of babble, while a table keyed by frame number sets and clears the holds: touches, panels,
// animations, the TV, a flush, a pause and a drag. After each frame the loop notes whether a
// replay has just begun and what was holding then. The closing checks need the last words answered
// and the listening loop running again.
TEST_F(VoiceRoom, ALongMixedRunOfHoldsEndsListeningAgain) {
    // Words at 3, 9, 15, 21, 27, 33 and, once everything is over, at 45 s.
    std::vector<float> heard;
    // `t` is where the sound made so far ends, so the gaps come out as 3 s, then 5 s (9 - 4), and
    // 11 s before the last words.
    double t = 0;
    for (double at : {3.0, 9.0, 15.0, 21.0, 27.0, 33.0, 45.0}) {
        append(heard, silence(at - t));
        append(heard, babble(1.0));
        t = at + 1.0;
    }
    append(heard, silence(10));
    open(Scenes::MAIN_ROOM, heard);
    AnimationHandler* ah = AnimationHandler::_instance.get();
    TvAlphabets* tv = World::get().findByPath("TV")->getComponent<TvAlphabets>();
    ASSERT_TRUE(ah && tv);

    bool replyDuringPopup = false, replyDuringTv = false;
    int replayStarts = 0, lastReplayStart = -1;
    bool wasReplaying = false, inReplayTouch = false;
    // Keys are frames, so 210 is 3.5 s. An entry runs only when the loop meets its exact number,
    // and two entries cannot share a key. The TV (720 to 960) and the flush (840 to 1080) overlap
    // on purpose: ending one must not end the other.
    std::map<int, std::function<void()>> at = {
        {120, [&] { press(); }},
        {150, [&] { release(); }},
        {210, [&] { PopupPanel::isPopupPanelActive = true; }},
        {360, [&] { PopupPanel::isPopupPanelActive = false; }},
        {480, [&] { ah->PlayAnim("Tickle", 2.0f, 1); }},
        {560, [&] { ah->PlayAnim("SlapLeft", 1.0f, 1); }},
        {720, [&] { tv->StartCounter(); }},
        {840, [&] { ExtraInteractions::stopSoundRecordingDueToFlush = true; }},
        {960, [&] { tv->StopCounter(); }},
        {1080, [&] { ExtraInteractions::stopSoundRecordingDueToFlush = false; }},
        {1200, [&] { CoinsPanel::isCoinsPanelActive = true; }},
        {1320, [&] { CoinsPanel::isCoinsPanelActive = false; }},
        {1440, [&] { World::get().broadcastPause(true); }},
        {1500, [&] { World::get().broadcastPause(false); }},
        {1650, [&] { press(); }},
        {1680, [&] { release(); }},
        {1800,
         [&] {
             press();
             ObjectMotion::bathroomObjectsDragged = true;
         }},
        {1890,
         [&] {
             ObjectMotion::bathroomObjectsDragged = false;
             release();
         }},
        {2250, [&] { ah->suspendActions = true; }},
        {2300, [&] { ah->RevertToIdle(); }},
    };
    while (frameCount < 49 * 60) {
        if (auto it = at.find(frameCount); it != at.end()) it->second();
        frames(1);
        const bool replaying = replay()->isPlaying();
        // Counts the change from silent to playing, so an answer lasting many frames is one start.
        if (replaying && !wasReplaying) {
            ++replayStarts;
            lastReplayStart = frameCount;
            if (PopupPanel::isPopupPanelActive) replyDuringPopup = true;
            if (TvAlphabets::tvOn) replyDuringTv = true;
            // The first answer after the coins panel is cut short by a touch.
            if (frameCount > 1320 && frameCount < 1440 && !inReplayTouch) {
                inReplayTouch = true;
                press();
                release();
            }
        }
        wasReplaying = replaying;
    }
    EXPECT_FALSE(replyDuringPopup);
    EXPECT_FALSE(replyDuringTv);
    EXPECT_GE(replayStarts, 2);
    // The last words came at 45-46 s, when nothing held Cubby any more.
    EXPECT_GT(lastReplayStart, 46 * 60);
    // The words end at 46 s, so the answer must begin within 2 s of that; the loop's last second
    // leaves it time to finish.
    EXPECT_LT(lastReplayStart, 48 * 60);
    EXPECT_FALSE(replay()->isPlaying()) << "the answer is over";
    EXPECT_FALSE(loop()->dontRecord);
    EXPECT_TRUE(loop()->checkingWhenToStop) << "and Cubby listens again";
    EXPECT_TRUE(SoundAvailabilityDetection::isPlaying);
    EXPECT_EQ(state(), "Idle");
}

}  // namespace
}  // namespace cubby::test
