#include "engine/render/RenderModule.h"

#include <algorithm>

namespace cubby {

RenderModule& RenderModule::get() {
    static RenderModule module;
    return module;
}

void RenderModule::addDrawable(Drawable* d) {
    RenderModule& m = get();
    for (const Entry& e : m.drawables_)
        if (e.drawable == d) return;
    m.drawables_.push_back({d, m.nextSeq_++});
    m.membersChanged_ = true;
}

void RenderModule::removeDrawable(Drawable* d) {
    RenderModule& m = get();
    if (std::erase_if(m.drawables_, [d](const Entry& e) { return e.drawable == d; }) > 0)
        m.membersChanged_ = true;
    if (m.drawing_) m.removedWhileDrawing_.push_back(d);
}

void RenderModule::sortDrawables() {
    if (membersChanged_) {
        sorted_ = drawables_;
        membersChanged_ = false;
    }
    for (Entry& e : sorted_) {
        e.layer = e.drawable->drawLayer();
        e.order = e.drawable->drawOrder();
        e.depth = e.drawable->drawDepth();
    }
    // Layer, then order, then the farther first, then the first registered: a total order, so
    // there is one sorted sequence. A steady frame finds last frame's order still sorted and
    // moves nothing; a stable insertion sort never allocates and keeps ties as they came.
    auto before = [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.seq < b.seq;
    };
    for (size_t i = 1; i < sorted_.size(); ++i) {
        if (!before(sorted_[i], sorted_[i - 1])) continue;
        Entry moving = sorted_[i];
        size_t j = i;
        for (; j > 0 && before(moving, sorted_[j - 1]); --j) sorted_[j] = sorted_[j - 1];
        sorted_[j] = moving;
    }
}

void RenderModule::render() {
    list_.clear();
    const Camera* main = Camera::main();
    const Camera& cam = main ? *main : fallbackCamera_;
    list_.background = main && main->clearColor ? main->backgroundColor : Color::black();

    // A drawable may add or remove drawables while drawing (a canvas building its children),
    // so the walk goes over a sorted copy, skipping any removed meanwhile.
    sortDrawables();
    drawing_ = true;
    removedWhileDrawing_.clear();
    for (const Entry& e : sorted_) {
        if (std::find(removedWhileDrawing_.begin(), removedWhileDrawing_.end(), e.drawable) !=
            removedWhileDrawing_.end())
            continue;
        size_t first = list_.size();
        e.drawable->draw(list_, cam);
        list_.stamp(first, e.drawable);
    }
    drawing_ = false;
}

}  // namespace cubby
