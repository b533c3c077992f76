// The jumping game's panels on the real scene: the menu and its panels, play, pause and resume,
// the back key on every panel, restart and quit through a reload, and the game's own sound
// switch, which is not the house's.
#include "JumperFixture.h"
#include "engine/core/UrlOpener.h"
#include "engine/services/GrownUpGate.h"
#include "engine/services/Services.h"

namespace cubby::test {
namespace {

class JumperPanels : public JumperFixture {
  protected:
    // Lists the visible panels in the fixed order below. Comparing the whole list shows that the
    // expected panel is up and that the others are hidden.
    static std::vector<std::string> shownPanels() {
        std::vector<std::string> out;
        for (const char* p : {"MainScreenPanel", "InstructionsPanel", "HighScorePanel",
                              "IngameScreenPanel", "PauseScreenPanel", "EndScreenPanel"})
            if (shown(std::string("Canvas/") + p)) out.push_back(p);
        return out;
    }
    using Panels = std::vector<std::string>;
    /// Ends the frame so that a scene switch asked for during it happens.
    static void reloadFrames() { stepFrames(2); }
    void tapButton(const std::string& path) { tap(at("Canvas/" + path)); }
};

TEST_F(JumperPanels, TheMenuLeadsToItsPanelsAndBack) {
    open();
    EXPECT_EQ(shownPanels(), Panels{"MainScreenPanel"});
    tapButton("MainScreenPanel/Button - Instructions");
    EXPECT_EQ(shownPanels(), Panels{"InstructionsPanel"});
    tapButton("InstructionsPanel/Button - Close");
    EXPECT_EQ(shownPanels(), Panels{"MainScreenPanel"});
    EXPECT_EQ(Time::timeScale(), 0) << "the menu shown again stops the clock";

    tapButton("MainScreenPanel/Button - HighScore");
    EXPECT_EQ(shownPanels(), Panels{"HighScorePanel"});
    EXPECT_EQ(at("Canvas/HighScorePanel/Value")->getComponent<Text>()->text, "0")
        << "no game has ended yet";
    tapButton("HighScorePanel/Button - Close");
    // Written while the scene is already open: the panel has to read the best score when it is
    // shown, not once at load.
    store->setInt("bestScore", 73);
    tapButton("MainScreenPanel/Button - HighScore");
    EXPECT_EQ(at("Canvas/HighScorePanel/Value")->getComponent<Text>()->text, "73");
    EXPECT_EQ(gui()->highScoreButton.get(), at("Canvas/MainScreenPanel/Button - HighScore"));
}

TEST_F(JumperPanels, PlayPauseAndResume) {
    open();
    tapButton("MainScreenPanel/Button - Play");
    EXPECT_EQ(shownPanels(), Panels{"IngameScreenPanel"});
    EXPECT_FALSE(game()->isGamePaused);
    EXPECT_TRUE(GUIManager::isIngame);
    EXPECT_EQ(Time::timeScale(), 1);
    // The tilt gives the figure sideways movement, so that standing still in the pause below means
    // something.
    Input::setTilt(0.4f);
    stepFrames(60);

    tapButton("IngameScreenPanel/Button - Pause");
    EXPECT_EQ(shownPanels(), Panels{"PauseScreenPanel"});
    EXPECT_TRUE(game()->isGamePaused);
    EXPECT_FALSE(GUIManager::isIngame);
    Vec3 held = figure()->transform().position();
    int score = game()->score;
    // Two seconds' worth of frames, in which an unpaused figure would have moved.
    stepFrames(120);
    EXPECT_EQ(figure()->transform().position(), held) << "nothing moves while paused";
    EXPECT_EQ(game()->score, score);

    tapButton("PauseScreenPanel/Button - Resume");
    EXPECT_EQ(shownPanels(), Panels{"IngameScreenPanel"});
    EXPECT_FALSE(game()->isGamePaused);
    stepFrames(10);
    // The position has to change again after resuming, which shows that the clock runs and not
    // only that the panels were swapped.
    EXPECT_NE(figure()->transform().position(), held);
}

TEST_F(JumperPanels, TheBackKeyActsForThePanelThatIsShown) {
    open();
    tapButton("MainScreenPanel/Button - Instructions");
    backKey();
    EXPECT_EQ(shownPanels(), Panels{"MainScreenPanel"});
    tapButton("MainScreenPanel/Button - HighScore");
    backKey();
    EXPECT_EQ(shownPanels(), Panels{"MainScreenPanel"});

    // Called directly instead of tapped; the frame after it lets the game begin before the key
    // arrives.
    gui()->playButtonClicked();
    stepFrames(1);
    backKey();
    // The figure hears the key in the same frame as the manager; the manager comes first in
    // the scene, so the game is paused rather than ended.
    EXPECT_EQ(shownPanels(), Panels{"PauseScreenPanel"});
    EXPECT_FALSE(game()->isGameOver);
    backKey();
    EXPECT_EQ(shownPanels(), Panels{"IngameScreenPanel"});
    EXPECT_FALSE(game()->isGameOver) << "the key that resumes does not end the game as well";

    // On the menu the back key leaves for the hub.
    World::get().clear();
    open();
    backKey();
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(JumperPanels, RestartGoesStraightIntoPlayQuitAndExitShowTheMenu) {
    // Starts the stored count at a known 0, so that the values 1 and 2 below are exact.
    store->setInt("prefadcounter1minigame", 0);
    open();
    gui()->playButtonClicked();
    game()->Advanced.enemyProbability = 0.5f;  // as if raised by a long game
    game()->endGame();
    // The end panel comes up only some time after endGame(); 90 frames are a second and a half.
    stepFrames(90);
    EXPECT_EQ(shownPanels(), Panels{"EndScreenPanel"});
    Log::takeNew();
    tapButton("EndScreenPanel/Button - Restart");
    // The tap only asks for the scene switch, which happens when a frame ends. Pointers taken
    // before it belong to the old scene, so everything below is looked up again.
    reloadFrames();
    EXPECT_EQ(SceneManager::get().activeSceneName(), "Main");
    EXPECT_EQ(shownPanels(), Panels{"IngameScreenPanel"}) << "straight into play";
    EXPECT_FALSE(game()->isGamePaused);
    EXPECT_FALSE(game()->isGameOver);
    EXPECT_FLOAT_EQ(game()->Advanced.enemyProbability, 0.03f) << "the scene's own rate again";
    // The flag carries the wish to play across the reload and is used up by it. If it stayed set,
    // the later return to the menu would start a game instead.
    EXPECT_FALSE(GUIManager::isRestart);
    ASSERT_TRUE(EntryCounterScript::instanceRef);
    EXPECT_EQ(EntryCounterScript::instanceRef->getCounter(), 1);
    EXPECT_EQ(gui()->eScript.get(), EntryCounterScript::instanceRef.get())
        << "the counter that survived, not the new scene's copy";

    game()->endGame();
    stepFrames(90);
    tapButton("EndScreenPanel/Button - Menu");
    reloadFrames();
    EXPECT_EQ(shownPanels(), Panels{"MainScreenPanel"});
    EXPECT_TRUE(game()->isGamePaused);
    // One for each game that reached its end: the first, left by Restart, and the second, left by
    // Menu.
    EXPECT_EQ(EntryCounterScript::instanceRef->getCounter(), 2);

    gui()->playButtonClicked();
    tapButton("IngameScreenPanel/Button - Pause");
    tapButton("PauseScreenPanel/Button - Quit");
    reloadFrames();
    EXPECT_EQ(shownPanels(), Panels{"MainScreenPanel"});
    EXPECT_EQ(Time::timeScale(), 1) << "the clock runs again for the fresh game";
    EXPECT_EQ(EntryCounterScript::instanceRef->getCounter(), 2) << "quitting mid-game is not "
                                                                   "counted";
    int counters = 0;
    // Each reload brings another counter object from the scene. The extra ones must be destroyed,
    // and those already marked so may still be in the list, hence the check.
    for (auto& o : World::get().objects())
        if (!o->isDestroyed() && o->name == "EntryCounter") ++counters;
    EXPECT_EQ(counters, 1);
}

TEST_F(JumperPanels, TheGamesOwnSoundSwitchIsStoredAndHonouredAfterTheFirstLeave) {
    // The two switches start with opposite values, so mixing up their keys would show at once.
    store->setInt("Sound", 1);
    store->setInt("SoundOn", 0);
    open();
    EXPECT_TRUE(GUIManager::isSoundOn) << "a fresh visit always starts with sound";
    // The first load does not just ignore the stored 0, it overwrites it with 1.
    EXPECT_EQ(store->getInt("SoundOn"), 1);
    EXPECT_TRUE(gui()->toggleSoundBtn->isOn);
    EXPECT_FALSE(AudioListener::pause());

    tap(at("Canvas/MainScreenPanel/Button - Sound"));
    EXPECT_FALSE(GUIManager::isSoundOn);
    EXPECT_EQ(store->getInt("SoundOn"), 0);
    EXPECT_TRUE(AudioListener::pause()) << "every sound of the app stops";
    EXPECT_EQ(store->getInt("Sound"), 1) << "the house's switch is not the jumper's";

    // After one leave through the panels, a stored 0 is honoured at the next load.
    gui()->exitToMain();
    reloadFrames();
    EXPECT_FALSE(GUIManager::isSoundOn);
    EXPECT_FALSE(gui()->toggleSoundBtn->isOn);
    EXPECT_TRUE(AudioListener::pause());
    // The pause is looked at again after some frames, since the game could also set it in its
    // update and not only at load.
    stepFrames(5);
    EXPECT_TRUE(AudioListener::pause()) << "kept off every frame while the switch is off";

    tap(at("Canvas/MainScreenPanel/Button - Sound"));
    EXPECT_TRUE(GUIManager::isSoundOn);
    EXPECT_EQ(store->getInt("SoundOn"), 1);
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_EQ(store->getInt("Sound"), 1);
}

TEST_F(JumperPanels, TheStoreLinksOpenOnlyWebAddresses) {
    // Takes the place of the real opener, so the links are recorded and no browser starts.
    RecordingUrlOpener recorder;
    UrlOpener* before = Application::setUrlOpener(&recorder);
    const std::vector<std::string>& opened = recorder.opened();
    open();
    // A grown-up is asked first; closing the question opens nothing.
    Services::settings().grownUpGate = true;
    tapButton("MainScreenPanel/Button - Rate");
    ASSERT_NE(GrownUpGate::panel(), nullptr);
    EXPECT_TRUE(opened.empty());
    GrownUpGate::panel()->getComponent<GrownUpGatePanel>()->Close();
    stepFrames(1);
    // With the question switched off a tap reaches the opener directly, so the two taps below give
    // exactly two addresses.
    Services::settings().grownUpGate = false;
    tapButton("MainScreenPanel/Button - Rate");
    tapButton("MainScreenPanel/Button - MoreApps");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
    EXPECT_EQ(opened[1].rfind("https://", 0), 0u);
    auto* details = at("GameSettings")->getComponent<GameDetails>();
    // Changed on the live component: the button reads the link when it is tapped, and the address
    // is checked at that moment.
    details->rateAppLink = "file:///etc/passwd";
    tapButton("MainScreenPanel/Button - Rate");
    EXPECT_EQ(opened.size(), 2u) << "refused";
    // The gate and the opener are shared by the whole process, so both are put back for the tests
    // that follow.
    Services::settings().grownUpGate = true;
    Application::setUrlOpener(before);
}

}  // namespace
}  // namespace cubby::test
