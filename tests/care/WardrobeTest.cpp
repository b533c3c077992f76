// The wardrobe on its real scene and the look the rooms' pet wears: buying the White Tiger
// with enough, exactly enough and too few coins, the arrows and their lock, the slide's events in
// order, play and back, and a room dressed from the stored choice.
#include <functional>

#include "../shop/RoomFixture.h"
#include "care/CharacterHolderScript.h"
#include "care/ChoseTextureButtons.h"
#include "care/CubbyLook.h"
#include "platform/animation.h"
#include "platform/render.h"

namespace cubby::test {
namespace {

// Plays the wardrobe scene through its on-screen buttons and judges the result by the picture
// folder that the parts of the rig draw from. The stored preferences carry the state between
// scenes: one key records that the tiger is owned, another which look is chosen, and the tests set
// them before opening a scene that reads them. A press on an arrow starts a slide, so the tests
// wait 0.6 seconds before they rely on the new look or on the arrows being free again. The same
// folder lookup also serves the pet in an ordinary room.
class Wardrobe : public RoomFixture {
  protected:
    ChoseTextureButtons* wardrobe() const { return ChoseTextureButtons::instance.get(); }
    void openWardrobe() {
        openRoom("Texture", 2);
        ASSERT_NE(wardrobe(), nullptr);
    }
    // Walks the rig depth first, parents before children, and keeps the first non-empty folder
    // found on a part of that name. Parts of that name without a SpriteRenderer are passed over,
    // and an empty string means that nothing matched.
    static std::string folderOfPart(GameObject* rig, const std::string& part) {
        std::string found;
        // Held in a std::function so that the lambda has a name by which it can call itself.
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

// One purchase attempt: the coins before it, whether it goes through, the coins after it, and the
// text that answers the confirmation.
struct BuyCase {
    int coins;
    bool bought;
    int coinsAfter;
    const char* answer;
};

// Joins the wardrobe helpers with the parameter, so every row runs in a fixture of its own and no
// purchase leaks into the next row.
class WardrobeBuy : public Wardrobe, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(WardrobeBuy, TheWhiteTigerCostsFiveHundredCoins) {
    const BuyCase& c = GetParam();
    PlayerPrefs::SetInt(Constants::MY_COINS, c.coins);
    openWardrobe();
    press("RightArrow");
    // Waits out the slide, during which the arrows are locked and the look is not yet swapped.
    waitSeconds(0.6f);
    EXPECT_EQ(wardrobe()->textureNumber, 1);
    EXPECT_TRUE(lockShown());
    press("Play");
    EXPECT_EQ(popupText(), "Do you want to buy the White Tiger for 500 coins?");
    tap(popupButton("OK"));
    EXPECT_EQ(popupText(), c.answer);
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::MY_COINS), c.coinsAfter);
    // Ownership is recorded by the key being present, so a refused purchase must not write it at
    // all, not even as 0.
    EXPECT_EQ(PlayerPrefs::HasKey(Constants::TEXTURE_1), c.bought);
    EXPECT_EQ(lockShown(), !c.bought);
    EXPECT_EQ(scene(), "Texture") << "buying keeps the player in the wardrobe";
    if (c.bought) {
        EXPECT_EQ(PlayerPrefs::GetInt(Constants::TEXTURE_MATERIAL), 1);
        EXPECT_EQ(at("CanvasChoose/Money/CoinsNumber")->getComponent<Text>()->text,
                  std::to_string(c.coinsAfter));
        // The success message is itself a pop-up and has to be closed before Play can be pressed.
        // With the tiger now owned, Play leaves for the main room instead of asking again.
        tap(popupButton("OK"));
        press("Play");
        stepFrames(2);
        EXPECT_EQ(scene(), "MainRoom");
    } else {
        // A refusal must not choose the look either, or the pet would wear a tiger nobody paid
        // for.
        EXPECT_FALSE(PlayerPrefs::HasKey(Constants::TEXTURE_MATERIAL));
    }
}

// The price is tested from both sides: 900 leaves 400, exactly 500 is enough and leaves 0, and 499
// is one coin short and stays untouched.
INSTANTIATE_TEST_SUITE_P(
    Wardrobe, WardrobeBuy,
    ::testing::Values(BuyCase{900, true, 400, "White Tiger Purchased Successfully..!"},
                      BuyCase{500, true, 0, "White Tiger Purchased Successfully..!"},
                      BuyCase{499, false, 499,
                              "You do not have enough coins to buy the White Tiger!"}));

TEST_F(Wardrobe, ArrowsStopAtTheEndsAndTheSlideSwapsTheLookBetweenItsEvents) {
    openWardrobe();
    EXPECT_EQ(folderOfPart(model(), "body"), "art/cubby/honey/");
    press("LeftArrow");  // already the first look
    EXPECT_EQ(wardrobe()->textureNumber, 0);
    // Long enough for a slide to finish, so the next press is judged on its own and not swallowed
    // by a lock.
    waitSeconds(0.6f);
    press("RightArrow");
    auto* holder = at("CharacterHolder")->getComponent<CharacterHolderScript>();
    // Three frames put the test inside the slide: the arrows are already locked, but the event
    // that swaps the look has not come yet.
    stepFrames(3);
    EXPECT_FALSE(holder->LeftArrow->interactable) << "locked while the look slides";
    EXPECT_EQ(folderOfPart(model(), "body"), "art/cubby/honey/") << "not swapped yet";
    waitSeconds(0.6f);
    EXPECT_EQ(folderOfPart(model(), "body"), "art/cubby/tiger/");
    // An eye and an ear are checked besides the body, since a swap that reached just part of the
    // rig would leave a mixed pet.
    EXPECT_EQ(folderOfPart(model(), "eyeL"), "art/cubby/tiger/");
    EXPECT_EQ(folderOfPart(model(), "earR"), "art/cubby/tiger/");
    EXPECT_TRUE(holder->LeftArrow->interactable);
    EXPECT_FALSE(holder->RightArrow->interactable) << "the last look";
    // There is no third look, so a press on the locked arrow must leave the number at 1.
    press("RightArrow");
    EXPECT_EQ(wardrobe()->textureNumber, 1);
}

TEST_F(Wardrobe, EnteringWithTheTigerChosenShowsItUnlockedAndBackLeaves) {
    // Both keys are needed: the first makes the tiger owned, the second makes it the look shown on
    // entering.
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
    // Play stores the look on display, so the earlier choice of 1 is overwritten with 0 and not
    // merely left behind.
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::TEXTURE_MATERIAL), 0);
    openWardrobe();
    backKey();
    stepFrames(1);
    EXPECT_EQ(scene(), "MainRoom");
}

TEST_F(Wardrobe, TheModelSpinsSlowlyAndFollowsADrag) {
    openWardrobe();
    GameObject* m = model();
    float y0 = m->transform.localEulerAngles.y;
    waitSeconds(1);
    float y1 = m->transform.localEulerAngles.y;
    EXPECT_GT(y1, y0) << "a slow spin when left alone";
    auto* holder = at("CharacterHolder")->getComponent<CharacterHolderScript>();
    Input::pointerDown({100, 300});
    // The press gets a frame of its own before the pointer moves, so that the drag has a starting
    // point.
    stepFrames(1);
    // Ten moves of 30 pixels, one a frame, take the pointer from 100 to 400. The release below
    // happens at the same 400 and so adds no movement of its own.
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

// A stored choice and the folder expected from it. A missing key is a case of its own, separate
// from a stored 0.
struct LookCase {
    bool hasKey;
    int stored;
    const char* folder;
};

class RoomLook : public Wardrobe, public ::testing::WithParamInterface<LookCase> {};

TEST_P(RoomLook, TheRoomsPetWearsTheStoredLook) {
    const LookCase& c = GetParam();
    // Without the key nothing is written, so that row exercises the default and the stored value
    // in it is ignored.
    if (c.hasKey) PlayerPrefs::SetInt(Constants::TEXTURE_MATERIAL, c.stored);
    openRoom("MainRoom", 3);
    ASSERT_NE(room(), nullptr);
    GameObject* pet = room()->context.pet.get();
    ASSERT_NE(pet, nullptr);
    // Body, tail and closed mouth are checked separately, because each part draws its own sprite.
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
