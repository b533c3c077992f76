/*
 * Adds a decaying echo to a clip, sample by sample. The input feeds the combs in parallel, their
 * sum runs through the all-passes in series, and that result joins the dry signal. The delay lines
 * keep their contents between calls to apply, so a fresh Reverb starts from silence.
 */
#include "Reverb.h"

namespace synth {

Reverb::Reverb(double size, double decay, double damping) : decay_(decay), damping_(damping) {
    for (int n : {1116, 1188, 1277, 1356}) {
        combs_.push_back({std::vector<float>(static_cast<size_t>(n * size) + 1, 0.0f)});
    }
    for (int n : {556, 441}) {
        allpasses_.push_back({std::vector<float>(static_cast<size_t>(n * size) + 1, 0.0f)});
    }
}

Track Reverb::apply(const Track& in, float wet, double tailSeconds) {
    Track out(in.seconds() + tailSeconds);
    for (size_t i = 0; i < out.size(); ++i) {
        float x = i < in.size() ? in[i] : 0.0f;
        float sum = 0;
        for (Line& c : combs_) {
            float y = c.buf[c.at];
            c.filter = static_cast<float>(y * (1 - damping_) + c.filter * damping_);
            // The old sample is read before this write, so the delay equals the buffer length; the
            // quarter gain balances the sum of four combs.
            c.buf[c.at] = x * 0.25f + static_cast<float>(c.filter * decay_);
            if (++c.at == c.buf.size()) c.at = 0;
            sum += y;
        }
        for (Line& a : allpasses_) {
            float b = a.buf[a.at];
            a.buf[a.at] = sum + b * 0.5f;
            sum = b - sum;
            if (++a.at == a.buf.size()) a.at = 0;
        }
        out[i] = x + wet * sum;
    }
    return out;
}

}  // namespace synth
