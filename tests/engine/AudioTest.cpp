#include "RuntimeFixture.h"
#include "engine/AudioBackend.h"
#include "engine/AudioSource.h"

namespace engine::testing {
namespace {

class Audio : public RuntimeTest {
protected:
    void SetUp() override {
        world.SetAudioBackend(std::make_unique<NullAudioBackend>());
        for (const char* name : {"mastervol", "musicvol", "sfxvol"}) AudioMixer::Main().SetFloat(name, 0);
    }
    AudioSource* MakeSource(float clipLength, bool loop) {
        auto* source = Make("speaker")->AddComponent<AudioSource>();
        source->clip = std::make_shared<AudioClip>("tone", clipLength);
        source->loop = loop;
        return source;
    }
};

TEST_F(Audio, TheMixerExposesItsThreeVolumesInDecibels) {
    AudioMixer& mixer = AudioMixer::Main();
    EXPECT_TRUE(mixer.SetFloat("musicvol", -20));
    EXPECT_TRUE(mixer.SetFloat("mastervol", -6));
    EXPECT_FALSE(mixer.SetFloat("voicevol", 0));
    float level = 1;
    EXPECT_TRUE(mixer.GetFloat("musicvol", level));
    EXPECT_FLOAT_EQ(level, -20);
    EXPECT_FALSE(mixer.GetFloat("voicevol", level));
    EXPECT_NEAR(mixer.Gain(MixerGroup::Music), 0.1f * 0.501187f, 1e-5);
    EXPECT_NEAR(mixer.Gain(MixerGroup::Sfx), 0.501187f, 1e-5);
    mixer.SetFloat("sfxvol", -80);
    auto* source = MakeSource(1, false);
    source->outputGroup = MixerGroup::Sfx;
    EXPECT_EQ(source->EffectiveVolume(), 0);
}

TEST_F(Audio, ThePlayPositionFollowsTheFrameClock) {
    AudioSource* once = MakeSource(0.5f, false);
    AudioSource* looped = MakeSource(0.5f, true);
    once->Play();
    looped->Play();
    Time::timeScale = 0;  // sound runs on real time
    world.RunFrames(15);
    EXPECT_NEAR(once->time(), 0.25f, 1e-4);
    world.RunFrames(20);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_EQ(once->time(), 0);
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_NEAR(looped->time(), 35 / 60.0f - 0.5f, 1e-4);
}

TEST_F(Audio, OneShotsLayerAndEndWhileDisablingStops) {
    AudioSource* source = MakeSource(2, false);
    source->PlayOneShot(std::make_shared<AudioClip>("ding", 0.1f));
    source->Play();
    world.RunFrames(3);
    EXPECT_EQ(source->oneShots().size(), 1u);
    world.RunFrames(4);
    EXPECT_TRUE(source->oneShots().empty());
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    source->SetTime(5);
    EXPECT_EQ(source->time(), 2);
}

}  // namespace
}  // namespace engine::testing
