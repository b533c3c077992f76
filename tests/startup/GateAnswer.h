// Answers the grown-up gate on the screen as a grown-up does: the first digits tapped in order,
// the last one held down until its ring is full. Headless, on the fixed 60 fps clock.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../engine/Probe.h"
#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/World.h"
#include "engine/services/GrownUpGate.h"

namespace cubby::test {

inline GrownUpGatePanel* shownGate() {
    GameObject* g = GrownUpGate::panel();
    return g ? g->getComponent<GrownUpGatePanel>() : nullptr;
}

/// The screen centre of digit key `d` of the gate on the screen.
inline Vec2 gateKey(int d) {
    GameObject* g =
        World::get().findByPath("GrownUpGate(Clone)/Card/Digits/Digit " + std::to_string(d));
    Vec2 p{};
    if (g)
        for (auto& c : g->components())
            if (auto* t = dynamic_cast<PointerTarget*>(c.get())) t->pointerCenter(p);
    return p;
}

/// Presses key `d` for `seconds` (at least a frame) and lets go over it.
inline void pressGateKey(int d, float seconds) {
    Vec2 p = gateKey(d);
    Input::pointerDown(p);
    stepFrames(std::max(1, static_cast<int>(seconds * 60.0f + 0.5f)));
    Input::pointerUp(p);
    stepFrames(1);
}

/// The `i`th digit (0 first) of the gate's answer.
inline int gateDigit(const GrownUpGatePanel* gate, int i) {
    int a = gate->answer;
    for (int k = i + 1; k < GrownUpGate::kDigits; ++k) a /= 10;
    return a % 10;
}

/// Taps the first digits and holds the last for `holdSeconds` (the gate wants 3).
inline void answerGate(float holdSeconds = GrownUpGate::kHoldSeconds + 0.1f) {
    GrownUpGatePanel* gate = shownGate();
    ASSERT_NE(gate, nullptr) << "no grown-up gate is up";
    int digits[GrownUpGate::kDigits];
    for (int i = 0; i < GrownUpGate::kDigits; ++i) digits[i] = gateDigit(gate, i);
    for (int i = 0; i + 1 < GrownUpGate::kDigits; ++i) pressGateKey(digits[i], 0);
    pressGateKey(digits[GrownUpGate::kDigits - 1], holdSeconds);
}

}  // namespace cubby::test
