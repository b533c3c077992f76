// The fairy game: the main menu, instructions and best score, a game in progress with its
// time and height, pause, the end of a game with the best score ("Score") and a coin for every
// hundred points into the shared balance, and the nests placed one above the other as the bird
// climbs. Every change of screen fades a full-screen cover in and out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace cubby {

class FairyGameManager : public Component {
  public:
    static inline Ref<FairyGameManager> instance;

    Ref<GameObject> bird;
    Ref<GameObject> mainPanel, instructionPanel, highScorePanel, backButton;
    /// The "Leave the fairy game?" card, which back opens on the main menu.
    Ref<GameObject> exitQuestion;
    Ref<GameObject> gamePlayPanel;
    Ref<GameObject> gamePlayUI;
    Ref<GameObject> gamePause, gameEndPanel;
    Ref<Text> timeValue, distanceValue;
    Ref<Text> scoreValue;
    Ref<Text> scoreValueEnd, scoreValueEndCurrent;
    /// On the end panel, beside their pictures: the height the score was made of and the coins
    /// this game paid ("+2"). Optional.
    Ref<Text> heightValueEnd, coinsValueEnd;
    /// The nest copied for each new nest (an inactive object of the scene).
    Ref<GameObject> nest;
    Ref<Image> FadeInFadeOutImage;
    std::vector<Ref<GameObject>> defaultList;
    std::vector<Ref<GameObject>> generatedNest;
    bool isPrevNestStatic = false;
    bool isGameRunning = false;
    float starTime = 0;
    bool isGamePlay = false, isGamePaused = false, isInstructionOrHighScore = false,
         isGameOver = false;
    bool isFadding = false;
    /// The greatest height the bird has perched at in this game: what the height display shows
    /// and what the game's score is made of (a fall never takes it back).
    float bestHeight = 0;

    void awake() override;
    void update() override;
    void onDestroy() override;

    void OnPlay();
    void OnInstruction();
    void OnHighScore();
    void OnBackToMain();
    void OnPause();
    void OnContinue();
    void OnMenu();
    void OnReplay();
    void Restart();
    void ExitGameYes();
    void GoBackToGame() {}

    void GenerateNewNest();
    void GameComplete();

    /// One of the nests the scene places for the start of every game?
    bool isDefaultNest(const GameObject* g) const;
    /// The height shown during a game, as text ("23.45").
    static std::string heightText(float metres);
    /// The time shown during a game ("12 s").
    static std::string timeText(float seconds);
    /// The score a shown height is worth (23.45 -> 234).
    static int scoreOf(const std::string& heightText);

  private:
    /// Back: pause, continue, back to the menu, or on the menu the exit question.
    void backKey();
    BackKey::Screen backRule_;
    using Screens = std::vector<GameObject*>;
    Routine fadeIn(Screens hide, Screens show, bool play);
    Routine fadeOut(bool play);
    void startGame();
    /// Stops what a game left running: the bird's end timer, its settling into a nest and the
    /// camera's climb, so a game the player left cannot end (and pay) behind the menu.
    void endGameTimers();
    void setCover(float alpha);
    GameObject* pauseButton() const;
};

}  // namespace cubby
