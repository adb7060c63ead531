/*
 * Checks the keyword text format for drawings and parts by saving, looking at the lines and
 * reading them back. draw_saveh and draw_savep write nested object ... end blocks of key=value
 * lines; draw_readelm reads one such block from a list of lines, and draw_loadpart does so for a
 * part file. Most tests compare the written lines, the drawing read back, or both, since some
 * values are left out, dropped or renumbered on the way.
 */
#include "vorn150/drawfile/Drawmain.h"

#include "sys/MessageService.h"
#include "text/Cp932.h"
#include "text/TextFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numbers>

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened counts as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList fileLines(const QString& path)
{
    QStringList l;
    ptext::readLines(path, l);
    return l;
}

// What the drawing file reader does with keyword lines: every unindented "object" line
// starts a read, and reading goes on after the line the reader stopped on.
void readInto(DRAW2& d, const QStringList& list)
{
    // An indented line begins with a tab, so its first six characters can never be "object";
    // nested blocks are left to draw_readelm, which moves i forward by reference.
    for (int i = 0; i < list.size(); ++i)
        if (list[i].left(6).compare(QLatin1String("object"), Qt::CaseInsensitive) == 0)
            draw_readelm(&d, list, i, 0);
    d.update();
}

class Keyword : public ::testing::Test {
protected:
    QTemporaryDir dir;
    DRAW2 d;

    QString path(const char* name = "k.sfi") const { return dir.filePath(QString::fromUtf8(name)); }
    QStringList saveh()
    {
        EXPECT_EQ(draw_saveh(&d, path()), 1);
        return fileLines(path());
    }
    // Saves d and reads the file into a fresh drawing.
    void roundTrip(DRAW2& out)
    {
        // Saving can change d itself, for example its group numbers, so compare with d as it is
        // after this call.
        saveh();
        readInto(out, fileLines(path()));
    }
};

TEST_F(Keyword, OneLineDrawingMatchesTheReferenceFile)
{
    LINE l;
    l.eX = 100;
    l.eY = 50;
    l.attr.線色 = 1;
    d.addline(l, elmLine);
    ASSERT_EQ(draw_saveh(&d, path()), 1);
    // Comparing raw bytes also covers encoding and line ends, which a comparison of lines would
    // miss.
    EXPECT_EQ(fileBytes(path()), fileBytes(QStringLiteral(VORN_TEST_DATA "/keyword_line.sfi")));
    // A successful save records the full path in text5 and the bare name in ファイル, and clears the
    // modified mark.
    EXPECT_EQ(d.text5, path());
    EXPECT_EQ(d.ファイル, QStringLiteral("k.sfi"));
    EXPECT_EQ(d.modified, 0);
    EXPECT_EQ(draw_saveh(nullptr, path()), 0);
}

TEST_F(Keyword, HeadTextsAndMultiLineValues)
{
    d.名称 = QStringLiteral("給水図");
    d.用紙サイズ = QStringLiteral("A3");
    d.用紙方向 = 1;
    TEXTBOX t;
    t.文字列 = QStringLiteral("A\r\nB");
    t.フォント = QStringLiteral("it's");
    d.addtext(t, elmText);
    const QStringList l = saveh();
    EXPECT_EQ(l.mid(0, 4), (QStringList{"object draw", "\tname='給水図'", "\tsizename='A3'", "\torientation='1'"}));
    EXPECT_FALSE(l.join(u'\n').contains(QStringLiteral("info=")));
    // A value with line breaks is written as a bracketed group with each line quoted on its own. A
    // quote inside a value is not escaped, so the reader has to take the outer quotes as the
    // limits.
    const qsizetype k = l.indexOf(QStringLiteral("\t\t文字列=("));
    ASSERT_GE(k, 0);
    EXPECT_EQ(l.mid(k + 1, 3), (QStringList{"\t\t\t'A'", "\t\t\t'B'", "\t\t)"}));
    EXPECT_TRUE(l.contains(QStringLiteral("\t\tフォント='it's'")));
    EXPECT_EQ(l.last(), QStringLiteral("\tend"));

    DRAW2 r;
    readInto(r, l);
    EXPECT_EQ(r.名称, d.名称);
    EXPECT_EQ(r.用紙サイズ, QStringLiteral("A3"));
    EXPECT_EQ(r.用紙方向, 1);
    ASSERT_EQ(r.texts.count, 1);
    EXPECT_EQ(r.texts[0].文字列, QStringLiteral("A\r\nB"));
    EXPECT_EQ(r.texts[0].フォント, QStringLiteral("it's"));
}

TEST_F(Keyword, ValuesComeBackAsWritten)
{
    struct Case {
        QString text, back;
    };
    const Case cases[] = {
        {"a=b", "a=b"},                  // an "=" inside the value
        {"x='y'", "x='y'"},
        {"末尾\r\n", "末尾"},            // a final line break is dropped
        {"1\r\n\r\n3", "1\r\n\r\n3"},    // an empty middle line stays
        {" 前後 ", " 前後 "},
    };
    for (const Case& c : cases) {
        // d is shared by the cases, so without this the texts would pile up and the count of 1
        // below would fail.
        d.clear();
        TEXTBOX t;
        t.文字列 = c.text;
        d.addtext(t, elmText);
        DRAW2 r;
        roundTrip(r);
        ASSERT_EQ(r.texts.count, 1) << c.text.toStdString();
        EXPECT_EQ(r.texts[0].文字列, c.back) << c.text.toStdString();
    }
}

// A value may be left out only if it equals the class default, because the reader starts from a
// default element. An omitted 線太 of 0 would come back as the default width.
TEST_F(Keyword, ZerosAreWrittenWhereTheClassDefaultIsNotZero)
{
    LINE l;
    l.eX = 1;
    l.attr.線太 = 0;
    d.addline(l, elmLine);
    TEXTBOX t;
    t.文字列 = QStringLiteral("t");
    t.幅比率 = 0;
    // What counts is the rendered text: 0.0001 becomes "0", which differs from 4 and must be
    // written. It comes back as exactly 0.
    t.サイズ = 0.0001;   // renders as "0" against a default of 4
    t.縦書 = 0;
    d.addtext(t, elmText);
    const QStringList l2 = saveh();
    EXPECT_TRUE(l2.contains(QStringLiteral("\t\t線太=0")));
    EXPECT_TRUE(l2.contains(QStringLiteral("\t\t幅比率=0")));
    EXPECT_TRUE(l2.contains(QStringLiteral("\t\tサイズ=0")));
    // 縦書 and 画層 are 0 by default, so leaving them out loses nothing.
    EXPECT_FALSE(l2.join(u'\n').contains(QStringLiteral("縦書")));
    EXPECT_FALSE(l2.join(u'\n').contains(QStringLiteral("画層")));

    DRAW2 r;
    readInto(r, l2);
    ASSERT_EQ(r.lines.count, 1);
    EXPECT_EQ(r.lines[0].attr.線太, 0);
    ASSERT_EQ(r.texts.count, 1);
    EXPECT_EQ(r.texts[0].幅比率, 0.0);
    EXPECT_EQ(r.texts[0].サイズ, 0.0);
}

// Saving tidies the drawing itself: A has no elements and is removed, B moves down to place 1, and
// both lines are renumbered with it. The group at place 0 stays although no line uses it.
TEST_F(Keyword, EmptyGroupsAreRemovedAndNumbersCompacted)
{
    d.grpadd(QStringLiteral("A"), TLayerState(7));
    const int b = d.grpadd(QStringLiteral("B"), TLayerState(3));
    for (int i = 0; i < 2; ++i) {
        LINE l;
        l.eX = 1 + i;
        l.group = b;
        d.addline(l, elmLine);
    }
    const QStringList l = saveh();
    ASSERT_EQ(d.groups.count, 2);
    EXPECT_EQ(d.groups[1].name, QStringLiteral("B"));
    EXPECT_EQ(d.lines[0].group, 1);
    EXPECT_EQ(d.lines[1].group, 1);
    EXPECT_EQ(l.count(QStringLiteral("\tobject group")), 2);
    EXPECT_TRUE(l.contains(QStringLiteral("\t\tstate=3")));
}

// Not each kind survives unchanged: an arc added as elmArc2 returns as elmArc, and a dimension is
// written without a kind word, so the reader cannot recognise it and adds none.
TEST_F(Keyword, KindsRoundTrip)
{
    ARC a;
    a.X = 5;
    a.半径X = a.半径Y = 2;
    a.終点角度 = std::numbers::pi;
    d.addarc(a, elmArc2);
    POLYLINE p;
    p.構成点.add(DPoint(0, 0));
    p.構成点.add(DPoint(10, 5.5));
    p.モード = 1;
    d.addpolyline(p, elmCurve);
    TEXTBOX f;
    f.ラベル = QStringLiteral("番号");
    f.bounds = DRECT(1, 2, 3, 4);
    d.addtext(f, elmInput);
    MEASURE m;
    m.p2 = DPoint(10, 0);
    d.addmeasure(m, elmMeasure);

    const QStringList l = saveh();
    EXPECT_TRUE(l.contains(QStringLiteral("\tobject 円弧")));
    EXPECT_TRUE(l.contains(QStringLiteral("\tobject ")));   // the dimension, no kind word
    DRAW2 r;
    readInto(r, l);
    ASSERT_EQ(r.arcs.count, 1);
    EXPECT_EQ(r.arcs[0].種類, std::uint32_t(elmArc));
    EXPECT_DOUBLE_EQ(r.arcs[0].終点角度, std::numbers::pi);
    ASSERT_EQ(r.polylines.count, 1);
    EXPECT_EQ(r.polylines[0].種類, std::uint32_t(elmCurve));
    EXPECT_EQ(r.polylines[0].モード, 1);
    ASSERT_EQ(r.polylines[0].構成点.count, 2);
    EXPECT_EQ(r.polylines[0].構成点[1], DPoint(10, 5.5));
    ASSERT_EQ(r.texts.count, 1);
    EXPECT_EQ(r.texts[0].種類, std::uint32_t(elmInput));
    EXPECT_EQ(r.texts[0].ラベル, QStringLiteral("番号"));
    EXPECT_EQ(r.measures.count, 0);
}

TEST_F(Keyword, ReaderKindWordsAndKeys)
{
    // Kind words are accepted in other spellings, such as OBJECT, drawing and LAYERS. The block
    // with an unknown kind has to be read through to its end, or its eX would land in the drawing
    // around it.
    const QStringList l{"OBJECT drawing", "\tScale=5", "\tscale=2.000", "\twidth=420.500", "\tcurlay=1",
                        "\tcount=9", "\tobject LAYERS", "\t\tname='配管'", "\tend", "\tobject 不明",
                        "\t\teX=3", "\tend", "\tobject 直線", "\t\teX=3", "\tend", "\tend"};
    DRAW2 r;
    readInto(r, l);
    EXPECT_EQ(r.scale, 2.0);
    EXPECT_EQ(r.幅, 420.5);
    EXPECT_EQ(r.curlay, 1);
    // The fresh drawing brings one layer of its own, and 配管 is added beside it.
    EXPECT_EQ(r.layers.count, 2);
    ASSERT_EQ(r.lines.count, 1);   // the unknown block adds nothing
    EXPECT_EQ(r.lines[0].eX, 3.0);
}

TEST_F(Keyword, FileLayersLandOnTheirOwnNames)
{
    // The file's layer 0 is 配管; in a cleared drawing 標準 already holds place 0.
    const QStringList l{"object draw",   "\tobject layer", "\t\tname='配管'", "\t\tstate=5", "\tend",
                        "\tobject layer", "\t\tname='標準'", "\t\tstate=7", "\tend", "\tobject 直線",
                        "\t\teX=1",        "\tend",          "\tobject 直線", "\t\t画層=1", "\t\teX=2",
                        "\tend",          "\tend"};
    DRAW2 r;
    // Layer numbers in the file are translated by name: file layer 0, 配管, becomes place 1, and
    // file layer 1, 標準, becomes place 0. The first line has no 画層 key, so it means file layer 0
    // and must end up on 配管.
    readInto(r, l);
    ASSERT_EQ(r.layers.count, 2);
    EXPECT_EQ(r.layers[1].name, QStringLiteral("配管"));
    EXPECT_EQ(r.layers[1].state, 5);
    ASSERT_EQ(r.lines.count, 2);
    EXPECT_EQ(r.lay(&r.lines[0]).name, QStringLiteral("配管"));
    EXPECT_EQ(r.lay(&r.lines[1]).name, QStringLiteral("標準"));
}

TEST_F(Keyword, PartsNestTheirElements)
{
    PART p;
    p.ファイル = QStringLiteral("弁.spp");
    LINE l;
    l.eX = 4;
    p.addline(l, elmLine);
    l.eX = 8;
    p.addline(l, elmLine);
    d.addpart(p, elmPart);
    DRAW2 r;
    roundTrip(r);
    ASSERT_EQ(r.children.count, 1);
    // The part's lines belong to the part and must not appear among the drawing's own.
    EXPECT_EQ(r.lines.count, 0);
    EXPECT_EQ(r.children[0]->ファイル, QStringLiteral("弁.spp"));
    ASSERT_EQ(r.children[0]->lines.count, 2);
    EXPECT_EQ(r.children[0]->lines[1].eX, 8.0);
}

TEST_F(Keyword, PartFiles)
{
    PART p;
    EXPECT_EQ(draw_loadpart(p, path("none.spp")), 0);
    EXPECT_EQ(draw_savep(nullptr, path("x.spp")), 0);

    PART src;
    src.名称 = QStringLiteral("継手");
    LINE l;
    l.sX = 2;
    l.eX = 12;
    l.eY = 5;
    src.addline(l, elmLine);
    ASSERT_EQ(draw_savep(&src, path("a.spp")), 1);
    // Saving keeps just the file name in the part, while loading below keeps the path as given.
    EXPECT_EQ(src.ファイル, QStringLiteral("a.spp"));
    const QStringList file = fileLines(path("a.spp"));
    EXPECT_EQ(file.first(), QStringLiteral("object 部品"));
    EXPECT_EQ(file.last(), QStringLiteral("end"));

    DRAW2 owner;
    PART back;
    back.document = &owner;
    ASSERT_EQ(draw_loadpart(back, path("a.spp")), 1);
    EXPECT_EQ(back.ファイル, path("a.spp"));
    EXPECT_EQ(back.名称, QStringLiteral("継手"));
    ASSERT_EQ(back.lines.count, 1);
    // No width was written (it was 0): the bounds give it.
    EXPECT_DOUBLE_EQ(back.幅, 10.0);
    EXPECT_DOUBLE_EQ(back.高さ, 5.0);

    // An indented first line starts no block; the part stays empty and keeps a zero size.
    QStringList indented = file;
    // Without an unindented object line nothing is read, yet loading returns 1, because the file
    // itself could be opened.
    indented[0].prepend(u'\t');
    ASSERT_TRUE(ptext::writeLines(path("b.spp"), indented));
    PART none;
    none.document = &owner;
    EXPECT_EQ(draw_loadpart(none, path("b.spp")), 1);
    EXPECT_EQ(none.lines.count, 0);
    EXPECT_EQ(none.幅, 0.0);
}

TEST_F(Keyword, UnwritableFileLeavesTheDrawingsPathsAlone)
{
    d.text5 = QStringLiteral("old");
    // The path is recorded only once writing has succeeded, so a failed save leaves text5 pointing
    // at the earlier file.
    EXPECT_THROW(draw_saveh(&d, dir.filePath(QStringLiteral("no/such/dir/k.sfi"))), EDrawFileError);
    EXPECT_EQ(d.text5, QStringLiteral("old"));
}

// Nesting is read to the native reader's depth; a deeper file is refused with a reason instead
// of recursing once per line until the stack runs out.
TEST_F(Keyword, NestingDeeperThanThirtyTwoIsRefused)
{
    // Builds an outer part with the given number of parts nested inside it and a line in the
    // innermost. Inner blocks share one tab, since nesting follows the object and end pairs and
    // not the indentation. The closing loop runs down to k = 0, whose unindented end closes the
    // outer part.
    auto nested = [](int levels) {
        QStringList l{QStringLiteral("object 部品")};
        for (int k = 1; k <= levels; ++k)
            l << QStringLiteral("\tobject 部品");
        const QString in(1, u'\t');
        l << in + QStringLiteral("object 直線") << in + QStringLiteral("\teX=3") << in + QStringLiteral("end");
        for (int k = levels; k >= 0; --k)
            l << QString(std::min(k, 1), u'\t') + QStringLiteral("end");
        return l;
    };
    DRAW2 owner;
    {
        PART p;
        p.document = &owner;
        // The outer part and 31 inner ones make 32 open at once, the deepest nesting accepted; the
        // line inside the last one is still read.
        ASSERT_TRUE(ptext::writeLines(path("ok.spp"), nested(31)));
        EXPECT_EQ(draw_loadpart(p, path("ok.spp")), 1);
        const PART* q = &p;
        int depth = 0;
        while (q->children.count == 1) {
            q = q->children[0];
            ++depth;
        }
        EXPECT_EQ(depth, 31);
        EXPECT_EQ(q->lines.count, 1);
    }
    // 32 inner parts are the first count refused, and 20000 shows that the refusal comes long
    // before the recursion could use up the stack.
    for (int levels : {32, 20000}) {
        psys::MessageScript script;
        PART p;
        p.document = &owner;
        ASSERT_TRUE(ptext::writeLines(path("deep.spp"), nested(levels)));
        // draw_loadpart turns the error into one message and the result 0, whereas draw_readelm,
        // called directly below, lets the exception out to its caller.
        EXPECT_EQ(draw_loadpart(p, path("deep.spp")), 0) << levels;
        ASSERT_EQ(script.shown().size(), 1);
        EXPECT_TRUE(script.shown()[0].text.contains(QStringLiteral("入れ子が深すぎます"))) << script.shown()[0].text.toStdString();
    }
    int i = 0;
    const QStringList deep = nested(40000);
    EXPECT_THROW(draw_readelm(&d, deep, i, 0), EDrawFileError);
}

} // namespace
