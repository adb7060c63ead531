#include "PwDocument.h"
#include "PwElement.h"
#include "mdlParamSetLabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace mdlParamSetLabel;

namespace {

struct Vocabularies : ::testing::Test {
    void SetUp() override { ClearVocabularies(); }
    void TearDown() override { ClearVocabularies(); }
    static void words(int index, std::vector<LabelWord> w) { Vocabulary(index)->Words = std::move(w); }
};

TEST(LabelWidth, FoldsAsciiSpaceAndKanaBothWays)
{
    struct Row {
        QString full, half;
    } rows[] = {
        {"ＶＰ２０", "VP20"},
        {"φ", "φ"},                // no half-width form: left as it is
        {"　", " "},
        {"ドロップ", "ﾄﾞﾛｯﾌﾟ"},
        {"パイプ", "ﾊﾟｲﾌﾟ"},
        {"ヴ", "ｳﾞ"},
        {"ー「」", "ｰ｢｣"},
        {"本管", "本管"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ToHalfWidth(r.full), r.half) << r.full.toStdString();
        EXPECT_EQ(ToFullWidth(r.half), r.full) << r.half.toStdString();
    }
    // A mark after a kana that takes none stays a letter of its own.
    EXPECT_EQ(ToFullWidth("ｱﾞ"), "ア゛");
}

TEST_F(Vocabularies, ConvertLabelCharactersByWordLength)
{
    words(0, {{"VP"}, {"φ"}, {"ﾄﾞﾛｯﾌﾟ"}});
    words(1, {{"Ｒ"}});
    struct Row {
        int vocabulary;
        QString in, out;
        bool changed;
    } rows[] = {
        {0, "ＶＰ２０φ", "VP２０φ", true},          // only the listed word, other characters stay
        {0, "VP20", "VP20", false},                  // already half-width
        {0, "汚水ドロップ桝", "汚水ﾄﾞﾛｯﾌﾟ桝", true},  // listed in one width, found in the other
        {1, "R150", "Ｒ150", true},                  // a single character becomes full-width
        {1, "ＶＰ", "ＶＰ", false},                  // word of the other vocabulary
        {0, "", "", false},
        {2, "ＶＰ", "ＶＰ", false},                  // no such vocabulary
    };
    for (const Row& r : rows) {
        QString t = r.in;
        EXPECT_EQ(ConvertLabelCharacters(r.vocabulary, t), r.changed) << r.in.toStdString();
        EXPECT_EQ(t, r.out) << r.in.toStdString();
    }
}

TEST_F(Vocabularies, LongerWordWinsOverItsOwnFirstLetter)
{
    // "V" alone would turn full-width; inside "VP" it is part of the longer word.
    words(0, {{"V"}, {"VP"}});
    QString t = "VPとV";
    EXPECT_TRUE(ConvertLabelCharacters(0, t));
    EXPECT_EQ(t, "VPとＶ");
}

// A drawing with one label text in a pipe's group.
struct Label : Vocabularies {
    PwDocument doc;
    QString group = QStringLiteral("100_配管_1");
    int text = 0;

    int add(const QString& s, std::vector<double> x = {100}, std::vector<double> y = {200}, double angle = 0,
            int position = 0)
    {
        doc.TextHeight2(10);
        doc.TextWidth2(10);
        doc.TextAngle(angle);
        doc.TextPosition(position);
        doc.SetCurrentGroup(group);
        text = doc.AddString(int(x.size()), x, y, s);
        doc.SetCurrentGroup(QString());
        return text;
    }
    struct Made {
        QString text;
        int count;
        double x, y, height, angle;
        int no;
    };
    std::vector<Made> texts()
    {
        std::vector<Made> out;
        for (int i = 0; i < doc.ElementsOfGroup(group).Count(); ++i) {
            PwElement e = doc.ElementsOfGroup(group).Item(i);
            if (e.Type() != 11)
                continue;
            int n = 0;
            std::vector<double> x, y;
            QString s;
            e.GetTextPoints(n, 16, x, y, s);
            doc.PushAttr();
            doc.SetElmAttr(e.ElmNo());
            out.push_back({s, n, x[size_t(n - 1)], y[size_t(n - 1)], doc.TextHeight2(), doc.TextAngle(), e.ElmNo()});
            doc.PopAttr();
        }
        return out;
    }
};

TEST_F(Label, RelayoutSplitsAtWordsWithTheirOwnSize)
{
    words(0, {{"雨", 0.5, true}});
    add("VP雨20");
    ASSERT_TRUE(RelayoutLabelText(0, text, &doc));
    EXPECT_TRUE(doc.IsDeleted(text));
    const auto t = texts();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].text, "VP");
    EXPECT_EQ(t[1].text, "雨");
    EXPECT_EQ(t[2].text, "○");
    EXPECT_EQ(t[3].text, "20");
    EXPECT_DOUBLE_EQ(t[0].height, 10);
    EXPECT_DOUBLE_EQ(t[1].height, 5);
    EXPECT_DOUBLE_EQ(t[3].height, 10);
    // Pieces follow one another from the label's corner on the same base line.
    EXPECT_DOUBLE_EQ(t[0].x, 100);
    EXPECT_DOUBLE_EQ(t[0].y, 200);
    EXPECT_GT(t[1].x, t[0].x);
    EXPECT_GT(t[3].x, t[1].x);
    EXPECT_DOUBLE_EQ(t[3].y, 200);
    // The circle stands over its word: inside the word's box.
    double x1, y1, x2, y2;
    ASSERT_TRUE(doc.ElementByNo(t[1].no).GetArea(x1, y1, x2, y2));
    EXPECT_GE(t[2].x, x1);
    EXPECT_LE(t[2].x, x2);
    EXPECT_GT(t[2].y, 200);
}

TEST_F(Label, RelayoutKeepsTheAnchoredSideWhenTurned)
{
    // The smaller word shortens the label; the side it was anchored by must not move.
    words(1, {{"VP", 0.5}});
    for (int position : {0, 1, 2}) {
        group = QStringLiteral("100_配管_%1").arg(position);
        add("20VP", {0}, {0}, 90, position);  // standing up, anchored at the origin
        ASSERT_TRUE(RelayoutLabelText(1, text, &doc)) << position;
        const auto t = texts();
        ASSERT_EQ(t.size(), 2u);
        double lo = 1e9, hi = -1e9;
        for (const auto& m : t) {
            EXPECT_DOUBLE_EQ(m.angle, 90);
            EXPECT_NEAR(m.x, 0, 1e-9);  // on the turned base line
            double x1, y1, x2, y2;
            ASSERT_TRUE(doc.ElementByNo(m.no).GetArea(x1, y1, x2, y2));
            lo = std::min(lo, y1);
            hi = std::max(hi, y2);
        }
        EXPECT_LT(t[0].y, t[1].y);
        const double kept[] = {lo, (lo + hi) / 2, hi};
        EXPECT_NEAR(kept[position], 0, 1e-6) << position;
    }
}

TEST_F(Label, LeaderStaysWithThePieceOnTheAnchorSide)
{
    words(0, {{"Ｒ", 0.5}});
    struct Row {
        int position;
        size_t leaderPiece;
    } rows[] = {{0, 0}, {6, 0}, {2, 1}, {8, 1}};
    for (const Row& r : rows) {
        group = QStringLiteral("100_配管_%1").arg(r.position);
        add("VPＲ", {0, 50}, {0, 50}, 0, r.position);
        ASSERT_TRUE(RelayoutLabelText(0, text, &doc)) << r.position;
        const auto t = texts();
        ASSERT_EQ(t.size(), 2u);
        for (size_t i = 0; i < t.size(); ++i)
            EXPECT_EQ(t[i].count, i == r.leaderPiece ? 2 : 1) << r.position << " piece " << i;
    }
}

TEST_F(Label, RelayoutRefusesWhatItCannotDo)
{
    words(0, {{"雨", 0.5}});
    add("VP20");
    EXPECT_FALSE(RelayoutLabelText(0, text, &doc));   // no word in it
    EXPECT_FALSE(RelayoutLabelText(1, text, &doc));   // empty vocabulary
    EXPECT_FALSE(RelayoutLabelText(0, 9999, &doc));   // no such element
    add("雨\r\n20");
    EXPECT_FALSE(RelayoutLabelText(0, text, &doc));   // two lines
    words(0, {{"雨"}});
    add("雨");
    EXPECT_FALSE(RelayoutLabelText(0, text, &doc));   // the whole text is a plain word
    EXPECT_FALSE(RelayoutLabelText(0, doc.AddLine(0, 0, 1, 1), &doc));
    EXPECT_FALSE(RelayoutLabelText(0, text, nullptr));
    for (int n : {1, 2, 3})
        EXPECT_FALSE(doc.IsDeleted(n));
}

TEST_F(Label, RelayoutOfTheGroupsOnlyMemberKeepsItsRecord)
{
    words(0, {{"VP", 0.5}});
    add("VP20");
    const int record = doc.GroupRecordElement(group).ElmNo();
    ASSERT_GT(record, 0);
    ASSERT_TRUE(doc.GroupRecordElement(group).SetUserAreaInt(0, 100));
    ASSERT_TRUE(RelayoutLabelText(0, text, &doc));
    EXPECT_EQ(doc.GroupRecordElement(group).ElmNo(), record);
    EXPECT_EQ(doc.GroupRecordElement(group).GetUserAreaInt(0), 100);
}

TEST_F(Label, RelayoutLeavesCurrentAttributesAndGroup)
{
    words(0, {{"VP", 2}});
    add("VP20");
    doc.TextHeight2(33);
    doc.SetCurrentGroup("other");
    ASSERT_TRUE(RelayoutLabelText(0, text, &doc));
    EXPECT_DOUBLE_EQ(doc.TextHeight2(), 33);
    EXPECT_EQ(doc.GetCurrentGroup(), "other");
    EXPECT_EQ(doc.ElementsOfGroup("other").Count(), 0);
}

} // namespace
