// The grown-up gate before every outside address. A child can reach nothing outside the game
// without it: the panel (the template "GrownUpGate") asks in words a sum that a child who cannot
// read yet cannot answer ("Tap seven plus two"), over nine digit buttons laid out in a new order
// each time. The right digit opens the address (Application::openURL, http, https and mailto
// only); a wrong digit or the close button closes the panel and nothing opens. --grown-up-gate
// off (tests, kiosks) opens at once.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace cubby {

class Text;

class GrownUpGate {
  public:
    /// Opens `url` after a grown-up answers (at once with the gate off). False when the address
    /// is refused outright or the gate cannot be shown.
    static bool openURL(const std::string& url);
    /// The panel on the screen now (nullptr when none).
    static GameObject* panel();
    /// The sum's words for a number 0 to 9 ("seven").
    static std::string word(int n);
};

/// The gate's panel: the question, the nine digit buttons ("Digit 1" .. "Digit 9") and close.
class GrownUpGatePanel : public Component {
  public:
    Ref<Text> question;
    /// The parent of the nine digit buttons.
    Ref<GameObject> digits;
    /// The right digit.
    int answer = 0;
    /// The address that opens on the right answer.
    std::string url;

    /// A digit button was pressed.
    void Answer(int digit);
    void Close();
    /// Asks a new sum and lays the digits out in a new order.
    void ask();
};

}  // namespace cubby
