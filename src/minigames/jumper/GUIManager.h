// The jumping game's panels: main menu, instructions, best score, in-game score, pause and game
// over. Starts and pauses play through the manager, owns the game's own sound switch ("SoundOn",
// separate from the house's), restarts by reloading the scene and leads back to the hub.
#pragma once

#include "platform/scene.h"

namespace cubby {

class GameManager;
class EntryCounterScript;
class Text;
class Toggle;

class GUIManager : public Component {
  public:
    Ref<GameManager> Game;
    Ref<GameObject> MainScreenPanel;
    Ref<GameObject> EndScreenPanel;
    Ref<GameObject> PauseScreenPanel;
    Ref<GameObject> IngameScreenPanel;
    Ref<GameObject> InstructionsPanel;
    Ref<GameObject> HighScorePanel;
    /// The object "EntryCounter", found at set-up.
    Ref<GameObject> entCounter;
    Ref<EntryCounterScript> eScript;
    Ref<Text> highScoreValue;
    Ref<Toggle> toggleSoundBtn;
    /// The object "Button - HighScore", found at set-up.
    Ref<GameObject> highScoreButton;

    /// The jumper's sound is on (kept while the app runs).
    static inline bool isSoundOn = true;
    /// The next load of the game goes straight into play.
    static inline bool isRestart = false;
    /// The in-game panel is shown.
    static inline bool isIngame = false;

    void showMainPanel();
    void hideMainPanel();
    void showPausePanel();
    void hideIngamePanel();
    void showIngamePanel();
    void showGameOverPanel();
    void showInstructionsPanel();
    void hideInstructionsPanel();
    void showHighScorePanel();
    void hideHighScorePanel();
    void playButtonClicked();
    void pauseButtonClicked();
    void resumeButtonClicked();
    void turnOnSound();
    void turnOffSound();
    void soundButtonClicked();
    void rateAppClicked();
    void moreAppsClicked();
    void onExitGameYes();
    void quitButtonClicked();
    void restartButtonClicked();
    void exitToMain();
    void quitButtonClickedIngame();

    void start() override;
    /// Leaving the jumper gives the house back its own sound: the jumper's switch pauses the
    /// app's audio output only while the jumper is open.
    void onDestroy() override;

  private:
    /// The jumper's switch holds the app's audio paused (and nothing else has since lifted it).
    static inline bool holdsTheSound_ = false;
    void countLeaving();
    void openLink(bool rate);
};

}  // namespace cubby
