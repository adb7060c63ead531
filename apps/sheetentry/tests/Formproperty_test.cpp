/*
 * Tests the property form's page table, its file dialogs and its printing. Pages are built on the
 * heap and handed to the table, which numbers them per template file and keeps a selected index
 * beside a current-page pointer. The print tests send jobs to a PDF and read the page sizes back
 * out of it, while dialogs are answered by a script that returns 1 for confirm and 2 for cancel.
 * Printing also goes through the shared view state, so several tests check that it is left ready
 * for the screen.
 */
#include "Formproperty.h"

#include "SheetFixture.h"
#include "sys/MessageService.h"
#include "vorn150/drawfile/Drawmain.h"
#include "vorn150/drawfile/Formdocsel.h"
#include "vorn150d/UtildIni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QProcess>
#include <QSpinBox>
#include <QStandardPaths>

namespace {

// Builds a page on the heap, because the table it is inserted into takes it over. The file name
// decides the series it is numbered in; width and height are given separately from the paper name
// and are not checked against it.
DRAW2* newPage(const QString& file, const QString& paper = QStringLiteral("A4"), double w = 210, double h = 297)
{
    auto* d = new DRAW2;
    d->ファイル = file;
    d->用紙サイズ = paper;
    d->幅 = w;
    d->高さ = h;
    return d;
}

// The page sizes of a PDF in points, read from its page objects' MediaBox entries.
QList<QSizeF> mediaBoxes(const QString& path)
{
    QFile f(path);
    // EXPECT rather than ASSERT: gtest's fatal assertions return without a value, so they cannot
    // be used in a function that returns one.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    // Latin-1 maps each byte to one character, so binary streams in the PDF cannot upset the
    // decoding and the plain-text page objects stay searchable.
    const QString text = QString::fromLatin1(f.readAll());
    QList<QSizeF> boxes;
    static const QRegularExpression re(
        QStringLiteral(R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])"));
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // A box is given as two corners, so the size is their difference: [0 0 595 842] gives 595
        // x 842.
        boxes << QSizeF(m.captured(3).toDouble() - m.captured(1).toDouble(),
                        m.captured(4).toDouble() - m.captured(2).toDouble());
    }
    return boxes;
}

// The page sizes in points that an outside reader (poppler's pdfinfo) gives.
QList<QSizeF> pdfinfoSizes(const QString& path, int pages)
{
    QProcess p;
    // With an explicit page range pdfinfo prints one size line per page, "Page 1 size: ...", which
    // is the form the pattern below expects. Callers look for the program first, as starting an
    // empty path would fail the wait.
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")),
            {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QString::number(pages), path});
    EXPECT_TRUE(p.waitForFinished(30000));
    QList<QSizeF> sizes;
    static const QRegularExpression re(QStringLiteral(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+))"));
    for (auto it = re.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
        const auto m = it.next();
        sizes << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return sizes;
}

} // namespace

// Fixture with an empty page table for each test; the print tests extend it.
class PageSet : public SheetFixture {
protected:
    TFormFormProprerty form;
    // The number of each page in table order, so one comparison checks both the order and the
    // numbering.
    QList<int> numbers() const
    {
        QList<int> n;
        for (int i = 0; i < form.pageCount; ++i)
            n << form.pageNoOf(form.pages[i]);
        return n;
    }
};

TEST_F(PageSet, PagesAreNumberedWithinTheirSeriesAndNeverRenumbered)
{
    for (int i = 0; i < 3; ++i)
        form.pageInsert(form.pageCount, newPage("表紙.sfi"));
    EXPECT_EQ(numbers(), (QList<int>{0, 1, 2}));
    form.pageRemove(1);
    form.pageInsert(form.pageCount, newPage("表紙.sfi"));
    // The new page gets one more than the highest number in use: with 0 and 2 left it becomes 3,
    // not the freed 1 and not the count 2.
    EXPECT_EQ(numbers(), (QList<int>{0, 2, 3}));

    // Another series numbers on its own; a page placed first still gets its series' next number.
    form.pageInsert(0, newPage("平面図.sfi"));
    form.pageInsert(0, newPage("表紙.sfi"));
    // From the left: 表紙 inserted last gets 4 after 3, 平面図 starts its own series at 0, and the
    // older pages keep 0, 2 and 3.
    EXPECT_EQ(numbers(), (QList<int>{4, 0, 0, 2, 3}));
    // The return value is the index actually used: with five pages in the table, 99 becomes 5. It
    // is the second 平面図, so its number is 1.
    EXPECT_EQ(form.pageInsert(99, newPage("平面図.sfi")), 5);  // past the end goes last
    EXPECT_EQ(numbers().last(), 1);
}

TEST_F(PageSet, SelectionStepsSwapsAndTellsTheInputForm)
{
    // The input form has to exist before it is linked; from then on selecting a page passes the
    // index on to it and to its calculation form.
    init("[items]\r\n");
    form.inputForm = f.get();
    for (int i = 0; i < 3; ++i)
        form.pageAddDrawing(newPage("表紙.sfi"));
    DRAW2* second = form.pages[1];
    EXPECT_EQ(form.pageSelect(1), second);
    EXPECT_EQ(f->pageIndex, 1);
    EXPECT_EQ(f->calcForm->Page, 1);
    // An index past the end clears the current page but leaves pageIndex where it was, so the two
    // can disagree until the next valid selection.
    EXPECT_EQ(form.pageSelect(3), nullptr);
    EXPECT_EQ(form.currentPage, nullptr);
    EXPECT_EQ(form.pageIndex, 1);

    form.pageSelect(0);
    // Stepping stops at the ends: going back from page 0 or on from the last returns the page
    // already selected instead of null.
    EXPECT_EQ(form.pagePrev(), form.pages[0]);
    EXPECT_EQ(form.pageIndex, 0);
    form.MPageSwapPrevClick();  // first page backwards: nothing
    EXPECT_EQ(form.pages[1], second);
    form.pageSelect(2);
    EXPECT_EQ(form.pageNext(), form.pages[2]);
    form.MPageSwapNextClick();  // last page forwards: nothing
    EXPECT_EQ(form.pages[1], second);

    form.pageSelect(1);
    form.MPageSwapNextClick();
    EXPECT_EQ(form.pages[2], second);
    // The selection moves with the page: the same page stays current while its index goes from 1
    // to 2.
    EXPECT_EQ(form.currentPage, second);
    EXPECT_EQ(form.pageIndex, 2);
    form.MPageSwapPrevClick();
    EXPECT_EQ(form.pages[1], second);
    EXPECT_EQ(form.pageIndex, 1);
}

TEST_F(PageSet, RemovingAndDeleting)
{
    // With nothing to remove, the index passed in comes back unchanged.
    EXPECT_EQ(form.pageRemove(4), 4);  // empty table
    form.pageInsert(0, newPage("a"));
    form.pageInsert(1, newPage("a"));
    form.pageInsert(2, newPage("a"));
    // Removing the last of three returns 1, the index of the page that is now last.
    EXPECT_EQ(form.pageRemove(2), 1);
    EXPECT_EQ(form.pageCount, 2);
    form.pageClear();
    EXPECT_EQ(form.pageCount, 0);
    // Clearing leaves pageIndex at 0, while deleting the only page below leaves -1. Code that
    // needs to know whether a page is selected should look at currentPage or pageCount.
    EXPECT_EQ(form.pageIndex, 0);

    form.pageInsert(0, newPage("a"));
    form.pageSelect(0);
    form.pageDelete();
    EXPECT_EQ(form.pageCount, 0);
    EXPECT_EQ(form.pageIndex, -1);
    EXPECT_EQ(form.currentPage, nullptr);
    EXPECT_EQ(form.pageNext(), nullptr);
    EXPECT_EQ(form.pagePrev(), nullptr);
}

TEST_F(PageSet, AFullTableRefusesThePageWithAMessage)
{
    // Fills the table up to its limit, so that the next insert is the first one refused.
    for (int i = 0; i < TFormFormProprerty::kMaxPages; ++i)
        form.pageInsert(i, newPage("a"));
    psys::MessageScript script;
    DRAW2* extra = newPage("a");
    EXPECT_EQ(form.pageInsert(0, extra), -1);
    EXPECT_EQ(form.pageCount, TFormFormProprerty::kMaxPages);
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_TRUE(script.shown()[0].text.contains("1024"));
    // A refused page was not taken over and still belongs to the caller, so it is deleted here;
    // inserted pages are not.
    delete extra;
}

TEST_F(PageSet, SameSheetAddsAFreshCopyOfTheCurrentTemplate)
{
    DRAW2 tpl;
    tpl.ファイル = "表紙.sfi";
    tpl.幅 = 210;
    tpl.高さ = 297;
    // The template must be on disk under area/, because adding the same sheet reads the file again
    // rather than copying the page in memory.
    draw_save(&tpl, r + "area/表紙.sfi");
    form.pageAddSameSheet();  // no current page: nothing
    EXPECT_EQ(form.pageCount, 0);
    DRAW2* page = nullptr;
    ASSERT_EQ(draw_load2(page, r + "area/表紙.sfi", true), 1);
    // The bare file name puts the page in the 表紙 series, and filePathOf resolves it to the area/
    // path checked at the end.
    page->ファイル = "表紙.sfi";
    form.pageAddDrawing(page);
    form.pageSelect(0);
    form.pageAddSameSheet();
    ASSERT_EQ(form.pageCount, 2);
    // The added page is selected at once. As the second page of its series it gets number 1.
    EXPECT_EQ(form.pageIndex, 1);
    EXPECT_EQ(form.currentPage, form.pages[1]);
    EXPECT_EQ(form.pageNoOf(form.pages[1]), 1);
    EXPECT_EQ(form.filePathOf(form.pages[1]), r + "area/表紙.sfi");
}

// Both a null pointer and a default text box are turned away with -1, without a dialog having been
// scripted.
TEST_F(PageSet, FrameFormEditTakesOnlyFrameTexts)
{
    TEXTBOX plain;
    EXPECT_EQ(form.frameFormEdit(nullptr), -1);
    EXPECT_EQ(form.frameFormEdit(&plain), -1);
}

// Adds a settings file and a PDF target to the page-table fixture. Selecting the PDF here means a
// test that presses OK writes to that file and not to a real printer.
class PagePrint : public PageSet {
protected:
    void SetUp() override
    {
        PageSet::SetUp();
        PRM.INIFILE = r + "sheetentry.ini";
        write("sheetentry.ini", "[common]\r\n");
        pdf = r + "out.pdf";
        // A fatal failure in SetUp makes gtest skip the test body, so nothing is printed if the
        // PDF target could not be selected.
        ASSERT_TRUE(form.printer.selectPdf(pdf));
    }
    QString ini(const QString& key) const
    {
        return Utild::GetIniString(QStringLiteral("common"), key, PRM.INIFILE);
    }
    QString pdf;
};

TEST_F(PagePrint, PaperPerPageGivesA4ThenA3InOneJob)
{
    form.pageAddDrawing(newPage("表紙.sfi", "A4", 210, 297));
    form.pageAddDrawing(newPage("平面図.sfi", "A3", 297, 420));
    form.pages[1]->用紙方向 = 0;  // keeps the printer's orientation
    // With this box ticked each page picks its own paper size, which is what lets one job hold
    // both A4 and A3.
    form.PrintDrawSizeCheck->setChecked(true);
    // The range is normally set when the dialog opens; here OK is pressed without it, so the
    // limits are set by hand before the values.
    form.PrintStartUpDown->setRange(1, 2);
    form.PrintEndUpDown->setRange(1, 2);
    form.PrintEndUpDown->setValue(2);
    form.PrintOkButtonClick();
    EXPECT_TRUE(form.lastPrintError.isEmpty()) << form.lastPrintError.toStdString();
    // The file is read directly, and also through pdfinfo where that is installed. Both readings
    // have to meet the same checks.
    QList<QList<QSizeF>> readings{mediaBoxes(pdf)};
    if (!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        readings << pdfinfoSizes(pdf, 2);
    for (const QList<QSizeF>& boxes : readings) {
        ASSERT_EQ(boxes.size(), 2);
        // Points are mm / 25.4 * 72: 210 mm is 595.3, 297 mm is 841.9 and 420 mm is 1190.6. The
        // tolerance of one point leaves room for rounding.
        EXPECT_NEAR(boxes[0].width(), 595.3, 1.0);
        EXPECT_NEAR(boxes[0].height(), 841.9, 1.0);
        EXPECT_NEAR(boxes[1].width(), 841.9, 1.0);
        EXPECT_NEAR(boxes[1].height(), 1190.6, 1.0);
    }
    // The screen draws from the same view state, so the print flag and pen factor must be back at
    // their resting values after the job.
    EXPECT_EQ(draw_viewstat()->printing, 0);
    EXPECT_EQ(draw_viewstat()->penFactor, -1.0);
    EXPECT_EQ(form.currentPage, form.pages[1]);  // the last printed page stays current
}

TEST_F(PagePrint, HookRunsBeforeEveryPageAndRangeIsClipped)
{
    for (int i = 0; i < 3; ++i)
        form.pageAddDrawing(newPage("表紙.sfi"));
    QList<int> hooked;
    // The hook runs with its page already selected and the print flag already set, so it can tell
    // printing from screen drawing.
    form.MDrawFormClick = [&](QObject* sender) {
        EXPECT_EQ(sender, &form);
        EXPECT_EQ(draw_viewstat()->printing, 1);
        hooked << form.pageIndex;
    };
    form.PrintStartUpDown->setRange(1, 9);
    form.PrintEndUpDown->setRange(1, 9);
    form.PrintStartUpDown->setValue(2);
    form.PrintEndUpDown->setValue(9);  // beyond the table: clipped to the last page
    form.PrintOkButtonClick();
    // Page numbers in the dialog count from 1, indexes from 0: 2 to 9 with three pages becomes 2
    // to 3, which is indexes 1 and 2.
    EXPECT_EQ(hooked, (QList<int>{1, 2}));
    EXPECT_EQ(mediaBoxes(pdf).size(), 2);

    // A start after the end prints nothing and begins no job.
    QFile::remove(pdf);
    hooked.clear();
    form.PrintStartUpDown->setValue(3);
    form.PrintEndUpDown->setValue(2);
    form.PrintOkButtonClick();
    EXPECT_TRUE(hooked.isEmpty());
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(draw_viewstat()->printing, 0);
}

TEST_F(PagePrint, DialogStoresItsFieldsWhicheverButtonClosesIt)
{
    for (int i = 0; i < 3; ++i)
        form.pageAddDrawing(newPage("表紙.sfi"));
    form.pageSelect(0);
    psys::MessageScript script;
    // One row per closing button: 2 cancels, 1 confirms, and both must store the fields. The
    // stored line is line width, x, y and the fit box, written as -1 when ticked and 0 when not.
    struct Case {
        const char* line;
        const char* x;
        const char* y;
        bool fit;
        int result;
        const char* stored;
    } cases[] = {
        {"0.10", "5", "0", true, 2, R"("0.10","5","0",-1)"},
        {"0.25", "-3.5", "12", false, 1, R"("0.25","-3.5","12",0)"},
    };
    for (const Case& c : cases) {
        // The captured row changes with the loop, so the callback is set again for each dialog.
        script.onDialog([&](QDialog*) {
            // The dialog opens on the whole range, with the stored figures.
            EXPECT_EQ(form.PrintStartUpDown->value(), 1);
            EXPECT_EQ(form.PrintEndUpDown->value(), 3);
            EXPECT_EQ(form.PrintEndUpDown->maximum(), 3);
            EXPECT_EQ(form.PrintStartUpDown->maximum(), 3);
            form.PrintLineUD->setValue(QString(c.line).toDouble());
            form.PrintXEdit->setText(c.x);
            form.PrintYEdit->setText(c.y);
            form.PrintScaleCheck->setChecked(c.fit);
            return c.result;
        });
        // Only the return value depends on the button; the ini line checked next is written in
        // both cases.
        EXPECT_EQ(form.printDialog(), c.result == 1);
        EXPECT_EQ(ini("print"), c.stored);
    }
    // Reopening restores the first three fields.
    script.onDialog([&](QDialog*) {
        EXPECT_EQ(form.PrintLineUD->text(), "0.25");
        EXPECT_EQ(form.PrintXEdit->text(), "-3.5");
        EXPECT_EQ(form.PrintYEdit->text(), "12");
        return 2;
    });
    form.printDialog();
}

// The settings file has a [common] section but no "print" key, so the figures checked here are the
// form's own defaults.
TEST_F(PagePrint, AbsentSettingsOpenWithDefaults)
{
    form.pageAddDrawing(newPage("表紙.sfi"));
    psys::MessageScript script;
    script.onDialog([&](QDialog* d) {
        // With VORN_SCREENSHOT set, the dialog is saved beside that file as <name>-print.png.
        if (const QString path = qEnvironmentVariable("VORN_SCREENSHOT"); !path.isEmpty()) {
            const QFileInfo fi(path);
            d->show();
            EXPECT_TRUE(d->grab().save(fi.path() + "/" + fi.completeBaseName() + "-print.png"));
        }
        EXPECT_EQ(form.PrintLineUD->text(), "0.10");
        EXPECT_EQ(form.PrintXEdit->text(), "0");
        EXPECT_EQ(form.PrintYEdit->text(), "0");
        return 2;
    });
    EXPECT_FALSE(form.printDialog());
}

TEST_F(PagePrint, PrintAreaFollowsOffsetsAndPage)
{
    form.pageAddDrawing(newPage("表紙.sfi", "A4", 210, 297));
    form.pageSelect(0);
    form.PrintXEdit->setText("5");
    form.PrintYEdit->setText("7");
    // Reads the offset fields and the printer's figures and stores the printable area in the
    // shared view state.
    form.printerCaps();
    const pprint::DeviceCaps c = form.printer.caps();
    // Turns the unprintable margin from dots into mm: 100 dots on a printer with 2000 dots over
    // 200 mm is 10 mm.
    const double ox = c.physicalOffsetX * c.horzSize / c.horzRes;
    const double oy = c.physicalOffsetY * c.vertSize / c.vertRes;
    const DRECT& a = draw_viewstat()->area;
    EXPECT_DOUBLE_EQ(a.left, 5 + ox);
    // Page y runs upwards, so the top edge is the page height less the margin and the offset, and
    // the bottom is the top minus the printable height.
    EXPECT_DOUBLE_EQ(a.top, 297 - oy - 7);
    EXPECT_DOUBLE_EQ(a.right, a.left + c.horzSize);
    EXPECT_DOUBLE_EQ(a.bottom, a.top - c.vertSize);
}

TEST_F(PageSet, PageFileDialogsInsertBeforeAddAfterAndSkipUnreadableFiles)
{
    PRM.INIFILE = r + "sheetentry.ini";
    DRAW2 tpl;
    tpl.幅 = 210;
    tpl.高さ = 297;
    // The only template on disk; ない.sfi is never written and so stands for an unreadable file.
    draw_save(&tpl, r + "area/平面図.sfi");
    form.pageAddDrawing(newPage("表紙.sfi"));
    form.pageAddDrawing(newPage("表紙.sfi"));
    form.pageSelect(1);
    DRAW2* current = form.currentPage;

    psys::MessageScript script;
    QString chosen;
    script.onDialog([&](QDialog* d) {
        // Checks that the dialog opened is the file selector before a file name is put in it; an
        // empty name plays the cancel button.
        auto* sel = dynamic_cast<TFormDocSelect*>(d);
        EXPECT_TRUE(sel);
        if (sel)
            sel->FileName = chosen;
        return chosen.isEmpty() ? 2 : 1;
    });
    // The rows run in order on one table. The first three leave it at two pages, the insert takes
    // index 1 and makes three, and the add goes to the very end, index 3 of four.
    struct Case {
        const char* file;
        bool insert;
        int count, index;
    } cases[] = {
        {"", true, 2, 1},          // cancelled
        {"ない.sfi", true, 2, 1},  // unreadable: nothing changes
        {"ない.sfi", false, 2, 1}, // unreadable: the current page is selected again
        {"平面図.sfi", true, 3, 1},
        {"平面図.sfi", false, 4, 3},
    };
    for (const Case& c : cases) {
        chosen = c.file;
        // Clearing the pointer while leaving pageIndex alone shows whether the call selected a
        // page again, even where the index ends up the same.
        form.currentPage = nullptr;
        c.insert ? form.pageSetInsert() : form.pageSetAdd();
        EXPECT_EQ(form.pageCount, c.count) << c.file << c.insert;
        EXPECT_EQ(form.pageIndex, c.index) << c.file << c.insert;
        // An add selects a page in both of its rows, an insert only when the file could be read.
        const bool reselected = !c.insert || QString(c.file) == "平面図.sfi";
        EXPECT_EQ(form.currentPage != nullptr, reselected) << c.file << c.insert;
    }
    EXPECT_EQ(form.pages[2], current);  // the insert went before it
    EXPECT_EQ(form.filePathOf(form.pages[1]), r + "area/平面図.sfi");
    // Closing the file selector also leaves an entry for it in the settings.
    EXPECT_FALSE(Utild::GetIniString("formpos", "filesel", PRM.INIFILE).isEmpty());
}

TEST_F(PagePrint, ReplacementTextOnlyWithCtrlAndShift)
{
    psys::MessageScript script;
    script.onDialog([](QDialog*) { return 2; });
    const struct {
        Qt::KeyboardModifiers mods;
        int dialogs;
    } cases[] = {{Qt::ControlModifier, 0}, {Qt::ShiftModifier, 0}, {Qt::ControlModifier | Qt::ShiftModifier, 1}};
    for (const auto& c : cases) {
        const int before = int(script.dialogs().size());
        // The event goes straight to the printer list and is handled before sendEvent returns, so
        // the dialog count is up to date on the next line.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_R, c.mods);
        QCoreApplication::sendEvent(form.PrintPrintersCombo, &key);
        // The script's list keeps growing, so only the difference counts; the modifiers are
        // printed on failure to tell the rows apart.
        EXPECT_EQ(int(script.dialogs().size()) - before, c.dialogs) << int(c.mods);
    }
}
