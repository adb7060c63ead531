/*
 * Follows a label from its template to the drawing. A type code and a pipe, part or riser record
 * select keys in a district's ParamSet.ini; the templates found there are expanded into up to
 * three lines plus leader, centre and arrangement marks. Composing also fills two shared
 * vocabularies, 0 for the upper line and 1 for the lower, which later decide character widths and
 * where a finished text is split into segments. Because vocabularies, area folder, length rule and
 * notation are shared state, the fixtures reset or restore what they touch. Tests that relayout or
 * convert text without composing first must fill the vocabulary themselves.
 */
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwElement.h"
#include "settings/mdlIniFile.h"
#include "mdlParamSetLabel.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace mdlParamSetLabel;

namespace {

// Vocabularies outlive a single test, so they are cleared on both sides: no words arrive from an
// earlier test and none are left for a later one.
struct Vocabularies : ::testing::Test {
    void SetUp() override { ClearVocabularies(); }
    void TearDown() override { ClearVocabularies(); }
    // Replaces the whole list instead of adding to it. The index must be one that has a
    // vocabulary, because the returned pointer is used directly.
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
    // Each row is checked in both directions, so it may hold only pairs that convert back without
    // loss. Lengths can differ: the four letters of ドロップ become six half-width characters, since
    // each voicing mark takes a place of its own.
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
        // Tells whether the text itself changed, not whether a word was found: "VP20" contains a
        // listed word but is already in the right width, so the result is false.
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
        // Converted in place, so each row works on a copy. The text is compared after a false
        // result too, which must leave it untouched.
        QString t = r.in;
        EXPECT_EQ(ConvertLabelCharacters(r.vocabulary, t), r.changed) << r.in.toStdString();
        EXPECT_EQ(t, r.out) << r.in.toStdString();
    }
}

TEST_F(Vocabularies, LongerWordWinsOverItsOwnFirstLetter)
{
    // "V" alone would turn full-width; inside "VP" it is part of the longer word.
    words(0, {{"V"}, {"VP"}});
    // "V" is listed first, so taking words in list order would widen the leading letter. The
    // longer match claims "VP" as a whole, and only the free-standing "V" at the end becomes "Ｖ".
    QString t = "VPとV";
    EXPECT_TRUE(ConvertLabelCharacters(0, t));
    EXPECT_EQ(t, "VPとＶ");
}

// A drawing with one label text in a pipe's group.
struct Label : Vocabularies {
    PwDocument doc;
    QString group = QStringLiteral("100_配管_1");
    int text = 0;

    // Adds a label to the group and remembers its number in text, which the next call overwrites.
    // The group is reset afterwards so that later elements do not join it, but height, width,
    // angle and position stay as the current attributes. Two points give a label with a leader;
    // the last point is the one texts() reports as the text's place.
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
        // Number of points of the text element: 1 for a bare text, 2 when it carries a leader.
        int count;
        double x, y, height, angle;
        int no;
    };
    // Lists the group's texts in group order, which the tests rely on when they address segments
    // by index.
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
            // Height and angle are read through the document's current attributes, so the
            // element's own are loaded for a moment. Without the push and pop, looking at the
            // texts would change the attributes that the next added element gets.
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
    // The word is drawn at half the label's height, 10 * 0.5 = 5, and gets a circle. "VP雨20"
    // therefore becomes four texts: the part before the word, the word, its circle, and the rest.
    words(0, {{"雨", 0.5, true}});
    add("VP雨20");
    ASSERT_TRUE(RelayoutLabelText(0, text, &doc));
    // Relayout replaces the label: the old element is deleted and the segments are new elements of
    // the same group.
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
    // Segments follow one another from the label's corner on the same base line.
    EXPECT_DOUBLE_EQ(t[0].x, 100);
    EXPECT_DOUBLE_EQ(t[0].y, 200);
    // The circle, t[2], is left out of this left-to-right order because it shares the word's
    // place.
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
        // A group per round keeps texts() from picking up segments made for an earlier position.
        group = QStringLiteral("100_配管_%1").arg(position);
        add("20VP", {0}, {0}, 90, position);  // standing up, anchored at the origin
        ASSERT_TRUE(RelayoutLabelText(1, text, &doc)) << position;
        const auto t = texts();
        ASSERT_EQ(t.size(), 2u);
        // Start beyond any expected coordinate, so the first segment's area sets both ends. Turned
        // by 90 degrees, the label runs along y, and lo to hi is its whole length.
        double lo = 1e9, hi = -1e9;
        for (const auto& m : t) {
            EXPECT_DOUBLE_EQ(m.angle, 90);
            EXPECT_NEAR(m.x, 0, 1e-9);  // on the turned base line
            double x1, y1, x2, y2;
            ASSERT_TRUE(doc.ElementByNo(m.no).GetArea(x1, y1, x2, y2));
            lo = std::min(lo, y1);
            hi = std::max(hi, y2);
        }
        // At 90 degrees the text reads upwards, so "20" must lie below "VP".
        EXPECT_LT(t[0].y, t[1].y);
        // The position picks the part of the label that has to remain at the origin: 0 its start,
        // 1 its middle, 2 its end. For position 2 the shortened label must still end at y = 0, so
        // its start moves instead.
        const double kept[] = {lo, (lo + hi) / 2, hi};
        EXPECT_NEAR(kept[position], 0, 1e-6) << position;
    }
}

TEST_F(Label, LeaderStaysWithTheSegmentOnTheAnchorSide)
{
    words(0, {{"Ｒ", 0.5}});
    struct Row {
        int position;
        // Positions 0 and 6 anchor the label at its start, so the leader belongs to the first
        // segment; 2 and 8 anchor it at its end, so it belongs to the last. The other segment must
        // come out with a single point, or the leader would be drawn twice.
        size_t leaderSegment;
    } rows[] = {{0, 0}, {6, 0}, {2, 1}, {8, 1}};
    for (const Row& r : rows) {
        group = QStringLiteral("100_配管_%1").arg(r.position);
        add("VPＲ", {0, 50}, {0, 50}, 0, r.position);
        ASSERT_TRUE(RelayoutLabelText(0, text, &doc)) << r.position;
        const auto t = texts();
        ASSERT_EQ(t.size(), 2u);
        for (size_t i = 0; i < t.size(); ++i)
            EXPECT_EQ(t[i].count, i == r.leaderSegment ? 2 : 1) << r.position << " segment " << i;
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
    // Without a size or circle of its own the word asks for nothing that the label does not
    // already have, so there is nothing to split off.
    words(0, {{"雨"}});
    add("雨");
    EXPECT_FALSE(RelayoutLabelText(0, text, &doc));   // the whole text is a plain word
    {
        // Words as a district's templates list them (no size, no circle) leave the label whole.
        const int mixed = doc.AddString(1, {0}, {0}, QStringLiteral("雨φ150"));
        words(0, {{"雨"}, {"φ"}});
        EXPECT_FALSE(RelayoutLabelText(0, mixed, &doc));
        EXPECT_FALSE(doc.IsDeleted(mixed));
        doc.Delete(1, {mixed});
    }
    // An existing element that is not a text is refused like a missing one.
    EXPECT_FALSE(RelayoutLabelText(0, doc.AddLine(0, 0, 1, 1), &doc));
    EXPECT_FALSE(RelayoutLabelText(0, text, nullptr));
    for (int n : {1, 2, 3})
        EXPECT_FALSE(doc.IsDeleted(n));
}

TEST_F(Label, RelayoutOfTheGroupsOnlyMemberKeepsItsRecord)
{
    words(0, {{"VP", 0.5}});
    add("VP20");
    // The record's number and a value stored in it are both kept for comparison. Replacing the
    // group's only label could otherwise drop the record and make a fresh one, which would lose
    // the stored value.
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
    // Set after add(), which changes both height and group itself. The values differ from the
    // label's own, so anything the relayout failed to restore would show.
    doc.TextHeight2(33);
    doc.SetCurrentGroup("other");
    ASSERT_TRUE(RelayoutLabelText(0, text, &doc));
    EXPECT_DOUBLE_EQ(doc.TextHeight2(), 33);
    EXPECT_EQ(doc.GetCurrentGroup(), "other");
    // The new segments must go to the label's group even though another group is current while
    // they are made.
    EXPECT_EQ(doc.ElementsOfGroup("other").Count(), 0);
}

} // namespace

namespace {

using mdlSelmPart::PartRecord;
using mdlSelmPart::RiserRecord;
using mdlSelmPipe::PipeRecord;

// A district whose ParamSet.ini holds the templates a test writes.
struct District : ::testing::Test {
    QTemporaryDir dir;
    QString savedArea;
    mdlSelmPipe::PipeLengthRule savedRule;
    mdlWorkFile::NotationSettings savedNotation;
    // Shared settings are copied before anything is changed, since TearDown() can only put back
    // what was saved here. The temporary folder then stands in for the district, with no
    // ParamSet.ini until a test calls put().
    void SetUp() override
    {
        savedNotation = mdlWorkFile::Current().Notation[1];
        savedArea = mdlSystemPath::Startup().AreaFolder;
        savedRule = mdlSelmPipe::CurrentPipeLengthRule();
        mdlSystemPath::Startup().AreaFolder = dir.path();
        QDir(dir.path()).mkpath("WATER");
        QDir(dir.path()).mkpath("DRAINAGE");
        mdlSelmPipe::CurrentPipeLengthRule() = {1, 2, 1};  // metres, one decimal, half up
    }
    // Vocabularies are cleared here as well, because composing labels fills them as a side effect.
    void TearDown() override
    {
        mdlSystemPath::Startup().AreaFolder = savedArea;
        mdlSelmPipe::CurrentPipeLengthRule() = savedRule;
        mdlWorkFile::Current().Notation[1] = savedNotation;
        ClearVocabularies();
    }
    // Kind 0 writes the water file, any other value the drainage file. The assertion ends only
    // this helper, not the calling test, though the failure is still recorded.
    void put(int kind, const QString& section, const QString& key, const QString& value)
    {
        const QString path = QDir(dir.path()).filePath(kind == 0 ? "WATER/ParamSet.ini" : "DRAINAGE/ParamSet.ini");
        ASSERT_TRUE(mdlIniFile::WriteIniValue(path, section, key, value));
    }
    // Keeps the addresses of the records, so they must outlive the request. In ShowFlags, entry 0
    // shows the length, 1 the pipe kind and 4 the fixtures; 3 and 5 switch on the thresholds that
    // hide kind and length. Here both thresholds are off.
    static LabelRequest request(short code, const PipeRecord* pipe, const PartRecord* part = nullptr)
    {
        LabelRequest r;
        r.TypeCode = code;
        r.ShowFlags = {1, 1, 1, 0, 1, 0};
        r.Pipe = pipe;
        r.Part = part;
        return r;
    }
    // Marks the stored length as set, so it is used in place of the distance between the pipe's
    // ends. Lengths are in millimetres: 1234 is printed as 1.2 under the fixture's rule.
    static PipeRecord pipe(double length, double diameter = 20)
    {
        PipeRecord p;
        p.DispLength = length;
        p.DispLengthSet = 1;
        p.Diameter = diameter;
        p.PipeNo = 7;
        return p;
    }
};

TEST_F(District, KeysFollowTheCodeTheRecordAndTheTableForm)
{
    struct Row {
        short code;
        short putKind, riserFlag, sumpKind;
        // Entry 0 asks for the table form of the pipe itself, entry 1 for that of branch pipes.
        // The table form has one key, so the lower key comes back empty.
        std::array<short, 5> table;
        QString section, upper, lower;
    } rows[] = {
        {100, 0, 0, 0, {}, "WPlaneCharacter", "給水給湯上", "給水給湯下"},
        {101, 1, 0, 0, {}, "WIsomeCharacter", "既設管上", "既設管下"},
        {100, 3, 0, 0, {}, "WPlaneCharacter", "本管上", "本管下"},
        {101, 0, 1, 0, {}, "WIsomeCharacter", "立上給水給湯上", "立上給水給湯下"},
        {101, 1, 1, 0, {}, "WIsomeCharacter", "立上既設管上", "立上既設管下"},
        {110, 0, 0, 0, {}, "WPlaneCharacter", "さや管上", "さや管下"},
        {100, 0, 0, 0, {1}, "WPlaneCharacter", "表形式配管", ""},
        {101, 0, 0, 0, {1}, "WIsomeCharacter", "給水給湯上", "給水給湯下"},  // no table on elevations
        {300, 0, 0, 0, {}, "DPlaneCharacter", "屋外管上", "屋外管下"},
        {311, 0, 0, 0, {}, "DIsomeCharacter", "枝管上", "枝管下"},
        {320, 0, 0, 0, {}, "DPlaneCharacter", "取付管上", "取付管下"},
        {300, 0, 0, 0, {1}, "DPlaneCharacter", "表形式屋外管", ""},
        {310, 0, 0, 0, {1}, "DPlaneCharacter", "枝管上", "枝管下"},        // pipe table flag only
        {310, 0, 0, 0, {0, 1}, "DPlaneCharacter", "表形式枝管", ""},
    };
    // In these rows a code ending in 1 reads the Isome section and one ending in 0 the Plane
    // section, while the leading digit separates water from drainage. PutKind and RiserFlag then
    // change only the key, and they combine: an existing riser gets both parts of the name.
    for (const Row& r : rows) {
        PipeRecord p;
        p.PutKind = r.putKind;
        p.RiserFlag = r.riserFlag;
        LabelRequest q = request(r.code, &p);
        q.TableFlags = r.table;
        QString up, lo;
        ASSERT_TRUE(LabelKeys(q, up, lo)) << r.code;
        EXPECT_EQ(LabelSection(r.code), r.section) << r.code;
        EXPECT_EQ(up, r.upper) << r.code << " " << r.putKind;
        EXPECT_EQ(lo, r.lower) << r.code << " " << r.putKind;
    }
    PartRecord sump;
    for (short kind : {0, 1, 2}) {
        sump.SumpKind = kind;
        QString up, lo;
        ASSERT_TRUE(LabelKeys(request(400, nullptr, &sump), up, lo));
        EXPECT_EQ(up, QStringList({"起点桝上", "中間桝上", "接続桝上"})[kind]);
    }
    RiserRecord riser;
    riser.PutKind = 1;
    LabelRequest q = request(220, nullptr);
    // request() has no parameter for a riser, so the record is attached by hand. The expected keys
    // match those of a pipe with RiserFlag set.
    q.Riser = &riser;
    QString up, lo;
    ASSERT_TRUE(LabelKeys(q, up, lo));
    EXPECT_EQ(up, "立上既設管上");
    EXPECT_FALSE(LabelKeys(request(100, nullptr), up, lo));  // a pipe code without its record
}

TEST_F(District, ComposesWaterLinesWithTheLengthRule)
{
    put(0, "WPlaneCharacter", "給水給湯上", "$(管番号)");
    // The dash is literal text, so it stays when either value is left out, as in "20-" or "-1.2".
    put(0, "WPlaneCharacter", "給水給湯下", "$(口径)-$(延長)");
    struct Row {
        double length;
        std::array<short, 6> show;
        // Thresholds in millimetres, first for the kind and then for the length, used only when
        // show flag 3 or 5 is on. The limit is inclusive: 1234 is hidden at 1234 and shown at
        // 1233.
        std::array<double, 2> hide;
        QString lower;
    } rows[] = {
        {1234, {1, 1, 1, 0, 1, 0}, {0, 0}, "20-1.2"},
        {1250, {1, 1, 1, 0, 1, 0}, {0, 0}, "20-1.3"},
        {40, {1, 1, 1, 0, 1, 0}, {0, 0}, "20-"},         // rounds below 0.1: no length
        {1234, {0, 1, 1, 0, 1, 0}, {0, 0}, "20-"},       // length not shown
        {1234, {1, 0, 1, 0, 1, 0}, {0, 0}, "-1.2"},      // kind not shown
        {1234, {1, 1, 1, 1, 1, 0}, {1234, 0}, "-1.2"},   // kind hidden at the threshold
        {1234, {1, 1, 1, 1, 1, 0}, {1233, 0}, "20-1.2"}, // above it: shown
        {1234, {1, 1, 1, 0, 1, 1}, {0, 2000}, "20-"},    // length hidden below its threshold
    };
    for (const Row& r : rows) {
        const PipeRecord p = pipe(r.length);
        LabelRequest q = request(100, &p);
        q.ShowFlags = r.show;
        q.HideLength = r.hide;
        LabelLines out;
        ASSERT_TRUE(ComposeLabelTexts(q, out)) << r.length;
        EXPECT_EQ(out.Lines[0], "7");
        EXPECT_EQ(out.Lines[1], r.lower) << r.length << " " << r.show[0] << r.show[1];
        EXPECT_FALSE(out.Leader);
        // -1 means that the templates fix no arrangement.
        EXPECT_EQ(out.Arrangement, -1);
    }
}

TEST_F(District, LengthIsTheAxisWhenNotStored)
{
    put(0, "WIsomeCharacter", "給水給湯下", "$(延長)");
    // The stored 9999 must be ignored. The ends 3000 and 4000 apart give an axis of 5000 mm, shown
    // as 5.0, whereas the stored value would have rounded to 10.0.
    PipeRecord p = pipe(9999);
    p.DispLengthSet = 0;
    p.EndX = 3000;
    p.EndY = 4000;
    LabelLines out;
    ASSERT_TRUE(ComposeLabelTexts(request(101, &p), out));
    EXPECT_EQ(out.Lines[1], "5.0");
}

TEST_F(District, MarksGiveLeaderCentreAndArrangement)
{
    struct Row {
        QString upper, lower;
        bool leader, centre;
        // A lone leader mark gives 2 when it is in the upper template and 3 in the lower; in both
        // they cancel out to -1. An ordinary leader paired with a centre mark gives 0 or 1,
        // depending on which line has the leader. An ordinary leader or a centre mark by itself
        // fixes nothing.
        int arrangement;
    } rows[] = {
        {"A$(引き出し線)", "B", true, false, -1},
        {"A$(単独引き出し線)", "B", true, false, 2},
        {"A", "B$(単独引き出し線)", true, false, 3},
        {"A$(単独引き出し線)", "B$(単独引き出し線)", true, false, -1},
        {"A$(引き出し線)", "B$(桝中心表示)", true, true, 0},
        {"A$(桝中心表示)", "B$(引き出し線)", true, true, 1},
        {"A$(桝中心表示)", "B", false, true, -1},
    };
    const PipeRecord p = pipe(1000);
    for (const Row& r : rows) {
        // The same two keys are overwritten in each round, and the marks must vanish from the
        // text, leaving just "A" and "B".
        put(1, "DPlaneCharacter", "屋外管上", r.upper);
        put(1, "DPlaneCharacter", "屋外管下", r.lower);
        LabelLines out;
        ASSERT_TRUE(ComposeLabelTexts(request(300, &p), out));
        EXPECT_EQ(out.Lines[0], "A") << r.upper.toStdString();
        EXPECT_EQ(out.Lines[1], "B") << r.lower.toStdString();
        EXPECT_EQ(out.Leader, r.leader) << r.upper.toStdString() << r.lower.toStdString();
        EXPECT_EQ(out.Centre, r.centre) << r.upper.toStdString() << r.lower.toStdString();
        EXPECT_EQ(out.Arrangement, r.arrangement) << r.upper.toStdString() << r.lower.toStdString();
    }
}

TEST_F(District, LineBreakOfTheLowerTemplateStartsTheThirdLine)
{
    put(1, "DPlaneCharacter", "屋外管上", "$(口径)");
    put(1, "DPlaneCharacter", "屋外管下", "$(延長)$(改行)$(勾配)");
    PipeRecord p = pipe(2500, 150);
    p.Slope = 1.5;
    LabelLines out;
    ASSERT_TRUE(ComposeLabelTexts(request(300, &p), out));
    EXPECT_EQ(out.Lines[0], "150");
    EXPECT_EQ(out.Lines[1], "2.5");
    EXPECT_EQ(out.Lines[2], "15");   // per cent shown per mille, the notation's first unit
}

TEST_F(District, NoTextWithoutTemplatesOrWhenHidden)
{
    const PipeRecord p = pipe(1000);
    LabelLines out;
    EXPECT_FALSE(ComposeLabelTexts(request(100, &p), out));  // no ParamSet.ini
    put(0, "WPlaneCharacter", "器具上", "$(表示名)");
    PartRecord part;
    part.DisplayName = "水栓";
    LabelRequest q = request(200, nullptr, &part);
    ASSERT_TRUE(ComposeLabelTexts(q, out));
    EXPECT_EQ(out.Lines[0], "水栓");
    q.ShowFlags[4] = 0;  // fixtures not shown
    EXPECT_FALSE(ComposeLabelTexts(q, out));
    // out still held the fixture's name from the call before, so a refused request has to empty
    // the lines as well as return false.
    EXPECT_TRUE(out.Lines[0].isEmpty());
}

TEST_F(District, TemplateHandedInIsExpandedAndWrittenBack)
{
    const PipeRecord p = pipe(1234);
    // The string is template and result in one. Diameter 20, a line break and 1.2 are filled in,
    // the unknown placeholder gives nothing, the "m" stays, and the leader mark leaves no text.
    QString t = "$(口径)$(改行)$(延長)$(未知の項目)m$(引き出し線)";
    LabelLines out;
    ASSERT_TRUE(ComposeLabelTexts(request(100, &p), out, &t));
    EXPECT_EQ(t, "20\r\n1.2m");
    // Values are not read again as placeholders.
    PipeRecord named = pipe(1000);
    named.PipeName = "$(延長)";
    QString n = "$(表示名)";
    ASSERT_TRUE(LoadParamSetLabels(request(100, &named), out, &n));
    EXPECT_EQ(n, "$(延長)");
}

} // namespace

namespace {

TEST_F(District, BundledDistrictTemplatesReadFromCp932)
{
    // Points past the temporary folder at the bundled data, and TearDown() restores the path. The
    // expected lines follow those templates, so editing the data means editing this test. put()
    // has no effect here, because it still writes to the temporary folder.
    mdlSystemPath::Startup().AreaFolder = QStringLiteral(VORN_SOURCE_DIR "/data/Area/Standard");
    PipeRecord p = District::pipe(1234);
    p.PipeName = "HIVP";
    p.Slope = 2;
    LabelLines out;
    ASSERT_TRUE(ComposeLabelTexts(request(100, &p), out));
    EXPECT_EQ(out.Lines[0], "給水HIVP");
    EXPECT_EQ(out.Lines[1], "φ20 L=1.2");
    ASSERT_TRUE(ComposeLabelTexts(request(300, &p), out));
    EXPECT_EQ(out.Lines[0], "HIVPφ20");
    EXPECT_EQ(out.Lines[1], "L=1.2");
    EXPECT_EQ(out.Lines[2], "i=20‰");
    p.Slope = 0;   // no slope: its text goes
    ASSERT_TRUE(ComposeLabelTexts(request(300, &p), out));
    EXPECT_EQ(out.Lines[2], "");
    PartRecord sump;
    sump.SumpKind = 0;
    sump.ShownSumpNo = 3;
    sump.SumpDepth = 850;
    ASSERT_TRUE(ComposeLabelTexts(request(400, nullptr, &sump), out));
    EXPECT_EQ(out.Lines[0], "起点 No.3");
    EXPECT_EQ(out.Lines[1], "H=850");
    EXPECT_TRUE(out.Leader);
}

} // namespace

namespace {

// A sump as the sewer notation writes it.
TEST_F(District, SumpValuesFollowTheSewerNotation)
{
    // A reference into the shared settings, so each change lasts until TearDown() restores this
    // notation. The later checks build on the values set here.
    auto& n = mdlWorkFile::Current().Notation[1];
    n.set2(1, 2);   // sump depth in metres
    n.set2(2, 1);   // half up
    n.set2(4, 2);   // two decimals
    n.set2(8, 1);   // drop fall in centimetres, no decimals
    n.set2(14, 2);  // invert in metres, three decimals
    n.set2(15, 1);
    n.set2(16, 3);
    n.set2(17, 4);  // ground height "as the sump depth", rounded up
    n.set2(19, 1);
    n.set2(20, 0);  // fall inside the sump in millimetres
    PartRecord s;
    s.SumpKind = 1;
    s.ShownSumpNo = 12;
    s.SumpDepth = 1234;
    s.MudDepth = 150;
    s.SealDepth = 50;
    s.DropStep = 20;
    // 455 mm is 45.5 cm, which becomes 46 without decimals.
    s.DropHeight = 455;
    s.InvertIn = 8765.4;
    // 10.049 m tells the rounding modes apart: at one decimal, rounding up gives 10.1 where half
    // up would give 10.0.
    s.GL = 10049;
    s.TrapKind = 3;
    s.SewerKind = 1;
    s.PutKind = 1;
    s.IdentName = "A-1";
    s.KindName = "D-2";
    struct Row {
        QString templ, text;
    } rows[] = {
        {"$(桝番号)", "12"},
        {"$(桝深)", "1.23"},
        {"$(泥だめ含む桝深)", "1.23"},   // the depth already holds the silt trap
        {"$(泥だめ)", "0.15"},
        {"$(封水深)", "0.05"},
        {"$(桝内落差)", "20"},
        {"$(ドロップ落差)", "46"},
        {"$(入側管底高)", "8.765"},
        {"$(地盤高)", "10.1"},
        {"$(トラップ種)", "J型"},
        {"$(下水種別)$(設置種別)$(識別名)$(ドロップ桝表示名称)", "雨水既設A-1D-2"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ExpandLabelTemplate(r.templ, request(400, nullptr, &s)), r.text) << r.templ.toStdString();
    n.set2(23, 1);  // 桝深=管底: the silt trap is counted apart
    // 1234 + 150 = 1384 mm, shown as 1.38 with two decimals.
    EXPECT_EQ(ExpandLabelTemplate("$(泥だめ含む桝深)", request(400, nullptr, &s)), "1.38");
    n.set2(8, 3);   // drop fall not shown
    n.set2(17, 3);  // ground height not shown
    // The literal brackets make it visible that both values expand to nothing.
    EXPECT_EQ(ExpandLabelTemplate("[$(ドロップ落差)][$(地盤高)]", request(400, nullptr, &s)), "[][]");
}

TEST_F(District, ConditionalBlocks)
{
    PipeRecord p = pipe(800, 100);
    // A slope of nought is what empties the blocks that hide on zero. In the nested row it counts
    // only for the inner block, so the outer one keeps its "a" and "c".
    p.Slope = 0;
    LabelRequest r = request(300, &p);
    r.ShowFlags = {1, 1, 1, 1, 1, 1};   // both conditions on
    r.HideLength = {1000, 500};         // kind hidden up to 1 m, length up to 0.5 m
    struct Row {
        QString templ, text;
    } rows[] = {
        {"φ$(口径)$(0非表示[)i=$(勾配)$(])", "φ"},                      // slope 0: the block goes
        {"$(0非表示[)L=$(延長)$(])", "L=0.8"},
        {"$(管種条件非表示<)φ$(口径)$(>)L=$(延長)", "L=0.8"},          // 0.8 m <= 1 m: kind hidden
        {"$(延長条件非表示<)L=$(延長)$(>)", "L=0.8"},                   // 0.8 m > 0.5 m: kept
        {"$(管種条件非表示<φ$(口径)$(>)", ""},                           // the opener without ")"
        {"$(0非表示[)a$(0非表示[)b$(勾配)$(])c$(])", "ac"},             // nested: the inner one goes
        {"$(0非表示[)$(未知の値)x$(])y", "y"},                          // an unknown value counts as nought
        {"$(0非表示[)open", "open"},                                   // no closer: runs to the end
        {"$(非表示時強制表示<)$(延長)$(>)", "0.8"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ExpandLabelTemplate(row.templ, r), row.text) << row.templ.toStdString();
    // With the thresholds swapped, 0.8 m is above the kind's 0.5 m and within the length's 1 m, so
    // the first block stays and the second goes.
    r.HideLength = {500, 1000};
    EXPECT_EQ(ExpandLabelTemplate("$(管種条件非表示<)φ$(口径)$(>)$(延長条件非表示<)L$(>)", r), "φ100");
}

TEST_F(District, PipeLengthBlocksAndRisers)
{
    PartRecord part;
    part.DisplayName = "汚水桝";
    // The request has no pipe, so the pipe length block disappears and only the text outside it is
    // left. Without a closer the block reaches to the end of the template.
    EXPECT_EQ(ExpandLabelTemplate("$(表示名)$(配管延長表示｢^)1;$(延長)$(｣)!", request(400, nullptr, &part)), "汚水桝!");
    EXPECT_EQ(ExpandLabelTemplate("$(表示名)$(配管延長表示｢^)1;$(延長)", request(400, nullptr, &part)), "汚水桝");
    mdlSelmPart::RiserRecord riser;
    riser.TopLevel = 2400;
    riser.BottomLevel = 300;
    mdlSelmPart::PartOption entry;
    entry.Diameter = 25;
    // The riser's diameter is taken from its entry, and its length from the levels: 2400 - 300 =
    // 2100 mm, shown as 2.1.
    riser.Entries.append(entry);
    LabelRequest q = request(220, nullptr);
    q.Riser = &riser;
    EXPECT_EQ(ExpandLabelTemplate("$(口径)-$(延長)", q), "25-2.1");
}

// The palette words a template writes are the vocabulary of its line.
TEST_F(District, TemplatesFillTheLabelVocabularies)
{
    put(1, "DPlaneCharacter", "屋外管上", "φ$(口径)D-1");
    put(1, "DPlaneCharacter", "屋外管下", "L=$(延長)");
    PipeRecord p = pipe(2500, 150);
    LabelLines out;
    // Has to run before the conversions below, since composing is what fills both vocabularies.
    ASSERT_TRUE(ComposeLabelTexts(request(300, &p), out));
    // Full-width on purpose: the template spells the word "D-1", so the lookup must match across
    // widths and bring it back to half-width.
    QString upper = "φ150Ｄ－１";
    EXPECT_TRUE(ConvertLabelCharacters(0, upper));
    EXPECT_EQ(upper, "φ150D-1");
    QString lower = "L=2.5";
    EXPECT_TRUE(ConvertLabelCharacters(1, lower));
    EXPECT_EQ(lower, "L＝2.5");   // a one-character word goes full-width
    // Words of a placeholder's name are no words of the label.
    put(1, "DPlaneCharacter", "屋外管上", "$(接続桝入側管底高差分)");
    // Composing again replaces the earlier words instead of adding to them, so vocabulary 0 ends
    // up empty although it was filled before.
    ASSERT_TRUE(ComposeLabelTexts(request(300, &p), out));
    EXPECT_TRUE(Vocabulary(0)->isEmpty());
    // A label that gives no text leaves no words behind.
    LabelRequest hidden = request(300, &p);
    // The lower template is still in the file and filled vocabulary 1 in the call above, so
    // finding it empty afterwards shows that the refused call cleared it.
    hidden.ShowFlags[0] = 0;
    EXPECT_FALSE(ComposeLabelTexts(hidden, out));
    EXPECT_TRUE(Vocabulary(1)->isEmpty());
}

} // namespace
