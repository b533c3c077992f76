/*
 * Plays the mixer's output by pushing blocks of float samples into SDL's queue. open() prepares
 * the device and sets the target length, each pump() measures what is left, adjusts the target and
 * mixes just the shortfall. close() undoes open() and also serves as the way out when queueing
 * fails, after which pump() does nothing.
 */
#include "engine/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/sdl/SdlQuiet.h"

namespace cubby::sdl {
namespace {
constexpr int kBytesPerFrame = SdlAudioOutput::kChannels * static_cast<int>(sizeof(float));
// Multiplies before dividing to keep the precision, then rounds down: at 44100 frames a second 36
// ms is 1587 frames, 12 ms is 529 and 1 ms is 44.
constexpr int framesOf(int ms) {
    return audio::Mixer::kRate * ms / 1000;
}
}  // namespace

bool SdlAudioOutput::open(audio::Mixer& mixer) {
    close();
    int started;
    {
        QuietLibraries quiet;
        started = SDL_InitSubSystem(SDL_INIT_AUDIO);
    }
    if (started != 0) {
        Log::line("No sound output" +
                  QuietLibraries::detail(std::string("SDL audio: ") + SDL_GetError()) +
                  "; the game runs silent.");
        return false;
    }
    ownsSubsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = audio::Mixer::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = kDeviceFrames;
    want.callback = nullptr;  // queued from the main loop
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware wants.
    {
        QuietLibraries quiet;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    }
    if (device_ == 0) {
        Log::line("No sound device could be opened" +
                  QuietLibraries::detail(std::string("SDL: ") + SDL_GetError()) +
                  "; the game runs silent.");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
        return false;
    }
    mixer_ = &mixer;
    block_.assign(static_cast<size_t>(kPrimeFrames) * kChannels, 0.0f);
    // SDL opens a device paused, so the silence is in the queue before playback begins.
    SDL_QueueAudio(device_, block_.data(), static_cast<Uint32>(block_.size() * sizeof(float)));
    queued_ = kPrimeFrames;
    dryPumps_ = 0;
    targetFrames_ = framesOf(kQueueFloorMs);
    SDL_PauseAudioDevice(device_, 0);
    startedAt_ = lastDry_ = std::chrono::steady_clock::now();
    return true;
}

int SdlAudioOutput::queuedFrames() const {
    return device_ ? static_cast<int>(SDL_GetQueuedAudioSize(device_) / kBytesPerFrame) : 0;
}

void SdlAudioOutput::pump() {
    if (!device_) return;
    const int queued = queuedFrames();
    const auto now = std::chrono::steady_clock::now();
    if (queued == 0) {
        ++dryPumps_;
        // A dry pump at 1587 frames raises the target to 2116; repeated ones stop at 4410.
        targetFrames_ = std::min(targetFrames_ + framesOf(kQueueStepMs), framesOf(kQueueCeilingMs));
        lastDry_ = now;
    } else if (now - lastDry_ >= std::chrono::milliseconds(250) &&
               targetFrames_ > framesOf(kQueueFloorMs)) {
        targetFrames_ = std::max(targetFrames_ - framesOf(1), framesOf(kQueueFloorMs));
        // Also stamped when shrinking, which limits the descent to one step per quarter second.
        // From 2116 it takes 13 steps back to 1587.
        lastDry_ = now;
    }
    int need = targetFrames_ - queued;
    // Just after opening, the 4096 primed frames exceed the target, so nothing is mixed until they
    // have drained below it.
    if (need <= 0) return;
    block_.resize(static_cast<size_t>(need) * kChannels);
    mixer_->mix(block_.data(), need, kChannels);
    if (SDL_QueueAudio(device_, block_.data(),
                       static_cast<Uint32>(block_.size() * sizeof(float))) != 0) {
        Log::line(std::string("Sound output stopped (SDL: ") + SDL_GetError() +
                  "); the game goes on silent.");
        close();
        return;
    }
    queued_ += need;
}

// The device goes before the subsystem it belongs to. Each handle is cleared once released, so
// calling this again, or before any open(), does nothing.
void SdlAudioOutput::close() {
    if (device_) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (ownsSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
    }
    mixer_ = nullptr;
}

}  // namespace cubby::sdl
