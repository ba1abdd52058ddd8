// Sounds as a listener hears them: played on a sound server's null sink and
// recorded from its monitor (skipped when no server is reachable or its null sink
// cannot be recorded). Nothing else may play on the server meanwhile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "framework/files.h"
#include "framework/media.h"
#include "framework/testing.h"
#include "framework_fixture.h"
#include "tests/support/sound_recorder.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wav_bytes.h"

namespace fs = std::filesystem;
namespace t = fw::testing;

namespace {

class SoundHeard : public FrameworkTest {
  protected:
    void SetUp() override {
        if (!t::AudioOutputAvailable())
            GTEST_SKIP() << "no sound server is reachable (scripts/test.sh starts one)";
        t::UseAudioOutput(true);
        dir_ = test_support::MakeTempFolder("sound-heard");
    }
    void TearDown() override {
        if (!dir_.empty()) fs::remove_all(dir_);
        FrameworkTest::TearDown();
    }
    fs::path dir_;
};

}  // namespace

TEST_F(SoundHeard, EveryPlayIsHeardWhole) {
    // A 200 ms square wave of about a third of full scale (some 13,000 in the
    // recording); the null sink is all zero between plays. Plays 700 ms apart
    // leave pauses of 500 ms; quiet of under 200 ms (a stutter on a busy machine)
    // counts as part of a play.
    constexpr int kSoundMs = 200, kPlays = 12, kEveryMs = 700;
    constexpr int kThreshold = 1000, kShortestPauseMs = 200;
    std::ofstream(dir_ / "beep.wav", std::ios::binary) << test_support::WavBytes(kSoundMs);
    auto sound = fw::FolderItem((dir_ / "beep.wav").string()).OpenAsSound();
    ASSERT_TRUE(sound);

    test_support::SoundRecorder recorder(dir_ / "heard.raw", 60);
    if (!recorder.Started()) GTEST_SKIP() << "parec cannot record null.monitor";
    for (int i = 0; i < kPlays; ++i) {
        sound->Play();
        t::ProcessEvents(kEveryMs);
    }
    t::ProcessEvents(1000);  // the last play reaches the recording
    const auto bursts = test_support::Bursts(recorder.Stop(), kThreshold, kShortestPauseMs);

    EXPECT_EQ(bursts.size(), std::size_t{kPlays});
    for (const auto& burst : bursts)
        EXPECT_GE(burst.endMs - burst.startMs, kSoundMs - 50)
            << "the play heard at " << burst.startMs << " ms is cut short";
}
