// Menus: the menu model, the menu bar of each window, bringing menus up to date,
// and carrying out a chosen item.
#include "framework/menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <algorithm>

#include "framework/application.h"
#include "framework/internal.h"
#include "framework/runtime.h"

namespace fw {

// Only direct children are searched, null entries are skipped, and when names repeat the first
// child in order wins.
std::shared_ptr<MenuItem> MenuItem::Child(const std::string& name) const {
    for (const auto& item : items_)
        if (item && item->Name == name) return item;
    return nullptr;
}

// Searches depth first: each item is checked before its own children, and a whole earlier subtree
// before later siblings, so with two items of one Name the one in the earlier menu is found.
std::shared_ptr<MenuItem> MenuItem::FindItem(const std::string& name) const {
    for (const auto& item : items_) {
        if (!item) continue;
        if (item->Name == name) return item;
        if (auto found = item->FindItem(name)) return found;
    }
    return nullptr;
}

namespace internal {
namespace {

// Every item, submenus included, falls back to its AutoEnable value; one with AutoEnable false
// stays disabled unless an EnableMenuItems handler turns it on.
void ResetEnabled(MenuItem& menu) {
    for (const auto& item : menu.Items()) {
        if (!item) continue;
        item->Enabled = item->AutoEnable;
        ResetEnabled(*item);
    }
}

void AddItems(QWidget* menu, const MenuItem& model, Window::Impl& impl) {
    for (const auto& item : model.Items()) {
        if (!item) continue;
        // An item with children becomes a submenu and gets no action, so its own Name is never
        // chosen; the submenu runs UpdateMenus as it opens so its items show current enabled
        // states.
        if (!item->Items().empty()) {
            auto* sub = new QMenu(CaptionText(item->Text), menu);
            QObject::connect(sub, &QMenu::aboutToShow, sub, [] { UpdateMenus(); });
            // The widget is either the bar or a submenu built here, so anything that is not a
            // QMenuBar is a QMenu.
            if (auto* bar = qobject_cast<QMenuBar*>(menu))
                bar->addMenu(sub);
            else
                static_cast<QMenu*>(menu)->addMenu(sub);
            AddItems(sub, *item, impl);
            continue;
        }
        auto* action = new QAction(CaptionText(item->Text), menu);
        // The action keeps a copy of the name, not the item: the item is looked up again by name
        // in the model that is current when the action fires.
        const std::string name = item->Name;
        QObject::connect(action, &QAction::triggered, action, [name] { ChooseMenuItem(name); });
        menu->addAction(action);
        // Recorded so that SyncMenuActions can later copy text, shortcut and enabled state from
        // this item to this action.
        impl.actions.emplace_back(action, item);
    }
}

}  // namespace

// Whole words Cmd and Option, in any case, become Ctrl and Alt before Qt parses the text;
// "cmd+shift+S" becomes "Ctrl+shift+S", while "Cmdx" is left alone.
QKeySequence MapShortcut(const std::string& shortcut) {
    QString keys = ToQ(shortcut);
    keys.replace(
        QRegularExpression(QStringLiteral("\\bCmd\\b"), QRegularExpression::CaseInsensitiveOption),
        QStringLiteral("Ctrl"));
    keys.replace(QRegularExpression(QStringLiteral("\\bOption\\b"),
                                    QRegularExpression::CaseInsensitiveOption),
                 QStringLiteral("Alt"));
    return QKeySequence(keys, QKeySequence::PortableText);
}

std::shared_ptr<MenuBar> MenuModelOf(const Window& window) {
    // A window's own menu bar takes precedence over the application's; with neither, or no
    // application object, the result is null.
    if (window.impl().ownMenuBar) return window.impl().ownMenuBar;
    Application* app = AppObject();
    return app ? app->MenuBar() : nullptr;
}

void BuildMenuBar(Window& window) {
    Window::Impl& impl = window.impl();
    auto model = MenuModelOf(window);
    // A window already built from the same non-null model keeps its bar; otherwise the recorded
    // pairs are dropped along with the bar's contents, so none refers to a cleared action.
    if (model == impl.builtMenuModel && (model || !impl.actions.empty())) return;
    QMenuBar* bar = impl.main->menuBar();
    bar->clear();
    impl.actions.clear();
    impl.builtMenuModel = model;
    if (model) AddItems(bar, *model, impl);
    // The new actions get their text, shortcut and enabled state at once rather than at the next
    // update.
    SyncMenuActions();
}

void SyncMenuActions() {
    // Copies Enabled as last set, so UpdateMenus calls this only after the enable handlers have
    // run.
    for (const auto& window : OpenList()) {
        for (auto& [action, item] : window->impl().actions) {
            action->setText(CaptionText(item->Text));
            action->setShortcut(MapShortcut(item->KeyboardShortcut));
            action->setEnabled(item->Enabled);
        }
    }
}

std::shared_ptr<MenuItem> FindMenuItem(const std::string& name) {
    std::shared_ptr<MenuBar> model;
    if (Window* front = FrontWindow()) model = MenuModelOf(*front);
    // With no front window, the application's bar is searched.
    if (!model && AppObject()) model = AppObject()->MenuBar();
    return model ? model->FindItem(name) : nullptr;
}

}  // namespace internal

void UpdateMenus() {
    // Guards against re-entry: a call made while an update is running, from an enable handler or a
    // submenu opening, returns at once.
    static bool updating = false;
    if (updating) return;
    updating = true;
    std::vector<std::shared_ptr<MenuBar>> models;
    // Each distinct model is kept once, so a bar shared by the application and several windows is
    // reset only once.
    auto add = [&](const std::shared_ptr<MenuBar>& m) {
        if (m && std::find(models.begin(), models.end(), m) == models.end()) models.push_back(m);
    };
    Application* app = AppObject();
    if (app) add(app->MenuBar());
    for (const auto& window : internal::OpenList())
        add(window->impl().ownMenuBar);
    for (const auto& model : models)
        internal::ResetEnabled(*model);
    // The application's handler runs before the front window's, so the window's settings win where
    // both touch an item.
    if (app) internal::Dispatch([app] { app->Event_EnableMenuItems(); }, false);
    if (Window* front = FrontWindow())
        internal::Dispatch([front] { front->Event_EnableMenuItems(); }, false);
    internal::SyncMenuActions();
    updating = false;
}

void ChooseMenuItem(const std::string& name) {
    internal::Dispatch(
        [&name] {
            // Enabled states are recomputed first, so a shortcut pressed without the menu being
            // opened is judged by the current state.
            UpdateMenus();
            auto item = internal::FindMenuItem(name);
            if (!item || !item->Enabled) return;
            // A Quit item quits with code 0 without consulting any handler.
            if (item->GetKind() == MenuItem::Kind::Quit) {
                Quit(0);
                return;
            }
            if (Window* front = FrontWindow()) {
                auto& handlers = front->impl().menuHandlers;
                auto it = handlers.find(name);
                // A window handler that returns true consumes the choice; one that returns false,
                // or no handler, passes it to the application's handler.
                if (it != handlers.end() && it->second && it->second()) return;
            }
            auto& appHandlers = internal::AppMenuHandlers();
            auto it = appHandlers.find(name);
            if (AppObject() && it != appHandlers.end() && it->second) it->second();
        },
        true);
}

}  // namespace fw
