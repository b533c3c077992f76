// Outside addresses from the title scene: the rate panel's stars and its store and mail links,
// the information pop-up's links, and the grown-up gate in front of all of them. The addresses
// are read from a recording stand-in of the platform's opener, so nothing really opens.
#include "StartupFixture.h"
#include "ads/RateMe.h"

namespace cubby::test {
namespace {

class Links : public StartupFixture {
  protected:
    void SetUp() override {
        StartupFixture::SetUp();
        // The gate is off here so that a press opens its address at once and these tests can look
        // at the addresses alone. Gate, further down, turns it on again.
        Services::settings().grownUpGate = false;
        openRoom("MainScene");
        // Each test starts with the rate panel already open; one that needs the title scene's
        // other buttons closes it first.
        tap(at("TitleCanvas/Button - Rate"));
    }
    RateMe* rate() const { return at("PanelsCanvas/RateMePanel")->getComponent<RateMe>(); }
    void star(int k) { tap(at("PanelsCanvas/RateMePanel/Card/Stars/" + std::to_string(k))); }
    void action() { tap(at("PanelsCanvas/RateMePanel/Card/Button - Rate")); }
    void moreApps() { tap(at("PanelsCanvas/RateMePanel/Card/Button - MoreApps")); }
    // The sprite laid over the button tells which action it will take: rateSprite for the store,
    // contactSprite for the mail.
    std::shared_ptr<Sprite> actionLook() const {
        return at("PanelsCanvas/RateMePanel/Card/Button - Rate")
            ->getComponent<Image>()
            ->overrideSprite;
    }
    // Counts the stars whose override is the very sprite object the panel holds as redStar. Each
    // comparison adds 0 or 1.
    int redStars() const {
        int n = 0;
        for (auto& s : rate()->starImages) n += s.get()->overrideSprite == rate()->redStar;
        return n;
    }
    // Gives a readable marker when nothing was opened, so a failed check shows "<nothing>" and the
    // last entry of an empty list is not asked for.
    std::string last() const { return urls.opened().empty() ? "<nothing>" : urls.last(); }
};

// The pieces are joined by the compiler, and two of the breaks fall inside an escape: "%" followed
// by "20your" makes "%20your". Spaces are written as %20 because a plus sign in a mailto address
// stands for itself.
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

// Three and four are the two sides of the boundary, so both are pressed. The panel stays usable
// after the mail link has opened, which lets the same test go back from feedback to rating.
TEST_F(Links, ThreeStarsOrFewerSendFeedbackFourGoBackToRating) {
    star(3);
    EXPECT_EQ(rate()->Starval, 3);
    EXPECT_EQ(redStars(), 3);
    EXPECT_EQ(actionLook(), rate()->contactSprite);
    action();
    EXPECT_EQ(last(), kFeedback);
    star(1);
    EXPECT_EQ(redStars(), 1);
    star(4);
    EXPECT_EQ(actionLook(), rate()->rateSprite);
    action();
    EXPECT_EQ(last(), "https://play.google.com/store/apps/details?id=com.cubbyshouse.cubby");
}

// A null rate address marks a store without pages: want then stays empty, and both buttons must
// open nothing. The null check also keeps a null pointer from being made into a string.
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
        rate()->Store = c.store;
        // The record is emptied for each store, so the comparison covers exactly three presses in
        // order: rate, more, more.
        urls.clear();
        action();
        moreApps();
        moreApps();  // a second press finds no spaces left and opens the same page
        std::vector<std::string> want;
        if (c.rate) want = {c.rate, c.more, c.more};
        EXPECT_EQ(urls.opened(), want);
    }
    // The plus signs are written back into the field itself, so the changed name lasts from one
    // press to the next. That is why pressing twice has to be harmless.
    EXPECT_EQ(rate()->channelName, "Cubby+House+Games");
}

// Text is escaped byte by byte: the accented letter is the two UTF-8 bytes C3 and A9 and becomes
// %C3%A9. A real plus becomes %2B, so it cannot be mistaken for a space, and empty text stays
// empty.
TEST_F(Links, TheMailEscapingPutsPercentTwentyForSpacesAndEscapesTheRest) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c :
         {Case{"Cubby feedback", "Cubby%20feedback"}, Case{"a+b&c=d", "a%2Bb%26c%3Dd"},
          Case{"caf\xc3\xa9 ok?", "caf%C3%A9%20ok%3F"}, Case{"", ""}})
        EXPECT_EQ(RateMe::MyEscapeURL(c.in), c.out) << c.in;
}

TEST_F(Links, TheBackKeyAndCloseDismissTheRatePanel) {
    backKey();
    EXPECT_FALSE(shown("PanelsCanvas/RateMePanel"));
    tap(at("TitleCanvas/Button - Rate"));
    tap(at("PanelsCanvas/RateMePanel/Card/Button - Close"));
    EXPECT_FALSE(shown("PanelsCanvas/RateMePanel"));
}

TEST_F(Links, TheInformationPopUpShowsTheBalanceAndOpensItsLinks) {
    tap(at("PanelsCanvas/RateMePanel/Card/Button - Close"));
    // Without a stored balance the pop-up has to show 0 and not an empty label.
    PlayerPrefs::DeleteKey(Constants::MY_COINS);
    tap(at("TitleCanvas/Button - Info"));
    EXPECT_EQ(at("PopupCanvasInfo(Clone)/InfoPanel/Money/Novci")->getComponent<Text>()->text, "0");
    EXPECT_TRUE(InfoPanel::isInfoPanelActive);
    urls.clear();
    // The gate is off, so each tap opens its address directly, and the list below must follow the
    // order of these names.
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
    EXPECT_FALSE(InfoPanel::isInfoPanelActive);
}

// Runs the same rate panel with the gate in front of it, so a press on a link first puts up a
// question.
class Gate : public Links {
  protected:
    void SetUp() override {
        Links::SetUp();
        // This has to come after Links::SetUp, which turns the gate off.
        Services::settings().grownUpGate = true;
    }
    // Null while no gate is up, so a test asserts on it before reading the answer.
    GrownUpGatePanel* gate() const {
        GameObject* g = GrownUpGate::panel();
        return g ? g->getComponent<GrownUpGatePanel>() : nullptr;
    }
    void digit(int d) { tap(at("GrownUpGate(Clone)/Card/Digits/Digit " + std::to_string(d))); }
    // Lists the digits by their place on the card, as a string that can be compared between gates.
    // The key puts a larger y first and lets x decide within a row: places (-100, -50), (100, -50)
    // and (-100, -200) give 49900, 50100 and 199900. This holds while the rows lie far enough
    // apart for y times 1000 to outweigh x.
    std::string order() const {
        std::vector<std::pair<float, int>> places;
        for (int d = 1; d <= 9; ++d) {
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
    action();
    ASSERT_NE(gate(), nullptr);
    EXPECT_TRUE(urls.opened().empty()) << "nothing opens before the answer";
    const int a = gate()->answer;
    EXPECT_GE(a, 4);
    EXPECT_LE(a, 9);
    // The question is in words: a child who cannot read yet cannot answer it.
    const std::string q = at("GrownUpGate(Clone)/Card/Question")->getComponent<Text>()->text;
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the question begins with "Tap ".
    EXPECT_EQ(q.rfind("Tap ", 0), 0u) << q;
    EXPECT_EQ(q.find_first_of("0123456789"), std::string::npos) << q;
    // Picks a wrong digit that is still on the card: 4 gives 5, while 9 gives 8 because there is
    // no 10. One wrong answer closes the gate without another try.
    digit(a == 9 ? 8 : a + 1);
    stepFrames(1);
    EXPECT_EQ(GrownUpGate::panel(), nullptr);
    EXPECT_TRUE(urls.opened().empty());

    action();
    tap(at("GrownUpGate(Clone)/Card/Button - Close"));
    stepFrames(1);
    EXPECT_EQ(GrownUpGate::panel(), nullptr);
    EXPECT_TRUE(urls.opened().empty());

    // The whole list is compared, so this also shows that the two abandoned questions left no
    // address waiting to open.
    action();
    digit(gate()->answer);
    EXPECT_EQ(urls.opened(),
              std::vector<std::string>{
                  "https://play.google.com/store/apps/details?id=com.cubbyshouse.cubby"});
}

TEST_F(Gate, TheDigitsTakeANewOrderEachTimeAndTheSumsChange) {
    std::set<std::string> orders, questions;
    for (int i = 0; i < 6; ++i) {
        action();
        ASSERT_NE(gate(), nullptr);
        orders.insert(order());
        questions.insert(at("GrownUpGate(Clone)/Card/Question")->getComponent<Text>()->text);
        // Closing without an answer and running a frame removes this gate, so the next press has
        // to make a new one with its own order and sum.
        tap(at("GrownUpGate(Clone)/Card/Button - Close"));
        stepFrames(1);
    }
    // Nine digits can be placed in 9! = 362880 ways, so a repeat is rare, and one in six is still
    // allowed. The sums have far fewer variants, so two different questions are enough.
    EXPECT_GE(orders.size(), 5u);
    EXPECT_GE(questions.size(), 2u);
}

// The refusal does not depend on the gate: in both settings the call returns false, puts up no
// question and opens nothing.
TEST_F(Gate, AddressesOtherThanWebAndMailAreRefusedWithOrWithoutTheGate) {
    for (bool on : {true, false}) {
        Services::settings().grownUpGate = on;
        EXPECT_FALSE(GrownUpGate::openURL("file:///etc/passwd"));
        EXPECT_FALSE(GrownUpGate::openURL("javascript:alert(1)"));
        EXPECT_EQ(GrownUpGate::panel(), nullptr);
    }
    EXPECT_TRUE(urls.opened().empty());
}

}  // namespace
}  // namespace cubby::test
