/*
 * Switches the jumping game's panels and keeps the game clock in step with them: the menu, pause
 * and game-over panels stop time, and the in-game panel starts it again. Leaving or restarting
 * goes through a scene load, so what must outlast it is kept in the static isRestart, the
 * surviving EntryCounter object and the stored sound setting. start reads these back in the new
 * scene, sets the sound and, after a restart, goes straight into play.
 */
#include "minigames/jumper/GUIManager.h"

#include "catalogue/Scenes.h"
#include "minigames/jumper/EntryCounterScript.h"
#include "minigames/jumper/GameDetails.h"
#include "minigames/jumper/GameManager.h"
#include "platform/audio.h"
#include "platform/screen.h"
#include "platform/store.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "shop/SceneLink.h"

namespace cubby {

CUBBY_COMPONENT(GUIManager) {
    b.field("Game", &GUIManager::Game);
    b.field("MainScreenPanel", &GUIManager::MainScreenPanel);
    b.field("EndScreenPanel", &GUIManager::EndScreenPanel);
    b.field("PauseScreenPanel", &GUIManager::PauseScreenPanel);
    b.field("IngameScreenPanel", &GUIManager::IngameScreenPanel);
    b.field("InstructionsPanel", &GUIManager::InstructionsPanel);
    b.field("HighScorePanel", &GUIManager::HighScorePanel);
    b.field("entCounter", &GUIManager::entCounter);
    b.field("eScript", &GUIManager::eScript);
    b.field("highScoreValue", &GUIManager::highScoreValue);
    b.field("toggleSoundBtn", &GUIManager::toggleSoundBtn);
    b.field("highScoreButton", &GUIManager::highScoreButton);
    b.staticField("isSoundOn", &GUIManager::isSoundOn);
    b.staticField("isRestart", &GUIManager::isRestart);
    b.staticField("isIngame", &GUIManager::isIngame);
    b.op("showMainPanel", &GUIManager::showMainPanel);
    b.op("hideMainPanel", &GUIManager::hideMainPanel);
    b.op("showPausePanel", &GUIManager::showPausePanel);
    b.op("hideIngamePanel", &GUIManager::hideIngamePanel);
    b.op("showIngamePanel", &GUIManager::showIngamePanel);
    b.op("showGameOverPanel", &GUIManager::showGameOverPanel);
    b.op("showInstructionsPanel", &GUIManager::showInstructionsPanel);
    b.op("hideInstructionsPanel", &GUIManager::hideInstructionsPanel);
    b.op("showHighScorePanel", &GUIManager::showHighScorePanel);
    b.op("hideHighScorePanel", &GUIManager::hideHighScorePanel);
    b.op("playButtonClicked", &GUIManager::playButtonClicked);
    b.op("pauseButtonClicked", &GUIManager::pauseButtonClicked);
    b.op("resumeButtonClicked", &GUIManager::resumeButtonClicked);
    b.op("turnOnSound", &GUIManager::turnOnSound);
    b.op("turnOffSound", &GUIManager::turnOffSound);
    b.op("soundButtonClicked", &GUIManager::soundButtonClicked);
    b.op("rateAppClicked", &GUIManager::rateAppClicked);
    b.op("moreAppsClicked", &GUIManager::moreAppsClicked);
    b.op("onExitGameYes", &GUIManager::onExitGameYes);
    b.op("quitButtonClicked", &GUIManager::quitButtonClicked);
    b.op("restartButtonClicked", &GUIManager::restartButtonClicked);
    b.op("exitToMain", &GUIManager::exitToMain);
    b.op("quitButtonClickedIngame", &GUIManager::quitButtonClickedIngame);
}

namespace {
// Lets a scene leave out a panel: an empty reference is skipped, so the panel methods need no
// checks of their own.
void show(const Ref<GameObject>& panel, bool shown) {
    if (panel) panel->setActive(shown);
}
const std::string kSoundOn = "SoundOn";
}  // namespace

void GUIManager::start() {
    // Looked up by name on each load, because the counter that survives comes from an earlier
    // scene.
    entCounter = Ref<GameObject>(GameObject::find("EntryCounter"));
    highScoreButton = Ref<GameObject>(GameObject::find("Button - HighScore"));
    eScript = entCounter ? Ref<EntryCounterScript>(entCounter->getComponent<EntryCounterScript>())
                         : Ref<EntryCounterScript>();
    if (!eScript)
        Log::line(
            "GUIManager: no \"EntryCounter\" with an EntryCounterScript in the scene; every "
            "entry counts as the first.");

    int counter = eScript ? eScript->getCounter() : 0;
    // On the first entry of a run (counter 0) the sound comes on whatever was stored, and
    // turnOnSound then stores 1. On later entries the stored value decides: with counter 3 and a
    // stored 0 the sound stays off, while a missing key means on.
    bool on = counter == 0 || !PlayerPrefs::HasKey(kSoundOn) || PlayerPrefs::GetInt(kSoundOn) == 1;
    if (on) {
        // Set without notifying, so that matching the switch to the setting does not itself count
        // as a tap and flip the sound.
        if (toggleSoundBtn) toggleSoundBtn->setIsOnWithoutNotify(true);
        turnOnSound();
    } else if (PlayerPrefs::GetInt(kSoundOn) == 0) {
        if (toggleSoundBtn) toggleSoundBtn->setIsOnWithoutNotify(false);
        turnOffSound();
    }

    // A restart plays at once; when its advert is up the game stands still under it and the
    // new game starts when it closes.
    if (isRestart) {
        // The flag is static and outlives the scene, so it is cleared before play starts;
        // otherwise a later load would also skip the menu.
        isRestart = false;
        playButtonClicked();
    }
}

void GUIManager::onDestroy() {
    // A reload of the jumper (restart, quit) pauses it again in the new scene's set-up, before
    // anything is mixed; every other scene has its own sound setting ("Sound" in the house). A
    // pause the jumper did not make (a full-screen advert's) is left to its owner.
    if (holdsTheSound_) {
        holdsTheSound_ = false;
        AudioListener::setPause(false);
    }
}

// Panels ------------------------------------------------------------------------------------

void GUIManager::showMainPanel() {
    // A time scale of 0 holds the game still behind the menu. The instructions and best-score
    // panels are not touched here, so their hide methods close them first and then call this.
    Time::setTimeScale(0);
    show(IngameScreenPanel, false);
    show(PauseScreenPanel, false);
    show(EndScreenPanel, false);
    show(MainScreenPanel, true);
}

void GUIManager::hideMainPanel() {
    show(MainScreenPanel, false);
}

void GUIManager::showPausePanel() {
    Time::setTimeScale(0);
    // The game is flagged as paused as well as having its clock stopped; showIngamePanel undoes
    // both.
    if (Game) Game->isGamePaused = true;
    show(PauseScreenPanel, true);
    hideIngamePanel();
}

void GUIManager::hideIngamePanel() {
    isIngame = false;
    show(IngameScreenPanel, false);
}

void GUIManager::showIngamePanel() {
    // Play and resume both end here, so the clock, isIngame and the pause flag are reset together
    // whichever panel was open before.
    Time::setTimeScale(1);
    isIngame = true;
    if (Game) Game->isGamePaused = false;
    show(PauseScreenPanel, false);
    show(MainScreenPanel, false);
    show(IngameScreenPanel, true);
}

void GUIManager::showGameOverPanel() {
    Time::setTimeScale(0);
    show(IngameScreenPanel, false);
    show(EndScreenPanel, true);
}

void GUIManager::showInstructionsPanel() {
    hideMainPanel();
    show(InstructionsPanel, true);
}

void GUIManager::hideInstructionsPanel() {
    show(InstructionsPanel, false);
    showMainPanel();
}

void GUIManager::showHighScorePanel() {
    // Before any best score has been stored, the panel shows 0.
    int best = PlayerPrefs::HasKey("bestScore") ? PlayerPrefs::GetInt("bestScore") : 0;
    hideMainPanel();
    show(HighScorePanel, true);
    if (highScoreValue) highScoreValue->text = std::to_string(best);
}

void GUIManager::hideHighScorePanel() {
    show(HighScorePanel, false);
    showMainPanel();
}

// Play --------------------------------------------------------------------------------------

void GUIManager::playButtonClicked() {
    // The game is told to resume before the panel change sets the clock running.
    if (Game) Game->resumeGame();
    showIngamePanel();
}

void GUIManager::pauseButtonClicked() {
    Time::setTimeScale(0);
    if (Game) Game->isGamePaused = true;
    showPausePanel();
}

void GUIManager::resumeButtonClicked() {
    Time::setTimeScale(1);
    if (Game) Game->isGamePaused = false;
    showIngamePanel();
}

// Sound -------------------------------------------------------------------------------------

void GUIManager::turnOnSound() {
    isSoundOn = true;
    // With the sound on there is no pause of this object's to lift, so onDestroy will leave the
    // listener alone.
    holdsTheSound_ = false;
    AudioListener::setPause(false);
    PlayerPrefs::SetInt(kSoundOn, 1);
}

void GUIManager::turnOffSound() {
    isSoundOn = false;
    // Marks the listener's pause as made here, which is what allows onDestroy to lift it when the
    // scene goes.
    holdsTheSound_ = true;
    AudioListener::setPause(true);
    PlayerPrefs::SetInt(kSoundOn, 0);
}

void GUIManager::soundButtonClicked() {
    if (isSoundOn)
        turnOffSound();
    else
        turnOnSound();
}

// Links -------------------------------------------------------------------------------------

void GUIManager::openLink(bool rate) {
    // The settings object is looked up at each tap, and if it or its GameDetails is absent the tap
    // only writes a log line. Both links are opened through GrownUpGate rather than directly.
    GameObject* settings = GameObject::find("GameSettings");
    GameDetails* details = settings ? settings->getComponent<GameDetails>() : nullptr;
    if (!details) {
        Log::line("GUIManager: no \"GameSettings\" object with GameDetails; the link cannot open.");
        return;
    }
    const std::string& url = rate ? details->rateAppLink : details->moreAppsLink;
    GrownUpGate::openURL(url);
}

void GUIManager::rateAppClicked() {
    openLink(true);
}
void GUIManager::moreAppsClicked() {
    openLink(false);
}

// Leaving -----------------------------------------------------------------------------------

void GUIManager::countLeaving() {
    // A count above 0 makes the next start follow the stored sound setting instead of switching
    // the sound on. The counter object is then marked to survive the load that the callers request
    // next.
    if (eScript) eScript->incrementCounter();
    if (entCounter) dontDestroyOnLoad(entCounter.get());
}

void GUIManager::onExitGameYes() {
    // The time scale is global and may be 0 from a pause or the menu, so it is put back to 1
    // before another scene takes over.
    Time::setTimeScale(1);
    SceneManager::get().loadScene(Scenes::MINI_GAMES_SCENE);
}

void GUIManager::quitButtonClicked() {
    isRestart = false;
    countLeaving();
    SceneManager::get().loadScene(Scenes::MINI_GAME_1);
}

void GUIManager::restartButtonClicked() {
    // Must be set before the load, since the next scene's start reads it to go straight into play.
    isRestart = true;
    countLeaving();
    if (Component* ads = SceneLink::find("AdvertisementsManager")) {
        // The advert manager is reached by name and is optional: if it or its operation is
        // missing, that is logged and the restart goes ahead all the same.
        if (!SceneLink::call(ads, "ShowMiniGame1Interstitial"))
            Log::line("GUIManager: the advert manager has no operation ShowMiniGame1Interstitial.");
    } else {
        Log::line(
            "GUIManager: there is no advert manager in this run, so the restart shows no "
            "interstitial (it lives in the splash scene).");
    }
    SceneManager::get().loadScene(Scenes::MINI_GAME_1);
}

void GUIManager::exitToMain() {
    // With the flag cleared, the reloaded scene does not start playing by itself.
    isRestart = false;
    countLeaving();
    SceneManager::get().loadScene(Scenes::MINI_GAME_1);
}

void GUIManager::quitButtonClickedIngame() {
    isRestart = false;
    // Starts the clock again before the reload. This way out does not call countLeaving, so the
    // entry count stays as it was.
    Time::setTimeScale(1);
    SceneManager::get().loadScene(Scenes::MINI_GAME_1);
}

}  // namespace cubby
