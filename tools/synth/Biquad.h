// Second-order filter sections from the usual audio cookbook formulas.
#pragma once

namespace synth {

class Biquad {
  public:
    void lowpass(double hz, double q = 0.7071);
    void highpass(double hz, double q = 0.7071);
    /// Band-pass with 0 dB at the centre.
    void bandpass(double hz, double q);
    /// Peaking bell of `db` decibels.
    void peak(double hz, double q, double db);

    float process(float x) {
        double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return static_cast<float>(y);
    }
    void reset() { z1_ = z2_ = 0; }

  private:
    void set(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

/// One-pole low-pass, for smoothing and gentle tone control.
class OnePole {
  public:
    void lowpass(double hz);
    float process(float x) {
        y_ += a_ * (x - y_);
        return static_cast<float>(y_);
    }

  private:
    double a_ = 1, y_ = 0;
};

}  // namespace synth
