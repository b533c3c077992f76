// Scene loading by name or build index, at once or in the background with activation held back.
// The build list is content/build.json: { "scenes": ["Splash", "MainScene", ...] }, the scene at
// index 0 is where the game starts. A switch happens at the end of the frame: the new scene is
// built first, and only when it built cleanly is the old one unloaded, so a broken or unknown
// scene leaves the game where it is (with a log line).
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace cubby {

struct SceneInfo;

/// A background load. Its scene becomes active at the end of the first frame on which
/// allowSceneActivation is true and the load has reached 0.9.
class AsyncOperation {
  public:
    bool allowSceneActivation = true;
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

  private:
    friend class SceneManager;
    std::string name;
    int buildIndex = -1;
    std::shared_ptr<nlohmann::json> parsed;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    long startFrame = 0;
};

class SceneManager {
  public:
    static SceneManager& get();

    /// Reads content/build.json; false (with the reason) when it is missing or broken.
    bool loadBuildList(std::string& error);
    const std::vector<std::string>& buildList() const { return build_; }
    int buildIndexOf(const std::string& name) const;
    std::string nameAt(int buildIndex) const;

    /// Switches to the scene at the end of this frame.
    void loadScene(const std::string& name);
    void loadScene(int buildIndex);
    /// Starts a background load; nullptr when the scene is unknown (logged).
    std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);

    /// Switches now (the runner's "scene" command and start-up). False when it failed.
    bool loadSceneNow(const std::string& name);

    SceneInfo* activeScene() const;
    std::string activeSceneName() const;

    /// Called with each newly loaded scene after awake/onEnable of its objects, before start.
    int addSceneLoaded(std::function<void(SceneInfo&)> f);
    void removeSceneLoaded(int id);
    /// Called just before a scene switch unloads the old scene (store write-back).
    std::function<void()> beforeSwitch;

    /// The engine calls this at the end of each frame.
    void endOfFrame();
    /// Forgets pending loads and callbacks (tests).
    void reset();

  private:
    bool switchTo(const std::string& name, const nlohmann::json* parsed);
    std::vector<std::string> build_;
    std::string pending_;
    bool hasPending_ = false;
    std::vector<std::shared_ptr<AsyncOperation>> async_;
    std::vector<std::pair<int, std::function<void(SceneInfo&)>>> loaded_;
    int nextCallback_ = 1;
};

}  // namespace cubby
