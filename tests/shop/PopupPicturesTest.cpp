// Buying in pictures, for a child who cannot read yet: the question card shows the offered
// item's own button picture and its current price beside a coin, above the unchanged words; a
// purchase shows what was bought; a refusal shows the coin button's "+" picture, a button to
// the free coins whose back comes back to the same screen. The wardrobe's cards do the same.
#include "RoomFixture.h"
#include "care/ChoseTextureButtons.h"
#include "character/AnimationHandler.h"

namespace cubby::test {
namespace {

// Reads the pop-up card's picture groups, Offer, Bought and MoreCoins, and checks which one shows
// for a question, a purchase and a refusal. The helpers reach the card through the pop-up canvas
// and compare sprites by pointer, so a match means the very same picture as on the button or in
// the wardrobe. Question repeats the check over several items, and Refusal follows the coin
// picture to the free coins and back from two screens. The tests step at least one frame before
// they look at the card's pictures.
class PopupPictures : public RoomFixture {
  protected:
    // Gives null when no pop-up is up or the card has no such child; child may be a path such as
    // Offer/Picture.
    static GameObject* card(const std::string& child) {
        GameObject* panel = at("PopupCanvas(Clone)/PopupPanel");
        return panel ? panel->findChild(child) : nullptr;
    }
    static bool shownOnCard(const std::string& child) {
        GameObject* g = card(child);
        // Checks the whole hierarchy, so Offer/Coin counts as shown only while Offer itself is.
        return g && g->activeInHierarchy();
    }
    // Null stands for a missing object, a missing image or no sprite, so two nulls would compare
    // equal; the Question test first asserts that the button's picture exists.
    static const Sprite* pictureOf(GameObject* g) {
        Image* image = g ? g->getComponent<Image>() : nullptr;
        return image ? image->activeSprite() : nullptr;
    }
    static GameObject* instrument(const std::string& name) {
        return ui("Charachter Animations/Button - Animation " + name);
    }
};

struct QuestionCase {
    const char* name;
    const char* button;  // under "EpicBasicButtonCanvas(Clone)/"
    const char* price;
};

class Question : public PopupPictures, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(Question, ShowsTheItemsButtonPictureAndItsPriceAboveTheWords) {
    const QuestionCase& c = GetParam();
    openRoom("MainRoom", 120);
    // Sing otherwise sells for 200, so the 150 in its case proves that the card reads the cost
    // when asked. The other cases do not depend on this change.
    room()->context.offer(InstrumentId::Sing).cost = 150;  // the card shows the price of the moment
    tap(ui(c.button));
    stepFrames(1);
    ASSERT_EQ(popupCount(), 1);
    EXPECT_TRUE(shownOnCard("Offer"));
    EXPECT_FALSE(shownOnCard("Bought"));
    EXPECT_FALSE(shownOnCard("MoreCoins"));
    ASSERT_NE(pictureOf(ui(c.button)), nullptr);
    EXPECT_EQ(pictureOf(card("Offer/Picture")), pictureOf(ui(c.button)));
    EXPECT_TRUE(shownOnCard("Offer/Coin"));
    EXPECT_EQ(card("Offer/Price")->getComponent<Text>()->text, c.price);
    // The leading space keeps a price from matching the tail of a longer number, as 300 would in
    // 1300 coins.
    EXPECT_NE(popupText().find(std::string(" ") + c.price + " coins?"), std::string::npos)
        << "the words stay: " << popupText();
}

INSTANTIATE_TEST_SUITE_P(
    Items, Question,
    ::testing::Values(QuestionCase{"Gym", "RoomButtons/Button - Gym", "1000"},
                      QuestionCase{"Playground", "RoomButtons/Button - Playground", "1000"},
                      QuestionCase{"Violin", "Charachter Animations/Button - Animation Violin",
                                   "300"},
                      QuestionCase{"Sing", "Charachter Animations/Button - Animation Sing", "150"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupPictures, APurchaseShowsWhatWasBoughtAndARefusalTheWayToMoreCoins) {
    // 300 pays for the drums exactly and leaves 0, so the violin that follows is refused.
    PlayerPrefs::SetInt(Constants::MY_COINS, 300);
    openRoom("MainRoom", 120);
    tap(instrument("Drums"));
    tap(popupButton("OK"));
    stepFrames(1);
    ASSERT_EQ(popupText(), "Drums Purchased Successfully..!");
    EXPECT_TRUE(shownOnCard("Bought"));
    EXPECT_EQ(pictureOf(card("Bought/Picture")), pictureOf(instrument("Drums")));
    EXPECT_FALSE(shownOnCard("Offer"));
    EXPECT_FALSE(shownOnCard("MoreCoins"));
    // The answer must go first, or its dim layer would take the press on the violin.
    tap(popupButton("OK"));

    tap(instrument("Violin"));
    tap(popupButton("OK"));
    stepFrames(1);
    ASSERT_EQ(popupText(), "You do not have enough coins to buy the Violin!");
    EXPECT_TRUE(shownOnCard("MoreCoins"));
    EXPECT_EQ(pictureOf(card("MoreCoins")), pictureOf(ui("OtherButtons/Button - Coins")))
        << "the coin counter's own \"+\" picture";
    EXPECT_FALSE(shownOnCard("Offer"));
    EXPECT_FALSE(shownOnCard("Bought"));
}

TEST_F(PopupPictures, TheWardrobesCardsShowTheTigerItsPriceAndWhatWasBought) {
    PlayerPrefs::SetInt(Constants::MY_COINS, 600);
    openRoom("Texture", 2);
    ChoseTextureButtons* wardrobe = ChoseTextureButtons::instance.get();
    ASSERT_NE(wardrobe, nullptr);
    const Sprite* tiger = wardrobe->lookPicture(1).get();
    ASSERT_NE(tiger, nullptr) << "the scene gives each look a picture";
    // Chooses the look the Play button asks about, so it has to be set before the tap.
    wardrobe->textureNumber = 1;
    tap(at("CanvasChoose/Button - Play"));
    stepFrames(1);
    ASSERT_EQ(popupText(), "Do you want to buy the White Tiger for 500 coins?");
    EXPECT_EQ(pictureOf(card("Offer/Picture")), tiger);
    EXPECT_TRUE(shownOnCard("Offer/Coin"));
    EXPECT_EQ(card("Offer/Price")->getComponent<Text>()->text, "500");
    tap(popupButton("OK"));
    stepFrames(1);
    ASSERT_EQ(popupText(), "White Tiger Purchased Successfully..!");
    EXPECT_EQ(pictureOf(card("Bought/Picture")), tiger);
    EXPECT_FALSE(shownOnCard("MoreCoins"));
}

struct RefusalCase {
    const char* scene;
    const char* asks;  // the button whose question is confirmed with too few coins
};

class Refusal : public PopupPictures, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, TheCoinPictureLeadsToTheFreeCoinsAndBackComesBackHere) {
    const RefusalCase& c = GetParam();
    // Too few for either item, and the same 100 must still be there after the trip to the free
    // coins.
    PlayerPrefs::SetInt(Constants::MY_COINS, 100);
    openRoom(c.scene, 120);
    if (ChoseTextureButtons* wardrobe = ChoseTextureButtons::instance.get())
        wardrobe->textureNumber = 1;  // the White Tiger on show
    tap(at(c.asks));
    tap(popupButton("OK"));
    stepFrames(1);
    ASSERT_NE(popupText().find("You do not have enough coins"), std::string::npos) << popupText();
    ASSERT_TRUE(shownOnCard("MoreCoins"));
    tap(card("MoreCoins"));
    stepFrames(2);
    EXPECT_EQ(scene(), "FreeCoinsScene");
    EXPECT_EQ(popupCount(), 0);
    backKey();
    stepFrames(3);
    EXPECT_EQ(scene(), c.scene);
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::MY_COINS), 100) << "nothing bought on the way";
}

// Neither screen is MainRoom, where the free-coins scene goes when it remembers no room, so a lost
// return target would fail here. The scene name is also the test name, so each scene can appear
// only once.
INSTANTIATE_TEST_SUITE_P(
    Screens, Refusal,
    ::testing::Values(
        RefusalCase{
            "BathRoom",
            "EpicBasicButtonCanvas(Clone)/Charachter Animations/Button - Animation Trumpet"},
        RefusalCase{"Texture", "CanvasChoose/Button - Play"}),
    [](const auto& info) { return std::string(info.param.scene); });

TEST_F(PopupPictures, AMessageAboutNothingForSaleShowsOnlyItsWords) {
    openRoom("MainRoom", 120);
    // Not an id this room sells, so the card has no picture or price to show.
    room()->roomClicked = "Texture_1";
    room()->showPopup("Hello", false);
    stepFrames(2);
    EXPECT_EQ(popupText(), "Hello");
    for (const char* g : {"Offer", "Bought", "MoreCoins"}) EXPECT_FALSE(shownOnCard(g)) << g;
}

}  // namespace
}  // namespace cubby::test
