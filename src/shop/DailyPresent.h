// The day's present in the room (the template "DailyPresent"): the room's set-up makes it when
// a present waits (room/DayPresent.h). It stays out of sight until nothing else is up (no
// advert, no pop-up or panel, no grown-up gate or grown-ups' page, nothing the back key would
// close) for a moment; then the coins are credited at once, before anything is shown, and a
// wrapped box pops up in front of Cubby. It opens by itself after a moment, or at a tap: the
// lid flies off, the coins rise out with "+100", a sparkle sounds and Cubby cheers. The tick,
// the back key or a few seconds close it. Whatever closes it, the coins are already in.
#pragma once

#include "platform/input.h"
#include "platform/scene.h"

namespace cubby {

class RectTransform;
class Text;

class DailyPresent : public Component {
  public:
    /// The card (box, lid, coins, tick), hidden until the present shows.
    Ref<GameObject> card;
    Ref<GameObject> box;
    Ref<GameObject> lid;
    /// The coin and "+100", shown when the box opens.
    Ref<GameObject> coins;
    Ref<Text> amount;
    Ref<GameObject> okButton;

    /// Seconds everything must stay clear before the present shows.
    float clearFor = 0.8f;
    /// Seconds from showing until the box opens by itself.
    float opensAfter = 1.6f;
    /// Seconds the open present stays before it closes by itself.
    float closesAfter = 6.0f;

    enum class Stage { Waiting, Shown, Opening, Opened };
    Stage stage() const { return stage_; }

    /// Opens the box now (a tap on it).
    void Open();
    /// Closes the present (the tick, the back key).
    void Close();

    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    static bool somethingElseIsUp();
    void show();
    void release();
    void animate();

    Stage stage_ = Stage::Waiting;
    float clear_ = 0;  // seconds everything has been clear
    float t_ = 0;      // seconds in the current stage
    bool heldPopupFlag_ = false;
    float lidRestX_ = 0, lidRestY_ = 0;  // the lid's place on the box
    BackKey::Layer backLayer_;
};

}  // namespace cubby
