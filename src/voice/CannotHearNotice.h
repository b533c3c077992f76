// "Cubby cannot hear": a card at the top of the room with a picture a child understands (the
// microphone crossed out) and a line a grown-up reads (why Cubby does not listen and where to
// change it). It hides by itself after a while or when tapped, and never holds the game: the
// room plays on without listening. Shown at most once a run for each reason.
//
// Content: the template "CannotHearNotice" (a canvas with the card, its picture, the text
// `message` and a button calling Close).
#pragma once

#include <string>

#include "platform/scene.h"

namespace cubby {

class Text;

class CannotHearNotice : public Component {
  public:
    /// The grown-ups' line.
    Ref<Text> message;
    /// Seconds of real time before the card goes by itself.
    float secondsLeft = 12;

    void update() override;
    /// Takes the card away (its button).
    void Close();

    /// Shows the card with `words` unless it was shown for `reason` already in this run.
    /// Returns whether it was shown now.
    static bool showOnce(const std::string& reason, const std::string& words);
    /// Forgets which reasons were shown (tests, a new run).
    static void reset();

    /// The microphone is not allowed for the game (the permission was refused).
    static constexpr const char* kNotAllowedWords = "cannot hear: not allowed";
    /// The grown-ups switched the microphone off on their page.
    static constexpr const char* kMicrophoneOffWords = "cannot hear: microphone off";
};

}  // namespace cubby
