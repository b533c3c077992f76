// The pet's collider set in the game's rooms: the solid body waits for the trampoline in every
// room, and in the bedroom only the head answers a finger.
#include "RealRoom.h"
#include "character/MyColliders.h"
#include "platform/physics.h"

namespace cubby::test {
namespace {

// Both probes below touch the pet through the screen, as a finger would, and tidy up after
// themselves: they end the reaction or wait it out and discard the sounds, so one answer cannot
// count for the next zone.
class PetCollidersTest : public RealRoom {
  protected:
    MyColliders* colliders() const { return pet->getComponentInChildren<MyColliders>(true); }

    /// A tap on the zone, then the clip state and whether its sound started.
    struct Answer {
        std::string state;
        bool sound;
    };
    Answer tapZone(const std::string& zone, const std::string& sound) {
        tap(find("//" + zone));
        Answer a{state(), contains(sounds(), sound)};
        // State and sound are read first, because this ends the reaction. A reaction left running
        // would swallow the next zone's tap.
        ah->RevertToIdle();
        run(0.2f);
        sounds();
        return a;
    }
    /// A stroke from beside the pet onto the cheek; whether a slap started.
    bool slapCheek(const std::string& cheek) {
        Vec3 c = find("//" + cheek)->transform.position();
        stroke(screenOf(c + Vec3{3, 0, 0}), screenOf(c));
        // Either sign is enough. The flag stays up a moment longer than the clip, so the run below
        // has to outlast both before the next cheek is tried.
        bool slapped = ah->isPlayingSlapAnim || state().find("Slap") != std::string::npos;
        run(2);
        sounds();
        return slapped;
    }
};

TEST_F(PetCollidersTest, TheBodyIsOffInEveryRoomUntilAJumpSeries) {
    for (const char* room : {"MainRoom", "BathRoom", "BedRoom", "Gym", "PlayGround"}) {
        SCOPED_TRACE(room);
        open(room, 0);
        MyColliders* c = colliders();
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->body);
        EXPECT_FALSE(c->body->enabled());
        EXPECT_TRUE(c->head->enabled());
        // Only the bedroom expects these four zones off. The std::string makes this a comparison
        // of text; two plain char pointers would compare addresses.
        EXPECT_EQ(c->tummy->enabled(), std::string(room) != "BedRoom");
        EXPECT_EQ(c->feet->enabled(), std::string(room) != "BedRoom");
        EXPECT_EQ(c->leftCheek->enabled(), std::string(room) != "BedRoom");
        EXPECT_EQ(c->rightCheek->enabled(), std::string(room) != "BedRoom");
        EXPECT_FALSE(c->secondFeet) << "Cubby's rig has one feet zone";
    }
}

struct ZoneCase {
    const char* zone;
    const char* state;
    const char* sound;
};

TEST_F(PetCollidersTest, TummyFeetAndCheeksAnswerInTheMainRoomButNotInTheBedroom) {
    const ZoneCase zones[] = {{"Tummy", "Tickle", "sounds/tickling.wav"},
                              {"Feet", "FeetJumpReaction", "sounds/feetJump.wav"}};
    open("MainRoom");
    for (const ZoneCase& z : zones) {
        SCOPED_TRACE(z.zone);
        Answer a = tapZone(z.zone, z.sound);
        EXPECT_EQ(a.state, z.state);
        EXPECT_TRUE(a.sound);
    }
    EXPECT_TRUE(slapCheek("LeftCheek"));
    EXPECT_TRUE(slapCheek("RightCheek"));

    open("BedRoom");
    // The resting state is read from the pet instead of being named here, and each tap has to
    // leave it as it was.
    const std::string before = state();
    for (const ZoneCase& z : zones) {
        SCOPED_TRACE(z.zone);
        Answer a = tapZone(z.zone, z.sound);
        EXPECT_EQ(a.state, before);
        EXPECT_FALSE(a.sound);
    }
    EXPECT_FALSE(slapCheek("LeftCheek"));
    EXPECT_FALSE(slapCheek("RightCheek"));
}

TEST_F(PetCollidersTest, InTheBedroomTheHeadStillWakesTheSleepingPet) {
    open("BedRoom");
    // Sleep is started straight from the touch component, so the result does not depend on the
    // room's light button.
    da->MakeItSleep();
    ASSERT_EQ(state(), "Sleep");
    tap(find("//Tummy"));
    tap(find("//Feet"));
    EXPECT_EQ(state(), "Sleep") << "the tummy and the feet do not wake him";
    tap(find("//Head"));
    EXPECT_EQ(state(), "Idle");
}

}  // namespace
}  // namespace cubby::test
