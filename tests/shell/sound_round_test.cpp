// Whole rounds with the program's sounds on a sound server's audio output (skipped
// when none is reachable), and rounds with a damaged sound file, with a sound
// server and without an audio device.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/application.h"
#include "framework/media.h"
#include "shell_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wav_bytes.h"

namespace {

namespace fs = std::filesystem;
namespace t = fw::testing;
using Clock = std::chrono::steady_clock;

// A whole step that waits for sounds (the last answer, quitting) ends within the
// longest of the program's sounds (under a second) and this.
constexpr auto kStepLimit = std::chrono::milliseconds(2500);
constexpr const char* kNoServer = "no sound server is reachable (scripts/test.sh starts one)";

class SoundRoundTest : public ShellTest {
  protected:
    // Starts the program and Begins a round of 5 addition questions, answered
    // right where `right` says so; returns how long it took from Begin to the end.
    static Clock::duration PlayARoundOf5(const std::vector<bool>& right) {
        t::StartApplication(Startup);
        auto selection = wExerciseSelection::OpenInstance();
        EXPECT_TRUE(selection);
        if (!selection) return {};
        t::Click(selection->RadioButton1());
        t::Click(selection->RadioButton6());
        const auto start = Clock::now();
        t::Click(selection->PushButton1());
        AnswerRound(right);
        EXPECT_TRUE(wResults::OpenInstance());
        return Clock::now() - start;
    }

    // Quits as File > Quit does, then releases the sounds as the program does
    // after its event loop; returns how long that took.
    static Clock::duration QuitAndRelease() {
        const auto start = Clock::now();
        fw::ChooseMenuItem("FileQuit");
        EXPECT_EQ(t::QuitCode(), std::optional<int>(0));
        ReleaseSounds();
        return Clock::now() - start;
    }
};

class SoundServerRound : public SoundRoundTest {
  protected:
    void SetUp() override {
        SoundRoundTest::SetUp();
        if (!t::AudioOutputAvailable()) GTEST_SKIP() << kNoServer;
        t::UseAudioOutput(true);
    }
};

// The parameter: whether sounds go to the sound server's audio output.
class SoundRound : public SoundRoundTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        if (GetParam() && !t::AudioOutputAvailable()) GTEST_SKIP() << kNoServer;
        Fresh();
    }
    // A fresh program, as at the start of a test.
    void Fresh() {
        SoundRoundTest::SetUp();
        t::UseAudioOutput(GetParam());
    }
};

std::string ParamName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "SoundServer" : "NoDevice";
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Paths, SoundRound, ::testing::Bool(), ParamName);

TEST_F(SoundServerRound, RoundWithTheProgramSoundsEndsInTheResults) {
    const auto took = PlayARoundOf5({true, false, true, true, false});
    EXPECT_LT(took, kStepLimit);
    auto results = wResults::OpenInstance();
    ASSERT_TRUE(results);
    EXPECT_FALSE(wMainProg::OpenInstance());
    EXPECT_EQ(results->StaticText1().Text(), "You scored 3 out of 5 questions.");
    const struct {
        const char* name;
        std::shared_ptr<fw::Sound> sound;
    } played[] = {{"chime", chime()},
                  {"AnswerSelect", AnswerSelect()},
                  {"AnswerSelect2", AnswerSelect2()},
                  {"CorrectAnswer", CorrectAnswer()},
                  {"WrongAnswer", WrongAnswer()}};
    for (const auto& p : played) {
        ASSERT_TRUE(p.sound) << p.name;
        // The sound server takes a play's samples in its own time.
        EXPECT_TRUE(t::WaitUntil([&] { return t::PlayedOnAudioOutput(*p.sound); }, 5000)) << p.name;
    }
    EXPECT_LT(QuitAndRelease(), kStepLimit);
    EXPECT_EQ(t::UnhandledExceptionCount(), 0) << t::LastUnhandledException();
}

TEST_P(SoundRound, DamagedSoundFileIsSilentAndHoldsNothing) {
    namespace wav = test_support::wav_field;
    const fs::path built(QUORVANE_TEST_RESOURCE_DIR);
    const std::string wrong = ReadFile(built / "WrongAnswer.wav");
    const std::string chimeBytes = ReadFile(built / "chime.wav");
    ASSERT_GT(wrong.size(), 24000u);
    struct Damaged {
        const char* file;
        const char* what;
        std::string bytes;
        std::shared_ptr<fw::Sound> (*sound)();
    };
    const Damaged cases[] = {
        {"WrongAnswer.wav", "cut to 24000 bytes", wrong.substr(0, 24000), WrongAnswer},
        {"WrongAnswer.wav", "cut to 100 bytes", wrong.substr(0, 100), WrongAnswer},
        {"WrongAnswer.wav", "at 1 Hz", test_support::WithField(wrong, wav::kRate, 1, 4),
         WrongAnswer},
        {"WrongAnswer.wav", "at 10 Hz", test_support::WithField(wrong, wav::kRate, 10, 4),
         WrongAnswer},
        {"chime.wav", "at 1 Hz", test_support::WithField(chimeBytes, wav::kRate, 1, 4), chime},
    };
    const fs::path folder = test_support::MakeTempFolder("sound-round");
    for (const Damaged& d : cases) {
        SCOPED_TRACE(std::string(d.file) + " " + d.what);
        fs::remove_all(folder);
        fs::copy(built, folder);
        std::ofstream(folder / d.file, std::ios::binary | std::ios::trunc) << d.bytes;
        Fresh();
        t::SetResourceFolder(folder.string());

        EXPECT_LT(PlayARoundOf5({false, true, false, false, false}), kStepLimit);
        EXPECT_FALSE(d.sound()) << "a damaged file is no sound";
        EXPECT_LT(QuitAndRelease(), kStepLimit);
        EXPECT_EQ(t::UnhandledExceptionCount(), 0) << t::LastUnhandledException();
    }
    fs::remove_all(folder);
}
