// What the developer overlay (F1) shows, gathered from the running game: status lines (frame
// time, game step, scene and screen), the scene tree with each object's active flag and
// components, the store's keys and the last log lines. The window's ImGui layer only draws
// it; a headless run or a test can read the same facts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace cubby {

struct OverlayObject {
    uint64_t id = 0;
    /// The name (or "(no name)"), with "  [inactive]" when the object itself is switched off.
    std::string label;
    /// Not active in the scene (itself or a parent switched off): drawn dimmed.
    bool dimmed = false;
    /// One line per component: its type, with "  (disabled)" when it is.
    std::vector<std::string> components;
    std::vector<OverlayObject> children;
};

struct OverlayScene {
    int handle = 0;
    /// "NAME (ROOTS)".
    std::string title;
    std::vector<OverlayObject> roots;
};

/// Real seconds between recent frames.
class FrameTimes {
  public:
    void add(float seconds) { times_[count_++ % times_.size()] = seconds; }
    /// Frames remembered (at most 60).
    int size() const {
        return count_ < times_.size() ? static_cast<int>(count_) : static_cast<int>(times_.size());
    }
    float average() const;
    float worst() const;

  private:
    std::array<float, 60> times_{};
    size_t count_ = 0;
};

class DeveloperOverlay {
  public:
    /// "frame 16.67 ms (60 fps), worst 17.01 ms", "game step ...", "scene ...".
    static std::vector<std::string> statusLines(const FrameTimes& frames);
    /// Every loaded scene, its objects as a tree (destroyed ones left out).
    static std::vector<OverlayScene> sceneTree();
    /// The store's keys and values, as the store lists them.
    static std::vector<std::pair<std::string, std::string>> storeEntries();
    /// The newest log lines, oldest first.
    static std::vector<std::string> logLines(size_t count = 30);
};

}  // namespace cubby
