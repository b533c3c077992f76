// The pet's templates in the game's own content (the build folder's copy): the sound slots, the
// performance lengths against the generated music, the instrument props, the controller, the
// effects, and the character on its rig.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "../engine/Probe.h"
#include "character/AnimationHandler.h"
#include "character/DetectActions.h"
#include "character/InGameSoundManager.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentLoader.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/sound/AudioSource.h"

namespace cubby::test {
namespace {

// Instantiates the pet's templates from the built content, not from test data, and checks that
// they agree with the code that uses them. The tests catch mistakes that would otherwise stay
// quiet until play: an empty sound slot, a clip whose name the rig does not know, a placeholder
// picture, or a length that no longer fits its tune. SetUp empties the caches and points the
// loader at the content folder before anything is made, and each test builds just the template it
// needs. The last test adds a camera and casts rays, since overlapping touch zones cannot be
// judged from the data alone.
class PetContentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetEngine();
        Assets::clear();
        // The old assets are dropped first and the template cache just after, so that nothing read
        // from another content root can answer for this one.
        Assets::setContentRoot(std::string(CUBBY_BIN_DIR) + "/content");
        ContentLoader::clearCache();
        World& w = World::get();
        // The instantiated templates go into this empty scene, so a search of the whole world
        // meets nothing but the test's own objects.
        w.setActiveScene(w.createScene("PetContent", -1, ""));
    }
    void TearDown() override { World::get().clear(); }

    // Reports a failure with the latest log line but still returns null, because ASSERT macros do
    // not work in a function that returns a value. The caller therefore has to assert on the
    // result.
    GameObject* make(const std::string& templ) {
        GameObject* g = instantiate(templ);
        EXPECT_NE(g, nullptr) << templ << ": " << (Log::recent(1).empty() ? "" : Log::recent(1)[0]);
        return g;
    }
};

TEST_F(PetContentTest, EveryRoomSoundSlotHoldsItsGeneratedSound) {
    GameObject* g = make("RoomSounds");
    ASSERT_NE(g, nullptr);
    auto* sounds = g->getComponent<InGameSoundManager>();
    ASSERT_NE(sounds, nullptr);
    for (const auto& slot : InGameSoundManager::slots()) {
        // The table holds pointers to members, so the loop reaches each slot of this particular
        // instance, and a newly listed slot is tested without any change here.
        const auto& clip = sounds->*slot.slot;
        ASSERT_NE(clip, nullptr) << slot.name;
        // A slot's name doubles as its file name, so renaming one without the other fails here.
        EXPECT_EQ(Assets::pathOf(clip.get()), std::string("sounds/") + slot.name + ".wav");
        EXPECT_GT(clip->length(), 0.1f) << slot.name;
        // A room starts without reading its sounds: the samples wait for their first play, and
        // then keep the file's 16 bits.
        EXPECT_FALSE(clip->isLoaded()) << slot.name;
        EXPECT_EQ(clip->sampleBytes(), 0u) << slot.name;
        clip->loadAudioData();
        EXPECT_TRUE(clip->is16Bit()) << slot.name;
        // Sixteen bits are 2 bytes, so 1000 samples in 2 channels must take 4000 bytes. A larger
        // figure would mean that the samples had been widened in memory.
        EXPECT_EQ(clip->sampleBytes(), size_t(clip->samples()) * size_t(clip->channels()) * 2)
            << slot.name;
    }
}

// The lengths are the music's own, so a performance ends with its tune (a looping tune plays
// exactly once round).
TEST_F(PetContentTest, PerformanceLengthsMatchTheirMusic) {
    GameObject* pet = make("Character");
    ASSERT_NE(pet, nullptr);
    auto* da = pet->getComponent<DetectActions>();
    ASSERT_NE(da, nullptr);
    std::vector<std::pair<std::string, float>> lengths;
    // Taken from the instrument list itself and looked up by index, so each length is compared
    // with the tune of the same instrument.
    for (const Instrument& in : Instruments::all())
        lengths.emplace_back(in.clip, da->instruments[in.index()].length);
    // The dance is not an instrument and keeps its length in a separate field, so it is added by
    // hand.
    lengths.emplace_back("dance", da->musicDanceLenght);
    for (const auto& [name, length] : lengths) {
        auto clip = Assets::load<audio::AudioClip>("sounds/" + name + ".wav");
        ASSERT_NE(clip, nullptr) << name;
        // One millisecond of tolerance covers rounding in the stored number, but not a tune that
        // was generated again at another length.
        EXPECT_NEAR(length, clip->length(), 0.001) << name;
    }
}

TEST_F(PetContentTest, EveryInstrumentPropIsThereHiddenAndDrawn) {
    GameObject* props = make("InstrumentProps");
    ASSERT_NE(props, nullptr);
    const char* names[] = {"Violin",    "Gudalo",    "Drums",   "Synthesizer", "Guitar",
                           "GuitarAmp", "Trumpet",   "Whistle", "Harp",        "Piano",
                           "Saxophone", "Xylophone", "Mixer",   "Balaphone",   "Flute"};
    for (const char* n : names) {
        GameObject* p = props->findChild(n);
        ASSERT_NE(p, nullptr) << n;
        // Props start inactive, otherwise every instrument would stand in the room before the pet
        // plays one.
        EXPECT_FALSE(p->activeSelf()) << n << " must wait hidden";
        auto* r = p->getComponent<SpriteRenderer>();
        ASSERT_NE(r, nullptr) << n;
        ASSERT_NE(r->sprite, nullptr) << n;
        // A sprite that exists may still be a placeholder, so the null check above is not enough
        // to prove that the picture was found.
        EXPECT_FALSE(r->sprite->placeholder) << n << ": " << r->sprite->path;
    }
    // Sticks come in pairs and share a tag, so they are counted among the direct children instead
    // of being looked up by name.
    for (const char* tag : {"DrumStick", "XylophoneStick", "BalaphoneStick"}) {
        int count = 0;
        for (GameObject* c : props->transform.children())
            if (c->tag == tag) {
                ++count;
                EXPECT_FALSE(c->activeSelf()) << tag;
            }
        EXPECT_EQ(count, 2) << tag;
    }
}

TEST_F(PetContentTest, TheControllerCarriesItsSoundPlayerAndButtonPictures) {
    GameObject* g = make("PetController");
    ASSERT_NE(g, nullptr);
    auto* ah = g->getComponent<AnimationHandler>();
    ASSERT_NE(ah, nullptr);
    // The handler must be wired to the AudioSource on its own object, not to some other player.
    EXPECT_EQ(ah->audioPlayingSource.get(), g->getComponent<AudioSource>());
    EXPECT_FLOAT_EQ(ah->actionTimeout, 14);
    // The list holds the addresses of the sprite fields, which is why each one is dereferenced
    // twice to reach the sprite.
    for (const auto* s :
         {&ah->brushOnSprite, &ah->brushOffSprite, &ah->showerOnSprite, &ah->showerOffSprite}) {
        ASSERT_NE(*s, nullptr);
        EXPECT_FALSE((*s)->placeholder) << (*s)->path;
    }
}

TEST_F(PetContentTest, TheEffectsAreParticlesWithOurPictures) {
    for (const char* fx : {"FartParticles", "Headstars"}) {
        GameObject* g = make(fx);
        ASSERT_NE(g, nullptr);
        // The particle system may sit on a child, so the search covers the whole effect.
        auto* ps = g->getComponentInChildren<ParticleSystem>();
        ASSERT_NE(ps, nullptr) << fx;
        EXPECT_FALSE(ps->playOnAwake) << fx << " plays when the pet asks";
        ASSERT_NE(ps->sprite, nullptr) << fx;
        EXPECT_FALSE(ps->sprite->placeholder) << fx;
    }
}

// The character's clips name states its rig plays, its towel is found, and its touch zones are
// on the touch layer.
TEST_F(PetContentTest, TheCharacterStandsOnItsRig) {
    GameObject* pet = make("Character");
    ASSERT_NE(pet, nullptr);
    auto* da = pet->getComponent<DetectActions>();
    auto* rig = pet->getComponentInChildren<Animation>();
    ASSERT_NE(rig, nullptr);
    EXPECT_NE(da->myTowel.get(), nullptr);
    // The towel has to be found and still start hidden, as it belongs just to the states that use
    // it.
    EXPECT_FALSE(da->myTowel->activeSelf());
    for (const auto* clip :
         {&da->hitAnim, &da->hitFall, &da->tickleAnim, &da->feetJumpAnim, &da->slapAnimLeft,
          &da->slapAnimRight, &da->lookAroundAnim, &da->fartAnim, &da->playViolin}) {
        ASSERT_NE(*clip, nullptr);
        EXPECT_GT((*clip)->length, 0) << (*clip)->name;
        // The clip's name is the key to the state in the rig. A clip with a good length but an
        // unknown name could not be played there.
        EXPECT_NE(rig->findState((*clip)->name), nullptr) << (*clip)->name;
    }
    for (const char* zone : {"Head", "Tummy", "Feet", "LeftCheek", "RightCheek"}) {
        GameObject* z = nullptr;
        // Searches the whole world and keeps the first match. The test for null inside the lambda
        // stops later objects of the same name from replacing it.
        World::get().forEachDepthFirst([&](GameObject* g) {
            if (!z && g->name == zone) z = g;
        });
        ASSERT_NE(z, nullptr) << zone;
        EXPECT_EQ(z->layer, 8) << zone;
        EXPECT_NE(z->getComponent<Collider>(), nullptr) << zone;
    }
}

// A ray from the room camera through the middle of each zone meets that zone first: the cheeks
// lie over the head and must win there, or a stroke across a cheek reads as a head tap.
TEST_F(PetContentTest, EachZoneIsWhatATapOnItsMiddleMeets) {
    // The scene starts empty, so the test brings its own camera, tagged so that Camera::main() can
    // find it below.
    GameObject* cam = GameObject::create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform.localPosition = {0, 0, -10};
    cam->addComponent<Camera>()->orthographicSize = 8;
    GameObject* pet = make("Character");
    ASSERT_NE(pet, nullptr);
    pet->transform.setPosition({0, -1.5f, 0});
    for (const char* zone : {"Head", "Tummy", "Feet", "LeftCheek", "RightCheek"}) {
        GameObject* z = nullptr;
        World::get().forEachDepthFirst([&](GameObject* g) {
            if (!z && g->name == zone) z = g;
        });
        ASSERT_NE(z, nullptr) << zone;
        // Going to screen coordinates and back drops the depth, so the ray follows the path of a
        // real tap instead of aiming straight at the zone.
        Vec3 s = Camera::main()->worldToScreenPoint(z->transform.position());
        RaycastHit hit;
        // The mask 256 is 1 shifted left by 8, which is the touch layer checked in the test above.
        // The reach of 100 easily covers the 10 units between the camera and the pet.
        ASSERT_TRUE(Physics::Raycast(Camera::main()->screenPointToRay({s.x, s.y}), hit, 100, 256))
            << zone;
        EXPECT_EQ(hit.gameObject->name, zone);
    }
}

}  // namespace
}  // namespace cubby::test
