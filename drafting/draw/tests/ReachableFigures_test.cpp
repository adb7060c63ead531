/*
 * Triggers entries of the drawing menu in the main window and checks which command is then
 * running. The menu tree is first flattened into a map from text to action, and each wanted entry
 * is looked up there, triggered and compared by command number and title.
 */
#include "DrawFixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <map>

namespace {

using ReachableFigures = DrawCommand;

// Walks submenus recursively and keeps only the entries that can be triggered. A multimap is used
// so that entries with equal text in different submenus do not push each other out.
void collect(QMenu* menu, std::multimap<QString, QAction*>& out)
{
    for (QAction* a : menu->actions()) {
        if (a->menu())
            collect(a->menu(), out);
        else if (!a->isSeparator())
            out.emplace(a->text(), a);
    }
}

TEST_F(ReachableFigures, DrawMenuStartsTheFigureAndFillCommands)
{
    std::multimap<QString, QAction*> items;
    for (QAction* top : w->menuBar()->actions())
        if (top->menu() && top->text().startsWith(QStringLiteral("作図")))
            collect(top->menu(), items);
    const std::tuple<const char*, int, const char*> wanted[] = {
        {"二重線", 204, "幅線作成"},         {"多角形", 216, "多角形作成"},
        {"折線分解", 217, "折線分解"},       {"中心線", 221, "中心線作成"},
        {"ハッチング", 260, "ﾊｯﾁﾝｸﾞ"},       {"塗潰し", 263, "塗潰し"},
        {"中抜き(ハッチング)", 266, "中抜き(ﾊｯﾁﾝｸﾞ)"}, {"中抜き(ペイント)", 268, "中抜き(ﾍﾟｲﾝﾄ)"},
        {"ハッチング分解", 270, "ﾊｯﾁﾝｸﾞ分解"}};
    for (const auto& [item, number, title] : wanted) {
        auto it = items.find(QString::fromUtf8(item));
        ASSERT_NE(it, items.end()) << item;
        // Ends the command of the previous entry. Otherwise an entry that starts nothing could be
        // judged by what was still running.
        mdlManageCommand::CancelAllCommands();
        it->second->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), number) << item;
        // There may be no level if nothing started. The title then compares as empty and the check
        // fails with the entry's name instead of crashing.
        const CommandLevel* lv = mdlManageCommand::CurrentLevel();
        EXPECT_EQ(lv ? lv->CommandName : QString(), QString::fromUtf8(title)) << item;
    }
    // One check after the loop is enough because the script keeps the boxes shown during the whole
    // run.
    EXPECT_FALSE(shownWith(script, QStringLiteral("コマンド未作成"), QStringLiteral("内部エラー")));
}

}  // namespace
