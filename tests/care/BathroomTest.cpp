// The bathroom's care on the real scene: the tools dragged with the finger (the toothbrush and
// the toilet door on their rails, the shower head and the sponge free), soaping Cubby with the
// sponge and rinsing him under the shower to the stars, the door that starts the toilet visit,
// and a held tool that never outlives the hand (the pointer leaving, the room changing).
#include <cmath>

#include "../shop/RoomFixture.h"
#include "care/CharacterSoap.h"
#include "care/MySoap.h"
#include "care/ObjectMotion.h"
#include "care/PaintBrush.h"
#include "care/Paste.h"
#include "care/PasteRemoval.h"
#include "care/WashStars.h"
#include "care/WaterMotion.h"
#include "character/AnimationHandler.h"
#include "character/DetectActions.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/screen.h"

namespace cubby::test {
namespace {

// Helpers turn world points into screen points, feed them to Input and step frames, so a test acts
// as the finger and then reads back tool positions, flags and renderer states. A drag needs press,
// moveTo and release in that order, with frames stepped in between so that the components react.
// Soaping and rinsing work on the shared mySoap list: the sponge turns its renderers on and the
// shower turns them off again. The hold itself is the static ObjectMotion::bathroomObjectsDragged,
// which tests read both during a drag and after it ends.
class Bathroom : public RoomFixture {
  protected:
    // The base fixture is set up before the room is opened. A failed ASSERT here makes gtest skip
    // the test body, so the tests can dereference ah() without checking it first.
    void SetUp() override {
        RoomFixture::SetUp();
        openRoom("BathRoom", 90);
        ASSERT_NE(ah(), nullptr);
    }
    static AnimationHandler* ah() { return AnimationHandler::_instance.get(); }
    // Gives null both for a missing object and for one without an ObjectMotion, so a null result
    // alone does not tell which it was.
    static ObjectMotion* tool(const std::string& path) {
        GameObject* g = at(path);
        return g ? g->getComponent<ObjectMotion>() : nullptr;
    }
    // Dereferences the lookup unchecked, so the path has to exist; shown() is the helper that
    // copes with a missing object.
    static Vec3 pos(const std::string& path) { return at(path)->transform.position(); }
    // A missing object, a hidden one and one under a hidden parent all read as false.
    static bool shown(const std::string& path) {
        GameObject* g = at(path);
        return g && g->activeInHierarchy();
    }
    static Vec2 screenOf(Vec3 world) {
        Vec3 s = Camera::main()->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    static Vec3 worldOf(Vec2 screen, float z) {
        Vec3 w = Camera::main()->screenToWorldPoint({screen.x, screen.y, 0});
        return {w.x, w.y, z};
    }
    // The finger, in world points (one frame each).
    static void press(Vec3 w) {
        Input::pointerDown(screenOf(w));
        stepFrames(1);
    }
    static void moveTo(Vec3 w, int frames = 1) {
        Input::pointerMove(screenOf(w));
        stepFrames(frames);
    }
    static void release() {
        // The finger goes up where it last was, so letting go adds no movement of its own.
        Input::pointerUp(Input::mousePosition());
        stepFrames(1);
    }
    /// Presses on the tool and slides the finger to `to` in `steps` frames.
    static void grabAndSlide(const std::string& path, Vec3 to, int steps = 10) {
        // The start is read before the press, so the path does not depend on what the press does
        // to the tool. Counting from 1 makes the last move land exactly on `to`: with 10 steps the
        // fractions run 0.1, 0.2 up to 1.0. The finger stays down afterwards, and the caller has
        // to release it.
        Vec3 from = pos(path);
        press(from);
        for (int i = 1; i <= steps; ++i)
            moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    // The ASSERT leaves just this helper when it fails; the calling test carries on with its next
    // line.
    void showerOn() {
        tap(at("RoomSpecificButtons/Button - Shower"));
        ASSERT_TRUE(ah()->isShowerOn);
    }
    static std::vector<SpriteRenderer*> patches() {
        std::vector<SpriteRenderer*> out;
        // The name filter is needed because the bubbles drawn on the patches are in mySoap too.
        // Callers that read the Paste component must go through this list, not through mySoap.
        for (auto& r : CharacterSoap::_instance->mySoap)
            if (r && r->gameObject()->name == "paste") out.push_back(r.get());
        return out;
    }
    static int shownCount() {
        int n = 0;
        // Adds 1 for a shown renderer and 0 for a hidden one. Bubbles count as well as patches, so
        // a full soaping is compared with mySoap.size() and not with patches().size().
        for (auto& r : CharacterSoap::_instance->mySoap) n += CharacterSoap::shown(r.get());
        return n;
    }
    /// Rubs the sponge over the whole pet, row by row.
    void soapThePet() {
        Vec3 pet = ah()->myCharacter->transform.position();
        press(pos("ShowerCanvas/Sponge"));
        // The rows run from 3.4 above the pet's origin to about 1.5 below it, nine moves to a row
        // from x = -1.3 to about 1.1. Each move lasts one frame, and each row starts again at the
        // left, so the finger jumps back across the pet between rows.
        for (float y = 3.4f; y >= -1.6f; y -= 0.35f)
            for (float x = -1.3f; x <= 1.3f; x += 0.3f) moveTo(pet + Vec3{x, y, -3});
        release();
    }
    static int starsCount() {
        int n = 0;
        World::get().forEachDepthFirst([&](GameObject* o) {
            // Objects already marked destroyed can still turn up in the walk, so they are left
            // out; otherwise stars that have ended would be counted.
            if (!o->isDestroyed() && o->name == "WashStars(Clone)") ++n;
        });
        return n;
    }
    static ParticleSystem* foam() {
        return at("ShowerCanvas/Sponge")->getComponent<PaintBrush>()->foam();
    }
};

// Patches --------------------------------------------------------------------------------------

TEST_F(Bathroom, ThePatchesWaitHiddenWithTheirCollidersOnAndEachHasItsPaste) {
    ASSERT_NE(CharacterSoap::_instance, nullptr);
    auto spots = patches();
    ASSERT_GE(spots.size(), 8u);
    EXPECT_GT(CharacterSoap::_instance->mySoap.size(), spots.size()) << "the bubbles drawn on "
                                                                        "patches sign up too";
    // A waiting patch is hidden but can be touched: renderer off, collider on. Soaping flips both,
    // and a complete rinse flips them back.
    for (SpriteRenderer* s : spots) {
        auto* paste = s->gameObject()->getComponent<Paste>();
        ASSERT_NE(paste, nullptr);
        ASSERT_NE(paste->myCollider, nullptr);
        EXPECT_TRUE(paste->myCollider->enabled());
        EXPECT_FALSE(s->enabled());
    }
    EXPECT_EQ(shownCount(), 0);
    EXPECT_FALSE(ah()->isSoapOnBody);
}

TEST_F(Bathroom, OutsideTheBathroomThereIsNoSoapAtAll) {
    // SetUp has already opened the bathroom, so this also shows that its soap does not carry over
    // into the next room. The CharacterSoap instance is still expected there, with an empty list.
    openRoom("MainRoom", 5);
    ASSERT_NE(CharacterSoap::_instance, nullptr);
    EXPECT_TRUE(CharacterSoap::_instance->mySoap.empty());
    bool anyPaste = false;
    World::get().forEachDepthFirst([&](GameObject* o) {
        // Looks for the name and for the component, so a patch without MySoap or a bubble under
        // another name would both be caught.
        if (!o->isDestroyed() && (o->name == "paste" || o->getComponent<MySoap>())) anyPaste = true;
    });
    EXPECT_FALSE(anyPaste);
}

// Soaping and rinsing ------------------------------------------------------------------------

TEST_F(Bathroom, SoapingThenRinsingToCleanEndsInStarsAndClearsTheSoap) {
    showerOn();
    soapThePet();
    EXPECT_TRUE(ah()->isSoapOnBody);
    EXPECT_EQ(shownCount(), static_cast<int>(CharacterSoap::_instance->mySoap.size()))
        << "a rub over the whole pet soaps every patch";
    for (SpriteRenderer* s : patches())
        EXPECT_FALSE(s->gameObject()->getComponent<Paste>()->myCollider->enabled());
    ASSERT_NE(foam(), nullptr);
    EXPECT_TRUE(foam()->isEmitting());
    // With soap on, the brush, the shower button and touches wait.
    tap(at("RoomSpecificButtons/Button - Shower"));
    EXPECT_TRUE(ah()->isShowerOn);
    tap(at("RoomSpecificButtons/Button - Brush"));
    EXPECT_FALSE(ah()->isBrushOn);

    // A first pass of the shower that leaves spots: no stars, the soap stays.
    Vec3 pet = ah()->myCharacter->transform.position();
    // Just five frames pass here: one for the press, three for the moves and one for the release.
    // Spots go by a count that must reach three, so a pass this short leaves some behind.
    grabAndSlide("ShowerCanvas/Shower", pet + Vec3{-0.9f, 4.6f, -3}, 3);
    release();
    EXPECT_GT(shownCount(), 0);
    EXPECT_TRUE(ah()->isSoapOnBody);
    EXPECT_EQ(starsCount(), 0);
    EXPECT_FALSE(ObjectMotion::bathroomObjectsDragged);

    // Back and forth over the pet until every spot is gone.
    press(pos("ShowerCanvas/Shower"));
    // Odd passes negate x, so each pass starts where the one before ended instead of jumping
    // across the pet. The spots are counted between passes, so a pass that has begun runs to its
    // end, and the limit of eight keeps a spot that will not go from hanging the test.
    for (int pass = 0; pass < 8 && shownCount() > 0; ++pass)
        for (float x = -1.5f; x <= 1.5f; x += 0.1f) moveTo(pet + Vec3{pass % 2 ? -x : x, 4.6f, -3});
    EXPECT_EQ(shownCount(), 0);
    EXPECT_TRUE(ah()->isSoapOnBody) << "clean only counts when the shower is let go";
    release();
    EXPECT_FALSE(ah()->isSoapOnBody);
    EXPECT_EQ(starsCount(), 1);
    EXPECT_FALSE(foam()->isEmitting());
    for (SpriteRenderer* s : patches())
        EXPECT_TRUE(s->gameObject()->getComponent<Paste>()->myCollider->enabled())
            << "a rinsed patch can be soaped again";
    waitSeconds(3.1f);
    EXPECT_EQ(starsCount(), 0) << "the stars go after 3 s";

    // The foam starts again only with the first patch after a complete rinse.
    soapThePet();
    EXPECT_TRUE(foam()->isEmitting());
}

TEST_F(Bathroom, TheFoamDoesNotRestartOverAPatchAlreadyShown) {
    showerOn();
    soapThePet();
    // Stopping the foam by hand while the patches stay shown separates the two states. If a second
    // rub restarted it regardless of the patches already there, isEmitting would turn true again.
    foam()->stop();
    soapThePet();
    EXPECT_FALSE(foam()->isEmitting());
    EXPECT_TRUE(ah()->isSoapOnBody);
}

TEST_F(Bathroom, TheSpongeRevealsNothingUnlessItIsHeld) {
    showerOn();
    GameObject* sponge = at("ShowerCanvas/Sponge");
    Vec3 pet = ah()->myCharacter->transform.position();
    for (float y = 3.0f; y >= -1.5f; y -= 0.3f) {
        // The sponge is moved through its transform with no pointer down, so it passes over the
        // pet just as a dragged one would but is not held.
        sponge->transform.setPosition(pet + Vec3{0, y, -3});
        stepFrames(2);
    }
    EXPECT_EQ(shownCount(), 0);
    EXPECT_FALSE(ah()->isSoapOnBody);
}

TEST_F(Bathroom, ThreeVisibleSpotsNearTheShowerInOneFrameTakeAwayTheThird) {
    showerOn();
    // Only three spots in reach are shown: the first two in list order only count, the third goes.
    auto& list = CharacterSoap::_instance->mySoap;
    // The renderers are switched directly, without the sponge, so the test decides exactly which
    // spots the shower can count.
    for (auto& r : list) r->setEnabled(false);
    ObjectMotion* shower = tool("ShowerCanvas/Shower");
    float x = list[0]->transform().position().x;
    std::vector<SpriteRenderer*> near;
    // Half the reach leaves a margin, so the three spots are well within the spray once the shower
    // is at x. The first one picked is list[0] itself, at distance 0, and the others follow in
    // list order, which is the order the shower counts them in.
    for (auto& r : list)
        if (near.size() < 3 && std::fabs(r->transform().position().x - x) < shower->rinseReach / 2)
            near.push_back(r.get());
    ASSERT_EQ(near.size(), 3u);
    for (SpriteRenderer* s : near) s->setEnabled(true);
    // Starting from 0 makes the third spot the one that goes: near[0] brings the count to 1,
    // near[1] to 2, and near[2] to 3, which hides it and sets the count back to 0. A count left
    // over from earlier frames would pick another spot.
    shower->noOfTimesCleaned = 0;

    Vec3 spray = pos("ShowerCanvas/Shower");
    press(spray);
    Input::pointerMove(screenOf({x, spray.y, spray.z}));
    stepFrames(1);
    EXPECT_TRUE(near[0]->enabled());
    EXPECT_TRUE(near[1]->enabled());
    EXPECT_FALSE(near[2]->enabled());
    EXPECT_EQ(shower->noOfTimesCleaned, 0);
    // Next frame: two spots left, the counter climbs to 2 and nothing goes yet.
    stepFrames(1);
    EXPECT_TRUE(near[0]->enabled());
    EXPECT_TRUE(near[1]->enabled());
    EXPECT_EQ(shower->noOfTimesCleaned, 2);
    release();
}

TEST_F(Bathroom, AShowerLetGoOverACleanPetStillCountsAsAWash) {
    showerOn();
    auto* glow = at("ShowerCanvas/Shower/ShowerGlow")->getComponent<SpriteRenderer>();
    EXPECT_TRUE(glow->enabled()) << "the hint waits for the first press";
    press(pos("ShowerCanvas/Shower"));
    EXPECT_FALSE(glow->enabled());
    // Nothing was soaped, so the release finds no visible spot and ends the same way as a finished
    // rinse, although isSoapOnBody was never set.
    release();
    EXPECT_EQ(starsCount(), 1);
    EXPECT_FALSE(ah()->isSoapOnBody);
}

TEST_F(Bathroom, TheShowerRinsesOnlyOverTheBath) {
    showerOn();
    soapThePet();
    int before = shownCount();
    ObjectMotion* shower = tool("ShowerCanvas/Shower");
    // Far right of the room, beyond the bath: the spray reaches nothing.
    press(pos("ShowerCanvas/Shower"));
    // Thirty frames in one place would give the count ample time to take spots away, so an
    // unchanged number means the spray reached none.
    for (int i = 0; i < 30; ++i) moveTo({shower->rinseMaxX + 0.5f, 4.6f, -3});
    EXPECT_EQ(shownCount(), before);
    release();
}

// The tools on the finger -----------------------------------------------------------------------

TEST_F(Bathroom, TheShowerHeadStaysAtTheSeventyPercentLineAndItsOwnDepth) {
    showerOn();
    Vec3 rest = pos("ShowerCanvas/Shower");
    // The line is a share of the screen height turned into world units by the camera, so the check
    // holds at whatever size the test screen has.
    const float line = Camera::main()->screenToWorldPoint({0, 0.7f * Screen::height(), 0}).y;
    press(rest);
    moveTo({-1.0f, -4.0f, 0});
    Vec3 low = pos("ShowerCanvas/Shower");
    EXPECT_NEAR(low.x, -1.0f, 1e-3);
    EXPECT_NEAR(low.y, line, 1e-3);
    EXPECT_FLOAT_EQ(low.z, rest.z);
    EXPECT_TRUE(ObjectMotion::bathroomObjectsDragged);
    moveTo({-2.0f, 6.0f, 0});
    EXPECT_NEAR(pos("ShowerCanvas/Shower").y, 6.0f, 1e-3) << "above the line it follows freely";
    // Let go low: at the 80 % line, then home at 15 units a second.
    moveTo({-2.0f, -4.0f, 0});
    release();
    const float line80 = Camera::main()->screenToWorldPoint({0, 0.8f * Screen::height(), 0}).y;
    // The release steps one frame, in which the glide home may already cover 15 / 60 = 0.25 units
    // from the line; the tolerance of 0.3 leaves room for that.
    EXPECT_NEAR(pos("ShowerCanvas/Shower").y, line80, 0.3f);
    EXPECT_FALSE(ObjectMotion::bathroomObjectsDragged);
    waitSeconds(1);
    EXPECT_LE(Vec3::distance(pos("ShowerCanvas/Shower"), rest), 0.1f);
}

TEST_F(Bathroom, ALetGoToolGlidesHomeAtFifteenUnitsASecondAndStopsNearIt) {
    struct Case {
        const char* path;
        Vec3 to;
    };
    showerOn();
    for (const Case& c : {Case{"ShowerCanvas/Sponge", {2.5f, 1.0f, 0}},
                          Case{"ShowerCanvas/Shower", {2.0f, 6.5f, 0}}}) {
        SCOPED_TRACE(c.path);
        Vec3 rest = pos(c.path);
        auto* hint = at(c.path)->getComponent<Animator>();
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->enabled());
        grabAndSlide(c.path, c.to);
        EXPECT_FALSE(hint->enabled()) << "no wiggle in the hand";
        release();
        // The sponge wiggles again at once; the shower head once it is home.
        EXPECT_EQ(hint->enabled(), c.path == std::string("ShowerCanvas/Sponge"));
        Vec3 last = pos(c.path);
        int frames = 0;
        float biggest = 0;
        // The distance of 0.1 is where the glide stops, so waiting for an exact match with rest
        // could run on. The limit of 120 frames, two seconds, turns a tool that does not come home
        // into a failure instead of a hang.
        while (Vec3::distance(pos(c.path), rest) > 0.1f && frames < 120) {
            stepFrames(1);
            ++frames;
            biggest = std::max(biggest, Vec3::distance(pos(c.path), last));
            last = pos(c.path);
        }
        EXPECT_LT(frames, 120);
        // At 15 units a second a frame covers 15 / 60 = 0.25. The two bounds together say that no
        // frame moved further than that and that at least one moved the full step.
        EXPECT_LE(biggest, 15.0f / 60.0f + 1e-3f);
        EXPECT_GT(biggest, 15.0f / 60.0f - 1e-3f);
        stepFrames(10);
        EXPECT_EQ(pos(c.path), last) << "it stops within 0.1 and is not snapped";
        EXPECT_TRUE(hint->enabled());
    }
}

TEST_F(Bathroom, TheToothbrushKeepsToItsRailAndStaysWhereItIsLetGo) {
    tap(at("RoomSpecificButtons/Button - Brush"));
    ASSERT_TRUE(shown("ToothBrush"));
    ObjectMotion* brush = tool("ToothBrush");
    Vec3 rest = pos("ToothBrush");
    EXPECT_EQ(brush->myOriginalPos, brush->brushPositionInBathRoom) << "placed by the button";
    struct Case {
        Vec3 finger;
        float x;
    };
    press(rest);
    EXPECT_TRUE(brush->startedBrushing);
    EXPECT_TRUE(brush->toothpasteParticles->isEmitting());
    // The first two fingers lie outside the rail, so x is held at minX and maxX, while 0.5 lies
    // inside and passes unchanged. The finger's y differs each time to show that it has no effect
    // on the brush.
    for (const Case& c : {Case{{-4.0f, 2.0f, 0}, brush->minX}, Case{{4.4f, -5.0f, 0}, brush->maxX},
                          Case{{0.5f, 3.0f, 0}, 0.5f}}) {
        moveTo(c.finger);
        Vec3 p = pos("ToothBrush");
        EXPECT_NEAR(p.x, c.x, 1e-3);
        EXPECT_FLOAT_EQ(p.y, rest.y);
        EXPECT_FLOAT_EQ(p.z, rest.z);
    }
    release();
    EXPECT_FALSE(brush->startedBrushing);
    EXPECT_FALSE(brush->toothpasteParticles->isEmitting());
    // Half a second at the other tools' 15 units a second would be 7.5 units, so a glide home
    // would show clearly.
    stepFrames(30);
    EXPECT_NEAR(pos("ToothBrush").x, 0.5f, 1e-3) << "the brush does not glide back";
}

TEST_F(Bathroom, WhileBrushingOnlyTheToothbrushCanBeGrabbed) {
    // The shower has to be on before the brush button is tapped, since the button picks the
    // brush's resting place by whether it is running.
    showerOn();
    tap(at("RoomSpecificButtons/Button - Brush"));
    ASSERT_TRUE(ah()->isBrushOn);
    EXPECT_EQ(tool("ToothBrush")->myOriginalPos, tool("ToothBrush")->brushPositionInShower)
        << "under the shower the brush rests by the pet's mouth there";
    for (const char* path : {"ShowerCanvas/Sponge", "ShowerCanvas/Shower"}) {
        SCOPED_TRACE(path);
        Vec3 rest = pos(path);
        grabAndSlide(path, rest + Vec3{1.0f, 1.0f, 0});
        EXPECT_FALSE(tool(path)->canMove);
        EXPECT_FALSE(ObjectMotion::bathroomObjectsDragged);
        EXPECT_EQ(pos(path), rest);
        release();
        EXPECT_EQ(pos(path), rest);
    }
    grabAndSlide("ToothBrush", pos("ToothBrush") + Vec3{0.4f, 0, 0});
    EXPECT_TRUE(tool("ToothBrush")->canMove);
    EXPECT_TRUE(ObjectMotion::bathroomObjectsDragged);
    release();
}

// The toilet door ------------------------------------------------------------------------------

TEST_F(Bathroom, SlidingTheDoorPastItsOpenPlaceStartsTheToiletVisitOnce) {
    ObjectMotion* door = tool("ToiletDoor");
    Vec3 rest = pos("ToiletDoor");
    // The door opens towards smaller x. The finger goes one unit past minX, but the door is held
    // at minX, and reaching it starts the visit during the slide, before the finger is lifted.
    grabAndSlide("ToiletDoor", {door->minX - 1.0f, 0, 0});
    EXPECT_TRUE(ah()->isInLoo);
    EXPECT_FALSE(ObjectMotion::bathroomObjectsDragged) << "opening ends the hold at once";
    EXPECT_FALSE(shown("ToiletDoor/ToiletDoorGlow"));
    EXPECT_FLOAT_EQ(pos("ToiletDoor").x, door->minX);
    // Still held during the visit: the door does not move and the visit is not started again.
    moveTo({2.5f, 0, 0}, 5);
    EXPECT_FLOAT_EQ(pos("ToiletDoor").x, door->minX);
    release();
    EXPECT_FLOAT_EQ(pos("ToiletDoor").x, door->minX) << "an opened door stays open";
    waitSeconds(0.6f);
    EXPECT_TRUE(ah()->isPlaying("Loo"));
    // The visit ends 10.8 s after it began with the door shut and the pet back at its spot.
    waitSeconds(10.3f);
    EXPECT_FALSE(ah()->isInLoo);
    EXPECT_NEAR(pos("ToiletDoor").x, 4.17f, 1e-4);
    EXPECT_EQ(pos("ToiletDoor").y, rest.y);
    EXPECT_EQ(ah()->myCharacter->transform.position(),
              ah()->myCharacterDetectActions->place(Room::BathRoom).position);
    EXPECT_TRUE(ah()->isPlaying("Idle"));
}

TEST_F(Bathroom, ADoorLetGoShortOfOpenGlidesBackAndTheVisitDoesNotStart) {
    ObjectMotion* door = tool("ToiletDoor");
    Vec3 rest = pos("ToiletDoor");
    // Stopping one unit short of minX keeps the hold alive, unlike reaching it, so here it is the
    // release that ends the drag.
    grabAndSlide("ToiletDoor", {door->minX + 1.0f, 0, 0});
    EXPECT_TRUE(ObjectMotion::bathroomObjectsDragged);
    release();
    EXPECT_FALSE(ah()->isInLoo);
    waitSeconds(0.5f);
    EXPECT_LE(std::fabs(pos("ToiletDoor").x - rest.x), 0.1f);
    EXPECT_EQ(pos("ToiletDoor").y, rest.y);
}

TEST_F(Bathroom, ToolsStandStillWhileThePetIsOnTheToiletOrAPopUpIsUp) {
    Vec3 rest = pos("ToiletDoor");
    PopupPanel::isPopupPanelActive = true;
    grabAndSlide("ToiletDoor", rest + Vec3{-1.0f, 0, 0});
    EXPECT_EQ(pos("ToiletDoor"), rest);
    EXPECT_FALSE(ObjectMotion::bathroomObjectsDragged);
    release();
    // The flag is static and would outlive this test. It must also be down before the second half,
    // or the pop-up and not the toilet visit would be what keeps the door still.
    PopupPanel::isPopupPanelActive = false;

    // Starting the visit by a direct call leaves the door shut at its rest, so any movement
    // afterwards could come from the drag alone.
    ah()->Loo();
    stepFrames(1);
    grabAndSlide("ToiletDoor", rest + Vec3{-1.0f, 0, 0});
    EXPECT_EQ(pos("ToiletDoor"), rest);
    EXPECT_FALSE(ObjectMotion::bathroomObjectsDragged);
    release();
    EXPECT_EQ(pos("ToiletDoor"), rest);
}

// A hold never outlives the hand ----------------------------------------------------------------

TEST_F(Bathroom, APressCancelledByTheWindowLetsTheToolGo) {
    showerOn();
    Vec3 rest = pos("ShowerCanvas/Sponge");
    grabAndSlide("ShowerCanvas/Sponge", rest + Vec3{-1.0f, 2.0f, 0});
    ASSERT_TRUE(ObjectMotion::bathroomObjectsDragged);
    // The tool's hold and the brush's isMoving are separate states on separate components, so both
    // are checked before the cancel and again after it.
    ASSERT_TRUE(at("ShowerCanvas/Sponge")->getComponent<PaintBrush>()->isMoving);
    Input::pointerCancel();
    stepFrames(1);
    EXPECT_FALSE(ObjectMotion::bathroomObjectsDragged);
    EXPECT_FALSE(at("ShowerCanvas/Sponge")->getComponent<PaintBrush>()->isMoving);
    EXPECT_FALSE(Input::getMouseButton(0));
    waitSeconds(1);
    EXPECT_LE(Vec3::distance(pos("ShowerCanvas/Sponge"), rest), 0.1f);
    // The finger's real release later changes nothing; the pet answers touches again.
    release();
    EXPECT_FALSE(ObjectMotion::bathroomObjectsDragged);
}

TEST_F(Bathroom, AToolHeldWhenTheRoomChangesLeavesNothingHeldInTheNext) {
    showerOn();
    grabAndSlide("ShowerCanvas/Shower", pos("ShowerCanvas/Shower") + Vec3{0.5f, 0.5f, 0});
    ASSERT_TRUE(ObjectMotion::bathroomObjectsDragged);
    // The room changes with the finger still down. The hold is a static flag, so it would follow
    // into the next room if nothing cleared it on the way.
    openRoom("MainRoom", 5);
    EXPECT_FALSE(ObjectMotion::bathroomObjectsDragged);
    release();
    // The handler is fetched again because the instance now belongs to the new room; one taken
    // before openRoom would be the bathroom's.
    AnimationHandler* main = AnimationHandler::_instance.get();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->isSoapOnBody);
    waitSeconds(1.5f);
    tap(main->myCharacter->findChild("Rig/Puppet/Torso/Tummy"));
    EXPECT_TRUE(main->suspendActions) << "the pet in the next room answers a touch";
}

TEST_F(Bathroom, HidingAHeldToolLetsItGo) {
    tap(at("RoomSpecificButtons/Button - Brush"));
    grabAndSlide("ToothBrush", pos("ToothBrush") + Vec3{-0.3f, 0, 0});
    ASSERT_TRUE(ObjectMotion::bathroomObjectsDragged);
    ah()->RevertToIdle();  // hides the brush
    // No pointer event comes between hiding the brush and the check, so the hold has to end
    // because the brush was hidden.
    stepFrames(1);
    EXPECT_FALSE(shown("ToothBrush"));
    EXPECT_FALSE(ObjectMotion::bathroomObjectsDragged);
    release();
}

// The room's small pieces ------------------------------------------------------------------------

TEST_F(Bathroom, TheBathWaterDrainsToItsLowestWhateverTheFrameTime) {
    GameObject* water = at("BathWater");
    ASSERT_NE(water->getComponent<WaterMotion>(), nullptr);
    // Measured from where the water starts: a drop of 0.06 in 2 s is 0.03 units a second.
    const float start = water->transform.position().y;
    waitSeconds(2);
    EXPECT_NEAR(water->transform.position().y, start - 0.06f, 2e-3);
    for (float dt : {1.0f / 60, 0.25f, 1.0f / 3}) {
        // Each round covers about 10 s whatever the step, for example 40 steps of 0.25. The water
        // is not put back between rounds, so the longer steps check that it stays at kLowest and
        // is not carried below it.
        for (int i = 0; i < static_cast<int>(10 / dt); ++i) Engine::get().step(dt);
        EXPECT_FLOAT_EQ(water->transform.position().y, WaterMotion::kLowest);
    }
}

TEST_F(Bathroom, TheStarsSpinTwoHundredDegreesASecondAndOnlyFlashInTheBedroom) {
    GameObject* stars = instantiate("WashStars");
    ASSERT_NE(stars, nullptr);
    ASSERT_NE(stars->getComponent<WashStars>(), nullptr);
    stepFrames(30);
    // Thirty frames are half a second, so 200 degrees a second gives 100. The tolerance of 4 is a
    // little over one frame's turn of about 3.3 degrees.
    EXPECT_NEAR(stars->transform.eulerAngles().z, 100.0f, 4.0f);
    stepFrames(60);
    EXPECT_FALSE(stars->isDestroyed());

    openRoom("BedRoom", 2);
    // The Ref reads false once its object is destroyed, so it can be asked after the stars are
    // gone, when a plain pointer could not be used.
    Ref<GameObject> flash(instantiate("WashStars"));
    // 29 frames are about 0.48 s, just short of the limit, and the 3 after them bring it to about
    // 0.53 s, just past it.
    stepFrames(29);
    EXPECT_TRUE(flash);
    stepFrames(3);
    EXPECT_FALSE(flash) << "in the bedroom the stars go after 0.5 s";
}

TEST_F(Bathroom, SomethingEnteringTheRemovalAreaIsTakenAway) {
    GameObject* area = GameObject::create("Drain");
    auto* box = area->addComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->size = {1, 1};
    area->addComponent<PasteRemoval>();
    GameObject* blob = GameObject::create("paste");
    blob->transform.setPosition({5, 5, 0});
    // Kinematic, so the blob stays where the test puts it instead of falling. It first waits at
    // (5, 5), well outside the area, to show that being near nothing does not remove it.
    blob->addComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    blob->addComponent<BoxCollider2D>()->isTrigger = true;
    Ref<GameObject> keep(blob);
    stepFrames(3);
    EXPECT_TRUE(keep);
    // The area is one unit wide around the origin, reaching 0.5 to each side, so a blob centred at
    // x = 0.2 overlaps it.
    blob->transform.setPosition({0.2f, 0, 0});
    stepFrames(3);
    EXPECT_FALSE(keep);
    EXPECT_FALSE(area->isDestroyed());
}

}  // namespace
}  // namespace cubby::test
