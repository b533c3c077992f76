/*
 * Records lifecycle calls and routine steps as "label:event" in one shared list, and brings the
 * engine to a known state between tests. Probe's overrides and routines all report through rec
 * into the list behind events(). The registration block makes its fields and operations reachable
 * by name from content files and scripts. Tests call resetEngine first, then load a scene and move
 * time on with stepFrames.
 */
#include "Probe.h"

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace cubby::test {

std::vector<std::string>& events() {
    static std::vector<std::string> e;
    return e;
}

void Probe::rec(const std::string& e) {
    events().push_back(label + ":" + e);
}
void Probe::awake() {
    rec("awake");
    // The probe that woke last wins, so with several in a scene this is the last in file order.
    instance = this;
}
void Probe::onEnable() {
    rec("enable");
}
void Probe::start() {
    rec("start");
}
void Probe::update() {
    // Only the first update is recorded, so long runs do not flood the list.
    if (updates++ == 0) rec("update");
}
void Probe::onDisable() {
    rec("disable");
}
void Probe::onDestroy() {
    rec("destroy");
}
void Probe::Ping() {
    ++calls;
    rec("ping");
}
void Probe::Add(int n) {
    count += n;
}

Routine Probe::Waiter() {
    rec("wait-begin");
    co_await seconds(1.0f);
    rec("wait-1s");
    co_await nextFrame();
    rec("wait-frame");
    co_await until([this] { return flag; });
    rec("wait-flag");
}

Routine Probe::RealWaiter() {
    co_await realSeconds(0.5f);
    rec("real-0.5s");
}

Routine Probe::Inner() {
    rec("inner-begin");
    co_await seconds(0.5f);
    rec("inner-end");
}

Routine Probe::Outer() {
    rec("outer-begin");
    co_await Inner();
    rec("outer-end");
}

CUBBY_COMPONENT(Probe) {
    b.field("label", &Probe::label);
    b.field("count", &Probe::count);
    b.field("speed", &Probe::speed);
    b.field("flag", &Probe::flag);
    b.field("offset", &Probe::offset);
    b.field("tint", &Probe::tint);
    b.field("partner", &Probe::partner);
    b.field("others", &Probe::others);
    b.op("Ping", &Probe::Ping);
    b.op("Add", &Probe::Add);
    b.op("Waiter", &Probe::Waiter);
    b.staticField("instance", &Probe::instance);
}

void resetEngine() {
    Log::setEcho(false);
    World::get().clear();
    SceneManager::get().reset();
    Time::reset();
    Engine::get().reset();
    Input::reset();
    Application::reset();
    ContentLoader::clearCache();
    Assets::setContentRoot(std::string(CUBBY_TEST_DATA) + "/fixtures/content");
    std::string err;
    SceneManager::get().loadBuildList(err);
    // The list and the log are emptied last, because clearing the world and loading the build list
    // may add to them.
    events().clear();
    Log::takeNew();
}

void stepFrames(int n) {
    for (int i = 0; i < n; ++i) Engine::get().step(1.0f / 60.0f);
}

}  // namespace cubby::test
