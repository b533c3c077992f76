#include "engine/sound/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Assets.h"

namespace cubby {
namespace {
// The clips started since the runner last asked, in slots that keep their room between asks,
// so that a sound starting in play does not touch the heap once the slots have grown.
struct Started {
    std::vector<std::string> slots;
    size_t count = 0;
};
Started& started() {
    static Started s;
    return s;
}
constexpr size_t kStartedLimit = 10000;
// Clips are content assets: the clip's name is its content path, which is what the runner prints.
[[maybe_unused]] const bool kClipLoader = [] {
    Assets::registerLoader<audio::AudioClip>([](const std::string& path, std::string& error) {
        auto clip = audio::AudioClip::openWav(Assets::fileOf(path).string(), path);
        if (!clip)
            error = "the sound \"" + path + "\" is missing or not a WAV file; it stays silent";
        return clip;
    });
    return true;
}();
}  // namespace

audio::Mixer& AudioSystem::mixer() {
    static audio::Mixer* m = [] {
        auto* mx = new audio::Mixer();  // lives for the whole run, also past static destruction
        mx->setClipStartedHook([](const std::string& name) {
            Started& s = started();
            if (s.count == kStartedLimit) return;
            if (s.count == s.slots.size()) s.slots.emplace_back();
            s.slots[s.count++].assign(name);
        });
        return mx;
    }();
    return *m;
}

audio::Recorder& AudioSystem::microphone() {
    static auto* mic = new audio::Recorder();
    return *mic;
}

std::vector<std::string> AudioSystem::takeStartedClips() {
    Started& s = started();
    std::vector<std::string> out(s.slots.begin(), s.slots.begin() + static_cast<long>(s.count));
    s.count = 0;
    return out;
}

void AudioSystem::reset() {
    mixer().setListenerPaused(false);
    mixer().setHeld(false);
    mixer().setMasterVolume(1);
    started().count = 0;
}

}  // namespace cubby
