/*
 * Holds back an address or an action until a question is answered on a panel. The two opening
 * calls show the panel and then store on it what to do: a url or a callback. The first three
 * digits come in as clicks through Answer, while update times the press on the last one. Each way
 * out goes through shut or pass, which destroy the panel's whole object tree, and only pass
 * carries out the stored action.
 */
#include "engine/services/GrownUpGate.h"

#include <algorithm>
#include <array>

#include "engine/base/Log.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Registry.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/services/Services.h"
#include "engine/text/Language.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace cubby {

CUBBY_COMPONENT(GrownUpGatePanel) {
    b.field("question", &GrownUpGatePanel::question);
    b.field("digits", &GrownUpGatePanel::digits);
    b.field("typed", &GrownUpGatePanel::typed);
    b.field("holdRing", &GrownUpGatePanel::holdRing);
    b.field("answer", &GrownUpGatePanel::answer);
    b.field("step", &GrownUpGatePanel::step);
    b.field("held", &GrownUpGatePanel::held);
    b.field("url", &GrownUpGatePanel::url);
    b.field("what", &GrownUpGatePanel::what);
    b.op("Answer", &GrownUpGatePanel::Answer);
    b.op("Close", &GrownUpGatePanel::Close);
}

namespace {

Ref<GameObject> gPanel;
int gPasses = 0;

// Tests for a prefix, case-sensitively; a scheme further along the address does not count.
bool openable(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0 ||
           url.rfind("mailto:", 0) == 0;
}

// The panel component may sit below the top of its template, so closing the gate has to start from
// the topmost parent.
GameObject* rootOf(GameObject* g) {
    while (g && g->parent()) g = g->parent();
    return g;
}

GrownUpGatePanel* show(const std::string& what) {
    // Only one gate is up at a time. The replaced one takes its url or callback with it, and that
    // action does not run.
    if (GameObject* old = GrownUpGate::panel()) destroy(rootOf(old));
    GameObject* g = instantiate("GrownUpGate");
    GrownUpGatePanel* p = g ? g->getComponentInChildren<GrownUpGatePanel>(true) : nullptr;
    if (!p) {
        Log::line("The grown-up gate is missing (content/templates/GrownUpGate.json), so " + what +
                  " stays closed; put the template back, or run with --grown-up-gate off.");
        if (g) destroy(g);
        return nullptr;
    }
    // The name is set here, but the caller adds the url or the callback after this returns, so the
    // question must not be answered inside this function.
    p->what = what;
    p->ask();
    gPanel = Ref<GameObject>(p->gameObject());
    Log::line("The grown-up gate asks before " + what + ".");
    return p;
}

}  // namespace

std::string GrownUpGate::word(int n) {
    // Each language's table spells its own numbers, 0 to 99 in order.
    std::string w = Language::listItem("number words", n);
    // A language with no word for the number shows its figures instead.
    return w.empty() ? std::to_string(n) : w;
}

int GrownUpGate::passes() {
    return gPasses;
}

bool GrownUpGate::openURL(const std::string& url) {
    if (!openable(url)) return Application::openURL(url);  // refuses it with its own log line
    if (!Services::settings().grownUpGate) return Application::openURL(url);
    GrownUpGatePanel* p = show(url);
    if (!p) return false;
    p->url = url;
    return true;
}

bool GrownUpGate::open(std::function<void()> pass, const std::string& what) {
    if (!Services::settings().grownUpGate) {
        if (pass) pass();
        return true;
    }
    GrownUpGatePanel* p = show(what);
    if (!p) return false;
    p->onPass = std::move(pass);
    return true;
}

GameObject* GrownUpGate::panel() {
    GameObject* g = gPanel.get();
    // A panel already marked destroyed counts as none, even if the reference still finds it.
    return g && !g->isDestroyed() ? g : nullptr;
}

void GrownUpGatePanel::ask() {
    // Two numbers of two digits, each a sum in words with no carry ("sixty-two plus five"), so
    // a grown-up reads the answer off at a glance; no digit of an answer is zero.
    std::string sums[2];
    answer = 0;
    for (std::string& sum : sums) {
        // The upper bound is excluded, so tens is 2 to 9, ones is 1 to 6, and add stops at 9 -
        // ones to avoid a carry. For 62 plus 5, add could be 1 to 7.
        int tens = Random::range(2, 10), ones = Random::range(1, 7);
        int add = Random::range(1, 10 - ones);
        // Shifts the first sum two digits to the left: 67, then 67 * 100 + 37 = 6737.
        answer = answer * 100 + tens * 10 + ones + add;
        sum = Language::text("gate sum", {{"a", GrownUpGate::word(tens * 10 + ones)},
                                          {"b", GrownUpGate::word(add)}});
    }
    std::string words = Language::text("gate question", {{"first", sums[0]}, {"second", sums[1]}});
    step = 0;
    held = 0;
    if (Text* t = question.get()) t->text = words;
    showTyped();
    if (Image* ring = holdRing.get()) ring->gameObject()->setActive(false);
    GameObject* box = digits.get();
    if (!box) return;
    std::vector<GameObject*> buttons;
    std::vector<Vec2> places;
    for (GameObject* c : box->transform.children())
        if (auto* rt = c->getComponent<RectTransform>(); rt && c->getComponent<Button>()) {
            buttons.push_back(c);
            places.push_back(rt->anchoredPosition);
        }
    // A new order each time: the keys swap places, each keeps its digit.
    for (size_t i = places.size(); i > 1; --i)
        std::swap(places[i - 1],
                  places[static_cast<size_t>(Random::range(0, static_cast<int>(i)))]);
    // The places were copied before any key moved, so each place goes to exactly one key.
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->getComponent<RectTransform>()->anchoredPosition = places[i];
}

// Cuts off the digits after the current step. With 6737 and step 1, two divisions leave 67, and
// the remainder gives 7.
int GrownUpGatePanel::expected() const {
    int d = answer;
    for (int i = step + 1; i < GrownUpGate::kDigits; ++i) d /= 10;
    return d % 10;
}

// Splits the answer from the right into its digits and shows those before the current step. After
// three right digits of 6737 the halves read "6 7" and "3 _".
void GrownUpGatePanel::showTyped() {
    Text* t = typed.get();
    if (!t) return;
    std::string halves[2];
    int a = answer;
    std::array<int, GrownUpGate::kDigits> ds{};
    for (int i = GrownUpGate::kDigits - 1; i >= 0; --i, a /= 10)
        ds[static_cast<size_t>(i)] = a % 10;
    for (int i = 0; i < GrownUpGate::kDigits; ++i) {
        std::string& s = halves[i < 2 ? 0 : 1];
        if (i % 2) s += " ";
        s += i < step ? std::to_string(ds[static_cast<size_t>(i)]) : "_";
    }
    t->text = Language::text("gate typed digits", {{"first", halves[0]}, {"second", halves[1]}});
}

void GrownUpGatePanel::update() {
    if (step != GrownUpGate::kDigits - 1) return;
    // The last digit: a press held still over a key fills its ring; let go early, it is a tap.
    GameObject* box = digits.get();
    Button* heldKey = nullptr;
    int heldDigit = -1;
    if (box)
        for (GameObject* c : box->transform.children()) {
            auto* b = c->getComponent<Button>();
            if (b && b->isPressed() && b->containsScreenPoint(Input::mousePosition())) {
                heldKey = b;
                const std::string& n = c->name;
                // The digit is the last character of the key's name, so "Digit 7" gives 7. An
                // empty name gives -1, which matches no expected digit.
                heldDigit = n.empty() ? -1 : n.back() - '0';
                break;
            }
        }
    Image* ring = holdRing.get();
    if (!heldKey) {
        // Letting go or sliding off the key starts the hold from zero; short presses do not add
        // up.
        held = 0;
        if (ring) ring->gameObject()->setActive(false);
        return;
    }
    // Unscaled time keeps the hold the same length when the game's time is slowed or stopped.
    held += Time::unscaledDeltaTime();
    if (ring) {
        ring->gameObject()->setActive(true);
        if (auto* rt = ring->getComponent<RectTransform>())
            rt->anchoredPosition = heldKey->getComponent<RectTransform>()->anchoredPosition;
        ring->fillAmount = std::min(1.0f, held / GrownUpGate::kHoldSeconds);
    }
    if (held < GrownUpGate::kHoldSeconds) return;
    // The digit is judged only after the full hold. The ring fills for a wrong key too, so it
    // gives no hint.
    if (heldDigit == expected())
        pass();
    else
        shut("was not answered");
}

void GrownUpGatePanel::Answer(int digit) {
    // Letting go after a full hold can still arrive as a click, when the gate has already ended.
    if (rootOf(gameObject())->isDestroyed()) return;
    if (step == GrownUpGate::kDigits - 1) {
        // A click here is a press let go before its ring filled (a full hold ends the gate).
        shut(digit == expected() ? "was let go too soon" : "was not answered");
        return;
    }
    if (digit != expected()) {
        shut("was not answered");
        return;
    }
    // Goes no higher than 3, since the last digit is settled in update or by the early return
    // above.
    ++step;
    showTyped();
}

void GrownUpGatePanel::onEnable() {
    backLayer_.open(
        this, [this] { Close(); }, "the grown-up gate");
}

void GrownUpGatePanel::onDisable() {
    backLayer_.close();
}

void GrownUpGatePanel::Close() {
    shut("was closed");
}

// The destroyed test lets a gate end only once. The name is read after destroy, so the component
// has to stay readable until this function returns.
void GrownUpGatePanel::shut(const std::string& why) {
    GameObject* root = rootOf(gameObject());
    if (root->isDestroyed()) return;
    destroy(root);
    Log::line("The grown-up gate " + why + "; " + what + " stays closed.");
}

void GrownUpGatePanel::pass() {
    GameObject* root = rootOf(gameObject());
    if (root->isDestroyed()) return;
    // Destroyed before the action runs, so a callback that opens another gate finds no panel to
    // replace.
    destroy(root);
    ++gPasses;
    if (!url.empty()) {
        Application::openURL(url);
        return;
    }
    Log::line("The grown-up gate opens " + what + ".");
    // Moved into a local, so the callback no longer depends on the panel while it runs. An empty
    // one is skipped.
    if (auto f = std::move(onPass)) f();
}

}  // namespace cubby
