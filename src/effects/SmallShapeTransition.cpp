/*
 * Builds a grid of child squares at start, then each frame gives them all the one scale that the
 * base class's timing moves; being children, they go when the transition's object is destroyed.
 */
#include "effects/SmallShapeTransition.h"

#include "platform/screen.h"

namespace cubby {

CUBBY_COMPONENT(SmallShapeTransition) {
    b.base<TimedTransition>();
    b.field("fadeTexture", &SmallShapeTransition::fadeTexture);
    b.field("initalScale", &SmallShapeTransition::initalScale);
    b.field("columns", &SmallShapeTransition::columns);
    b.field("rows", &SmallShapeTransition::rows);
    b.field("offset", &SmallShapeTransition::offset);
    b.field("ScreenSize", &SmallShapeTransition::ScreenSize);
    b.field("sortingOrder", &SmallShapeTransition::sortingOrder);
}

void SmallShapeTransition::start() {
    if (Camera* cam = Camera::main())
        ScreenSize = cam->screenToWorldPoint(
            {static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), 0});
    value_ = FadeType == -1 ? 0 : initalScale;
    // The grid starts at the negated top right corner, which is the bottom left one for a camera
    // centred on the origin.
    xPos = -ScreenSize.x;
    yPos = -ScreenSize.y;
    for (int c = 0; c < columns; ++c) {
        // This loop walks along x, so `rows` is the number of squares in a line and `columns` the
        // number of lines; with 12 and an offset of 2, x runs from -ScreenSize.x to 22 further
        // right.
        for (int r = 0; r < rows; ++r) {
            GameObject* cube = GameObject::create("Square");
            auto* sr = cube->addComponent<SpriteRenderer>();
            sr->sprite = fadeTexture;
            sr->sortingOrder = sortingOrder;
            cube->transform.localScale = {value_, value_, 1};
            cube->transform.setParent(&transform(), false);
            cube->transform.localPosition = {xPos, yPos, 0};
            cubeList.emplace_back(cube);
            xPos += offset;
        }
        xPos = -ScreenSize.x;
        yPos += offset;
    }
    applyDefaults();
}

void SmallShapeTransition::update() {
    if (!step(value_, true)) return;
    for (auto& c : cubeList)
        if (GameObject* g = c.get()) g->transform.localScale = {value_, value_, 1};
}

}  // namespace cubby
