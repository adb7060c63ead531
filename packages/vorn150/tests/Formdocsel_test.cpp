/*
 * Drives the drawing picker TFormDocSelect over a temporary folder of small files: listing,
 * filtering, previewing, creating and deleting. SetFileView fills NpGrid, sets FileName and loads
 * the preview into Drawing, so the files have to exist before it is called. Questions and name
 * dialogs are answered by a MessageScript that must be alive when a button handler runs.
 */
#include "vorn150/drawfile/Formdocsel.h"

#include "sys/MessageService.h"
#include "vorn150/Vorndefp.h"
#include "vorn150d/grid/Exgrid.h"

#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QTemporaryDir>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

class DocSelect : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The closing slash is needed because file names are appended directly.
    QString folder() const { return dir.path() + u'/'; }
    // The default body is a drawing the preview can load; a test that needs an unreadable file
    // passes its own.
    void touch(const QString& name, const QByteArray& body = "2,0,g,0,0,10,10\r\n")
    {
        QFile f(folder() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(body);
    }
    QStringList names(TFormDocSelect& f)
    {
        QStringList out;
        // Row 0 holds the headings. The names are sorted below so that the tests do not depend on
        // the order of the list.
        for (int r = 1; r < f.NpGrid->RowCount(); ++r)
            out << f.NpGrid->Cells(1, r);
        out.sort();
        return out;
    }
};

TEST_F(DocSelect, EmptyFolderListsOneEmptyRow)
{
    TFormDocSelect f;
    f.SetFileView(folder(), QStringLiteral("*.sfi"));
    EXPECT_EQ(f.NpGrid->RowCount(), 2);
    EXPECT_EQ(f.NpGrid->Cells(1, 0), QStringLiteral("名称"));
    EXPECT_EQ(f.NpGrid->Cells(2, 0), QStringLiteral("更新日時"));
    // With no file to choose, the name part is empty and just the folder and the extension remain.
    EXPECT_EQ(f.FileName, folder() + QStringLiteral(".sfi"));
    EXPECT_EQ(f.Drawing, nullptr);
}

TEST_F(DocSelect, FilterWordsAndThePreview)
{
    touch(QStringLiteral("給水1.sfi"));
    touch(QStringLiteral("排水2.sfi"));
    touch(QStringLiteral("other.sfi"));
    TFormDocSelect f;
    // The comma separates alternatives: a file is listed when it contains one of the words, so
    // other.sfi drops out.
    f.FileFilter = QStringLiteral("給水,排水");
    f.SetFileView(folder(), QStringLiteral("*.sfi"));
    QStringList listed = names(f);
    listed.removeAll(QString());   // a skipped last name leaves an empty row
    // Sorting goes by character code, which puts 排 (U+6392) before 給 (U+7D66).
    EXPECT_EQ(listed, (QStringList{"排水2", "給水1"}));
    ASSERT_NE(f.Drawing, nullptr);
    const double s = f.ViewScale;
    f.Button3Click();
    f.Button4Click();
    // The two zoom steps do not cancel out; one of each leaves 0.99 of the scale.
    EXPECT_NEAR(f.ViewScale, s * 0.99, 1e-12);
    f.ViewScale = 2;
    const double x = f.ViewX;
    f.previewPress(10, 10);
    f.previewMove(20, 10);
    f.previewRelease();
    // A drag is divided by the scale: 10 pixels to the right at scale 2 move the view origin by 5
    // to the left.
    EXPECT_DOUBLE_EQ(f.ViewX, x - 5);

    // Confirming closes the window: the preview goes, the chosen name stays for the caller.
    const QString chosen = f.FileName;
    f.accept();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.Drawing, nullptr);
    EXPECT_EQ(f.FileName, chosen);
}

TEST_F(DocSelect, NewNamesAndDuplicates)
{
    touch(QStringLiteral("a.sfi"));
    TFormDocSelect f;
    f.SetFileView(folder(), QStringLiteral("*.sfi"));
    psys::MessageScript script;
    // One click asks until a name is accepted. The existing a and the path ../x each bring up a
    // message, which makes two, and b is then created.
    QStringList typed{"a", "../x", "b"};
    script.onDialog([&](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("name"))->setText(typed.takeFirst());
        return int(QDialog::Accepted);
    });
    f.NpNewButtonClick();
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[0].text, QStringLiteral("名前が重複しています"));
    EXPECT_EQ(script.shown()[0].caption, QStringLiteral("図面作成"));
    EXPECT_EQ(names(f), (QStringList{"a", "b"}));
}

TEST_F(DocSelect, DeleteTakesTheCompanionToo)
{
    touch(QStringLiteral("a.sfi"));
    touch(QStringLiteral("a.drw"));
    TFormDocSelect f;
    f.SetFileView(folder(), QStringLiteral("*.sfi"));
    {
        // The inner block ends the cancelling script before the confirming one is set up.
        psys::MessageScript script;
        script.answer(psys::IDCANCEL);
        f.NpDelButtonClick();
        EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("a.sfi")));
    }
    psys::MessageScript script;
    script.answer(psys::IDOK);
    f.NpDelButtonClick();
    EXPECT_TRUE(script.shown().value(0).text.endsWith(QStringLiteral("を削除します、よろしいですか？")));
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("a.sfi")));
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("a.drw")));
}

TEST_F(DocSelect, AnUnreadablePreviewIsQuietAndLeavesTheNameChosen)
{
    // The record contains 3000000000, more than a signed 32-bit integer can hold. The drawing
    // stays null and no message appears, yet the file remains the chosen one.
    touch(QStringLiteral("bad.sfi"), "10,1,g,,,,0,0,0,0,0,0,0,0,3000000000,10\r\n");
    psys::MessageScript script;
    TFormDocSelect f;
    f.SetFileView(folder(), QStringLiteral("*.sfi"));
    EXPECT_EQ(f.Drawing, nullptr);
    EXPECT_EQ(f.FileName, folder() + QStringLiteral("bad.sfi"));
    EXPECT_TRUE(script.shown().isEmpty());
}

TEST_F(DocSelect, FloorPlanNamesComeFromTheirPanel)
{
    // The application kind is global and this fixture does not restore it, so it is kept here and
    // put back at the end.
    const int kind = PRM.apptype;
    PRM.apptype = 16;
    touch(QStringLiteral("平面図－1階1.sfi"));
    TFormDocSelect f;
    f.SetFileView(folder(), QStringLiteral("*.sfi"));
    psys::MessageScript script;
    // Floor 1 yields 平面図－1階1, which already exists, so the panel is asked again and floor 2 yields
    // the new 平面図－2階1.
    QList<int> floors{1, 2};
    QStringList captions;
    script.onDialog([&](QDialog* d) {
        captions << d->windowTitle();
        // The panel is visible inside the name dialog while it asks, and hidden in the picker
        // again afterwards.
        EXPECT_TRUE(f.HouseNewPanel->isVisibleTo(d));
        f.HouseNewEdit2->setValue(floors.takeFirst());
        return int(mrOk);
    });
    f.NpNewButtonClick();
    // The first proposal is taken; the second is new.
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].text, QStringLiteral("名前が重複しています"));
    EXPECT_EQ(captions, (QStringList{"図面作成", "図面作成"}));
    EXPECT_EQ(names(f), (QStringList{"平面図－1階1", "平面図－2階1"}));
    EXPECT_FALSE(f.HouseNewPanel->isVisibleTo(&f));
    // Cancelling the panel adds nothing.
    script.onDialog([](QDialog*) { return int(mrCancel); });
    f.NpNewButtonClick();
    EXPECT_EQ(names(f).size(), 2);
    PRM.apptype = kind;
}

TEST_F(DocSelect, ColumnsAreFittedAndTheNameColumnFillsTheGrid)
{
    touch(QStringLiteral("a.sfi"));
    TFormDocSelect f;
    f.resize(600, 300);
    f.NpGrid->resize(400, 200);
    f.SetFileView(folder(), QStringLiteral("*.sfi"));
    const QFontMetrics m(f.NpGrid->font());
    EXPECT_GE(f.NpGrid->ColWidths(2), m.horizontalAdvance(f.NpGrid->Cells(2, 1)));
    int total = 4;
    for (int c = 0; c < f.NpGrid->ColCount(); ++c)
        total += f.NpGrid->ColWidths(c) + f.NpGrid->GridLineWidth();
    // Column widths and one grid line per column, added to the starting 4, must fill the width
    // left beside a scroll bar.
    EXPECT_EQ(total, f.NpGrid->width() - f.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

TEST_F(DocSelect, ScreenshotOfTheListAndItsPreview)
{
    const QString path = qEnvironmentVariable("VORN_SCREENSHOT");
    if (path.isEmpty())
        GTEST_SKIP() << "VORN_SCREENSHOT not set";
    touch(QStringLiteral("給水平面図.sfi"),
          "2000,給水－1,給水図,,100,0,0,420,297,0,0,420,297\r\n2,0,g,20,20,400,20\r\n2,0,g,400,20,400,280\r\n"
          "3,0,g,210,150,80\r\n11,0,g,\"給水\",200,150\r\n");
    touch(QStringLiteral("排水平面図.sfi"));
    TFormDocSelect f;
    f.resize(640, 360);
    f.show();
    f.SetFileView(folder(), QStringLiteral("*.sfi"));
    // The window is painted by the event loop, so several rounds run before the screen is grabbed.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->grabWindow(f.winId()).save(path));
}

} // namespace
