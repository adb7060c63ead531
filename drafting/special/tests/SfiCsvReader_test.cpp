/*
 * Feeds short lists of comma-separated records to LoadSfiCsv through a temporary file, then checks
 * the elements, message boxes and text settings that result. The fixture's load writes the lines
 * and reads them into one shared document, so several loads in a test build on each other. Boxes
 * shown on the way are collected in the message script, which lets failures be checked by their
 * text.
 */
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwElement.h"
#include "sys/MessageService.h"
#include "text/TextFile.h"
#include "mdlSfiCsv.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A drawing at 1/100 and a folder for the element files written into it.
struct SfiReader : ::testing::Test {
    PwDocument doc;
    QTemporaryDir dir;
    psys::MessageScript boxes;
    void SetUp() override { ASSERT_TRUE(doc.SetDrawArea(0, 0, 42000, 29700, 0.01)); }
    bool load(const QStringList& lines)
    {
        // Each load replaces the same file, but the document and the collected boxes are not
        // reset. Elements and text settings of an earlier load are still there in the next.
        const QString path = dir.filePath("図面.sfi");
        EXPECT_TRUE(ptext::writeLines(path, lines));
        return mdlSfiCsv::LoadSfiCsv(&doc, path);
    }
    std::vector<PwElement> all()
    {
        std::vector<PwElement> out;
        const PwElements e = doc.AllElements();
        for (int i = 0; i < e.Count(); ++i)
            out.push_back(e.Item(i));
        return out;
    }
    std::vector<PwElement> ofType(int type)
    {
        // Keeps the order of AllElements, which tests rely on when they take index 1 for the line
        // of a second load.
        std::vector<PwElement> out;
        for (const PwElement& e : all())
            if (e.Type() == type)
                out.push_back(e);
        return out;
    }
    QString textOf(const PwElement& e)
    {
        double x = 0, y = 0;
        QString t;
        EXPECT_TRUE(e.GetStringData(x, y, t));
        return t;
    }
};

TEST_F(SfiReader, EmptyFileAddsNothingAndSucceeds)
{
    EXPECT_TRUE(load({}));
    EXPECT_TRUE(all().empty());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(SfiReader, MissingFileFailsNamingIt)
{
    EXPECT_FALSE(mdlSfiCsv::LoadSfiCsv(&doc, dir.filePath("無い.sfi")));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.contains("無い.sfi"));
    // A null document also gives false. The box count was checked before this call, so whether a
    // box appears here is left open.
    EXPECT_FALSE(mdlSfiCsv::LoadSfiCsv(nullptr, dir.filePath("無い.sfi")));
}

TEST(SfiFields, QuotesKeepCommasAndDoubledQuotes)
{
    // A comma inside quotes stays in the field, a doubled quote becomes one, and a trailing comma
    // yields one more field, six in all.
    EXPECT_EQ(mdlSfiCsv::SplitSfiFields(R"(11,0,"G1","a,""b""",1.5,)"),
              (QStringList{"11", "0", "G1", "a,\"b\"", "1.5", ""}));
    EXPECT_EQ(mdlSfiCsv::SplitSfiFields(""), QStringList{""});
}

// What the drawing-data output writes around the element lines reads as nothing.
TEST_F(SfiReader, OutputFileReadsBackOnlyItsElements)
{
    // The layer needs its name before the load, because the 1000 record selects it by name and the
    // line is then expected on layer 2.
    doc.SetLayerNoInfo(2, "配管", false, true, true);
    ASSERT_TRUE(load({
        "//排水管 1",
        R"("0","1","タグ名称","部品名")",
        R"("0","1","排水管","VU100")",
        "2000,0,0,0,100.0",
        "1000,\"配管\"",
        "100,3,1,2,1,",
        "1,0,,10,10",
        "2,0,G1,0,0,1000,500",
        "200,0,\"入力枠\",,0.00,0.00,10.00,10.00",
        "//12",
        "102,3.5,\"1.00000\",0,1,0,0,0,5,0,1,\"ＭＳ ゴシック\",0,4",
        "11,0,G1,\"一行目\\n二行目\",100.00,200.00,0,0,0,0",
    }));
    EXPECT_TRUE(boxes.shown().isEmpty());
    const auto lines = ofType(pw::kLine);
    ASSERT_EQ(lines.size(), 1u);
    int color = 0, type = 0, width = 0, layer = 0;
    double value = 0;
    ASSERT_TRUE(lines[0].GetAttr(color, type, width, value, layer));
    EXPECT_EQ(color, 3);
    EXPECT_EQ(layer, 2);
    // The line and the text both name G1, hence at least two elements.
    EXPECT_EQ(doc.ElementsOfGroup("G1").Count() >= 2, true);
    EXPECT_TRUE(ofType(pw::kPoint).empty());
    const auto texts = ofType(pw::kText);
    ASSERT_EQ(texts.size(), 1u);
    // The file holds a backslash followed by the letter n, not a real line break; the reader turns
    // the pair into CR LF.
    EXPECT_EQ(textOf(texts[0]), "一行目\r\n二行目");
    EXPECT_EQ(doc.GetCurrentGroup(), "");
}

TEST_F(SfiReader, RoundShapesAreChosenByTheirValues)
{
    struct Case {
        const char* line;
        int type;
    } cases[] = {
        {"4,0,,0,0,100,0,0,0,0", pw::kCircle},
        {"4,0,,0,0,100,0,0,0,90", pw::kArc},
        {"3,0,,0,0,10,5,0,0,0", pw::kEllipse},
        {"7,0,,0,0,10,5,30,0,90", pw::kEllipseArc},
    };
    // The two records starting with 4 differ only in their last value: 0 to 0 gives a whole
    // circle, 0 to 90 an arc. A new document for each case keeps the element count at one.
    for (const Case& c : cases) {
        PwDocument fresh;
        fresh.SetDrawArea(0, 0, 100, 100, 0.01);
        const QString path = dir.filePath("r.sfi");
        ASSERT_TRUE(ptext::writeLines(path, {c.line}));
        EXPECT_TRUE(mdlSfiCsv::LoadSfiCsv(&fresh, path)) << c.line;
        const PwElements e = fresh.AllElements();
        ASSERT_EQ(e.Count(), 1) << c.line;
        EXPECT_EQ(e.Item(0).Type(), c.type) << c.line;
    }
}

TEST_F(SfiReader, TextAttributesFollowScaleRatioAndPosition)
{
    // The record's scale is 0.02 against the drawing's 0.01, and sizes come out halved: height 4
    // becomes 2, pitch 2 becomes 1, line pitch 6 becomes 3. With -1 as the second value the width
    // still equals the height.
    ASSERT_TRUE(load({
        "2000,0,0,0,0.02",
        "102,4,-1,2,1,6,0,0,1,0,0,\"ＭＳ 明朝\",0,4",
    }));
    EXPECT_DOUBLE_EQ(doc.TextHeight2(), 2);
    EXPECT_DOUBLE_EQ(doc.TextWidth2(), 2);
    EXPECT_DOUBLE_EQ(doc.TextPitch2(), 1);
    EXPECT_DOUBLE_EQ(doc.TextLinePitch2(), 3);
    EXPECT_EQ(doc.TextPosition(), 0);
    EXPECT_EQ(doc.TextFont(), "ＭＳ 明朝");
    // This load has no 2000 record, and the 8 arrives as height 8, so the halving of the first
    // load does not carry over.
    ASSERT_TRUE(load({"13,0,,\"文字\",0,0,8,0"}));
    EXPECT_EQ(doc.TextPosition(), -1);
    EXPECT_DOUBLE_EQ(doc.TextHeight2(), 8);
}

TEST_F(SfiReader, EmptyTextOrZeroHeightAddsNothing)
{
    doc.TextHeight2(0);
    // The order matters: the first text meets the height of 0, then the 102 record brings a height
    // of its own, so the second text is not dropped for its height.
    EXPECT_TRUE(load({"11,0,,\"文字\",0,0", "102,3,1,0,0,0,0,0,1,0,1,\"ＭＳ 明朝\",0,4", "11,0,,\"\",0,0"}));
    EXPECT_TRUE(ofType(pw::kText).empty());
}

TEST_F(SfiReader, LayersByNumberNameAndMissing)
{
    doc.SetLayerNoInfo(3, "3", false, true, true);
    doc.SetLayerNoInfo(5, "寸法", false, true, true);
    EXPECT_TRUE(load({"1000,\"3\"", "2,0,,0,0,1,1"}));
    int c = 0, t = 0, w = 0, layer = -1;
    double v = 0;
    ASSERT_TRUE(ofType(pw::kLine)[0].GetAttr(c, t, w, v, layer));
    EXPECT_EQ(layer, 3);
    // An unknown layer shows one box but does not fail the load, and the layer chosen before it
    // stays in use, so the line lands on 5.
    EXPECT_TRUE(load({"1000,寸法", "1000,無い画層", "2,0,,5,5,6,6"}));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.contains("無い画層画層は存在しません"));
    ASSERT_TRUE(ofType(pw::kLine)[1].GetAttr(c, t, w, v, layer));
    EXPECT_EQ(layer, 5);
}

TEST_F(SfiReader, EraseRecordDeletesTextsOfTheLastLayer)
{
    doc.SetLayerNoInfo(4, "文字", true, true, true);
    doc.TextHeight2(3);
    const int inGroup = doc.AddString(1, {0}, {0}, "群");
    doc.SetGroup(inGroup, "T1");
    const int inBox = doc.AddString(1, {500}, {500}, "枠内");
    const int line = doc.AddLine(500, 500, 510, 510);
    // This record names T1 and leaves the text at 500 alone. The next load gives a box from 400 to
    // 600 instead, which takes that text but not the line lying in the same box.
    EXPECT_TRUE(load({"1000,4", "1002,0,0,0,0,0,T1"}));
    EXPECT_TRUE(doc.IsDeleted(inGroup));
    EXPECT_FALSE(doc.IsDeleted(inBox));
    EXPECT_TRUE(load({"1000,4", "1002,400,400,600,600,0,"}));
    EXPECT_TRUE(doc.IsDeleted(inBox));
    EXPECT_FALSE(doc.IsDeleted(line));
}

// A count is checked against the line before any vertex is read; missing ones inside it are 0.
TEST_F(SfiReader, PolylineCountsAgainstTheLine)
{
    // Three vertices need six values and only four follow, so the last vertex is taken as 0,0. A
    // count of 9 is refused below.
    EXPECT_TRUE(load({"6,0,,3,0,0,10,10"}));
    ASSERT_EQ(ofType(pw::kPoly).size(), 1u);
    struct Case {
        const char* line;
    } bad[] = {{"6,0,,9,0,0,1,1"}, {"6,0,,2000000000,0,0"}, {"6,0,,-1,0,0"}, {"2000,0,0,0,0"},
               {"100,1e30,0,0,1"}};
    for (const Case& c : bad) {
        // Boxes pile up over loads, so they are cleared to let each case expect exactly one.
        boxes.clear();
        EXPECT_FALSE(load({"2,0,,0,0,1,1", c.line, "2,0,,0,0,2,2"})) << c.line;
        ASSERT_EQ(boxes.shown().size(), 1) << c.line;
        EXPECT_TRUE(boxes.shown()[0].text.startsWith("LoadSfiCsv:2:行でエラーが発生しました")) << c.line;
        EXPECT_TRUE(boxes.shown()[0].text.contains("図面.sfi")) << c.line;
        EXPECT_EQ(doc.GetCurrentGroup(), "");
    }
    // Five cases leave one line each: what came before the bad record stays, and what follows it
    // is not read. Rolling back would give 0, reading on would give 10.
    EXPECT_EQ(ofType(pw::kLine).size(), 5u);
}

} // namespace
