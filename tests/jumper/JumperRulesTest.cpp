// The jumping game's rules on the real scene: the weighted choice of tile kinds, the coin award
// and best score at game over, the pools and what a restart resets, what each tile does to the
// figure, the figure's steering and wrap-around, and what enemies and power-ups do.
#include <set>

#include "JumperFixture.h"
#include "minigames/jumper/PlayerCamera.h"

namespace cubby::test {
namespace {

// Opens the real scene on seed 7 before each test, leaving it paused at the menu until
// startPlay(). Tests mostly set up one situation and then call the game's own methods or trigger
// handlers, so a rule is checked without waiting for chance or a physics contact to bring it
// about.
class JumperRules : public JumperFixture {
  protected:
    void SetUp() override {
        JumperFixture::SetUp();
        open(7);
    }
    // Play is pressed as the button would do it; the frame after it lets the objects run once in
    // the started game.
    void startPlay() {
        gui()->playButtonClicked();
        stepFrames(1);
    }
    // The collider handed to the trigger handlers of tiles, enemies and items to stand for the
    // figure touching them.
    Collider2D* figureBox() const { return figure()->getComponent<BoxCollider2D>(); }
    /// The highest tile, made into the kind (far from the floor, so nothing recycles it).
    GameObject* tileOfKind(int kind) {
        // Needs at least one active tile, which the scene's set-up of forty provides.
        GameObject* t = nullptr;
        for (GameObject* g : activeWith("Tile"))
            if (!t || g->transform.position().y > t->transform.position().y) t = g;
        // The tile takes its kind from the tag when it is switched on, so the tag is changed while
        // it is off.
        t->setActive(false);
        t->tag = std::to_string(kind);
        t->setActive(true);
        return t;
    }
};

// The weights are added up in the order of the kinds until the sum reaches the number. For 1, 0,
// 2, 0, 0, 3 the sums are 1, 1, 3, 3, 3, 6: a 2 is first reached at kind 2 and a 4 at kind 5. A
// number above the whole sum, as 16 with 10 and 5, gives -1.
TEST_F(JumperRules, EachDrawnNumberGoesToTheFirstKindWhoseRunningSumReachesIt) {
    struct Case {
        float weights[6];
        int r;
        int kind;
    } cases[] = {
        // A number on a boundary belongs to the lower kind.
        {{10, 5, 0, 0, 0, 0}, 0, 0},
        {{10, 5, 0, 0, 0, 0}, 10, 0},
        {{10, 5, 0, 0, 0, 0}, 11, 1},
        {{10, 5, 0, 0, 0, 0}, 15, 1},
        {{10, 5, 0, 0, 0, 0}, 16, -1},
        // With every weight 0 every tile is normal.
        {{0, 0, 0, 0, 0, 0}, 0, 0},
        // A zero weight in the middle is skipped over.
        {{1, 0, 2, 0, 0, 3}, 1, 0},
        {{1, 0, 2, 0, 0, 3}, 2, 2},
        {{1, 0, 2, 0, 0, 3}, 4, 5},
    };
    GameManager* gm = game();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        // The order of these fields is the order of the kinds, 0 to 5.
        gm->Advanced.normalTiles.probabilityWeight = c.weights[0];
        gm->Advanced.brokenTiles.probabilityWeight = c.weights[1];
        gm->Advanced.oneTimeOnlyTiles.probabilityWeight = c.weights[2];
        gm->Advanced.springTiles.probabilityWeight = c.weights[3];
        gm->Advanced.movingTilesHorizontal.probabilityWeight = c.weights[4];
        gm->Advanced.movingTilesVertical.probabilityWeight = c.weights[5];
        EXPECT_EQ(gm->getTileBasedOnRandomNumber(c.r), c.kind);
    }
}

TEST_F(JumperRules, TheScenesWeightsSplitTheDrawAtTheirRunningSums) {
    // The scene's weights are 50, 8, 10, 6, 10 and 6.
    GameManager* gm = game();
    EXPECT_EQ(gm->totalWeight, 90);
    // The running sums are 50, 58, 68, 74, 84 and 90. The pairs take the last number of one kind
    // and the first of the next, so a shift by one at a boundary shows up.
    std::pair<int, int> edges[] = {{0, 0},  {50, 0}, {51, 1}, {58, 1}, {59, 2}, {68, 2},
                                   {69, 3}, {74, 3}, {75, 4}, {84, 4}, {85, 5}, {90, 5}};
    for (auto [r, kind] : edges) EXPECT_EQ(gm->getTileBasedOnRandomNumber(r), kind) << r;
    std::set<int> seen;
    for (GameObject* t : activeWith("Tile")) seen.insert(t->getComponent<Tile>()->tileType);
    // The seed is fixed, so this mix of kinds is the same in each run.
    EXPECT_GE(seen.size(), 4u) << "the forty tiles at the start show most kinds";
}

TEST_F(JumperRules, SetUpFillsThePoolsAndPlacesEveryTileOnce) {
    GameManager* gm = game();
    EXPECT_EQ(gm->totalItems, 4);
    EXPECT_EQ(gm->totalEnemies, 2);
    EXPECT_EQ(activeWith("Tile").size(), 40u);
    EXPECT_TRUE(gm->tilePool.empty()) << "every tile stands in the world";
    // How many items and enemies are placed depends on the draws, but those in the world and those
    // still in the pool must add up to forty.
    EXPECT_EQ(activeWith("Powerup").size() + gm->itemPool.size(), 40u);
    EXPECT_EQ(activeWith("Enemy").size() + gm->enemyPool.size(), 40u);
    EXPECT_TRUE(gm->isGamePaused);
    EXPECT_EQ(gm->initCameraPosition, (Vec3{0, 4.83f, -10}));
    EXPECT_TRUE(at("//Tile0") && at("//Enemy39") && at("//Item39"));
    // Heights climb from 0.5 in gaps of the kinds' ranges.
    float lowest = 1e9f;
    // Tiles are not listed by height, so the lowest is searched for.
    for (GameObject* t : activeWith("Tile")) lowest = std::min(lowest, t->transform.position().y);
    EXPECT_FLOAT_EQ(lowest, 0.5f);
}

TEST_F(JumperRules, GameOverPaysOneCoinPerTenMetresOnceAndOnlyIntoAnExistingBalance) {
    struct Case {
        int score;
        bool hasCoins;
        int coinsAfter;  // -1: the key stays absent
    } cases[] = {{9, true, 100},   {10, true, 101}, {19, true, 101},
                 {125, true, 112}, {0, true, 100},  {125, false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        World::get().clear();
        // A new store for each case, as coins and best score would otherwise carry over. Assigning
        // it destroys the old one, so the preferences are pointed at the new one before anything
        // else is read or written.
        store = std::make_unique<Store>();
        PlayerPrefs::use(store.get());
        if (c.hasCoins) store->setInt("MyCoins", 100);
        open(7);
        startPlay();
        game()->score = c.score;
        game()->endGame();
        // The second call must change nothing: a score of 125 pays 12 coins and leaves 112, where
        // paying twice would leave 124.
        game()->endGame();  // the floor and an enemy in the same step
        if (c.coinsAfter < 0)
            EXPECT_FALSE(PlayerPrefs::HasKey("MyCoins"));
        else
            EXPECT_EQ(PlayerPrefs::GetInt("MyCoins"), c.coinsAfter);
        EXPECT_EQ(PlayerPrefs::GetInt("bestScore"), c.score);
        // The game-over card says what was won beside a coin, and shows the fall.
        stepFrames(90);
        // Without a balance nothing is paid, and the card is expected to say "+0".
        const int won = c.coinsAfter < 0 ? 0 : c.coinsAfter - 100;
        EXPECT_EQ(at("Canvas/EndScreenPanel/Coins")->getComponent<Text>()->text,
                  "+" + std::to_string(won));
        // endGame() was called with no enemy involved, so the card shows the picture for a fall.
        EXPECT_EQ(at("Canvas/EndScreenPanel/Reason")->getComponent<Image>()->sprite,
                  game()->reasonFell);
    }
}

TEST_F(JumperRules, TheBestScoreIsCreatedByTheFirstGameAndOnlyRaisedAfter) {
    // Three games on one store; each opens the scene afresh as a restart would.
    auto finish = [&](int score) {
        // The world is thrown away but the store is kept, which is how the best score passes from
        // one game to the next.
        World::get().clear();
        open(7);
        startPlay();
        game()->score = score;
        game()->endGame();
        stepFrames(90);  // the end routine waits 1.3 s
    };
    finish(3);
    EXPECT_EQ(store->getInt("bestScore"), 3) << "even a low first score is stored";
    EXPECT_TRUE(shown("Canvas/EndScreenPanel"));
    EXPECT_FALSE(shown("Canvas/IngameScreenPanel"));
    // Game time stands still once the end panel is up.
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(at("Canvas/EndScreenPanel/Best")->getComponent<Text>()->text, "3m");
    finish(40);
    EXPECT_EQ(store->getInt("bestScore"), 40);
    finish(12);
    EXPECT_EQ(store->getInt("bestScore"), 40) << "a lower score leaves it";
    // After the third game the card shows both numbers: the best of 40 from the store and the 12
    // just reached.
    EXPECT_EQ(at("Canvas/EndScreenPanel/Best")->getComponent<Text>()->text, "40m");
    EXPECT_EQ(at("Canvas/EndScreenPanel/Score")->getComponent<Text>()->text, "12m");
    // The camera is back at its starting place, and its following is switched off so that it stays
    // there.
    EXPECT_EQ(Camera::main()->transform().position(), game()->initCameraPosition);
    EXPECT_FALSE(Camera::main()->getComponent<PlayerCamera>()->enabled());
}

TEST_F(JumperRules, PoolsGiveBackTheOldestObjectFirst) {
    GameManager* gm = game();
    // Two objects are taken below, and both must have been waiting before the one given back joins
    // the end.
    ASSERT_GE(gm->itemPool.size(), 3u);
    GameObject* first = gm->itemPool.at(0);
    GameObject* second = gm->itemPool.at(1);
    GameObject* placed = activeWith("Powerup").front();
    gm->addInactiveItem(placed);
    EXPECT_FALSE(placed->activeSelf());
    EXPECT_EQ(gm->itemPool.at(gm->itemPool.size() - 1), placed) << "given back at the end";
    EXPECT_EQ(gm->getInactiveItem(), first);
    EXPECT_EQ(gm->getInactiveItem(), second);

    // A tile given back is placed again at once at the top: the tile pool is always empty.
    GameObject* low = activeWith("Tile").front();
    // The height where the next tile will go. The returned tile must take exactly this place, and
    // the height then moves up for the one after it.
    float top = gm->currentPosition;
    gm->addInactiveTile(low);
    EXPECT_TRUE(low->activeSelf());
    EXPECT_FLOAT_EQ(low->transform.position().y, top);
    EXPECT_GT(gm->currentPosition, top);
    EXPECT_TRUE(gm->tilePool.empty());
}

TEST_F(JumperRules, AMovingTileReusedFromThePoolKeepsItsDirection) {
    GameManager* gm = game();
    GameObject* t = tileOfKind(4);
    auto* tile = t->getComponent<Tile>();
    // A known value set by hand, so that a direction chosen anew on reuse could be noticed.
    tile->direction = 1;
    gm->Advanced.normalTiles.probabilityWeight = 0;
    gm->Advanced.brokenTiles.probabilityWeight = 0;
    gm->Advanced.oneTimeOnlyTiles.probabilityWeight = 0;
    gm->Advanced.springTiles.probabilityWeight = 0;
    gm->Advanced.movingTilesVertical.probabilityWeight = 0;
    // The total is a stored number and does not follow the weights. Left at 90 with a weight of 10
    // alone, draws from 11 to 90 would reach no kind and give -1.
    gm->totalWeight = gm->getTotalProbabilityWeight();
    gm->addInactiveTile(t);
    // All weight on kind 4 but the draw can still be 0, which is kind 0: either way the
    // direction is the one the tile had.
    EXPECT_EQ(tile->direction, 1);
    if (tile->tileType == 4) {
        // The swing is measured from the start position, so a reused tile must take its new place
        // as the start, or it would swing about its old one.
        EXPECT_EQ(tile->startPosition, t->transform.position());
        EXPECT_EQ(tile->speed, gm->Advanced.movingTilesHorizontal.speed);
        EXPECT_EQ(tile->distance, gm->Advanced.movingTilesHorizontal.distance);
    }
}

TEST_F(JumperRules, MovingTilesTurnRoundPastTheirDistance) {
    startPlay();
    // Kind 4 moves sideways and kind 5 up and down; the other axis must not move at all.
    for (int kind : {4, 5}) {
        SCOPED_TRACE(kind);
        auto* tile = tileOfKind(kind)->getComponent<Tile>();
        float lo = 1e9f, hi = -1e9f;
        // Six seconds, in which the tile is expected to reach both ends of its swing.
        for (int i = 0; i < 60 * 6; ++i) {
            stepFrames(1);
            Vec3 d = tile->transform().position() - tile->startPosition;
            float along = kind == 4 ? d.x : d.y;
            lo = std::min(lo, along);
            hi = std::max(hi, along);
            EXPECT_EQ(kind == 4 ? d.y : d.x, 0);
        }
        // A tile turns after it has passed its distance, so it may overshoot by a little; three
        // frames of movement are allowed.
        float step = tile->speed / 60.0f;
        EXPECT_NEAR(lo, -tile->distance, step * 3);
        EXPECT_NEAR(hi, tile->distance, step * 3);
    }
}

TEST_F(JumperRules, ItemChanceZeroPlacesNoneAndOnePlacesOneWithEveryTileWhileThePoolLasts) {
    GameManager* gm = game();
    // With no enemies placed, the new tiles bring nothing but items, or nothing at all.
    gm->Advanced.enemyProbability = 0;
    gm->Advanced.itemAppearProbability = 0;
    size_t before = activeWith("Powerup").size();
    for (int i = 0; i < 10; ++i) gm->createTile();
    EXPECT_EQ(activeWith("Powerup").size(), before);
    gm->Advanced.itemAppearProbability = 1;
    size_t pool = gm->itemPool.size();
    // Three tiles more than the pool has items, to show that an empty pool is simply passed over.
    for (size_t i = 0; i < pool + 3; ++i) {
        // createTile() moves the current height on before it places the item, so the item must
        // stand at the new height and not at this one.
        float height = gm->currentPosition;
        gm->createTile();
        if (i < pool) {
            bool found = false;
            for (GameObject* it : activeWith("Powerup"))
                found = found || (it->transform.position().y == gm->currentPosition &&
                                  it->transform.position().y != height);
            EXPECT_TRUE(found) << "an item where the next tile will go";
        }
    }
    EXPECT_EQ(activeWith("Powerup").size(), 40u) << "no more than the pool holds";
}

TEST_F(JumperRules, EnemiesStartMirroredAndTheRateGrowsEveryTwentyFiveSecondsOfPlay) {
    startPlay();
    GameManager* gm = game();
    for (GameObject* e : activeWith("Enemy")) {
        auto* en = e->getComponent<Enemy>();
        // Direction 1 goes with an x scale above -0.5, the other direction with one below 0.5; at
        // full size that means 1 and -1.
        EXPECT_LT(e->transform.localScale.x * (en->direction == 1 ? -1 : 1), 0.5f);
    }
    figure()->body()->simulated = false;  // the game must not end while the clock runs
    for (GameObject* e : activeWith("Enemy")) gm->addInactiveEnemy(e);
    float rate = gm->Advanced.enemyProbability;
    // Starts the 25 s from this moment, whatever time the set-up and the first frame took.
    gm->lastTime = static_cast<float>(Time::time());
    gm->createTile();
    EXPECT_EQ(gm->Advanced.enemyProbability, rate) << "not before 25 s";
    // 1560 frames are 26 s, just past the interval. The rate is raised by the next createTile(),
    // not by the passing of time itself.
    stepFrames(60 * 26);
    // Drops earlier lines, so that the message found below belongs to this raise.
    Log::takeNew();
    gm->createTile();
    EXPECT_FLOAT_EQ(gm->Advanced.enemyProbability, rate + 0.005f);
    bool said = false;
    for (auto& l : Log::takeNew()) said = said || l == "Increasing Diffuclty now";
    EXPECT_TRUE(said);
    // The raise has restarted the interval, so a second tile at the same moment adds nothing.
    gm->createTile();
    EXPECT_FLOAT_EQ(gm->Advanced.enemyProbability, rate + 0.005f) << "once per 25 s";
}

TEST_F(JumperRules, EachTileKindBouncesOrDropsTheFallingFigure) {
    startPlay();
    struct Case {
        int kind;
        bool boots;
        float speedAfter;  // the figure's upward speed after landing (mass 1)
        bool tileFalls;
    } cases[] = {{0, false, 12, false},   {1, false, -3, true},   {2, false, 12, true},
                 {3, false, 18, false},   {4, false, 12, false},  {5, false, 12, false},
                 {0, true, 20.4f, false}, {3, true, 30.6f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.boots);
        GameObject* t = tileOfKind(c.kind);
        auto* rb = t->getComponent<Rigidbody2D>();
        // Cleared first, so that a gravity of 1 afterwards can come from the landing alone.
        rb->gravityScale = 0;
        figure()->isSpringBoot = c.boots;
        // The bounce replaces the falling speed and is not added to it: from -3 the result is 12,
        // not 9.
        figure()->body()->velocity = {0, -3};
        t->getComponent<Tile>()->onTriggerEnter2D(figureBox());
        EXPECT_NEAR(figure()->body()->velocity.y, c.speedAfter, 1e-4f);
        EXPECT_EQ(rb->gravityScale, c.tileFalls ? 1 : 0);
        // Rising through a tile does nothing.
        figure()->body()->velocity = {0, 5};
        rb->gravityScale = 0;
        t->getComponent<Tile>()->onTriggerEnter2D(figureBox());
        EXPECT_EQ(figure()->body()->velocity.y, 5);
        EXPECT_EQ(rb->gravityScale, 0);
    }
}

TEST_F(JumperRules, AFallingFigureBouncesOffARealTileAsHighWhateverItsSpeed) {
    startPlay();
    // An enemy on the way must not end the game during the jump.
    figure()->isIndestructable = true;
    Input::setTilt(0);
    for (float dropFrom : {0.5f, 2.5f}) {
        SCOPED_TRACE(dropFrom);
        GameObject* t = tileOfKind(0);
        Vec3 tp = t->transform.position();
        // The two drops land at about 5 and 10 units a second, yet the bounce must be equally
        // high.
        figure()->transform().setPosition({tp.x, tp.y + 0.8f + dropFrom, 0});
        figure()->body()->velocity = {0, 0};
        float from = 0, top = -1e9f;
        bool bounced = false;
        for (int f = 0; f < 200; ++f) {
            stepFrames(1);
            float vy = figure()->body()->velocity.y;
            // The first frame with upward speed marks the bounce, and the height is measured from
            // there to the highest point before the figure falls again.
            if (!bounced && vy > 0) {
                bounced = true;
                from = figure()->transform().position().y;
            }
            if (bounced) top = std::max(top, figure()->transform().position().y);
            if (bounced && vy < 0) break;
        }
        ASSERT_TRUE(bounced);
        EXPECT_NEAR(from, tp.y + 0.13f + 0.6f, 0.3f) << "on that tile";
        // 12 up from rest under gravity 2 x 9.81: 144 / 39.24.
        EXPECT_NEAR(top - from, 144.0f / 39.24f, 0.3f);
    }
}

TEST_F(JumperRules, TheFigureWrapsRoundOneUnitPastEachBorder) {
    startPlay();
    Player* p = figure();
    // Without gravity or speed the figure stays where it is put, so a change of x can come from
    // the wrap alone.
    p->body()->gravityScale = 0;
    p->body()->velocity = {0, 0};
    struct Case {
        float x;
        float after;  // with no tilt
    } cases[] = {{p->rightBorder + 1.01f, p->leftBorder},
                 {p->leftBorder - 1.01f, p->rightBorder},
                 {p->rightBorder + 0.9f, p->rightBorder + 0.9f},
                 {p->leftBorder - 0.9f, p->leftBorder - 0.9f},
                 {0.5f, 0.5f}};
    Input::setTilt(0);
    // Lets the tilt settle at zero, as a remainder from before would move the figure sideways.
    stepFrames(12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        p->transform().localPosition.x = c.x;
        stepFrames(1);
        EXPECT_NEAR(p->transform().localPosition.x, c.after, 1e-4f);
    }
    EXPECT_NEAR(p->leftBorder, -p->rightBorder, 1e-4f);
    // This makes the border 2.4625. A figure at 3.4725 is more than one unit past it and comes out
    // at -2.4625, while one at 3.3625 stays.
    EXPECT_NEAR(p->rightBorder, 2.8125f - 0.35f, 1e-3f) << "the view's edge less half of Cubby";
}

TEST_F(JumperRules, TiltSteersAndTurnsTheFigureButAFlatDeviceKeepsItsFacing) {
    startPlay();
    Player* p = figure();
    struct Case {
        float tilt;
        float facing;  // sign of the x scale afterwards
    } cases[] = {{0.5f, 1}, {0.05f, 1}, {-0.5f, -1}, {-0.07f, -1}, {0.07f, -1}, {0.3f, 1}};
    // Early on the step is held back by the game clock (half a unit per second since start).
    p->isIndestructable = true;
    stepFrames(60 * 3);
    // The cases build on one another: a tilt of 0.05 keeps the facing left by 0.5, and 0.07 keeps
    // the one left by -0.5, so their order matters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tilt);
        Input::setTilt(c.tilt);
        stepFrames(60);  // the tilt settles
        float x0 = p->transform().localPosition.x;
        stepFrames(1);
        float moved = p->transform().localPosition.x - x0;
        // A step is at most 0.35 here, so a move of 1 or more means that the figure wrapped round,
        // and the step is not measured.
        if (std::abs(moved) < 1) {
            EXPECT_NEAR(moved, 0.7f * c.tilt, 1e-4f);
        }
        EXPECT_EQ(p->transform().localScale.x, c.facing);
    }
}

TEST_F(JumperRules, EnemiesEndTheGameUnlessTheFigureIsSafeAndBurstTheShield) {
    startPlay();
    GameObject* e = activeWith("Enemy").empty() ? nullptr : activeWith("Enemy").front();
    // The seed may leave no enemy in the world; with a chance of 1 the next tile brings one.
    if (!e) {
        game()->Advanced.enemyProbability = 1;
        game()->createTile();
        e = activeWith("Enemy").front();
    }
    auto* enemy = e->getComponent<Enemy>();
    Player* p = figure();

    // The shield: the bubble is hit, the game goes on, then two blinking safe seconds.
    p->switchOnShield();
    EXPECT_TRUE(shown("Player/ShieldBubble"));
    // The bubble's own collider is passed here, not the figure's, because the shield is what the
    // enemy runs into first.
    enemy->onTriggerEnter2D(at("Player/ShieldBubble")->getComponent<Collider2D>());
    EXPECT_FALSE(shown("Player/ShieldBubble"));
    EXPECT_TRUE(p->isIndestructable);
    enemy->onTriggerEnter2D(figureBox());
    EXPECT_FALSE(game()->isGameOver) << "safe while blinking";
    int hidden = 0;
    // 130 frames cover the two blinking seconds with a little to spare. Hidden frames are counted
    // to show that the figure really blinks.
    for (int f = 0; f < 60 * 2 + 10; ++f) {
        stepFrames(1);
        if (!p->getComponent<SpriteRenderer>()->enabled()) ++hidden;
    }
    EXPECT_GT(hidden, 40);
    EXPECT_FALSE(p->isIndestructable);
    EXPECT_TRUE(p->getComponent<SpriteRenderer>()->enabled());

    // The same touch as during the blinking, now with the protection gone, ends the game.
    enemy->onTriggerEnter2D(figureBox());
    EXPECT_TRUE(game()->isGameOver);
    EXPECT_FALSE(figureBox()->enabled()) << "it drops through everything";
    EXPECT_EQ(p->body()->gravityScale, 3);
    // 1.5 s, enough for the end routine's 1.3 s to pass and the card to be filled.
    stepFrames(90);
    ASSERT_TRUE(game()->reasonEnemy);
    EXPECT_EQ(at("Canvas/EndScreenPanel/Reason")->getComponent<Image>()->sprite,
              game()->reasonEnemy)
        << "the game-over card shows the enemy that ended it";
}

TEST_F(JumperRules, EachPowerUpDoesItsOwnThing) {
    startPlay();
    GameManager* gm = game();
    // Only the items this test places, and nothing to run into.
    gm->Advanced.itemAppearProbability = 0;
    gm->Advanced.enemyProbability = 0;
    for (GameObject* it : activeWith("Powerup")) gm->addInactiveItem(it);
    for (GameObject* e : activeWith("Enemy")) gm->addInactiveEnemy(e);
    // Takes an item from the pool and gives it the type through its tag before switching it on, as
    // with the tiles. It stands 3 units above the figure, so that the pick-up comes from the
    // direct call and not from a contact.
    auto placeItem = [&](int type) {
        GameObject* it = gm->getInactiveItem();
        EXPECT_NE(it, nullptr);
        it->tag = std::to_string(type);
        it->transform.setPosition(figure()->transform().position() + Vec3{0, 3, 0});
        it->setActive(true);
        return it;
    };
    // Spring boots: on, bigger bounces, off after the boots' time.
    GameObject* boots = placeItem(2);
    boots->getComponent<Powerup>()->onTriggerEnter2D(figureBox());
    EXPECT_TRUE(figure()->isSpringBoot);
    EXPECT_TRUE(shown("Player/SpringBoots"));
    // The box reaches lower while the boots are worn, and goes back to -0.5 with them.
    EXPECT_EQ(figureBox()->offset, (Vec2{0, -0.8f}));
    EXPECT_FALSE(boots->activeSelf()) << "straight back to the pool";
    // Two frames beyond the boots' time, so that rounding cannot leave them on.
    stepFrames(static_cast<int>(gm->springBootsTime * 60) + 2);
    EXPECT_FALSE(figure()->isSpringBoot);
    EXPECT_FALSE(shown("Player/SpringBoots"));
    EXPECT_EQ(figureBox()->offset, (Vec2{0, -0.5f}));

    // Shield.
    GameObject* shield = placeItem(3);
    shield->getComponent<Powerup>()->onTriggerEnter2D(figureBox());
    EXPECT_TRUE(shown("Player/ShieldBubble"));
    EXPECT_FALSE(shield->activeSelf());

    // A flight: straight up at 12 units a second through everything, then physics again.
    GameObject* flight = placeItem(0);
    auto* pu = flight->getComponent<Powerup>();
    pu->onTriggerEnter2D(figureBox());
    EXPECT_TRUE(pu->jump);
    EXPECT_TRUE(shown("Player/Balloons"));
    EXPECT_FALSE(figureBox()->enabled());
    EXPECT_FALSE(flight->getComponent<SpriteRenderer>()->enabled());
    EXPECT_TRUE(flight->activeSelf()) << "a flight item stays in the world";
    float y0 = figure()->transform().position().y;
    stepFrames(60);
    EXPECT_NEAR(figure()->transform().position().y - y0, 12, 0.3f);
    // The whole flight time is run on top of the second already flown, so the flight is over
    // whatever its exact last frame.
    for (int f = 0; f < static_cast<int>(pu->itemPower[0] * 60); ++f) {
        stepFrames(1);
    }
    EXPECT_FALSE(pu->jump);
    EXPECT_TRUE(figureBox()->enabled());
    EXPECT_FALSE(shown("Player/Balloons"));
    EXPECT_EQ(figure()->body()->bodyType, RigidbodyType2D::Dynamic);

    // Reused later, the flight item shows again.
    gm->addInactiveItem(flight);
    while (gm->itemPool.at(0) != flight) gm->itemPool.push(gm->itemPool.pop());
    // The pool hands out its oldest first, so the loop above has turned it round until the flight
    // item is at the front. It ends because that item was just given back.
    GameObject* again = placeItem(1);
    EXPECT_EQ(again, flight);
    // The picture was hidden during the flight and must be switched on again for the next use.
    EXPECT_TRUE(flight->getComponent<SpriteRenderer>()->enabled());
    EXPECT_EQ(flight->getComponent<SpriteRenderer>()->sprite->path, "art/jumper/itemRocket.svg");
}

TEST_F(JumperRules, TheScoreIsTheHeightPlusTwoAndShowsInMetres) {
    startPlay();
    figure()->body()->gravityScale = 0;
    figure()->body()->velocity = {0, 0};
    for (float y : {0.2f, 9.99f, 10.0f, 37.5f}) {
        figure()->transform().setPosition({0, y, 0});
        stepFrames(1);
        // The height is cut to whole units before the two are added: 9.99 gives 11, 10.0 gives 12
        // and 37.5 gives 39. It is read after the frame, from the place the score was taken from.
        int expected = static_cast<int>(figure()->transform().position().y) + 2;
        EXPECT_EQ(game()->score, expected);
        EXPECT_EQ(at("Canvas/IngameScreenPanel/Score")->getComponent<Text>()->text,
                  std::to_string(expected) + "m");
    }
}

}  // namespace
}  // namespace cubby::test
