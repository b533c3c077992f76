// Cubby's listen-and-repeat loop in the real main room: what it hears, when it answers, how it
// sounds, and how everything that holds it off lets it go again.
#include <cmath>
#include <set>

#include "VoiceFixture.h"
#include "catalogue/Scenes.h"
#include "character/AnimationHandler.h"
#include "platform/microphone.h"
#include "voice/SoundAvailabilityDetection.h"

namespace cubby::test {
namespace {

int logCount(const std::vector<std::string>& lines, const std::string& part) {
    int n = 0;
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) ++n;
    return n;
}

struct Replay {
    int listenFrame = -1, startFrame = -1, endFrame = -1;
    /// The last frame on which the loop's own loudness measure was above its threshold.
    int lastLoud = -1;
    /// The mouth pictures shown while the replay sounded.
    std::set<std::string> mouths;
    bool talkedThroughout = true;
};

// Runs until a replay has started and ended (or `limit` frames), noting when things happened.
Replay watchReplay(VoiceRoom& room, int limit, const std::function<void()>& step,
                   const std::function<int()>& frameNow, const std::function<bool()>& replaying,
                   const std::function<bool()>& listening, const std::function<bool()>& talking,
                   const std::function<bool()>& loud, const std::function<std::string()>& mouth) {
    Replay r;
    for (int i = 0; i < limit && r.endFrame < 0; ++i) {
        step();
        if (r.startFrame < 0 && loud()) r.lastLoud = frameNow();
        if (r.listenFrame < 0 && listening()) r.listenFrame = frameNow();
        if (r.startFrame < 0 && replaying()) r.startFrame = frameNow();
        if (r.startFrame >= 0 && r.endFrame < 0) {
            if (!replaying())
                r.endFrame = frameNow();
            else if (!talking())
                r.talkedThroughout = false;
            else
                r.mouths.insert(mouth());
        }
    }
    (void)room;
    return r;
}

class VoiceLoop : public VoiceRoom {
  protected:
    Replay nextReplay(int limit) {
        return watchReplay(
            *this, limit, [this] { frames(1); }, [this] { return frameCount; },
            [this] { return replay() && replay()->isPlaying(); },
            [this] { return rig()->IsPlaying("Listen"); }, [this] { return talking(); },
            [this] { return loop()->GetAveragedVolume() > loop()->averageVolumeBuffer; },
            [this] {
                GameObject* m = loop()->gameObject()->findChild("Rig/Puppet/Torso/head/Mouth");
                for (GameObject* c : m->transform.children())
                    if (c->activeSelf()) return c->name;
                return std::string();
            });
    }
};

TEST_F(VoiceLoop, RepeatsWhatItHeardAtRaisedPitchAbout56FramesAfterTheSpeechEnds) {
    std::vector<float> heard = silence(1.5);
    append(heard, babble(0.8));
    append(heard, silence(4.0));
    append(heard, babble(0.5, 0.3f, 180));
    append(heard, silence(4.0));
    open(Scenes::MAIN_ROOM, heard);
    Replay first = nextReplay(400);
    ASSERT_GE(first.startFrame, 0) << "Cubby answered";
    EXPECT_GT(first.listenFrame, static_cast<int>(1.5 * 60)) << "\"Listen\" once the child speaks";
    EXPECT_LT(first.listenFrame, static_cast<int>(1.5 * 60) + 12);
    // The last loud check came at most four frames before the loop last heard the babble (a loud
    // check waits five frames); 56 quiet frames after it, Cubby answers.
    const int wait = first.startFrame - first.lastLoud;
    EXPECT_GE(wait, 56);
    EXPECT_LE(wait, 60);
    EXPECT_TRUE(first.talkedThroughout) << "a talking state plays while the replay sounds";
    EXPECT_GE(first.mouths.size(), 3u) << "the mouth moves as Cubby talks";
    EXPECT_EQ(state(), "Idle");
    EXPECT_FALSE(SoundAvailabilityDetection::isPlaying);

    // What the mixer played: the babble, 1.6 times higher and shorter, whole.
    const long replayStart = static_cast<long>(first.startFrame - 1) * kFrame;
    auto [from, to] = loudSpan(mixed, 0.02f, replayStart);
    ASSERT_GT(from, 0) << "the replay is heard";
    const double seconds = static_cast<double>(to - from + 256) / kRate;
    EXPECT_NEAR(seconds, 0.8 / 1.6, 0.02);
    const long mid = (from + to) / 2;
    EXPECT_NEAR(pitchOf(mixed, mid - 3000, mid + 3000) / 220.0, 1.6, 0.02);
    const double lead = static_cast<double>(from - replayStart) / kRate;
    EXPECT_GT(lead, 0.04) << "the replay begins before the first syllable";
    EXPECT_LT(lead, 0.25);
    EXPECT_LT(to, static_cast<long>(first.endFrame) * kFrame)
        << "the replay stops after the speech";

    // Listening starts again 0.4 s later, with a fresh recording, and the next words come back.
    EXPECT_TRUE(loop()->isInvoking("RecordAgain"));
    frames(25);
    EXPECT_TRUE(loop()->checkingWhenToStop);
    EXPECT_TRUE(SoundAvailabilityDetection::isPlaying);
    Replay second = nextReplay(500);
    ASSERT_GE(second.startFrame, 0) << "the second words are repeated too";
    auto [from2, to2] = loudSpan(mixed, 0.02f, static_cast<long>(second.startFrame - 1) * kFrame);
    const long mid2 = (from2 + to2) / 2;
    EXPECT_NEAR(pitchOf(mixed, mid2 - 3000, mid2 + 3000) / 180.0, 1.6, 0.02);
}

TEST_F(VoiceLoop, SilenceNeverListensNorRepliesAndTheRecordingIsRenewed) {
    open(Scenes::MAIN_ROOM, silence(60));
    bool listened = false, replied = false;
    for (int i = 0; i < 52 * 60; ++i) {
        frames(1);
        listened = listened || rig()->IsPlaying("Listen");
        replied = replied || (replay() && replay()->isPlaying());
    }
    EXPECT_FALSE(listened);
    EXPECT_FALSE(replied);
    EXPECT_EQ(logCount(Log::takeNew(), "got sound"), 0);
    EXPECT_TRUE(loop()->checkingWhenToStop) << "the routine keeps cycling";
    // Renewed at the first quiet moment after 30 s, long before the 50 s recording runs out.
    EXPECT_LT(loop()->timerSinceMicrophoneStarted, 30.0f) << "the recording was renewed";
    EXPECT_GT(loop()->timerSinceMicrophoneStarted, 15.0f) << "once, at a quiet moment";
    EXPECT_TRUE(Microphone::IsRecording(""));
}

// One loud check is enough: its phase against the quiet checks decides whether it is seen at
// all, so the same short click is tried at each of the five frames of a quiet check.
TEST_F(VoiceLoop, ASingleLoudCheckFollowedBySilenceStillReplies) {
    int seen = 0;
    for (int phase = 0; phase < 5; ++phase) {
        std::vector<float> heard = silence(2.0 + phase / 60.0);
        append(heard, babble(1.0 / 60, 0.6f));
        append(heard, silence(4));
        open(Scenes::MAIN_ROOM, heard);
        Log::takeNew();
        Replay r = nextReplay(4 * 60);
        const int gotSound = logCount(Log::takeNew(), "got sound");
        EXPECT_LE(gotSound, 1);
        if (gotSound == 1) {
            ++seen;
            EXPECT_GE(r.startFrame, 0) << "phase " << phase << ": heard once, so replied";
        } else {
            EXPECT_LT(r.startFrame, 0) << "phase " << phase;
        }
    }
    EXPECT_GE(seen, 1);
}

TEST_F(VoiceLoop, LoudSoundWhileTheControllerPlaysCountsAsQuiet) {
    std::vector<float> heard = silence(1.0);
    append(heard, babble(1.0));
    append(heard, silence(3));
    open(Scenes::MAIN_ROOM, heard);
    frames(30);
    AudioSource* player = AnimationHandler::_instance->audioPlayingSource.get();
    ASSERT_NE(player, nullptr);
    player->clip = AudioClip::create("hum", 44100 * 4, 1, 44100);
    player->loop = true;
    player->Play();
    Log::takeNew();
    Replay r = nextReplay(3 * 60);
    EXPECT_LT(r.listenFrame, 0);
    EXPECT_LT(r.startFrame, 0);
    EXPECT_EQ(logCount(Log::takeNew(), "got sound"), 0);
}

TEST_F(VoiceLoop, ATouchDuringTheReplayStopsTheTalkingAndListeningComesBackAfterIt) {
    std::vector<float> heard = silence(1.0);
    append(heard, babble(1.5));
    append(heard, silence(8));
    open(Scenes::MAIN_ROOM, heard);
    framesUntil([this] { return replay()->isPlaying(); }, 300);
    ASSERT_TRUE(replay()->isPlaying());
    frames(3);
    ASSERT_TRUE(talking());
    press();
    EXPECT_FALSE(talking()) << "the touch stops the talking state";
    EXPECT_FALSE(loop()->isRoutineRunning("WaitingForTalkToStop"));
    EXPECT_FALSE(loop()->checkingWhenToStop);
    EXPECT_TRUE(loop()->dontRecord);
    // The words already on their way end at the cut point, and the microphone is not restarted.
    int left = framesUntil([this] { return !replay()->isPlaying(); }, 120);
    EXPECT_LT(left, 120);
    EXPECT_GE(replay()->timeSamples(), 0);
    EXPECT_FALSE(loop()->isInvoking("RecordAgain"));
    frames(30);
    release();
    frames(55);
    EXPECT_TRUE(loop()->dontRecord) << "held until 1 s after the finger lifts";
    frames(10);
    EXPECT_FALSE(loop()->dontRecord);
    EXPECT_TRUE(loop()->checkingWhenToStop);
}

TEST_F(VoiceLoop, ATouchWhileListeningGoesBackToIdleUntilASecondAfterTheRelease) {
    std::vector<float> heard = silence(1.0);
    append(heard, babble(3.0));
    append(heard, silence(4));
    open(Scenes::MAIN_ROOM, heard);
    framesUntil([this] { return rig()->IsPlaying("Listen"); }, 200);
    ASSERT_TRUE(rig()->IsPlaying("Listen"));
    press();
    EXPECT_EQ(state(), "Idle");
    release();
    EXPECT_FALSE(loop()->checkingWhenToStop);
    frames(50);
    EXPECT_FALSE(loop()->checkingWhenToStop);
    frames(20);
    EXPECT_TRUE(loop()->checkingWhenToStop);
}

// Without a way to hear, the room plays on: one line says why, nothing waits for ever.
TEST_F(VoiceLoop, NoMicrophoneRefusedPermissionOrASilentDeviceMeanCubbyDoesNotListen) {
    enum Case { NoDevice, Refused, Silent };
    for (Case c : {NoDevice, Refused, Silent}) {
        SCOPED_TRACE(c);
        capture.setDevicePresent(c != NoDevice);
        AudioSystem::microphone().setPermission(c != Refused);
        AudioSystem::microphone().setDriver(
            c == Silent ? static_cast<audio::CaptureDriver*>(&muteDevice) : &capture);
        Log::takeNew();
        open(Scenes::MAIN_ROOM, silence(5));
        seconds(3);
        EXPECT_FALSE(loop()->checkingWhenToStop);
        EXPECT_FALSE(loop()->isRoutineRunning("StartMicrophone")) << "the wait is over";
        // The microphone says once in a run why it cannot record; the loop says when a device
        // gives nothing.
        auto lines = Log::takeNew();
        EXPECT_EQ(logCount(lines, "Microphone: "), c == NoDevice ? 1 : 0);
        EXPECT_EQ(logCount(lines, "Cubby's voice loop"), c == Silent ? 1 : 0);
    }
    // A device that stays silent is tried again when the recording is renewed, without more
    // lines.
    seconds(52);
    EXPECT_EQ(logCount(Log::takeNew(), "Cubby's voice loop"), 0);
    EXPECT_FALSE(loop()->checkingWhenToStop);
}

// After 14 s with nobody playing, Cubby looks around on his own; that stops the listening, and
// no touch is there to give it back.
TEST_F(VoiceLoop, CubbyStillAnswersAfterLookingAroundOnHisOwn) {
    std::vector<float> heard = silence(20);
    append(heard, babble(1.0));
    append(heard, silence(4));
    open(Scenes::MAIN_ROOM, heard);
    bool lookedAround = false;
    for (int i = 0; i < 20 * 60; ++i) {
        frames(1);
        lookedAround = lookedAround || rig()->IsPlaying("LookAround");
    }
    ASSERT_TRUE(lookedAround);
    Replay r = nextReplay(4 * 60);
    EXPECT_GE(r.startFrame, 0);
}

TEST_F(VoiceLoop, TheBedroomStartsNoRecordingNeitherAtTheStartNorOnResume) {
    open(Scenes::BED_ROOM, silence(5));
    seconds(1);
    EXPECT_FALSE(Microphone::IsRecording(""));
    World::get().broadcastPause(true);
    World::get().broadcastPause(false);
    seconds(1);
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_FALSE(loop()->checkingWhenToStop);
}

TEST_F(VoiceLoop, TheRecordingGoesWithTheRoom) {
    std::vector<float> heard = silence(1.0);
    append(heard, babble(1.0));
    append(heard, silence(1));
    open(Scenes::MAIN_ROOM, heard);
    seconds(1.5);
    std::weak_ptr<AudioClip> recording = loop()->listeningSource()->clip;
    ASSERT_FALSE(recording.expired());
    ASSERT_TRUE(SceneManager::get().loadSceneNow(Scenes::BED_ROOM));
    frames(2);
    EXPECT_TRUE(recording.expired()) << "nobody holds the child's voice any more";
    EXPECT_FALSE(Microphone::IsRecording(""));
}

}  // namespace
}  // namespace cubby::test
