/*
 * Copies facts about the running game into strings and plain trees. The results hold ids and text
 * but no pointers into the scene, so they stay readable after objects go away, and they show the
 * moment of the call only. Frame times come in from the caller through FrameTimes, while the rest
 * is read from the engine's global services.
 */
#include "engine/ui/DeveloperOverlay.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/Store.h"

namespace cubby {

namespace {

std::string format(const char* fmt, auto... args) {
    // Room for 255 characters and the terminator; snprintf cuts longer text, such as a line with a
    // very long scene name.
    char buf[256];
    std::snprintf(buf, sizeof buf, fmt, args...);
    return buf;
}

// Recurses through the children, leaving out destroyed ones; the caller must do the same check for
// `g` itself. An object that is on below a switched-off parent is dimmed but gets no "[inactive]"
// suffix.
OverlayObject describe(GameObject* g) {
    OverlayObject o;
    o.id = g->id();
    o.label = g->name.empty() ? std::string("(no name)") : g->name;
    if (!g->activeSelf()) o.label += "  [inactive]";
    o.dimmed = !g->activeInHierarchy();
    for (const auto& c : g->components()) {
        std::string line = c->typeName();
        if (!c->enabled()) line += "  (disabled)";
        o.components.push_back(std::move(line));
    }
    for (GameObject* child : g->transform.children())
        if (!child->isDestroyed()) o.children.push_back(describe(child));
    return o;
}

}  // namespace

// The ring fills from slot 0, so the first size() slots are the valid ones even before it has
// wrapped. Their order does not matter to a sum or a maximum.
float FrameTimes::average() const {
    int n = size();
    float sum = 0;
    for (int i = 0; i < n; ++i) sum += times_[static_cast<size_t>(i)];
    return n ? sum / static_cast<float>(n) : 0.0f;
}

float FrameTimes::worst() const {
    int n = size();
    float w = 0;
    for (int i = 0; i < n; ++i) w = std::max(w, times_[static_cast<size_t>(i)]);
    return w;
}

std::vector<std::string> DeveloperOverlay::statusLines(const FrameTimes& frames) {
    // In seconds: 0.0167 is shown as 16.70 ms and 60 fps. Before the first frame it is 0, and the
    // check below keeps that from being divided by.
    float avg = frames.average();
    return {
        format("frame %.2f ms (%.0f fps), worst %.2f ms", avg * 1000, avg > 0 ? 1 / avg : 0.0f,
               frames.worst() * 1000),
        format("game step %.2f ms, time scale %g, frame %ld", Time::deltaTime() * 1000,
               Time::timeScale(), Time::frameCount()),
        format("scene %s, %d x %d", SceneManager::get().activeSceneName().c_str(), Screen::width(),
               Screen::height()),
    };
}

std::vector<OverlayScene> DeveloperOverlay::sceneTree() {
    std::vector<OverlayScene> out;
    for (SceneInfo* s : World::get().scenes()) {
        OverlayScene scene;
        scene.handle = s->handle;
        scene.title = s->name + " (" + std::to_string(s->roots.size()) + ")";
        for (GameObject* g : s->roots)
            if (!g->isDestroyed()) scene.roots.push_back(describe(g));
        out.push_back(std::move(scene));
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> DeveloperOverlay::storeEntries() {
    return PlayerPrefs::current().entries();
}

std::vector<std::string> DeveloperOverlay::logLines(size_t count) {
    return Log::recent(count);
}

}  // namespace cubby
