// The fourteen performances: thirteen instruments and singing, one row each of the instrument
// table. A press on an unbought one asks the room to offer it; a press on a bought one puts the
// props beside the pet, plays the pet's playing state and the music for the performance's
// length; a second press ends it.
#include <string>

#include "character/AnimationHandler.h"
#include "character/DetectActions.h"
#include "platform/store.h"
#include "room/RoomContext.h"

namespace cubby {

std::string AnimationHandler::stateOf(const Instrument& in) const {
    const DetectActions* da = myCharacterDetectActions.get();
    if (in.id == InstrumentId::Violin && da && da->playViolin) return da->playViolin->name;
    return in.state;
}

void AnimationHandler::perform(const Instrument& in) {
    if (RoomHolds::panelOpen()) return;

    if (!PlayerPrefs::HasKey(in.key)) {
        if (RoomContext* room = RoomContext::current(); room && room->offerPurchase)
            room->offerPurchase(in);
        return;
    }

    DetectActions* da = myCharacterDetectActions.get();
    const std::string state = stateOf(in);
    if (isPlaying(state)) {
        RevertToIdle();
        return;
    }
    if (RoomContext::shown(toothBrush)) return;

    RevertToIdle();
    if (da) da->Spawn(in);
    if (AudioSource* player = audioPlayingSource.get()) player->Stop();

    // The pose change lasts until the next RevertToIdle puts the room's placement back.
    if (GameObject* pet = myCharacter.get()) {
        Transform& t = pet->transform;
        switch (in.pose) {
            case Pose::TurnForDrums:
                t.localEulerAngles += Vec3{0, -25, 0};
                break;
            case Pose::StepAsideForHarp:
                t.setPosition(t.position() + Vec3{1, 0, 0});
                break;
            case Pose::SitAtPiano:
                t.localEulerAngles = {0, 135, 0};
                t.localScale = {0.8f, 0.8f, 0.8f};
                break;
            case Pose::None:
                break;
        }
    }

    PlayAnim(state, da ? da->instruments[in.index()].length : 0, 1);
    playSound(InGameSoundManager::slot(in.clip), in.loop ? 1 : 0);
    markPlaying(&in);
}

void AnimationHandler::markPlaying(const Instrument* in) {
    for (std::size_t i = 0; i < kInstrumentCount; ++i)
        RoomContext::show(playingMarks[i], in && in->index() == i);
}

}  // namespace cubby
