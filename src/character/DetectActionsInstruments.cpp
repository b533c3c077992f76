// The instrument props: found by name when the pet is created, shown beside the pet when a
// performance starts and put away by a hide scheduled for the end of the performance (or by the
// controller's return to rest, whichever comes first).
#include "character/DetectActions.h"
#include "character/PetRoom.h"
#include "shop/RoomUIManager.h"

namespace cubby {

namespace {

bool out(const Ref<GameObject>& g) {
    return PetRoom::shown(g);
}

// A room with no room manager offers nothing.
bool flag(bool RoomUIManager::*f) {
    RoomUIManager* room = RoomUIManager::instance.get();
    return room && room->*f;
}

}  // namespace

// Props wait hidden in the room, so they are looked for among hidden objects too. Only the
// performances the room offers get their props; the others stay unset.
void DetectActions::findInstrumentProps() {
    struct Prop {
        bool RoomUIManager::*offered;
        Ref<GameObject> DetectActions::*field;
        const char* name;
    };
    using RM = RoomUIManager;
    using D = DetectActions;
    const Prop props[] = {
        {&RM::DoIHaveViolin, &D::violin, "Violin"},
        {&RM::DoIHaveViolin, &D::gudalo, "Gudalo"},
        {&RM::DoIHaveDrums, &D::drums, "Drums"},
        {&RM::DoIHaveSynthesizer, &D::synthesizer, "Synthesizer"},
        {&RM::DoIHaveGuitar, &D::guitar, "Guitar"},
        {&RM::DoIHaveGuitar, &D::guitarAmp, "GuitarAmp"},
        {&RM::DoIHaveTrumpet, &D::trumpet, "Trumpet"},
        {&RM::DoIHaveWhistle, &D::whistle, "Whistle"},
        {&RM::DoIHaveHarp, &D::harp, "Harp"},
        {&RM::DoIHavePiano, &D::piano, "Piano"},
        {&RM::DoIHaveSaxophone, &D::saxophone, "Saxophone"},
        {&RM::DoIHaveXylophone, &D::xylophone, "Xylophone"},
        {&RM::DoIHaveMixer, &D::mixer, "Mixer"},
        {&RM::DoIHaveBalaphone, &D::balaphone, "Balaphone"},
        {&RM::DoIHaveFlute, &D::flute, "Flute"},
    };
    for (const Prop& p : props) {
        if (!flag(p.offered)) continue;
        GameObject* g = PetRoom::findAnywhere(p.name);
        this->*p.field = g;
        if (g) g->setActive(false);
    }

    struct Sticks {
        bool RoomUIManager::*offered;
        bool RoomUIManager::*withSticks;
        std::vector<Ref<GameObject>> DetectActions::*list;
        const char* tag;
    };
    const Sticks sticks[] = {
        {&RM::DoIHaveDrums, &RM::DoIHaveDrumSticks, &D::drumSticks, "DrumStick"},
        {&RM::DoIHaveXylophone, &RM::DoIHaveXylophoneSticks, &D::xylophoneSticks, "XylophoneStick"},
        {&RM::DoIHaveBalaphone, &RM::DoIHaveBalaphoneSticks, &D::balaphoneSticks, "BalaphoneStick"},
    };
    for (const Sticks& s : sticks) {
        if (!flag(s.offered) || !flag(s.withSticks)) continue;
        std::vector<Ref<GameObject>>& list = this->*s.list;
        list.assign(2, nullptr);
        size_t slot = 0;
        for (GameObject* g : PetRoom::findAllWithTag(s.tag)) {
            if (slot < 2) list[slot++] = g;  // a room carries at most two of each
            g->setActive(false);
        }
    }
}

void DetectActions::spawnProps(std::initializer_list<GameObject*> props, bool alreadyOut,
                               const char* hideOp, float length,
                               std::vector<Ref<GameObject>>* sticks, bool stickFlag) {
    if (alreadyOut) return;
    for (GameObject* g : props)
        if (g) g->setActive(true);
    invoke(hideOp, length);
    if (sticks && stickFlag)
        for (const Ref<GameObject>& s : *sticks) PetRoom::show(s, true);
}

void DetectActions::hideProps(std::initializer_list<GameObject*> props, bool isOut,
                              const char* hideOp, std::vector<Ref<GameObject>>* sticks,
                              bool stickFlag) {
    if (!isOut) return;
    cancelInvoke(hideOp);
    for (GameObject* g : props)
        if (g) g->setActive(false);
    if (sticks && stickFlag)
        for (const Ref<GameObject>& s : *sticks) PetRoom::show(s, false);
}

// Show -------------------------------------------------------------------------------------------

void DetectActions::SpawnViolin() {
    spawnProps({violin.get(), gudalo.get()}, out(violin) || out(gudalo), "HideViolin",
               musicViolinLenght, nullptr, false);
}
void DetectActions::SpawnDrums() {
    spawnProps({drums.get()}, out(drums), "HideDrums", musicDrumsLenght, &drumSticks,
               flag(&RoomUIManager::DoIHaveDrumSticks));
}
void DetectActions::SpawnSynthesizer() {
    spawnProps({synthesizer.get()}, out(synthesizer), "HideSynthesizer", musicSynthesizerLenght,
               nullptr, false);
}
void DetectActions::SpawnGuitar() {
    spawnProps({guitar.get(), guitarAmp.get()}, out(guitar), "HideGuitar", musicGuitarLenght,
               nullptr, false);
}
void DetectActions::SpawnTrumpet() {
    spawnProps({trumpet.get()}, out(trumpet), "HideTrumpet", musicTrumpetLenght, nullptr, false);
}
void DetectActions::SpawnWhistle() {
    spawnProps({whistle.get()}, out(whistle), "HideWhistle", musicWhistleLenght, nullptr, false);
}
void DetectActions::SpawnHarp() {
    spawnProps({harp.get()}, out(harp), "HideHarp", musicHarpLenght, nullptr, false);
}
void DetectActions::SpawnPiano() {
    spawnProps({piano.get()}, out(piano), "HidePiano", musicPianoLenght, nullptr, false);
}
void DetectActions::SpawnSaxophone() {
    spawnProps({saxophone.get()}, out(saxophone), "HideSaxophone", musicSaxophoneLenght, nullptr,
               false);
}
void DetectActions::SpawnXylophone() {
    spawnProps({xylophone.get()}, out(xylophone), "HideXylophone", musicXylophoneLenght,
               &xylophoneSticks, flag(&RoomUIManager::DoIHaveXylophoneSticks));
}
void DetectActions::SpawnMixer() {
    spawnProps({mixer.get()}, out(mixer), "HideMixer", musicMixerLenght, nullptr, false);
}
void DetectActions::SpawnBalaphone() {
    spawnProps({balaphone.get()}, out(balaphone), "HideBalaphone", musicBalaphoneLenght,
               &balaphoneSticks, flag(&RoomUIManager::DoIHaveBalaphoneSticks));
}
void DetectActions::SpawnFlute() {
    spawnProps({flute.get()}, out(flute), "HideFlute", musicFluteLenght, nullptr, false);
}

// Put away ---------------------------------------------------------------------------------------

void DetectActions::HideViolin() {
    hideProps({violin.get(), gudalo.get()}, out(violin) && out(gudalo), "HideViolin", nullptr,
              false);
}
void DetectActions::HideDrums() {
    hideProps({drums.get()}, out(drums), "HideDrums", &drumSticks,
              flag(&RoomUIManager::DoIHaveDrumSticks));
}
void DetectActions::HideSynthesizer() {
    hideProps({synthesizer.get()}, out(synthesizer), "HideSynthesizer", nullptr, false);
}
void DetectActions::HideGuitar() {
    hideProps({guitar.get(), guitarAmp.get()}, out(guitar), "HideGuitar", nullptr, false);
}
void DetectActions::HideTrumpet() {
    hideProps({trumpet.get()}, out(trumpet), "HideTrumpet", nullptr, false);
}
void DetectActions::HideWhistle() {
    hideProps({whistle.get()}, out(whistle), "HideWhistle", nullptr, false);
}
void DetectActions::HideHarp() {
    hideProps({harp.get()}, out(harp), "HideHarp", nullptr, false);
}
void DetectActions::HidePiano() {
    hideProps({piano.get()}, out(piano), "HidePiano", nullptr, false);
}
void DetectActions::HideSaxophone() {
    hideProps({saxophone.get()}, out(saxophone), "HideSaxophone", nullptr, false);
}
void DetectActions::HideXylophone() {
    hideProps({xylophone.get()}, out(xylophone), "HideXylophone", &xylophoneSticks,
              flag(&RoomUIManager::DoIHaveXylophoneSticks));
}
void DetectActions::HideMixer() {
    hideProps({mixer.get()}, out(mixer), "HideMixer", nullptr, false);
}
void DetectActions::HideBalaphone() {
    hideProps({balaphone.get()}, out(balaphone), "HideBalaphone", &balaphoneSticks,
              flag(&RoomUIManager::DoIHaveBalaphoneSticks));
}
void DetectActions::HideFlute() {
    hideProps({flute.get()}, out(flute), "HideFlute", nullptr, false);
}

}  // namespace cubby
