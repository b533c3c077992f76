/*
 * Pulls recorded sound out of SDL's queue and hands it on through deliver() in chunks of up to
 * 4096 floats. open() starts the audio subsystem on first need and opens one mono float device;
 * with no callback set, samples wait in SDL's queue until pump() fetches them. The device id, zero
 * while closed, is what open(), pump() and close() share.
 */
#include "engine/sdl/SdlCapture.h"

#include <SDL.h>

#include "engine/sdl/SdlQuiet.h"

namespace cubby::sdl {

SdlCapture::~SdlCapture() {
    close();
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlCapture::ensureSubsystem(std::string* whyNot) const {
    // SDL counts subsystem starts, so the flag keeps one start matched by one quit in the
    // destructor. A failed start leaves it false, and the next call tries again.
    if (ownsSubsystem_) return true;
    int started;
    {
        QuietLibraries quiet;
        started = SDL_InitSubSystem(SDL_INIT_AUDIO);
    }
    if (started != 0) {
        if (whyNot && QuietLibraries::verbose())
            *whyNot = std::string("SDL audio: ") + SDL_GetError();
        return false;
    }
    ownsSubsystem_ = true;
    return true;
}

std::vector<std::string> SdlCapture::devices() const {
    std::vector<std::string> names;
    if (!ensureSubsystem(nullptr)) return names;
    int count;
    {
        QuietLibraries quiet;
        count = SDL_GetNumAudioDevices(1);
    }
    for (int i = 0; i < count; ++i) {
        const char* name = SDL_GetAudioDeviceName(i, 1);
        if (name) names.emplace_back(name);
    }
    // Drivers that cannot list devices (count -1, e.g. the disk driver) still open the default.
    if (count < 0) names.emplace_back("default");
    return names;
}

bool SdlCapture::open(const std::string& device, int preferredRate, std::string& whyNot) {
    close();
    if (!ensureSubsystem(&whyNot)) return false;
    SDL_AudioSpec want{};
    want.freq = preferredRate > 0 ? preferredRate : 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = kBufferFrames;
    want.callback = nullptr;  // dequeued from the main loop
    SDL_AudioSpec have{};
    const char* name = device.empty() || device == "default" ? nullptr : device.c_str();
    {
        QuietLibraries quiet;
        device_ = SDL_OpenAudioDevice(name, 1, &want, &have, 0);
    }
    if (device_ == 0) {
        if (QuietLibraries::verbose()) whyNot = std::string("SDL: ") + SDL_GetError();
        return false;
    }
    rate_ = want.freq;  // no allowed changes: SDL delivers exactly what was asked
    // SDL opens devices paused; without this nothing would be captured.
    SDL_PauseAudioDevice(device_, 0);
    openedAt_ = std::chrono::steady_clock::now();
    return true;
}

void SdlCapture::pump() {
    if (!device_) return;
    buffer_.resize(4096);
    while (true) {
        Uint32 got = SDL_DequeueAudio(device_, buffer_.data(),
                                      static_cast<Uint32>(buffer_.size() * sizeof(float)));
        if (got == 0) break;
        deliver(buffer_.data(), static_cast<int>(got / sizeof(float)));
        if (!device_) break;  // the microphone may have ended the recording meanwhile
        // A partly filled buffer means the queue ran dry: 1000 waiting floats give 4000 of 16384
        // bytes, and the loop ends without another request.
        if (got < buffer_.size() * sizeof(float)) break;
    }
}

// Does nothing when already closed, so open() and the destructor call it unconditionally.
void SdlCapture::close() {
    if (device_) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
}

void SdlCapture::rateRange(int& minRate, int& maxRate) const {
    // SDL converts any asked rate from the hardware's own.
    minRate = 0;
    maxRate = 0;
}

}  // namespace cubby::sdl
