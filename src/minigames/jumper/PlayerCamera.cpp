/*
 * Moves the camera's transform towards its target object with a damped spring. Each update builds
 * an aim point from the target's height and passes it to smoothDamp, which runs the same scalar
 * step on x, y and z. The speed kept in velocity links one frame to the next, so it must persist
 * between calls.
 */
#include "minigames/jumper/PlayerCamera.h"

#include <algorithm>

#include "platform/time.h"

namespace cubby {

CUBBY_COMPONENT(PlayerCamera) {
    b.field("dampTime", &PlayerCamera::dampTime);
    b.field("velocity", &PlayerCamera::velocity);
    b.field("target", &PlayerCamera::target);
}

namespace {
float smoothDamp1(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Never past the target.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}
}  // namespace

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    return {smoothDamp1(current.x, target.x, velocity.x, smoothTime, deltaTime),
            smoothDamp1(current.y, target.y, velocity.y, smoothTime, deltaTime),
            smoothDamp1(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

void PlayerCamera::update() {
    if (!target) return;
    Vec3 cam = transform().position();
    Vec3 t = target->transform.position();
    // Orthographic: the view's centre at the target's depth is the camera's own x and y.
    Vec3 destination = cam + Vec3{t.x - cam.x, t.y - cam.y, 0};
    // A target at y = 2 gives an aim of 4.83, one at y = 10 gives 10; z stays the camera's own.
    Vec3 aim{0, std::max(destination.y, 4.83f), destination.z};
    transform().setPosition(smoothDamp(cam, aim, velocity, dampTime, Time::deltaTime()));
}

}  // namespace cubby
