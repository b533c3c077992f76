/*
 * Converts the tuning record to and from JSON and answers the tile generator's questions by kind
 * number. Reading sends each top-level name to its member; a kind's object goes on to readKind,
 * which matches names against the table from fieldsOf. Writing uses the same table, so a kind's
 * field is added in one place for both directions. The top-level names are spelt out separately in
 * read and write and must be kept alike by hand.
 */
#include "minigames/jumper/GameSettings.h"

#include <nlohmann/json.hpp>

namespace cubby {
namespace {

// Each kind record as a list of (name, member) so that reading and writing share one table.
struct FloatField {
    const char* name;
    // Points into the record handed to fieldsOf, so the table must not outlive that record.
    float* value;
};

// Builds the table from the members K really has: three entries for a plain kind, four with
// jumpForce, five with speed and distance. A type with speed must have distance too, or this does
// not compile.
template <class K>
std::vector<FloatField> fieldsOf(K& k) {
    std::vector<FloatField> f{{"probabilityWeight", &k.probabilityWeight}};
    if constexpr (requires { k.jumpForce; }) f.push_back({"jumpForce", &k.jumpForce});
    if constexpr (requires { k.speed; }) {
        f.push_back({"speed", &k.speed});
        f.push_back({"distance", &k.distance});
    }
    f.push_back({"minimumHeightBetweenTiles", &k.minimumHeightBetweenTiles});
    f.push_back({"maximumHeightBetweenTiles", &k.maximumHeightBetweenTiles});
    return f;
}

// Copies the numbers named in j into k. A name left out of j keeps the value k already had, which
// is 0 in a fresh record.
template <class K>
void readKind(const nlohmann::json& j, const char* kindName, K& k, LoadContext& ctx) {
    // Checked before the loop, because it.key() is valid only when j is an object.
    if (!j.is_object())
        ctx.fail(std::string("Advanced.") + kindName + ": expected an object of numbers, got " +
                 describeJson(j));
    auto fields = fieldsOf(k);
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Stays false when no entry of the table has this name, for example "speed" inside
        // normalTiles; that is reported with both the kind and the name.
        bool known = false;
        for (FloatField& f : fields) {
            if (it.key() != f.name) continue;
            known = true;
            FieldTraits<float>::read(it.value(), *f.value, ctx);
        }
        if (!known)
            ctx.fail(std::string("Advanced.") + kindName + " has no value \"" + it.key() +
                     "\"; check the spelling");
    }
}

template <class K>
nlohmann::json writeKind(const K& k) {
    nlohmann::json o = nlohmann::json::object();
    // The table holds plain float pointers, so the const has to be cast away to build it; the
    // values are only read here.
    for (FloatField& f : fieldsOf(const_cast<K&>(k))) o[f.name] = *f.value;
    return o;
}

}  // namespace

// The numbers 0 to 5 are the ones getTileBasedOnRandomNumber returns and generateTile writes into
// the tile's tag. Renumbering a kind means changing this switch and both gap switches together, or
// a tile would be spaced by another kind's gaps.
float GameSettings::weight(int kind) const {
    switch (kind) {
        case 0:
            return normalTiles.probabilityWeight;
        case 1:
            return brokenTiles.probabilityWeight;
        case 2:
            return oneTimeOnlyTiles.probabilityWeight;
        case 3:
            return springTiles.probabilityWeight;
        case 4:
            return movingTilesHorizontal.probabilityWeight;
        case 5:
            return movingTilesVertical.probabilityWeight;
        default:
            return 0;
    }
}

// The gap belongs to the lower tile: it is the least distance from a tile of this kind up to
// whichever tile follows.
float GameSettings::minimumGap(int kind) const {
    switch (kind) {
        case 0:
            return normalTiles.minimumHeightBetweenTiles;
        case 1:
            return brokenTiles.minimumHeightBetweenTiles;
        case 2:
            return oneTimeOnlyTiles.minimumHeightBetweenTiles;
        case 3:
            return springTiles.minimumHeightBetweenTiles;
        case 4:
            return movingTilesHorizontal.minimumHeightBetweenTiles;
        case 5:
            return movingTilesVertical.minimumHeightBetweenTiles;
        default:
            return 0;
    }
}

// Upper end of the same range; generateTile draws between the two, so equal values give a fixed
// spacing.
float GameSettings::maximumGap(int kind) const {
    switch (kind) {
        case 0:
            return normalTiles.maximumHeightBetweenTiles;
        case 1:
            return brokenTiles.maximumHeightBetweenTiles;
        case 2:
            return oneTimeOnlyTiles.maximumHeightBetweenTiles;
        case 3:
            return springTiles.maximumHeightBetweenTiles;
        case 4:
            return movingTilesHorizontal.maximumHeightBetweenTiles;
        case 5:
            return movingTilesVertical.maximumHeightBetweenTiles;
        default:
            return 0;
    }
}

// Takes the names in whatever order they come. A name that is absent leaves its member as it was,
// so a scene may give only part of the record.
void FieldTraits<GameSettings>::read(const nlohmann::json& j, GameSettings& v, LoadContext& ctx) {
    if (!j.is_object()) ctx.fail("Advanced: expected an object, got " + describeJson(j));
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        const nlohmann::json& x = it.value();
        if (k == "normalTiles")
            readKind(x, "normalTiles", v.normalTiles, ctx);
        else if (k == "brokenTiles")
            readKind(x, "brokenTiles", v.brokenTiles, ctx);
        else if (k == "oneTimeOnlyTiles")
            readKind(x, "oneTimeOnlyTiles", v.oneTimeOnlyTiles, ctx);
        else if (k == "springTiles")
            readKind(x, "springTiles", v.springTiles, ctx);
        else if (k == "movingTilesHorizontal")
            readKind(x, "movingTilesHorizontal", v.movingTilesHorizontal, ctx);
        else if (k == "movingTilesVertical")
            readKind(x, "movingTilesVertical", v.movingTilesVertical, ctx);
        else if (k == "jumpOrangeCollect")
            FieldTraits<Ref<GameObject>>::read(x, v.jumpOrangeCollect, ctx);
        else if (k == "jumpBlueCollect")
            FieldTraits<Ref<GameObject>>::read(x, v.jumpBlueCollect, ctx);
        else if (k == "itemAppearProbability")
            FieldTraits<float>::read(x, v.itemAppearProbability, ctx);
        else if (k == "enemyProbability")
            FieldTraits<float>::read(x, v.enemyProbability, ctx);
        else
            ctx.fail("Advanced has no value \"" + k + "\"; check the spelling");
    }
}

// Replaces whatever o held and writes every member, including those still at 0. Each name used
// here must also be known to read, which rejects unknown ones.
void FieldTraits<GameSettings>::write(const GameSettings& v, nlohmann::json& o) {
    o = nlohmann::json::object();
    o["normalTiles"] = writeKind(v.normalTiles);
    o["brokenTiles"] = writeKind(v.brokenTiles);
    o["oneTimeOnlyTiles"] = writeKind(v.oneTimeOnlyTiles);
    o["springTiles"] = writeKind(v.springTiles);
    o["movingTilesHorizontal"] = writeKind(v.movingTilesHorizontal);
    o["movingTilesVertical"] = writeKind(v.movingTilesVertical);
    FieldTraits<Ref<GameObject>>::write(v.jumpOrangeCollect, o["jumpOrangeCollect"]);
    FieldTraits<Ref<GameObject>>::write(v.jumpBlueCollect, o["jumpBlueCollect"]);
    o["itemAppearProbability"] = v.itemAppearProbability;
    o["enemyProbability"] = v.enemyProbability;
}

// Goes through write, so the printed text has the same names and shape as the scene data, on a
// single line.
std::string FieldTraits<GameSettings>::print(const GameSettings& v) {
    nlohmann::json o;
    write(v, o);
    return o.dump();
}

}  // namespace cubby
