/*
 * Turns a block of samples into a magnitude spectrum by windowing it, running a real FFT and
 * scaling the result. compute() checks the sizes before it asks planFor() for the cached plan and
 * windowFor() for the cached table. Plans live in a function-local static and hold the work
 * buffers, so calls with the same bin count overwrite each other's intermediate data.
 */
#include "engine/audio/Spectrum.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace cubby::audio {
namespace {

struct FftrFree {
    void operator()(kiss_fftr_state* cfg) const { kiss_fftr_free(cfg); }
};

// One plan, window table and work buffers per transform size, made on first use.
struct Plan {
    std::unique_ptr<kiss_fftr_state, FftrFree> cfg;
    // Indexed by the enum's value, so a new window needs both arrays enlarged.
    std::array<std::vector<float>, 6> windows;  // by FftWindow, built lazily
    std::array<float, 6> windowScale{};         // 2 / sum(window)
    std::vector<float> in;
    std::vector<kiss_fft_cpx> freq;
};

constexpr int kPlanCount = 8;  // 64 .. 8192 bins

Plan& planFor(int bins) {
    static std::array<std::unique_ptr<Plan>, kPlanCount> plans;
    // The bin count must already be valid: 64 has 6 trailing zero bits and gives index 0, 8192 has
    // 13 and gives 7. Other values could index outside the array.
    int index = std::countr_zero(static_cast<unsigned>(bins)) - 6;
    std::unique_ptr<Plan>& p = plans[static_cast<size_t>(index)];
    if (!p) {
        p = std::make_unique<Plan>();
        int size = 2 * bins;
        p->cfg.reset(kiss_fftr_alloc(size, 0, nullptr, nullptr));
        p->in.resize(static_cast<size_t>(size));
        // A real transform of 2n samples yields n + 1 values; the last, at the Nyquist frequency,
        // is computed but not copied out.
        p->freq.resize(static_cast<size_t>(bins + 1));
    }
    return *p;
}

double windowValue(FftWindow w, int i, int size) {
    const double x = 2.0 * std::numbers::pi * i / size;
    switch (w) {
        case FftWindow::Rectangular:
            return 1.0;
        case FftWindow::Triangle:
            // Rises from 0 to 1 at the middle and falls again: with size 128, i = 32 gives 0.5 and
            // i = 64 gives 1.
            return 1.0 - std::abs((i - size / 2.0) / (size / 2.0));
        case FftWindow::Hamming:
            return 0.54 - 0.46 * std::cos(x);
        case FftWindow::Hanning:
            return 0.5 - 0.5 * std::cos(x);
        case FftWindow::Blackman:
            return 0.42 - 0.5 * std::cos(x) + 0.08 * std::cos(2 * x);
        case FftWindow::BlackmanHarris:
            return 0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) -
                   0.01168 * std::cos(3 * x);
    }
    return 1.0;
}

const std::vector<float>& windowFor(Plan& plan, FftWindow w, int size, float& scale) {
    auto index = static_cast<size_t>(w);
    std::vector<float>& table = plan.windows[index];
    if (table.empty()) {
        table.resize(static_cast<size_t>(size));
        double sum = 0;
        for (int i = 0; i < size; ++i) {
            table[static_cast<size_t>(i)] = static_cast<float>(windowValue(w, i, size));
            sum += table[static_cast<size_t>(i)];
        }
        // A real sine splits its energy between a positive and a negative frequency, so its bin
        // holds A * sum / 2, and 2 / sum brings back A. Bin 0 has no such twin, so a constant
        // level reads double.
        plan.windowScale[index] = static_cast<float>(2.0 / sum);
    }
    scale = plan.windowScale[index];
    return table;
}

}  // namespace

bool Spectrum::validBinCount(int bins) {
    return bins >= kMinBins && bins <= kMaxBins && std::has_single_bit(static_cast<unsigned>(bins));
}

void Spectrum::compute(std::span<const float> samples, FftWindow window, std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    int bins = static_cast<int>(out.size());
    if (!validBinCount(bins) || samples.size() != 2 * out.size()) return;
    Plan& plan = planFor(bins);
    int size = 2 * bins;
    float scale = 1;
    const std::vector<float>& w = windowFor(plan, window, size, scale);
    for (size_t i = 0; i < static_cast<size_t>(size); ++i) plan.in[i] = samples[i] * w[i];
    kiss_fftr(plan.cfg.get(), plan.in.data(), plan.freq.data());
    for (size_t k = 0; k < static_cast<size_t>(bins); ++k) {
        const kiss_fft_cpx& c = plan.freq[k];
        out[k] = std::sqrt(c.r * c.r + c.i * c.i) * scale;
    }
}

int Spectrum::peakBin(std::span<const float> bins, int firstBin) {
    int best = 0;
    float bestValue = 0.0f;
    // A negative firstBin counts as 0, which also keeps the cast from producing a huge index.
    for (size_t k = static_cast<size_t>(std::max(firstBin, 0)); k < bins.size(); ++k) {
        if (bins[k] > bestValue) {
            bestValue = bins[k];
            best = static_cast<int>(k);
        }
    }
    return best;
}

}  // namespace cubby::audio
