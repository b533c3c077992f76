// The title scene's controller: writes the first-launch defaults (100 coins, sound on), plays
// the title music when the sound switch is on, owns the switch's button, and opens the main
// room, the wardrobe, the rate panel, the information pop-up and the exit panel. The back key
// opens the exit panel; every panel open over the title (the exit panel itself, the rate panel,
// the information pop-up) takes the key first and closes.
#pragma once

#include <memory>

#include "platform/audio.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace cubby {

class Button;
class Sprite;

class MainScene : public Component {
  public:
    static inline Ref<MainScene> _instance;
    /// The coins a first launch starts with.
    static constexpr int kFirstLaunchCoins = 100;

    Ref<GameObject> rateMePanel;
    Ref<GameObject> exitPanel;
    Ref<Button> toggleSoundButton;
    /// The sound button shows its pressed look: sound off.
    bool isTogglePressed = false;
    std::shared_ptr<Sprite> togglePressed;
    std::shared_ptr<Sprite> toggleNotPressed;

    void Play();
    void ToggleSoundButton();
    void showRatePanel();
    void showExitPanel();
    void showInfoPanel();
    void OnButtonChose_Model();

    void awake() override;
    void start() override;

  private:
    bool panelShown(const Ref<GameObject>& p) const;
    BackKey::Screen backRule_;
    void setToggleLook(const std::shared_ptr<Sprite>& look);
    AudioSource* music() const;
};

/// The exit panel: OK quits (and the next launch starts with sound on), cancel hides it.
class ExitPanel : public Component {
  public:
    void ExitOk();
    void Cancel();
    /// While shown, back is its cancel.
    void onEnable() override;
    void onDisable() override;

  private:
    BackKey::Layer backLayer_;
};

/// Hands a title and a text to the phone's local-notification plug-in at title-scene start.
class LocalNotification : public Component {
  public:
    /// String table keys of the notification's title and words.
    std::string gameName;
    std::string descriptionText;
    void start() override;
};

}  // namespace cubby
