/*
 * Checks that drawing commands can be started from the toolbox buttons and from the drawing menu.
 * Both tests gather actions by their visible text, trigger them one at a time through a common
 * helper and compare the title of the command that is then current. Since two entries share a
 * title, the command number settles that case.
 */
#include "DrawFixture.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <map>

namespace {

using Reachable = DrawCommand;

// Descends into submenus, leaves out separators and keeps entries with equal text side by side.
void collect(QMenu* menu, std::multimap<QString, QAction*>& out)
{
    for (QAction* a : menu->actions()) {
        if (a->menu())
            collect(a->menu(), out);
        else if (!a->isSeparator())
            out.emplace(a->text(), a);
    }
}

// The command that runs once the item is chosen, by its title.
QString runs(QAction* a)
{
    // Clears what the last action started, so the returned title can only come from this one.
    mdlManageCommand::CancelAllCommands();
    a->trigger();
    // Lets queued events run before the level is read, in case the start is not finished when the
    // trigger returns.
    QCoreApplication::processEvents();
    const CommandLevel* lv = mdlManageCommand::CurrentLevel();
    // An empty title stands for no running command, so a dead entry fails the comparison without a
    // null access.
    return lv ? lv->CommandName : QString();
}

TEST_F(Reachable, ToolboxButtonsStartTheDrawingCommands)
{
    std::multimap<QString, QAction*> buttons;
    // The buttons sit in toolbars that are the content of dock widgets. Docks with some other
    // content fail the cast and are passed over.
    for (QDockWidget* d : w->findChildren<QDockWidget*>())
        if (auto* bar = qobject_cast<QToolBar*>(d->widget()))
            for (QAction* a : bar->actions())
                buttons.emplace(a->text(), a);
    const std::pair<const char*, const char*> wanted[] = {
        {"線", "線分作成"}, {"連続線", "連続線作成"}, {"矩形", "四角作成"}, {"円", "円作成"}, {"円弧", "円弧作成"}};
    for (const auto& [button, title] : wanted) {
        auto it = buttons.find(QString::fromUtf8(button));
        // Must come before the action is used, because the end iterator cannot be dereferenced.
        ASSERT_NE(it, buttons.end()) << button;
        EXPECT_EQ(runs(it->second), QString::fromUtf8(title)) << button;
    }
    EXPECT_FALSE(shownWith(script, QStringLiteral("コマンド未作成"), QStringLiteral("内部エラー")));
}

TEST_F(Reachable, DrawMenuStartsEveryDrawingCommand)
{
    std::multimap<QString, QAction*> items;
    // Only the start of the menu's text is compared, so whatever follows the word does not matter.
    for (QAction* top : w->menuBar()->actions())
        if (top->menu() && top->text().startsWith(QStringLiteral("作図")))
            collect(top->menu(), items);
    const std::pair<const char*, const char*> wanted[] = {
        {"線", "線分作成"},       {"傾線", "傾線作成"},        {"垂線", "垂線作成"},
        {"平行線", "平行線作成"}, {"連続線", "連続線作成"}, {"矩形", "四角作成"},        {"長方形", "長方形作成"},
        {"点", "点作成"},         {"円", "円作成"},            {"楕円", "楕円作成"},
        {"円弧", "円弧作成"},     {"3点円弧", "3点円弧作成"}, {"スプライン曲線", "曲線作成"},
        {"ベジェ曲線", "曲線作成"}, {"文字", "文字列作成"},      {"引出文字", "引出文字列作成"},
        {"矢印", "矢印作成"}};
    for (const auto& [item, title] : wanted) {
        auto it = items.find(QString::fromUtf8(item));
        ASSERT_NE(it, items.end()) << item;
        EXPECT_EQ(runs(it->second), QString::fromUtf8(title)) << item;
    }
    // The menu reaches the two curves as two commands.
    runs(items.find(QStringLiteral("ベジェ曲線"))->second);
    // The spline and Bezier entries both run under the title 曲線作成, so the loop above would also
    // pass if they started the same command. The number tells them apart.
    EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), 236);
    EXPECT_FALSE(shownWith(script, QStringLiteral("コマンド未作成"), QStringLiteral("内部エラー")));
}

}  // namespace
