/*
 * Builds an endless climb from a fixed stock of objects and runs one game on it, from set-up to
 * the result panel. start() fills three queues and lays the opening stretch; after that, a tile
 * handed to addInactiveTile() leads to a new one at the top, with a chance of an item and an
 * enemy. The three placements share the height currentPosition, which generateTile() moves on, so
 * the tile comes first. update() turns the figure's height into the score until endGame() stops
 * it, stores the best, pays the coins and starts showEndScreen().
 */
#include "minigames/jumper/GameManager.h"

#include <cstdio>

#include "catalogue/Wallet.h"
#include "minigames/jumper/Enemy.h"
#include "minigames/jumper/GUIManager.h"
#include "minigames/jumper/Player.h"
#include "minigames/jumper/PlayerCamera.h"
#include "minigames/jumper/Powerup.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/screen.h"
#include "platform/store.h"
#include "platform/ui.h"

namespace cubby {

CUBBY_COMPONENT(GameManager) {
    b.field("player", &GameManager::player);
    b.field("ScreenDistance", &GameManager::ScreenDistance);
    b.field("isGamePaused", &GameManager::isGamePaused);
    b.field("isGameOver", &GameManager::isGameOver);
    b.field("score", &GameManager::score);
    b.field("floor", &GameManager::floor);
    b.field("Advanced", &GameManager::Advanced);
    b.field("initialSize", &GameManager::initialSize);
    b.field("currentPosition", &GameManager::currentPosition);
    b.field("totalWeight", &GameManager::totalWeight);
    b.field("lastTime", &GameManager::lastTime);
    b.field("myGUI", &GameManager::myGUI);
    b.field("defaultTile", &GameManager::defaultTile);
    b.field("defaultItem", &GameManager::defaultItem);
    b.field("defaultEnemy", &GameManager::defaultEnemy);
    b.field("initCameraPosition", &GameManager::initCameraPosition);
    b.field("springBootsTime", &GameManager::springBootsTime);
    b.field("MusicManager", &GameManager::MusicManager);
    b.field("IngameScoreValue", &GameManager::IngameScoreValue);
    b.field("EndgameHighScoreValue", &GameManager::EndgameHighScoreValue);
    b.field("EndgameCurrentScoreValue", &GameManager::EndgameCurrentScoreValue);
    b.field("totalEnemies", &GameManager::totalEnemies);
    b.field("totalItems", &GameManager::totalItems);
    b.op("pauseGame", &GameManager::pauseGame);
    b.op("resumeGame", &GameManager::resumeGame);
    b.field("EndgameCoinsValue", &GameManager::EndgameCoinsValue);
    b.field("EndgameReason", &GameManager::EndgameReason);
    b.field("reasonFell", &GameManager::reasonFell);
    b.field("reasonEnemy", &GameManager::reasonEnemy);
    b.field("endedByEnemy", &GameManager::endedByEnemy);
    b.field("coinsWon", &GameManager::coinsWon);
    b.op("endGame", &GameManager::endGame);
    b.op("createTile", &GameManager::createTile);
    b.op("showEndScreen", &GameManager::showEndScreen);
}

// The longest int, -2147483648, makes 12 characters with the m, so 16 bytes hold any value and the
// end mark. A failed format gives an empty text.
void writeMetres(std::string& out, int metres) {
    char buf[16];
    int n = std::snprintf(buf, sizeof buf, "%dm", metres);
    out.assign(buf, static_cast<size_t>(n > 0 ? n : 0));
}

// Set-up ------------------------------------------------------------------------------------

void GameManager::awake() {
    backRule_.set(
        this, [this] { handleBackKey(); }, "the jumper's back");
}

void GameManager::start() {
    Screen::setSleepTimeout(Screen::kNeverSleep);

    // The sprite lists set how many types generateItem() and generateEnemy() draw from, so both
    // totals must be counted before the first placement. Values from the scene are overwritten.
    Powerup* item = defaultItem ? defaultItem->getComponent<Powerup>() : nullptr;
    Enemy* enemy = defaultEnemy ? defaultEnemy->getComponent<Enemy>() : nullptr;
    if (!item) Log::line("GameManager: defaultItem has no Powerup; no power-ups will appear.");
    if (!enemy) Log::line("GameManager: defaultEnemy has no Enemy; no enemies will appear.");
    totalItems = item ? static_cast<int>(item->mySprites.size()) : 0;
    totalEnemies = enemy ? static_cast<int>(enemy->mySprites.size()) : 0;
    Log::debug("Total Items are " + std::to_string(totalItems) + " - Total Enemies are " +
               std::to_string(totalEnemies));

    // Summed once, before the first draw. A weight changed later would leave generateTile()
    // drawing from the old range.
    totalWeight = getTotalProbabilityWeight();

    generateTilePool();
    generateEnemyPool();
    generateItemPool();

    // One placement per pooled tile, so this loop empties the tile queue. Items and enemies are
    // placed by chance, and the rest wait in their queues.
    for (int i = 0; i < initialSize; ++i) {
        generateTile();
        generateItem();
        generateEnemy();
    }

    isGamePaused = true;
    if (Camera* cam = Camera::main()) initCameraPosition = cam->transform().position();
    if (MusicManager) MusicManager->pitch = 1;
}

float GameManager::getTotalProbabilityWeight() const {
    float sum = 0;
    for (int k = 0; k < 6; ++k) sum += Advanced.weight(k);
    return sum;
}

void GameManager::fillPool(ObjectQueue& pool, GameObject* original, const char* baseName) {
    // Room is made before the template check, so a missing template leaves a valid empty queue. A
    // negative initialSize counts as 0, since the cast would turn it into a huge number.
    pool.reserve(static_cast<size_t>(initialSize > 0 ? initialSize : 0));
    if (!original) {
        Log::line(std::string("GameManager: no template for the ") + baseName +
                  " pool; set defaultTile, defaultItem and defaultEnemy in the scene.");
        return;
    }
    for (int i = 0; i < initialSize; ++i) {
        GameObject* g = instantiate(original, Vec3{}, Vec3{});
        if (!g) return;
        g->setActive(false);
        g->name = baseName + std::to_string(i);
        pool.push(g);
    }
}

void GameManager::generateTilePool() {
    fillPool(tilePool, defaultTile.get(), "Tile");
}
void GameManager::generateItemPool() {
    fillPool(itemPool, defaultItem.get(), "Item");
}
void GameManager::generateEnemyPool() {
    fillPool(enemyPool, defaultEnemy.get(), "Enemy");
}

// Placement ---------------------------------------------------------------------------------

int GameManager::getTileBasedOnRandomNumber(int randomNumber) const {
    // With weights 50, 30 and 20, a draw of 50 stops at kind 0, 51 goes on to the sum 80 and gives
    // kind 1, and 81 gives kind 2.
    float sum = 0;
    for (int k = 0; k < 6; ++k) {
        sum += Advanced.weight(k);
        if (static_cast<float>(randomNumber) <= sum) return k;
    }
    return -1;
}

namespace {
// Single-character tags, so that setting one never allocates.
const char* const kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

void setNumberTag(GameObject* g, int n) {
    if (n >= 0 && n < 10)
        g->tag.assign(kDigits[n]);
    else
        g->tag = std::to_string(n);
}
}  // namespace

void GameManager::generateTile() {
    GameObject* tile = getInactiveTile();
    // Truncate the draw; 0 to the full sum, both ends possible.
    int r = static_cast<int>(Random::range(0.0f, totalWeight));
    int kind = getTileBasedOnRandomNumber(r);
    if (kind < 0) kind = 0;  // only with negative weights, which the scene must not use
    float x = Random::range(-ScreenDistance, ScreenDistance);
    if (tile) tile->transform.setPosition({x, currentPosition, 0});
    // The height moves on only after the tile has taken it: from 0.5 with a gap of 1.2, this tile
    // stands at 0.5 and the next at 1.7. It moves on even with no tile to place.
    currentPosition += Random::range(Advanced.minimumGap(kind), Advanced.maximumGap(kind));
    if (!tile) return;
    setNumberTag(tile, kind);
    tile->setActive(true);
}

void GameManager::generateItem() {
    float x = Random::range(-ScreenDistance, ScreenDistance);
    // generateTile() has already moved the height on, so the item is level with the next tile, not
    // the one just placed.
    float height = currentPosition;
    float p = Random::value();
    // A chance of 0 never passes, as the draw has to be below it. An empty pool just means no item
    // this time.
    if (!(p < Advanced.itemAppearProbability)) return;
    GameObject* item = getInactiveItem();
    if (!item) return;
    int type = Random::range(0, totalItems);
    setNumberTag(item, type);
    item->transform.setPosition({x, height, 0});
    item->setActive(true);
}

void GameManager::generateEnemy() {
    float p = Random::value();
    float x = Random::range(-ScreenDistance, ScreenDistance);
    float height = currentPosition;
    if (!(p < Advanced.enemyProbability)) return;
    GameObject* enemy = getInactiveEnemy();
    if (!enemy) return;
    int type = Random::range(0, totalEnemies);
    setNumberTag(enemy, type);
    enemy->transform.setPosition({x, height, 0});
    // The size comes from the manager's own object, mirrored in x, and replaces whatever scale the
    // pooled enemy had.
    Vec3 own = transform().localScale;
    enemy->transform.localScale = {-own.x, own.y, 0};
    enemy->setActive(true);
}

void GameManager::createTile() {
    generateTile();
    generateItem();
    generateEnemy();
    increaseDifficulty(25);
}

void GameManager::increaseDifficulty(float seconds) {
    auto now = static_cast<float>(Time::time());
    // One step at most per call: 60 seconds without a new tile still add a single 0.005. The clock
    // restarts from now, so a late step delays the next one too.
    if (now - lastTime > seconds) {
        Log::debug("Increasing Diffuclty now");
        lastTime = now;
        Advanced.enemyProbability += 0.005f;
    }
}

// Pools -------------------------------------------------------------------------------------

GameObject* GameManager::getInactiveTile() {
    return tilePool.pop();
}
GameObject* GameManager::getInactiveItem() {
    return itemPool.pop();
}
GameObject* GameManager::getInactiveEnemy() {
    return enemyPool.pop();
}

void GameManager::addInactiveTile(GameObject* inactiveTile) {
    if (!inactiveTile) return;
    // Switched off before it is queued, because createTile() may take this very tile out again and
    // switch it on. Doing it afterwards would hide a placed tile.
    inactiveTile->setActive(false);
    tilePool.push(inactiveTile);
    createTile();
}

void GameManager::addInactiveItem(GameObject* inactiveItem) {
    if (!inactiveItem) return;
    inactiveItem->setActive(false);
    itemPool.push(inactiveItem);
}

void GameManager::addInactiveEnemy(GameObject* inactiveEnemy) {
    if (!inactiveEnemy) return;
    inactiveEnemy->setActive(false);
    enemyPool.push(inactiveEnemy);
}

// Play --------------------------------------------------------------------------------------

void GameManager::pauseGame() {
    // Only the flag changes: Player::update() stops steering on it, and the time scale is left
    // alone.
    isGamePaused = true;
}

void GameManager::resumeGame() {
    if (player) player->gameObject()->setActive(true);
    isGamePaused = false;
}

void GameManager::showScore() {
    if (score == shownScore_ || !IngameScoreValue) return;
    shownScore_ = score;
    writeMetres(IngameScoreValue->text, score);
}

void GameManager::update() {
    if (!isGameOver && player) {
        // The fraction is dropped before 2 is added, so a height of 10.7 gives 12. This is the
        // present height, not the highest reached, so it can go down too.
        score = static_cast<int>(player->transform().position().y) + 2;
        showScore();
    }
    if (isGameOver && MusicManager && MusicManager->pitch > 0.5f)
        MusicManager->pitch -= 0.5f * Time::deltaTime();
    if (!GUIManager::isSoundOn && myGUI) myGUI->turnOffSound();
}

void GameManager::handleBackKey() {
    GUIManager* gui = myGUI.get();
    if (!gui) {
        // No panels to go by: the figure's own rule, back ends a game in play.
        if (!isGameOver && !isGamePaused) endGame();
        return;
    }
    // The first panel found on show decides, so the order of the tests matters when two are on
    // show at once. An unset panel counts as hidden.
    auto shown = [](const Ref<GameObject>& panel) { return panel && panel->activeSelf(); };
    if (shown(gui->MainScreenPanel))
        gui->onExitGameYes();
    else if (shown(gui->IngameScreenPanel))
        gui->pauseButtonClicked();
    else if (shown(gui->EndScreenPanel))
        gui->exitToMain();
    else if (shown(gui->InstructionsPanel))
        gui->hideInstructionsPanel();
    else if (shown(gui->PauseScreenPanel))
        gui->resumeButtonClicked();
    else if (!isGamePaused)
        gui->pauseButtonClicked();
    else if (shown(gui->HighScorePanel))
        gui->hideHighScorePanel();
}

// The end -----------------------------------------------------------------------------------

void GameManager::endGame() {
    // The figure can meet the floor and an enemy in one step; the game ends (and pays) once.
    if (isGameOver) return;
    // The follow script must stop, or it would go on moving the camera after showEndScreen() has
    // put it back at its starting place.
    if (Camera* cam = Camera::main())
        if (auto* follow = cam->getComponent<PlayerCamera>()) follow->setEnabled(false);
    isGameOver = true;

    const std::string best = "bestScore";
    if (!PlayerPrefs::HasKey(best) || PlayerPrefs::GetInt(best) < score)
        PlayerPrefs::SetInt(best, score);

    // The wait at the start of the routine lets coinsWon be set below before the panel reads it.
    startRoutine(showEndScreen(), "showEndScreen");

    // Whole division counts one coin per full 10 metres: 57 gives 5 and 9 gives 0. The panel shows
    // what credit() returns, not this amount.
    coinsWon = Wallet::credit(score / 10, "the jumper's result", {.onlyToABalance = true});
}

Routine GameManager::showEndScreen() {
    co_await seconds(1.3f);
    if (Camera* cam = Camera::main()) cam->transform().setPosition(initCameraPosition);
    if (myGUI) myGUI->showGameOverPanel();
    int best = PlayerPrefs::GetInt("bestScore");
    if (EndgameHighScoreValue)
        writeMetres(EndgameHighScoreValue->text, best > score ? best : score);
    if (EndgameCurrentScoreValue) writeMetres(EndgameCurrentScoreValue->text, score);
    if (EndgameCoinsValue) EndgameCoinsValue->text = "+" + std::to_string(coinsWon);
    // A cause without a picture leaves the image as it was.
    if (Image* why = EndgameReason.get())
        if (const auto& pic = endedByEnemy ? reasonEnemy : reasonFell) why->sprite = pic;
}

}  // namespace cubby
