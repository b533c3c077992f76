// Broken clip and controller files: each is refused with a message that names the file and the
// part to fix, and the object that uses it loads and simply does not animate.
#include <nlohmann/json.hpp>

#include "AnimTestSupport.h"

namespace cubby::test {
namespace {

class BadContent : public AnimTest {};

TEST_F(BadContent, ABrokenClipFileIsRefusedWithAMessageNamingTheFileAndTheTrack) {
    struct Case {
        const char* file;
        std::vector<std::string> words;
    };
    // Each word must turn up somewhere in the one error text, in no set order. The two overflow
    // rows fail at different stages: 1e999 does not fit a double, so the file already fails as
    // JSON, while 3.4e+39 fits a double but exceeds the largest float, about 3.4e+38.
    const Case cases[] = {
        {"UnknownProperty", {"track 2", "\"Arm\" positon", "unknown property"}},
        {"BadValue", {"track 1", "key 2", "\"up\""}},
        {"UnknownComponent", {"track 1", "no component type \"Sprit\""}},
        {"UnknownField", {"Probe has no field \"colour\"", "tint"}},
        {"RefusedValue", {"track 1", "key 2", "whole number"}},
        {"NotJson", {"not valid JSON"}},
        {"LateEvent", {"\"Ping\"", "past the clip's length"}},
        {"Typo", {"unknown key \"lenght\""}},
        {"NumberOverflow", {"not valid JSON", "1e999"}},
        {"FloatOverflow", {"track 1", "key 2", "3.4e+39", "beyond the range of a float"}},
        {"FieldOverflow", {"track 1", "key 2", "beyond the range of a float"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string path = std::string("anims/test/bad/") + c.file + ".clip.json";
        std::string err;
        EXPECT_EQ(Assets::load<AnimationClip>(path, &err), nullptr);
        EXPECT_NE(err.find(path), std::string::npos) << err;
        // EXPECT rather than ASSERT, so one run lists every missing word and still goes on to the
        // remaining files.
        for (auto& w : c.words)
            EXPECT_NE(err.find(w), std::string::npos) << "missing \"" << w << "\" in: " << err;
    }
}

TEST_F(BadContent, ABrokenControllerFileIsRefusedWithAMessageNamingTheTransition) {
    struct Case {
        const char* file;
        std::vector<std::string> words;
    };
    // The messages must quote the file's own names, such as the transition's two states or the
    // states that do exist, so that an author can find the faulty entry.
    const Case cases[] = {
        {"UnknownParameter", {"transition 1", "Idle -> Jump", "no parameter \"isJumping\""}},
        {"NoCondition", {"transition 1", "needs a condition or an \"exitTime\""}},
        {"WrongTest", {"the int \"hits\" cannot be tested with If/IfNot"}},
        {"UnknownState", {"no state \"Fly\"", "its states: Idle"}},
        // a number where a name belongs stopped the game with an uncaught exception
        {"TypeNotAName", {"\"Animate\"", "\"type\" must be bool, trigger, int or float"}},
        {"ModeNotAName", {"transition 1", "\"mode\" is a name"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string path = std::string("anims/test/bad/") + c.file + ".controller.json";
        std::string err;
        EXPECT_EQ(Assets::load<AnimatorController>(path, &err), nullptr);
        EXPECT_NE(err.find(path), std::string::npos) << err;
        for (auto& w : c.words)
            EXPECT_NE(err.find(w), std::string::npos) << "missing \"" << w << "\" in: " << err;
    }
}

TEST_F(BadContent, AnObjectWithABrokenClipLoadsAndDoesNotAnimate) {
    load("AnimBadClip");
    // The refusal is logged while the scene loads, and load() has already moved those lines into
    // logs_, where logged() searches too. All four words must stand in the same line.
    EXPECT_TRUE(logged(
        {"scenes/AnimBadClip.json", "\"Rig\"", "anims/test/bad/BadValue.clip.json", "track 1"}))
        << allLogs();
    auto* anim = obj("Rig")->getComponent<Animation>();
    // Half a second at 1/60 s a frame, time enough for a clip that did run to move the arm away
    // from x = 5.
    stepFrames(30);
    EXPECT_EQ(obj("Rig/Arm")->transform.localPosition.x, 5);
    EXPECT_TRUE(anim->IsPlaying("Wave")) << "the state is kept, so the game's checks by name hold";
}

TEST_F(BadContent, ATrackWhosePartIsMissingIsReportedAndTheRestPlays) {
    load("AnimBadClip");
    stepFrames(2);
    EXPECT_TRUE(logged({"anims/test/Move.clip.json", "track 1", "on \"Lost\"", "no child \"Arm\""}))
        << allLogs();
    EXPECT_TRUE(obj("Lost")->getComponent<Animation>()->IsPlaying("Move"));
}

TEST_F(BadContent, AnEventWithoutAReceiverIsReportedOnce) {
    load("AnimRig");
    // Lets the components start before a state is added and played from code.
    stepFrames(1);
    std::string err;
    auto clip =
        AnimationClip::fromJson(nlohmann::json::parse(R"({ "length": 0.2, "wrapMode": "Loop",
                                   "events": [ { "t": 0.1, "function": "NoSuchThing" } ] })"),
                                "code", err);
    ASSERT_NE(clip, nullptr) << err;
    auto* anim = obj("Rig")->getComponent<Animation>();
    // The state is called "Odd" whatever the clip is, and Play finds it by that name.
    anim->AddClip(clip, "Odd");
    anim->Play("Odd");
    // 60 frames are one second, or about five passes of the 0.2 s loop. The marker at 0.1 s
    // therefore comes up several times, yet only the first may be reported.
    stepFrames(60);
    int reports = 0;
    // A matching line adds 1 and any other adds 0. Lines from loading do not count, since load()
    // has already taken them.
    for (auto& l : Log::takeNew()) reports += l.find("\"NoSuchThing\"") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace cubby::test
