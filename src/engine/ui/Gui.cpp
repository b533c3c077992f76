#include "engine/ui/Gui.h"

#include <algorithm>

namespace cubby {

namespace {

struct State {
    std::vector<GuiItem> building, last;
    std::vector<std::string> pending;
    // A pointer click on the last pass's button `clickIndex` with text `clickText`, waiting
    // for the next pass to hand it to the same button.
    int clickIndex = -1;
    std::string clickText;
    int heldIndex = -1;
    std::string heldText;
};
State& st() {
    static State s;
    return s;
}

}  // namespace

void Gui::Label(Rect position, const std::string& text) {
    st().building.push_back({GuiItem::Kind::Label, position, text, false});
}

void Gui::Box(Rect position, const std::string& text) {
    st().building.push_back({GuiItem::Kind::Box, position, text, false});
}

bool Gui::Button(Rect position, const std::string& text) {
    State& s = st();
    int index = static_cast<int>(s.building.size());
    bool held = s.heldIndex == index && s.heldText == text;
    s.building.push_back({GuiItem::Kind::Button, position, text, held});
    if (s.clickIndex == index && s.clickText == text) {
        s.clickIndex = -1;
        return true;
    }
    auto it = std::find(s.pending.begin(), s.pending.end(), text);
    if (it == s.pending.end()) return false;
    s.pending.erase(it);
    return true;
}

void Gui::pressNext(const std::string& text) {
    st().pending.push_back(text);
}
size_t Gui::pendingPresses() {
    return st().pending.size();
}
const std::vector<GuiItem>& Gui::items() {
    return st().last;
}

int Gui::buttonAt(Vec2 point) {
    const auto& items = st().last;
    // The last drawn is on top.
    for (int i = static_cast<int>(items.size()); i-- > 0;)
        if (items[i].kind == GuiItem::Kind::Button && items[i].rect.contains(point)) return i;
    return -1;
}

void Gui::pointerDown(int index) {
    State& s = st();
    if (index < 0 || index >= static_cast<int>(s.last.size())) return;
    s.heldIndex = index;
    s.heldText = s.last[index].text;
}

void Gui::pointerUp(int index, bool over) {
    State& s = st();
    s.heldIndex = -1;
    if (!over || index < 0 || index >= static_cast<int>(s.last.size())) return;
    s.clickIndex = index;
    s.clickText = s.last[index].text;
}

void Gui::beginPass() {
    st().building.clear();
}

void Gui::endPass() {
    State& s = st();
    s.last.swap(s.building);
    s.building.clear();
    // A click the pass did not take (its button went away) is dropped, not kept for later.
    s.clickIndex = -1;
}

void Gui::reset() {
    State& s = st();
    s = State();
    overlay_ = false;
}

}  // namespace cubby
