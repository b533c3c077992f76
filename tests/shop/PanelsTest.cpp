// The coin panels: the free-coins panel's balance, the result-screen award of the mini-game made
// of scene content, and the developer's test panel.
#include "RoomFixture.h"
#include "engine/render/TextMesh.h"
#include "shop/AddCoinsMiniGameSaveChristmas.h"
#include "shop/FreeCoins.h"
#include "shop/Testing.h"

namespace cubby::test {
namespace {

// Opens a scene, changes the stored balance, triggers one panel and compares its label or the
// store with what is expected. The free-coins tests use objects the scene already holds, while the
// award and test-panel tests build their own objects in the main room. ResultAward runs the award
// test once for each AwardCase. A balance is stored before openRoom when the set-up should read
// it, and after it when a later refresh or award should.
class Panels : public RoomFixture {
  protected:
    // Follows the path without a null check, so call it only while the free-coins scene is open.
    Text* novci() const { return at("CoinsCanvas/CoinsPanel/Money/Novci")->getComponent<Text>(); }
};

TEST_F(Panels, TheCoinsPanelShowsTheBalanceOrZeroAndRaisesItsFlagWhileShown) {
    openRoom("FreeCoinsScene");
    EXPECT_EQ(novci()->text, "0");
    EXPECT_TRUE(CoinsPanel::isCoinsPanelActive);
    ASSERT_NE(CoinsPanel::instance.get(), nullptr);
    PlayerPrefs::SetInt(Constants::MY_COINS, 150);
    at("FreeCoins")->getComponent<FreeCoins>()->RefreshCoinsCount();
    EXPECT_EQ(novci()->text, "150");
    PlayerPrefs::DeleteKey(Constants::MY_COINS);
    CoinsPanel::instance->refreshNovci();
    EXPECT_EQ(novci()->text, "0");
    // No refresh is called after this write, so the 70 read below can come only from showing the
    // panel again.
    PlayerPrefs::SetInt(Constants::MY_COINS, 70);
    GameObject* panel = at("CoinsCanvas/CoinsPanel");
    panel->setActive(false);
    EXPECT_FALSE(CoinsPanel::isCoinsPanelActive);
    panel->setActive(true);
    EXPECT_EQ(novci()->text, "70") << "showing the panel reads the balance again";
}

TEST_F(Panels, ThePurchasePageReplacesTheFreeCoinsPage) {
    openRoom("FreeCoinsScene");
    CoinsPanel::instance->purchaseButton();
    EXPECT_FALSE(at("CoinsCanvas/CoinsPanel/FreeCoinsPage")->activeSelf());
    EXPECT_TRUE(at("CoinsCanvas/CoinsPanel/PurchaseCoinsPage")->activeSelf());
}

TEST_F(Panels, TheVideoButtonSaysSoWhenThereIsNoAdvertManager) {
    openRoom("FreeCoinsScene");
    // Drops earlier log lines, so the message found below belongs to this tap.
    Log::takeNew();
    tap(at("CoinsCanvas/CoinsPanel/FreeCoinsPage/Button - FreeCoinsAd"));
    EXPECT_TRUE(logSays("no advert manager"));
    EXPECT_FALSE(PlayerPrefs::HasKey(Constants::MY_COINS))
        << "coins come only with a watched video";
}

// The result screen turns its score into one coin per 80 points.
struct AwardCase {
    const char* name;
    const char* shown;
    // Coins expected on top of the 10 the test starts with: 161 gives 2, for a stored balance of
    // 12.
    int added;
};
class ResultAward : public Panels, public ::testing::WithParamInterface<AwardCase> {};

TEST_P(ResultAward, AddsTheScoreOverEightyToAnExistingBalance) {
    openRoom("MainRoom");
    GameObject* board = GameObject::create("FinalScore");
    board->addComponent<TextMesh>()->text = GetParam().shown;
    PlayerPrefs::SetInt(Constants::MY_COINS, 10);
    GameObject* screen = GameObject::create("ResultScreen");
    // The award runs on activation, so the screen stays inactive until scoreObject is set.
    screen->setActive(false);
    auto* award = screen->addComponent<AddCoinsMiniGameSaveChristmas>();
    award->scoreObject = board;
    screen->setActive(true);
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::MY_COINS), 10 + GetParam().added);
    EXPECT_FALSE(store->dirty()) << "the award is flushed at once";
}

// 79 and 80 stand on either side of the first coin. Spaces around a number are accepted, 240
// giving 3, but trailing letters make the whole text count as 0 where its digits alone would give
// 2.
INSTANTIATE_TEST_SUITE_P(
    Scores, ResultAward,
    ::testing::Values(AwardCase{"OneSixtyOne", "161", 2}, AwardCase{"SeventyNine", "79", 0},
                      AwardCase{"Eighty", "80", 1}, AwardCase{"NotANumber", "abc", 0},
                      AwardCase{"Negative", "-5", 0}, AwardCase{"TrailingLetters", "160pts", 0},
                      AwardCase{"Spaces", " 240 ", 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Panels, TheResultAwardLeavesAMissingBalanceAlone) {
    openRoom("MainRoom");
    GameObject* board = GameObject::create("FinalScore");
    board->addComponent<TextMesh>()->text = "800";
    GameObject* screen = GameObject::create("ResultScreen");
    screen->setActive(false);
    auto* award = screen->addComponent<AddCoinsMiniGameSaveChristmas>();
    award->scoreObject = board;
    screen->setActive(true);
    // The score was read, and 800 would be worth 10 coins, yet without a stored balance no key is
    // created.
    EXPECT_EQ(award->score, 800);
    EXPECT_FALSE(PlayerPrefs::HasKey(Constants::MY_COINS));
}

TEST_F(Panels, TheTestPanelFillsThePurseAndWipesTheSavedGame) {
    PlayerPrefs::SetInt(Constants::MY_COINS, 40);
    PlayerPrefs::SetInt(Scenes::GYM_ROOM, 1);
    openRoom("MainRoom");
    auto* panel = GameObject::create("TestPanel")->addComponent<Testing>();
    stepFrames(1);
    panel->Add100();
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::MY_COINS), 140);
    EXPECT_EQ(coinsShown(), "140") << "Add100 refreshes the counter";
    // Replaces the balance rather than adding to it: 140 becomes 10000, not 10140.
    panel->LotsOfCoins();
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::MY_COINS), 10000);
    EXPECT_EQ(coinsShown(), "10000") << "the counter never shows a balance that is gone";
    panel->ResetSavedData();
    EXPECT_TRUE(store->entries().empty());
    EXPECT_FALSE(store->dirty());
    // The panel stays across the room change, and the room sees an empty store.
    openRoom("BathRoom");
    // The raw pointer panel is used again below, which is valid only because its object survives
    // the room change.
    EXPECT_NE(GameObject::find("TestPanel"), nullptr);
    EXPECT_EQ(coinsShown(), "0");
    EXPECT_TRUE(room()->gymLock->activeSelf());
    Log::takeNew();
    panel->OnButton_BearMaterial();
    EXPECT_EQ(PlayerPrefs::GetString(Scenes::PREVIOUS_LOADED_LEVEL), "BathRoom");
    EXPECT_FALSE(store->dirty());
    stepFrames(1);
    EXPECT_EQ(scene(), "Texture") << "the wardrobe opens";
}

}  // namespace
}  // namespace cubby::test
