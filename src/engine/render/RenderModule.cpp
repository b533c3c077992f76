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
}

void RenderModule::removeDrawable(Drawable* d) {
    RenderModule& m = get();
    std::erase_if(m.drawables_, [d](const Entry& e) { return e.drawable == d; });
    if (m.drawing_) m.removedWhileDrawing_.push_back(d);
}

void RenderModule::render() {
    list_.clear();
    const Camera* main = Camera::main();
    const Camera& cam = main ? *main : fallbackCamera_;
    list_.background = main && main->clearColor ? main->backgroundColor : Color::black();

    // A drawable may add or remove drawables while drawing (a canvas building its children),
    // so the walk goes over a sorted copy, skipping any removed meanwhile.
    sorted_ = drawables_;
    std::stable_sort(sorted_.begin(), sorted_.end(), [](const Entry& a, const Entry& b) {
        int la = a.drawable->drawLayer(), lb = b.drawable->drawLayer();
        if (la != lb) return la < lb;
        float oa = a.drawable->drawOrder(), ob = b.drawable->drawOrder();
        if (oa != ob) return oa < ob;
        float za = a.drawable->drawDepth(), zb = b.drawable->drawDepth();
        if (za != zb) return za > zb;
        return a.seq < b.seq;
    });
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
