/*
 * Checks scene requests against the build list and carries them out when nothing is walking the
 * tree. Plain requests wait in a single slot and background ones in a list; endOfFrame() drains
 * both through switchTo(), which loadSceneNow() also uses directly outside a frame. The build list
 * must be loaded first, since a name missing from it is refused.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/JsonContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace cubby {

SceneManager& SceneManager::get() {
    static SceneManager m;
    return m;
}

bool SceneManager::loadBuildList(std::string& error) {
    std::string text;
    if (!Assets::readText("build.json", text, error)) return false;
    if (std::string deep = jsonNestingFault(text); !deep.empty()) {
        error = "build.json: " + deep;
        return false;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // test catches.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) {
        error = "build.json must be { \"scenes\": [\"Splash\", \"MainScene\", ...] }";
        return false;
    }
    // The old list is dropped only here, so a missing or unparsable file leaves it as it was.
    build_.clear();
    for (auto& s : j["scenes"]) {
        if (!s.is_string()) {
            error = "build.json: every scene must be a name in double quotes";
            return false;
        }
        build_.push_back(s.get<std::string>());
    }
    return true;
}

int SceneManager::buildIndexOf(const std::string& name) const {
    auto it = std::find(build_.begin(), build_.end(), name);
    return it == build_.end() ? -1 : static_cast<int>(it - build_.begin());
}

std::string SceneManager::nameAt(int i) const {
    return i >= 0 && i < static_cast<int>(build_.size()) ? build_[static_cast<size_t>(i)] : "";
}

// There is one slot, so the last valid request of a frame wins; an unknown name leaves an earlier
// request standing.
void SceneManager::loadScene(const std::string& name) {
    if (buildIndexOf(name) < 0) {
        Log::line("The scene \"" + name +
                  "\" is not in the build list (content/build.json); staying in \"" +
                  activeSceneName() + "\".");
        return;
    }
    pending_ = name;
    hasPending_ = true;
}

void SceneManager::loadScene(int buildIndex) {
    std::string n = nameAt(buildIndex);
    if (n.empty()) {
        Log::line("There is no scene at build index " + std::to_string(buildIndex) +
                  "; staying in \"" + activeSceneName() + "\".");
        return;
    }
    loadScene(n);
}

// The file is read and parsed within this call; only building the objects is left for
// endOfFrame(). A file that cannot be read still yields an operation, marked as failed.
std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& name) {
    if (buildIndexOf(name) < 0) {
        Log::line("The scene \"" + name +
                  "\" is not in the build list (content/build.json); it cannot be loaded.");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->name = name;
    op->buildIndex = buildIndexOf(name);
    op->startFrame = Time::frameCount();
    std::string err;
    op->parsed = std::make_shared<nlohmann::json>();
    if (!ContentLoader::readSceneFile("scenes/" + name + ".json", *op->parsed, err)) {
        Log::line("Could not load the scene \"" + name + "\": " + err);
        op->failed_ = true;
    }
    async_.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex) {
    std::string n = nameAt(buildIndex);
    if (n.empty()) {
        Log::line("There is no scene at build index " + std::to_string(buildIndex) + " to load.");
        return nullptr;
    }
    return loadSceneAsync(n);
}

bool SceneManager::loadSceneNow(const std::string& name) {
    CUBBY_ASSERT(!Engine::get().inFrame(),
                 "loadSceneNow inside a frame would rebuild the tree while it is walked; a "
                 "component calls loadScene, which switches at the end of the frame");
    if (buildIndexOf(name) < 0) {
        Log::line("The scene \"" + name + "\" is not in the build list (content/build.json).");
        return false;
    }
    return switchTo(name, nullptr);
}

SceneInfo* SceneManager::activeScene() const {
    return World::get().activeScene();
}

std::string SceneManager::activeSceneName() const {
    SceneInfo* s = activeScene();
    return s ? s->name : "";
}

int SceneManager::addSceneLoaded(std::function<void(SceneInfo&)> f) {
    // The id stored is the id returned, because the counter moves on only afterwards.
    loaded_.push_back({nextCallback_, std::move(f)});
    return nextCallback_++;
}

void SceneManager::removeSceneLoaded(int id) {
    std::erase_if(loaded_, [id](auto& p) { return p.first == id; });
}

bool SceneManager::switchTo(const std::string& name, const nlohmann::json* parsed) {
    nlohmann::json local;
    const std::string file = "scenes/" + name + ".json";
    // `local` lives as long as the function, so `parsed` can point at it until the build is over.
    if (!parsed) {
        std::string err;
        if (!ContentLoader::readSceneFile(file, local, err)) {
            Log::line("Could not load the scene \"" + name + "\": " + err);
            return false;
        }
        parsed = &local;
    }
    World& w = World::get();
    int handle = w.createScene(name, buildIndexOf(name), file);
    LoadResult r = ContentLoader::buildScene(*parsed, file, handle);
    // The old scene is still whole at this point, so a failed build only has to discard the new
    // handle.
    if (!r.ok) {
        w.unloadScene(handle);
        Log::line("Could not load the scene \"" + name + "\": " + r.error);
        return false;
    }
    if (beforeSwitch) beforeSwitch();
    for (SceneInfo* s : w.scenes())
        if (s->handle != handle && s->handle != w.keptSceneHandle()) w.unloadScene(s->handle);
    // The new scene becomes active before its objects wake, so an object that awake() makes with
    // GameObject::create() lands in it and not in the old one.
    w.setActiveScene(handle);
    Time::markLevelLoad();
    w.activateStaged(r.roots);
    // Walks a copy, because a callback may add or remove callbacks; the scene is looked up again
    // for each one in case an earlier callback unloaded it.
    auto callbacks = loaded_;
    for (auto& [id, f] : callbacks)
        if (SceneInfo* s = w.scene(handle)) f(*s);
    return true;
}

void SceneManager::endOfFrame() {
    // Background loads reach 0.9 one frame after they were asked for, then wait for permission.
    for (size_t i = 0; i < async_.size();) {
        // This shared copy keeps the operation alive after it is erased from the list. Erasing
        // moves the next entry to index i, so those branches continue without ++i.
        auto op = async_[i];
        if (op->failed_) {
            async_.erase(async_.begin() + static_cast<long>(i));
            continue;
        }
        // An operation asked for in frame 10 stays at 0 while the count is 10 and gets 0.9 from
        // frame 11 on.
        if (Time::frameCount() > op->startFrame) op->progress_ = 0.9f;
        if (op->progress_ >= 0.9f && op->allowSceneActivation) {
            async_.erase(async_.begin() + static_cast<long>(i));
            // Cleared before the switch, so a loadScene() made by the new scene's awake() survives
            // and is handled below in this same call.
            hasPending_ = false;  // the background scene wins over a plain load asked for meanwhile
            if (switchTo(op->name, op->parsed.get())) op->progress_ = 1;
            // Set even when the switch failed, so code waiting on isDone() is released; progress
            // then stays at 0.9.
            op->done_ = true;
            continue;
        }
        ++i;
    }
    if (hasPending_) {
        hasPending_ = false;
        // switchTo() takes its name by reference, and a loadScene() during the switch would
        // overwrite pending_, hence the copy. With the flag already cleared, such a request waits
        // for the next endOfFrame().
        std::string n = pending_;
        switchTo(n, nullptr);
    }
}

// The build list and the id counter are kept, so ids handed out earlier never come to mean a newer
// callback.
void SceneManager::reset() {
    pending_.clear();
    hasPending_ = false;
    async_.clear();
    loaded_.clear();
    beforeSwitch = nullptr;
}

}  // namespace cubby
