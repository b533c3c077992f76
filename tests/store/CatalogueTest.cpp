// A few names from the catalogue (they are saved data: a typo loses players' purchases) and the
// sound switch, which is on only for exactly 1.
#include <gtest/gtest.h>

#include <functional>

#include "catalogue/Constants.h"
#include "catalogue/Scenes.h"
#include "catalogue/SoundSwitch.h"
#include "engine/store/PlayerPrefs.h"

namespace cubby {
namespace {

// Compares catalogue constants with the literal names under which players' data is stored, then
// runs the sound switch against small in-memory stores reached through PlayerPrefs. The literals
// are spelled out on purpose, since comparing a constant with itself would prove nothing.
TEST(Catalogue, KeysAndScenesCarryTheirSavedNames) {
    const std::pair<const std::string&, const char*> names[] = {
        {Constants::MY_COINS, "MyCoins"},
        {Constants::ANIMATION_VIOLIN, "AnimationViolin"},
        {Constants::ANIMATION_BALAPHONE, "AnimationBalaphone"},
        {Constants::TEXTURE_1, "Texture_1"},
        {Constants::PERMISSION_RECORD_AUDIO, "android.permission.RECORD_AUDIO"},
        {Scenes::PREVIOUS_LOADED_LEVEL, "previousLoadedLevel"},
        {Scenes::MINI_GAME_1, "Main"},
        {Scenes::MINI_GAME_3, "MenuScene"},
        {Scenes::PLAYGROUND_ROOM, "PlayGround"},
        {Scenes::TEXTURE_SCENE, "Texture"},
        {SoundSwitch::KEY, "Sound"},
    };
    for (const auto& [constant, saved] : names) EXPECT_EQ(constant, saved);
}

TEST(SoundSwitch, IsOnOnlyWhenSoundReadsExactlyOne) {
    // Each case writes straight to the store, so it can also leave the key out or give it the
    // wrong type.
    struct Case {
        const char* name;
        std::function<void(Store&)> write;
        bool on;
    };
    const Case cases[] = {
        {"1", [](Store& s) { s.setInt("Sound", 1); }, true},
        {"0", [](Store& s) { s.setInt("Sound", 0); }, false},
        {"2", [](Store& s) { s.setInt("Sound", 2); }, false},
        {"absent", [](Store&) {}, false},
        {"the text \"1\"", [](Store& s) { s.setString("Sound", "1"); }, false},
    };
    for (const auto& c : cases) {
        // A new store for each case keeps an earlier "Sound" value from leaking into the absent
        // one.
        Store store;
        PlayerPrefs::use(&store);
        c.write(store);
        EXPECT_EQ(SoundSwitch::isOn(), c.on) << c.name;
    }
    // The last store ended with the loop, so the facade must let go of its pointer.
    PlayerPrefs::use(nullptr);
}

}  // namespace
}  // namespace cubby
