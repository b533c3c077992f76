// Shared set-up for the animation tests: the fixture content, a clean asset cache (clips keep
// per-event "already reported" flags), and small readers for logs and poses.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engine/Probe.h"
#include "engine/base/Log.h"
#include "platform/animation.h"
#include "platform/tween.h"

namespace cubby::test {

class AnimTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetEngine();
        Assets::clear();
        Tween::clear();
        Time::setTimeScale(1);
    }
    void TearDown() override { Time::setTimeScale(1); }

    void load(const std::string& scene) {
        ASSERT_TRUE(SceneManager::get().loadSceneNow(scene));
        logs_ = Log::takeNew();
    }
    GameObject* obj(const std::string& path) {
        GameObject* g = World::get().findByPath(path);
        EXPECT_NE(g, nullptr) << path;
        return g;
    }
    /// Every log line since the last call that contains all the given words.
    bool logged(std::initializer_list<std::string> words) {
        for (auto& l : Log::takeNew()) logs_.push_back(l);
        for (auto& l : logs_) {
            bool all = true;
            for (auto& w : words) all = all && l.find(w) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
    std::string allLogs() {
        for (auto& l : Log::takeNew()) logs_.push_back(l);
        std::string s;
        for (auto& l : logs_) s += l + "\n";
        return s;
    }
    std::vector<std::string> logs_;
};

}  // namespace cubby::test
