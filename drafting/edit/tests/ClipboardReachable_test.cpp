/*
 * Starts clipboard, picture and pop commands through the entries of the 編集 menu and reads from the
 * command stack which command came up. A recursive walk turns the menu tree into a map from entry
 * text to action. The tests look an entry up there, trigger it and let queued events run before
 * they read the stack or the drawing. The second test goes on to place a paste with a click and
 * then checks the drawing's current and pushed attributes.
 */
#include "EditFixture.h"

#include "edit/clsCmdEditCopyClipPast.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <map>

namespace {

using ClipboardReachable = EditCommand;

// Walks depth first and records leaves only, so an action that opens a submenu is not listed
// itself. Entries with equal text in different submenus all stay in the multimap.
void collect(QMenu* menu, std::multimap<QString, QAction*>& out)
{
    for (QAction* a : menu->actions()) {
        if (a->menu())
            collect(a->menu(), out);
        else if (!a->isSeparator())
            out.emplace(a->text(), a);
    }
}

TEST_F(ClipboardReachable, TheEditMenuStartsTheClipboardPictureAndPopCommands)
{
    std::multimap<QString, QAction*> items;
    for (QAction* a : w->menuBar()->actions())
        if (a->menu() && a->text().startsWith(QStringLiteral("編集")))
            collect(a->menu(), items);
    // The paste needs something on the clipboard to stay on the stack.
    pw->ClipboardCopy(1, {lineOn(0, 0, 0, 10, 0)}, 0, 0);
    // Menu text first, expected CommandName second. Both pastes share one CommandName, so the name
    // cannot tell plan from elevation; PasteKindOf below does, with 0 for 平面貼り付け and 1 for 立面貼り付け.
    const std::pair<const char*, const char*> wanted[] = {
        {"クリップボードコピー", "クリップボードコピー"}, {"平面貼り付け", "クリップボード貼り付け"},
        {"立面貼り付け", "クリップボード貼り付け"},       {"メタファイルコピー", "ﾒﾀﾌｧｲﾙｺﾋﾟｰ"},
        {"BMPコピー", "BMPコピー"},                       {"領域ポップイン", "領域ポップイン"},
        {"領域ポップアウト", "領域ポップアウト"}};
    for (const auto& [item, title] : wanted) {
        const auto it = items.find(QString::fromUtf8(item));
        ASSERT_NE(it, items.end()) << item;
        mdlManageCommand::CancelAllCommands();
        it->second->trigger();
        QCoreApplication::processEvents();
        const CommandLevel* lv = mdlManageCommand::CurrentLevel();
        EXPECT_EQ(lv ? lv->CommandName : QString(), QString::fromUtf8(title)) << item;
        // The paste reads plan or elevation from the item that started it.
        if (QString::fromUtf8(item).endsWith(QStringLiteral("貼り付け")) && lv) {
            EXPECT_EQ(clsCmdEditCopyClipPast::PasteKindOf(lv->Title + lv->CommandRecordText),
                      QString::fromUtf8(item).startsWith(QStringLiteral("立面")) ? 1 : 0)
                << item;
        }
    }
    mdlManageCommand::CancelAllCommands();
}

// A paste of several figures leaves the drawing's attributes as it found them: the current ones
// and what the caller pushed before it.
TEST_F(ClipboardReachable, PasteKeepsTheCallersAttributes)
{
    std::multimap<QString, QAction*> items;
    for (QAction* a : w->menuBar()->actions())
        if (a->menu() && a->text().startsWith(QStringLiteral("編集")))
            collect(a->menu(), items);
    const auto paste = items.find(QStringLiteral("平面貼り付け"));
    ASSERT_NE(paste, items.end());
    pw->ClipboardCopy(2, {lineOn(0, 0, 0, 10, 0), lineOn(0, 0, 5, 10, 5)}, 0, 0);
    const size_t before = doc->DrawElements().numbers().size();
    doc->LineColor(3);
    doc->PushAttr();
    // Colour 3 is on the attribute stack and 5 is current. Because the two differ, a paste that
    // pops once too often or leaves its own colour behind fails one of the two checks at the end.
    doc->LineColor(5);
    mdlManageCommand::CancelAllCommands();
    paste->second->trigger();
    QCoreApplication::processEvents();
    mdlManageCommand::SendEventAction(EvtButtonDown, QString(), 0, BtnLeft, 40, 40);
    mdlManageCommand::CancelAllCommands();
    EXPECT_EQ(doc->DrawElements().numbers().size(), before + 2);
    EXPECT_EQ(doc->LineColor(), 5);
    doc->PopAttr();
    EXPECT_EQ(doc->LineColor(), 3);
}

}  // namespace
