/*
 * Runs the present as a small state machine: update() counts time in the current stage, moves
 * Waiting to Shown to Opening to Opened, and lets animate() draw the result. show() claims the
 * present, then raises the shared pop-up flag and takes a back-key layer. Close(), disabling and
 * destruction all give these back through release().
 */
#include "shop/DailyPresent.h"

#include <algorithm>
#include <cmath>

#include "catalogue/SoundSwitch.h"
#include "character/AnimationHandler.h"
#include "platform/audio.h"
#include "platform/time.h"
#include "platform/ui.h"
#include "room/DayPresent.h"
#include "room/RoomContext.h"
#include "room/RoomHolds.h"

namespace cubby {

CUBBY_COMPONENT(DailyPresent) {
    b.field("card", &DailyPresent::card);
    b.field("box", &DailyPresent::box);
    b.field("lid", &DailyPresent::lid);
    b.field("coins", &DailyPresent::coins);
    b.field("amount", &DailyPresent::amount);
    b.field("okButton", &DailyPresent::okButton);
    b.field("clearFor", &DailyPresent::clearFor);
    b.field("opensAfter", &DailyPresent::opensAfter);
    b.field("closesAfter", &DailyPresent::closesAfter);
    b.op("Open", &DailyPresent::Open);
    b.op("Close", &DailyPresent::Close);
}

namespace {
RectTransform* rectOf(const Ref<GameObject>& g) {
    return g ? g->getComponent<RectTransform>() : nullptr;
}
// Runs from 0 to 1 but overshoots on the way, which gives the pop: 0.6 gives about 1.10. The clamp
// keeps later times at exactly 1.
float easeOutBack(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    const float c = 1.7f;
    return 1 + (c + 1) * std::pow(x - 1, 3.0f) + c * std::pow(x - 1, 2.0f);
}
}  // namespace

void DailyPresent::start() {
    // animate() places the lid as an offset from this rest position, so it must be read before the
    // first flight moves it.
    if (RectTransform* r = rectOf(lid)) {
        lidRestX_ = r->anchoredPosition.x;
        lidRestY_ = r->anchoredPosition.y;
    }
    if (GameObject* c = card.get()) c->setActive(false);
}

bool DailyPresent::somethingElseIsUp() {
    return RoomHolds::advertUp() || RoomHolds::panelOpen() || !BackKey::openLayers().empty();
}

void DailyPresent::update() {
    const float dt = Time::deltaTime();
    t_ += dt;
    switch (stage_) {
        case Stage::Waiting:
            // One interrupted frame starts the count again; the clear time must be unbroken.
            clear_ = somethingElseIsUp() ? 0 : clear_ + dt;
            if (clear_ >= clearFor) show();
            // Skips animate(): the card is still hidden, or show() has just drawn the first frame
            // or destroyed the object.
            return;
        case Stage::Shown:
            if (t_ >= opensAfter) Open();
            break;
        case Stage::Opening:
            // The same 0.6 s divides the time in animate(), so the lid and coins reach their end
            // just as the stage changes. Change them together.
            if (t_ >= 0.6f) {
                stage_ = Stage::Opened;
                t_ = 0;
                if (GameObject* ok = okButton.get()) ok->setActive(true);
            }
            break;
        case Stage::Opened:
            if (t_ >= closesAfter) Close();
            break;
    }
    animate();
}

void DailyPresent::show() {
    // The coins go in before anything is on screen: no tap, key or quit can lose them.
    if (!DayPresent::claim()) {
        // Leaves before the flag or the back layer is taken, so there is nothing to release.
        destroy(gameObject());
        return;
    }
    stage_ = Stage::Shown;
    t_ = 0;
    if (GameObject* c = card.get()) c->setActive(true);
    if (Text* a = amount.get()) a->text = "+" + std::to_string(DayPresent::kCoins);
    if (GameObject* c = coins.get()) c->setActive(false);
    if (GameObject* ok = okButton.get()) ok->setActive(false);
    // The room stands still under it, as under a pop-up.
    heldPopupFlag_ = !RoomHolds::popupPanelActive;
    // The line above notes whether the flag was down, so release() lowers it only if this present
    // raised it.
    RoomHolds::popupPanelActive = true;
    backLayer_.open(
        this, [this] { Close(); }, "the day's present");
    // Draws time 0 at once, so the box starts at scale 0 and does not flash at full size.
    animate();
}

void DailyPresent::Open() {
    // The timer and a tap both come here; the first one wins, so sound and cheer happen once.
    if (stage_ != Stage::Shown) return;
    stage_ = Stage::Opening;
    t_ = 0;
    if (GameObject* c = coins.get()) c->setActive(true);
    if (SoundSwitch::isOn())
        if (AudioSource* s = getComponent<AudioSource>()) s->Play();
    // Cubby cheers, unless he is asleep or in the middle of something.
    RoomContext* room = RoomContext::current();
    if (AnimationHandler* pet = room ? AnimationHandler::of(*room) : nullptr)
        if (!RoomHolds::pet().suspendActions && !RoomHolds::petAsleep())
            pet->PlayAnim("Success", 1.5f, 1);
}

void DailyPresent::Close() {
    // Before the present shows there is nothing to close, and destroying the object here would
    // lose the waiting present.
    if (stage_ == Stage::Waiting) return;
    release();
    destroy(gameObject());
}

// May run several times for one closing. Clearing heldPopupFlag_ makes later runs leave the shared
// flag alone, so they cannot lower it under a pop-up that has raised it since.
void DailyPresent::release() {
    backLayer_.close();
    if (heldPopupFlag_) RoomHolds::popupPanelActive = false;
    heldPopupFlag_ = false;
}

void DailyPresent::onDisable() {
    release();
}
void DailyPresent::onDestroy() {
    release();
}

// Sets poses from stage_ and t_ alone, with no step added to the last frame's, so frame rate does
// not change the path.
void DailyPresent::animate() {
    if (RectTransform* b = rectOf(box)) {
        // Pops up, then wiggles as if something inside wants out.
        float s = stage_ == Stage::Shown ? easeOutBack(t_ / 0.35f) : 1.0f;
        b->gameObject()->transform.localScale = {s, s, 1};
        // The slower sine, cut off below zero, gates the faster one: the box shakes up to about
        // 0.79 s, rests until about 1.57 s, then starts again. The angle stays within 7 degrees.
        float wiggle = stage_ == Stage::Shown && t_ > 0.5f
                           ? 7.0f * std::sin(t_ * 18.0f) * std::max(0.0f, std::sin(t_ * 4.0f))
                           : 0.0f;
        b->gameObject()->transform.localEulerAngles.z = wiggle;
    }
    if (GameObject* l = lid.get()) {
        // Off it flies to the side, turning, and fades away, clear of the coins rising.
        float x = stage_ == Stage::Opening ? std::min(1.0f, t_ / 0.6f)
                                           : (stage_ == Stage::Opened ? 1.0f : 0.0f);
        // Halfway, at 0.3 s, x is 0.5: the lid is 115 across and 75 up from its rest, turned by
        // -20 degrees and half transparent.
        if (RectTransform* r = l->getComponent<RectTransform>())
            r->anchoredPosition = {lidRestX_ + 230 * x, lidRestY_ + 150 * x};
        l->transform.localEulerAngles.z = -40 * x;
        if (Image* i = l->getComponent<Image>()) i->color.a = 1 - x;
    }
    if (GameObject* c = coins.get()) {
        float x = stage_ == Stage::Opening ? std::min(1.0f, t_ / 0.6f) : 1.0f;
        float s = easeOutBack(x);
        c->transform.localScale = {s, s, 1};
    }
}

}  // namespace cubby
