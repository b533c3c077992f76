// The jumping game's tuning record: one record per tile kind (its weight in the draw and the gap
// to the next tile), the two moving kinds' speed and range, and the chances of a power-up or an
// enemy beside each new tile. Plain data: the scene sets every value, the code sets none.
#pragma once

#include "platform/scene.h"

namespace cubby {

struct NormalTile {
    float probabilityWeight = 0;
    float minimumHeightBetweenTiles = 0;
    float maximumHeightBetweenTiles = 0;
};

struct BrokenTile {
    float probabilityWeight = 0;
    float minimumHeightBetweenTiles = 0;
    float maximumHeightBetweenTiles = 0;
};

struct OneTimeOnly {
    float probabilityWeight = 0;
    float minimumHeightBetweenTiles = 0;
    float maximumHeightBetweenTiles = 0;
};

struct SpringTile {
    float probabilityWeight = 0;
    /// Carried for the scene; a spring tile always bounces with the factor 1.5.
    float jumpForce = 0;
    float minimumHeightBetweenTiles = 0;
    float maximumHeightBetweenTiles = 0;
};

struct MovingTileHorizontal {
    float probabilityWeight = 0;
    /// Units per second.
    float speed = 0;
    /// Units either side of the point where the tile was placed.
    float distance = 0;
    float minimumHeightBetweenTiles = 0;
    float maximumHeightBetweenTiles = 0;
};

struct MovingTileVertical {
    float probabilityWeight = 0;
    float speed = 0;
    float distance = 0;
    float minimumHeightBetweenTiles = 0;
    float maximumHeightBetweenTiles = 0;
};

struct GameSettings {
    NormalTile normalTiles;
    BrokenTile brokenTiles;
    OneTimeOnly oneTimeOnlyTiles;
    SpringTile springTiles;
    MovingTileHorizontal movingTilesHorizontal;
    MovingTileVertical movingTilesVertical;
    /// Carried for the scene; nothing reads them.
    Ref<GameObject> jumpOrangeCollect;
    Ref<GameObject> jumpBlueCollect;
    /// Chance (0..1) of a power-up beside each new tile.
    float itemAppearProbability = 0;
    /// Chance (0..1) of an enemy beside each new tile; grows during play.
    float enemyProbability = 0;

    /// The kind's weight, lowest gap and highest gap (kind 0 to 5); zeros for any other kind.
    float weight(int kind) const;
    float minimumGap(int kind) const;
    float maximumGap(int kind) const;
};

/// How the scene writes the record: an object with the field names above, each kind an object
/// of its own fields. Unknown names stop the load so that a misspelt weight is not silently 0.
template <>
struct FieldTraits<GameSettings> {
    static void read(const nlohmann::json& j, GameSettings& v, LoadContext& ctx);
    static std::string print(const GameSettings& v);
    static void write(const GameSettings& v, nlohmann::json& out);
};

}  // namespace cubby
