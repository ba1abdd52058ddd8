// Start-up, the version check, the menu bar and quitting.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "framework/application.h"
#include "framework/menu.h"
#include "shell/about_window.h"
#include "shell/help_window.h"
#include "shell/links.h"
#include "shell/menu_bar.h"
#include "shell_fixture.h"

namespace {

using ShellStartup = ShellTest;

// The globals set before Start mimic what an earlier round of another kind leaves behind. Each
// value differs from the one start-up must restore, so every expectation below shows a reset and
// not a value left in place.
TEST_F(ShellStartup, OpensTheSelectionWindowWithTheDefaultsAndAFreshRound) {
    // What a finished round of another kind leaves behind.
    mGLobals::iDifficultyIs = 2;
    mGLobals::bTips = true;
    mGLobals::iTotalQuestions = 25;
    mGLobals::iScore = 17;
    mGLobals::sWrongAnswerList = "old miss add" + fw::Chr(13) + fw::Chr(13);
    mGLobals::sTipsString = "multiply";
    mGLobals::iLastNameSelected = 12;
    // Every problem is marked asked and every name is blanked. The checks below can then show that
    // start-up cleared the flags and filled the name list again.
    mGLobals::bProbBeenAsked.fill(true);
    mGLobals::sNames.fill("");
    // An empty font lets the font check below prove that start-up chooses it.
    mGLobals::sTheFont = "";

    Start();

    auto selection = wExerciseSelection::OpenInstance();
    ASSERT_TRUE(selection);
    // After start-up the selection window is the only window open.
    ASSERT_EQ(fw::testing::OpenWindows().size(), 1u);
    EXPECT_EQ(Front(), selection.get());
    EXPECT_EQ(selection->Width(), 578);
    EXPECT_EQ(selection->Height(), 400);
    EXPECT_EQ(selection->Title(), "");

    // The buttons form groups, as the selection test shows. Buttons 1 to 3 choose the kind and 3
    // (Mix) is selected. Buttons 4 and 5 turn guidance on and off and 5 (Off) is selected. Buttons
    // 6 to 10 choose the question count and 7 (10) is selected.
    const struct {
        fw::RadioButton& button;
        bool selected;
    } buttons[] = {
        {selection->RadioButton1(), false}, {selection->RadioButton2(), false},
        {selection->RadioButton3(), true},  {selection->RadioButton4(), false},
        {selection->RadioButton5(), true},  {selection->RadioButton6(), false},
        {selection->RadioButton7(), true},  {selection->RadioButton8(), false},
        {selection->RadioButton9(), false}, {selection->RadioButton10(), false},
    };
    for (const auto& b : buttons)
        EXPECT_EQ(b.button.Value(), b.selected) << b.button.Caption();
    EXPECT_EQ(selection->RadioButton3().Caption(), "Mix");
    EXPECT_EQ(selection->RadioButton5().Caption(), "Off");
    EXPECT_EQ(selection->RadioButton7().Caption(), "10");
    EXPECT_EQ(selection->StaticText1().Text(), "Guidance will not be displayed.");

    // The globals agree with the selected buttons: difficulty 3, guidance off and ten questions.
    // Score, missed-answer list and guidance word are cleared, and the last name is 9999, the
    // value for no name drawn yet.
    EXPECT_EQ(mGLobals::iDifficultyIs, 3);
    EXPECT_FALSE(mGLobals::bTips);
    EXPECT_EQ(mGLobals::iTotalQuestions, 10);
    EXPECT_EQ(mGLobals::iScore, 0);
    EXPECT_EQ(mGLobals::sWrongAnswerList, "");
    EXPECT_EQ(mGLobals::sTipsString, "");
    EXPECT_EQ(mGLobals::iLastNameSelected, 9999);
    // Start-up leaves only the indices above 87 marked. Over 0 to 100, indices 0 through 87 read
    // false and 88 through 100 read true.
    for (int i = 0; i <= 100; ++i) {
        EXPECT_EQ(mGLobals::bProbBeenAsked[static_cast<std::size_t>(i)], i > 87) << i;
    }
    // Non-empty first entries show that the word lists were loaded again after being blanked.
    EXPECT_FALSE(mGLobals::sNames[0].empty());
    EXPECT_FALSE(mGLobals::sItems[0].empty());

    EXPECT_EQ(mGLobals::sTheFont, "Geneva");
    // The normal path leaves no message box, no quit request and no unhandled exception.
    EXPECT_TRUE(fw::testing::AutoWaitCursorEnabled());
    EXPECT_TRUE(fw::testing::MessageBoxes().empty());
    EXPECT_FALSE(fw::testing::QuitCode().has_value());
    EXPECT_EQ(fw::testing::UnhandledExceptionCount(), 0);
}

TEST_F(ShellStartup, RefusesSystemsOlderThan10_7) {
    const std::string message = std::string(
        "This program requires Mac OS X 10.7 or higher.  Visit the program home "
        "page at https://quorvane.example.org/ for information about versions of "
        "this program for other systems.");
    // The refusal text embeds the home page address, so the link constant is pinned to that same
    // address first.
    EXPECT_EQ(std::string(links::kHomePage), "https://quorvane.example.org/");

    // Each case sets the answer the shell reads at start-up. Values below 0x1070, including zero
    // and negatives, are refused. 0x1070 and above pass, and no answer at all also passes.
    const struct {
        std::optional<std::int32_t> answer;
        bool refused;
    } cases[] = {
        {0x1069, true},  {0, true},       {-1, true},
        {0x1070, false}, {0x1107, false}, {std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer ? std::to_string(*c.answer) : "no answer");
        // Each case starts from a reset framework and resource state. Without that, a message box
        // or quit code from an earlier case would still be recorded when the next case checks.
        fw::testing::Reset();
        resources_testing::ForgetAll();
        fw::testing::SetGestaltAnswer(c.answer);
        // The font is blanked for every case. The check after Start then shows the font is set
        // even when the system is refused.
        mGLobals::sTheFont = "";

        Start();

        if (c.refused) {
            ASSERT_EQ(fw::testing::MessageBoxes().size(), 1u);
            EXPECT_EQ(fw::testing::MessageBoxes()[0], message);
            // A refusal shows exactly one box with the fixed text and asks to quit with status 0.
            EXPECT_EQ(fw::testing::QuitCode(), std::optional<int>(0));
        } else {
            EXPECT_TRUE(fw::testing::MessageBoxes().empty());
            EXPECT_FALSE(fw::testing::QuitCode().has_value());
        }
        EXPECT_EQ(mGLobals::sTheFont, "Geneva");
    }
}

using ShellMenu = ShellTest;

TEST_F(ShellMenu, IsBuiltOnceWithItsMenusAndItems) {
    // The bar is one shared object that exists before Start. The table lists each menu's name and
    // caption, then each item's name, kind, text, shortcut and auto-enable flag in bar order.
    auto bar = Menu::Instance();
    EXPECT_EQ(Menu::Instance(), bar);

    using Kind = fw::MenuItem::Kind;
    const struct {
        const char* menu;
        const char* text;
        std::vector<std::tuple<const char*, Kind, const char*, const char*, bool>> items;
    } menus[] = {
        {"UntitledMenu0",
         "File",
         {{"FileEndThisRound", Kind::Plain, "End This Round", "", false},
          {"FileQuit", Kind::Quit, "Quit Quorvane", "Cmd+Q", true}}},
        {"HelpMenu",
         "Help",
         {{"HelpWith", Kind::Plain, "Help with Quorvane", "Cmd+H", true},
          {"AppleAbout", Kind::ApplicationMenu, "About Quorvane", "", false}}},
    };
    ASSERT_EQ(bar->Items().size(), 2u);
    for (std::size_t m = 0; m < 2; ++m) {
        const auto& menu = *bar->Items()[m];
        SCOPED_TRACE(menus[m].menu);
        EXPECT_EQ(menu.Name, menus[m].menu);
        EXPECT_EQ(menu.Text, menus[m].text);
        // Neither menu enables itself, so the enabling of End This Round must come from the shell.
        EXPECT_FALSE(menu.AutoEnable);
        ASSERT_EQ(menu.Items().size(), menus[m].items.size());
        for (std::size_t i = 0; i < menu.Items().size(); ++i) {
            const auto& item = *menu.Items()[i];
            const auto& [name, kind, text, shortcut, autoEnable] = menus[m].items[i];
            EXPECT_EQ(item.Name, name);
            EXPECT_EQ(item.GetKind(), kind) << name;
            EXPECT_EQ(item.Text, text) << name;
            EXPECT_EQ(item.KeyboardShortcut, shortcut) << name;
            EXPECT_EQ(item.AutoEnable, autoEnable) << name;
        }
    }

    Start();
    // After Start the application uses that same bar. The shortcuts written as Cmd are reported as
    // Ctrl by the framework here.
    EXPECT_EQ(fw::AppObject()->MenuBar(), bar);
    EXPECT_EQ(fw::testing::MenuItemShortcut("FileQuit"), "Ctrl+Q");
    EXPECT_EQ(fw::testing::MenuItemShortcut("HelpWith"), "Ctrl+H");
}

TEST_F(ShellMenu, EndThisRoundIsEnabledOnlyWhileTheQuizWindowIsInFront) {
    // Only End This Round follows the window state. The other three items stay enabled in every
    // state checked.
    auto expectMenus = [](bool endThisRound) {
        EXPECT_EQ(fw::testing::MenuItemEnabled("FileEndThisRound"), endThisRound);
        EXPECT_TRUE(fw::testing::MenuItemEnabled("AppleAbout"));
        EXPECT_TRUE(fw::testing::MenuItemEnabled("HelpWith"));
        EXPECT_TRUE(fw::testing::MenuItemEnabled("FileQuit"));
    };
    Start();
    {
        SCOPED_TRACE("selection window");
        expectMenus(false);
    }

    // Begin on the selection window opens the quiz window, which should enable End This Round.
    fw::testing::Click(wExerciseSelection::OpenInstance()->PushButton1());
    ASSERT_TRUE(wMainProg::OpenInstance());
    {
        SCOPED_TRACE("quiz window");
        expectMenus(true);
    }

    fw::ChooseMenuItem("FileEndThisRound");
    // The quiz window does not close at once, so the test waits for it to go. The selection window
    // must then return in front without any message box.
    ASSERT_TRUE(fw::testing::WaitUntil([] { return !wMainProg::OpenInstance(); }));
    ASSERT_TRUE(wExerciseSelection::OpenInstance());
    EXPECT_EQ(Front(), wExerciseSelection::OpenInstance().get());
    EXPECT_TRUE(fw::testing::MessageBoxes().empty());
    {
        SCOPED_TRACE("selection window after End This Round");
        expectMenus(false);
    }

    // The results window, opened after the selection window is closed, also leaves End This Round
    // disabled.
    wExerciseSelection::OpenInstance()->Close();
    wResults::Instance();
    {
        SCOPED_TRACE("results window");
        expectMenus(false);
    }
    EXPECT_EQ(fw::testing::UnhandledExceptionCount(), 0);
}

// Help and About each open once. Choosing either again brings back the same window rather than a
// new one, so three windows stay open: selection, help and about.
TEST_F(ShellMenu, HelpAndAboutEachShowOneWindow) {
    Start();
    fw::ChooseMenuItem("HelpWith");
    auto help = wHelp::OpenInstance();
    ASSERT_TRUE(help);
    fw::ChooseMenuItem("AppleAbout");
    auto about = wAbout::OpenInstance();
    ASSERT_TRUE(about);
    EXPECT_EQ(Front(), about.get());

    fw::ChooseMenuItem("HelpWith");
    EXPECT_EQ(wHelp::OpenInstance(), help);
    EXPECT_EQ(Front(), help.get());
    fw::ChooseMenuItem("AppleAbout");
    EXPECT_EQ(wAbout::OpenInstance(), about);
    EXPECT_EQ(Front(), about.get());
    EXPECT_EQ(fw::testing::OpenWindows().size(), 3u);
}

using ShellQuit = ShellTest;

TEST_F(ShellQuit, QuitItemEndsWithStatus0) {
    Start();
    // Quit ends with status 0 and raises no exception.
    fw::ChooseMenuItem("FileQuit");
    EXPECT_EQ(fw::testing::QuitCode(), std::optional<int>(0));
    EXPECT_EQ(fw::testing::UnhandledExceptionCount(), 0);
}

// Closing stops the selection window's chime. A choice sound still playing does not hold up the
// close beyond 100 ms, and it keeps playing.
TEST_F(ShellQuit, CloseWaitsForTheProgramSoundsButNotTheChoiceSound) {
    Start();
    // The selection window's chime is still playing right after start-up.
    ASSERT_TRUE(IsPlaying(chime()));
    fw::AppObject()->Event_Close();
    EXPECT_FALSE(IsPlaying(chime()));

    Play(AnswerSelect2());
    const auto before = std::chrono::steady_clock::now();
    fw::AppObject()->Event_Close();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(100));
    EXPECT_TRUE(IsPlaying(AnswerSelect2()));
}

}  // namespace
