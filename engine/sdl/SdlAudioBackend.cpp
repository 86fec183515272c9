#include "engine/sdl/SdlAudioBackend.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/SoundClips.h"
#include "engine/Synth.h"

namespace engine::sdl {

namespace {

// The system's sound library writes its own lines to standard error for every device it cannot
// open; while the device is sought they are kept off, and the game says once that sound is off.
class QuietStandardError {
public:
    QuietStandardError() : saved_(::dup(STDERR_FILENO)) {
        const int null = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_;
};

// Opens the default device for float stereo; 0 when there is none.
SDL_AudioDeviceID OpenDevice(SDL_AudioCallback callback, void* user, int& rate) {
    SDL_AudioSpec want{};
    want.freq = synth::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;
    want.callback = callback;
    want.userdata = user;
    SDL_AudioSpec have{};
    bool initialised = false;
    SDL_AudioDeviceID device = 0;
    {
        QuietStandardError quiet;
        initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (initialised)
            device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    }
    if (device == 0) {
        Log::Warning(std::string("Sound is off: ") + SDL_GetError());
        if (initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }
    rate = have.freq;
    return device;
}

class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~DeviceLock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

}  // namespace

SdlAudioBackend::SdlAudioBackend(NoDevice) : mixer_(synth::kSampleRate) {
    // Nothing makes the clips in the background here: each is made as it first plays.
    mixer_.makesClipsOnStart = true;
}

SdlAudioBackend::SdlAudioBackend() : mixer_(synth::kSampleRate) {
    // In the background: the first frame does not wait for the music, and a sound whose clip is
    // not made yet starts, where its source has got to, once it is.
    builder_ = std::thread(&SoundClips::PrebuildAll);
    int rate = synth::kSampleRate;
    device_ = OpenDevice(&SdlAudioBackend::Callback, this, rate);
    if (!device_) return;
    mixer_ = VoiceMixer(rate);
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
    if (builder_.joinable()) builder_.join();
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Callback(void* self, Uint8* stream, int bytes) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    backend->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

SdlAudioBackend::Track& SdlAudioBackend::TrackOf(const AudioSource& source) {
    for (Track& track : tracks_)
        if (track.source == &source) return track;
    tracks_.push_back({&source, nullptr, -1, 0, false, 0, false});
    return tracks_.back();
}

void SdlAudioBackend::Sync(const AudioSource& source, Track& track) {
    const float gain = source.EffectiveVolume();
    // One-shots added since the last frame start now; each then plays out on its own voice.
    const auto& shots = source.oneShots();
    for (std::size_t i = track.shotsKnown; i < shots.size(); ++i) {
        const int voice = mixer_.Start(shots[i].clip, 0, false);
        mixer_.SetLevels(voice, gain * shots[i].volumeScale, source.panStereo, source.pitch);
    }

    const bool playing = source.isPlaying() && source.clip;
    const bool restarted = playing && (!track.wasPlaying || source.clip.get() != track.clip ||
                                       (!source.loop && source.time() < track.lastTime) ||
                                       (source.loop && !mixer_.IsPlaying(track.voice)));
    if (!playing || restarted) {
        mixer_.Stop(track.voice);
        track.voice = -1;
    }
    if (restarted) {
        track.voice = mixer_.Start(source.clip, source.time(), source.loop);
        track.clip = source.clip.get();
    }
    mixer_.SetLevels(track.voice, gain, source.panStereo, source.pitch);
    // Not started because its clip is still being made: tried again next frame.
    track.wasPlaying = playing && (track.voice >= 0 || source.clip->ready());
}

void SdlAudioBackend::Update(World&, float unscaledDelta) {
    const std::vector<AudioSource*>& live = AudioSource::Live();
    {
        const DeviceLock lock(device_);
        for (Track& track : tracks_) track.seen = false;
        for (const AudioSource* source : live) {
            Track& track = TrackOf(*source);
            track.seen = true;
            Sync(*source, track);
        }
        // Sources that went (disabled or destroyed) stop sounding.
        for (const Track& track : tracks_)
            if (!track.seen) mixer_.Stop(track.voice);
        std::erase_if(tracks_, [](const Track& track) { return !track.seen; });
        mixer_.ReleaseEnded();
    }
    for (AudioSource* source : live) source->Advance(unscaledDelta);
    for (Track& track : tracks_) {
        track.shotsKnown = track.source->oneShots().size();
        track.lastTime = track.source->time();
    }
}

}  // namespace engine::sdl
