/*
 * Turns a score shown as 3D text into coins whenever the component is enabled: onEnable() fetches
 * the text, parseScore() makes a number of it, and the wallet is credited with an eightieth.
 */
#include "shop/AddCoinsMiniGameSaveChristmas.h"

#include <cctype>
#include <charconv>

#include "catalogue/Wallet.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace cubby {

CUBBY_COMPONENT(AddCoinsMiniGameSaveChristmas) {
    b.field("scoreObject", &AddCoinsMiniGameSaveChristmas::scoreObject);
    b.field("score", &AddCoinsMiniGameSaveChristmas::score);
}

int AddCoinsMiniGameSaveChristmas::parseScore(const std::string& text) {
    size_t a = 0, e = text.size();
    while (a < e && std::isspace(static_cast<unsigned char>(text[a]))) ++a;
    while (e > a && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    // from_chars() takes a minus but no plus, so one plus is skipped here: " +240 " gives 240.
    if (a < e && text[a] == '+') ++a;
    int v = 0;
    auto [end, ec] = std::from_chars(text.data() + a, text.data() + e, v);
    // The end check refuses trailing characters, so "12a" is 0 and not 12; a number too big for
    // int sets ec and is 0 too.
    if (a == e || ec != std::errc() || end != text.data() + e || v < 0) return 0;
    return v;
}

void AddCoinsMiniGameSaveChristmas::onEnable() {
    const TextMesh* t = scoreObject ? scoreObject->getComponent<TextMesh>() : nullptr;
    if (!t) {
        Log::line("AddCoinsMiniGameSaveChristmas on \"" + gameObject()->path() +
                  "\": scoreObject has no 3D text to read the score from; no coins added.");
        score = 0;
        return;
    }
    score = parseScore(t->text);
    // Whole division drops the rest: 250 gives 3 coins, 79 gives none.
    Wallet::credit(score / 80, "the result screen's score", {.onlyToABalance = true});
}

}  // namespace cubby
