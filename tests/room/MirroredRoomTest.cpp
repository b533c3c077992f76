// A room's interface written right to left: every button the room bar and the top row hold
// stays whole on the screen, each where its English twin stands mirrored, the back arrow
// included (it is turned round about its own middle, not about its corner); the coin counter
// keeps its count beside its coin, not over it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../support/GameFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Language.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace cubby::test {
namespace {

class MirroredRoom : public GameFixture {
  protected:
    void TearDown() override {
        Language::reset();
        GameFixture::TearDown();
    }
    /// Screen rectangles (left, right) of the active buttons of the room's interface canvas.
    static std::map<std::string, std::pair<float, float>> buttons() {
        std::map<std::string, std::pair<float, float>> out;
        GameObject* canvas = at("EpicBasicButtonCanvas(Clone)");
        if (!canvas) return out;
        collect(canvas, "", out);
        return out;
    }
    static std::pair<float, float> span(const RectTransform& rt) {
        float lo = 1e9f, hi = -1e9f;
        for (Vec2 v : rt.screenCorners()) {
            lo = std::min(lo, v.x);
            hi = std::max(hi, v.x);
        }
        return {lo, hi};
    }
    static std::pair<float, float> countSpan() {
        GameObject* g = at("EpicBasicButtonCanvas(Clone)/Money/CoinsNumber");
        auto* rt = g ? g->getComponent<RectTransform>() : nullptr;
        return rt ? span(*rt) : std::pair<float, float>{-1, -1};
    }
    static void collect(GameObject* g, const std::string& path,
                        std::map<std::string, std::pair<float, float>>& out) {
        for (GameObject* c : g->transform.children()) {
            if (!c->activeInHierarchy()) continue;
            const std::string p = path + "/" + c->name;
            if (c->getComponent<Button>())
                if (auto* rt = c->getComponent<RectTransform>()) out[p] = span(*rt);
            collect(c, p, out);
        }
    }
};

TEST_F(MirroredRoom, EveryButtonStaysWholeWhereItsEnglishTwinStandsMirrored) {
    openScene("MainRoom");
    const auto english = buttons();
    const auto countEnglish = countSpan();
    ASSERT_TRUE(english.count("/BackButton/Button - Back")) << "the room shows its back arrow";
    ASSERT_GT(english.size(), 10u);

    ASSERT_TRUE(Language::set("ar"));
    openScene("MainRoom");
    const auto arabic = buttons();
    const auto countArabic = countSpan();
    EXPECT_NEAR(countArabic.first, countEnglish.first, 1) << "the count stays beside the coin";
    EXPECT_NEAR(countArabic.second, countEnglish.second, 1);
    ASSERT_EQ(arabic.size(), english.size());
    for (const auto& [path, span] : arabic) {
        EXPECT_GE(span.first, -0.5f) << path << " is cut by the left edge";
        EXPECT_LE(span.second, 540.5f) << path << " is cut by the right edge";
        ASSERT_TRUE(english.count(path)) << path;
        const auto& twin = english.at(path);
        EXPECT_NEAR(span.first, 540 - twin.second, 1) << path;
        EXPECT_NEAR(span.second, 540 - twin.first, 1) << path;
    }
}

}  // namespace
}  // namespace cubby::test
