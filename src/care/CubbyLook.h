// Dresses Cubby's cut-out rig in a look. The two looks are folders of the same part files
// (art/cubby/honey/, art/cubby/tiger/): the body, head, tail and hair (the ears) take the given
// pictures, and every other part takes the file of the same name from the body's folder, so the
// clips, which never name a picture, play on unchanged.
#pragma once

#include <memory>
#include <string>

#include "platform/render.h"
#include "platform/scene.h"

namespace cubby {

struct LookPictures {
    std::shared_ptr<Sprite> body, head, tail, hair;
};

namespace CubbyLook {

/// The folder a rig picture comes from ("art/cubby/tiger/"), or "" for a picture that is not
/// one of the rig's parts.
std::string folderOf(const Sprite* s);
/// Puts the look on every rig part below `rig`; returns how many parts it dressed.
int dress(GameObject* rig, const LookPictures& look);

}  // namespace CubbyLook

}  // namespace cubby
