// Buying in pictures, for a child who cannot read yet: the question card shows the offered
// item's own button picture and its current price beside a coin, above the unchanged words; a
// purchase shows what was bought; a refusal shows the coin button's "+" picture.
#include "RoomFixture.h"
#include "character/AnimationHandler.h"

namespace cubby::test {
namespace {

// Cases bring up a card in the main room, by a tap or by calling showPopup directly, and check
// which of its three picture groups, Offer, Bought and MoreCoins, is visible. Pictures are
// compared as sprite pointers with those on the room's own buttons, so the card has to share the
// button's sprite; a lookalike would fail. The card is looked up anew for each check, because an
// answer takes the place of its question.
class PopupPictures : public RoomFixture {
  protected:
    // Gives null both when no pop-up is up and when the panel has no such child.
    static GameObject* card(const std::string& child) {
        GameObject* panel = at("PopupCanvas(Clone)/PopupPanel");
        return panel ? panel->findChild(child) : nullptr;
    }
    // Visibility includes the parents, so a child of a hidden group counts as not shown. A missing
    // child also gives false.
    static bool shownOnCard(const std::string& child) {
        GameObject* g = card(child);
        return g && g->activeInHierarchy();
    }
    // Null when the object, its Image or the sprite is missing, so two missing pictures would
    // compare as equal.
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
    // Kept as text because it is matched twice: against the whole price label and inside the
    // question's sentence.
    const char* price;
};

class Question : public PopupPictures, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(Question, ShowsTheItemsButtonPictureAndItsPriceAboveTheWords) {
    const QuestionCase& c = GetParam();
    openRoom("MainRoom", 120);
    // Changed after the room has set itself up, so the 150 on the singing card can come only from
    // a price read when the question is asked. The other rows are not affected.
    room()->context.offer(InstrumentId::Sing).cost = 150;  // the card shows the price of the moment
    tap(ui(c.button));
    stepFrames(1);
    ASSERT_EQ(popupCount(), 1);
    EXPECT_TRUE(shownOnCard("Offer"));
    EXPECT_FALSE(shownOnCard("Bought"));
    EXPECT_FALSE(shownOnCard("MoreCoins"));
    // Rules out a match between two nulls in the next check.
    ASSERT_NE(pictureOf(ui(c.button)), nullptr);
    EXPECT_EQ(pictureOf(card("Offer/Picture")), pictureOf(ui(c.button)));
    EXPECT_TRUE(shownOnCard("Offer/Coin"));
    EXPECT_EQ(card("Offer/Price")->getComponent<Text>()->text, c.price);
    // The leading space pins the start of the number: " 300 coins?" is not found in "1300 coins?".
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
    // Exactly enough for one instrument: the drums take 300 and leave 0, so the violin that
    // follows must be refused.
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
    // The answer has to be closed first, or its dim layer would take the tap on the violin.
    tap(popupButton("OK"));

    tap(instrument("Violin"));
    tap(popupButton("OK"));
    stepFrames(1);
    ASSERT_EQ(popupText(), "You do not have enough coins to buy the Violin!");
    EXPECT_TRUE(shownOnCard("MoreCoins"));
    // The refusal borrows the picture of the button that leads to the free-coins scene, pointing
    // the child to where coins are found.
    EXPECT_EQ(pictureOf(card("MoreCoins")), pictureOf(ui("OtherButtons/Button - Coins")))
        << "the coin counter's own \"+\" picture";
    EXPECT_FALSE(shownOnCard("Offer"));
    EXPECT_FALSE(shownOnCard("Bought"));
}

TEST_F(PopupPictures, AMessageAboutNothingForSaleShowsOnlyItsWords) {
    openRoom("MainRoom", 120);
    // An id that matches nothing for sale, so the card has no item to picture and every group must
    // stay hidden.
    room()->roomClicked = "Texture_1";
    room()->showPopup("Hello", false);
    stepFrames(2);
    EXPECT_EQ(popupText(), "Hello");
    for (const char* g : {"Offer", "Bought", "MoreCoins"}) EXPECT_FALSE(shownOnCard(g)) << g;
}

}  // namespace
}  // namespace cubby::test
