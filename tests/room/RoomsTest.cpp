// The room table: every row is a built scene, found again by its scene name, and every name it
// gives the room manager is registered there, so content binding a room's button, picture,
// price, lock or open operation reaches the row's own slot.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "../engine/Probe.h"
#include "engine/content/Registry.h"
#include "room/RoomContext.h"
#include "room/Rooms.h"
#include "shop/RoomUIManager.h"

namespace cubby::test {
namespace {

TEST(RoomsTest, EveryRowIsABuiltSceneWithItsNamesRegistered) {
    resetEngine();
    Assets::setContentRoot(CUBBY_BIN_DIR "/content");
    std::string err;
    ASSERT_TRUE(SceneManager::get().loadBuildList(err)) << err;
    const TypeInfo* manager = Registry::get().find("RoomUIManager");
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(Rooms::all().size(), kRoomCount);
    for (const RoomRow& row : Rooms::all()) {
        const std::string& scene = *row.scene;
        EXPECT_GE(SceneManager::get().buildIndexOf(scene), 0) << scene << " is in the build";
        ASSERT_EQ(Rooms::byScene(scene), &row);
        EXPECT_EQ(&Rooms::of(row.id), &row) << "rows are in the order of their ids";
        EXPECT_NE(manager->field(row.buttonField), nullptr) << row.buttonField;
        EXPECT_NE(manager->field(row.highlightField), nullptr) << row.highlightField;
        EXPECT_NE(manager->op(row.openOp), nullptr) << row.openOp;
        if (!row.forSale()) continue;
        EXPECT_NE(manager->field(row.priceField), nullptr) << row.priceField;
        EXPECT_NE(manager->field(row.lockField), nullptr) << row.lockField;
        EXPECT_GT(row.price, 0) << scene;
    }
    EXPECT_EQ(Rooms::byScene("MiniGamesScene"), nullptr);
}

// A room's row names the fields that hold the pet's place there; the touch component has them
// and the game's Character template fills every one, so a new row without its place in the
// template fails here rather than leaving Cubby at the origin.
TEST(RoomsTest, EveryRowsPlaceIsAFieldTheCharacterTemplateFills) {
    const TypeInfo* touch = Registry::get().find("DetectActions");
    ASSERT_NE(touch, nullptr);
    std::ifstream file(CUBBY_BIN_DIR "/content/templates/Character.json");
    ASSERT_TRUE(file) << "the built content has the Character template";
    const nlohmann::json templ = nlohmann::json::parse(file);
    const nlohmann::json* values = nullptr;
    for (const auto& c : templ.at("components"))
        if (c.value("type", "") == "DetectActions") values = &c;
    ASSERT_NE(values, nullptr);
    for (const RoomRow& row : Rooms::all())
        for (const char* name :
             {row.place.position, row.place.rotation, row.place.scale, row.place.stars}) {
            if (!name) continue;
            EXPECT_NE(touch->field(name), nullptr) << *row.scene << ": " << name;
            EXPECT_TRUE(values->contains(name)) << *row.scene << ": the template sets " << name;
        }
}

// The fields by a row's names and by the names the rooms' parts use are the same slots.
TEST(RoomsTest, ARoomForSaleKeepsItsPriceAndLockInItsRowsSlot) {
    resetEngine();
    auto* r = GameObject::create("RoomBossObject")->addComponent<RoomUIManager>();
    EXPECT_EQ(r->gymCost, 1000) << "the row's default price";
    const FieldInfo* price = Registry::get().find("RoomUIManager")->field("playgroundCost");
    ASSERT_NE(price, nullptr);
    r->bar(Room::PlayGround).cost = 640;
    EXPECT_EQ(r->playgroundCost, 640);
    EXPECT_EQ(price->print(r), "640");
    World::get().clear();
}

}  // namespace
}  // namespace cubby::test
