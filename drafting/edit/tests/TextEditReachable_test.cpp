/*
 * Triggers the text and dimension entries of the main window's menus and checks the title of the
 * command each one starts. Entries are looked up by caption after the menus have been flattened,
 * so it does not matter in which submenu one sits. The entry that opens a dialog is judged by the
 * dialog count and by the command stack being back at its old depth.
 */
#include "EditFixture.h"

#include <QAction>
#include <QMenu>
#include <QMainWindow>
#include <QMenuBar>

#include <map>

namespace {

using TextEditReachable = EditCommand;

// Recursion reaches nested submenus, and leaf actions alone are stored. The multimap keeps entries
// that share a caption, where a map would drop the later ones.
void collect(QMenu* menu, std::multimap<QString, QAction*>& out)
{
    for (QAction* a : menu->actions()) {
        if (a->menu())
            collect(a->menu(), out);
        else if (!a->isSeparator())
            out.emplace(a->text(), a);
    }
}

std::multimap<QString, QAction*> menuItems(QMainWindow* w, const QString& top)
{
    std::multimap<QString, QAction*> items;
    for (QAction* a : w->menuBar()->actions())
        if (a->menu() && a->text().startsWith(top))
            collect(a->menu(), items);
    return items;
}

// Whatever was running is cancelled first, so the name returned stems from this action; an empty
// string means that no command level is left.
QString runs(QAction* a)
{
    mdlManageCommand::CancelAllCommands();
    a->trigger();
    QCoreApplication::processEvents();
    const CommandLevel* lv = mdlManageCommand::CurrentLevel();
    return lv ? lv->CommandName : QString();
}

TEST_F(TextEditReachable, MenusStartTheTextAndDimensionEditing)
{
    const auto edit = menuItems(w.get(), QStringLiteral("編集"));
    const auto draw = menuItems(w.get(), QStringLiteral("作図"));
    const std::tuple<const std::multimap<QString, QAction*>*, const char*, const char*> wanted[] = {
        {&edit, "文字編集", "文字列編集"},       {&edit, "文字属性変更", "文字属性変更"},
        {&edit, "文字分解", "文字列分解"},       {&edit, "文字要素分解", "文字列分解"},
        {&draw, "平行寸法", "平行寸法作成"},     {&draw, "寸法値編集", "寸法値編集"},
        {&draw, "寸法属性変更", "寸法属性変更"}, {&draw, "寸法分解", "寸法線分解"},
        {&draw, "下線付き引出文字", "(下線付き)引出文字列作成"}, {&draw, "線上文字", "線上文字列作成"},
        {&draw, "枠内文字", "枠内文字列作成"}, {&draw, "部品名引出", "部品引出し文字列"}};
    for (const auto& [items, item, title] : wanted) {
        auto it = items->find(QString::fromUtf8(item));
        // Stops the test here, because the next line dereferences the iterator.
        ASSERT_NE(it, items->end()) << item;
        EXPECT_EQ(runs(it->second), QString::fromUtf8(title)) << item;
    }
    // The phrase categories open and the command is over once they close.
    auto it = edit.find(QStringLiteral("区分追加"));
    ASSERT_NE(it, edit.end());
    mdlManageCommand::CancelAllCommands();
    // Taken after the cancel, so it is the depth with no command of an earlier entry left running.
    const int depth = mdlManageCommand::CommandStackDepth();
    it->second->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(script.dialogs().size(), 1);
    EXPECT_EQ(mdlManageCommand::CommandStackDepth(), depth);
    EXPECT_FALSE(shownWith(script, QStringLiteral("コマンド未作成"), QStringLiteral("内部エラー")));
}

}  // namespace
