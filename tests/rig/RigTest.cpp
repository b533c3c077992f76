// Cubby's rig and clips on the game's own content: every state the house plays exists and
// moves the pet, every track reaches a part, faces stay whole, states never inherit a pose from
// the one before, the touch zones answer rays where the parts are drawn, and the second look
// swaps in by part name without the clips undoing it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../engine/Probe.h"
#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentLoader.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/Store.h"
#include "platform/animation.h"

namespace cubby::test {
namespace {

struct StateSpec {
    const char* name;
    WrapMode wrap;
};

// The states the pet's code plays by name: reactions and one-offs play once, the rest loop for
// as long as the code lets them; rising on the trampoline holds its last pose until the fall.
const StateSpec kStates[] = {
    {"Idle", WrapMode::Loop},
    {"LookAround", WrapMode::Once},
    {"Yawn", WrapMode::Once},
    {"Stretch", WrapMode::Once},
    {"Dance", WrapMode::Loop},
    {"FeetJump", WrapMode::Loop},
    {"Fart", WrapMode::Once},
    {"Loo", WrapMode::Loop},
    {"Brushing", WrapMode::Loop},
    {"Sleep", WrapMode::Loop},
    {"Hit", WrapMode::Once},
    {"Listen", WrapMode::Loop},
    {"Talk", WrapMode::Loop},
    {"TalkWave", WrapMode::Loop},
    {"HeadHit", WrapMode::Once},
    {"HitFall", WrapMode::Once},
    {"Tickle", WrapMode::Once},
    {"FeetJumpReaction", WrapMode::Once},
    {"SlapLeft", WrapMode::Once},
    {"SlapRight", WrapMode::Once},
    {"PlayViolin", WrapMode::Loop},
    {"PlayDrums", WrapMode::Loop},
    {"PlaySynthesizer", WrapMode::Loop},
    {"PlayGuitar", WrapMode::Loop},
    {"PlayTrumpet", WrapMode::Loop},
    {"PlayWhistle", WrapMode::Loop},
    {"PlayHarp", WrapMode::Loop},
    {"PlayPiano", WrapMode::Loop},
    {"PlaySaxophone", WrapMode::Loop},
    {"PlayXylophone", WrapMode::Loop},
    {"PlayMixer", WrapMode::Loop},
    {"PlayBalaphone", WrapMode::Loop},
    {"PlayFlute", WrapMode::Loop},
    {"Sing", WrapMode::Loop},
    {"Walk", WrapMode::Loop},
    {"Run", WrapMode::Loop},
    {"Success", WrapMode::Once},
    {"Jump", WrapMode::ClampForever},
    {"Fall", WrapMode::Loop},
};

const char* const kMouths[] = {"mouthSmile", "mouthClosed", "mouthOpen", "mouthO"};

/// Everything a clip may change on one object.
struct PartPose {
    Vec3 position, rotation, scale;
    bool active = true;
    int order = 0;
};
using Pose = std::map<std::string, PartPose>;

void collectPose(GameObject* g, const std::string& path, Pose& out) {
    for (GameObject* c : g->transform.children()) {
        std::string p = path.empty() ? c->name : path + "/" + c->name;
        PartPose& pp = out[p];
        pp.position = c->transform.localPosition;
        pp.rotation = c->transform.localEulerAngles;
        pp.scale = c->transform.localScale;
        pp.active = c->activeSelf();
        if (auto* r = c->getComponent<SpriteRenderer>()) pp.order = r->sortingOrder;
        collectPose(c, p, out);
    }
}

bool near(Vec3 a, Vec3 b, float eps = 1e-3f) {
    return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps && std::abs(a.z - b.z) < eps;
}

/// The first difference between two poses, or "" when they match.
std::string difference(const Pose& a, const Pose& b) {
    for (auto& [path, pa] : a) {
        auto it = b.find(path);
        if (it == b.end()) return path + " is missing";
        const PartPose& pb = it->second;
        if (!near(pa.position, pb.position)) return path + " position";
        if (!near(pa.rotation, pb.rotation, 0.05f)) return path + " rotation";
        if (!near(pa.scale, pb.scale)) return path + " scale";
        if (pa.active != pb.active) return path + " active";
        if (pa.order != pb.order) return path + " sorting order";
    }
    return "";
}

class RigTest : public ::testing::Test {
  protected:
    void TearDown() override {
        World::get().clear();
        PlayerPrefs::use(nullptr);
    }
    void SetUp() override {
        resetEngine();
        Assets::clear();
        // The build's copy of the content (with the generated font and sounds).
        Assets::setContentRoot(std::string(CUBBY_BIN_DIR) + "/content");
        std::string err;
        ASSERT_TRUE(SceneManager::get().loadBuildList(err)) << err;
        // The rig reads the stored look (none: honey) from the store.
        PlayerPrefs::use(&store);
        ASSERT_TRUE(SceneManager::get().loadSceneNow("RigGallery"));
        rig = World::get().findByPath("Cubby");
        ASSERT_NE(rig, nullptr);
        anim = rig->getComponent<Animation>();
        ASSERT_NE(anim, nullptr);
        Log::takeNew();
    }

    /// The pose of `rig` with state `name` shown at clip time `t`.
    Pose poseAt(GameObject* r, const std::string& name, float t) {
        auto* a = r->getComponent<Animation>();
        a->Play(name);
        a->state(name).time = t;
        a->Sample();
        Pose p;
        collectPose(r, "", p);
        return p;
    }

    GameObject* part(const std::string& name) {
        GameObject* g = nullptr;
        std::function<void(GameObject*)> walk = [&](GameObject* o) {
            if (g) return;
            if (o->name == name) g = o;
            for (GameObject* c : o->transform.children()) walk(c);
        };
        walk(rig);
        EXPECT_NE(g, nullptr) << name;
        return g;
    }

    GameObject* rig = nullptr;
    Animation* anim = nullptr;
    Store store;
};

TEST_F(RigTest, TheGalleryIsTheLastSceneOfTheBuildAndShowsTheRigIdling) {
    EXPECT_EQ(SceneManager::get().buildList().back(), "RigGallery");
    EXPECT_EQ(anim->playingState(), "Idle");
    stepFrames(3);
    EXPECT_EQ(anim->playingState(), "Idle");
    EXPECT_EQ(World::get().findByPath("Dancer")->getComponent<Animation>()->playingState(),
              "Dance");
}

TEST_F(RigTest, EveryStateTheHousePlaysIsThereWithItsOwnClip) {
    EXPECT_EQ(anim->GetClipCount(), static_cast<int>(std::size(kStates)));
    for (const StateSpec& s : kStates) {
        SCOPED_TRACE(s.name);
        AnimationState* st = anim->findState(s.name);
        ASSERT_NE(st, nullptr);
        ASSERT_NE(st->clip, nullptr);
        EXPECT_EQ(st->clip->name, s.name);
        EXPECT_EQ(Assets::pathOf(st->clip.get()),
                  std::string("anims/cubby/") + s.name + ".clip.json");
        EXPECT_EQ(st->clip->wrapMode, s.wrap);
        // Reactions read at a glance without holding the pet up; a loop cycle is a beat or two.
        float lo = s.wrap == WrapMode::Loop ? 1.0f : 0.8f;
        EXPECT_GE(st->clip->length, lo);
        EXPECT_LE(st->clip->length, 2.0f);
    }
    // The egg's hit is played for exactly one second by the playground.
    EXPECT_FLOAT_EQ(anim->findState("Hit")->clip->length, 1.0f);
}

TEST_F(RigTest, EveryTrackReachesAPartOfTheRig) {
    for (const StateSpec& s : kStates) {
        const AnimationClip& clip = *anim->findState(s.name)->clip;
        for (const AnimationTrack& tr : clip.tracks) {
            SCOPED_TRACE(std::string(s.name) + ": " + tr.describe());
            GameObject* target = tr.path.empty() ? rig : rig->findChild(tr.path);
            ASSERT_NE(target, nullptr);
            if (tr.target == TrackTarget::Field) {
                EXPECT_NE(target->getComponent(tr.component), nullptr);
            }
            // The towel belongs to the pet's code: no clip may show or hide it.
            EXPECT_NE(target->name, "Towel");
        }
    }
    for (const StateSpec& s : kStates) {
        anim->Play(s.name);
        stepFrames(2);
    }
    for (const std::string& line : Log::takeNew()) ADD_FAILURE() << line;
}

TEST_F(RigTest, EveryStateMovesThePet) {
    for (const StateSpec& s : kStates) {
        SCOPED_TRACE(s.name);
        float len = anim->findState(s.name)->length();
        Pose start = poseAt(rig, s.name, 0.02f);
        bool moved = false;
        for (float f : {0.2f, 0.4f, 0.6f, 0.8f})
            if (!difference(start, poseAt(rig, s.name, f * len)).empty()) moved = true;
        EXPECT_TRUE(moved);
    }
    // And the frame loop really plays them: a dance a quarter of a second in is not its start.
    Pose start = poseAt(rig, "Dance", 0);
    stepFrames(15);
    Pose later;
    collectPose(rig, "", later);
    EXPECT_NE(difference(start, later), "");
}

// The clip player switches states without blending, so a state must set every part any other
// state moves; otherwise an arm raised by the dance stays up in the next state.
TEST_F(RigTest, AStateLooksTheSameWhicheverStatePlayedBefore) {
    GameObject* other = instantiate("CubbyRig");
    ASSERT_NE(other, nullptr);
    for (const StateSpec& s : kStates) {
        other->getComponent<Animation>()->Stop();
        Pose fresh = poseAt(other, s.name, 0);
        // Leave the first rig in the middle of something very different each time.
        for (auto [before, t] : {std::pair{"HitFall", 0.5f},
                                 {"PlayTrumpet", 0.3f},
                                 {"Fart", 0.5f},
                                 {"SlapRight", 0.1f}}) {
            if (std::string(before) == s.name) continue;
            SCOPED_TRACE(std::string(before) + " then " + s.name);
            poseAt(rig, before, t);
            EXPECT_EQ(difference(poseAt(rig, s.name, 0), fresh), "");
        }
    }
}

TEST_F(RigTest, OneOffClipsEndAtRest) {
    // The code returns to "Idle" when the clip's length has passed; until then the last frame
    // shows, so it must be the resting pet (and a slapped cheek no longer red).
    GameObject* rest = instantiate("CubbyRig");
    rest->getComponent<Animation>()->Stop();
    Pose restPose;
    collectPose(rest, "", restPose);
    for (const StateSpec& s : kStates) {
        if (s.wrap != WrapMode::Once) continue;
        SCOPED_TRACE(s.name);
        EXPECT_EQ(difference(poseAt(rig, s.name, anim->findState(s.name)->length()), restPose), "");
    }
    // Idle starts from the same rest pose, so returning to it never jumps.
    EXPECT_EQ(difference(poseAt(rig, "Idle", 0), restPose), "");
}

TEST_F(RigTest, TheFaceAlwaysShowsOneMouthAndAPairOfEyes) {
    std::map<std::string, GameObject*> p;
    for (const char* n : {"eyeL", "eyeR", "eyeLClosed", "eyeRClosed", "cheekL", "cheekR"})
        p[n] = part(n);
    for (const char* n : kMouths) p[n] = part(n);
    for (const StateSpec& s : kStates) {
        SCOPED_TRACE(s.name);
        float len = anim->findState(s.name)->length();
        bool blushL = false, blushR = false;
        for (float t = 0; t <= len + 1e-4f; t += 1.0f / 120.0f) {
            poseAt(rig, s.name, t);
            int mouths = 0;
            for (const char* n : kMouths) mouths += p[n]->activeSelf() ? 1 : 0;
            ASSERT_EQ(mouths, 1) << "at " << t;
            ASSERT_NE(p["eyeL"]->activeSelf(), p["eyeLClosed"]->activeSelf()) << "at " << t;
            ASSERT_EQ(p["eyeL"]->activeSelf(), p["eyeR"]->activeSelf()) << "at " << t;
            ASSERT_EQ(p["eyeR"]->activeSelf(), !p["eyeRClosed"]->activeSelf()) << "at " << t;
            blushL = blushL || p["cheekL"]->activeSelf();
            blushR = blushR || p["cheekR"]->activeSelf();
        }
        // The red blush belongs to the slap on that cheek only.
        EXPECT_EQ(blushL, std::string(s.name) == "SlapLeft");
        EXPECT_EQ(blushR, std::string(s.name) == "SlapRight");
    }
}

Ray fromCamera(Vec3 world) {
    return {{world.x, world.y, -10}, {0, 0, 1}};
}

std::string zoneAt(Vec3 world) {
    RaycastHit hit;
    if (!Physics::Raycast(fromCamera(world), hit, 100, 1 << 8)) return "<nothing>";
    return hit.gameObject->name;
}

TEST_F(RigTest, TouchZonesAreOnLayer8WithCollidersOverTheirParts) {
    for (const char* z : {"Head", "Tummy", "Feet", "LeftCheek", "RightCheek"}) {
        SCOPED_TRACE(z);
        GameObject* g = part(z);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->layer, 8);
        EXPECT_NE(g->getComponent<Collider>(), nullptr);
    }
    EXPECT_LT(part("LeftCheek")->transform.position().z, part("Head")->transform.position().z);
    EXPECT_LT(part("RightCheek")->transform.position().z, part("Head")->transform.position().z);

    anim->Stop();
    poseAt(rig, "Idle", 0);
    // Where the pictures show each part (the rig is at the gallery's spot, scale 0.8).
    auto at = [&](const char* partName, Vec3 offset = {}) {
        return part(partName)->transform.transformPoint(offset);
    };
    struct Case {
        Vec3 point;
        const char* zone;
    };
    const Case cases[] = {
        {at("head", {0, 1.07f, 0}), "Head"},  // the middle of the face
        {at("head", {0, 2.0f, 0}), "Head"},   // the top of the head
        {at("cheekL"), "LeftCheek"},          // a cheek wins over the head around it
        {at("cheekL", {0.24f, 0.1f, 0}), "LeftCheek"},
        {at("cheekR"), "RightCheek"},
        {at("cheekR", {-0.24f, -0.1f, 0}), "RightCheek"},
        {at("body", {0, -0.2f, 0}), "Tummy"},
        {at("legL", {-0.08f, -0.96f, 0}), "Feet"},  // the paw pads
        {at("legR", {0.08f, -0.96f, 0}), "Feet"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zoneAt(c.point), c.zone) << c.point.x << ", " << c.point.y;
    EXPECT_EQ(zoneAt(at("body", {2.5f, 0, 0})), "<nothing>");
}

TEST_F(RigTest, TouchZonesFollowThePartsAsTheyMove) {
    // A slap may come during any state and a tap during any state that lets taps through, so
    // the cheek and head zones stay on their pictures whatever the pet is doing.
    for (const StateSpec& s : kStates) {
        float len = anim->findState(s.name)->length();
        for (float f : {0.1f, 0.35f, 0.6f, 0.85f}) {
            SCOPED_TRACE(std::string(s.name) + " at " + std::to_string(f * len));
            poseAt(rig, s.name, f * len);
            EXPECT_EQ(zoneAt(part("cheekL")->transform.position()), "LeftCheek");
            EXPECT_EQ(zoneAt(part("cheekR")->transform.position()), "RightCheek");
            EXPECT_EQ(zoneAt(part("head")->transform.transformPoint({0, 1.7f, 0})), "Head");
        }
    }
    // Taps on the tummy and feet are taken while the pet idles, listens, talks or is slapped.
    for (const char* state : {"Idle", "Listen", "Talk", "TalkWave", "SlapLeft", "SlapRight"}) {
        float len = anim->findState(state)->length();
        for (float f : {0.1f, 0.5f, 0.9f}) {
            SCOPED_TRACE(std::string(state) + " at " + std::to_string(f * len));
            poseAt(rig, state, f * len);
            EXPECT_EQ(zoneAt(part("body")->transform.transformPoint({0, -0.2f, 0})), "Tummy");
            for (const char* leg : {"legL", "legR"})
                EXPECT_EQ(zoneAt(part(leg)->transform.transformPoint({0, -0.96f, 0})), "Feet");
        }
    }
}

TEST_F(RigTest, TheTigerLookSwapsInByPartNameAndTheClipsKeepIt) {
    const std::string honey = "art/cubby/honey/", tiger = "art/cubby/tiger/";
    std::vector<SpriteRenderer*> parts;
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        if (auto* r = g->getComponent<SpriteRenderer>();
            r && r->sprite && Assets::pathOf(r->sprite.get()).starts_with(honey))
            parts.push_back(r);
        for (GameObject* c : g->transform.children()) walk(c);
    };
    walk(rig);
    ASSERT_EQ(parts.size(), 19u);  // every part file of the look folder but the whole picture
    for (SpriteRenderer* r : parts) {
        std::string name = r->gameObject()->name;
        SCOPED_TRACE(name);
        EXPECT_EQ(Assets::pathOf(r->sprite.get()), honey + name + ".svg");
        auto t = Assets::load<Sprite>(tiger + name + ".svg");
        ASSERT_NE(t, nullptr);
        EXPECT_FALSE(t->placeholder);
        EXPECT_EQ(t->width, r->sprite->width);
        EXPECT_EQ(t->height, r->sprite->height);
        r->sprite = t;  // what a wardrobe does
    }
    // Blinks, mouths, blushes: no clip names a picture, so the look survives every state.
    for (const StateSpec& s : kStates) {
        float len = anim->findState(s.name)->length();
        for (float f : {0.0f, 0.3f, 0.6f, 1.0f}) poseAt(rig, s.name, f * len);
    }
    for (SpriteRenderer* r : parts)
        EXPECT_EQ(Assets::pathOf(r->sprite.get()), tiger + r->gameObject()->name + ".svg");
}

}  // namespace
}  // namespace cubby::test
