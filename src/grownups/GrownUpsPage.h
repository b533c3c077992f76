// The grown-ups' page (the template "GrownUpsPage"), behind the grown-up gate: the volumes of
// the music, the sounds and Cubby's voice, whether he listens, whether adverts show, the daily
// play limit and the bedtime (and waking him when either has put him to bed), what the game
// keeps, and a copy of the saved game written to a file and read back. Every change is stored
// at once and saved, so it holds after a restart or a crash.
//
// GrownUpsDoor is the way in: the title's information pop-up and the room's cog call its Open,
// which asks the gate first. While the page is up the room stands still (the pop-up flag).
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace cubby {

class Text;

class GrownUpsPage : public Component {
  public:
    /// The page on the screen now.
    static inline Ref<GrownUpsPage> shown;

    Ref<Text> musicValue, soundsValue, voiceValue;
    Ref<Text> microphoneValue, advertsValue;
    Ref<Text> limitValue, bedtimeValue;
    /// "Played today: 12 min" and, while Cubby is asleep, why.
    Ref<Text> todayText;
    /// Shown while the limit or the bedtime has put Cubby to bed.
    Ref<GameObject> wakeButton;
    /// What the last copy written or read did.
    Ref<Text> copyStatus;
    /// The row of languages, each by its own name, made from the string tables there are.
    Ref<GameObject> languageRow;

    void MusicDown();
    void MusicUp();
    void SoundsDown();
    void SoundsUp();
    void VoiceDown();
    void VoiceUp();
    void ToggleMicrophone();
    void ToggleAdverts();
    void LimitDown();
    void LimitUp();
    void BedtimeDown();
    void BedtimeUp();
    /// Lifts today's limit and bedtime: Cubby wakes up.
    void WakeUp();
    void SaveCopy();
    void ReadCopy();
    void Close();
    /// Speaks `code` ("de") from now on, and keeps it for the next start.
    void ChooseLanguage(const std::string& code);

    /// Shows every stored value.
    void refresh();

    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    void stepVolume(AudioBus bus, int by);
    void changed();
    void buildLanguageRow();
    void showLanguageRow();
    bool heldPopupFlag_ = false;
    BackKey::Layer backLayer_;
    float refreshIn_ = 0;
};

/// Opens the grown-ups' page behind the gate (the info pop-up's button and the room's cog).
class GrownUpsDoor : public Component {
  public:
    void Open();
    /// Makes the page now, without the gate (the gate's answer calls it).
    static GrownUpsPage* openPage();
};

}  // namespace cubby
