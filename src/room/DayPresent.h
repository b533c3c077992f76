// The day's present, as a rule: the first visit of the house each game day (a visit begins at
// the title, or on coming back from the background on a later game day; the game day is the
// grown-ups' clock's, which starts at 6 in the morning) brings a present of 100 coins, which the
// first room the player reaches shows when nothing else is up.
//
// The stored key "PresentDay" holds the game day ("2027-01-04") the last present was given.
//   - absent, or a day before today: a present waits;
//   - today: none (a second visit the same day gives nothing);
//   - a day after today (the clock was put back): none today, and the key is set to today, so
//     the next game day brings one again (a clock moved back and forth gives at most one a day
//     it shows, never one a visit);
//   - damaged (not a date): read as absent, so one present waits and claiming it stores a good
//     date; it can never give a second one the same day.
#pragma once

#include <string>

namespace cubby {

class DayPresent {
  public:
    /// Store key: the game day of the last present.
    static const std::string PRESENT_DAY;
    /// Coins in a present.
    static constexpr int kCoins = 100;

    enum class Due { Give, AlreadyToday, FromTheFuture };
    /// What the stored day says for `today` (both "YYYY-MM-DD"; a stored text that is not a
    /// date counts as no present given).
    static Due due(const std::string& stored, const std::string& today);

    /// The title calls this when it opens: decides, by the clock and the stored day, whether a
    /// present waits for the first room.
    static void visitBegins();
    /// The game came back from the background: on a game day other than the one the visit
    /// began on (a phone put down overnight), a new visit begins. Nothing without a visit begun
    /// at the title.
    static void resumed();
    /// A present waits to be shown.
    static bool waiting() { return waiting_; }
    /// Gives the waiting present: today is stored and the coins are credited through the
    /// wallet, saved at once, in one go. False (and nothing given) when none waits or today's
    /// was given already.
    static bool claim();

    /// No present waiting (tests).
    static void reset() {
        waiting_ = false;
        visitDay_.clear();
    }

  private:
    static inline bool waiting_ = false;
    static inline std::string visitDay_;  // the game day the visit began, "" before one
};

}  // namespace cubby
