/*
 * Runs the rooms in fixed 1/60 s steps, feeding the microphone, stepping the engine and collecting
 * the mixed sound in that order. Tests build a signal, hand it to the room as it opens, run
 * frames, then measure the collected samples. Sample positions and frame numbers share one clock,
 * so a moment seen in the game can be found in the sound. The pet's voice loop is looked up afresh
 * on each use, since loading another room replaces it.
 */
#include "VoiceFixture.h"

#include <cmath>

#include "../engine/Probe.h"
#include "care/ObjectMotion.h"
#include "character/AnimationHandler.h"
#include "character/ExtraInteractions.h"
#include "engine/core/Engine.h"
#include "platform/input.h"
#include "platform/microphone.h"
#include "platform/render.h"
#include "shop/CoinsPanel.h"
#include "shop/PopupPanel.h"
#include "shop/RoomUIManager.h"
#include "voice/SoundAvailabilityDetection.h"
#include "voice/TvAlphabets.h"

namespace cubby::test {

std::vector<float> silence(double seconds) {
    return std::vector<float>(static_cast<size_t>(seconds * 44100), 0.0f);
}

// The three sines together peak at about 1.39, so dividing by 1.4 keeps the peak just under
// `level`. The syllable factor swings between 1 and 0.5 five times a second.
std::vector<float> babble(double seconds, float level, double hz) {
    std::vector<float> v(static_cast<size_t>(seconds * 44100));
    for (size_t i = 0; i < v.size(); ++i) {
        double t = static_cast<double>(i) / 44100;
        double buzz = std::sin(2 * M_PI * hz * t) + 0.5 * std::sin(4 * M_PI * hz * t) +
                      0.25 * std::sin(6 * M_PI * hz * t);
        double syllable = 0.75 + 0.25 * std::cos(2 * M_PI * 5 * t);  // never fully quiet
        // Ramps of 10 ms at both ends avoid a click, which would count as loudness of its own.
        double edge = std::min({1.0, t / 0.01, (seconds - t) / 0.01});
        v[i] = static_cast<float>(level / 1.4 * buzz * syllable * edge);
    }
    return v;
}

void append(std::vector<float>& to, const std::vector<float>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

void VoiceRoom::SetUp() {
    GameFixture::SetUp();
    AudioSystem::microphone().setDriver(&capture);
    AudioSystem::microphone().setPermission(true);
    output.open(AudioSystem::mixer());
}

// The driver is detached while `capture` still exists. `mixed` and `frameCount` are not cleared,
// so a test that sets up twice must measure from the current frame.
void VoiceRoom::TearDown() {
    AudioSystem::microphone().setDriver(nullptr);
    output.close();
    GameFixture::TearDown();
}

void VoiceRoom::open(const std::string& room, std::vector<float> heard) {
    // The samples must be in place before the room loads, because its start-up may already begin
    // recording.
    capture.playSamples(std::move(heard), kRate);
    ASSERT_TRUE(SceneManager::get().loadSceneNow(room)) << room;
    frames(1);  // the room manager makes the pet before the first update
    ASSERT_NE(loop(), nullptr) << "the pet of " << room << " carries the voice loop";
}

void VoiceRoom::frames(int n) {
    for (int i = 0; i < n; ++i) {
        capture.advance(1.0 / 60);
        Engine::get().step(1.0f / 60);
        output.step(1.0 / 60);
        const auto& block = output.lastBlock();
        // The block is interleaved stereo, hence the step of 2. Frame n's samples start at (n - 1)
        // * 735.
        for (size_t k = 0; k < block.size(); k += 2) mixed.push_back(block[k]);
        ++frameCount;
    }
}

VoiceRecognitionRepeating* VoiceRoom::loop() const {
    VoiceRecognitionRepeating* found = nullptr;
    World::get().forEachDepthFirst([&](GameObject* g) {
        // The walk cannot be stopped early, so `found` keeps the first match.
        if (!found && !g->isDestroyed())
            if (auto* v = g->getComponent<VoiceRecognitionRepeating>()) found = v;
    });
    return found;
}

Animation* VoiceRoom::rig() const {
    return loop()->gameObject()->getComponentInChildren<Animation>(true);
}

bool VoiceRoom::talking() const {
    for (const auto& t : loop()->myTalkAnimations)
        if (rig()->IsPlaying(t)) return true;
    return false;
}

// On the wall above the pet, away from it, the TV and the buttons.
static Vec2 wall() {
    Vec3 s = Camera::main()->worldToScreenPoint({1.8f, 4.2f, 0});
    return {s.x, s.y};
}

void VoiceRoom::press() {
    Input::pointerDown(wall());
    frames(1);
}

void VoiceRoom::release() {
    Input::pointerUp(wall());
    frames(1);
}

std::pair<long, long> loudSpan(const std::vector<float>& s, float level, long from) {
    long first = -1, last = -1;
    double sum = 0;
    for (long i = from; i < static_cast<long>(s.size()); ++i) {
        sum += std::fabs(s[static_cast<size_t>(i)]);
        if (i - from >= 256) sum -= std::fabs(s[static_cast<size_t>(i - 256)]);
        if (i - from >= 255 && sum / 256 > level) {
            // A window ending at i starts at i - 255. Quiet gaps between loud windows stay inside
            // the span.
            if (first < 0) first = i - 255;
            last = i;
        }
    }
    return {first, last};
}

double pitchOf(const std::vector<float>& s, long from, long to) {
    const int minLag = 44100 / 1000, maxLag = 44100 / 60;
    // Two extra places let the peak test at `maxLag` read its right-hand neighbour.
    std::vector<double> r(static_cast<size_t>(maxLag) + 2, 0.0);
    double top = 0;
    for (int lag = minLag; lag <= maxLag + 1; ++lag) {
        double c = 0, a = 0, b = 0;
        for (long i = from; i + lag < to; ++i) {
            double x = s[static_cast<size_t>(i)], y = s[static_cast<size_t>(i + lag)];
            c += x * y;
            a += x * x;
            b += y * y;
        }
        // Dividing by both energies keeps long lags, which sum fewer products, comparable with
        // short ones.
        r[static_cast<size_t>(lag)] = a > 0 && b > 0 ? c / std::sqrt(a * b) : 0;
        if (lag <= maxLag) top = std::max(top, r[static_cast<size_t>(lag)]);
    }
    // The shortest lag with a peak nearly as high as the best: the period, not a multiple.
    for (int lag = minLag + 1; lag <= maxLag; ++lag) {
        double m = r[static_cast<size_t>(lag)], p = r[static_cast<size_t>(lag - 1)],
               n = r[static_cast<size_t>(lag + 1)];
        // A 220 Hz tone repeats at about 200.5 samples and again at 401; taking the first high
        // peak avoids answering 110 Hz.
        if (m >= 0.9 * top && m >= p && m >= n) {
            double shift = (p - n) / (2 * (p - 2 * m + n));  // parabolic peak
            return 44100.0 / (lag + (std::isfinite(shift) ? shift : 0));
        }
    }
    return 0;
}

}  // namespace cubby::test
