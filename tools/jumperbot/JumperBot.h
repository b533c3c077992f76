// An autopilot for the jumping game. It reads the running scene "Main" (the figure, the tiles,
// the items and the enemies in the world) and answers how far to tilt the device now, the way a
// child's hands would: towards the highest tile it can land on, clear of enemies' walks, to an
// item it wants, or into an enemy at the end. The tests play whole games with it, and
// jumper_climb uses it to write the runner's climb script.
#pragma once

#include <vector>

namespace cubby {
class GameObject;
}

namespace cubby::jumperbot {

/// What the autopilot is after besides climbing.
struct Goal {
    /// Item types it steers to when one is within reach.
    std::vector<int> wantItems;
    /// Steer into the nearest enemy instead of away from enemies.
    bool seekEnemy = false;
};

/// How it plays; the search of jumper_climb tries other styles where the plain one fails.
struct Style {
    /// How far (world units) a landing must stay off an enemy's walk.
    float enemyMargin = 0.9f;
    /// Where on a tile it lands, from the tile's centre (world units).
    float aimOffset = 0;
    /// Which of the good tiles it lands on: 0 the highest, 1 the next one down, and so on.
    int rank = 0;
};

/// The tilt to hold now (-1 .. 1, in hundredths), for the game in the loaded scenes.
float steer(const Goal& goal, const Style& style = {});

/// The active objects of the loaded scenes that carry a component of this registered type.
std::vector<GameObject*> activeWith(const char* typeName);

}  // namespace cubby::jumperbot
