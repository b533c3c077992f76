// A small room: four damped comb filters and two all-passes (the classic Schroeder layout). The
// instruments get a touch of it so they sound played in a room, not in a box.
#pragma once

#include <vector>

#include "Track.h"

namespace synth {

class Reverb {
  public:
    /// `size` scales the delay lengths (1 = a living room), `decay` the comb feedback.
    explicit Reverb(double size = 1.0, double decay = 0.78, double damping = 0.35);
    /// Returns dry + wet * reverb, with `tailSeconds` of extra length for the decay.
    Track apply(const Track& in, float wet, double tailSeconds = 1.5);

  private:
    struct Line {
        std::vector<float> buf;
        size_t at = 0;
        float filter = 0;
    };
    std::vector<Line> combs_, allpasses_;
    double decay_, damping_;
};

}  // namespace synth
