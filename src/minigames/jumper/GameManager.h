// The jumping game's manager: three pools of tiles, power-ups and enemies made once at set-up
// and recycled for the whole game, the weighted choice of each new tile's kind, the enemy rate
// that grows with play time, the height score, the back key, and the end of the game with its
// best score and coin award.
#pragma once

#include <string>

#include "minigames/jumper/GameSettings.h"
#include "minigames/jumper/ObjectQueue.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace cubby {

class Player;
class GUIManager;
class Text;
class Image;

class GameManager : public Component {
  public:
    Ref<Player> player;
    /// Objects are placed at x in [-ScreenDistance, ScreenDistance].
    float ScreenDistance = 0;
    bool isGamePaused = true;
    bool isGameOver = false;
    /// Height in metres.
    int score = 0;
    /// Below the view; the figure dies on it and what falls more than 1 unit below it is reused.
    Ref<GameObject> floor;
    GameSettings Advanced;
    int initialSize = 40;
    /// Where the next tile goes.
    float currentPosition = 0.5f;
    float totalWeight = 0;
    /// Game clock of the last difficulty step.
    float lastTime = 0;
    Ref<GUIManager> myGUI;
    Ref<GameObject> defaultTile;
    Ref<GameObject> defaultItem;
    Ref<GameObject> defaultEnemy;
    Vec3 initCameraPosition;
    ObjectQueue tilePool;
    ObjectQueue enemyPool;
    ObjectQueue itemPool;
    /// Seconds the spring boots last.
    float springBootsTime = 0;
    Ref<AudioSource> MusicManager;
    Ref<Text> IngameScoreValue;
    Ref<Text> EndgameHighScoreValue;
    Ref<Text> EndgameCurrentScoreValue;
    /// On the game-over panel, for those who cannot read: the coins this game paid ("+3",
    /// beside a coin) and the picture of why it ended, a fall or an enemy. Optional.
    Ref<Text> EndgameCoinsValue;
    Ref<Image> EndgameReason;
    std::shared_ptr<Sprite> reasonFell, reasonEnemy;
    /// Why the game ended: true when an enemy touched the figure (set by the enemy before it
    /// ends the game), false for a fall.
    bool endedByEnemy = false;
    /// The coins this game paid (0 until it ends, and when there is no balance yet).
    int coinsWon = 0;
    int totalEnemies = 0;
    int totalItems = 0;

    void pauseGame();
    void resumeGame();
    void endGame();
    void createTile();
    void addInactiveTile(GameObject* inactiveTile);
    void addInactiveItem(GameObject* inactiveItem);
    void addInactiveEnemy(GameObject* inactiveEnemy);
    GameObject* getInactiveTile();
    GameObject* getInactiveItem();
    GameObject* getInactiveEnemy();

    /// The kind for a truncated draw r: the first kind whose running sum of weights reaches r,
    /// or -1 past the last.
    int getTileBasedOnRandomNumber(int randomNumber) const;
    float getTotalProbabilityWeight() const;
    /// Waits 1.3 s, then shows the game-over panel with the scores.
    Routine showEndScreen();

    void awake() override;
    void start() override;
    void update() override;

  private:
    void generateTilePool();
    void generateItemPool();
    void generateEnemyPool();
    void fillPool(ObjectQueue& pool, GameObject* original, const char* baseName);
    void generateTile();
    void generateItem();
    void generateEnemy();
    void increaseDifficulty(float seconds);
    /// The back key, by the panel on show (the figure never sees the key: the press that
    /// resumes a paused game does not also end it).
    void handleBackKey();
    void showScore();
    int shownScore_ = -1;
    BackKey::Screen backRule_;
};

/// "12m" for 12, written into `out` without growing it past its small-string room.
void writeMetres(std::string& out, int metres);

}  // namespace cubby
