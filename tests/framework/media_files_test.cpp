/*
 * These tests check the framework's file and media layer against real files in a temporary folder.
 * Sounds built from WAV bytes are opened, timed and played with no audio device. Text files,
 * truncated sounds, missing paths, folders and a named pipe must open as nothing instead of
 * failing or blocking. Text is read back whole, byte for byte. Folder items resolve parents and
 * children, the running executable, and the resource folder set through the testing hooks.
 * FilesTest gives each test its own folder, which is removed before the framework reset in the
 * base TearDown.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "framework/application.h"
#include "framework/files.h"
#include "framework/media.h"
#include "framework/testing.h"
#include "framework_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wav_bytes.h"

namespace fs = std::filesystem;
namespace t = fw::testing;

namespace {

class FilesTest : public FrameworkTest {
  protected:
    void SetUp() override { dir_ = test_support::MakeTempFolder("files"); }
    void TearDown() override {
        fs::remove_all(dir_);
        FrameworkTest::TearDown();
    }
    // Creates the file, or overwrites it when it already exists, and returns its full path. This
    // lets one test reuse the same name on each pass.
    std::string Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return (dir_ / name).string();
    }
    fs::path dir_;
};

using test_support::WavBytes;

}  // namespace

TEST_F(FilesTest, SoundPlaysForItsLengthWithoutAnAudioDevice) {
    auto sound = fw::FolderItem(Write("beep.wav", WavBytes(300))).OpenAsSound();
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->DurationMs(), 300);
    EXPECT_FALSE(sound->IsPlaying());

    // The clock starts before Play so the measured time covers the whole playback.
    const auto start = std::chrono::steady_clock::now();
    sound->Play();
    EXPECT_TRUE(sound->IsPlaying());
    // Playback ends on its own within the 3000 ms limit. The check after it shows the sound lasted
    // at least its full 300 ms.
    EXPECT_TRUE(t::WaitUntil([&] { return !sound->IsPlaying(); }, 3000));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(300));

    sound->Play();  // plays again from the start
    EXPECT_TRUE(sound->IsPlaying());
}

TEST_F(FilesTest, SoundLengthComesFromItsSampleFormat) {
    // A wrong byte-rate field in the header does not stretch or shrink the sound.
    const std::pair<std::uint32_t, int> cases[] = {{8000, 250}, {1, 250}, {800000, 250}, {8000, 0}};
    for (const auto& [byteRateField, ms] : cases) {
        auto sound = fw::FolderItem(Write("odd.wav", WavBytes(ms, byteRateField))).OpenAsSound();
        ASSERT_TRUE(sound) << byteRateField;
        EXPECT_EQ(sound->DurationMs(), ms) << byteRateField;
        sound->Play();
        EXPECT_TRUE(t::WaitUntil([&] { return !sound->IsPlaying(); }, 2000)) << byteRateField;
    }
}

TEST_F(FilesTest, MissingOrForeignFilesOpenAsNothing) {
    const std::string text = Write("notes.txt", "just text");
    // Cut to 20 bytes, the WAV is too short to be read as a sound.
    const std::string truncated = Write("cut.wav", WavBytes(100).substr(0, 20));
    // A named pipe that nobody writes to: opening it to read would wait for ever.
    const std::string pipe = (dir_ / "pipe").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The same five paths fail as sounds; for pictures the truncated WAV is not tried, and for
    // text the plain text file is left out because it would open.
    for (const std::string& path :
         {text, truncated, (dir_ / "missing.wav").string(), dir_.string(), pipe})
        EXPECT_FALSE(fw::FolderItem(path).OpenAsSound()) << path;
    for (const std::string& path : {text, (dir_ / "missing.bmp").string(), dir_.string(), pipe})
        EXPECT_FALSE(fw::FolderItem(path).OpenAsPicture()) << path;
    for (const std::string& path : {(dir_ / "missing.txt").string(), dir_.string(), pipe})
        EXPECT_FALSE(fw::FolderItem(path).OpenAsTextFile()) << path;
}

TEST_F(FilesTest, TextFileIsReadWholeAsUtf8) {
    // The CRLF and the multi-byte UTF-8 characters must come back unchanged, so no line-ending or
    // encoding conversion takes place.
    const std::string content = "Zoë's help\r\nline two\n\xE2\x82\xAC 5";
    Write("ReadMe.txt", content);
    auto folder = std::make_shared<fw::FolderItem>(dir_.string());
    auto stream = folder->Child("ReadMe.txt")->OpenAsTextFile();
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->ReadAll(), content);
    // Once the content has been read, a second read returns nothing.
    EXPECT_EQ(stream->ReadAll(), "");
    stream->Close();
    // An empty file still opens as a text file; it just reads as empty.
    auto empty = fw::FolderItem(Write("empty.txt", "")).OpenAsTextFile();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->ReadAll(), "");
}

TEST_F(FilesTest, FoldersAndTheResourceFolder) {
    // The item's path does not exist, yet Parent and Child still resolve. Child of the parent
    // gives back the same path.
    fw::FolderItem item((dir_ / "sub" / "file.txt").string());
    EXPECT_EQ(item.Parent()->Path(), (dir_ / "sub").string());
    EXPECT_EQ(item.Parent()->Child("file.txt")->Path(), item.Path());
    EXPECT_FALSE(item.Exists());
    EXPECT_TRUE(fw::FolderItem(dir_.string()).Exists());
    // The filesystem root has no parent.
    EXPECT_FALSE(fw::FolderItem("/").Parent());

    auto exe = fw::Application::ExecutableFile();
    ASSERT_TRUE(exe);
    EXPECT_TRUE(exe->Exists());
    EXPECT_EQ(fs::path(exe->Path()).filename(), "framework_test");

    // The bundle resources follow the testing hook: the set folder while one is set, and nothing
    // once it is cleared.
    t::SetResourceFolder(dir_.string());
    ASSERT_TRUE(fw::GetApplicationBundleResources());
    EXPECT_EQ(fw::GetApplicationBundleResources()->Path(), dir_.string());
    t::SetResourceFolder(std::nullopt);
    EXPECT_FALSE(fw::GetApplicationBundleResources());
}
