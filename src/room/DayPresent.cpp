/*
 * Decides whether a daily present waits and pays it out once. visitBegins() compares the stored
 * day with today's game day and sets the waiting flag; claim() lowers it, stores the day and
 * credits the coins. resumed() starts the decision over when the game day has changed since the
 * visit began.
 */
#include "room/DayPresent.h"

#include <cstdio>

#include "catalogue/GrownUpSettings.h"
#include "catalogue/Wallet.h"
#include "platform/scene.h"
#include "platform/store.h"

namespace cubby {

const std::string DayPresent::PRESENT_DAY = "PresentDay";

namespace {
/// "YYYY-MM-DD" with a month 1-12 and a day 1-31, nothing before or after.
bool isDay(const std::string& s) {
    int y = 0, m = 0, d = 0, used = 0;
    if (s.size() != 10 || std::sscanf(s.c_str(), "%4d-%2d-%2d%n", &y, &m, &d, &used) != 3)
        return false;
    // %n stores how many characters were read and is not in sscanf's count of 3. "2027-01-4x" has
    // ten characters but stops after 9, so it is refused.
    return used == 10 && y >= 1970 && m >= 1 && m <= 12 && d >= 1 && d <= 31;
}

std::string today() {
    return GrownUpSettings::gameDay(GrownUpSettings::now());
}
}  // namespace

DayPresent::Due DayPresent::due(const std::string& stored, const std::string& now) {
    if (!isDay(stored)) return Due::Give;
    // Both are zero-padded dates, so their text order is their order in time.
    if (stored == now) return Due::AlreadyToday;
    // "2026-12-31" sorts before "2027-01-04", so a present is due.
    return stored < now ? Due::Give : Due::FromTheFuture;
}

void DayPresent::visitBegins() {
    const std::string stored = PlayerPrefs::GetString(PRESENT_DAY);
    const std::string now = today();
    visitDay_ = now;
    switch (due(stored, now)) {
        case Due::Give:
            // An empty value also counts as no date, but it is simply a first visit and is not
            // logged.
            if (!stored.empty() && !isDay(stored))
                Log::line("DayPresent: the stored day \"" + stored +
                          "\" is not a date; today's present is given and the day stored anew.");
            waiting_ = true;
            break;
        case Due::AlreadyToday:
            waiting_ = false;
            break;
        case Due::FromTheFuture:
            Log::line("DayPresent: the last present is dated " + stored + ", after today (" + now +
                      "); the clock was put back. No present today; the next one comes "
                      "tomorrow.");
            PlayerPrefs::SetString(PRESENT_DAY, now);
            waiting_ = false;
            break;
    }
}

void DayPresent::resumed() {
    if (!visitDay_.empty() && visitDay_ != today()) visitBegins();
}

bool DayPresent::claim() {
    if (!waiting_) return false;
    // Lowered before the day is checked again, so a repeated call gives nothing even when this one
    // is refused below.
    waiting_ = false;
    const std::string now = today();
    if (due(PlayerPrefs::GetString(PRESENT_DAY), now) != Due::Give) return false;
    // The day first: the wallet's save writes both together.
    PlayerPrefs::SetString(PRESENT_DAY, now);
    Wallet::credit(kCoins, "the day's present");
    return true;
}

}  // namespace cubby
