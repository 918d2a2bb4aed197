// The sound output on SDL's dummy audio driver: a real device, with the mixer library loaded only
// once it opens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "tests/support/engine_fixture.h"

using namespace Vantle::Engine;

namespace {

class AudioDeviceTest : public Vantle::Testing::EngineTest {
protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 0); }
    void TearDown() override { AudioOutput::Close(); }
};

TEST_F(AudioDeviceTest, AnOpenDeviceMixesVoicesUntilTheyAreStopped) {
    AudioOutput::Open(false);
    ASSERT_TRUE(AudioOutput::HasDevice());
    // Half a second of 16-bit stereo silence at 22050 Hz: converted to the device's format on first use.
    AudioClip clip(std::vector<std::uint8_t>(22050 * 2 * 2), 22050, 2, SampleFormat::S16);
    const int looped = AudioOutput::Play(clip, 0.5f, true);
    const int once = AudioOutput::Play(clip, 1.0f);
    ASSERT_NE(looped, 0);
    ASSERT_NE(once, 0);
    EXPECT_TRUE(AudioOutput::IsPlaying(looped));
    AudioOutput::Pause(looped);
    AudioOutput::Resume(looped);
    AudioOutput::SetVolume(looped, 0.1f);
    AudioOutput::Stop(looped);
    EXPECT_FALSE(AudioOutput::IsPlaying(looped));
    EXPECT_EQ(AudioOutput::Played().size(), 2u);
}

TEST_F(AudioDeviceTest, HeadlessOpensNoDeviceAndStillRecordsWhatPlays) {
    AudioOutput::Open(true);
    EXPECT_FALSE(AudioOutput::HasDevice());
    AudioClip clip(std::vector<std::uint8_t>(100), 22050, 1, SampleFormat::U8);
    EXPECT_NE(AudioOutput::Play(clip, 1.0f), 0);
    EXPECT_EQ(AudioOutput::Played().size(), 1u);
}

}  // namespace
