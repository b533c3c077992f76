/*
 * Drives a full-screen overlay's colour from two flags. Other methods only raise or lower the
 * flags and show the overlay; update does the fading, one step a frame, and drops a flag once its
 * threshold is reached. The routines wait a fixed second of their own and do not look at the
 * flags, so their end does not prove that a fade has finished.
 */
#include "startup/ScreenFader.h"

#include <algorithm>

#include "platform/render.h"
#include "platform/scene.h"
#include "platform/screen.h"

namespace cubby {

CUBBY_COMPONENT(ScreenFader) {
    b.field("fadeSpeed", &ScreenFader::fadeSpeed);
    b.field("fadeToBlackFlag", &ScreenFader::fadeToBlackFlag);
    b.field("fadeToClearFlag", &ScreenFader::fadeToClearFlag);
    b.op("FadeToNewScene", &ScreenFader::FadeToNewScene);
    b.op("FadeOut", &ScreenFader::FadeOut);
    b.op("FadeIn", &ScreenFader::FadeIn);
    b.op("StartScene", &ScreenFader::StartScene);
    b.op("FadeToClear", &ScreenFader::FadeToClear);
    b.op("FadeToBlack", &ScreenFader::FadeToBlack);
}

void ScreenFader::awake() {
    ScreenOverlay* o = getComponent<ScreenOverlay>();
    if (!o) {
        // Without its overlay the room would open with nothing to fade; a black one serves.
        Log::line("ScreenFader on \"" + gameObject()->path() +
                  "\" has no ScreenOverlay beside it; add one to the scene. Using a black one.");
        o = gameObject()->addComponent<ScreenOverlay>();
        o->color = Color::black();
    }
    // Kept for the component's life; the other methods test it for null and do nothing without it.
    // The overlay takes the screen size as it is at this moment.
    overlay_ = o;
    o->pixelInset = {0, 0, static_cast<float>(Screen::width()),
                     static_cast<float>(Screen::height())};
}

void ScreenFader::start() {
    fadeToClearFlag = true;
}

ScreenOverlay* ScreenFader::overlay() const {
    return overlay_.get();
}

void ScreenFader::setOverlayShown(bool shown) {
    if (ScreenOverlay* o = overlay_.get()) o->setEnabled(shown);
}

void ScreenFader::step(Color target) {
    ScreenOverlay* o = overlay_.get();
    if (!o) return;
    // With fadeSpeed 2 and a frame of 1/60 s, f is about 0.033. A 0.6 s hitch would give 1.2, and
    // the cap at 1 makes it land on the target instead of overshooting.
    float f = std::min(1.0f, fadeSpeed * Time::deltaTime());
    o->color = Color::lerp(o->color, target, f);
}

void ScreenFader::FadeToClear() {
    step(Color::clear());
}
void ScreenFader::FadeToBlack() {
    step(Color::black());
}

void ScreenFader::update() {
    ScreenOverlay* o = overlay_.get();
    if (!o) return;
    if (fadeToClearFlag) {
        FadeToClear();
        // Each step covers only a part of what is left, so the colour would creep towards clear
        // without arriving; the threshold ends that, snaps to exact clear and hides the overlay.
        if (o->color.a <= 0.05f) {
            o->color = Color::clear();
            setOverlayShown(false);
            fadeToClearFlag = false;
        }
    }
    if (fadeToBlackFlag) {
        FadeToBlack();
        if (o->color.a >= 0.95f) {
            o->color = Color::black();
            setOverlayShown(true);
            fadeToBlackFlag = false;
        }
    }
}

void ScreenFader::StartScene() {
    fadeToClearFlag = true;
}

Routine ScreenFader::FadeOut() {
    setOverlayShown(true);
    fadeToBlackFlag = true;
    // Lowering the opposite flag matters because update runs both steps when both are up, and they
    // would pull against each other.
    fadeToClearFlag = false;
    co_await seconds(1.0f);
}

Routine ScreenFader::FadeIn() {
    setOverlayShown(true);
    fadeToClearFlag = true;
    fadeToBlackFlag = false;
    co_await seconds(1.0f);
}

Routine ScreenFader::FadeToNewScene(std::string newScene) {
    setOverlayShown(true);
    fadeToBlackFlag = true;
    // At fadeSpeed 2 and 60 frames a second, a fade from clear alone reaches an alpha of about
    // 0.87 in this second.
    co_await seconds(1.0f);
    SceneManager::get().loadScene(newScene);
}

}  // namespace cubby
