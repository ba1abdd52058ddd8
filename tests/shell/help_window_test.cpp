// The help window and its texts: the opening text, the topics, texts read once
// from their files, the link labels, and the single instance.
#include "shell/help_window.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/runtime.h"
#include "shell/help_texts.h"
#include "shell/links.h"
#include "shell_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A help window reading its texts from a folder of the test's own files.
class HelpWindowTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        folder_ = test_support::MakeTempFolder("help");
        fw::testing::SetResourceFolder(folder_.string());
        help_texts_testing::ForgetAll();
        mGLobals::sTheFont = "Geneva";
    }
    void TearDown() override {
        ShellTest::TearDown();
        help_texts_testing::ForgetAll();
        fs::remove_all(folder_);
    }

    void Write(const std::string& file, const std::string& text) {
        std::ofstream(folder_ / file, std::ios::binary) << text;
    }
    void Remove(const std::string& file) { fs::remove(folder_ / file); }

    fs::path folder_;
};

// A topic link, the file of its text, and its caption.
struct Topic {
    fw::Label& (wHelp::*label)();
    const char* file;
    const char* caption;
};

const std::vector<Topic> kTopics = {
    {&wHelp::StaticText2, "ReadMeFirstMac1.txt", "General Information"},
    {&wHelp::StaticText3, "ReadMeFirstMac2.txt", "System Requirements"},
    {&wHelp::StaticText4, "ReadMeFirstMac3.txt", "What's new in this version?"},
    {&wHelp::StaticText5, "ReadMeFirstMac4.txt", "Frequently Asked Questions"},
    {&wHelp::StaticText7, "ReadMeFirstMac6.txt", "Support"},
    {&wHelp::StaticText8, "ReadMeFirst7.txt", "Use and Distribution"},
    {&wHelp::StaticText9, "ReadMeFirstMac8.txt", "Other Titles"},
};

TEST_F(HelpWindowTest, OpensWithTheFirstTextTheHomePageLinkAndTheInterfaceFont) {
    const std::string opening = "Welcome \xE2\x80\x94 caf\xC3\xA9\nsecond line\r\nthird\n";
    Write("ReadMeFirst0.txt", opening);
    mGLobals::sTheFont = "Charcoal";

    auto help = wHelp::Instance();
    EXPECT_EQ(help->Title(), "Help");
    EXPECT_EQ(help->Width(), 700);
    EXPECT_EQ(help->Height(), 500);
    EXPECT_EQ(help->EditField1().Text(), opening);  // unchanged, UTF-8 intact
    EXPECT_EQ(help->StaticText1().Text(), links::kHomePage);

    EXPECT_EQ(help->EditField1().TextFont(), "Charcoal");
    EXPECT_EQ(help->EditField1().TextSize(), 14);
    EXPECT_EQ(help->StaticText1().TextFont(), "Charcoal");
    EXPECT_EQ(help->StaticText1().TextSize(), 14);
    for (const Topic& topic : kTopics) {
        fw::Label& label = ((*help).*topic.label)();
        SCOPED_TRACE(label.Name());
        EXPECT_EQ(label.Text(), topic.caption);
        EXPECT_EQ(label.TextFont(), "Charcoal");
        EXPECT_EQ(label.TextSize(), 12);
    }
}

TEST_F(HelpWindowTest, EachTopicShowsItsOwnTextWhereverThePressIsReleased) {
    for (const Topic& topic : kTopics)
        Write(topic.file, std::string("Text of ") + topic.file);
    auto help = wHelp::Instance();

    for (const Topic& topic : kTopics) {
        SCOPED_TRACE(topic.caption);
        fw::testing::Click(((*help).*topic.label)());
        EXPECT_EQ(help->EditField1().Text(), std::string("Text of ") + topic.file);
    }
    // A press released off the link still shows the topic.
    fw::testing::PressAndReleaseOutside(help->StaticText2());
    EXPECT_EQ(help->EditField1().Text(), "Text of ReadMeFirstMac1.txt");
}

TEST_F(HelpWindowTest, AMissingOrEmptyFileEmptiesTheText) {
    Write("ReadMeFirst0.txt", "Welcome");
    Write("ReadMeFirstMac2.txt", "");
    auto help = wHelp::Instance();
    ASSERT_EQ(help->EditField1().Text(), "Welcome");

    fw::testing::Click(help->StaticText2());  // no file
    EXPECT_EQ(help->EditField1().Text(), "");

    help->EditField1().SetText("something");
    fw::testing::Click(help->StaticText3());  // an empty file
    EXPECT_EQ(help->EditField1().Text(), "");
}

TEST_F(HelpWindowTest, EachFileIsReadOnceAndOnlyWhenItsTextIsAskedFor) {
    Write("ReadMeFirst0.txt", "Welcome");
    Write("ReadMeFirstMac1.txt", "General, first version");
    Write("ReadMeFirstMac2.txt", "Requirements, first version");
    auto help = wHelp::Instance();
    fw::testing::Click(help->StaticText2());
    ASSERT_EQ(help->EditField1().Text(), "General, first version");

    // Changed, deleted or added files make no difference once a text was asked for.
    Write("ReadMeFirstMac1.txt", "General, second version");
    Remove("ReadMeFirst0.txt");
    fw::testing::Click(help->StaticText5());  // asks for the missing FAQ text
    Write("ReadMeFirstMac4.txt", "FAQ added later");
    // A text not asked for yet is read when it is: reading one file read no other.
    Write("ReadMeFirstMac2.txt", "Requirements, second version");

    fw::testing::Click(help->StaticText2());
    EXPECT_EQ(help->EditField1().Text(), "General, first version");
    fw::testing::Click(help->StaticText5());
    EXPECT_EQ(help->EditField1().Text(), "");
    fw::testing::Click(help->StaticText3());
    EXPECT_EQ(help->EditField1().Text(), "Requirements, second version");

    // A new window shows the opening text again, from memory.
    help->Close();
    fw::testing::ProcessEvents();
    auto again = wHelp::Instance();
    EXPECT_NE(again.get(), help.get());
    EXPECT_EQ(again->EditField1().Text(), "Welcome");

    // Without a resource folder the texts that were read are still there.
    fw::testing::SetResourceFolder(std::nullopt);
    EXPECT_EQ(ReadMeFirstMac1(), "General, first version");
    EXPECT_EQ(ReadMeFirstMac6(), "");
}

TEST_F(HelpWindowTest, LinksShowThePointingHandAndTheHomePageLinkOpensTheHomePage) {
    Write("ReadMeFirst0.txt", "Welcome");
    auto help = wHelp::Instance();

    std::vector<fw::Label*> links = {&help->StaticText1()};
    for (const Topic& topic : kTopics)
        links.push_back(&((*help).*topic.label)());
    for (fw::Label* link : links) {
        SCOPED_TRACE(link->Name());
        fw::testing::MouseEnter(*link);
        EXPECT_EQ(link->GetMouseCursor(), fw::MouseCursor::FingerPointer);
        fw::testing::MouseExit(*link);
        EXPECT_EQ(link->GetMouseCursor(), fw::MouseCursor::StandardPointer);
    }

    fw::testing::Click(help->StaticText1());
    fw::testing::PressAndReleaseOutside(help->StaticText1());
    EXPECT_EQ(fw::testing::OpenedURLs(),
              (std::vector<std::string>{links::kHomePage, links::kHomePage}));
    EXPECT_EQ(help->EditField1().Text(), "Welcome");
}

TEST_F(HelpWindowTest, TheHelpCommandShowsOneWindowThatKeepsItsTopic) {
    Write("ReadMeFirst0.txt", "Welcome");
    Write("ReadMeFirstMac6.txt", "Write to us");
    Start();

    fw::ChooseMenuItem("HelpWith");
    auto help = wHelp::OpenInstance();
    ASSERT_TRUE(help);
    fw::testing::Click(help->StaticText7());
    fw::ChooseMenuItem("HelpWith");

    EXPECT_EQ(wHelp::OpenInstance(), help);
    EXPECT_EQ(Front(), help.get());
    EXPECT_EQ(help->EditField1().Text(), "Write to us");
    int helpWindows = 0;
    for (fw::Window* w : fw::testing::OpenWindows())
        helpWindows += dynamic_cast<wHelp*>(w) != nullptr;
    EXPECT_EQ(helpWindows, 1);

    // After closing, Help makes a new window that opens on the first text.
    help->Close();
    fw::testing::ProcessEvents();
    fw::ChooseMenuItem("HelpWith");
    ASSERT_TRUE(wHelp::OpenInstance());
    EXPECT_NE(wHelp::OpenInstance(), help);
    EXPECT_EQ(wHelp::OpenInstance()->EditField1().Text(), "Welcome");
}

// The help texts that ship with the program are all there and readable.
TEST(ShippedHelpTexts, EveryTopicHasText) {
    fw::testing::SetResourceFolder(std::string(QUORVANE_TEST_RESOURCE_DIR));
    help_texts_testing::ForgetAll();
    for (auto* accessor :
         {&ReadMeFirst0, &ReadMeFirst7, &ReadMeFirstMac1, &ReadMeFirstMac2, &ReadMeFirstMac3,
          &ReadMeFirstMac4, &ReadMeFirstMac6, &ReadMeFirstMac8}) {
        EXPECT_FALSE(accessor().empty());
    }
    EXPECT_NE(ReadMeFirstMac6().find(links::kSupportMail), std::string::npos);
    EXPECT_NE(ReadMeFirstMac3().find("1.9k"), std::string::npos);
    help_texts_testing::ForgetAll();
}

}  // namespace
