/*
 * Holds the services' settings and a queue of delayed calls in one module object. later() stamps
 * each call with a due time; frameEnd() moves the due ones out of the queue, then runs them. Both
 * read the same real-time clock, and reset() restores queue and settings together.
 */
#include "engine/services/Services.h"

#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace cubby {
namespace {

struct Later {
    std::function<void()> f;
    double at;  // real seconds
};

class ServicesModule : public EngineModule {
  public:
    ServiceSettings settings;
    std::vector<Later> queue;
    void frameEnd() override {
        // Calls made by what runs here wait for a later frame, so a service cannot spin.
        std::vector<Later> due;
        const double now = Time::realtimeSinceStartup();
        for (size_t i = 0; i < queue.size();) {
            // The tolerance keeps rounding from costing a frame. A call queued at 10.0 for 0.5
            // seconds runs at the first frame end that reads 10.5 or more.
            if (queue[i].at <= now + 1e-9) {
                due.push_back(std::move(queue[i]));
                // Erasing shifts the next entry into slot i, so i must not advance here. Due calls
                // keep the order they were queued in.
                queue.erase(queue.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
        for (auto& l : due) l.f();
    }
};

ServicesModule& module() {
    static ServicesModule m;
    return m;
}

}  // namespace

EngineModule& Services::engineModule() {
    return module();
}

ServiceSettings& Services::settings() {
    return module().settings;
}

// Matches exactly, case included, and leaves `out` untouched for an unknown word, so the caller's
// default survives.
bool Services::parsePermissions(const std::string& word, PermissionMode& out) {
    if (word == "grant")
        out = PermissionMode::Grant;
    else if (word == "refuse")
        out = PermissionMode::Refuse;
    else if (word == "ask")
        out = PermissionMode::Ask;
    else
        return false;
    return true;
}

bool Services::parseAds(const std::string& word, AdsMode& out) {
    if (word == "on")
        out = AdsMode::On;
    else if (word == "off")
        out = AdsMode::Off;
    else if (word == "never-ready")
        out = AdsMode::NeverReady;
    else
        return false;
    return true;
}

void Services::later(std::function<void()> f, float realSeconds) {
    auto& m = module();
    m.queue.push_back({std::move(f), Time::realtimeSinceStartup() + realSeconds});
}

int Services::pending() {
    return static_cast<int>(module().queue.size());
}

void Services::reset() {
    auto& m = module();
    m.queue.clear();
    m.settings = ServiceSettings{};
}

}  // namespace cubby
