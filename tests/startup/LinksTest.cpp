// Outside addresses from the title scene: the rate panel's stars and its store and mail links,
// the information pop-up's links, and the grown-up gate in front of all of them. The addresses
// are read from a recording stand-in of the platform's opener, so nothing really opens.
#include "GateAnswer.h"
#include "StartupFixture.h"
#include "ads/RateMe.h"

namespace cubby::test {
namespace {

// Taps through the title scene's rate panel and information pop-up and compares the addresses that
// reach the recorder. SetUp leaves the rate panel open with the grown-up gate off, so a tap on a
// link is recorded with no question between. Gate builds on this and switches the gate on
// afterwards, so there the same taps raise the question first. Tests that need another panel have
// to close the rate panel themselves.
class Links : public StartupFixture {
  protected:
    void SetUp() override {
        StartupFixture::SetUp();
        // Set after the base SetUp, which puts the services back to their defaults and would undo
        // an earlier change.
        Services::settings().grownUpGate = false;
        openRoom("MainScene");
        tap(at("TitleCanvas/Button - Rate"));
    }
    RateMe* rate() const { return at("PanelsCanvas/RateMePanel")->getComponent<RateMe>(); }
    void star(int k) { tap(at("PanelsCanvas/RateMePanel/Card/Stars/" + std::to_string(k))); }
    void action() { tap(at("PanelsCanvas/RateMePanel/Card/Button - Rate")); }
    void moreApps() { tap(at("PanelsCanvas/RateMePanel/Card/Button - MoreApps")); }
    // The override sprite tells which of its two jobs the button shows: rateSprite for the store,
    // contactSprite for the feedback mail.
    std::shared_ptr<Sprite> actionLook() const {
        return at("PanelsCanvas/RateMePanel/Card/Button - Rate")
            ->getComponent<Image>()
            ->overrideSprite;
    }
    int redStars() const {
        int n = 0;
        for (auto& s : rate()->starImages) n += s.get()->overrideSprite == rate()->redStar;
        return n;
    }
    // The marker makes a failed comparison readable when nothing was opened, and keeps last() off
    // an empty list.
    std::string last() const { return urls.opened().empty() ? "<nothing>" : urls.last(); }
};

// Subject and body are percent-escaped: "Cubby%27s%20House" stands for "Cubby's House".
const char* kFeedback =
    "mailto:support@cubbyshouse.example?subject=Cubby%27s%20House%20feedback&body=Please%20share%"
    "20your%20valuable%20feedback%20and%20suggestions%20so%20that%20we%20can%20improve%20the%"
    "20game.";

TEST_F(Links, TheRatingStartsAtFiveAndRatesInTheStore) {
    EXPECT_EQ(rate()->Starval, 5);
    EXPECT_EQ(redStars(), 5);
    EXPECT_EQ(actionLook(), rate()->rateSprite);
    action();
    EXPECT_EQ(last(), "https://play.google.com/store/apps/details?id=com.cubbyshouse.cubby");
}

TEST_F(Links, ThreeStarsOrFewerSendFeedbackFourGoBackToRating) {
    star(3);
    EXPECT_EQ(rate()->Starval, 3);
    EXPECT_EQ(redStars(), 3);
    EXPECT_EQ(actionLook(), rate()->contactSprite);
    action();
    EXPECT_EQ(last(), kFeedback);
    // Going down from three to one must also turn the second and third stars back.
    star(1);
    EXPECT_EQ(redStars(), 1);
    star(4);
    EXPECT_EQ(actionLook(), rate()->rateSprite);
    action();
    EXPECT_EQ(last(), "https://play.google.com/store/apps/details?id=com.cubbyshouse.cubby");
}

TEST_F(Links, EachStoreHasItsOwnPagesAndTheLastOneNone) {
    struct Case {
        SelectStore store;
        const char* rate;
        const char* more;
    };
    for (const Case& c :
         {Case{SelectStore::Google_Play,
               "https://play.google.com/store/apps/details?id=com.cubbyshouse.cubby",
               "https://play.google.com/store/apps/developer?id=Cubby+House+Games"},
          Case{SelectStore::Amazon_Store,
               "https://www.amazon.com/gp/mas/dl/android?p=com.cubbyshouse.cubby",
               "https://www.amazon.com/gp/mas/dl/android?p=com.cubbyshouse.cubby&showAll=1"},
          Case{SelectStore::App_Store, nullptr, nullptr}}) {
        // The store is changed on the live component, so the buttons must look it up when pressed
        // and not once at the start.
        rate()->Store = c.store;
        urls.clear();
        action();
        moreApps();
        moreApps();  // a second press finds no spaces left and opens the same page
        std::vector<std::string> want;
        // The order is that of the presses: rate once, then more apps twice. For App_Store the
        // list stays empty, so all three presses must open nothing.
        if (c.rate) want = {c.rate, c.more, c.more};
        EXPECT_EQ(urls.opened(), want);
    }
    // The spaces were replaced in the field itself, and the later presses left the plus signs as
    // they were.
    EXPECT_EQ(rate()->channelName, "Cubby+House+Games");
}

TEST_F(Links, TheMailEscapingPutsPercentTwentyForSpacesAndEscapesTheRest) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A real plus becomes %2B, so it cannot be taken for a space. The accented letter is two bytes
    // in UTF-8 and each is escaped by itself, giving %C3%A9. In the literal, the space after \xa9
    // also ends the hex escape; a hex digit there would be read into it.
    for (const Case& c :
         {Case{"Cubby feedback", "Cubby%20feedback"}, Case{"a+b&c=d", "a%2Bb%26c%3Dd"},
          Case{"caf\xc3\xa9 ok?", "caf%C3%A9%20ok%3F"}, Case{"", ""}})
        EXPECT_EQ(RateMe::MyEscapeURL(c.in), c.out) << c.in;
}

TEST_F(Links, TheBackKeyAndCloseDismissTheRatePanel) {
    // SetUp left the panel open, so the back key has something to close; the button then opens it
    // again for the second way out.
    backKey();
    EXPECT_FALSE(shown("PanelsCanvas/RateMePanel"));
    tap(at("TitleCanvas/Button - Rate"));
    tap(at("PanelsCanvas/RateMePanel/Card/Button - Close"));
    EXPECT_FALSE(shown("PanelsCanvas/RateMePanel"));
}

TEST_F(Links, TheInformationPopUpShowsTheBalanceAndOpensItsLinks) {
    tap(at("PanelsCanvas/RateMePanel/Card/Button - Close"));
    // With no stored balance the pop-up must show 0, whatever was saved before.
    PlayerPrefs::DeleteKey(Constants::MY_COINS);
    tap(at("TitleCanvas/Button - Info"));
    EXPECT_EQ(at("PopupCanvasInfo(Clone)/InfoPanel/Money/Novci")->getComponent<Text>()->text, "0");
    EXPECT_TRUE(InfoPanel::isInfoPanelActive);
    urls.clear();
    // The pop-up has to stay open through all six presses, as each button is looked up beneath it.
    // The expected list follows the order of these names.
    for (const char* b : {"Music", "Pictures", "Code", "Thanks", "Licence", "Privacy"})
        tap(at(std::string("PopupCanvasInfo(Clone)/InfoPanel/Button - ") + b));
    EXPECT_EQ(urls.opened(),
              (std::vector<std::string>{"https://cubbyshouse.example/credits/music",
                                        "https://cubbyshouse.example/credits/pictures",
                                        "https://cubbyshouse.example/credits/code",
                                        "https://cubbyshouse.example/credits/thanks",
                                        "https://creativecommons.org/licenses/by/3.0/",
                                        "https://cubbyshouse.example/privacy"}));
    tap(at("PopupCanvasInfo(Clone)/InfoPanel/Button - Close"));
    EXPECT_EQ(at("PopupCanvasInfo(Clone)"), nullptr);
    // The flag is static and outlives the pop-up, so closing has to clear it.
    EXPECT_FALSE(InfoPanel::isInfoPanelActive);
}

class Gate : public Links {
  protected:
    void SetUp() override {
        Links::SetUp();
        // Links::SetUp switches the gate off, so it can only be switched on after that call.
        Services::settings().grownUpGate = true;
    }
    // Null once the gate has closed, so the tests look it up again after each action() and do not
    // keep the pointer.
    GrownUpGatePanel* gate() const {
        GameObject* g = GrownUpGate::panel();
        return g ? g->getComponent<GrownUpGatePanel>() : nullptr;
    }
    // Gives the digits as they lie on the card, larger y first and then smaller x. The key weighs
    // y a thousandfold: a digit at (100, 0) gets 100 and one at (-100, -50) gets 49900, so the
    // upper one comes first. This holds while rows lie further apart than a thousandth of the
    // card's spread in x.
    std::string order() const {
        std::vector<std::pair<float, int>> places;
        for (int d = 0; d <= 9; ++d) {
            Vec2 p = at("GrownUpGate(Clone)/Card/Digits/Digit " + std::to_string(d))
                         ->getComponent<RectTransform>()
                         ->anchoredPosition;
            places.push_back({-p.y * 1000 + p.x, d});
        }
        std::sort(places.begin(), places.end());
        std::string s;
        for (auto& [k, d] : places) s += std::to_string(d);
        return s;
    }
};

TEST_F(Gate, OnlyTheRightAnswerOpensTheAddressAWrongOneOrCloseReturnToTheGame) {
    // The question is in words: a child who cannot read yet cannot answer it.
    action();
    ASSERT_NE(gate(), nullptr);
    EXPECT_TRUE(urls.opened().empty()) << "nothing opens before the answer";
    const std::string q = at("GrownUpGate(Clone)/Card/Question")->getComponent<Text>()->text;
    // rfind with position 0 looks only at the start, so this asks whether the text begins with
    // "Tap ".
    EXPECT_EQ(q.rfind("Tap ", 0), 0u) << q;
    EXPECT_EQ(q.find_first_of("0123456789"), std::string::npos) << q;
    tap(at("GrownUpGate(Clone)/Card/Button - Close"));
    EXPECT_EQ(GrownUpGate::panel(), nullptr);

    // Wrong at each step: a wrong digit, or the right last digit let go before its ring is
    // full, or the wrong last digit held the whole time. Each closes the gate and opens nothing.
    struct Case {
        int wrongAt;  // the digit that goes wrong (0 .. 3)
        bool held;    // the last digit held 3 s (else a tap)
    };
    // The last case, -1, gets every digit right but only taps the last one. The held flag matters
    // only to a case that reaches the last digit.
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{2, false}, Case{3, false},
                          Case{3, true}, Case{-1, false}}) {
        action();
        ASSERT_NE(gate(), nullptr);
        for (int i = 0; i < GrownUpGate::kDigits; ++i) {
            int d = gateDigit(gate(), i);
            // The next digit is always a different one that has a key: 4 becomes 5 and 9 becomes
            // 0.
            if (i == c.wrongAt) d = (d + 1) % 10;
            bool last = i == GrownUpGate::kDigits - 1;
            pressGateKey(d, last && c.held ? GrownUpGate::kHoldSeconds + 0.1f : 0);
            // A wrong digit closes the gate, and gateDigit would then read the answer through a
            // null pointer.
            if (i == c.wrongAt) break;
        }
        stepFrames(1);
        // The message runs both values together: 31 is the wrong last digit held, 30 the same
        // digit tapped.
        EXPECT_EQ(GrownUpGate::panel(), nullptr) << c.wrongAt << c.held;
        EXPECT_TRUE(urls.opened().empty()) << c.wrongAt << c.held;
    }

    // Held a moment short of the ring: still a tap.
    action();
    // With a hold of 3 s this is 2.7 s, or 162 frames where 180 are needed.
    answerGate(GrownUpGate::kHoldSeconds - 0.3f);
    EXPECT_EQ(GrownUpGate::panel(), nullptr);
    EXPECT_TRUE(urls.opened().empty());

    action();
    answerGate();
    EXPECT_EQ(GrownUpGate::panel(), nullptr);
    EXPECT_EQ(urls.opened(),
              std::vector<std::string>{
                  "https://play.google.com/store/apps/details?id=com.cubbyshouse.cubby"});
}

TEST_F(Gate, TheTypedDigitsAndTheRingShowHowFarTheAnswerHasGot) {
    action();
    ASSERT_NE(gate(), nullptr);
    Text* typed = at("GrownUpGate(Clone)/Card/Typed")->getComponent<Text>();
    EXPECT_EQ(typed->text, "_ _  then  _ _");
    pressGateKey(gateDigit(gate(), 0), 0);
    pressGateKey(gateDigit(gate(), 1), 0);
    EXPECT_EQ(typed->text, std::to_string(gateDigit(gate(), 0)) + " " +
                               std::to_string(gateDigit(gate(), 1)) + "  then  _ _");
    pressGateKey(gateDigit(gate(), 2), 0);
    EXPECT_FALSE(shown("GrownUpGate(Clone)/Card/Digits/HoldRing"));
    // Half the hold: the ring is half full over the key held.
    Vec2 p = gateKey(gateDigit(gate(), 3));
    // Pressed by hand, as pressGateKey would let go before the ring could be looked at.
    Input::pointerDown(p);
    // 90 frames are 1.5 s of the 3 s hold, so the ring should stand at 0.5; the margin of 0.02 is
    // about three frames.
    stepFrames(90);
    EXPECT_TRUE(shown("GrownUpGate(Clone)/Card/Digits/HoldRing"));
    EXPECT_NEAR(at("GrownUpGate(Clone)/Card/Digits/HoldRing")->getComponent<Image>()->fillAmount,
                0.5, 0.02);
    EXPECT_TRUE(urls.opened().empty());
    // Together with the 90 before, this makes 185 frames, just past the 180 of a full ring.
    stepFrames(95);
    EXPECT_EQ(urls.opened().size(), 1u) << "opens when the ring is full, before the finger lifts";
    // The gate is gone by now and its key can't be found, so the release uses the point kept from
    // the press.
    Input::pointerUp(p);
    stepFrames(1);
}

TEST_F(Gate, TheGrownUpsPageOpensOnlyBehindTheGate) {
    int opened = 0;
    ASSERT_TRUE(GrownUpGate::open([&] { ++opened; }, "the grown-ups' page"));
    tap(at("GrownUpGate(Clone)/Card/Button - Close"));
    EXPECT_EQ(opened, 0);
    // Had the closed gate kept its callback, the count after this answer could be 2 and not 1.
    ASSERT_TRUE(GrownUpGate::open([&] { ++opened; }, "the grown-ups' page"));
    answerGate();
    EXPECT_EQ(opened, 1);
    Services::settings().grownUpGate = false;
    ASSERT_TRUE(GrownUpGate::open([&] { ++opened; }, "the grown-ups' page"));
    EXPECT_EQ(opened, 2) << "at once with the gate off";
}

TEST_F(Gate, TheDigitsTakeANewOrderEachTimeAndTheSumsChange) {
    std::set<std::string> orders, questions;
    for (int i = 0; i < 6; ++i) {
        action();
        ASSERT_NE(gate(), nullptr);
        orders.insert(order());
        questions.insert(at("GrownUpGate(Clone)/Card/Question")->getComponent<Text>()->text);
        tap(at("GrownUpGate(Clone)/Card/Button - Close"));
        stepFrames(1);
    }
    // One repeat in six rounds is let through, since a new order or sum may happen to match an
    // earlier one.
    EXPECT_GE(orders.size(), 5u);
    EXPECT_GE(questions.size(), 5u);
}

TEST_F(Gate, AddressesOtherThanWebAndMailAreRefusedWithOrWithoutTheGate) {
    for (bool on : {true, false}) {
        Services::settings().grownUpGate = on;
        EXPECT_FALSE(GrownUpGate::openURL("file:///etc/passwd"));
        EXPECT_FALSE(GrownUpGate::openURL("javascript:alert(1)"));
        // The address is turned down before any question is asked, so no gate may be left up even
        // when it is switched on.
        EXPECT_EQ(GrownUpGate::panel(), nullptr);
    }
    EXPECT_TRUE(urls.opened().empty());
}

}  // namespace
}  // namespace cubby::test
