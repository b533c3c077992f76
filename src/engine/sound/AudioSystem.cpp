#include "engine/sound/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Assets.h"

namespace cubby {
namespace {
std::vector<std::string>& started() {
    static std::vector<std::string> s;
    return s;
}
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
            if (started().size() < 10000) started().push_back(name);
        });
        return mx;
    }();
    return *m;
}

audio::Microphone& AudioSystem::microphone() {
    static auto* mic = new audio::Microphone();
    return *mic;
}

std::vector<std::string> AudioSystem::takeStartedClips() {
    std::vector<std::string> out;
    out.swap(started());
    return out;
}

void AudioSystem::reset() {
    mixer().setListenerPaused(false);
    mixer().setMasterVolume(1);
    started().clear();
}

}  // namespace cubby
