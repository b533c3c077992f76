#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/content/Registry.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/World.h"
#include "engine/text/Language.h"

namespace cubby {

CUBBY_COMPONENT(Text) {
    b.base<Graphic>();
    b.field("text", &Text::text);
    b.field("textKey", &Text::textKey);
    b.field("font", &Text::font);
    b.field("fontSize", &Text::fontSize, {0, Text::kMaxFontSize});
    b.field("alignment", &Text::alignment);
    b.field("resizeTextForBestFit", &Text::resizeTextForBestFit);
    b.field("resizeTextMinSize", &Text::resizeTextMinSize, {0, Text::kMaxFontSize});
    b.field("resizeTextMaxSize", &Text::resizeTextMaxSize, {0, Text::kMaxFontSize});
}

namespace {
// DejaVu Sans Bold: about 0.66 em per letter or digit on average, 0.35 em per space, and a
// line advance of 1.17 em.
constexpr float kAdvance = 0.66f, kSpace = 0.35f, kLine = 1.17f;
// Outside English, the share of a box's width a text is fitted to: room for words whose
// letters are wider than the average.
constexpr float kMargin = 0.92f, kLineMargin = 0.95f;
}  // namespace

namespace {

float advanceOf(const std::string& s, size_t from, size_t to, float size) {
    float w = 0;
    for (size_t i = from; i < to; ++i) {
        unsigned char ch = static_cast<unsigned char>(s[i]);
        if ((ch & 0xC0) == 0x80) continue;  // a UTF-8 continuation byte: part of a letter
        w += (ch == ' ' ? kSpace : kAdvance) * size;
    }
    return w;
}

}  // namespace

std::string Text::wrap(const std::string& s, float size, float width) {
    if (width <= 0) return s;
    std::string out;
    float line = 0;
    size_t i = 0;
    // Word by word: a word that does not fit after others starts the next line.
    while (i <= s.size()) {
        size_t end = s.find_first_of(" \n", i);
        if (end == std::string::npos) end = s.size();
        if (end > i) {
            float word = advanceOf(s, i, end, size);
            float space = line > 0 ? kSpace * size : 0;
            if (line > 0 && line + space + word > width) {
                out += '\n';
                line = word;
            } else {
                if (line > 0) out += ' ';
                line += space + word;
            }
            out.append(s, i, end - i);
        }
        if (end < s.size() && s[end] == '\n') {
            out += '\n';
            line = 0;
        }
        i = end + 1;
    }
    return out;
}

Vec2 Text::estimateSize(const std::string& s, float size, float wrapWidth) {
    std::string lines = wrap(s, size, wrapWidth);
    float widest = 0;
    int count = 0;
    size_t i = 0;
    while (true) {
        size_t end = lines.find('\n', i);
        if (end == std::string::npos) end = lines.size();
        widest = std::max(widest, advanceOf(lines, i, end, size));
        ++count;
        if (end >= lines.size()) break;
        i = end + 1;
    }
    return {widest, static_cast<float>(count) * kLine * size};
}

void Text::relanguageAll() {
    World::get().forEachDepthFirst([](GameObject* g) {
        for (const auto& c : g->components()) {
            if (auto* t = dynamic_cast<Text*>(c.get()); t && !t->textKey.empty())
                t->text = Language::contentText(t->textKey);
            if (auto* m = dynamic_cast<TextMesh*>(c.get()); m && !m->textKey.empty())
                m->text = Language::contentText(m->textKey);
        }
    });
}

int Text::shownFontSize() const {
    auto* rt = rectTransform();
    if (!resizeTextForBestFit && !rt) return fontSize;
    return shownFontSizeIn(rt ? rt->rect() : Rect{});
}

int Text::shownFontSizeIn(Rect r) const {
    int lo = std::min(resizeTextMinSize, resizeTextMaxSize),
        hi = std::max(resizeTextMinSize, resizeTextMaxSize);
    // Another language's words run longer than the English the box was made for: there a
    // text that does not fit at its size (or at its smallest best fit) shrinks until it does,
    // down to three fifths of it, measured with a margin since the estimate is an average.
    // English keeps exactly the sizes it was laid out at.
    const bool other = Language::code() != "en" && r.w > 0 && r.h > 0;
    float wide = r.w, tall = r.h;
    if (other) {
        wide = r.w * kMargin;
        // Each line's height is rounded up to whole pixels. One line always fits the height: a
        // box made just for a line of its size holds it.
        tall = std::max(r.h * kLineMargin,
                        kLine * static_cast<float>(resizeTextForBestFit ? lo : fontSize));
    }
    if (!resizeTextForBestFit) {
        if (!other) return fontSize;
        hi = fontSize;
        lo = std::max(1, fontSize * 3 / 5);
    } else if (other) {
        lo = std::max(1, lo * 3 / 5);
    }
    // A bigger size never fits where a smaller one does not (greedy wrapping only adds lines as
    // letters grow), so the largest size that fits is found by halving, not by trying each.
    auto fits = [&](int s) {
        Vec2 need = estimateSize(text, static_cast<float>(s), wide);
        return need.x <= wide && need.y <= tall;
    };
    while (lo < hi) {
        int mid = lo + (hi - lo + 1) / 2;
        if (fits(mid)) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return lo;
}

void Text::populate(DrawList& list, const GraphicContext& ctx) {
    Color c = drawnColor(ctx.groupAlpha);
    if (c.a <= 0 || text.empty()) return;
    const Rect& r = ctx.layout.rect;
    Vec2 q[4] = {ctx.toDraw({r.x, r.y}), ctx.toDraw({r.x, r.y + r.h}),
                 ctx.toDraw({r.x + r.w, r.y + r.h}), ctx.toDraw({r.x + r.w, r.y})};
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (const Vec2& p : q) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    Laid& l = laid_;
    if (l.text != text || l.fontSize != fontSize || l.bestFit != resizeTextForBestFit ||
        l.minSize != resizeTextMinSize || l.maxSize != resizeTextMaxSize || l.w != r.w ||
        l.h != r.h || l.language != Language::generation()) {
        l.language = Language::generation();
        l.text = text;
        l.fontSize = fontSize;
        l.bestFit = resizeTextForBestFit;
        l.minSize = resizeTextMinSize;
        l.maxSize = resizeTextMaxSize;
        l.w = r.w;
        l.h = r.h;
        // Best fit measures the element's own rectangle (none without a RectTransform).
        l.shown = shownFontSizeIn(resizeTextForBestFit && !rectTransform() ? Rect{} : r);
        // Lines break at spaces inside the rectangle, measured the way best fit measures them.
        l.lines =
            wrap(text, static_cast<float>(l.shown), Language::code() == "en" ? r.w : r.w * kMargin);
    }
    DrawCommand& cmd = list.emplace();
    cmd.kind = DrawCommand::Kind::Text;
    int shown = l.shown;
    cmd.text = l.lines;
    cmd.box = {x0, y0, x1 - x0, y1 - y0};
    cmd.fontSize = static_cast<float>(shown) * ctx.pixelScale().y;
    cmd.align = alignment;
    cmd.font = font;
    cmd.ownerId = gameObject()->id();
    cmd.color = c;
    applyClip(cmd, ctx);
}

}  // namespace cubby
