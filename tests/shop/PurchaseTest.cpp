// The room manager's shop on the real rooms: set-up from the store, the question and answer
// pop-ups, the balance checks at the edges, and ownership that survives a room change.
#include <unistd.h>

#include <limits>
#include <optional>

#include "RoomFixture.h"
#include "character/AnimationHandler.h"

namespace cubby::test {
namespace {

// Buys rooms and instruments mostly through real taps: a button asks, OK buys, and the result is
// read from the pop-up's words, the store, the locks and the coin counter. Ownership is the
// presence of an item's key, and a room sets its locks from the store when it opens. The purchase
// takes its item from roomClicked, which the question sets; two tests set it by hand and call
// BuyRoom directly. GymPurchase repeats one purchase at different balances, and the last test
// checks when a purchase reaches the file.
class Shop : public RoomFixture {};

TEST_F(Shop, AFirstVisitWithNoStoreShowsEveryLockAndZeroCoins) {
    openRoom("MainRoom");
    ASSERT_NE(room(), nullptr);
    EXPECT_EQ(coinsShown(), "0");
    for (const char* b : {"Gym", "Playground"})
        EXPECT_TRUE(roomButton(b)->findChild("Lock Indicator")->activeInHierarchy()) << b;
    for (const char* i : {"Drums", "Violin", "Guitar", "Piano", "Sing"}) {
        GameObject* b = ui(std::string("Charachter Animations/Button - Animation ") + i);
        EXPECT_TRUE(b->activeInHierarchy()) << i << " is offered in the main room";
        EXPECT_TRUE(b->findChild("Lock Indicator")->activeInHierarchy()) << i;
    }
    EXPECT_TRUE(store->entries().empty()) << "setting up writes nothing";
    ASSERT_NE(room()->crossPromoButton, nullptr);
    EXPECT_FALSE(room()->crossPromoButton->activeSelf())
        << "hidden until there is an app to promote";
}

TEST_F(Shop, OwnedItemsLoseTheirLocksAndTheCounterShowsTheBalance) {
    PlayerPrefs::SetInt(Constants::MY_COINS, 1234);
    PlayerPrefs::SetInt(Scenes::PLAYGROUND_ROOM, 0);  // any value counts: ownership is presence
    PlayerPrefs::SetInt(Constants::ANIMATION_PIANO, 1);
    openRoom("MainRoom");
    EXPECT_EQ(coinsShown(), "1234");
    EXPECT_FALSE(room()->playGroundLock->activeInHierarchy());
    EXPECT_TRUE(room()->gymLock->activeInHierarchy());
    EXPECT_FALSE(room()->context.offer(InstrumentId::Piano).lock->activeInHierarchy());
    EXPECT_TRUE(room()->context.offer(InstrumentId::Guitar).lock->activeInHierarchy());
}

TEST_F(Shop, TheOfferedButtonsFormOneCentredBarAndTheOthersStayHidden) {
    // The main room offers five performances; they stand side by side, centred, in the order
    // of the room interface's table.
    openRoom("MainRoom");
    std::vector<float> xs;
    for (const char* i : {"Drums", "Violin", "Guitar", "Piano", "Sing"})
        xs.push_back(ui(std::string("Charachter Animations/Button - Animation ") + i)
                         ->getComponent<RectTransform>()
                         ->anchoredPosition.x);
    const float step = room()->instrumentBarStep.x;
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_FLOAT_EQ(xs[i] - xs[i - 1], step);
    // With five buttons and equal gaps a centred bar runs from -2 to +2 steps, so the outer two
    // cancel out.
    EXPECT_FLOAT_EQ(xs.front() + xs.back(), 0) << "centred";
    for (const char* i : {"Synthesizer", "Trumpet", "Whistle", "Harp", "Saxophone", "Xylophone",
                          "Mixer", "Flute", "Balaphone"})
        EXPECT_FALSE(
            ui(std::string("Charachter Animations/Button - Animation ") + i)->activeInHierarchy())
            << i;
    EXPECT_FALSE(room()->context.offer(InstrumentId::Flute).button)
        << "a button the room does not offer is not wired";
}

TEST_F(Shop, AnInstrumentTheRoomDoesNotOfferKeepsItsTemplateLockEvenWhenOwned) {
    PlayerPrefs::SetInt(Constants::ANIMATION_FLUTE, 1);
    openRoom("MainRoom");
    GameObject* flute = ui("Charachter Animations/Button - Animation Flute");
    EXPECT_FALSE(flute->activeSelf());
    // Uses activeSelf because the button itself is hidden; activeInHierarchy would be false
    // whatever the lock's own state.
    EXPECT_TRUE(flute->findChild("Lock Indicator")->activeSelf());
}

TEST_F(Shop, TheRoomYouAreInHasItsHighlightedButton) {
    for (const char* r : {"MainRoom", "BathRoom", "BedRoom"}) {
        openRoom(r);
        // Gives the path of the override picture, or an empty string when the button keeps its
        // normal one, so the checks also prove that the other two buttons are not highlighted.
        auto pic = [](const char* b) {
            auto* s = roomButton(b)->getComponent<Image>()->overrideSprite.get();
            return s ? s->path : std::string();
        };
        EXPECT_EQ(pic("Main"), std::string(r) == "MainRoom" ? "art/ui/mainRoomAlt.svg" : "") << r;
        EXPECT_EQ(pic("Bathroom"), std::string(r) == "BathRoom" ? "art/ui/bathRoomAlt.svg" : "")
            << r;
        EXPECT_EQ(pic("Bedroom"), std::string(r) == "BedRoom" ? "art/ui/bedRoomAlt.svg" : "") << r;
    }
}

// Buying the gym from the main room at the edges of the price.
struct GymCase {
    const char* name;
    std::optional<int> balance;  // nullopt: no "MyCoins" at all
    bool bought;
    const char* answer;
    std::string afterwards;  // the stored balance, as the runner prints it
};

class GymPurchase : public Shop, public ::testing::WithParamInterface<GymCase> {};

TEST_P(GymPurchase, OkBuysOnlyWhenTheBalanceCoversThePrice) {
    const GymCase& c = GetParam();
    if (c.balance) PlayerPrefs::SetInt(Constants::MY_COINS, *c.balance);
    openRoom("MainRoom");
    tap(roomButton("Gym"));
    EXPECT_EQ(popupText(), "Do you want to buy the Gym for 1000 coins?");
    EXPECT_TRUE(PopupPanel::isPopupPanelActive);
    EXPECT_EQ(room()->roomClicked, "Gym");
    tap(popupButton("OK"));
    EXPECT_EQ(popupText(), c.answer);
    EXPECT_EQ(popupCount(), 1) << "the question closed, the answer stays";
    EXPECT_EQ(PlayerPrefs::HasKey(Scenes::GYM_ROOM), c.bought);
    EXPECT_EQ(room()->gymLock->activeSelf(), !c.bought);
    // A refused purchase must not create a balance key where there was none.
    EXPECT_EQ(c.balance.has_value(), PlayerPrefs::HasKey(Constants::MY_COINS));
    if (c.balance) {
        EXPECT_EQ(std::to_string(PlayerPrefs::GetInt(Constants::MY_COINS)), c.afterwards);
    }
    EXPECT_GE(PlayerPrefs::GetInt(Constants::MY_COINS), 0);
    EXPECT_EQ(coinsShown(), c.afterwards);
}

// The price is 1000 and the limit is inclusive: 1500 leaves 500, exactly 1000 leaves 0, and 999 is
// refused and kept whole.
INSTANTIATE_TEST_SUITE_P(
    Balances, GymPurchase,
    ::testing::Values(GymCase{"Plenty", 1500, true, "Room Purchased Successfully..!", "500"},
                      GymCase{"Exactly", 1000, true, "Room Purchased Successfully..!", "0"},
                      GymCase{"OneTooFew", 999, false,
                              "You do not have enough coins to buy the room!", "999"},
                      GymCase{"NoBalance", std::nullopt, false,
                              "You do not have enough coins to buy the room!", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Shop, TheQuestionNamesTheCurrentPrice) {
    openRoom("MainRoom");
    // Set after the room's set-up, so the question must read the price at the tap.
    room()->gymCost = 750;
    tap(roomButton("Gym"));
    EXPECT_EQ(popupText(), "Do you want to buy the Gym for 750 coins?");
    // An open question covers the room buttons and refuses a second one, so it is closed before
    // the playground is tapped.
    tap(popupButton("Cancel"));
    tap(roomButton("Playground"));
    EXPECT_EQ(popupText(), "Do you want to buy the Playground room for 1000 coins?");
    EXPECT_EQ(room()->roomClicked, "PlayGround");
    // The scene may price the room: 750 coins buy the gym now.
    tap(popupButton("Cancel"));
    // 750 is enough only at the changed price; at the usual 1000 the same purchase would be
    // refused.
    PlayerPrefs::SetInt(Constants::MY_COINS, 750);
    tap(roomButton("Gym"));
    tap(popupButton("OK"));
    EXPECT_EQ(popupText(), "Room Purchased Successfully..!");
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::MY_COINS), 0);
}

TEST_F(Shop, ANegativePriceIsRefusedAndPaysNothing) {
    PlayerPrefs::SetInt(Constants::MY_COINS, 100);
    openRoom("MainRoom");
    // With the smallest int a plain balance check passes, since 100 is above it, and 100 minus it
    // does not fit in an int. The price therefore has to be refused before any subtraction.
    room()->gymCost = std::numeric_limits<int>::min();
    tap(roomButton("Gym"));
    Log::takeNew();
    tap(popupButton("OK"));
    EXPECT_FALSE(PlayerPrefs::HasKey(Scenes::GYM_ROOM));
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::MY_COINS), 100);
    EXPECT_TRUE(room()->gymLock->activeSelf());
    bool said = false;
    for (const auto& line : Log::takeNew())
        said = said || line.find("price of the Gym is -2147483648") != std::string::npos;
    EXPECT_TRUE(said);
}

TEST_F(Shop, CancelChangesNothingAndKeepsTheItemInMind) {
    PlayerPrefs::SetInt(Constants::MY_COINS, 5000);
    openRoom("MainRoom");
    tap(roomButton("Playground"));
    tap(popupButton("Cancel"));
    EXPECT_EQ(popupCount(), 0);
    EXPECT_FALSE(PopupPanel::isPopupPanelActive);
    EXPECT_EQ(room()->roomClicked, "PlayGround");
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::MY_COINS), 5000);
    EXPECT_FALSE(PlayerPrefs::HasKey(Scenes::PLAYGROUND_ROOM));
}

TEST_F(Shop, AnInstrumentButtonAsksThroughThePetAndBuysWithTheExactPrice) {
    PlayerPrefs::SetInt(Constants::MY_COINS, 300);
    openRoom("MainRoom");
    ASSERT_NE(AnimationHandler::_instance.get(), nullptr) << "the room has its pet controller";
    tap(ui("Charachter Animations/Button - Animation Violin"));
    EXPECT_EQ(popupText(), "Do you want to buy the Violin for 300 coins?");
    EXPECT_EQ(room()->roomClicked, Constants::ANIMATION_VIOLIN);
    tap(popupButton("OK"));
    EXPECT_EQ(popupText(), "Violin Purchased Successfully..!");
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::MY_COINS), 0);
    EXPECT_TRUE(PlayerPrefs::HasKey(Constants::ANIMATION_VIOLIN));
    EXPECT_FALSE(room()->context.offer(InstrumentId::Violin).lock->activeSelf());
    EXPECT_EQ(coinsShown(), "0");
}

TEST_F(Shop, SingingIsCheaperAndEveryItemHasItsOwnWords) {
    struct Case {
        const std::string& id;
        int balance;
        const char* answer;
    };
    // Singing costs 200 and the other two 300, each tried at the limit: 200 buys and 199 does not,
    // 300 buys and 299 does not. The balaphone is sold here although the main room keeps its
    // button hidden.
    const Case cases[] = {
        {Constants::ANIMATION_SING, 200, "Singing Purchased Successfully..!"},
        {Constants::ANIMATION_DRUMS, 299, "You do not have enough coins to buy the Drums!"},
        {Constants::ANIMATION_BALAPHONE, 300, "Balaphone Purchased Successfully..!"},
        {Constants::ANIMATION_SING, 199, "You do not have enough coins to buy the Singing!"},
    };
    openRoom("MainRoom");
    for (const Case& c : cases) {
        // Clears the ownership left by the case before, so the second Sing case starts as unowned
        // as the first.
        store->deleteAll();
        PlayerPrefs::SetInt(Constants::MY_COINS, c.balance);
        room()->roomClicked = c.id;
        room()->BuyRoom();
        EXPECT_EQ(popupText(), c.answer) << c.id;
        stepFrames(1);
        tap(popupButton("OK"));  // one pop-up at a time: the answer goes before the next buy
    }
}

TEST_F(Shop, AnUnknownItemBuysNothing) {
    PlayerPrefs::SetInt(Constants::MY_COINS, 5000);
    openRoom("MainRoom");
    // The id matches nothing the room sells, so BuyRoom ends without an answer although 5000 coins
    // are there.
    room()->roomClicked = "Texture_1";
    room()->BuyRoom();
    EXPECT_EQ(popupCount(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(Constants::MY_COINS), 5000);
}

TEST_F(Shop, ReEnteringARoomAfterAPurchaseShowsItUnlocked) {
    PlayerPrefs::SetInt(Constants::MY_COINS, 2000);
    openRoom("MainRoom");
    tap(roomButton("Playground"));
    tap(popupButton("OK"));
    openRoom("BathRoom");
    EXPECT_FALSE(room()->playGroundLock->activeSelf()) << "locks are rebuilt from the store";
    EXPECT_TRUE(room()->gymLock->activeSelf());
    EXPECT_EQ(coinsShown(), "1000");
    openRoom("MainRoom");
    EXPECT_FALSE(room()->playGroundLock->activeSelf());
}

TEST_F(Shop, TheDebitAndTheOwnershipReachTheFileTogether) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("cubby-shop-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left, so the store starts new.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        Store onFile(dir / "store.sqlite3");
        // From here PlayerPrefs works on a local store, so it has to be pointed back at the
        // fixture's store before the block ends.
        PlayerPrefs::use(&onFile);
        // The hook saves at a room change. It holds a reference to onFile, so it is taken off
        // again before that store is gone.
        SceneManager::get().beforeSwitch = [&onFile] { onFile.save(); };
        PlayerPrefs::SetInt(Constants::MY_COINS, 1000);
        // Puts the 1000 in the file first, so the next look can tell an unsaved purchase from a
        // balance never written.
        onFile.save();
        openRoom("MainRoom");
        tap(roomButton("Gym"));
        tap(popupButton("OK"));
        {
            // A second Store reads the file itself and sees only what has been saved, while
            // PlayerPrefs already holds the purchase in memory.
            Store peek(dir / "store.sqlite3");
            EXPECT_EQ(peek.getInt(Constants::MY_COINS), 1000)
                << "a purchase does not flush on its own";
            EXPECT_FALSE(peek.hasKey(Scenes::GYM_ROOM));
        }
        EXPECT_TRUE(onFile.dirty());
        openRoom("BathRoom");  // the write-back at the room change
        // The balance of 0 and the gym's key arrive with the same room change; before it the file
        // showed neither.
        Store peek(dir / "store.sqlite3");
        EXPECT_EQ(peek.getInt(Constants::MY_COINS), 0);
        EXPECT_TRUE(peek.hasKey(Scenes::GYM_ROOM));
        // The order matters: the hook goes first, then the world is cleared while onFile is still
        // alive for anything its objects do on the way out, and only then does the fixture's store
        // take over.
        SceneManager::get().beforeSwitch = nullptr;
        World::get().clear();
        PlayerPrefs::use(store.get());
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace cubby::test
