// A slide: the camera jumps one screen away onto a cover picture and slides back, pushing the
// cover out of view, then the transition goes away with its cover.
#pragma once

#include <array>
#include <memory>

#include "platform/render.h"
#include "platform/scene.h"

namespace cubby {

enum class TRASLATION_DIRECTION { LEFT = 1, RIGHT = 2, UP = 3, DOWN = 4 };
inline auto cubbyEnumNames(TRASLATION_DIRECTION) {
    using E = TRASLATION_DIRECTION;
    return std::array<std::pair<const char*, E>, 4>{
        {{"LEFT", E::LEFT}, {"RIGHT", E::RIGHT}, {"UP", E::UP}, {"DOWN", E::DOWN}}};
}

class TranslationTransitionScript : public Component {
  public:
    float Speed = 2;
    /// 0 (unset) is read as LEFT.
    TRASLATION_DIRECTION TranslationDirection{};
    std::shared_ptr<Sprite> MaskTexture;
    Vec3 camPos, camInitialPos, ScreenSize;
    Ref<GameObject> mask;
    /// Drawing order of the cover.
    int sortingOrder = 100;

    void start() override;
    void update() override;

  private:
    Vec3 unit() const;
};

}  // namespace cubby
