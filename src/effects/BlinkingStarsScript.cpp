/*
 * Started once, it copies the clip names from the clip player on the same object and plays one of
 * them, picked at random, at a random speed.
 */
#include "effects/BlinkingStarsScript.h"

#include "platform/animation.h"

namespace cubby {

CUBBY_COMPONENT(BlinkingStarsScript) {
    b.field("animations", &BlinkingStarsScript::animations);
    b.op("PrintAnimations", &BlinkingStarsScript::PrintAnimations);
}

void BlinkingStarsScript::start() {
    PrintAnimations();
}

void BlinkingStarsScript::PrintAnimations() {
    auto* player = getComponent<Animation>();
    if (!player) {
        Log::line("BlinkingStarsScript on \"" + gameObject()->path() + "\" has no clip player.");
        return;
    }
    animations.clear();
    for (AnimationState* s : player->states()) animations.push_back(s->name);
    int index = Random::range(0, 4);
    float speed = Random::range(0.2f, 0.9f);
    // With fewer than four clips, the pick wraps round to one that exists.
    if (animations.empty()) return;
    const std::string& name = animations[static_cast<size_t>(index) % animations.size()];
    // Starting a state does not touch its speed, so the speed can be set first and holds from the
    // first frame.
    player->state(name).speed = speed;
    player->Play(name);
}

}  // namespace cubby
