/*
 * These tests check menu handling and the application lifecycle in the headless framework. Before
 * each test, StartApplication builds TestApp with a two-menu bar and application handlers, and
 * every handler and event records what ran in the shared events list. Windows add their own
 * handlers and enable items. The tests check that enabling follows the front window, and that a
 * window handler returning false lets the application's handler run too. They also check that Quit
 * closes the application and its windows only once, that a menu choice arriving while a handler
 * yields is dropped, and that message boxes, URLs, cursor settings and the Gestalt answer are
 * recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/application.h"
#include "framework/menu.h"
#include "framework/runtime.h"
#include "framework/testing.h"
#include "framework/window.h"
#include "framework_fixture.h"

namespace t = fw::testing;

namespace {

// The list is global so the capture-less handler lambdas can append to it. SetUp clears it before
// each test.
std::vector<std::string> events;  // what ran, in order

// Sets the fields and returns the same pointer, so building a menu can be done in one nested
// expression.
std::shared_ptr<fw::MenuItem> Item(std::shared_ptr<fw::MenuItem> item, const std::string& name,
                                   const std::string& text, const std::string& shortcut,
                                   bool autoEnable) {
    item->Name = name;
    item->Text = text;
    item->KeyboardShortcut = shortcut;
    item->AutoEnable = autoEnable;
    return item;
}

// A menu bar like the program's: File (End This Round, Quit), Help (Help, About).
std::shared_ptr<fw::MenuBar> MakeMenuBar() {
    auto bar = std::make_shared<fw::MenuBar>();
    auto file = Item(std::make_shared<fw::MenuItem>(), "UntitledMenu0", "File", "", false);
    file->Append(
        Item(std::make_shared<fw::MenuItem>(), "FileEndThisRound", "End This Round", "", false));
    // Only the Quit and Help items auto-enable. About is switched on by TestApp whatever window is
    // in front.
    file->Append(
        Item(std::make_shared<fw::QuitMenuItem>(), "FileQuit", "Quit Quorvane", "Cmd+Q", true));
    auto help = Item(std::make_shared<fw::MenuItem>(), "HelpMenu", "Help", "", false);
    help->Append(
        Item(std::make_shared<fw::MenuItem>(), "HelpWith", "Help with Quorvane", "Cmd+H", true));
    help->Append(
        Item(std::make_shared<fw::AppleMenuItem>(), "AppleAbout", "About Quorvane", "", false));
    bar->Append(file);
    bar->Append(help);
    return bar;
}

class TestApp : public fw::Application {
  public:
    void Event_Open() override { events.push_back("app open"); }
    void Event_Close() override { events.push_back("app close"); }
    void Event_EnableMenuItems() override {
        // The item is looked up before use, and About is enabled only if the bar holds it.
        if (auto item = MenuBar()->FindItem("AppleAbout")) item->Enabled = true;
    }
};

// Enables and handles "End This Round" while it is the front window.
class RoundWindow : public fw::ImplicitWindow<RoundWindow> {
  public:
    void AddMenuHandlers() override {
        AddMenuHandler("FileEndThisRound", [] {
            events.push_back("end round");
            return false;  // not handled: the application may handle it too
        });
    }
    void Event_EnableMenuItems() override {
        // There is no null check here: this depends on the bar from MakeMenuBar containing the
        // item.
        fw::AppObject()->MenuBar()->FindItem("FileEndThisRound")->Enabled = true;
    }
    void Event_Close() override { events.push_back("round close"); }
};

class PlainWindow : public fw::ImplicitWindow<PlainWindow> {
  public:
    void Event_Close() override { events.push_back("plain close"); }
};

class MenuTest : public FrameworkTest {
  protected:
    void SetUp() override {
        events.clear();
        // The application's Open event comes after this startup function has run, which is why
        // "startup" is recorded before "app open".
        t::StartApplication([] {
            auto app = std::make_shared<TestApp>();
            app->SetMenuBar(MakeMenuBar());
            app->AddMenuHandler("AppleAbout", [] {
                events.push_back("about");
                return false;
            });
            app->AddMenuHandler("FileEndThisRound", [] {
                events.push_back("app end round");
                return true;
            });
            fw::RegisterAppObject(app);
            events.push_back("startup");
        });
    }
};

}  // namespace

TEST_F(MenuTest, StartUpRunsStartupThenTheApplicationsOpen) {
    EXPECT_EQ(events, (std::vector<std::string>{"startup", "app open"}));
}

TEST_F(MenuTest, ItemEnabledOnlyWhileItsHandlersWindowIsInFront) {
    auto plain = PlainWindow::Instance();
    EXPECT_FALSE(t::MenuItemEnabled("FileEndThisRound"));
    auto round = RoundWindow::Instance();
    EXPECT_TRUE(t::MenuItemEnabled("FileEndThisRound"));
    plain->Show();
    EXPECT_FALSE(t::MenuItemEnabled("FileEndThisRound"));
    fw::ChooseMenuItem("FileEndThisRound");  // disabled: nothing happens
    // Only the two startup events are recorded, so the disabled choice ran no handler.
    EXPECT_EQ(events.size(), 2u);

    round->Show();
    EXPECT_TRUE(t::MenuItemEnabled("FileEndThisRound"));
    fw::ChooseMenuItem("FileEndThisRound");
    // The window's handler returned false, so the application's ran as well.
    EXPECT_EQ(events,
              (std::vector<std::string>{"startup", "app open", "end round", "app end round"}));

    round->Close();
    // With the round window closed, nothing enables the item any more.
    EXPECT_FALSE(t::MenuItemEnabled("FileEndThisRound"));

    // Automatic and application-enabled items whatever window is in front.
    EXPECT_TRUE(t::MenuItemEnabled("FileQuit"));
    EXPECT_TRUE(t::MenuItemEnabled("HelpWith"));
    EXPECT_TRUE(t::MenuItemEnabled("AppleAbout"));
    fw::ChooseMenuItem("AppleAbout");
    EXPECT_EQ(events.back(), "about");
}

TEST_F(MenuTest, ShortcutsUseTheControlKey) {
    EXPECT_EQ(t::MenuItemShortcut("FileQuit"), "Ctrl+Q");
    EXPECT_EQ(t::MenuItemShortcut("HelpWith"), "Ctrl+H");
    EXPECT_EQ(t::MenuItemShortcut("AppleAbout"), "");
}

TEST_F(MenuTest, QuitItemClosesEverythingOnce) {
    auto plain = PlainWindow::Instance();
    auto round = RoundWindow::Instance();
    fw::ChooseMenuItem("FileQuit");
    EXPECT_EQ(t::QuitCode(), 0);
    // The application closes first, then the windows, with the front round window ahead of the
    // plain one.
    EXPECT_EQ(events, (std::vector<std::string>{"startup", "app open", "app close", "round close",
                                                "plain close"}));
    EXPECT_TRUE(t::OpenWindows().empty());
    fw::Quit(5);  // only the first request counts
    EXPECT_EQ(t::QuitCode(), 0);
    // The second quit request neither changes the code nor closes anything again.
    EXPECT_EQ(events.size(), 5u);
}

TEST_F(MenuTest, MenuChosenWhileAHandlerYieldsIsIgnored) {
    auto round = RoundWindow::Instance();
    // Choosing an item that no handler is bound to does nothing and raises no error.
    fw::ChooseMenuItem("HelpWith");  // bound nowhere: nothing, no error
    round->AddMenuHandler("AppleAbout", [] {
        fw::ChooseMenuItem("FileEndThisRound");  // arrives during this handler
        fw::RuntimeBackgroundTask();
        return true;
    });
    fw::ChooseMenuItem("AppleAbout");
    // The nested choice of End This Round was dropped, so neither of its handlers ran. The
    // window's About handler returned true, so the application's About handler did not run either.
    EXPECT_EQ(events, (std::vector<std::string>{"startup", "app open"}));
    EXPECT_EQ(t::UnhandledExceptionCount(), 0);
}

TEST_F(MenuTest, MessagesAddressesAndTheVersionQueryAreRecorded) {
    std::int32_t version = 0;
    // Gestalt reports failure until an answer has been set, then returns that value.
    EXPECT_FALSE(fw::System::Gestalt("sysv", version));
    t::SetGestaltAnswer(0x1069);
    EXPECT_TRUE(fw::System::Gestalt("sysv", version));
    EXPECT_EQ(version, 0x1069);

    fw::MsgBox("Hello");
    fw::ShowURL("mailto:someone@example.org");
    // The message box and the URL are only recorded; nothing is shown or opened.
    EXPECT_EQ(t::MessageBoxes(), std::vector<std::string>{"Hello"});
    EXPECT_EQ(t::OpenedURLs(), std::vector<std::string>{"mailto:someone@example.org"});

    fw::DisableAutoWaitCursor();
    EXPECT_FALSE(t::AutoWaitCursorEnabled());
    fw::EnableAutoWaitCursor();
    EXPECT_TRUE(t::AutoWaitCursorEnabled());
}
