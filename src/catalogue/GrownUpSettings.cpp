/*
 * Keeps the grown-ups' settings in PlayerPrefs and works out from them whether the pet should be
 * asleep. Missing or out-of-range values are turned into usable ones when read, so callers need no
 * checks of their own. The play count, the bedtime and the lifting of both hang on the game day, a
 * date text that changes at kDayStarts instead of midnight; now() supplies the time for all of
 * them. Only the test clock's anchor and the unfinished second of play live in memory.
 */
#include "catalogue/GrownUpSettings.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/store.h"
#include "platform/time.h"

namespace cubby {

const std::string GrownUpSettings::MUSIC_VOLUME = "MusicVolume";
const std::string GrownUpSettings::SOUNDS_VOLUME = "SoundsVolume";
const std::string GrownUpSettings::VOICE_VOLUME = "VoiceVolume";
const std::string GrownUpSettings::MICROPHONE = "Microphone";
const std::string GrownUpSettings::ADVERTS = "Adverts";
const std::string GrownUpSettings::PLAY_LIMIT = "PlayLimit";
const std::string GrownUpSettings::BEDTIME = "Bedtime";
const std::string GrownUpSettings::PLAYED_SECONDS = "PlayedSeconds";
const std::string GrownUpSettings::PLAYED_DAY = "PlayedDay";
const std::string GrownUpSettings::LIFTED_DAY = "BedtimeLiftedDay";
const std::string GrownUpSettings::CLOCK_NOW = "ClockNow";
const std::string GrownUpSettings::MIC_OFF_SAID = "MicOffSaid";

namespace {

// The test clock: the stored text, and the real time at which it was read.
std::string gClockText;
double gClockAnchor = 0;
// Play time not yet a whole second.
double gPartSecond = 0;

const std::string& volumeKey(AudioBus bus) {
    switch (bus) {
        case AudioBus::Music:
            return GrownUpSettings::MUSIC_VOLUME;
        case AudioBus::Voice:
            return GrownUpSettings::VOICE_VOLUME;
        default:
            return GrownUpSettings::SOUNDS_VOLUME;
    }
}

// A key never saved means on; only a stored 0 means off.
bool onByDefault(const std::string& key) {
    return !PlayerPrefs::HasKey(key) || PlayerPrefs::GetInt(key) != 0;
}

// Days from 1970-01-01 of a civil date (Howard Hinnant's algorithm), and back.
long daysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(long z, int& y, int& m, int& d) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month number from March: 0 is March, 10 is January and 11 February, and those last two
    // belong to the next civil year.
    const long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Leaves `out` untouched on failure. Days up to 31 pass for any month, and now() carries the
// excess over: 2024-02-31 reads as 2 March.
bool parseClock(const std::string& s, ClockTime& out) {
    int y, mo, d, h, mi;
    if (std::sscanf(s.c_str(), "%d-%d-%d %d:%d", &y, &mo, &d, &h, &mi) != 5) return false;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59) return false;
    out = {y, mo, d, h * 60 + mi, 0};
    return true;
}

}  // namespace

int GrownUpSettings::volume(AudioBus bus) {
    const std::string& key = volumeKey(bus);
    return PlayerPrefs::HasKey(key) ? std::clamp(PlayerPrefs::GetInt(key), 0, 100) : 100;
}

void GrownUpSettings::setVolume(AudioBus bus, int percent) {
    PlayerPrefs::SetInt(volumeKey(bus), std::clamp(percent, 0, 100));
    applyVolumes();
}

void GrownUpSettings::applyVolumes() {
    for (AudioBus b : {AudioBus::Sounds, AudioBus::Music, AudioBus::Voice})
        AudioListener::setBusVolume(b, static_cast<float>(volume(b)) / 100.0f);
}

bool GrownUpSettings::microphoneOn() {
    return onByDefault(MICROPHONE);
}
void GrownUpSettings::setMicrophone(bool on) {
    PlayerPrefs::SetInt(MICROPHONE, on ? 1 : 0);
    if (on) PlayerPrefs::DeleteKey(MIC_OFF_SAID);  // turned off again later, he says so again
}
bool GrownUpSettings::advertsOn() {
    return onByDefault(ADVERTS);
}
void GrownUpSettings::setAdverts(bool on) {
    PlayerPrefs::SetInt(ADVERTS, on ? 1 : 0);
}

int GrownUpSettings::playLimit() {
    return std::max(0, PlayerPrefs::GetInt(PLAY_LIMIT));
}
void GrownUpSettings::setPlayLimit(int minutes) {
    PlayerPrefs::SetInt(PLAY_LIMIT, std::max(0, minutes));
}
int GrownUpSettings::bedtime() {
    if (!PlayerPrefs::HasKey(BEDTIME)) return -1;
    int m = PlayerPrefs::GetInt(BEDTIME);
    return m >= 0 && m < 24 * 60 ? m : -1;
}
// Anything outside 0 to 1439 is stored as -1, which bedtime() reports as no bedtime.
void GrownUpSettings::setBedtime(int minutes) {
    PlayerPrefs::SetInt(BEDTIME, minutes >= 0 && minutes < 24 * 60 ? minutes : -1);
}

ClockTime GrownUpSettings::now() {
    std::string stored = PlayerPrefs::GetString(CLOCK_NOW);
    ClockTime base;
    if (!stored.empty() && parseClock(stored, base)) {
        // The anchor moves only when the text changes, so the clock runs on from the stored time
        // instead of standing still. Storing the same text again does not restart it.
        if (stored != gClockText) {
            gClockText = stored;
            gClockAnchor = Time::realtimeSinceStartup();
        }
        double since = Time::realtimeSinceStartup() - gClockAnchor;
        // Counting in whole minutes since 1970 carries past midnight and month ends. With
        // "2024-05-01 23:59" stored, 90 s later gives 2024-05-02 00:00 and 30 seconds.
        long total = daysFromCivil(base.year, base.month, base.day) * 1440 + base.minutes +
                     static_cast<long>(since / 60.0);
        ClockTime t;
        civilFromDays(total / 1440, t.year, t.month, t.day);
        t.minutes = static_cast<int>(total % 1440);
        t.seconds = since - 60.0 * static_cast<double>(static_cast<long>(since / 60.0));
        return t;
    }
    std::time_t wall = std::time(nullptr);
    std::tm local{};
    localtime_r(&wall, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour * 60 + local.tm_min, static_cast<double>(local.tm_sec)};
}

// Going through day numbers gets month ends right: early on 1 March 2024, before kDayStarts, the
// result is "2024-02-29". The text is compared for equality with saved ones, so a new format would
// make them all count as another day.
std::string GrownUpSettings::gameDay(const ClockTime& t) {
    long days = daysFromCivil(t.year, t.month, t.day) - (t.minutes < kDayStarts ? 1 : 0);
    int y, m, d;
    civilFromDays(days, y, m, d);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, d);
    return buf;
}

// 425 gives "7:05" and any negative value "off".
std::string GrownUpSettings::clockText(int minutes) {
    if (minutes < 0) return "off";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d:%02d", minutes / 60, minutes % 60);
    return buf;
}

int GrownUpSettings::playedToday() {
    // A count saved on another game day reads as 0 here; countPlay is what overwrites it.
    if (PlayerPrefs::GetString(PLAYED_DAY) != gameDay(now())) return 0;
    return std::max(0, PlayerPrefs::GetInt(PLAYED_SECONDS));
}

void GrownUpSettings::countPlay(double seconds) {
    const std::string today = gameDay(now());
    // The reset comes before the adding, so a stretch that crosses into a new game day counts
    // wholly for the new one.
    if (PlayerPrefs::GetString(PLAYED_DAY) != today) {
        PlayerPrefs::SetString(PLAYED_DAY, today);
        PlayerPrefs::SetInt(PLAYED_SECONDS, 0);
        gPartSecond = 0;
    }
    // Fractions are gathered in memory and the store is written only for whole seconds: three
    // calls of 0.4 s save 1 and keep 0.2. Negative time adds nothing.
    gPartSecond += std::max(0.0, seconds);
    if (gPartSecond < 1.0) return;
    int whole = static_cast<int>(gPartSecond);
    gPartSecond -= whole;
    PlayerPrefs::SetInt(PLAYED_SECONDS, std::max(0, PlayerPrefs::GetInt(PLAYED_SECONDS)) + whole);
}

GrownUpSettings::Sleep GrownUpSettings::sleepNow() {
    ClockTime t = now();
    const std::string today = gameDay(t);
    // Comes first because a lift cancels the play limit and the bedtime alike.
    if (PlayerPrefs::GetString(LIFTED_DAY) == today) return Sleep::No;
    int limit = playLimit();
    if (limit > 0 && playedToday() >= limit * 60) return Sleep::Limit;
    int bed = bedtime();
    if (bed >= 0) {
        // Minutes since the game day began, for now and for the bedtime.
        auto sinceStart = [](int m) { return (m - kDayStarts + 1440) % 1440; };
        // Comparing from the start of the game day keeps bedtime in force past midnight. If
        // kDayStarts were 300, a 20:30 bedtime would be 930; 00:30 gives 1170, still asleep, and
        // 06:00 gives 60, awake.
        if (sinceStart(t.minutes) >= sinceStart(bed)) return Sleep::Bedtime;
    }
    return Sleep::No;
}

// Nothing has to undo this: the saved day stops matching once the next game day begins.
void GrownUpSettings::liftForToday() {
    PlayerPrefs::SetString(LIFTED_DAY, gameDay(now()));
}

// Clears the memory only, no saved setting. With gClockText empty, the next now() anchors a stored
// test clock afresh.
void GrownUpSettings::reset() {
    gClockText.clear();
    gClockAnchor = 0;
    gPartSecond = 0;
}

}  // namespace cubby
