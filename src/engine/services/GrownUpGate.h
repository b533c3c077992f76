// The grown-up gate before every outside address and the grown-ups' page. A child can reach
// nothing outside the game, and none of the grown-ups' settings, without it: the panel (the
// template "GrownUpGate") asks in words for two numbers ("Tap sixty-two plus five, then thirty-
// four plus three"), tapped digit by digit on ten keys laid out in a new order each time, the
// last digit held down until its ring fills (3 s). Every question is new. A wrong digit, a last
// digit let go too soon, or the close button closes the panel and nothing opens.
//
// A child pressing at random presses each key with the same chance (the keys swap places every
// time), so four right digits in a row come once in 10,000 gates, and the last one must also be
// a still press of 3 s: below one in 10,000. --grown-up-gate off (tests, kiosks) opens at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/BackKey.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace cubby {

class Image;
class Text;

class GrownUpGate {
  public:
    /// Digits the grown-up taps: two two-digit numbers.
    static constexpr int kDigits = 4;
    /// Seconds the last digit is held down.
    static constexpr float kHoldSeconds = 3.0f;

    /// Opens `url` after a grown-up answers (at once with the gate off). False when the address
    /// is refused outright or the gate cannot be shown.
    static bool openURL(const std::string& url);
    /// Runs `pass` after a grown-up answers (at once with the gate off); `what` names it in the
    /// log. False when the gate cannot be shown.
    static bool open(std::function<void()> pass, const std::string& what);
    /// The panel on the screen now (nullptr when none).
    static GameObject* panel();
    /// A number 0 to 99 in words ("seven", "sixty-two").
    static std::string word(int n);
    /// Tells the grown-up gate opened and what it opened (the monkey counts them).
    static int passes();
};

/// The gate's panel: the question, the ten digit keys ("Digit 0" .. "Digit 9"), the digits
/// typed so far, the ring that fills while the last digit is held, and close.
class GrownUpGatePanel : public Component {
  public:
    Ref<Text> question;
    /// The parent of the ten digit keys.
    Ref<GameObject> digits;
    /// Shows the digits typed so far ("6 7 _ _").
    Ref<Text> typed;
    /// A filled ring laid over the key being held at the last digit.
    Ref<Image> holdRing;
    /// The four digits that open the gate, as one number (6737 for 67 then 37).
    int answer = 0;
    /// How many digits are right so far.
    int step = 0;
    /// Seconds the last digit has been held.
    float held = 0;
    /// The address that opens on the right answer ("" for another action).
    std::string url;
    /// What opens (for the log): the address, or the page's name.
    std::string what;
    /// Runs on the right answer.
    std::function<void()> onPass;

    /// A digit key was pressed and let go over it.
    void Answer(int digit);
    void Close();
    /// Asks a new question and lays the keys out in a new order.
    void ask();
    /// The digit expected next (0 .. 9).
    int expected() const;

    void update() override;
    /// While the gate is up the back key closes it and reaches nothing under it.
    void onEnable() override;
    void onDisable() override;

  private:
    void shut(const std::string& why);
    void pass();
    void showTyped();
    BackKey::Layer backLayer_;
};

}  // namespace cubby
