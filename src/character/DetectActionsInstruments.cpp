// The instrument props: found by name when the pet is created, shown beside the pet when a
// performance starts and put away by a hide scheduled for the end of the performance (or by the
// controller's return to rest, whichever comes first).
#include "character/DetectActions.h"
#include "room/RoomContext.h"

namespace cubby {

// Props wait hidden in the room, so they are looked for among hidden objects too. Only the
// performances the room offers get their props; the others stay unset.
void DetectActions::findInstrumentProps() {
    for (const Instrument& in : Instruments::all()) {
        if (!RoomContext::offered(in)) continue;
        for (size_t k = 0; k < 2; ++k) {
            if (!in.props[k]) continue;
            GameObject* g = RoomContext::findAnywhere(in.props[k]);
            instruments[in.index()].props[k] = g;
            if (g) g->setActive(false);
        }
    }
    for (const Instrument& in : Instruments::all()) {
        if (!RoomContext::withSticks(in)) continue;
        std::vector<Ref<GameObject>>& list = instruments[in.index()].sticks;
        list.assign(2, nullptr);
        size_t slot = 0;
        for (GameObject* g : RoomContext::findAllWithTag(in.stickTag)) {
            if (slot < 2) list[slot++] = g;  // a room carries at most two of each
            g->setActive(false);
        }
    }
}

// The violin counts as out while either the violin or its bow shows, and is put away only when
// both do; the other instruments go by their main prop.
bool DetectActions::propsOut(const Instrument& in) const {
    const auto& props = instruments[in.index()].props;
    return RoomContext::shown(props[0]) || (in.pairedProps && RoomContext::shown(props[1]));
}

void DetectActions::Spawn(const Instrument& in) {
    if (!in.hasProps() || propsOut(in)) return;
    InstrumentProps& p = instruments[in.index()];
    for (const Ref<GameObject>& g : p.props) RoomContext::show(g, true);
    invoke(in.hideOp(), p.length);
    if (RoomContext::withSticks(in))
        for (const Ref<GameObject>& s : p.sticks) RoomContext::show(s, true);
}

void DetectActions::Hide(const Instrument& in) {
    InstrumentProps& p = instruments[in.index()];
    const bool out = in.pairedProps
                         ? RoomContext::shown(p.props[0]) && RoomContext::shown(p.props[1])
                         : RoomContext::shown(p.props[0]);
    if (!in.hasProps() || !out) return;
    cancelInvoke(in.hideOp());
    for (const Ref<GameObject>& g : p.props) RoomContext::show(g, false);
    if (RoomContext::withSticks(in))
        for (const Ref<GameObject>& s : p.sticks) RoomContext::show(s, false);
}

}  // namespace cubby
