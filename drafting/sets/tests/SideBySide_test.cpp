// Several drawings at once: the chosen drawings are shown beside the current one, laid out
// together, and copying then works across the drawing windows.
#include "app/tests/StartedProgram.h"

#include "core/mdlManageCommand.h"
#include "sets/clsCmdSWOtVisDrawFrm.h"
#include "bars/frmSWOtVisDrawFrm.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>

namespace {

struct SideBySide : StartedProgram {
    QStringList ticked;     // the rows the dialog's user ticks
    bool confirm = true;
    QStringList offered;    // the rows the dialog listed, with their boxes as shown
    void SetUp() override
    {
        StartedProgram::SetUp();
        w->resize(1200, 800);
        w->show();
        settle();
        script.onDialog([this](QDialog* d) {
            auto* f = qobject_cast<frmSWOtVisDrawFrm*>(d);
            if (!f)
                return int(QDialog::Rejected);
            offered.clear();
            for (int r = 0; r < f->vas->rowCount(); ++r) {
                const QString name = f->vas->item(r, 1)->text();
                offered << name + (f->vas->item(r, 0)->checkState() == Qt::Checked ? "*" : "");
                f->vas->item(r, 0)->setCheckState(ticked.contains(name) ? Qt::Checked : Qt::Unchecked);
            }
            if (!confirm)
                return int(QDialog::Rejected);
            f->cmdOk();
            return int(QDialog::Accepted);
        });
    }
    void TearDown() override
    {
        mdlManageCommand::CancelAllCommands();
        StartedProgram::TearDown();
    }
    static void settle()
    {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }
    void run()
    {
        mdlManageCommand::ExecuteCommand(clsCmdSWOtVisDrawFrm::Number);
        settle();
    }
    std::vector<::Plotweaver*> visible() const
    {
        std::vector<::Plotweaver*> out;
        for (::Plotweaver* pw : w->DrawForm()->Plotweaver)
            if (pw->isVisible())
                out.push_back(pw);
        return out;
    }
};

TEST_F(SideBySide, ChosenDrawingsShowBesideTheCurrentOneAndNoneShowsItAlone)
{
    ::Plotweaver* current = w->DrawForm()->ActiveControl();
    ASSERT_EQ(visible().size(), 1u);
    ticked = {QStringLiteral("立面図1")};
    run();
    EXPECT_EQ(offered, QStringList({QStringLiteral("立面図1"), QStringLiteral("2階平面図")})) << "every drawing but the current one";
    const auto shown = visible();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(std::find(shown.begin(), shown.end(), current) != shown.end()) << "the current drawing stays";
    EXPECT_EQ(shown[0]->height(), shown[1]->height());
    EXPECT_NEAR(shown[0]->width() + shown[1]->width(), shown[0]->parentWidget()->width(), 1) << "side by side";
    EXPECT_EQ(shown[0]->geometry().intersected(shown[1]->geometry()).width(), 0);
    EXPECT_EQ(mdlManageCommand::CommandStackDepth(), 0);
    if (const QString dir = qEnvironmentVariable("VORN_SCREENSHOT_DIR"); !dir.isEmpty()) {
        EXPECT_TRUE(w->grab().save(dir + QStringLiteral("/side-by-side.png")));
    }

    // With two windows, copying is the copy across drawing windows.
    ASSERT_FALSE(mdlManageCommand::ExecuteCommand(330));
    EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), 337);
    mdlManageCommand::CancelAllCommands();

    // The dialog shows what is shown; 取消 changes nothing.
    confirm = false;
    run();
    EXPECT_EQ(offered, QStringList({QStringLiteral("立面図1*"), QStringLiteral("2階平面図")}));
    EXPECT_EQ(visible().size(), 2u);

    // Nothing ticked: the current drawing alone again, at the whole size.
    confirm = true;
    ticked.clear();
    run();
    ASSERT_EQ(visible().size(), 1u);
    EXPECT_EQ(visible()[0], current);
    EXPECT_EQ(current->width(), current->parentWidget()->width());
    ASSERT_FALSE(mdlManageCommand::ExecuteCommand(330));
    EXPECT_EQ(mdlManageCommand::RunningCommandNumber(), 330);
}

// Three drawings make a grid of two columns; choosing the tab of a drawing that is not shown
// shows it alone.
TEST_F(SideBySide, ThreeDrawingsTileAndAnotherTabShowsAlone)
{
    ticked = {QStringLiteral("立面図1"), QStringLiteral("2階平面図")};
    run();
    auto shown = visible();
    ASSERT_EQ(shown.size(), 3u);
    for (::Plotweaver* pw : shown)
        EXPECT_LE(pw->width(), pw->parentWidget()->width() / 2 + 1);
    w->DrawForm()->TabSelect(QStringLiteral("立面図1"));
    settle();
    EXPECT_EQ(visible().size(), 3u) << "a drawing shown together stays together";
    ticked = {QStringLiteral("1階平面図")};
    run();
    ASSERT_EQ(visible().size(), 2u);
    w->DrawForm()->TabSelect(QStringLiteral("2階平面図"));
    settle();
    ASSERT_EQ(visible().size(), 1u);
    EXPECT_EQ(visible()[0]->objectName(), QStringLiteral("2階平面図"));
}

// The 表示 menu starts it.
TEST_F(SideBySide, TheViewMenuStartsIt)
{
    QAction* entry = nullptr;
    for (QAction* m : w->menuBar()->actions())
        if (m->menu())
            for (QAction* a : m->menu()->actions())
                if (a->text() == QStringLiteral("複数図面表示"))
                    entry = a;
    ASSERT_NE(entry, nullptr);
    ticked = {QStringLiteral("2階平面図")};
    entry->trigger();
    settle();
    EXPECT_EQ(visible().size(), 2u);
}

}  // namespace
