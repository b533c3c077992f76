// What the grown-ups set on their page, kept in the store and read wherever it applies: the
// volumes of the music, the sounds and the cub's voice, whether he listens (the microphone),
// whether adverts show, a daily play limit and a bedtime, and the play time counted today.
//
// The game's day starts at 6 in the morning: the play time counted for the day goes back to 0
// then, a bedtime lasts from its hour until then, and a limit or bedtime a grown-up lifted on the
// page stays lifted until then. "Now" is the wall clock, or the stored "ClockNow"
// ("2027-01-04 19:29", tests) moving on with the game's real time from the moment it was read.
#pragma once

#include <string>

#include "platform/audio.h"

namespace cubby {

/// A moment of local time: a date and the minutes since midnight.
struct ClockTime {
    int year = 2000, month = 1, day = 1;
    int minutes = 0;     // 0 .. 1439
    double seconds = 0;  // within the minute
};

class GrownUpSettings {
  public:
    // Store keys. Absent keys read as the defaults: everything on, full volume, no limit.
    static const std::string MUSIC_VOLUME;    ///< percent 0 .. 100
    static const std::string SOUNDS_VOLUME;   ///< percent 0 .. 100
    static const std::string VOICE_VOLUME;    ///< percent 0 .. 100
    static const std::string MICROPHONE;      ///< 0: the cub does not listen
    static const std::string ADVERTS;         ///< 0: no adverts, no banner
    static const std::string PLAY_LIMIT;      ///< minutes a day, 0 for none
    static const std::string BEDTIME;         ///< minutes after midnight; absent or < 0 for none
    static const std::string PLAYED_SECONDS;  ///< play time counted on PLAYED_DAY
    static const std::string PLAYED_DAY;      ///< the game day the count is for ("2027-01-04")
    static const std::string LIFTED_DAY;      ///< a grown-up lifted the limit and bedtime that day
    static const std::string CLOCK_NOW;       ///< tests: "YYYY-MM-DD HH:MM" stands for now
    static const std::string MIC_OFF_SAID;    ///< the cub has said once that he is not listening

    /// The choices the page steps through.
    static constexpr int kLimits[] = {0, 15, 30, 60};
    static constexpr int kVolumeStep = 20;
    /// Bedtimes offered: 18:00 to 22:00 every half hour.
    static constexpr int kFirstBedtime = 18 * 60, kLastBedtime = 22 * 60, kBedtimeStep = 30;
    /// The game's day starts at this minute of the clock day.
    static constexpr int kDayStarts = 6 * 60;

    static int volume(AudioBus bus);
    static void setVolume(AudioBus bus, int percent);
    /// Gives the mixer the three stored volumes.
    static void applyVolumes();

    static bool microphoneOn();
    static void setMicrophone(bool on);
    static bool advertsOn();
    static void setAdverts(bool on);

    static int playLimit();
    static void setPlayLimit(int minutes);
    /// -1 for none.
    static int bedtime();
    static void setBedtime(int minutes);

    /// Local time now (or the stored test clock).
    static ClockTime now();
    /// The game day a moment belongs to ("2027-01-04"; before 6:00 it is the day before).
    static std::string gameDay(const ClockTime& t);
    /// "19:30", "off" for -1.
    static std::string clockText(int minutes);

    /// Seconds of play counted today.
    static int playedToday();
    /// Counts `seconds` of play in front (a new game day starts the count again).
    static void countPlay(double seconds);

    enum class Sleep { No, Limit, Bedtime };
    /// Whether the cub must be asleep now, and why.
    static Sleep sleepNow();
    /// A grown-up lifts today's limit and bedtime (until the next game day).
    static void liftForToday();

    /// Forgets the test clock's anchor and the part second counted (tests).
    static void reset();
};

}  // namespace cubby
