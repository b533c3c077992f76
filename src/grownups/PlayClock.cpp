/*
 * Counts play time every frame and moves a state from Awake through GoingToBed to InBed and back,
 * following what GrownUpSettings::sleepNow answers. The per-frame update is the hub: it starts the
 * goodnight, asks for the bedroom, retries settling until the room is ready, and undoes it all
 * once there is no reason left to sleep. Holding the room goes through a pop-up flag shared with
 * the rest of the game, so the clock remembers whether it raised that flag itself. The mumbling
 * button keeps no state and only needs the overlay it sits in.
 */
#include "grownups/PlayClock.h"

#include "care/SleepEnergy.h"
#include "catalogue/GrownUpSettings.h"
#include "catalogue/Scenes.h"
#include "catalogue/SoundSwitch.h"
#include "character/AnimationHandler.h"
#include "platform/audio.h"
#include "platform/time.h"
#include "shop/PopupPanel.h"
#include "shop/RoomUIManager.h"

namespace cubby {

CUBBY_COMPONENT(PlayClock) {
    b.staticField("instance", &PlayClock::instance);
    b.field("goodnightLeft", &PlayClock::goodnightLeft);
    b.field("turnedLightOff", &PlayClock::turnedLightOff);
}

CUBBY_COMPONENT(SleepyTaps) {
    b.op("Mumble", &SleepyTaps::Mumble);
}

namespace {

bool inRoom(const std::string& scene) {
    return scene == Scenes::MAIN_ROOM || scene == Scenes::BATH_ROOM || scene == Scenes::BED_ROOM ||
           scene == Scenes::GYM_ROOM || scene == Scenes::PLAYGROUND_ROOM;
}

// Gives null for a missing overlay, child or audio source alike, so callers test one pointer.
AudioSource* voiceOf(GameObject* overlay, const char* child) {
    GameObject* g = overlay ? overlay->findChild(child) : nullptr;
    return g ? g->getComponent<AudioSource>() : nullptr;
}

}  // namespace

void PlayClock::install() {
    static int listener = -1;
    // The id outlives the call, so a repeated install takes its earlier listener off first instead
    // of stacking a second one.
    SceneManager::get().removeSceneLoaded(listener);
    listener = SceneManager::get().addSceneLoaded([](SceneInfo&) {
        GrownUpSettings::applyVolumes();  // a copy read back, or a test's store, may differ
        if (instance.get()) return;
        GameObject* g = instantiate("GrownUpsClock");
        if (!g) {
            Log::line(
                "The play clock is missing (content/templates/GrownUpsClock.json): no play "
                "limit or bedtime is kept.");
            return;
        }
        // Keeps the clock through scene changes; the instance test above then stops the next load
        // from making another.
        dontDestroyOnLoad(g);
    });
    GrownUpSettings::applyVolumes();
}

// True from the goodnight on, before the bedroom is open, and false while there is no clock.
bool PlayClock::asleep() {
    PlayClock* c = instance.get();
    return c && c->state != State::Awake;
}

void PlayClock::awake() {
    instance = Ref<PlayClock>(this);
}

// The pop-up flag is static and would stay up after the clock is gone, so it is released here. The
// instance is cleared only if it is still this clock, which leaves a newer one registered.
void PlayClock::onDestroy() {
    holdRoom(false);
    if (instance.get() == this) instance = {};
}

// Makes the overlay only when the reference is empty, so update can ask on each frame and a lost
// overlay is made again.
GameObject* PlayClock::overlay() {
    if (!overlay_.get()) overlay_ = Ref<GameObject>(instantiate("BedtimeCanvas"));
    return overlay_.get();
}

// Can be called every frame, because each half acts only on a change. If another pop-up had
// already raised the flag, heldPopupFlag_ stays false and letting go leaves that flag alone.
void PlayClock::holdRoom(bool on) {
    // The room's own rule: with a pop-up up, the room buttons, the back key, touches on the pet
    // and the voice loop stand aside.
    if (on && !backLayer_.isOpen())
        backLayer_.open(
            this, [] {}, "Cubby asleep for the night");
    if (!on) backLayer_.close();
    if (on && !PopupPanel::isPopupPanelActive) {
        PopupPanel::isPopupPanelActive = true;
        heldPopupFlag_ = true;
    } else if (!on && heldPopupFlag_) {
        PopupPanel::isPopupPanelActive = false;
        heldPopupFlag_ = false;
    }
}

void PlayClock::update() {
    // Unscaled time goes on counting when a minigame sets the time scale to 0, as the fairy game's
    // pause does.
    GrownUpSettings::countPlay(Time::unscaledDeltaTime());
    const std::string scene = SceneManager::get().activeSceneName();
    if (scene == "Splash") return;  // the permissions and the first load come first
    const auto why = GrownUpSettings::sleepNow();
    if (why == GrownUpSettings::Sleep::No) {
        if (state != State::Awake) wake();
        return;
    }
    if (state == State::Awake) {
        Log::line(why == GrownUpSettings::Sleep::Limit
                      ? "Today's play time is up: Cubby goes to bed."
                      : "It is bedtime: Cubby goes to bed.");
        // There is no return after this: the GoingToBed step below runs in the same frame, so a
        // goodnight of 0 seconds asks for the bedroom at once.
        goToBed();
    }
    if (state == State::GoingToBed) {
        goodnightLeft -= Time::unscaledDeltaTime();
        overlay();
        holdRoom(true);
        if (scene == Scenes::BED_ROOM && !bedroomOpening_) {
            state = State::InBed;
        } else if (goodnightLeft <= 0 && !bedroomOpening_) {
            // The scene name stays the old one until the load is done; this flag keeps the load
            // from being asked for again on each frame in between.
            bedroomOpening_ = true;
            SceneManager::get().loadScene(Scenes::BED_ROOM);
        } else if (bedroomOpening_ && scene == Scenes::BED_ROOM) {
            bedroomOpening_ = false;
            state = State::InBed;
            settled_ = false;
        }
    }
    // A separate test, not an else, so arriving in the bedroom above is followed by settling in
    // the same frame.
    if (state == State::InBed) {
        if (scene != Scenes::BED_ROOM) {
            // Something opened another scene (a grown-up's copy read back, the title): back to bed.
            settled_ = false;
            if (!bedroomOpening_) {
                bedroomOpening_ = true;
                SceneManager::get().loadScene(Scenes::BED_ROOM);
            }
            return;
        }
        bedroomOpening_ = false;
        overlay();
        holdRoom(true);
        settleInBed();
    }
}

void PlayClock::goToBed() {
    state = State::GoingToBed;
    goodnightLeft = 0;
    settled_ = false;
    const std::string scene = SceneManager::get().activeSceneName();
    // With goodnightLeft still 0, update does not wait. From another room it is 3.6, which at 0.1
    // seconds a frame lasts about 36 frames.
    if (scene == Scenes::BED_ROOM || !inRoom(scene)) return;  // straight to bed
    // In a room: a yawn and "night-night", his mouth moving slowly, then the bedroom.
    goodnightLeft = kGoodnightSeconds;
    if (AnimationHandler* pet = AnimationHandler::_instance.get())
        pet->PlayAnim("Talk", kGoodnightSeconds, 0.5f);
    if (SoundSwitch::isOn())
        if (AudioSource* s = voiceOf(overlay(), "Goodnight")) s->Play();
}

void PlayClock::settleInBed() {
    if (settled_) return;
    RoomUIManager* room = RoomUIManager::instance.get();
    // Returns without setting settled_, so update tries again on the next frame.
    if (!room || Time::timeSinceLevelLoad() < 0.1) return;  // the room sets itself up first
    settled_ = true;
    // LightOnOff is a toggle, so the intensity is checked first. A light that was already off
    // stays off, and turnedLightOff is not set for it.
    if (room->bedroom.intensity() != 0) {
        room->LightOnOff();  // the light goes off and Cubby falls asleep
        turnedLightOff = true;
    }
    // No bonus coin tonight: collecting it would switch the light on again.
    if (SleepEnergy* energy = SleepEnergy::instance.get()) energy->DeactivateEnergyCharger();
}

void PlayClock::wake() {
    Log::line("Cubby may play again.");
    if (GameObject* o = overlay_.get()) destroy(o);
    overlay_ = {};
    holdRoom(false);
    RoomUIManager* room = RoomUIManager::instance.get();
    // The toggle is used only if the clock put the light out, the bedroom is still open and the
    // light is still off; otherwise it could switch the light the wrong way.
    if (turnedLightOff && room && SceneManager::get().activeSceneName() == Scenes::BED_ROOM &&
        room->bedroom.intensity() == 0)
        room->LightOnOff();  // the light comes on and he wakes
    turnedLightOff = false;
    state = State::Awake;
    bedroomOpening_ = false;
    settled_ = false;
}

// Climbs to the topmost parent, because the sound is looked up from the overlay's root and not
// from the button. Taps during a mumble do not restart it.
void SleepyTaps::Mumble() {
    GameObject* root = gameObject();
    while (root->parent()) root = root->parent();
    AudioSource* s = voiceOf(root, "Mumble");
    if (s && SoundSwitch::isOn() && !s->isPlaying()) s->Play();
}

}  // namespace cubby
