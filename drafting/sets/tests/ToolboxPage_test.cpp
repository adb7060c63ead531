/*
 * Changes the toolbox page by command and compares the buttons in the second toolbox before and
 * after. The page name travels in the start record's popup name, and the result is read back from
 * the dock's tool bar and from the main window's current page.
 */
#include "app/tests/StartedProgram.h"

#include "core/mdlManageCommand.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"
#include "sets/clsCmdSWToolBoxChange.h"

#include <QDockWidget>
#include <QToolBar>

namespace {

// Gives the button texts in order, without separators. A missing dock or tool bar gives an empty
// list, which is why the test also asserts that the new page is not empty.
QStringList buttons(frmMain* w)
{
    QStringList out;
    auto* dock = w->findChild<QDockWidget*>(QStringLiteral("toolBox1"));
    if (auto* bar = dock ? qobject_cast<QToolBar*>(dock->widget()) : nullptr)
        for (QAction* a : bar->actions())
            if (!a->isSeparator())
                out << a->text();
    return out;
}

bool changePage(const QString& page)
{
    CommandStartRecord r;
    r.CMDID = clsCmdSWToolBoxChange::Number;
    r.Option.PopupName = page;
    return mdlManageCommand::ExecuteCommand(r);
}

// The item's popup name picks the page; the work record keeps its own toolbox names, and a
// page no definition has leaves the toolbox as it was.
TEST_F(StartedProgram, ToolboxPageChangeShowsTheNamedDefinition)
{
    // Work kinds other than 1 use record 0.
    const short wk = mdlSystemPath::WorkKind() == 1 ? 1 : 0;
    const auto names = mdlWorkFile::Current().Work[size_t(wk)].MenuSets[0].BoxNames;
    const QStringList before = buttons(w.get());
    EXPECT_TRUE(changePage(QStringLiteral("作図")));
    EXPECT_EQ(w->CurrentToolboxPage, QStringLiteral("作図"));
    const QStringList drawing = buttons(w.get());
    EXPECT_FALSE(drawing.isEmpty());
    EXPECT_NE(drawing, before) << "the second toolbox showed another page before";
    EXPECT_EQ(mdlWorkFile::Current().Work[size_t(wk)].MenuSets[0].BoxNames, names);

    EXPECT_TRUE(changePage(QStringLiteral("無いページ")));
    EXPECT_EQ(w->CurrentToolboxPage, QStringLiteral("作図"));
    EXPECT_EQ(buttons(w.get()), drawing);
    EXPECT_TRUE(script.shown().isEmpty());
}

}  // namespace
