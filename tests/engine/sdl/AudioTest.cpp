// The synthesised clips and the SDL audio backend's mixing, without a sound card.

#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/SoundClips.h"

namespace engine::sdl {
namespace {

// Root mean square of every stride-th sample from first on, so a stride of 2 picks one channel out
// of interleaved stereo. With nothing to read it returns 0 and avoids dividing by zero.
float Rms(const std::vector<float>& samples, std::size_t first = 0, std::size_t stride = 1) {
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t i = first; i < samples.size(); i += stride, ++count) sum += samples[i] * samples[i];
    return count ? static_cast<float>(std::sqrt(sum / static_cast<double>(count))) : 0;
}

TEST(SoundClipsTest, EachSoundIsAudibleAndAsLongAsItSays) {
    const std::pair<const char*, float> sounds[] = {
        {"buy", 0.2f},      {"place", 0.14f},           {"sell", 0.22f},
        {"refusal", 0.26f}, {"beam hum 1 small", 1.0f}, {"explosion", 0.9f}};
    for (const auto& [name, seconds] : sounds) {
        SCOPED_TRACE(name);
        const auto clip = SoundClips::Get(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), name);
        EXPECT_FLOAT_EQ(clip->length(), seconds);
        EXPECT_EQ(clip->frequency(), 44100);
        // Rounded, because a float length times the rate can land just below a whole number. For
        // 0.14 s this gives 6174 samples.
        EXPECT_EQ(clip->samples().size(), static_cast<std::size_t>(std::lround(seconds * 44100)));
        EXPECT_GT(Rms(clip->samples()), 0.05f);
        float peak = 0;
        for (float s : clip->samples()) peak = std::max(peak, std::fabs(s));
        EXPECT_LE(peak, 1.0f);
        // Made once, then shared.
        EXPECT_EQ(SoundClips::Get(name), clip);
    }
}

TEST(SoundClipsTest, TheBeamHumLoopsWithoutASeam) {
    const auto& s = SoundClips::Get("beam hum 1 small")->samples();
    float largestStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
    // When the clip loops, its last sample is followed by its first. That jump may be no larger
    // than the largest step already found inside the clip, or it would be heard as a click.
    EXPECT_LE(std::fabs(s.front() - s.back()), largestStep);
}

TEST(SoundClipsTest, AnUnknownSoundIsSilentAndLoggedOnce) {
    LogCapture log;
    EXPECT_EQ(SoundClips::Get("kazoo"), nullptr);
    EXPECT_EQ(SoundClips::Get("kazoo"), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("kazoo"), std::string::npos);
}

class AudioBackendTest : public ::testing::Test {
protected:
    // The mixer is shared by the whole process, so levels changed by a test are put back to 0 dB
    // here, even when that test fails.
    void TearDown() override {
        AudioMixer::Main().SetFloat("sfxvol", 0);
        AudioMixer::Main().SetFloat("mastervol", 0);
    }

    AudioSource* Source(const char* clip, bool loop) {
        auto* source = world.CreateGameObject(clip)->AddComponent<AudioSource>();
        source->clip = SoundClips::Get(clip);
        source->loop = loop;
        return source;
    }
    // One frame of the game, then that much sound from the mixer.
    std::vector<float> Frame(int frames = 735) {
        // Update carries the state of the sources to the mixer, so it has to come before Mix. The
        // default of 735 frames is 44100 / 60, as much sound as one game frame lasts; other counts
        // let the mixer run ahead of the game clock.
        backend.Update(world, 1.0f / 60);
        std::vector<float> out(static_cast<std::size_t>(2 * frames));
        backend.mixer().Mix(out.data(), frames);
        return out;
    }
    static float Left(const std::vector<float>& out) { return Rms(out, 0, 2); }
    static float Right(const std::vector<float>& out) { return Rms(out, 1, 2); }

    // Declared before the backend so that it outlives it on destruction.
    World world;
    SdlAudioBackend backend{SdlAudioBackend::NoDevice{}};
};

TEST_F(AudioBackendTest, APlayingSourceSoundsAndKeepsTheNullBackendsTiming) {
    AudioSource* hum = Source("beam hum 1 small", true);
    EXPECT_EQ(Left(Frame()), 0);
    hum->Play();
    const auto out = Frame();
    EXPECT_GT(Left(out), 0.05f);
    EXPECT_NEAR(Left(out), Right(out), 1e-6);
    EXPECT_NEAR(hum->time(), 1.0f / 60, 1e-6);
    hum->Stop();
    EXPECT_EQ(Left(Frame()), 0);
}

TEST_F(AudioBackendTest, TheMixerLevelsAndPanShapeTheSound) {
    AudioSource* hum = Source("beam hum 1 small", true);
    hum->outputGroup = MixerGroup::Sfx;
    hum->Play();
    const float full = Left(Frame());
    AudioMixer::Main().SetFloat("sfxvol", -6);
    // The two levels come from different stretches of the hum, so their ratio is only roughly the
    // gain of about 0.5, hence the wide tolerance.
    EXPECT_NEAR(Left(Frame()) / full, AudioMixer::DecibelsToGain(-6), 0.05f);
    AudioMixer::Main().SetFloat("mastervol", -80);
    // Exact silence is expected at -80 dB, not merely a very small signal.
    EXPECT_EQ(Left(Frame()), 0);
    AudioMixer::Main().SetFloat("mastervol", 0);
    hum->panStereo = -1;
    const auto left = Frame();
    EXPECT_GT(Left(left), 0.05f);
    EXPECT_EQ(Right(left), 0);
}

TEST_F(AudioBackendTest, AOneShotPlaysOnceToItsEnd) {
    AudioSource* source = Source("buy", false);
    source->PlayOneShot(SoundClips::Get("place"));
    // 2000 of the clip's 6174 frames are mixed here, so its voice is still playing when counted.
    EXPECT_GT(Left(Frame(2000)), 0.01f);
    EXPECT_EQ(backend.mixer().playingVoices(), 1);
    Frame(44100);  // well past its 0.14 s
    EXPECT_EQ(backend.mixer().playingVoices(), 0);
    EXPECT_EQ(Left(Frame()), 0);
}

TEST_F(AudioBackendTest, ASourceThatGoesStopsSounding) {
    AudioSource* hum = Source("beam hum 1 small", true);
    hum->Play();
    // Mixes one frame first so that the hum is sounding before its source is disabled.
    Frame();
    hum->SetEnabled(false);
    EXPECT_EQ(Left(Frame()), 0);
    EXPECT_EQ(backend.mixer().playingVoices(), 0);
}

TEST_F(AudioBackendTest, PlayingAgainRestartsTheClip) {
    AudioSource* sell = Source("sell", false);
    sell->Play();
    // The mixer runs a full second and finishes the 0.22 s clip, while the source's own clock
    // moves on by only 1/60 s. Play must therefore start a new voice even though the source is not
    // yet at its end.
    Frame(44100);  // the clip ends in the mixer
    EXPECT_EQ(backend.mixer().playingVoices(), 0);
    sell->Play();
    EXPECT_GT(Left(Frame()), 0.01f);
}


TEST_F(AudioBackendTest, AClipStillBeingMadeHoldsNoFrameUpAndStartsWhereItsSourceHasGotTo) {
    std::promise<void> release;
    // A shared future can be copied, which lets the sample maker keep its own copy in the lambda.
    std::shared_future<void> released = release.get_future().share();
    // A song that takes as long to make as the test says, its samples rising with time.
    auto song = std::make_shared<const AudioClip>("slow song", 2.0f, 44100, AudioClip::SampleMaker([released] {
        released.wait();
        std::vector<float> samples(88200);
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(i) / 88200.0f;
        return samples;
    }));
    // As the audible backend: its clips are made in the background, never waited for.
    backend.mixer().makesClipsOnStart = false;
    std::thread maker([song] { song->samples(); });
    AudioSource* music = Source("slow song", false);
    music->clip = song;
    music->Play();
    // EXPECT and not ASSERT matters here: returning early would destroy a thread that has not been
    // joined, which terminates the program.
    for (int i = 0; i < 30; ++i) EXPECT_EQ(Left(Frame()), 0) << "silent, and the frame went on";
    EXPECT_NEAR(music->time(), 0.5f, 1e-3) << "the source keeps its time meanwhile";
    // Must come before the join, since the maker thread is blocked until the promise is fulfilled.
    release.set_value();
    maker.join();
    // This is the 31st frame, so the source stands at about 0.517 s. The sample there is 0.517 /
    // 2, or 0.258, within the tolerance; a clip started from its beginning would give a value near
    // 0.
    const auto out = Frame(10);
    // Half a second in, the rising samples stand near a quarter of the way up.
    EXPECT_NEAR(out[0], 0.25f, 0.02f);
}

}  // namespace
}  // namespace engine::sdl
