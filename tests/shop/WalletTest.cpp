// Every way the game earns and spends coins, on the real scenes: each moves the saved balance
// and every coin counter on screen in the same frame, and the credits stop at the top of the
// integer range instead of wrapping below 0. Beside them, the wallet's own rules: a debit is
// all or nothing and refuses a price below 0, a credit never takes coins away, and a counter
// that is gone is never called.
#include <climits>
#include <functional>
#include <optional>
#include <vector>

#include "../startup/StartupFixture.h"
#include "care/AnimationEventTriggerScript.h"
#include "care/ChoseTextureButtons.h"
#include "catalogue/CoinCounter.h"
#include "catalogue/Wallet.h"
#include "engine/render/TextMesh.h"
#include "minigames/fairy/FairyGameManager.h"
#include "minigames/jumper/EntryCounterScript.h"
#include "minigames/jumper/GUIManager.h"
#include "minigames/jumper/GameManager.h"
#include "minigames/ninja/MenuScene.h"
#include "shop/AddCoinsMiniGameSaveChristmas.h"
#include "shop/Testing.h"

namespace cubby::test {
namespace {

// What changes the balance, where, and by how much.
enum class Kind { Credit, Debit, SetTo, FirstLaunch };

struct Way {
    const char* name;
    const char* scene;
    std::function<void()> prepare;  // after the scene opened, before the balance is read
    std::function<void()> act;      // the change itself, or what starts it
    Kind kind;
    int amount;
    int countersShown;  // coin counters on screen in that scene
};

// The balance after the change, from `before` (nullopt: no balance yet).
int expectedAfter(const Way& w, std::optional<int> before) {
    const long long b = before.value_or(0);
    switch (w.kind) {
        case Kind::Debit:
            return static_cast<int>(b - w.amount);
        case Kind::Credit:
            return static_cast<int>(std::min<long long>(b + w.amount, INT_MAX));
        case Kind::SetTo:
        case Kind::FirstLaunch:
            return w.amount;
    }
    return 0;
}

class Coins : public StartupFixture {
  protected:
    void SetUp() override {
        StartupFixture::SetUp();
        openSplashWithInstantAdverts();
    }
    void TearDown() override {
        Screen::setOrientation(ScreenOrientation::Portrait);
        MenuScene::resetShared();
        StartupFixture::TearDown();
    }

    /// The texts of every coin counter active on screen, by path.
    static std::vector<std::pair<std::string, std::string>> counters() {
        std::vector<std::pair<std::string, std::string>> out;
        World::get().forEachDepthFirst([&](GameObject* o) {
            if (o->isDestroyed() || !o->activeInHierarchy()) return;
            if (o->name != "CoinsNumber" && o->name != "Novci") return;
            if (Text* t = o->getComponent<Text>()) out.emplace_back(o->path(), t->text);
        });
        return out;
    }
    static std::optional<int> stored() {
        if (!PlayerPrefs::HasKey(Constants::MY_COINS)) return std::nullopt;
        return PlayerPrefs::GetInt(Constants::MY_COINS);
    }
    static void press(GameObject* g) {
        ASSERT_NE(g, nullptr);
        Vec2 p;
        for (auto& c : g->components())
            if (auto* t = dynamic_cast<PointerTarget*>(c.get())) t->pointerCenter(p);
        Input::pointerDown(p);
        stepFrames(1);
        Input::pointerUp(p);  // the release frame is the caller's
    }

    /// The developer's test panel, made for one call (it would stay across scenes).
    static Testing* testPanel() {
        GameObject* g = GameObject::create("TestPanel");
        destroy(g);
        return g->addComponent<Testing>();
    }

    static std::vector<Way> everyWay() {
        auto room = [] { return RoomUIManager::instance.get(); };
        auto buy = [room](const std::string& id) {
            return [room, id] {
                room()->roomClicked = id;
                room()->BuyRoom();
            };
        };
        auto reward = [] { AdvertisementsManager::instance->shouldRewardUser = true; };
        return {
            {"the gym, through the pop-up's OK", "MainRoom", [] {},
             [] {
                 press(roomButton("Gym"));
                 stepFrames(1);
                 press(popupButton("OK"));
             },
             Kind::Debit, 1000, 1},
            {"the violin", "MainRoom", [] {}, buy(Constants::ANIMATION_VIOLIN), Kind::Debit, 300,
             1},
            {"singing", "BathRoom", [] {}, buy(Constants::ANIMATION_SING), Kind::Debit, 200, 1},
            {"the White Tiger", "Texture", [] {},
             [] {
                 ChoseTextureButtons::instance->roomClicked = Constants::TEXTURE_1;
                 ChoseTextureButtons::instance->BuyRoom();
             },
             Kind::Debit, 500, 1},
            {"a rewarded video in the free-coins scene", "FreeCoinsScene", [] {}, reward,
             Kind::Credit, 50, 1},
            {"a rewarded video in a room", "Gym", [] {}, reward, Kind::Credit, 50, 1},
            {"a rewarded video under the information pop-up", "MainScene",
             [] {
                 MainScene::_instance->showInfoPanel();
                 stepFrames(2);
             },
             reward, Kind::Credit, 50, 1},
            {"the sleep bonus", "BedRoom", [] {},
             [] {
                 World::get()
                     .findByPath("EnergyCanvas/BonusCoin")
                     ->getComponent<AnimationEventTriggerScript>()
                     ->BonusCoin();
             },
             Kind::Credit, 5, 1},
            {"the test panel's hundred", "MainRoom", [] {}, [] { testPanel()->Add100(); },
             Kind::Credit, 100, 1},
            {"the test panel's lots of coins", "MainRoom", [] {},
             [] { testPanel()->LotsOfCoins(); }, Kind::SetTo, 10000, 1},
            {"the jumper's 125 m", "Main", [] {},
             [] {
                 auto* game = World::get().findByPath("@GameManager")->getComponent<GameManager>();
                 game->score = 125;
                 game->endGame();
             },
             Kind::Credit, 12, 0},
            {"the ninja's 57 points", "MenuScene", [] { MenuScene::scoreNum = 57; },
             [] { SceneManager::get().loadScene("GameOverScene"); }, Kind::Credit, 5, 0},
            {"the fairy game's 23.45", "FairyGame", [] {},
             [] {
                 FairyGameManager* game = FairyGameManager::instance.get();
                 game->distanceValue->text = "23.45";
                 game->GameComplete();
             },
             Kind::Credit, 2, 0},
            {"a result screen's 161", "MiniGamesScene", [] {},
             [] {
                 GameObject* board = GameObject::create("Board");
                 board->addComponent<TextMesh>()->text = "161";
                 GameObject* screen = GameObject::create("ResultScreen");
                 screen->setActive(false);
                 screen->addComponent<AddCoinsMiniGameSaveChristmas>()->scoreObject = board;
                 screen->setActive(true);
             },
             Kind::Credit, 2, 0},
            {"the first launch", "MiniGamesScene", [] {},
             [] { SceneManager::get().loadScene("MainScene"); }, Kind::FirstLaunch, 100, 0},
        };
    }

    // Runs every way from one starting balance (nullopt: none, for the first launch) and checks,
    // on the first frame the saved balance differs, that it is right, that every counter shows it,
    // that it was announced once and that the earnings are saved at once.
    void runEveryWay(std::optional<int> start) {
        for (const Way& w : everyWay()) {
            if ((w.kind == Kind::FirstLaunch) != !start.has_value()) continue;
            SCOPED_TRACE(w.name);
            GUIManager::isSoundOn = true;
            GUIManager::isRestart = false;
            GUIManager::isIngame = false;
            EntryCounterScript::instanceRef.reset();
            MenuScene::resetShared();
            PopupPanel::isPopupPanelActive = false;
            Time::setTimeScale(1);
            for (const std::string& k :
                 {Constants::MY_COINS, Constants::TEXTURE_1, Constants::TEXTURE_MATERIAL,
                  Scenes::GYM_ROOM, Constants::ANIMATION_VIOLIN, Constants::ANIMATION_SING})
                PlayerPrefs::DeleteKey(k);
            if (start) PlayerPrefs::SetInt(Constants::MY_COINS, *start);
            ASSERT_TRUE(SceneManager::get().loadSceneNow(w.scene)) << w.scene;
            stepFrames(2);
            w.prepare();
            const std::optional<int> before = stored();
            for (const auto& [path, text] : counters())
                EXPECT_EQ(text, std::to_string(before.value_or(0))) << path << " before";
            std::vector<Wallet::Change> heard;
            Wallet::Listening ear =
                Wallet::listen([&heard](const Wallet::Change& c) { heard.push_back(c); });
            PlayerPrefs::Save();

            w.act();
            for (int frame = 0; stored() == before && frame < 60; ++frame) stepFrames(1);

            const int after = expectedAfter(w, before);
            ASSERT_EQ(stored(), std::optional<int>(after)) << "the saved balance";
            const auto shown = counters();
            EXPECT_EQ(static_cast<int>(shown.size()), w.countersShown);
            for (const auto& [path, text] : shown)
                EXPECT_EQ(text, std::to_string(after)) << path << " in the frame of the change";
            ASSERT_EQ(heard.size(), 1u) << "announced once";
            EXPECT_EQ(heard[0].before, before.value_or(0));
            EXPECT_EQ(heard[0].after, after);
            // The earnings are flushed at once; purchases, the first launch and the test panel
            // are left to the write-back.
            const bool flushed = w.kind == Kind::Credit &&
                                 std::string(w.name).find("test panel") == std::string::npos;
            if (flushed) {
                EXPECT_FALSE(store->dirty()) << "saved at once";
            }
            if (w.kind == Kind::Debit || w.kind == Kind::FirstLaunch) {
                EXPECT_TRUE(store->dirty()) << "left to the write-back";
            }
        }
    }
};

TEST_F(Coins, EveryEarnerAndSpenderMovesTheBalanceAndEveryCounterInTheSameFrame) {
    runEveryWay(2000);
    runEveryWay(std::nullopt);
}

TEST_F(Coins, NearTheTopEveryEarnerStopsAtTheLargestBalanceInsteadOfWrapping) {
    // 2147483645 + 5 for the sleep bonus once showed -2147483646.
    runEveryWay(INT_MAX - 2);
}

// The wallet's rules on their own, with an in-memory store and no scene.
class WalletRules : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayerPrefs::use(&s);
        Log::setEcho(false);
    }
    void TearDown() override {
        Log::setEcho(true);
        PlayerPrefs::use(nullptr);
    }
    /// An empty store, or one holding only this balance, and no log lines yet.
    void startWith(std::optional<int> balance) {
        s.deleteAll();
        if (balance) s.setInt(Constants::MY_COINS, *balance);
        Log::takeNew();
    }
    /// The stored balance is `after` (nullopt: still none).
    void expectStored(std::optional<int> after) const {
        EXPECT_EQ(s.hasKey(Constants::MY_COINS), after.has_value());
        if (after) {
            EXPECT_EQ(s.getInt(Constants::MY_COINS), *after);
        }
    }
    Store s;
};

TEST_F(WalletRules, ADebitIsAllOrNothingAndNeverGoesBelowZero) {
    struct Case {
        std::optional<int> balance;
        int price;
        Wallet::Debit result;
        std::optional<int> after;
    } cases[] = {
        {300, 300, Wallet::Debit::Paid, 0},
        {299, 300, Wallet::Debit::TooFew, 299},
        {std::nullopt, 1, Wallet::Debit::TooFew, std::nullopt},
        {-5, 0, Wallet::Debit::TooFew, -5},
        {100, -1, Wallet::Debit::BadPrice, 100},
        {100, INT_MIN, Wallet::Debit::BadPrice, 100},
        {INT_MAX, INT_MAX, Wallet::Debit::Paid, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        startWith(c.balance);
        int heard = 0;
        Wallet::Listening ear = Wallet::listen([&heard](const Wallet::Change&) { ++heard; });
        EXPECT_EQ(Wallet::debit(c.price, "Violin"), c.result);
        expectStored(c.after);
        EXPECT_EQ(heard, c.result == Wallet::Debit::Paid ? 1 : 0);
        const auto lines = Log::takeNew();
        EXPECT_EQ(lines.size(), c.result == Wallet::Debit::BadPrice ? 1u : 0u);
        if (!lines.empty()) {
            EXPECT_NE(lines[0].find("the price of the Violin is " + std::to_string(c.price)),
                      std::string::npos)
                << lines[0];
        }
    }
}

TEST_F(WalletRules, ACreditNeverTakesCoinsAwayAndSaysWhatTheTopLeftOut) {
    struct Case {
        std::optional<int> balance;
        int amount;
        bool onlyToABalance;
        int added;
        std::optional<int> after;
        const char* said;  // a log line holding this, or "" for none
    } cases[] = {
        {10, 5, false, 5, 15, ""},
        {std::nullopt, 5, false, 5, 5, ""},
        {std::nullopt, 5, true, 0, std::nullopt, ""},
        {-3, 5, false, 5, 2, ""},
        {10, -5, false, 0, 10, "a credit must be 0 or more"},
        {INT_MAX - 2, 5, false, 2, INT_MAX, "3 of the 5 coins for the sleep bonus"},
        {INT_MAX, 50, true, 0, INT_MAX, "50 of the 50 coins"},
        {INT_MAX, 0, false, 0, INT_MAX, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.balance.value_or(-1)) + " + " + std::to_string(c.amount));
        startWith(c.balance);
        EXPECT_EQ(Wallet::credit(c.amount, "the sleep bonus", {.onlyToABalance = c.onlyToABalance}),
                  c.added);
        expectStored(c.after);
        bool said = false;
        for (const auto& l : Log::takeNew()) said = said || l.find(c.said) != std::string::npos;
        EXPECT_EQ(said, *c.said != '\0');
    }
}

TEST_F(WalletRules, ACounterThatIsGoneIsNeverCalledAndOneThatStoppedHearsNothing) {
    int first = 0, second = 0;
    std::optional<Wallet::Listening> a =
        Wallet::listen([&first](const Wallet::Change&) { ++first; });
    Wallet::Listening b = Wallet::listen([&second](const Wallet::Change&) { ++second; });
    Wallet::credit(1, "a test", {.saveNow = false});
    a.reset();
    Wallet::credit(1, "a test", {.saveNow = false});
    Wallet::Listening moved = std::move(b);
    Wallet::announce("a test");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 3) << "a moved registration keeps listening";
    moved.stop();
    Wallet::credit(1, "a test", {.saveNow = false});
    EXPECT_EQ(second, 3);
    EXPECT_EQ(s.getInt(Constants::MY_COINS), 3);
}

}  // namespace
}  // namespace cubby::test
