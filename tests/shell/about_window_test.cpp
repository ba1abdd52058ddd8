// The About window: its texts, its two links, and its single instance.
#include "shell/about_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/runtime.h"
#include "shell/links.h"
#include "shell_fixture.h"

namespace {

using AboutWindowTest = ShellTest;

// A fresh instance is checked without starting the shell. The two address labels are compared with
// the shared link constants, so these texts follow any change to those constants.
TEST_F(AboutWindowTest, ShowsTheVersionTheNoticeTheDescriptionAndTheAddresses) {
    auto about = wAbout::Instance();
    EXPECT_EQ(about->Title(), "About");
    EXPECT_EQ(about->Width(), 501);
    EXPECT_EQ(about->Height(), 306);
    EXPECT_TRUE(about->Canvas1().Backdrop());  // the logo
    EXPECT_EQ(about->StaticText1().Text(), "version 1.9k");
    EXPECT_EQ(about->StaticText2().Text(), "Copyright 2026 The Quorvane developers");
    EXPECT_EQ(about->StaticText3().Text(), "Send questions or comments to");
    EXPECT_EQ(about->StaticText4().Text(), links::kSupportMail);
    EXPECT_EQ(about->StaticText5().Text(), "Check for info and updates online at ");
    EXPECT_EQ(about->StaticText6().Text(), links::kHomePage);
    EXPECT_EQ(about->StaticText8().Text(),
              "Quorvane is an easy to use program to aide students in learning to identify key "
              "words that identify mathematical operations and work through mathematical word "
              "problems.  Quorvane helps students develop word problem skills through practice.");
}

TEST_F(AboutWindowTest, EachLinkOpensItsAddressOncePerPressAndShowsThePointingHand) {
    auto about = wAbout::Instance();
    // The mail label shows the bare address, but the address that gets opened carries the mailto
    // scheme, so the expected entry adds that prefix.
    const std::string mail = std::string("mailto:") + links::kSupportMail;

    fw::testing::Click(about->StaticText4());
    // A press released outside the home page label still opens its address.
    fw::testing::PressAndReleaseOutside(about->StaticText6());
    for (fw::Label* plain : {&about->StaticText1(), &about->StaticText3(), &about->StaticText5(),
                             &about->StaticText8()}) {
        fw::testing::Click(*plain);
    }
    // The plain labels open nothing, so only the two links appear, in press order. Opening them
    // leaves the window open.
    EXPECT_EQ(fw::testing::OpenedURLs(), (std::vector<std::string>{mail, links::kHomePage}));
    EXPECT_FALSE(about->IsClosed());

    for (fw::Label* link : {&about->StaticText4(), &about->StaticText6()}) {
        SCOPED_TRACE(link->Name());
        fw::testing::MouseEnter(*link);
        EXPECT_EQ(link->GetMouseCursor(), fw::MouseCursor::FingerPointer);
        fw::testing::MouseExit(*link);
        EXPECT_EQ(link->GetMouseCursor(), fw::MouseCursor::StandardPointer);
    }
    // The description label is not a link, so entering it keeps the standard pointer.
    fw::testing::MouseEnter(about->StaticText8());
    EXPECT_EQ(about->StaticText8().GetMouseCursor(), fw::MouseCursor::StandardPointer);
}

TEST_F(AboutWindowTest, TheAboutCommandShowsOneWindow) {
    Start();
    // Choosing About twice must bring the same window back to the front, not make a second one.
    // The count over every open window confirms that only one wAbout exists.
    fw::ChooseMenuItem("AppleAbout");
    auto about = wAbout::OpenInstance();
    ASSERT_TRUE(about);
    fw::ChooseMenuItem("AppleAbout");
    EXPECT_EQ(wAbout::OpenInstance(), about);
    EXPECT_EQ(Front(), about.get());
    int aboutWindows = 0;
    for (fw::Window* w : fw::testing::OpenWindows()) {
        aboutWindows += dynamic_cast<wAbout*>(w) != nullptr;
    }
    EXPECT_EQ(aboutWindows, 1);
    EXPECT_EQ(about->StaticText1().Text(), "version 1.9k");
}

}  // namespace
