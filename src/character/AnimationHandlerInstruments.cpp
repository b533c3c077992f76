// The fourteen performances: thirteen instruments and singing. A press on an unbought one asks
// the room manager to offer it; a press on a bought one puts the props beside the pet, plays
// the pet's playing state and the music for the performance's length; a second press ends it.
#include <string>

#include "catalogue/Constants.h"
#include "character/AnimationHandler.h"
#include "character/DetectActions.h"
#include "character/PetRoom.h"
#include "engine/store/PlayerPrefs.h"
#include "shop/RoomUIManager.h"

namespace cubby {

enum class PoseChange { None, TurnForDrums, StepAsideForHarp, SitAtPiano };

struct Performance {
    const std::string& (*key)();
    const char* prompt;
    const char* state;
    int RoomUIManager::*cost;
    float DetectActions::*length;
    InGameSoundManager::Slot clip;
    bool loop;
    void (DetectActions::*spawn)();  // nullptr: nothing to show (singing)
    PoseChange pose;
};

namespace {

using DA = DetectActions;
using RM = RoomUIManager;
using SM = InGameSoundManager;

// clang-format off
// The keys are globals of another file: read them when a performance starts, never at start-up.
#define CUBBY_KEY(K) [] () -> const std::string& { return Constants::K; }

const Performance kViolin{CUBBY_KEY(ANIMATION_VIOLIN), "Do you want to buy the Violin for ",
                          "PlayViolin", &RM::animationViolinCost, &DA::musicViolinLenght,
                          &SM::violin, true, &DA::SpawnViolin, PoseChange::None};
const Performance kDrums{CUBBY_KEY(ANIMATION_DRUMS), "Do you want to buy the Drums for ",
                         "PlayDrums", &RM::animationDrumsCost, &DA::musicDrumsLenght,
                         &SM::drums, true, &DA::SpawnDrums, PoseChange::TurnForDrums};
const Performance kSynthesizer{CUBBY_KEY(ANIMATION_SYNTHESIZER),
                               "Do you want to buy the Synthesizer for ", "PlaySynthesizer",
                               &RM::animationSynthesizerCost, &DA::musicSynthesizerLenght,
                               &SM::synthesizer, true, &DA::SpawnSynthesizer, PoseChange::None};
const Performance kGuitar{CUBBY_KEY(ANIMATION_GUITAR), "Do you want to buy the Guitar for ",
                          "PlayGuitar", &RM::animationGuitarCost, &DA::musicGuitarLenght,
                          &SM::guitar, true, &DA::SpawnGuitar, PoseChange::None};
const Performance kTrumpet{CUBBY_KEY(ANIMATION_TRUMPET), "Do you want to buy the Trumpet for ",
                           "PlayTrumpet", &RM::animationTrumpetCost, &DA::musicTrumpetLenght,
                           &SM::trumpet, true, &DA::SpawnTrumpet, PoseChange::None};
const Performance kWhistle{CUBBY_KEY(ANIMATION_WHISTLE), "Do you want to buy the Whistle for ",
                           "PlayWhistle", &RM::animationWhistleCost, &DA::musicWhistleLenght,
                           &SM::whistle, false, &DA::SpawnWhistle, PoseChange::None};
const Performance kHarp{CUBBY_KEY(ANIMATION_HARP), "Do you want to buy the Harp for ",
                        "PlayHarp", &RM::animationHarpCost, &DA::musicHarpLenght, &SM::harp,
                        false, &DA::SpawnHarp, PoseChange::StepAsideForHarp};
const Performance kPiano{CUBBY_KEY(ANIMATION_PIANO), "Do you want to buy the Piano for ",
                         "PlayPiano", &RM::animationPianoCost, &DA::musicPianoLenght,
                         &SM::piano, true, &DA::SpawnPiano, PoseChange::SitAtPiano};
const Performance kSaxophone{CUBBY_KEY(ANIMATION_SAXOPHONE),
                             "Do you want to buy the Saxophone for ", "PlaySaxophone",
                             &RM::animationSaxophoneCost, &DA::musicSaxophoneLenght,
                             &SM::saxophone, true, &DA::SpawnSaxophone, PoseChange::None};
const Performance kXylophone{CUBBY_KEY(ANIMATION_XYLOPHONE),
                             "Do you want to buy the Xylophone for ", "PlayXylophone",
                             &RM::animationXylophoneCost, &DA::musicXylophoneLenght,
                             &SM::xylophone, true, &DA::SpawnXylophone, PoseChange::None};
const Performance kMixer{CUBBY_KEY(ANIMATION_MIXER), "Do you want to buy the Mixer for ",
                         "PlayMixer", &RM::animationMixerCost, &DA::musicMixerLenght,
                         &SM::mixer, true, &DA::SpawnMixer, PoseChange::None};
const Performance kBalaphone{CUBBY_KEY(ANIMATION_BALAPHONE),
                             "Do you want to buy the Balaphone for ", "PlayBalaphone",
                             &RM::animationBalaphoneCost, &DA::musicBalaphoneLenght,
                             &SM::balaphone, true, &DA::SpawnBalaphone, PoseChange::None};
const Performance kFlute{CUBBY_KEY(ANIMATION_FLUTE), "Do you want to buy the Flute for ",
                         "PlayFlute", &RM::animationFluteCost, &DA::musicFluteLenght,
                         &SM::flute, true, &DA::SpawnFlute, PoseChange::None};
const Performance kSing{CUBBY_KEY(ANIMATION_SING), "Do you want to buy the Singing for ", "Sing",
                        &RM::animationSingCost, &DA::musicSingLenght, &SM::sing, true, nullptr,
                        PoseChange::None};

#undef CUBBY_KEY
// clang-format on

}  // namespace

void AnimationHandler::perform(const Performance& p) {
    if (PetRoom::panelOpen()) return;

    const std::string& key = p.key();
    if (!PlayerPrefs::HasKey(key)) {
        if (RoomUIManager* room = RoomUIManager::instance.get()) {
            room->showPopup(p.prompt + std::to_string(room->*p.cost) + " coins?", true);
            room->roomClicked = key;
        }
        return;
    }

    DetectActions* da = myCharacterDetectActions.get();
    // The violin's state is named by its clip; the others by the table.
    std::string state = p.state;
    if (p.spawn == &DetectActions::SpawnViolin && da && da->playViolin)
        state = da->playViolin->name;
    if (isPlaying(state)) {
        RevertToIdle();
        return;
    }
    if (PetRoom::shown(toothBrush)) return;

    RevertToIdle();
    if (da && p.spawn) (da->*p.spawn)();
    if (AudioSource* player = audioPlayingSource.get()) player->Stop();

    // The pose change lasts until the next RevertToIdle puts the room's placement back.
    if (GameObject* pet = myCharacter.get()) {
        Transform& t = pet->transform;
        switch (p.pose) {
            case PoseChange::TurnForDrums:
                t.localEulerAngles += Vec3{0, -25, 0};
                break;
            case PoseChange::StepAsideForHarp:
                t.setPosition(t.position() + Vec3{1, 0, 0});
                break;
            case PoseChange::SitAtPiano:
                t.localEulerAngles = {0, 135, 0};
                t.localScale = {0.8f, 0.8f, 0.8f};
                break;
            case PoseChange::None:
                break;
        }
    }

    PlayAnim(state, da ? da->*p.length : 0, 1);
    playSound(p.clip, p.loop ? 1 : 0);
}

void AnimationHandler::PlayViolin() {
    perform(kViolin);
}
void AnimationHandler::PlayDrums() {
    perform(kDrums);
}
void AnimationHandler::PlaySynthesizer() {
    perform(kSynthesizer);
}
void AnimationHandler::PlayGuitar() {
    perform(kGuitar);
}
void AnimationHandler::PlayTrumpet() {
    perform(kTrumpet);
}
void AnimationHandler::PlayWhistle() {
    perform(kWhistle);
}
void AnimationHandler::PlayHarp() {
    perform(kHarp);
}
void AnimationHandler::PlayPiano() {
    perform(kPiano);
}
void AnimationHandler::PlaySaxophone() {
    perform(kSaxophone);
}
void AnimationHandler::PlayXylophone() {
    perform(kXylophone);
}
void AnimationHandler::PlayMixer() {
    perform(kMixer);
}
void AnimationHandler::PlayBalaphone() {
    perform(kBalaphone);
}
void AnimationHandler::PlayFlute() {
    perform(kFlute);
}
void AnimationHandler::Sing() {
    perform(kSing);
}

}  // namespace cubby
