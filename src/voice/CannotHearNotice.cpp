/*
 * Creates the card from its template, keeps the reasons already used in a set shared by the whole
 * process, and removes the card by countdown or by Close.
 */
#include "voice/CannotHearNotice.h"

#include <set>

#include "platform/language.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace cubby {

CUBBY_COMPONENT(CannotHearNotice) {
    b.field("message", &CannotHearNotice::message);
    b.field("secondsLeft", &CannotHearNotice::secondsLeft);
    b.op("Close", &CannotHearNotice::Close);
}

namespace {
std::set<std::string> gShown;
}

bool CannotHearNotice::showOnce(const std::string& reason, const std::string& words) {
    // The reason is recorded before the template is tried, so a missing card is logged once and
    // later calls return false until reset.
    if (!gShown.insert(reason).second) return false;
    GameObject* g = instantiate("CannotHearNotice");
    CannotHearNotice* n = g ? g->getComponentInChildren<CannotHearNotice>(true) : nullptr;
    if (!n) {
        Log::line(
            "The \"Cubby cannot hear\" card is missing (content/templates/"
            "CannotHearNotice.json): " +
            words);
        if (g) destroy(g);
        return false;
    }
    if (Text* t = n->message.get()) t->text = Language::text(words);
    return true;
}

void CannotHearNotice::reset() {
    gShown.clear();
}

void CannotHearNotice::update() {
    // Unscaled time keeps the countdown running while game time is stopped.
    secondsLeft -= Time::unscaledDeltaTime();
    if (secondsLeft <= 0) Close();
}

void CannotHearNotice::Close() {
    // The component may sit below the template's root, so the climb makes sure the whole card
    // goes.
    GameObject* root = gameObject();
    while (root->parent()) root = root->parent();
    if (!root->isDestroyed()) destroy(root);
}

}  // namespace cubby
