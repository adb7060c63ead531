/*
 * Prints drawings to a PDF file and reads the result back with pdfinfo and pdftotext. The fixture
 * puts a PDF printer in place of the program's own and answers the print dialog through fill, so
 * each test sets its fields there, starts the command and places the frame with a click or key.
 * The tests also check that what printing changes for a while, such as visibility, palette and
 * widths, is restored.
 */
#include "draw/tests/DrawFixture.h"

#include "bars/frmFilePrint.h"
#include "bars/frmFilePrintLW.h"
#include "core/mdlDrawingHeader.h"
#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "exchange/clsCmdFilePrint.h"
#include "settings/mdlPrinter.h"

#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QCheckBox>
#include <QTableWidget>

namespace {

// Gives an empty text when the tool is missing or writes nothing within 20 seconds, so checks for
// expected text then fail.
QString run(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(tool), args);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The started program printing to a PDF file on an A3 landscape sheet without margins.
struct PrintCommand : DrawCommand {
    QTemporaryDir out;
    QString pdf;
    std::unique_ptr<QPrinter> saved;
    std::function<void(frmFilePrint*)> fill = [](frmFilePrint*) {};
    void SetUp() override
    {
        DrawCommand::SetUp();
        pdf = out.filePath(QStringLiteral("print.pdf"));
        // The program's printer is held here during the test and moved back in TearDown, so later
        // tests find it again.
        saved = std::move(mdlPrinter::State().Printer);
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(pdf);
        // Full page together with zero margins makes the printable area the whole 420 x 297 mm
        // sheet, on which the expected frame sizes rest.
        p->setFullPage(true);
        p->setPageLayout(QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
        mdlPrinter::State().Printer = std::move(p);
        script.onDialog([this](QDialog* d) {
            auto* dlg = qobject_cast<frmFilePrint*>(d);
            if (!dlg)
                return int(QDialog::Rejected);
            fill(dlg);
            // The word "cancel" in the scale field is the fixture's own sign for leaving the
            // dialog without OK. A result that fill has already set is kept and OK is not pressed;
            // after that, any result but 0 counts as accepted.
            if (dlg->gnRet == 0 && dlg->imScale->text() != QLatin1String("cancel"))
                dlg->cmdOk();
            return dlg->gnRet ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        mdlPrinter::State().Printer = std::move(saved);
        DrawCommand::TearDown();
    }
    // A height of 500 comes out 5 mm high at 1/100. The layer is set afterwards on the finished
    // element, whose number is returned.
    int textOn(int layer, double x, double y, const QString& s)
    {
        doc->TextHeight2(500);
        doc->TextWidth2(500);
        const int no = doc->AddString(1, {x}, {y}, s);
        doc->AttrChange(no, -1, -1, -1, layer);
        return no;
    }
    // Reads the whole header, changes one flag and writes it back, so the other layers and
    // settings keep their values.
    void notPrinted(int layer)
    {
        mdlDrawingHeader::DrawingInfoRecord rec;
        int count = 0, flag = 0;
        mdlDrawingHeader::ReadDrawingHeader(pw, rec, count, flag);
        rec.Layers[size_t(layer)].Print = 0;
        ASSERT_TRUE(mdlDrawingHeader::WriteDrawingHeader(pw, rec, count));
    }
    // Null when no command is running or the current one is not the print command.
    clsCmdFilePrint* command() const
    {
        CommandLevel* lv = mdlManageCommand::CurrentLevel();
        return lv ? dynamic_cast<clsCmdFilePrint*>(lv->Command.get()) : nullptr;
    }
    QString printedText() const { return run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}); }
};

TEST_F(PrintCommand, OneToHundredOnA3PrintsA42000By29700FrameWithoutTheUnprintedLayer)
{
    const int shown = textOn(1, 1000, 1000, QStringLiteral("PRINTEDLAYER"));
    const int hidden = textOn(2, 1000, 5000, QStringLiteral("SKIPPEDLAYER"));
    notPrinted(2);
    QString scaleShown;
    fill = [&](frmFilePrint* d) { scaleShown = d->imScale->text(); };
    start(clsCmdFilePrint::Number);
    EXPECT_EQ(scaleShown, QStringLiteral("1/100"));
    ASSERT_NE(command(), nullptr);
    // The sheet times the scale: 420 mm * 100 and 297 mm * 100.
    EXPECT_DOUBLE_EQ(command()->FrameWidth(), 42000);
    EXPECT_DOUBLE_EQ(command()->FrameHeight(), 29700);
    EXPECT_EQ(guidance(), QStringLiteral("印刷開始位置を指定してください。(右ｸﾘｯｸ/Enter:図面枠左下)"));
    EXPECT_TRUE(click(0, 0));

    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    // A3 in points of 1/72 inch: 420 / 25.4 * 72 = 1190.55 and 297 / 25.4 * 72 = 841.89, rounded.
    EXPECT_TRUE(info.contains(QStringLiteral("1191 x 842 pts (A3)"))) << info.toStdString();
    const QString text = printedText();
    EXPECT_TRUE(text.contains(QStringLiteral("PRINTEDLAYER"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("SKIPPEDLAYER"))) << text.toStdString();
    // Elements of an unprinted layer are hidden only for the print, so both must be visible again.
    EXPECT_TRUE(PwElement(doc, hidden).Visible()) << "shown again after printing";
    EXPECT_TRUE(PwElement(doc, shown).Visible());
}

// Where the frame starts: the pick button prints from the point, the confirm button and Enter
// from the draw area's lower-left corner moved by the offsets.
TEST_F(PrintCommand, PrintOriginByButtonAndOffsets)
{
    textOn(1, 1000, 1000, QStringLiteral("NEARTEXT"));
    // Counted from a corner at 0, a frame 42000 wide reaches the text at 1000 but not this one.
    // Moved by 40000 it covers 40000 to 82000, so the two change places.
    textOn(1, 45000, 1000, QStringLiteral("FARTEXT"));
    double x1, y1, x2, y2, sc;
    doc->GetDrawArea(x1, y1, x2, y2, sc);
    struct Case {
        const char* name;
        std::function<bool()> place;
        bool nearShown, farShown;
    };
    const Case cases[] = {
        {"pick at the origin", [&] { return click(x1, y1); }, true, false},
        {"confirm button", [&] { return rightClick(5000, 5000); }, false, true},
        {"Enter", [] { return enter(); }, false, true},
    };
    // The offsets are the same in all three cases, so the first one also shows that they do not
    // move a picked point.
    fill = [](frmFilePrint* d) {
        d->imOfSet[0]->setText(QStringLiteral("40000"));
        d->imOfSet[1]->setText(QStringLiteral("0"));
    };
    for (const Case& c : cases) {
        // A case that prints nothing must not pass on the file of the case before.
        QFile::remove(pdf);
        start(clsCmdFilePrint::Number);
        EXPECT_TRUE(c.place()) << c.name;
        const QString text = printedText();
        EXPECT_EQ(text.contains(QStringLiteral("NEARTEXT")), c.nearShown) << c.name << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("FARTEXT")), c.farShown) << c.name << text.toStdString();
    }
}

TEST_F(PrintCommand, ScaleThatIsNotANumberOrCancelEndsWithoutPrinting)
{
    // The first four go through OK, which must refuse them, division by zero included; the last
    // leaves without OK. Each time the command has to end at once, without waiting for a position.
    for (const char* scale : {"1/0", "a/100", "abc", "0", "cancel"}) {
        fill = [&](frmFilePrint* d) { d->imScale->setText(QString::fromLatin1(scale)); };
        EXPECT_TRUE(mdlManageCommand::ExecuteCommand(clsCmdFilePrint::Number)) << scale;
        EXPECT_FALSE(QFile::exists(pdf)) << scale;
    }
}

TEST_F(PrintCommand, PrintingLeavesPaletteAndWidthsAsTheyWere)
{
    textOn(1, 1000, 1000, QStringLiteral("X"));
    const QString palette = doc->ColorPallets();
    const QString sizes = pw->LineWidthSizes();
    // Chooses other widths for the print, so that there is something to put back afterwards.
    fill = [](frmFilePrint* d) {
        d->LineWidths->optMode[1]->setChecked(true);
        d->LineWidths->vaW->item(0, 2)->setText(QStringLiteral("0.5"));
    };
    start(clsCmdFilePrint::Number);
    EXPECT_TRUE(click(0, 0));
    EXPECT_EQ(doc->ColorPallets(), palette);
    EXPECT_EQ(pw->LineWidthSizes(), sizes);
    EXPECT_TRUE(QFile::exists(pdf));
}

}  // namespace

namespace {

// In a print drawing with the pipe-and-fixture widths on, the pipes' layer prints with its own
// width and keeps its width numbers.
TEST_F(PrintCommand, PipeWidthsOfAPrintDrawingAndTheRepeatedDialog)
{
    mdlDrawingHeader::DrawingInfoRecord rec;
    int count = 0, flag = 0;
    mdlDrawingHeader::ReadDrawingHeader(pw, rec, count, flag);
    rec.Kind = mdlDrawingTable::KindPrint;
    ASSERT_TRUE(mdlDrawingHeader::WriteDrawingHeader(pw, rec, count));
    // The kind is set in the stored header, in the entry of the drawing table and in the global
    // value, so that the three agree when the dialog opens.
    mdlDrawingTable::DrawingTable()[size_t(mdlDrawingTable::GetCurrentDrawingIndex())].Kind = mdlDrawingTable::KindPrint;
    mdlGlobal::DrawingKind() = mdlDrawingTable::KindPrint;
    doc->SetLayerNoInfo(60, QStringLiteral("管"), false, true, true);
    const int pipe = doc->AddLine(100, 100, 5000, 100);
    // Width number 3 on the layer named 管; the last check reads this number again after the print.
    doc->AttrChange(pipe, 1, 0, 3, 60);
    int shows = 0;
    fill = [&](frmFilePrint* d) {
        if (++shows == 1) {
            d->gnRet = 2;   // shown again, not printed
            return;
        }
        // Clears the 2 left from the first showing; with it still set, the fixture would not press
        // OK.
        d->gnRet = 0;
        d->LineWidths->optMode[1]->setChecked(true);
        // isVisibleTo asks whether the box would show if its parent did, which works although the
        // dialog is never on screen.
        ASSERT_TRUE(d->LineWidths->chkSelm->isVisibleTo(d->LineWidths));
        d->LineWidths->chkSelm->setChecked(true);
        d->LineWidths->vaSelmW->item(0, 2)->setText(QStringLiteral("1.2"));
    };
    start(clsCmdFilePrint::Number);
    EXPECT_EQ(shows, 2);
    EXPECT_TRUE(click(0, 0));
    EXPECT_TRUE(QFile::exists(pdf));
    int c, t, lw, layer;
    double v;
    ASSERT_TRUE(PwElement(doc, pipe).GetAttr(c, t, lw, v, layer));
    EXPECT_EQ(lw, 3) << "its own width number again";
    // The global value outlives the fixture, so it is set back for the tests that follow.
    mdlGlobal::DrawingKind() = mdlDrawingTable::KindPlan;
}

}  // namespace

namespace {

TEST_F(PrintCommand, APrintThatFailsSaysSo)
{
    // The folder does not exist, so the printer cannot create its file and the print fails after
    // the position is given.
    mdlPrinter::State().Printer->setOutputFileName(out.filePath(QStringLiteral("missing/folder/print.pdf")));
    textOn(1, 1000, 1000, QStringLiteral("X"));
    start(clsCmdFilePrint::Number);
    EXPECT_TRUE(click(0, 0));
    EXPECT_TRUE(failureShown(QStringLiteral("図面印刷")));
    // before + 1 is the number of the text added above; a failed print must leave it visible too.
    EXPECT_TRUE(PwElement(doc, before + 1).Visible());
}

}  // namespace

#include "exchange/clsCmdFilePrinterSet.h"

#include <QPrintDialog>

namespace {

// The printer set-up's choice is the printer and paper the print command uses next.
TEST_F(PrintCommand, PrinterSetUpChoiceIsKept)
{
    // Replaces the fixture's handler, which would reject this dialog because it is not the print
    // command's.
    script.onDialog([](QDialog* d) {
        auto* p = qobject_cast<QPrintDialog*>(d);
        if (!p)
            return int(QDialog::Rejected);
        p->printer()->setPageSize(QPageSize(QPageSize::A4));
        return int(QDialog::Accepted);
    });
    EXPECT_FALSE(mdlManageCommand::ExecuteCommand(clsCmdFilePrinterSet::Number));
    EXPECT_TRUE(click(0, 0)) << "ends at the next event";
    // The fixture's printer began as A3 landscape, so both values differ from the start.
    EXPECT_EQ(mdlPrinter::State().Printer->pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(mdlPrinter::State().Printer->pageLayout().orientation(), QPageLayout::Portrait);
    QByteArray kept;
    ASSERT_TRUE(mdlPrinter::AccessPrinterDevMode(0, kept));
    // The kept settings must equal those read from the current printer, so that the stored copy
    // and the printer do not drift apart.
    EXPECT_EQ(kept, mdlPrinter::ReadDevMode(*mdlPrinter::State().Printer));
}

}  // namespace
