// The control clipboard between two controls, pictures for other programs, and printing.
#include "Plotweaver.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Two controls with their documents. The references are declared after a and b because members are
// initialised in that order. The control clipboard is shared by the whole process, so it is
// emptied before and after each test; a leftover copy would make the tests for an empty clipboard
// fail.
struct ClipFixture : ::testing::Test {
    Plotweaver a, b;
    PwDocument& da = a.Doc();
    PwDocument& db = b.Doc();
    void SetUp() override { a.ClipboardEmpty(); }
    void TearDown() override { a.ClipboardEmpty(); }
};

// Copies a line and a circle of one group from a to b without moving them, then checks on the
// pasted line that colour, layer, group and user areas arrived, and that the group's own record
// came too.
TEST_F(ClipFixture, CopyAndPasteKeepGroupsRecordsAndUserAreas)
{
    da.SetCurrentGroup(QStringLiteral("G1"));
    da.LineColor(4);
    // Selects layer 7 as well as naming it: the elements drawn next are expected on that layer.
    da.SetLayerNoInfo(7, QStringLiteral("管"), true, true, true);
    const int l1 = da.AddLine(0, 0, 10, 0);
    const int l2 = da.AddCircle(5, 5, 2);
    da.SetCurrentGroup(QString());
    ASSERT_TRUE(da.ElementByNo(l1).SetUserAreaStr(0, QStringLiteral("給水①")));
    ASSERT_TRUE(da.ElementByNo(l1).SetUserAreaLong(20, 123456));
    ASSERT_TRUE(da.GroupRecordElement(QStringLiteral("G1")).SetUserAreaStr(2, QStringLiteral("記録")));

    ASSERT_TRUE(a.ClipboardCopy(2, {l1, l2}, 0, 0));
    EXPECT_TRUE(b.IsClipboardAvailable());  // shared by every control
    // Pasted elements get numbers above this one. The group record may be among them, so the loop
    // skips that type, along with numbers that have no element, and exactly the line and the
    // circle must remain.
    const int before = db.lastElmNo();
    ASSERT_TRUE(b.ClipboardPastEx(0, 0, 0, 1, false, false, true, true, true));

    std::vector<int> pasted;
    for (int n = before + 1; n <= db.lastElmNo(); ++n)
        if (db.elm(n) && db.elm(n)->type != pw::kGroupRec)
            pasted.push_back(n);
    ASSERT_EQ(pasted.size(), 2u);
    const PwElement line = db.ElementByNo(pasted[0]);
    double x1, y1, x2, y2;
    ASSERT_TRUE(line.GetLineData(x1, y1, x2, y2));
    EXPECT_EQ(x2, 10);
    EXPECT_EQ(line.GetGroupData(), QStringLiteral("G1"));
    EXPECT_EQ(line.GetUserAreaStr(0), QStringLiteral("給水①"));
    EXPECT_EQ(line.GetUserAreaLong(20), 123456);
    int c, t, w, layer;
    double v;
    line.GetAttr(c, t, w, v, layer);
    EXPECT_EQ(c, 4);
    EXPECT_EQ(layer, 7);
    EXPECT_EQ(db.ElementsOfGroup(QStringLiteral("G1")).Count(), 2);
    EXPECT_EQ(db.GroupRecordElement(QStringLiteral("G1")).GetUserAreaStr(2), QStringLiteral("記録"));
}

// The copy's base point is (10, 0), so the line from (10, 0) to (20, 0) is held as offsets (0, 0)
// and (10, 0). Scale 2 gives (20, 0), the turn by 90 degrees gives (0, 20), and pasting at (50,
// 50) puts the ends at (50, 50) and (50, 70).
TEST_F(ClipFixture, PasteTurnsMovesAndCanTakeTheCurrentLayer)
{
    const int l = da.AddLine(10, 0, 20, 0);
    ASSERT_TRUE(a.ClipboardCopy(1, {l}, 10, 0));
    // Makes layer 3 current in the receiving drawing, before the paste that has to use it in place
    // of the line's own layer.
    db.SetLayerNoInfo(3, QStringLiteral("現在"), true, true, true);
    const int before = db.lastElmNo();
    ASSERT_TRUE(b.ClipboardPast(50, 50, 90, 2, false, true, false));
    const PwElement e = db.ElementByNo(before + 1);
    double x1, y1, x2, y2;
    ASSERT_TRUE(e.GetLineData(x1, y1, x2, y2));
    EXPECT_NEAR(x1, 50, 1e-9);
    EXPECT_NEAR(y1, 50, 1e-9);
    EXPECT_NEAR(x2, 50, 1e-9);
    EXPECT_NEAR(y2, 70, 1e-9);
    int c, t, w, layer;
    double v;
    e.GetAttr(c, t, w, v, layer);
    EXPECT_EQ(layer, 3);
}

TEST_F(ClipFixture, PartDefinitionsTravelWithTheirParts)
{
    const int m = da.AddLine(0, 0, 5, 0);
    ASSERT_TRUE(da.DefPart(1, {m}, 1, {0}, {0}, QStringLiteral("桝A")));
    // The line the part was defined from is gone before the part is placed, so the definition has
    // to hold its own shape.
    da.Delete(1, {m});
    const int p = da.AddPart(QStringLiteral("桝A"), 20, 20, 1, 0, 1, false);
    ASSERT_GT(p, 0);
    ASSERT_TRUE(a.ClipboardCopy(1, {p}, 0, 0));
    ASSERT_TRUE(b.ClipboardPastEx(0, 0, 0, 1, false, false, true, true, true));
    // The definition came along: the second drawing can place the part by itself.
    EXPECT_GT(db.AddPart(QStringLiteral("桝A"), 0, 0, 1, 0, 1, false), 0);
}

TEST_F(ClipFixture, InternalCopiesLeaveTheSystemClipboardAlone)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("利用者の文字"));
    const int l = da.AddLine(0, 0, 1, 1);
    ASSERT_TRUE(a.ClipboardCopy(1, {l}, 0, 0));
    ASSERT_TRUE(b.ClipboardPastEx(0, 0, 0, 1, false, false, true, true, true));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("利用者の文字"));
}

// The first two checks rely on SetUp having emptied the clipboard. Each refused copy must return
// false and not merely copy nothing.
TEST_F(ClipFixture, EmptyAndBadCopiesAreRefused)
{
    EXPECT_FALSE(a.IsClipboardAvailable());
    EXPECT_FALSE(b.ClipboardPastEx(0, 0, 0, 1, false, false, true, true, true));
    EXPECT_FALSE(a.ClipboardCopy(0, {}, 0, 0));
    EXPECT_FALSE(a.ClipboardCopy(3, {1}, 0, 0));     // count beyond the list
    EXPECT_FALSE(a.ClipboardCopy(1, {999}, 0, 0));   // no such element
    const int l = da.AddLine(0, 0, 1, 1);
    // A valid copy comes first, so that the next refusal is due to the zero scale and not to an
    // empty clipboard.
    ASSERT_TRUE(a.ClipboardCopy(1, {l}, 0, 0));
    EXPECT_FALSE(b.ClipboardPastEx(0, 0, 0, 0, false, false, true, true, true));  // zero scale
    a.ClipboardEmpty();
    EXPECT_FALSE(b.IsClipboardAvailable());
}

TEST(Pictures, BitmapHasTheAskedSizeAndBadSizesFail)
{
    Plotweaver pw;
    pw.Doc().AddLine(0, 0, 100, 100);
    EXPECT_TRUE(pw.CopyBitmap(0, 0, 100, 100, 64, 48));
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(64, 48));
    EXPECT_FALSE(pw.CopyBitmap(0, 0, 100, 100, 0, 48));
    // Ten thousand million pixels, about 40 GB at four bytes each, so the size has to be refused
    // before an image is allocated.
    EXPECT_FALSE(pw.CopyBitmap(0, 0, 100, 100, 100000, 100000));
}

TEST(Pictures, VectorPictureHoldsTheListedElements)
{
    Plotweaver pw;
    const int l = pw.Doc().AddLine(0, 0, 100, 50);
    const QByteArray svg = pw.renderSvg(1, {l});
    EXPECT_TRUE(svg.contains("<svg"));
    // Either element will do, because the choice between them belongs to the SVG writer and not to
    // the control.
    EXPECT_TRUE(svg.contains("path") || svg.contains("polyline"));
    ASSERT_TRUE(pw.CopyMeta(1, {l}));
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("image/svg+xml")));
    EXPECT_FALSE(pw.CopyMeta(0, {}));
}

// Printing into an image with 10 pixels per millimetre: the paper's lower-left corner is the
// image's lower-left corner.
struct PrintFixture : ::testing::Test {
    Plotweaver pw;
    PwDocument& d = pw.Doc();
    QImage page{400, 400, QImage::Format_RGB32};
    void SetUp() override
    {
        // 10000 dots per metre are 10 per millimetre, so the 400 pixel page is a sheet of 40 x 40
        // mm.
        page.setDotsPerMeterX(10000);
        page.setDotsPerMeterY(10000);
        page.fill(Qt::white);
        d.PaletteColor(1, 0xFF0000);
    }
    // Thickness in pixels of a horizontal red line crossing column x.
    int thickness(int x) const
    {
        // Counts every clearly red pixel of the column, so a test may have only one red line
        // crossing it. Smoothed edge pixels can miss the limits, which is why callers allow a
        // difference of one.
        int n = 0;
        for (int y = 0; y < page.height(); ++y)
            n += page.pixelColor(x, y).red() > 200 && page.pixelColor(x, y).green() < 80 ? 1 : 0;
        return n;
    }
};

TEST_F(PrintFixture, ScaleAndOriginPlaceTheDrawingOnThePaper)
{
    d.LineColor(1);
    d.AddLine(10, 10, 30, 10);  // at 2 mm per unit: 20 mm up, 20..60 mm across
    ASSERT_TRUE(pw.PrintOut(&page, 0, 0, 2.0));
    // The line's y of 10 is 20 mm, or 200 pixels, above the lower edge, and image rows count from
    // the top. In x it begins at pixel 200 and would end at 600, past the page, so columns 300 and
    // 399 are red and column 150 is still white.
    const int row = 400 - 200;
    EXPECT_GT(page.pixelColor(399, row).red(), 200);
    EXPECT_GT(page.pixelColor(300, row).red(), 200);
    EXPECT_EQ(page.pixelColor(150, row), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(300, row - 20), QColor(Qt::white));
}

// The same line is printed three times: 9 pixels wide through its width number 3, then 4 wide
// through its colour number 1, then not at all once hidden. The page is painted white in between,
// or the earlier line would still be counted.
TEST_F(PrintFixture, WidthsByNumberOrByColourAndHiddenElementsLeftOut)
{
    d.LineColor(1);
    d.LineWidth(3);
    const int l = d.AddLine(0, 20, 40, 20);
    pw.LineWidthSize(3, 9);
    ASSERT_TRUE(pw.PrintOut(&page, 0, 0, 1.0));
    EXPECT_NEAR(thickness(200), 9, 1);

    page.fill(Qt::white);
    pw.PrintLineWidthMode(true);
    pw.PrintLineWidth(1, 4);
    ASSERT_TRUE(pw.PrintOut(&page, 0, 0, 1.0));
    EXPECT_NEAR(thickness(200), 4, 1);

    page.fill(Qt::white);
    d.ElementByNo(l).Visible(false);
    ASSERT_TRUE(pw.PrintOut(&page, 0, 0, 1.0));
    EXPECT_EQ(thickness(200), 0);
}

// Everything in the dimension is red and the text frame is blue, so counting the two colours over
// the page shows whether each was printed.
TEST_F(PrintFixture, DimensionsAndTextFramesPrintLikeEverythingElse)
{
    d.PaletteColor(3, 0x0000FF);
    d.DimArrowColor(1);
    d.DimSlineColor(1);
    d.DimTextColor(1);
    ASSERT_GT(d.AddLenDim(1, 2, {5, 35}, {5, 5}, 1, {20}, {20}, QString()), 0);
    d.TextFrameType(1);
    d.TextFrameColor(3);
    d.TextHeight2(4);
    d.TextWidth2(4);
    ASSERT_GT(d.AddString(1, {10}, {30}, QStringLiteral("枠")), 0);
    ASSERT_TRUE(pw.PrintOut(&page, 0, 0, 1.0));
    // Thin pens are smoothed on paper: count pixels that lean to the colour.
    int red = 0, blue = 0;
    for (int x = 0; x < 400; ++x)
        for (int y = 0; y < 400; ++y) {
            const QColor c = page.pixelColor(x, y);
            // Differences between channels are compared instead of absolute values, so a pale,
            // smoothed red still counts, while white and grey, with equal channels, do not.
            red += c.red() - c.green() > 60 && c.red() - c.blue() > 60 ? 1 : 0;
            blue += c.blue() - c.red() > 60 ? 1 : 0;
        }
    EXPECT_GT(red, 200);  // dimension line, extension lines, arrows and value
    EXPECT_GT(blue, 20);  // the frame
}

TEST_F(PrintFixture, WidthListsRoundTripAsCommaText)
{
    pw.LineWidthSize(5, 17);
    pw.PrintLineWidth(31, 3);
    const QString sizes = pw.LineWidthSizes(), widths = pw.PrintLineWidths();
    EXPECT_EQ(sizes.split(',').size(), 32);
    EXPECT_EQ(widths.split(',').size(), 32);
    Plotweaver other;
    other.LineWidthSizes(sizes);
    other.PrintLineWidths(widths);
    EXPECT_EQ(other.LineWidthSize(5), 17);
    EXPECT_EQ(other.PrintLineWidth(31), 3);
    // Fields are taken one by one: the unreadable first leaves width 0 as it was, and the second
    // still sets width 1 to 2. A list shorter than 32 fields is accepted.
    other.LineWidthSizes(QStringLiteral("x,2"));  // a bad field keeps its old value
    EXPECT_EQ(other.LineWidthSize(0), 0);
    EXPECT_EQ(other.LineWidthSize(1), 2);
}

TEST_F(PrintFixture, PdfPrintHasThePaperSize)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("out.pdf"));
    d.AddLine(0, 0, 100, 100);
    {
        // The printer lives in its own block so that it is destroyed, and has let go of the file,
        // before the PDF is read back.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Landscape);
        // Puts the origin at the corner of the paper and not at the corner of the printable area.
        printer.setFullPage(true);
        ASSERT_TRUE(pw.PrintOut(&printer, 0, 0, 1.0));
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    // A4 landscape in points: 842 x 595.
    const int mb = int(pdf.indexOf("/MediaBox"));
    ASSERT_GE(mb, 0);
    // Skips the nine characters of the key, cuts at the closing bracket and splits the remaining
    // text into four numbers, the last two being width and height. A4 gives 297 / 25.4 * 72 =
    // 841.9 and 210 / 25.4 * 72 = 595.3, hence the tolerance of 1.
    const QStringList box = QString::fromLatin1(pdf.mid(mb + 9, 60)).section(']', 0, 0).remove('[').simplified().split(' ');
    ASSERT_EQ(box.size(), 4);
    EXPECT_NEAR(box[2].toDouble(), 842, 1);
    EXPECT_NEAR(box[3].toDouble(), 595, 1);
    EXPECT_FALSE(pw.PrintOut(nullptr, 0, 0, 1.0));
    EXPECT_FALSE(pw.PrintOut(&page, 0, 0, 0.0));
}

}  // namespace
