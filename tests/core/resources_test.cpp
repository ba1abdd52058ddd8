// Loading the sounds and pictures, and the sound calls that tolerate a missing
// sound.
#include "core/resources.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/media.h"
#include "framework/testing.h"
#include "tests/core/core_test_support.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

class CoreResources : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = test_support::MakeTempFolder("core-resources");
        fw::testing::SetResourceFolder(folder_.string());
        resources_testing::ForgetAll();
    }
    void TearDown() override {
        resources_testing::ForgetAll();
        fw::testing::SetResourceFolder(std::nullopt);
        fs::remove_all(folder_);
    }
    fs::path folder_;
};

TEST_F(CoreResources, ASoundIsSharedAndPlaysAcrossCalls) {
    core_test::WriteWav(folder_ / "CorrectAnswer.wav", 400);
    const auto first = CorrectAnswer();
    ASSERT_TRUE(first);
    EXPECT_EQ(CorrectAnswer(), first);
    Play(CorrectAnswer());
    EXPECT_TRUE(IsPlaying(CorrectAnswer()));
    WaitWhilePlaying(CorrectAnswer());
    EXPECT_FALSE(IsPlaying(first));

    // Released at the end of the run, and not loaded again.
    ReleaseSounds();
    EXPECT_FALSE(CorrectAnswer());
}

TEST_F(CoreResources, AMissingSoundStaysEmptyForTheRunAndIsHarmless) {
    using Accessor = std::shared_ptr<fw::Sound> (*)();
    const struct {
        Accessor sound;
        const char* file;
    } sounds[] = {{AnswerSelect, "AnswerSelect.wav"},   {chime, "chime.wav"},
                  {CorrectAnswer, "CorrectAnswer.wav"}, {myBeep, "myBeep.wav"},
                  {AnswerSelect2, "AnswerSelect2.wav"}, {WrongAnswer, "WrongAnswer.wav"}};
    for (const auto& s : sounds) {
        EXPECT_FALSE(s.sound()) << s.file;
        // Put in place later, it is not looked for again.
        core_test::WriteWav(folder_ / s.file, 100);
        EXPECT_FALSE(s.sound()) << s.file;
        Play(s.sound());
        EXPECT_FALSE(IsPlaying(s.sound()));
        WaitWhilePlaying(s.sound());  // returns at once
    }
    // Each accessor reads its own file: with the files present from the start,
    // every sound loads.
    resources_testing::ForgetAll();
    for (const auto& s : sounds)
        EXPECT_TRUE(s.sound()) << s.file;
}

TEST_F(CoreResources, AMissingPictureIsLookedForAgainUntilItLoads) {
    using Accessor = std::shared_ptr<fw::Picture> (*)();
    const struct {
        Accessor picture;
        const char* file;
    } pictures[] = {
        {quorvaneLogo, "quorvaneLogo.bmp"},      {pAwardStarPrint, "pAwardStarPrint.bmp"},
        {leftBorder, "leftBorder.pict"},         {rightBorder, "rightBorder.pict"},
        {blueGradient, "blueGradient.pict"},     {resultsBak, "resultsBak.pict"},
        {yellowGradient, "yellowGradient.pict"}, {greenGradient, "greenGradient.pict"}};
    for (const auto& p : pictures) {
        EXPECT_FALSE(p.picture()) << p.file;
        // The wrong extension is not the file looked for.
        const fs::path other =
            folder_ / (fs::path(p.file).stem().string() +
                       (fs::path(p.file).extension() == ".bmp" ? ".pict" : ".bmp"));
        core_test::WriteBmp(other, 4, 3, 0x336699);
        EXPECT_FALSE(p.picture()) << p.file;
        core_test::WriteBmp(folder_ / p.file, 4, 3, 0x336699);
        const auto loaded = p.picture();
        ASSERT_TRUE(loaded) << p.file;
        EXPECT_EQ(loaded->Width(), 4);
        // Once loaded it is kept, even when the file goes away.
        fs::remove(folder_ / p.file);
        EXPECT_EQ(p.picture(), loaded) << p.file;
    }
}

TEST_F(CoreResources, WithoutAFolderSoundsStayEmptyAndPicturesAreRetried) {
    fw::testing::SetResourceFolder(std::nullopt);
    core_test::WriteWav(folder_ / "chime.wav", 100);
    core_test::WriteBmp(folder_ / "resultsBak.pict", 2, 2, 0xFFFFFF);
    EXPECT_FALSE(chime());
    EXPECT_FALSE(resultsBak());
    fw::testing::SetResourceFolder(folder_.string());
    EXPECT_FALSE(chime());
    EXPECT_TRUE(resultsBak());
}

}  // namespace
