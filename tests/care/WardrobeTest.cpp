// The wardrobe on its real scene and the look the rooms' pet wears: buying the White Tiger
// with enough, exactly enough and too few coins, the arrows going round the looks and their
// lock, the slide's events in order, play and back, the turn drawn so that it never goes thin,
// and a room dressed from the stored choice.
#include <cmath>
#include <functional>

#include "../shop/RoomFixture.h"
#include "care/CharacterHolderScript.h"
#include "care/ChoseTextureButtons.h"
#include "care/CubbyLook.h"
#include "platform/animation.h"
#include "platform/render.h"

namespace cubby::test {
namespace {

// Drives the look-choosing scene through its own buttons and reads the result from three places:
// the stored preferences, the scene objects and the file paths of the sprites on the model.
// Preferences are written before a scene is opened, because the tests check what the scene made of
// them on entry. The shared fixture supplies the lookups, and two parameterised fixtures reuse it
// for the purchase and for the pet in the main room. Waits matter throughout: the look number
// changes at the press, while the pictures follow part-way through the slide.
class Wardrobe : public RoomFixture {
  protected:
    ChoseTextureButtons* wardrobe() const { return ChoseTextureButtons::instance.get(); }
    void openWardrobe() {
        openRoom("Texture", 2);
        ASSERT_NE(wardrobe(), nullptr);
    }
    // Searches the whole rig depth first and returns the art folder of the first object with this
    // name that also carries a sprite renderer. Later matches do not overwrite it. The result is
    // empty when nothing matches, so a missing part fails the comparison instead of crashing.
    static std::string folderOfPart(GameObject* rig, const std::string& part) {
        std::string found;
        // A std::function rather than a plain lambda, because the walk has to call itself by name.
        std::function<void(GameObject*)> walk = [&](GameObject* g) {
            if (g->name == part)
                if (auto* r = g->getComponent<SpriteRenderer>(); r && found.empty())
                    found = CubbyLook::folderOf(r->sprite.get());
            for (GameObject* c : g->transform.children()) walk(c);
        };
        walk(rig);
        return found;
    }
    GameObject* model() const { return wardrobe()->materialHolder.get(); }
    bool lockShown() const { return at("CanvasChoose/Lock Indicator")->activeSelf(); }
    void press(const std::string& button) { tap(at("CanvasChoose/Button - " + button)); }
};

// One purchase: the coins held before, whether it goes through, the coins left and the text of the
// second pop-up. 500 and 499 sit on either side of the price, so a comparison that is off by one
// fails.
struct BuyCase {
    int coins;
    bool bought;
    int coinsAfter;
    const char* answer;
};

class WardrobeBuy : public Wardrobe, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(WardrobeBuy, TheWhiteTigerCostsFiveHundredCoins) {
    const BuyCase& c = GetParam();
    PlayerPrefs::SetInt(Constants::MY_COINS, c.coins);
    openWardrobe();
    press("RightArrow");
    // Long enough for the slide to finish, so the arrows and the look have settled before Play is
    // pressed.
    waitSeconds(0.6f);
    EXPECT_EQ(wardrobe()->textureNumber, 1);
    EXPECT_TRUE(lockShown());
    press("Play");
    EXPECT_EQ(popupText(), "Do you want to buy the White Tiger for 500 coins?");
    // OK on the question brings up the answer as another pop-up, which is why the text is read
    // again afterwards.
    tap(popupButton("OK"));
    EXPECT_EQ(popupText(), c.answer);
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::MY_COINS), c.coinsAfter);
    // Ownership is tested by the presence of the key, not by its value, so a refused purchase must
    // not write it at all.
    EXPECT_EQ(PlayerPrefs::HasKey(Constants::TEXTURE_1), c.bought);
    EXPECT_EQ(lockShown(), !c.bought);
    EXPECT_EQ(scene(), "Texture") << "buying keeps the player in the wardrobe";
    if (c.bought) {
        // Buying also selects the look: the choice is already stored before Play is pressed again.
        EXPECT_EQ(PlayerPrefs::GetInt(Constants::TEXTURE_MATERIAL), 1);
        EXPECT_EQ(at("CanvasChoose/Money/CoinsNumber")->getComponent<Text>()->text,
                  std::to_string(c.coinsAfter));
        // The success message is closed first. Play then finds an owned look and leaves for the
        // main room instead of asking again.
        tap(popupButton("OK"));
        press("Play");
        stepFrames(2);
        EXPECT_EQ(scene(), "MainRoom");
    } else {
        // With 499 coins the choice stays unwritten, which is the same state as the first RoomLook
        // case: the pet keeps the honey look.
        EXPECT_FALSE(PlayerPrefs::HasKey(Constants::TEXTURE_MATERIAL));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Wardrobe, WardrobeBuy,
    ::testing::Values(BuyCase{900, true, 400, "White Tiger Purchased Successfully..!"},
                      BuyCase{500, true, 0, "White Tiger Purchased Successfully..!"},
                      BuyCase{499, false, 499,
                              "You do not have enough coins to buy the White Tiger!"}));

TEST_F(Wardrobe, ArrowsGoRoundTheLooksAndTheSlideSwapsTheLookBetweenItsEvents) {
    openWardrobe();
    EXPECT_EQ(folderOfPart(model(), "body"), "art/cubby/honey/");
    auto* holder = at("CharacterHolder")->getComponent<CharacterHolderScript>();
    press("LeftArrow");  // the first look: left shows the last one
    // With two looks, stepping left from 0 wraps to 1. The number and the lock change at the
    // press, ahead of the pictures.
    EXPECT_EQ(wardrobe()->textureNumber, 1);
    EXPECT_TRUE(lockShown());
    // Three frames are about 0.05 s, early enough in the slide that the old look is still on and
    // both arrows are locked.
    stepFrames(3);
    EXPECT_FALSE(holder->LeftArrow->interactable) << "locked while the look slides";
    EXPECT_FALSE(holder->RightArrow->interactable);
    EXPECT_EQ(folderOfPart(model(), "body"), "art/cubby/honey/") << "not swapped yet";
    waitSeconds(0.6f);
    EXPECT_EQ(folderOfPart(model(), "body"), "art/cubby/tiger/");
    // An eye and an ear are checked besides the body, since a swap that missed the smaller parts
    // would leave a mixed pet.
    EXPECT_EQ(folderOfPart(model(), "eyeL"), "art/cubby/tiger/");
    EXPECT_EQ(folderOfPart(model(), "earR"), "art/cubby/tiger/");
    EXPECT_TRUE(holder->LeftArrow->interactable);
    EXPECT_TRUE(holder->RightArrow->interactable) << "the last look: right shows the first";
    press("RightArrow");
    EXPECT_EQ(wardrobe()->textureNumber, 0);
    EXPECT_FALSE(lockShown());
    waitSeconds(0.6f);
    EXPECT_EQ(folderOfPart(model(), "body"), "art/cubby/honey/");
    EXPECT_TRUE(holder->LeftArrow->interactable) << "the first look's left arrow works";
}

TEST_F(Wardrobe, EnteringWithTheTigerChosenShowsItUnlockedAndBackLeaves) {
    // Two separate keys: this one marks the tiger as owned, the next one makes it the current
    // choice. Entry starts at the stored choice, and the lock stays hidden because of the first
    // key.
    PlayerPrefs::SetInt(Constants::TEXTURE_1, 1);
    PlayerPrefs::SetInt(Constants::TEXTURE_MATERIAL, 1);
    openWardrobe();
    EXPECT_EQ(wardrobe()->textureNumber, 1);
    EXPECT_FALSE(lockShown());
    EXPECT_EQ(folderOfPart(model(), "head"), "art/cubby/tiger/");
    press("LeftArrow");
    waitSeconds(0.6f);
    press("Play");  // the honey look is free
    stepFrames(2);
    EXPECT_EQ(scene(), "MainRoom");
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::TEXTURE_MATERIAL), 0);
    openWardrobe();
    backKey();
    stepFrames(1);
    EXPECT_EQ(scene(), "MainRoom");
}

TEST_F(Wardrobe, TheModelSpinsSlowlyAndFollowsADrag) {
    openWardrobe();
    auto* holder = at("CharacterHolder")->getComponent<CharacterHolderScript>();
    waitSeconds(6);  // the spin eases up to its slow speed
    float a0 = holder->turnAngle;
    stepFrames(1);
    // Adding 360 before the remainder keeps the step positive across the wrap: from 359 to 1 the
    // difference is -358, which becomes 2. Without a wrap, 10 to 12 gives 362 and again 2.
    EXPECT_NEAR(std::fmod(holder->turnAngle - a0 + 360, 360.0f), 2.0f, 0.05f)
        << "left alone: 2 degrees a frame";
    Input::pointerDown({100, 300});
    // A frame passes between the press and the first move, so the holder sees the drag begin
    // before the pointer travels.
    stepFrames(1);
    for (int i = 0; i < 10; ++i) {
        Input::pointerMove({100.0f + 30 * (i + 1), 300});
        stepFrames(1);
    }
    EXPECT_TRUE(holder->isDragging);
    EXPECT_LT(holder->theSpeed.x, 0) << "a drag to the right spins the other way";
    Input::pointerUp({400, 300});
    stepFrames(1);
    EXPECT_FALSE(holder->isDragging);
}

// The model is drawn as the renderer draws it (its world matrix): over two whole turns it is
// never narrower than 40 % of its own width, and it shows its back, mirrored, exactly while it
// is turned away: the back pictures on, the face hidden, the tail in front of the body.
TEST_F(Wardrobe, TheTurnNeverGoesThinAndShowsTheBackWhileTurnedAway) {
    openWardrobe();
    auto* holder = at("CharacterHolder")->getComponent<CharacterHolderScript>();
    GameObject* m = model();
    // Finds the first object of this name without asking whether it is active, so "Eyes" can still
    // be looked up while it is hidden.
    auto part = [&](const char* name) {
        GameObject* found = nullptr;
        std::function<void(GameObject*)> walk = [&](GameObject* g) {
            if (!found && g->name == name) found = g;
            for (GameObject* c : g->transform.children()) walk(c);
        };
        walk(m);
        return found;
    };
    GameObject* head = part("head");
    // The x scale before the loop serves as the model's own width. Dividing by it makes the later
    // values independent of the scene's scale, and their sign tells whether the head is mirrored.
    const float own = std::abs(head->transform.worldMatrix().m[0]);
    ASSERT_GT(own, 0);
    float narrowest = 1, widest = 0;
    int backFrames = 0, frontFrames = 0;
    for (int frame = 0; frame < 360; ++frame) {  // 6 s at 60 frames: two turns
        stepFrames(1);
        const float drawn = head->transform.worldMatrix().m[0] / own;  // x axis, projected
        narrowest = std::min(narrowest, std::abs(drawn));
        widest = std::max(widest, std::abs(drawn));
        // The cosine is negative between 90 and 270 degrees: at 100 it is about -0.17, so the back
        // should show; at 80 it is about 0.17 and the face should.
        const bool awayFromUs = std::cos(holder->turnAngle * 3.14159265f / 180) < 0;
        const std::string headFile =
            Assets::pathOf(head->getComponent<SpriteRenderer>()->sprite.get());
        ASSERT_EQ(drawn < 0, awayFromUs) << "mirrored exactly while turned away, frame " << frame;
        ASSERT_EQ(headFile,
                  awayFromUs ? "art/cubby/honey/headBack.svg" : "art/cubby/honey/head.svg")
            << "frame " << frame;
        ASSERT_EQ(part("Eyes")->activeSelf(), !awayFromUs) << "frame " << frame;
        // Read again in each frame, because the order of tail and body swaps as the model turns.
        const int tail = part("tail")->getComponent<SpriteRenderer>()->sortingOrder;
        const int body = part("body")->getComponent<SpriteRenderer>()->sortingOrder;
        ASSERT_EQ(tail > body, awayFromUs) << "frame " << frame;
        (awayFromUs ? backFrames : frontFrames)++;
    }
    EXPECT_GE(narrowest, 0.4f - 1e-3f) << "never a sliver";
    // The upper bound matters as much as the lower one: a model that never narrowed would pass the
    // first check but would not seem to turn.
    EXPECT_LT(narrowest, 0.45f) << "it does narrow, so it reads as turning";
    EXPECT_GT(widest, 0.99f);
    // Over 360 frames an even split is 180 each. The margin of 4 allows for frames that fall close
    // to the edge-on angles.
    EXPECT_NEAR(backFrames, frontFrames, 4) << "the back shows half the turn";
}

TEST_F(Wardrobe, ALookPutOnWhileTheBackShowsGetsItsOwnBackPictures) {
    openWardrobe();
    auto* holder = at("CharacterHolder")->getComponent<CharacterHolderScript>();
    // One more frame of spin cannot carry 170 past 270, so the back is certain to show during the
    // swap.
    holder->turnAngle = 170;  // turned away
    stepFrames(1);
    EXPECT_EQ(folderOfPart(model(), "head"), "art/cubby/honey/");
    // The number is set first, since SetTexture puts on the look it names.
    wardrobe()->textureNumber = 1;
    wardrobe()->SetTexture();  // what the slide does half-way
    stepFrames(1);
    GameObject* head = nullptr;
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        if (!head && g->name == "head") head = g;
        for (GameObject* c : g->transform.children()) walk(c);
    };
    walk(model());
    EXPECT_EQ(Assets::pathOf(head->getComponent<SpriteRenderer>()->sprite.get()),
              "art/cubby/tiger/headBack.svg");
    holder->turnAngle = 0;
    stepFrames(1);
    EXPECT_EQ(Assets::pathOf(head->getComponent<SpriteRenderer>()->sprite.get()),
              "art/cubby/tiger/head.svg");
    // The eyes are hidden while the back shows, so this proves that hidden parts were changed too.
    EXPECT_EQ(folderOfPart(model(), "eyeL"), "art/cubby/tiger/");
}

// hasKey separates a choice that was never stored from a stored 0. When it is false, the stored
// field is not used.
struct LookCase {
    bool hasKey;
    int stored;
    const char* folder;
};

class RoomLook : public Wardrobe, public ::testing::WithParamInterface<LookCase> {};

TEST_P(RoomLook, TheRoomsPetWearsTheStoredLook) {
    const LookCase& c = GetParam();
    // Written before the room opens, because the pet is dressed while the room is set up.
    if (c.hasKey) PlayerPrefs::SetInt(Constants::TEXTURE_MATERIAL, c.stored);
    openRoom("MainRoom", 3);
    ASSERT_NE(room(), nullptr);
    GameObject* pet = room()->context.pet.get();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(folderOfPart(pet, "body"), c.folder);
    EXPECT_EQ(folderOfPart(pet, "tail"), c.folder);
    EXPECT_EQ(folderOfPart(pet, "mouthClosed"), c.folder);
}

INSTANTIATE_TEST_SUITE_P(Wardrobe, RoomLook,
                         ::testing::Values(LookCase{false, 0, "art/cubby/honey/"},
                                           LookCase{true, 0, "art/cubby/honey/"},
                                           LookCase{true, 1, "art/cubby/tiger/"},
                                           // an unknown choice leaves the rig as drawn
                                           LookCase{true, 7, "art/cubby/honey/"}));

}  // namespace
}  // namespace cubby::test
