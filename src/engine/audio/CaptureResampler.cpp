#include "engine/audio/CaptureResampler.h"

namespace cubby::audio {

void CaptureResampler::reset(int inRate, int outRate) {
    inRate_ = inRate;
    outRate_ = outRate;
    inCount_ = 0;
    outCount_ = 0;
    last_ = 0.0f;
}

void CaptureResampler::process(const float* in, int count, std::vector<float>& out) {
    out.clear();
    if (count <= 0 || inRate_ <= 0 || outRate_ <= 0) return;
    if (inRate_ == outRate_) {
        out.assign(in, in + count);
        inCount_ += count;
        outCount_ += count;
        return;
    }
    out.reserve(static_cast<size_t>(static_cast<int64_t>(count) * outRate_ / inRate_ + 2));
    for (int k = 0; k < count; ++k) {
        const int64_t index = inCount_;  // index of in[k] in the whole stream
        const float x = in[k];
        // Every output whose time t = j * inRate / outRate lies in [index - 1, index) falls
        // between the previous input and this one; t exactly on an input sample takes it as is.
        while (true) {
            const int64_t num = outCount_ * inRate_;
            const int64_t base = num / outRate_;
            if (base > index) break;
            const int64_t rem = num % outRate_;
            if (base == index) {
                if (rem != 0) break;  // needs the next input sample
                out.push_back(x);
            } else {  // base == index - 1
                float frac = static_cast<float>(rem) / static_cast<float>(outRate_);
                out.push_back(last_ + frac * (x - last_));
            }
            ++outCount_;
        }
        last_ = x;
        ++inCount_;
    }
}

}  // namespace cubby::audio
