// Sounds on both paths: with the desktop's audio output on a sound server (skipped
// when none is reachable) and without an audio device. Damaged files are silent on
// both, and no sound reports playing for longer than its length and a margin.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/files.h"
#include "framework/media.h"
#include "framework/testing.h"
#include "framework_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wav_bytes.h"

namespace fs = std::filesystem;
namespace t = fw::testing;
namespace wav = test_support::wav_field;
using test_support::WavBytes;
using test_support::WithField;

namespace {

// How long past its own length a sound may still report playing.
constexpr int kMarginMs = 250;

// The parameter: whether sounds go to the sound server's audio output.
class SoundOutput : public FrameworkTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        if (GetParam()) {
            if (!t::AudioOutputAvailable())
                GTEST_SKIP() << "no sound server is reachable (scripts/test.sh starts one)";
            t::UseAudioOutput(true);
        }
        dir_ = test_support::MakeTempFolder("sound");
    }
    void TearDown() override {
        fs::remove_all(dir_);
        FrameworkTest::TearDown();
    }
    std::shared_ptr<fw::Sound> Open(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return fw::FolderItem((dir_ / name).string()).OpenAsSound();
    }

    // Plays the sound to its end: it reports playing at once and stops within its
    // length and the margin; with the audio output, its player has started too.
    void PlayToTheEnd(fw::Sound& sound) {
        const auto start = std::chrono::steady_clock::now();
        sound.Play();
        EXPECT_TRUE(sound.IsPlaying());
        EXPECT_TRUE(
            t::WaitUntil([&] { return !sound.IsPlaying(); }, sound.DurationMs() + kMarginMs))
            << "still playing after " << sound.DurationMs() << " ms and the margin";
        EXPECT_GE(std::chrono::steady_clock::now() - start,
                  std::chrono::milliseconds(sound.DurationMs()));
        if (GetParam())
            EXPECT_TRUE(t::WaitUntil([&] { return t::PlayedOnAudioOutput(sound); }, 2000));
        else
            EXPECT_FALSE(t::PlayedOnAudioOutput(sound));
    }

    fs::path dir_;
};

std::string ParamName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "SoundServer" : "NoDevice";
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Paths, SoundOutput, ::testing::Bool(), ParamName);

TEST_P(SoundOutput, EachProgramSoundPlaysForItsLength) {
    const auto resources = fw::GetApplicationBundleResources();
    ASSERT_TRUE(resources);
    for (const char* name : {"AnswerSelect.wav", "AnswerSelect2.wav", "chime.wav",
                             "CorrectAnswer.wav", "myBeep.wav", "WrongAnswer.wav"}) {
        SCOPED_TRACE(name);
        auto sound = resources->Child(name)->OpenAsSound();
        ASSERT_TRUE(sound);
        EXPECT_GT(sound->DurationMs(), 50);
        PlayToTheEnd(*sound);
    }
}

TEST_P(SoundOutput, WellFormedFilesOfEveryAcceptedLayoutPlay) {
    // Each is a PCM file of about 200 ms; the data bytes are WavBytes' own.
    struct Layout {
        const char* what;
        std::uint32_t channels, rate, bits;
        std::string trailer;  // a chunk after the data
    };
    const Layout layouts[] = {
        {"stereo 16-bit at 44100", 2, 44100, 16, ""},
        {"mono 32-bit at 192000", 1, 192000, 32, ""},
        {"stereo 24-bit at 48000", 2, 48000, 24, ""},
        {"mono 8-bit at 8000, a chunk after the data", 1, 8000, 8,
         std::string("LIST\4\0\0\0abcd", 12)},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.what);
        const std::uint32_t blockAlign = l.channels * l.bits / 8;
        std::string bytes = WavBytes(static_cast<int>(l.rate * blockAlign / 5 / 8));
        bytes = WithField(bytes, wav::kChannels, l.channels, 2);
        bytes = WithField(bytes, wav::kRate, l.rate, 4);
        bytes = WithField(bytes, wav::kBlockAlign, blockAlign, 2);
        bytes = WithField(bytes, wav::kBits, l.bits, 2);
        auto sound = Open("layout.wav", bytes + l.trailer);
        ASSERT_TRUE(sound);
        EXPECT_NEAR(sound->DurationMs(), 200, 1);
        PlayToTheEnd(*sound);
    }
}

TEST_P(SoundOutput, DamagedFilesAreSilent) {
    const std::string good = WavBytes(300);
    // The chunks of `good` in the wrong order: the data before the format.
    const std::string dataFirst = good.substr(0, 12) + good.substr(36) + good.substr(12, 24);
    struct Damaged {
        const char* what;
        std::string bytes;
    };
    const Damaged damaged[] = {
        {"sample rate 1", WithField(good, wav::kRate, 1, 4)},
        {"sample rate 10", WithField(good, wav::kRate, 10, 4)},
        {"sample rate 100", WithField(good, wav::kRate, 100, 4)},
        {"sample rate 7999", WithField(good, wav::kRate, 7999, 4)},
        {"sample rate 192001", WithField(good, wav::kRate, 192001, 4)},
        {"no channels", WithField(good, wav::kChannels, 0, 2)},
        {"three channels", WithField(good, wav::kChannels, 3, 2)},
        {"4 bits a sample", WithField(good, wav::kBits, 4, 2)},
        {"40 bits a sample", WithField(good, wav::kBits, 40, 2)},
        {"floating-point samples", WithField(good, wav::kFormat, 3, 2)},
        {"data before the format", dataFirst},
        {"data cut short", good.substr(0, 1000)},
        {"data cut inside the first samples", good.substr(0, 100)},
        {"data one byte short", good.substr(0, good.size() - 1)},
    };
    // A sound that plays first: releasing its player must not wait for the others.
    std::vector<std::shared_ptr<fw::Sound>> opened{Open("good.wav", good)};
    ASSERT_TRUE(opened.front());
    opened.front()->Play();
    for (const Damaged& d : damaged) {
        SCOPED_TRACE(d.what);
        auto sound = Open("damaged.wav", d.bytes);
        EXPECT_FALSE(sound);
        if (!sound) continue;
        sound->Play();
        EXPECT_TRUE(t::WaitUntil([&] { return !sound->IsPlaying(); }, 300 + kMarginMs));
        opened.push_back(sound);
    }
    EXPECT_TRUE(t::WaitUntil([&] { return !opened.front()->IsPlaying(); }, 300 + kMarginMs));
    for (auto& sound : opened)  // releases the players, the first one first
        sound.reset();
}
