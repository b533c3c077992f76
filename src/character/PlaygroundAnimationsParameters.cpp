/*
 * Registers the component on ToyClipEvents and passes a clip's end to
 * PlaygroundAnimations::instance, if one is set.
 */
#include "character/PlaygroundAnimationsParameters.h"

#include "character/PlaygroundAnimations.h"

namespace cubby {

CUBBY_COMPONENT(PlaygroundAnimationsParameters) {
    b.base<ToyClipEvents>();
}

void PlaygroundAnimationsParameters::afterTheEnd() {
    if (PlaygroundAnimations* toy = PlaygroundAnimations::instance.get()) toy->StopParticleVFX();
}

}  // namespace cubby
