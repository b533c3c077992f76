#include "engine/input/BackKey.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace cubby {
namespace {

struct Entry {
    int id;
    Ref<Component> owner;
    std::function<void()> onBack;
    std::string name;
};

struct State {
    std::vector<Entry> layers;   // bottom first
    std::vector<Entry> screens;  // oldest first
    int nextId = 1;
    std::string lastTaken = "nothing";
};
// Kept for the life of the program: a component let go at exit may still close its layer.
State& st() {
    static State* s = new State;
    return *s;
}

// An entry counts while its owner is alive and its object is in the scene, so a pop-up hidden
// with its parent, or a screen whose scene is going, never takes the key.
bool live(const Entry& e) {
    Component* c = e.owner.get();
    if (!c || !c->gameObject()) return false;
    GameObject* g = c->gameObject();
    return !g->isDestroyed() && g->activeInHierarchy();
}

void erase(std::vector<Entry>& list, int id) {
    std::erase_if(list, [id](const Entry& e) { return e.id == id; });
}

const Entry* topmost(const std::vector<Entry>& list) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (live(*it)) return &*it;
    return nullptr;
}

}  // namespace

void BackKey::Layer::open(Component* owner, std::function<void()> onBack, std::string name) {
    close();
    id_ = st().nextId++;
    st().layers.push_back({id_, Ref<Component>(owner), std::move(onBack), std::move(name)});
}

void BackKey::Layer::close() {
    if (id_ == 0) return;
    erase(st().layers, id_);
    id_ = 0;
}

void BackKey::Screen::set(Component* owner, std::function<void()> onBack, std::string name) {
    clear();
    id_ = st().nextId++;
    st().screens.push_back({id_, Ref<Component>(owner), std::move(onBack), std::move(name)});
}

void BackKey::Screen::clear() {
    if (id_ == 0) return;
    erase(st().screens, id_);
    id_ = 0;
}

std::vector<std::string> BackKey::openLayers() {
    std::vector<std::string> out;
    for (auto it = st().layers.rbegin(); it != st().layers.rend(); ++it)
        if (live(*it)) out.push_back(it->name);
    return out;
}

std::string BackKey::screenRule() {
    const Entry* e = topmost(st().screens);
    return e ? e->name : std::string();
}

const std::string& BackKey::lastTaken() {
    return st().lastTaken;
}

void BackKey::dispatch() {
    if (!Input::getKeyDown(Key::Escape)) return;
    const Entry* e = topmost(st().layers);
    const char* kind = "layer ";
    if (!e) {
        e = topmost(st().screens);
        kind = "screen ";
    }
    if (!e) {
        st().lastTaken = "nothing";
        return;
    }
    st().lastTaken = kind + e->name;
    // The handler may open or close layers: call a copy.
    std::function<void()> f = e->onBack;
    if (f) f();
}

void BackKey::reset() {
    st().layers.clear();
    st().screens.clear();
    st().lastTaken = "nothing";
}

}  // namespace cubby
