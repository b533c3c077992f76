/*
 * Recycles commands between frames: clear() moves them to a spare list, and emplace() takes them
 * back from its end, resetting each before use.
 */
#include "engine/render/DrawList.h"

namespace cubby {

std::vector<std::pair<const char*, TextAlign>> cubbyEnumNames(TextAlign) {
    return {{"UpperLeft", TextAlign::UpperLeft},       {"UpperCenter", TextAlign::UpperCenter},
            {"UpperRight", TextAlign::UpperRight},     {"MiddleLeft", TextAlign::MiddleLeft},
            {"MiddleCenter", TextAlign::MiddleCenter}, {"MiddleRight", TextAlign::MiddleRight},
            {"LowerLeft", TextAlign::LowerLeft},       {"LowerCenter", TextAlign::LowerCenter},
            {"LowerRight", TextAlign::LowerRight}};
}

void DrawCommand::reset() {
    // The buffers are moved out first because assigning a fresh command would otherwise discard
    // their storage. They come back emptied but with their capacity.
    std::vector<Vec2> keptPoints = std::move(points);
    std::string keptText = std::move(text), keptFont = std::move(font);
    *this = DrawCommand();
    keptPoints.clear();
    keptText.clear();
    keptFont.clear();
    points = std::move(keptPoints);
    text = std::move(keptText);
    font = std::move(keptFont);
}

void DrawList::clear() {
    // Last first, so that next frame's first command gets this frame's first command's storage.
    for (auto it = commands_.rbegin(); it != commands_.rend(); ++it)
        spare_.push_back(std::move(*it));
    commands_.clear();
}

// The returned reference lasts until the next command is added or the list is cleared, since
// growth may move the commands.
DrawCommand& DrawList::emplace() {
    if (spare_.empty()) return commands_.emplace_back();
    commands_.push_back(std::move(spare_.back()));
    spare_.pop_back();
    DrawCommand& c = commands_.back();
    c.reset();
    return c;
}

}  // namespace cubby
