/*
 * Holds an outside address back until the sum on a panel is answered. openURL builds the panel
 * from its template, stores the address on it and asks the sum; a press on the panel then removes
 * the whole panel, and the right digit alone passes the address on to Application. One reference
 * remembers the newest panel, so a new request replaces the one still up.
 */
#include "engine/services/GrownUpGate.h"

#include <algorithm>
#include <array>

#include "engine/base/Log.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Registry.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace cubby {

CUBBY_COMPONENT(GrownUpGatePanel) {
    b.field("question", &GrownUpGatePanel::question);
    b.field("digits", &GrownUpGatePanel::digits);
    b.field("answer", &GrownUpGatePanel::answer);
    b.field("url", &GrownUpGatePanel::url);
    b.op("Answer", &GrownUpGatePanel::Answer);
    b.op("Close", &GrownUpGatePanel::Close);
}

namespace {

// Read it through panel(), which turns a destroyed panel into nullptr.
Ref<GameObject> gPanel;

// rfind with position 0 can match only at the start, so each test asks whether the address begins
// with that scheme.
bool openable(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0 ||
           url.rfind("mailto:", 0) == 0;
}

GameObject* rootOf(GameObject* g) {
    while (g && g->parent()) g = g->parent();
    return g;
}

}  // namespace

std::string GrownUpGate::word(int n) {
    static const char* kWords[] = {"zero", "one", "two",   "three", "four",
                                   "five", "six", "seven", "eight", "nine"};
    return n >= 0 && n <= 9 ? kWords[n] : std::to_string(n);
}

bool GrownUpGate::openURL(const std::string& url) {
    if (!openable(url)) return Application::openURL(url);  // refuses it with its own log line
    if (!Services::settings().grownUpGate) return Application::openURL(url);
    // The old panel goes first, with its address, so a later press cannot open an address asked
    // for earlier.
    if (GameObject* old = panel()) destroy(rootOf(old));
    GameObject* g = instantiate("GrownUpGate");
    GrownUpGatePanel* p = g ? g->getComponentInChildren<GrownUpGatePanel>(true) : nullptr;
    if (!p) {
        Log::line("The grown-up gate is missing (content/templates/GrownUpGate.json), so " + url +
                  " stays closed; put the template back, or run with --grown-up-gate off.");
        // A template without the panel component would leave an object on the screen that nobody
        // can answer.
        if (g) destroy(g);
        return false;
    }
    p->url = url;
    p->ask();
    // The component may sit on a child of the template, so whoever removes the panel climbs to its
    // root first. True means the question is up, not that the address has opened.
    gPanel = Ref<GameObject>(p->gameObject());
    return true;
}

GameObject* GrownUpGate::panel() {
    GameObject* g = gPanel.get();
    return g && !g->isDestroyed() ? g : nullptr;
}

void GrownUpGatePanel::ask() {
    // Two addends of at least two, so the answer is 4 .. 9 and never a digit on the question.
    int a = Random::range(2, 8);
    // The upper bound is exclusive: with a = 7 only b = 2 is left, giving 9, and with a = 2, b
    // runs from 2 to 7.
    int b = Random::range(2, 10 - a);
    answer = a + b;
    if (Text* t = question.get())
        t->text = "Tap " + GrownUpGate::word(a) + " plus " + GrownUpGate::word(b);
    GameObject* box = digits.get();
    if (!box) return;
    std::vector<GameObject*> buttons;
    // places[i] starts as the position of buttons[i], and only places is shuffled. The swaps walk
    // down from the last entry, each picking a partner at or before it, so with nine buttons i
    // runs from 9 to 2.
    std::vector<Vec2> places;
    for (GameObject* c : box->transform.children())
        if (auto* rt = c->getComponent<RectTransform>()) {
            buttons.push_back(c);
            places.push_back(rt->anchoredPosition);
        }
    // A new order each time: the buttons swap places, each keeps its digit.
    for (size_t i = places.size(); i > 1; --i)
        std::swap(places[i - 1],
                  places[static_cast<size_t>(Random::range(0, static_cast<int>(i)))]);
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->getComponent<RectTransform>()->anchoredPosition = places[i];
}

// There is one try: a wrong digit also takes the panel down, and the next openURL asks a new sum.
void GrownUpGatePanel::Answer(int digit) {
    GameObject* root = rootOf(gameObject());
    // A second press on a panel that is already going must not open the address twice.
    if (root->isDestroyed()) return;
    // answer and url are still read below, so this relies on destroy leaving the component alive
    // until the call ends.
    destroy(root);
    if (digit != answer) {
        Log::line("The grown-up gate was not answered; " + url + " stays closed.");
        return;
    }
    Application::openURL(url);
}

void GrownUpGatePanel::Close() {
    GameObject* root = rootOf(gameObject());
    if (root->isDestroyed()) return;
    destroy(root);
    Log::line("The grown-up gate was closed; " + url + " stays closed.");
}

}  // namespace cubby
