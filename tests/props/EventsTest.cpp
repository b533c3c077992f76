// The clip events the toys' clips call, each by its name as a clip marker calls it, on one
// object of the real main room that carries a state machine with every parameter they touch,
// a sprite animator, a sound and a glow; and the toys' own sound events under the sound switch.
#include <functional>
#include <nlohmann/json.hpp>

#include "PropsFixture.h"
#include "care/AnimationEventTriggerScript.h"
#include "character/MainRoomAnimationsParameters.h"
#include "character/PlaygroundAnimations.h"
#include "character/PlaygroundAnimationsParameters.h"
#include "character/SpriteAnimator.h"
#include "platform/render.h"

namespace cubby::test {
namespace {

// Builds one object that carries the targets of the clip events, fires events at it by name, and
// checks what changed on its state machine, sprite animator, sound and glow. The controller has a
// single state and no transitions, so parameters change only through the events or a test's own
// calls. Most checks depend on a known starting value, which SetUp or the test puts in place
// first, such as a looping sound that the entrance must stop from looping. The later tests add the
// main room and playground components to the same object and compare them.
class ClipEvents : public PropsFixture {
  protected:
    void SetUp() override {
        PropsFixture::SetUp();
        openWithSound("MainRoom");
        prop = GameObject::create("EventProp");
        prop->addComponent<SpriteRenderer>();
        glow = GameObject::create("EventGlow");
        machine = prop->addComponent<Animator>();
        std::string err;
        machine->controller = AnimatorController::fromJson(nlohmann::json::parse(R"({
            "parameters": [ {"name": "isJumping", "type": "bool"}, {"name": "isFlying", "type": "bool"},
                            {"name": "isRinging", "type": "bool"}, {"name": "isWave", "type": "bool"},
                            {"name": "isAnimating", "type": "bool"}, {"name": "Interact", "type": "trigger"},
                            {"name": "AddBonusCoins", "type": "trigger"} ],
            "defaultState": "Rest",
            "states": [ {"name": "Rest", "clip": "anims/toys/BallRest.clip.json", "loop": true} ] })"),
                                                           "events.controller.json", err);
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs on a null
        // controller.
        ASSERT_NE(machine->controller, nullptr) << err;
        sound = prop->addComponent<AudioSource>();
        sound->clip = Assets::load<AudioClip>("sounds/starChime.wav");
        sound->loop = true;
        sprites = prop->addComponent<SpriteAnimator>();
        // Keeps the animator still until an event starts it, so that bPlaying tells what the event
        // did.
        sprites->bPlayOnStart = false;
        // Animation A gets index 0 and B index 1. Each has three sprites with paths such as A1 to
        // A3, and at 10 fps a picture lasts 0.1 s.
        for (const char* name : {"A", "B"}) {
            SpriteAnimation a;
            a.animName = name;
            a.fps = 10;
            a.wrapMode = 2;
            for (int i = 1; i <= 3; ++i) {
                auto s = std::make_shared<Sprite>();
                s->path = std::string(name) + std::to_string(i);
                a.sprites.push_back(s);
            }
            sprites->animList.push_back(a);
        }
        events = prop->addComponent<AnimationEventTriggerScript>();
        events->glow = glow;
        // Lets a frame pass with everything attached, then drops the sounds logged so far, so that
        // each test starts with an empty log.
        stepFrames(1);
        sounds();
    }
    /// Calls the operation as a clip marker does (by name, with its argument as text).
    void fire(const std::string& op, std::vector<std::string> args = {}) {
        // A failed ASSERT leaves only fire(), not the test that called it; the operation's name is
        // in the message.
        ASSERT_TRUE(events->callOperation(op, args)) << op;
    }

    GameObject* prop = nullptr;
    GameObject* glow = nullptr;
    Animator* machine = nullptr;
    AudioSource* sound = nullptr;
    SpriteAnimator* sprites = nullptr;
    AnimationEventTriggerScript* events = nullptr;
};

TEST_F(ClipEvents, EachEndMarkerClearsItsOwnBool) {
    struct Row {
        const char* set;    // the event that raises it, or ""
        const char* clear;  // the event that clears it
        const char* param;
    };
    const Row rows[] = {
        {"jumpingAnimationStarted", "jumpingAnimationEnded", "isJumping"},
        {"", "flyInAnimationEnded", "isFlying"},
        {"", "ringingAnimationEnded", "isRinging"},
        {"", "wavingAnimationEnded", "isWave"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.param);
        // An empty name means the row has no raising event, so the test sets the bool itself;
        // without that the clear would have nothing to prove.
        if (*r.set) {
            fire(r.set);
            EXPECT_TRUE(machine->GetBool(r.param));
        } else {
            machine->SetBool(r.param, true);
        }
        fire(r.clear);
        EXPECT_FALSE(machine->GetBool(r.param));
        for (const Row& other : rows) {
            // Compares pointers, not text. That is enough here because both rows come from the
            // same array, so only a row met with itself has an equal pointer. Each row leaves its
            // bool false, so a true one here was raised by this row's events.
            if (other.param != r.param) {
                EXPECT_FALSE(machine->GetBool(other.param));
            }
        }
    }
}

TEST_F(ClipEvents, TheSpriteEventsStartSwitchAndStopTheOwnAnimator) {
    glow->setActive(true);
    fire("SpriteAnimatorEntrance");
    EXPECT_FALSE(glow->activeSelf()) << "the glow goes";
    EXPECT_TRUE(sprites->bPlaying);
    EXPECT_EQ(sprites->Playing(), "A");
    EXPECT_FALSE(sound->loop) << "the entrance sound plays once";
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_EQ(sounds(), std::vector<std::string>{"sounds/starChime.wav"});
    fire("SpriteAnimatorExit");
    EXPECT_EQ(sprites->Playing(), "B");
    // Arguments travel as text: "0" picks the first animation in animList, which is A.
    fire("SpriteAnimatorPlayAnimation", {"0"});
    EXPECT_EQ(sprites->Playing(), "A");
    // Ten frames of 1/60 s are about 0.17 s, past the first 0.1 s picture, so the zero iFrame
    // below comes from the stop and not from an animation that never moved.
    stepFrames(10);
    fire("SpriteAnimatorStopAnimations");
    EXPECT_FALSE(sprites->bPlaying);
    EXPECT_EQ(sprites->iFrame, 0);
}

TEST_F(ClipEvents, TheEntranceIsSilentWithTheSoundOff) {
    // Set after the room was opened with sound on, so the event has to look at the switch when it
    // fires.
    PlayerPrefs::SetInt("Sound", 0);
    fire("SpriteAnimatorEntrance");
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_TRUE(sprites->bPlaying) << "the picture still moves";
}

TEST_F(ClipEvents, TheInteractMarkerSetsItsTrigger) {
    fire("Object3EndindAnimation");
    EXPECT_TRUE(machine->GetBool("Interact")) << "a trigger reads as set until it is taken";
}

TEST_F(ClipEvents, TheToysOwnSoundEventsKeepToTheSoundSwitch) {
    // A prop's clip may sound its object's own player; a child who switched the sound off hears
    // nothing from it either.
    auto* main = prop->addComponent<MainRoomAnimationsParameters>();
    auto* play = prop->addComponent<PlaygroundAnimationsParameters>();
    stepFrames(1);
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "sound on" : "sound off");
        PlayerPrefs::SetInt("Sound", on ? 1 : 0);
        // Both components sit on one object and share its AudioSource. Stopping it and emptying
        // the log before each call keeps one component's sound from being counted for the other.
        for (Component* c : {static_cast<Component*>(main), static_cast<Component*>(play)}) {
            sound->Stop();
            sounds();
            ASSERT_TRUE(c->callOperation("PlayOneShotAudio"));
            EXPECT_EQ(sound->isPlaying(), on);
            EXPECT_EQ(sounds().size(), on ? 1u : 0u);
        }
    }
}

TEST_F(ClipEvents, TheMainRoomAndPlaygroundToysDifferOnlyAtTheEndOfAClip) {
    // The playground toy set up last, with its effect playing.
    GameObject* toy = GameObject::create("PlaygroundToy");
    auto* fx = toy->addComponent<ParticleSystem>();
    toy->addComponent<PlaygroundAnimations>()->particleVFX = fx;
    // The flags hold what each room's component is expected to do, and the loop below runs the
    // same calls for both rows.
    struct Case {
        const char* room;
        std::function<Component*()> add;
        bool endStopsTheSprites, endStopsTheEffect, movesADisabledAnimator;
    } cases[] = {
        {"main room", [&] { return prop->addComponent<MainRoomAnimationsParameters>(); }, true,
         false, false},
        {"playground", [&] { return prop->addComponent<PlaygroundAnimationsParameters>(); }, false,
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        // This local hides the fixture's member of the same name, so call() reaches the component
        // under test.
        Component* events = c.add();
        stepFrames(1);
        auto call = [events](const char* op) { ASSERT_TRUE(events->callOperation(op)) << op; };
        call("AnimationStarted");
        EXPECT_TRUE(machine->GetBool("isAnimating"));
        call("StartSpiteAnimation");
        stepFrames(1);
        EXPECT_TRUE(sprites->bPlaying);
        // Started by hand so that there is a running effect for AnimationEnded to stop or leave
        // alone.
        fx->play();
        call("AnimationEnded");
        EXPECT_FALSE(machine->GetBool("isAnimating")) << "the toy can be started again";
        // In the main room the sprites stop and the effect plays on; in the playground it is the
        // other way round.
        EXPECT_EQ(sprites->bPlaying, !c.endStopsTheSprites);
        EXPECT_EQ(fx->isPlaying(), !c.endStopsTheEffect);
        // Needed for the playground row, whose sprites are still playing at this point.
        call("StopSpriteAnimation");
        EXPECT_FALSE(sprites->bPlaying);
        // A disabled sprite animator: the main room's toys leave it alone.
        sprites->setEnabled(false);
        call("StartSpiteAnimation");
        stepFrames(1);
        if (!c.movesADisabledAnimator) {
            EXPECT_FALSE(sprites->bPlaying);
        }
        // Puts the shared animator back to idle and enabled, and removes this row's component, so
        // that the next row starts from the same state.
        sprites->Stop();
        sprites->setEnabled(true);
        destroy(events);
        stepFrames(1);
    }
}

}  // namespace
}  // namespace cubby::test
