/*
 * Both readings average absolute values, because a wave swinging evenly around zero would
 * otherwise cancel out. They share one buffer, which each call refills.
 */
#include "voice/VolumeMeter.h"

#include <cmath>

namespace cubby {

bool VolumeMeter::read(const AudioSource* source) {
    if (!source) return false;
    source->GetOutputData(samples_, 0);
    return true;
}

float VolumeMeter::averaged(const AudioSource* source) {
    if (!read(source)) return 0;
    float sum = 0;
    for (float s : samples_) sum += std::fabs(s);
    return sum / kSamples;
}

float VolumeMeter::newest(const AudioSource* source) {
    if (!read(source)) return 0;
    float sum = 0;
    // Runs from index 240 to 255, the end of the buffer.
    for (size_t i = kSamples - kNewest; i < samples_.size(); ++i) sum += std::fabs(samples_[i]);
    return sum / kNewest;
}

}  // namespace cubby
