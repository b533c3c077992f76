// A nest of the fairy game: it stands or swings sideways (all nests of one speed in step, since
// the swing follows the game clock), catches a falling bird, makes the next nest the first time
// the bird lands in it, may raise the camera, and goes away when the exit point reaches it.
#pragma once

#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace cubby {

class Nest : public Component {
  public:
    bool isStaticNest = false;
    bool isNestGenerated = false;
    bool isCameraPoint = false;
    /// The height in the nest at which the bird sits.
    float landingPosition = 0;
    /// 1: swings along its local z; anything else: along its local x.
    int direction = 0;
    float amountOfDisplacement = 2;
    /// Radians per second of game time.
    float speed = 1;
    bool isMovingRight = false;
    Vec3 initialPosition;
    float initialXComponent = 0;

    void awake() override;
    void update() override;
    void onTriggerEnter2D(Collider2D* other) override;

    /// Settles the bird into the nest over `duration` seconds.
    Routine landing(Ref<GameObject> bird, float duration);
    /// Stops every settling under way (they run on the game's manager): a game left for the
    /// menu leaves no bird gliding into a nest.
    static void StopLandings();
};

}  // namespace cubby
