// A fixture component that records every lifecycle call, so tests can check the order.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace cubby::test {

/// Every recorded event, "label:event", in the order they happened.
std::vector<std::string>& events();

class Probe : public Component {
  public:
    std::string label;
    int count = 0;
    float speed = 0;
    bool flag = false;
    Vec3 offset;
    Color tint;
    Ref<GameObject> partner;
    std::vector<int> others;

    static inline Ref<Probe> instance;
    int calls = 0;
    int updates = 0;

    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

    void Ping();
    void Add(int n);
    Routine Waiter();
    Routine RealWaiter();
    Routine Outer();
    Routine Inner();
    void rec(const std::string& e);
};

/// Puts the engine back to a clean state with the fixture content.
void resetEngine();
/// Runs n frames of 1/60 s.
void stepFrames(int n);

}  // namespace cubby::test
