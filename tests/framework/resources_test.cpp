// The resource folder made by the build: every sound and picture is there, each
// picture decodes by its content, and each sound is a sane, short WAV file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/files.h"
#include "framework/media.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

fs::path ResourceDir() {
    std::shared_ptr<fw::FolderItem> folder = fw::GetApplicationBundleResources();
    return folder ? fs::path(folder->Path()) : fs::path();
}

std::vector<unsigned char> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t Le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b.at(at + static_cast<std::size_t>(i));
    return v;
}

struct PictureCase {
    const char* name;
    const char* magic;  // the content's format, whatever the extension says
    int minWidth, minHeight, maxWidth, maxHeight;
};

// Each picture covers the canvases and windows that show it.
const PictureCase kPictures[] = {
    {"quorvaneLogo.bmp", "BM", 400, 90, 441, 107},  // logo canvases; printed at its size
    {"pAwardStarPrint.bmp", "BM", 200, 200, 300, 300},
    {"leftBorder.pict", "\x89PNG", 35, 348, 35, 348},  // border tiles
    {"rightBorder.pict", "\x89PNG", 37, 376, 37, 376},
    {"resultsBak.pict", "\x89PNG", 503, 397, 600, 500},    // results window, selection strip
    {"blueGradient.pict", "\x89PNG", 273, 485, 320, 520},  // both quiz backgrounds
    {"yellowGradient.pict", "\x89PNG", 273, 485, 320, 520},
    {"greenGradient.pict", "\x89PNG", 273, 485, 320, 520},
};

TEST(ResourcesTest, EveryPictureIsThereAndDecodesAtItsSize) {
    const fs::path dir = ResourceDir();
    ASSERT_FALSE(dir.empty());
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.name);
        const std::vector<unsigned char> bytes = ReadBytes(dir / c.name);
        const std::string magic(c.magic);
        ASSERT_GE(bytes.size(), magic.size());
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + static_cast<long>(magic.size())),
                  magic);
        std::shared_ptr<fw::Picture> picture =
            fw::FolderItem((dir / c.name).string()).OpenAsPicture();
        ASSERT_TRUE(picture);
        EXPECT_GE(picture->Width(), c.minWidth);
        EXPECT_LE(picture->Width(), c.maxWidth);
        EXPECT_GE(picture->Height(), c.minHeight);
        EXPECT_LE(picture->Height(), c.maxHeight);
    }
}

// A picture is decoded by what the file holds, not by its name: a PNG under a
// ".bmp" name and a BMP under a ".pict" name both load; garbage loads as nothing.
TEST(ResourcesTest, PictureIsDecodedByContent) {
    const fs::path dir = ResourceDir();
    ASSERT_FALSE(dir.empty());
    const fs::path tmp = test_support::MakeTempFolder("pictures");
    fs::copy_file(dir / "resultsBak.pict", tmp / "png_content.bmp");
    fs::copy_file(dir / "quorvaneLogo.bmp", tmp / "bmp_content.pict");
    std::ofstream(tmp / "garbage.pict") << "not a picture";

    fw::FolderItem folder(tmp.string());
    std::shared_ptr<fw::Picture> png = folder.Child("png_content.bmp")->OpenAsPicture();
    std::shared_ptr<fw::Picture> bmp = folder.Child("bmp_content.pict")->OpenAsPicture();
    ASSERT_TRUE(png);
    ASSERT_TRUE(bmp);
    EXPECT_EQ(png->Width(), 503);
    EXPECT_EQ(png->Height(), 397);
    EXPECT_EQ(bmp->Width(), 440);
    EXPECT_EQ(bmp->Height(), 100);
    EXPECT_FALSE(folder.Child("garbage.pict")->OpenAsPicture());
    EXPECT_FALSE(folder.Child("missing.pict")->OpenAsPicture());
    fs::remove_all(tmp);
}

TEST(ResourcesTest, EverySoundIsAShortUnclippedMonoWav) {
    const fs::path dir = ResourceDir();
    ASSERT_FALSE(dir.empty());
    for (const char* name : {"AnswerSelect.wav", "AnswerSelect2.wav", "CorrectAnswer.wav",
                             "WrongAnswer.wav", "chime.wav", "myBeep.wav"}) {
        SCOPED_TRACE(name);
        const std::vector<unsigned char> b = ReadBytes(dir / name);
        ASSERT_GE(b.size(), 44u);
        EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
        EXPECT_EQ(Le(b, 4, 4), b.size() - 8);
        EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
        EXPECT_EQ(Le(b, 20, 2), 1u);  // PCM
        EXPECT_EQ(Le(b, 22, 2), 1u);  // mono
        const std::uint32_t rate = Le(b, 24, 4);
        EXPECT_EQ(Le(b, 34, 2), 16u);  // bits per sample
        EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
        const std::uint32_t dataBytes = Le(b, 40, 4);
        ASSERT_EQ(dataBytes, b.size() - 44);
        ASSERT_GT(rate, 0u);
        const double seconds = dataBytes / 2.0 / rate;
        EXPECT_GE(seconds, 0.1);
        EXPECT_LE(seconds, 0.9);

        // Audible, but never at full scale; silent at both ends (no click).
        int peak = 0;
        for (std::size_t i = 44; i + 1 < b.size(); i += 2)
            peak = std::max(peak, std::abs(static_cast<std::int16_t>(Le(b, i, 2))));
        EXPECT_GT(peak, 8000);
        EXPECT_LT(peak, 32000);
        EXPECT_LT(std::abs(static_cast<std::int16_t>(Le(b, 44, 2))), 200);
        EXPECT_LT(std::abs(static_cast<std::int16_t>(Le(b, b.size() - 2, 2))), 200);

        std::shared_ptr<fw::Sound> sound = fw::FolderItem((dir / name).string()).OpenAsSound();
        ASSERT_TRUE(sound);
        EXPECT_NEAR(sound->DurationMs(), seconds * 1000, 20);
    }
}

// The help texts of the source tree are copied into the resource folder as they are.
TEST(ResourcesTest, HelpTextsAreCopied) {
    const fs::path dir = ResourceDir();
    ASSERT_FALSE(dir.empty());
    const fs::path sources = fs::path(__FILE__).parent_path() / ".." / ".." / "resources" / "help";
    if (!fs::exists(sources)) GTEST_SKIP() << "no help texts in " << sources;
    for (const fs::directory_entry& entry : fs::directory_iterator(sources)) {
        if (entry.path().extension() != ".txt") continue;
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(ReadBytes(dir / entry.path().filename()), ReadBytes(entry.path()));
    }
}

}  // namespace
