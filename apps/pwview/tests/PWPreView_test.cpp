/*
 * Runs the preview window on a temporary folder of generated drawings and reads back the combo
 * box, the number of live elements and the view area. The samples hold 1, 2 and 3 lines, so the
 * count tells which one was loaded. SetUp writes the files and sets the environment before open()
 * builds a window, since the constructor already reads the folder. Most steps call the window's
 * handlers directly instead of sending mouse or key events.
 */
#include "PWPreView.h"

#include "plotweaver/Plotweaver.h"
#include "sys/MessageService.h"
#include "sys/Profile.h"
#include "text/Cp932.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A drawing of n lines, so that the one shown can be told by its count.
void drawing(const QString& path, int n)
{
    Plotweaver pw;
    // For n = 3 the lines end at (100, 40), (150, 50) and (200, 60), so the drawing is 200 wide
    // and the corners used in the zoom test lie inside it.
    for (int i = 0; i < n; ++i)
        pw.Doc().AddLine(0, i * 10, 100 + i * 50, i * 10 + 40);
    // A failure ends this helper, not its caller, and is still recorded against the running test.
    ASSERT_TRUE(pw.SaveFile(path)) << path.toStdString();
}

struct Area {
    double x1, y1, x2, y2;
};

Area area(Plotweaver* pw)
{
    Area a{};
    pw->GetViewArea(a.x1, a.y1, a.x2, a.y2);
    return a;
}

// Compared exactly on purpose: an ignored click must leave the view untouched, and fitting the
// same drawing again must give the same numbers.
bool same(const Area& a, const Area& b)
{
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

class PWPreViewTest : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString prog, folder, ini;
    psys::MessageScript script;

    void SetUp() override
    {
        prog = tmp.filePath("prog");
        folder = tmp.filePath(QStringLiteral("図面集"));
        QDir().mkpath(prog);
        QDir().mkpath(folder);
        QDir().mkpath(tmp.filePath("common"));
        // Taken back in TearDown, because the environment belongs to the process and would reach
        // the next test.
        qputenv("VORN_COMMON_DOCUMENTS", tmp.filePath("common").toLocal8Bit());
        ini = prog + "/planpick.ini";
        drawing(folder + "/a.sdr", 1);
        drawing(folder + "/b.sdr", 2);
        drawing(folder + "/C.SDR", 3);
        // A copy of a.sdr, so it also counts 1 line; only its index or name tells the two apart.
        QFile::copy(folder + "/a.sdr", folder + "/frame.drf");
        // An empty file with another extension, which must not appear in the list.
        QFile f(folder + "/note.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        psys::clearProfileCache();
    }
    void TearDown() override { qunsetenv("VORN_COMMON_DOCUMENTS"); }

    std::unique_ptr<TPWPreview> open(const QString& arg)
    {
        // prog is passed as the application folder, which makes ini the file the window keeps its
        // position in.
        auto w = std::make_unique<TPWPreview>(arg, prog);
        w->show();
        return w;
    }
    int shown(TPWPreview& w) { return w.PW->Doc().liveCount(); }
};

} // namespace

TEST_F(PWPreViewTest, ListsTheFolderAndShowsTheFirstDrawing)
{
    auto w = open(folder);
    QStringList names;
    for (int i = 0; i < w->FileCombo->count(); ++i)
        names << w->FileCombo->itemText(i);
    // The order ignores letter case: a case-sensitive sort would put "C.SDR" first.
    EXPECT_EQ(names, (QStringList{"a.sdr", "b.sdr", "C.SDR", "frame.drf"}));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ﾌﾟﾚﾋﾞｭｰ:図面集"));
    EXPECT_EQ(w->FileCombo->currentIndex(), 0);
    EXPECT_EQ(shown(*w), 1);

    // Typing a name shows it too; a name that is no drawing leaves the area empty.
    w->FileCombo->setEditText("C.SDR");
    EXPECT_EQ(shown(*w), 3);
    // The file exists but is not listed. The document is cleared before loading, so nothing of
    // C.SDR may remain.
    w->FileCombo->setEditText("note.txt");
    EXPECT_EQ(shown(*w), 0);
    EXPECT_TRUE(script.shown().isEmpty() || script.shown().first().caption != QString());
}

TEST_F(PWPreViewTest, EmptyFolderShowsNothing)
{
    const QString empty = tmp.filePath("empty");
    QDir().mkpath(empty);
    auto w = open(empty);
    EXPECT_EQ(w->FileCombo->count(), 0);
    EXPECT_EQ(shown(*w), 0);
    // With no entries the index stays at -1, and both handlers merely show the empty area again.
    w->ButtonNextClick();
    w->ButtonBackClick();
    EXPECT_EQ(shown(*w), 0);
}

TEST_F(PWPreViewTest, StepsForwardPastTheEndAndBackToTheStart)
{
    auto w = open(folder);
    struct Step {
        bool next;
        int index;
        int lines;
    };
    // The steps run on one window, so each row starts from the index the row before it left
    // behind.
    const Step steps[] = {
        {false, 0, 1}, // "<" at the first drawing reloads it
        {true, 1, 2},  {true, 2, 3}, {true, 3, 1},
        {true, -1, 0}, // past the last: nothing chosen, the area empty
        {true, 0, 1},  // and then the first again
        {true, 1, 2},  {false, 0, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.index);
        if (s.next)
            w->ButtonNextClick();
        else
            w->ButtonBackClick();
        EXPECT_EQ(w->FileCombo->currentIndex(), s.index);
        EXPECT_EQ(shown(*w), s.lines);
    }
    w->PWKeyDown(39, 0);
    EXPECT_EQ(w->FileCombo->currentIndex(), 1);
    w->PWKeyDown(37, 0);
    EXPECT_EQ(w->FileCombo->currentIndex(), 0);
}

TEST_F(PWPreViewTest, TwoClickZoomIgnoresACornerInLineWithTheFirst)
{
    auto w = open(folder);
    w->resize(400, 300);
    w->FileCombo->setEditText("C.SDR");
    // Measured after the resize and the change of drawing, since both fit the view anew.
    const Area fitted = area(w->PW);

    w->PWButtonDown(1, 10, 10, 0);
    w->PWButtonDown(1, 10, 50, 0); // same x
    EXPECT_EQ(w->ClickCount, 1);
    EXPECT_TRUE(same(area(w->PW), fitted));
    w->PWButtonDown(1, 40, 10, 0); // same y
    EXPECT_EQ(w->ClickCount, 1);
    EXPECT_TRUE(same(area(w->PW), fitted));

    w->PWButtonDown(1, 60, 40, 0); // spans a rectangle with the first corner
    EXPECT_EQ(w->ClickCount, 0);
    const Area zoomed = area(w->PW);
    EXPECT_FALSE(same(zoomed, fitted));
    // The view may be larger than the rectangle, so the test asks only that it covers x from 10 to
    // 60 and is narrower than the fitted one. The smaller and larger x are picked out so that the
    // direction of the axis does not matter.
    EXPECT_LE(qMin(zoomed.x1, zoomed.x2), 10.0 + 1e-9);
    EXPECT_GE(qMax(zoomed.x1, zoomed.x2), 60.0 - 1e-9);
    EXPECT_LT(qAbs(zoomed.x2 - zoomed.x1), qAbs(fitted.x2 - fitted.x1));

    // A right click after one corner shows the whole drawing and forgets the corner.
    w->PWButtonDown(1, 20, 20, 0);
    w->PWButtonDown(2, 0, 0, 0);
    EXPECT_EQ(w->ClickCount, 0);
    EXPECT_TRUE(same(area(w->PW), fitted));
    // This press shares x = 20 with the forgotten corner. Had that corner been kept, ClickCount
    // would still be 1 but FirstY would be 20, which is why the stored values are checked as well.
    w->PWButtonDown(1, 20, 30, 0);
    EXPECT_EQ(w->ClickCount, 1);
    EXPECT_DOUBLE_EQ(w->FirstX, 20);
    EXPECT_DOUBLE_EQ(w->FirstY, 30);
}

TEST_F(PWPreViewTest, CtrlLLoadsAFileOverTheShownOneWithoutFitting)
{
    auto w = open(folder);
    // Zoomed in first, so that an unwanted fit after the load would show up as a changed area.
    w->PWButtonDown(1, 10, 10, 0);
    w->PWButtonDown(1, 30, 30, 0);
    const Area zoomed = area(w->PW);
    const QString other = tmp.filePath("other.sdr");
    drawing(other, 5);
    w->OpenDialog = [&] { return other; };
    w->PWKeyDown(76, 0); // without Ctrl: nothing
    EXPECT_EQ(shown(*w), 1);
    w->PWKeyDown(76, 4);
    EXPECT_EQ(shown(*w), 6); // loaded over the shown drawing, not in its place
    EXPECT_TRUE(same(area(w->PW), zoomed));
    EXPECT_EQ(w->FileCombo->currentText(), "a.sdr");
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ﾌﾟﾚﾋﾞｭｰ:図面集"));
    w->OpenDialog = [] { return QString(); }; // cancelled
    w->PWKeyDown(76, 4);
    EXPECT_EQ(shown(*w), 6);
}

TEST_F(PWPreViewTest, WindowPositionIsKeptInAnExistingSelectionFileOnly)
{
    {
        // The window is closed and destroyed within this block, before the file is created below.
        auto w = open(folder);
        EXPECT_EQ(w->App.PLANPICK, ini);
        w->close();
    }
    EXPECT_FALSE(QFile::exists(ini)); // no stub is made

    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The [Filename] section is there to show that storing the position leaves other entries
    // alone.
    f.write(ptext::toCp932(QStringLiteral("[Filename]\r\nName=上水\r\n[PWPreView]\r\nformpos=40,50,500,300\r\n")));
    f.close();
    // The file was written directly through QFile, so cached profile contents must be dropped
    // before the window reads it.
    psys::clearProfileCache();
    auto w = std::make_unique<TPWPreview>(folder, prog);
    // The stored numbers are left, top, width and height: 40,50,500,300 gives the position (40,
    // 50) and the size 500 by 300.
    EXPECT_EQ(w->geometry().size(), QSize(500, 300));
    EXPECT_EQ(w->pos(), QPoint(40, 50));
    w->show();
    w->resize(520, 310);
    w->PWKeyDown(27, 0); // Esc closes
    EXPECT_FALSE(w->isVisible());
    const QString pos = psys::GetPrivateProfileString("PWPreView", "formpos", "", ini);
    // Only the size is compared, as a window system may move a window when it is shown.
    EXPECT_TRUE(pos.endsWith(",520,310")) << pos.toStdString();
    EXPECT_EQ(psys::GetPrivateProfileString("Filename", "Name", "", ini), QStringLiteral("上水"));
}
