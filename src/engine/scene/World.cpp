/*
 * Keeps the objects, components and scenes of the game and moves them through their life. The
 * shared pointers in objects_ own the objects, while scenes and parents list them by raw pointer.
 * A new or unstaged object goes through activateTree, which calls awake and onEnable and queues
 * the component in pendingStart_; runStarts empties that queue, and the update passes skip
 * whatever has not started. destroy() marks a tree and queues its top, and flushDestroys later
 * runs the handlers and frees it. Flags on each component record which calls it has had, so
 * handlers may change the tree while a walk is under way.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <functional>
#include <set>

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace cubby {

World& World::get() {
    static World w;
    return w;
}

World::World() {
    // Handles count up from 1, so the kept scene of a new world gets handle 1 and 0 never names a
    // scene; active_ == 0 can therefore mean that no scene is active.
    kept_ = createScene("DontDestroyOnLoad", -1, "");
}

// No lifecycle calls at exit: other statics the components use may already be gone.
World::~World() {
    scheduler_.clear();
}

// Only registers the scene; making it active is a separate call. Handles are not reused, so one
// kept from an unloaded scene finds nothing. Each SceneInfo sits behind its own pointer and stays
// in place when scenes_ grows.
int World::createScene(const std::string& name, int buildIndex, const std::string& path) {
    auto s = std::make_unique<SceneInfo>();
    s->handle = nextScene_++;
    s->name = name;
    s->buildIndex = buildIndex;
    s->path = path;
    int h = s->handle;
    scenes_.push_back(std::move(s));
    return h;
}

SceneInfo* World::scene(int handle) {
    for (auto& s : scenes_)
        if (s->handle == handle) return s.get();
    return nullptr;
}

SceneInfo* World::activeScene() {
    return scene(active_);
}

std::vector<SceneInfo*> World::scenes() {
    std::vector<SceneInfo*> out;
    for (auto& s : scenes_)
        if (s->handle != kept_) out.push_back(s.get());
    if (auto* k = scene(kept_)) out.push_back(k);
    return out;
}

std::vector<const SceneInfo*> World::scenesConst() const {
    std::vector<const SceneInfo*> out;
    const SceneInfo* k = nullptr;
    for (auto& s : scenes_) {
        if (s->handle == kept_)
            k = s.get();
        else
            out.push_back(s.get());
    }
    if (k) out.push_back(k);
    return out;
}

void World::unloadScene(int handle) {
    SceneInfo* s = scene(handle);
    if (!s || handle == kept_) return;
    // Works on a copy, because destroyImmediate() detaches each root and so erases it from
    // s->roots during the loop.
    std::vector<GameObject*> roots = s->roots;
    for (GameObject* r : roots) destroyImmediate(r);
    std::erase_if(scenes_, [&](auto& x) { return x->handle == handle; });
    // With no active scene, objects made without a valid scene handle go to the kept scene until
    // another one is set.
    if (active_ == handle) active_ = 0;
}

void World::dontDestroyOnLoad(GameObject* g) {
    if (!g) return;
    structureChanged();
    if (g->parent()) {
        Log::line("DontDestroyOnLoad only works for root objects; \"" + g->path() +
                  "\" has a parent.");
        return;
    }
    // Leaving the old list comes first even when that is the kept scene itself, so the object is
    // listed there once.
    if (SceneInfo* from = scene(g->scene_)) std::erase(from->roots, g);
    // Every object stores its own scene handle, so the whole subtree has to be rewritten, not just
    // the root that changes lists.
    std::function<void(GameObject*)> setScene = [&](GameObject* o) {
        o->scene_ = kept_;
        for (GameObject* c : o->transform.children()) setScene(c);
    };
    setScene(g);
    scene(kept_)->roots.push_back(g);
}

// A parent decides the scene and sceneHandle is then ignored; without one the object becomes a
// root. Appending to objects_ fixes its place in the per-frame calls, which run in creation order.
GameObject* World::createObject(const std::string& name, Transform* parent, int sceneHandle,
                                bool staged) {
    structureChanged();
    auto obj = std::make_shared<GameObject>(name);
    GameObject* g = obj.get();
    g->id_ = nextId_++;
    g->staged_ = staged;
    objects_.push_back(std::move(obj));
    if (parent) {
        g->transform.parent_ = parent->gameObject();
        parent->children_.push_back(g);
        g->scene_ = parent->gameObject()->scene_;
    } else {
        // For example, handle 0 with scene 3 active makes a root of scene 3; with no active scene
        // it lands in the kept one.
        if (!scene(sceneHandle)) sceneHandle = active_ ? active_ : kept_;
        g->scene_ = sceneHandle;
        scene(sceneHandle)->roots.push_back(g);
    }
    if (!staged) refreshActive(g);
    return g;
}

void World::activateStaged(const std::vector<GameObject*>& roots) {
    structureChanged();
    std::function<void(GameObject*)> unstage = [&](GameObject* g) {
        g->staged_ = false;
        for (GameObject* c : g->transform.children()) unstage(c);
    };
    // All trees are unstaged before the first awake runs. Activation skips staged objects, so an
    // awake in the first tree that switches on something in the second would otherwise have no
    // effect.
    for (GameObject* r : roots) unstage(r);
    for (GameObject* r : roots) {
        // An awake in an earlier tree may have destroyed this root.
        if (r->destroyed_) continue;
        GameObject* p = r->parent();
        activateTree(r, p ? p->activeInHierarchy_ : true);
    }
}

// On an inactive or staged object the component is only stored; activateTree gives it awake and
// onEnable later. The component must not have an owner yet.
void World::attachComponent(GameObject* g, std::shared_ptr<Component> c, std::type_index type) {
    CUBBY_ASSERT(g && c, "a component is attached to an object: both must be there");
    CUBBY_ASSERT(!c->owner_, "a component belongs to one object; make a new one for another");
    structureChanged();
    c->owner_ = g;
    c->type_ = Registry::get().find(type);
    Component* raw = c.get();
    g->components_.push_back(std::move(c));
    if (g->activeInHierarchy_ && !g->staged_) {
        raw->awoken_ = true;
        raw->awake();
        // Everything is checked again because awake may have switched the object off, disabled the
        // component or removed it, or already caused its onEnable.
        if (g->activeInHierarchy_ && raw->enabled_ && !raw->enableNotified_ && !raw->removed_) {
            raw->enableNotified_ = true;
            raw->onEnable();
            if (!raw->started_) pendingStart_.push_back(raw->weak_from_this());
        }
    }
}

// Compares the state the object should have with the one it has and acts only on a difference. An
// object with activeSelf_ set under an inactive parent should be inactive, so nothing happens
// until the parent is switched on. Roots count as having an active parent.
void World::refreshActive(GameObject* g) {
    if (!g || g->staged_ || g->destroyed_) return;
    GameObject* p = g->parent();
    bool parentActive = p ? p->activeInHierarchy_ : true;
    bool should = parentActive && g->activeSelf_;
    if (should && !g->activeInHierarchy_)
        activateTree(g, parentActive);
    else if (!should && g->activeInHierarchy_)
        deactivateTree(g);
}

void World::activateTree(GameObject* g, bool parentActive) {
    if (g->staged_ || g->destroyed_) return;
    if (!(parentActive && g->activeSelf_) || g->activeInHierarchy_) {
        // An object that is already active gets no second round of calls, but its children are
        // still visited, since some below it may have just been unstaged.
        if (g->activeInHierarchy_)
            for (size_t i = 0; i < g->transform.children_.size(); ++i)
                activateTree(g->transform.children_[i], true);
        return;
    }
    // Set before any handler runs, so a component added during awake is started up by
    // attachComponent at once. The loop then reaches it too, and its flags keep the calls from
    // being repeated.
    g->activeInHierarchy_ = true;
    // Indexed, with the size read on each turn, because handlers can append to the list and would
    // invalidate iterators.
    for (size_t i = 0; i < g->components_.size(); ++i) {
        Component* c = g->components_[i].get();
        if (c->removed_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->awake();
        }
        if (!g->activeInHierarchy_) return;  // awake switched the object off again
        if (c->enabled_ && !c->enableNotified_) {
            // The flag goes up before the call, so a handler that toggles its own component does
            // not get a nested second onEnable.
            c->enableNotified_ = true;
            c->onEnable();
            if (!c->started_) pendingStart_.push_back(c->weak_from_this());
        }
        if (!g->activeInHierarchy_) return;
    }
    for (size_t i = 0; i < g->transform.children_.size(); ++i) {
        GameObject* child = g->transform.children_[i];
        // The flag is read again for each child: if one child's awake switches this object off,
        // the remaining children are passed false and stay inactive.
        activateTree(child, g->activeInHierarchy_);
    }
}

// Runs parent before children. Clearing the flag first makes a nested call on the same object
// return at once, and onDisable goes only to components that had onEnable, so the two stay paired.
void World::deactivateTree(GameObject* g) {
    if (!g->activeInHierarchy_) return;
    g->activeInHierarchy_ = false;
    for (size_t i = 0; i < g->components_.size(); ++i) {
        Component* c = g->components_[i].get();
        if (c->enableNotified_) {
            c->enableNotified_ = false;
            c->onDisable();
        }
    }
    scheduler_.stopAllOnObject(g);
    for (size_t i = 0; i < g->transform.children_.size(); ++i)
        deactivateTree(g->transform.children_[i]);
}

// On an inactive object only the wish is stored, and activateTree reads it when the object comes
// on. On an active one the handlers run before this returns.
void World::setComponentEnabled(Component* c, bool enabled) {
    if (c->enabled_ == enabled) return;
    c->enabled_ = enabled;
    GameObject* g = c->owner_;
    if (!g || !g->activeInHierarchy_ || g->staged_ || c->removed_) return;
    if (enabled) {
        if (!c->awoken_) {
            c->awoken_ = true;
            c->awake();
        }
        // enabled_ is read again because awake may have disabled the component.
        if (!c->enableNotified_ && c->enabled_) {
            c->enableNotified_ = true;
            c->onEnable();
            if (!c->started_) pendingStart_.push_back(c->weak_from_this());
        }
    } else if (c->enableNotified_) {
        c->enableNotified_ = false;
        c->onDisable();
    }
}

void World::destroy(GameObject* g, float delay) {
    if (!g || g->destroyed_) return;
    if (delay > 0) {
        // Nothing is marked yet, so the object lives on normally until it is due. A delay of 2
        // asked for at time 10 is carried out by the first flushDestroys at time 12 or later; the
        // weak pointer makes it a no-op if the object is gone by then.
        delayed_.push_back({g->weak_from_this(), {}, Time::time() + delay});
        return;
    }
    markDestroyed(g);
    doomed_.push_back(g);
}

void World::destroy(Component* c, float delay) {
    if (!c || c->removed_) return;
    if (delay > 0) {
        delayed_.push_back({{}, c->weak_from_this(), Time::time() + delay});
        return;
    }
    structureChanged();
    // The component stays in its object's list until flushDestroys, so walks over components have
    // to test removed_.
    c->removed_ = true;
    doomedComponents_.push_back(c);
}

// Marks the whole subtree at once, so searches and updates pass over it from now on. Only the top
// object is queued by destroy(); the descendants are freed because they carry the same flag.
void World::markDestroyed(GameObject* g) {
    structureChanged();
    g->destroyed_ = true;
    for (GameObject* c : g->transform.children()) markDestroyed(c);
}

// Cuts only the link above the object. Its own children stay attached, so the subtree can still be
// walked afterwards.
void World::detach(GameObject* g) {
    structureChanged();
    if (GameObject* p = g->parent()) {
        std::erase(p->transform.children_, g);
        g->transform.parent_ = nullptr;
    } else if (SceneInfo* s = scene(g->scene_)) {
        std::erase(s->roots, g);
    }
}

// Runs onDisable over the whole tree, then onDestroy from parent to child, and detaches last, so
// handlers can still reach the parents. A component that never had awake gets no onDestroy.
// Freeing the memory is left to the caller.
void World::finishDestroy(GameObject* g) {
    deactivateTree(g);
    std::function<void(GameObject*)> notify = [&](GameObject* o) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->awoken_) c->onDestroy();
            scheduler_.stopAllOf(c);
            scheduler_.cancelInvoke(c, nullptr);
        }
        for (size_t i = 0; i < o->transform.children_.size(); ++i)
            notify(o->transform.children_[i]);
    };
    notify(g);
    detach(g);
}

void World::destroyImmediate(GameObject* g) {
    if (!g) return;
    std::set<const GameObject*> tree;
    std::function<void(GameObject*)> collect = [&](GameObject* o) {
        tree.insert(o);
        for (GameObject* c : o->transform.children()) collect(c);
    };
    collect(g);
    markDestroyed(g);
    finishDestroy(g);
    std::erase(doomed_, g);
    // These raw pointers would outlive their components. The test reads owner_ from each
    // component, so it must come before the objects are dropped.
    std::erase_if(doomedComponents_, [&](Component* c) { return tree.count(c->owner_) > 0; });
    // Drop the objects now; the Refs others hold read null from here on.
    std::erase_if(objects_, [&](auto& o) { return tree.count(o.get()) > 0; });
}

void World::flushDestroys() {
    const double now = Time::time();
    for (size_t i = 0; i < delayed_.size();) {
        if (delayed_[i].at <= now) {
            // Copied out because the erase invalidates the entry. The index stays put, as the next
            // entry slides into this place.
            Delayed d = delayed_[i];
            delayed_.erase(delayed_.begin() + static_cast<long>(i));
            if (auto g = d.object.lock()) destroy(g.get());
            if (auto c = d.component.lock()) destroy(c.get());
        } else {
            ++i;
        }
    }
    // Destroys asked for by onDestroy/onDisable handlers are handled in the same pass.
    while (!doomed_.empty() || !doomedComponents_.empty()) {
        structureChanged();
        std::vector<GameObject*> roots;
        roots.swap(doomed_);
        for (GameObject* g : roots) {
            // A child whose parent is doomed too goes with the parent.
            bool parentDoomed = false;
            // The search up the chain works in either order: a parent finished earlier is cut off
            // from what is above it, but its children still point to it. With A and its child B
            // both queued, B finds A and is skipped, so B's handlers run once, as part of A.
            for (GameObject* p = g->parent(); p; p = p->parent())
                if (std::find(roots.begin(), roots.end(), p) != roots.end()) parentDoomed = true;
            if (!parentDoomed) finishDestroy(g);
        }
        std::vector<Component*> comps;
        comps.swap(doomedComponents_);
        for (Component* c : comps) {
            GameObject* g = c->owner_;
            if (c->enableNotified_) {
                c->enableNotified_ = false;
                c->onDisable();
            }
            if (c->awoken_) c->onDestroy();
            scheduler_.stopAllOf(c);
            scheduler_.cancelInvoke(c, nullptr);
            // The list holds the owning pointer, so this comes last, after the calls that still
            // use c.
            if (g) std::erase_if(g->components_, [c](auto& p) { return p.get() == c; });
        }
        std::erase_if(objects_, [](auto& o) { return o->destroyed_; });
    }
}

// A destroyed object keeps its entry in objects_ until the flush, but already reads as null here.
GameObject* World::byId(uint64_t id) const {
    for (auto& o : objects_)
        if (o->id_ == id) return o->destroyed_ ? nullptr : o.get();
    return nullptr;
}

GameObject* World::find(std::string_view name) const {
    // A path with slashes is looked up from a root; a plain name anywhere (active only).
    if (name.find('/') != std::string_view::npos) {
        GameObject* g = findByPath(name);
        return g && g->activeInHierarchy() ? g : nullptr;
    }
    GameObject* found = nullptr;
    forEachDepthFirst([&](GameObject* g) {
        // The walk cannot be stopped early, so the test on found keeps the first match from being
        // overwritten.
        if (!found && g->activeInHierarchy_ && !g->destroyed_ && g->name == name) found = g;
    });
    return found;
}

GameObject* World::findWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    forEachDepthFirst([&](GameObject* g) {
        if (!found && g->activeInHierarchy_ && !g->destroyed_ && g->tag == tag) found = g;
    });
    return found;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    forEachDepthFirst([&](GameObject* g) {
        if (g->activeInHierarchy_ && !g->destroyed_ && g->tag == tag) out.push_back(g);
    });
    return out;
}

GameObject* World::findByPath(std::string_view path) const {
    if (path.starts_with("//")) {
        std::string_view name = path.substr(2);
        std::string_view rest;
        // "//Panel/Title" gives the name "Panel" and the rest "Title". Only the first Panel is
        // searched for the rest; later ones of that name are not tried.
        if (size_t slash = name.find('/'); slash != std::string_view::npos) {
            rest = name.substr(slash + 1);
            name = name.substr(0, slash);
        }
        GameObject* found = nullptr;
        forEachDepthFirst([&](GameObject* g) {
            if (!found && !g->destroyed_ && g->name == name) found = g;
        });
        if (found && !rest.empty()) found = found->findChild(rest);
        return found;
    }
    if (path.starts_with("@")) {
        std::string_view type = path.substr(1);
        const TypeInfo* t = Registry::get().find(type);
        if (!t) return nullptr;
        GameObject* found = nullptr;
        forEachDepthFirst([&](GameObject* g) {
            if (found || g->destroyed_) return;
            for (auto& c : g->components_)
                if (!c->removed_ && t->isInstance(c.get())) found = g;
        });
        return found;
    }
    std::string_view first = path.substr(0, path.find('/'));
    // "Root/Child" splits into "Root" and "Child". "Root/" leaves an empty rest and gives the root
    // itself.
    std::string_view rest =
        first.size() < path.size() ? path.substr(first.size() + 1) : std::string_view{};
    for (const SceneInfo* s : scenesConst())
        for (GameObject* r : s->roots) {
            if (r->destroyed_ || r->name != first) continue;
            if (rest.empty()) return r;
            // When the rest is not found under this root, the search goes on to further roots of
            // the same name, in later scenes too.
            if (GameObject* g = r->findChild(rest)) return g;
        }
    return nullptr;
}

void World::runStarts() {
    std::vector<std::weak_ptr<Component>> pending;
    // Taking the list away first lets start() enable other components: they are queued for the
    // next call and cannot disturb this loop.
    pending.swap(pendingStart_);
    for (auto& w : pending) {
        auto c = w.lock();
        // A component skipped for being inactive is not lost, since started_ stays false and its
        // next onEnable queues it again. The same test ignores one that was queued twice.
        if (!c || c->started_ || c->removed_ || !c->isActiveAndEnabled()) continue;
        if (c->owner_->destroyed_) continue;
        c->started_ = true;
        c->start();
    }
}

namespace {
template <class F>
void eachRunning(const std::vector<std::shared_ptr<GameObject>>& objects, F&& call) {
    // The count is fixed at the start, so objects created by the calls wait for the next pass.
    const size_t n = objects.size();
    for (size_t i = 0; i < n && i < objects.size(); ++i) {
        GameObject* g = objects[i].get();
        if (!g->activeInHierarchy() || g->isDestroyed()) continue;
        const auto& comps = g->components();
        for (size_t j = 0; j < comps.size(); ++j) {
            Component* c = comps[j].get();
            // Tested before each component, because the one before it may have destroyed the
            // object or switched it off.
            if (c->enabled() && !g->isDestroyed() && g->activeInHierarchy()) call(c);
        }
    }
}
}  // namespace

// Components whose type has no code of its own for a call are not called (unregistered types
// always are).
void World::runFixedUpdates() {
    eachRunning(objects_, [](Component* c) {
        if (c->type_ && !c->type_->runsFixedUpdate) return;
        // A component enabled in the middle of a frame is active before its start() has run, so
        // started_ holds the call back.
        if (c->started_ && !c->removed_) c->fixedUpdate();
    });
}
void World::runUpdates() {
    eachRunning(objects_, [](Component* c) {
        if (c->type_ && !c->type_->runsUpdate) return;
        if (c->started_ && !c->removed_) c->update();
    });
}
void World::runLateUpdates() {
    eachRunning(objects_, [](Component* c) {
        if (c->type_ && !c->type_->runsLateUpdate) return;
        if (c->started_ && !c->removed_) c->lateUpdate();
    });
}
void World::runOnGui() {
    eachRunning(objects_, [](Component* c) {
        if (c->type_ && !c->type_->runsOnGui) return;
        if (c->started_ && !c->removed_) c->onGui();
    });
}

void World::broadcastPause(bool paused) {
    eachRunning(objects_, [paused](Component* c) {
        // There is no test of started_ here: a component still waiting for its start() hears of
        // the pause too.
        if (!c->removed_) c->onApplicationPause(paused);
    });
}

// Handlers still run for every object, and the queues are emptied after them because handlers may
// add entries. The kept scene is replaced as well and handles go on counting: with scenes 1 to 3
// made so far, the new kept scene is 4, so a stored handle has to be read again.
void World::clear() {
    structureChanged();
    scheduler_.clear();
    for (auto& s : scenes_) {
        std::vector<GameObject*> roots = s->roots;
        for (GameObject* r : roots) {
            markDestroyed(r);
            finishDestroy(r);
        }
    }
    objects_.clear();
    pendingStart_.clear();
    delayed_.clear();
    doomed_.clear();
    doomedComponents_.clear();
    scenes_.clear();
    active_ = 0;
    kept_ = createScene("DontDestroyOnLoad", -1, "");
}

}  // namespace cubby
