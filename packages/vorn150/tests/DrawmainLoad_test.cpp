/*
 * Checks draw_load2 by writing small drawing files into a temporary directory, reading them and
 * comparing the resulting DRAW2 with expected values. The fixture owns one drawing pointer; load()
 * drops it and passes null, so the reader has to make a new drawing, while other tests pass a
 * pointer to their own DRAW2 to see how a read adds to it. Records such as 100, 102, 103 and 1000
 * set state for the element records after them, so the order of lines in a test is part of its
 * input. Current attributes, the log level and the progress window live outside the drawing and
 * outlast a read.
 */
#include "vorn150/drawfile/Drawmain.h"

#include "sys/MessageService.h"
#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150d/UtildForm.h"
#include "text/Cp932.h"
#include "text/TextFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

class Load : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Owned by the fixture and deleted in its destructor. A null pointer makes draw_load2 create
    // the drawing; with a non-null one it adds to that object.
    DRAW2* d = nullptr;

    ~Load() override { delete d; }
    QString path(const char* name = "l.sfi") const { return dir.filePath(QString::fromUtf8(name)); }
    // Encodes the lines as CP932 with CR LF after each one, the last included. The QFile goes out
    // of scope on return, which flushes and closes it before the caller opens the path.
    QString write(const QStringList& lines, const char* name = "l.sfi") const
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ptext::toCp932(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        return path(name);
    }
    // Reads a fresh drawing from lines.
    DRAW2* load(const QStringList& lines)
    {
        // The pointer must be nulled after the delete, because a non-null pointer would make the
        // read add to an object that no longer exists.
        delete d;
        d = nullptr;
        // EXPECT is used since the ASSERT macros return void and would not compile in a function
        // that returns a pointer.
        EXPECT_EQ(draw_load2(d, write(lines)), 1);
        return d;
    }
};

TEST_F(Load, MissingFileLeavesThePointerAlone)
{
    // A missing file is an ordinary result of 0, not an exception, and no empty drawing is created
    // for it.
    EXPECT_EQ(draw_load2(d, path("none.sfi")), 0);
    EXPECT_EQ(d, nullptr);
}

TEST_F(Load, MixedCsvAndKeywordFile)
{
    // The keyword part comes from the keyword writer, its first word in capitals.
    DRAW2 kw;
    kw.add_line(1, 2, 3, 4);
    ASSERT_EQ(draw_saveh(&kw, path("kw.sfi")), 1);
    QStringList keyword;
    ASSERT_TRUE(ptext::readLines(path("kw.sfi"), keyword));
    ASSERT_TRUE(keyword.value(0).startsWith(QLatin1String("object")));
    // Six characters are the length of the keyword, so the rest of the line stays as the writer
    // made it. The read must then accept the word in either case, since the block added at the end
    // uses small letters.
    keyword[0].replace(0, 6, QStringLiteral("OBJECT"));
    QStringList lines = keyword;
    // The fifth header field is the reciprocal of the stored scale: 100 is read as 1/100 = 0.01.
    // The number 12 checked below comes from the digits behind the full-width hyphen in 給水－12.
    lines << "2000,給水－12,給水図,情報,100.000000,0,0,420,297,0.000,0.000,420.000,297.000"
          << "1000,本管,3"
          << "100,2,4,1,0.5"
          << "2,0,管,0.000000,0.000000,100.000000,50.000000"
          << "// not exported"
          << "/x,not a comment"
          << ""
          << "1000,本管,5"
          << "3,0,管,10,20,5";
    // A lone element block between CSV records.
    lines << "object 直線" << "\teX=3" << "end";
    load(lines);
    // The bare file name and the full path are kept apart: ファイル gets l.sfi, text5 the whole path.
    // The name inside the header goes to text4 instead.
    EXPECT_EQ(d->ファイル, QStringLiteral("l.sfi"));
    EXPECT_EQ(d->text5, path());
    EXPECT_EQ(d->text4, QStringLiteral("給水－12"));
    EXPECT_EQ(d->number, 12);
    EXPECT_EQ(d->名称, QStringLiteral("給水図"));
    EXPECT_DOUBLE_EQ(d->scale, 0.01);
    EXPECT_DOUBLE_EQ(d->幅, 420);
    // Elements were added while reading, yet a drawing fresh from a file must not count as
    // changed.
    EXPECT_EQ(d->modified, 0);

    ASSERT_EQ(d->lines.count, 3);
    EXPECT_EQ(d->lines[0].eY, 4);   // from the first keyword block
    EXPECT_EQ(d->lines[2].eX, 3);   // and from the one after the CSV records
    // Index 1 is the CSV line, as elements keep file order between the two keyword blocks. From
    // 100,2,4,1,0.5 it takes colour 2, type 4 and width 0.5, while the thickness field 1 is stored
    // one higher, as 2.
    const LINE& l = d->lines[1];
    EXPECT_EQ(l.eX, 100);
    EXPECT_EQ(l.attr.線色, 2);
    EXPECT_EQ(l.attr.線種, 4);
    EXPECT_EQ(l.attr.線太, 2);
    EXPECT_FLOAT_EQ(l.attr.width, 0.5f);
    const int lay = d->layidx(QStringLiteral("本管"));
    ASSERT_GE(lay, 0);
    EXPECT_EQ(l.layer, lay);
    EXPECT_EQ(d->layers[lay].state, 3);   // a second record for the layer leaves it as it was
    EXPECT_EQ(d->grp(&d->lines[1]).name, QStringLiteral("管"));

    // One slash is no comment, and an empty line is a tag like any line without a code.
    ASSERT_EQ(d->tags.count, 2);
    EXPECT_EQ(draw_getwide(d->tags[0].text, 1024), QStringLiteral("/x,not a comment"));
    EXPECT_EQ(draw_getwide(d->tags[1].text, 1024), QString());

    ASSERT_EQ(d->arcs.count, 1);
    // Record 3 has a single radius, which fills both radius fields. Its equal start and end angles
    // mean a whole circle, and both are stored as one full turn, not as 0.
    const ARC& a = d->arcs[0];
    EXPECT_EQ(a.X, 10);
    EXPECT_EQ(a.Y, 20);
    EXPECT_EQ(a.半径X, 5);
    EXPECT_EQ(a.半径Y, 5);
    EXPECT_EQ(a.角度, 0);
    EXPECT_DOUBLE_EQ(a.始点角度, 6.28318530717958);
    EXPECT_DOUBLE_EQ(a.終点角度, 6.28318530717958);
    EXPECT_EQ(a.layer, lay);
}

TEST_F(Load, PointListPolylines)
{
    struct Case {
        const char* line;
        QList<DPoint> points;
        int mode;
    };
    // Record 5 lists its points without a count, and they are stored with repeats: the first and
    // last twice, an inner one three times, so 3 points give 2 + 3 + 2 = 7. A single point gives
    // an empty polyline. One number left over after the coordinate pairs is the mode. Record 6
    // leads with its point count and stores the points as they are.
    const Case cases[] = {
        {"5,0,g,0,0,0", {}, 0},
        {"5,0,g,0,0,0,10,0,10,10",
         {{0, 0}, {0, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 10}, {10, 10}}, 0},
        {"5,0,g,0,0,0,10,0,10,10,1",
         {{0, 0}, {0, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 10}, {10, 10}}, 1},
        {"6,0,g,2,1,2,3,4", {{1, 2}, {3, 4}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        load({QString::fromLatin1(c.line)});
        ASSERT_EQ(d->polylines.count, 1);
        const POLYLINE& p = d->polylines[0];
        // Has to be an ASSERT, because the loop below indexes the stored points by the expected
        // size.
        ASSERT_EQ(p.構成点.count, c.points.size());
        for (int i = 0; i < c.points.size(); ++i) {
            EXPECT_EQ(p.構成点[i].x, c.points[i].x) << i;
            EXPECT_EQ(p.構成点[i].y, c.points[i].y) << i;
        }
        EXPECT_EQ(p.モード, c.mode);
    }
}

TEST_F(Load, PartsTextsAndFrames)
{
    // Two records here do more than their number suggests. Text record 11 with a blank string and
    // four further numbers becomes an input frame labelled 欄, and record 200 becomes one labelled
    // 枠. The first text contains a line break inside its quotes, so the reader has to join two
    // file lines into one record.
    load({
        "10,4,g,弁.spp,弁,info,1,2,0,90,3,0,-1,-2,3,4,1 1 2 2",
        "10,5,g,無,無,,0,0",
        "102,5.00,1.00,0.00,1.00,0.00,0.00,0.00,3,0,0,ＭＳ 明朝,0,0",
        "11,0,t,\"一行目",
        "二行目\",10.00,20.00",
        "13,0,s,簡易,1,2",
        "103,1,3.000000,6,0,2,1.00,2",
        "11,0,欄,\"   \",0,0,1,2,5,9",
        "200,0,枠,x,8,9,2,3,4",
    });
    ASSERT_EQ(d->children.count, 2);
    const PART* p = d->children[0];
    EXPECT_EQ(p->ファイル, QStringLiteral("弁.spp"));
    // The file holds degrees and the drawing radians, so 90 becomes pi/2. The bounds -1,-2,3,4
    // give the width 3 - (-1) = 4 and the height 4 - (-2) = 6, and the last field "1 1 2 2" is
    // split into two base points.
    EXPECT_NEAR(p->角度, 1.5707963267948966, 1e-12);
    EXPECT_EQ(p->幅, 4);
    EXPECT_EQ(p->高さ, 6);
    ASSERT_EQ(p->基準点.count, 2);
    EXPECT_EQ(p->基準点[1].x, 2);
    const PART* q = d->children[1];   // no bounds and no base points
    EXPECT_EQ(q->幅, 0);
    EXPECT_EQ(q->高さ, 0);
    EXPECT_EQ(q->基準点.count, 0);

    // Texts and input frames share one list, so they are told apart by 種類 and counted; the test
    // does not depend on their order.
    int texts = 0, frames = 0;
    for (int i = 0; i < d->texts.count; ++i) {
        const TEXTBOX& t = d->texts[i];
        if (t.種類 == elmText) {
            ++texts;
            EXPECT_EQ(t.文字列, QStringLiteral("一行目\r\n二行目"));
            EXPECT_EQ(t.サイズ, 1.0);   // base point 0 always gets size 1
            EXPECT_EQ(t.フォント, QStringLiteral("ＭＳ 明朝"));
            EXPECT_EQ(t.X, 10);
            EXPECT_EQ(t.Y, 20);
        } else if (t.種類 == elmInput) {
            ++frames;
            EXPECT_TRUE(t.ラベル == QStringLiteral("欄") || t.ラベル == QStringLiteral("枠"));
            if (t.ラベル == QStringLiteral("枠")) {
                // The corners arrive as 8,9 and 2,3, so the reader must order them to get left 2
                // and right 8. The record's last field, 4, is its own frame colour and wins over
                // the current colour 6, which the other frame takes from record 103.
                EXPECT_EQ(t.bounds.left, 2);
                EXPECT_EQ(t.bounds.right, 8);
                EXPECT_EQ(t.frame.frameColor, 4);
            } else {
                EXPECT_EQ(t.frame.frameColor, 6);
            }
        }
    }
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(frames, 2);
    ASSERT_EQ(d->texts2.count, 1);
    EXPECT_EQ(draw_getwide(d->texts2[0].text, 256), QStringLiteral("簡易"));
    // The simple text keeps the size 5 of the current text attributes, unlike the full text above,
    // which got 1 from the same record.
    EXPECT_FLOAT_EQ(d->texts2[0].size, 5.0f);
}

TEST_F(Load, DamagedFilesAreRefused)
{
    struct Case {
        const char* line;
        const char* message;
    };
    // The first case has a part bound of 3000000000, beyond a 32-bit int. The second announces
    // 100000000 points but carries two coordinates, so the count must be refused and not believed.
    const Case cases[] = {
        {"10,1,g,f,n,i,0,0,0,0,0,0,0,0,3000000000,10",
         "パラメ部品のサイズが異常です、表示位置又は倍率を変える事で正常になることがあります。"},
        {"6,0,g,100000000,1,2", "折れ線の点の数"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A good line comes before the damaged one, so that the refusal happens when an element
        // has already been read. It also puts the damage at index 1, counted from 0, which the
        // message must name.
        const QString file = write({"2,0,g,0,0,1,1", QString::fromUtf8(c.line)});
        psys::MessageScript script;
        DRAW2* fresh = nullptr;
        try {
            draw_load2(fresh, file);
            ADD_FAILURE() << "no exception";
        } catch (const EDrawFileError& e) {
            EXPECT_TRUE(e.message.contains(QString::fromUtf8(c.message))) << e.message.toStdString();
            EXPECT_TRUE(e.message.contains(QStringLiteral("drawload2 index1")));
            EXPECT_TRUE(e.message.contains(file));
        }
        // The caller's pointer is set on success alone; a half-read drawing is never handed out.
        EXPECT_EQ(fresh, nullptr);
        EXPECT_EQ(script.shown().size(), 1);

        // Quietly the same refusal, with nothing shown.
        script.clear();
        EXPECT_THROW(draw_load2(fresh, file, true), EDrawFileError);
        EXPECT_EQ(fresh, nullptr);
        EXPECT_TRUE(script.shown().isEmpty());

        // A drawing the caller holds keeps what it had and stays the same object.
        DRAW2 held;
        // The good first line of the file must not show up here: the count stays at 1 although
        // that line was read before the error.
        held.add_line(0, 0, 5, 5);
        DRAW2* p = &held;
        EXPECT_THROW(draw_load2(p, file), EDrawFileError);
        EXPECT_EQ(p, &held);
        EXPECT_EQ(held.lines.count, 1);
        EXPECT_EQ(held.lines[0].eX, 5);
    }
}

TEST_F(Load, AddsToAHeldDrawing)
{
    DRAW2 held;
    held.add_line(0, 0, 5, 5);
    TAG t;
    held.tags.add(t);
    DRAW2* p = &held;
    // The file's part has user number 3 and the drawing already holds one tag, so the part is
    // stored with 3 + 1 = 4. Without that shift it would no longer match the tags that came in
    // with it.
    ASSERT_EQ(draw_load2(p, write({"tag", "10,3,g,f,n,i,0,0"})), 1);
    EXPECT_EQ(p, &held);
    EXPECT_EQ(held.lines.count, 1);
    EXPECT_EQ(held.tags.count, 2);
    ASSERT_EQ(held.children.count, 1);
    EXPECT_EQ(held.children[0]->user, 4);   // user number moved by the tags held before
}

TEST_F(Load, AttributeRecordsSetTheCurrentAttributes)
{
    DRAW2 any;
    // The current attributes are read through free functions and not through the drawing, so what
    // one DRAW2 sets is seen by the whole program. The first field is the record code and is
    // skipped. Thickness 2 is again stored as 3.
    any.set_slineattr(QStringLiteral("0,3,7,2,1.5"));
    EXPECT_EQ(draw_curlineattr().線色, 3);
    EXPECT_EQ(draw_curlineattr().線種, 7);
    EXPECT_EQ(draw_curlineattr().線太, 3);
    any.set_stextattr1(QStringLiteral("0,2.5,1,0,1,0,90,0,4,1,6,ゴシック,0,0"));
    EXPECT_EQ(draw_curtextattr1().size, 2.5);
    EXPECT_EQ(draw_curtextattr1().basePoint, 6);
    any.set_stextattr2(QStringLiteral("0,1,3.5,9"));
    EXPECT_EQ(draw_curtextattr2().枠タイプ, 1);
    EXPECT_EQ(draw_curtextattr2().frameColor, 9);
    // A read starts from cleared attributes and keeps the last ones it read.
    load({"100,5,0,0,0.0"});
    EXPECT_EQ(draw_curlineattr().線色, 5);
    // The frame type was 1 a moment ago; the 0 shows the clearing, as the file has no record 103
    // that could have set it.
    EXPECT_EQ(draw_curtextattr2().枠タイプ, 0);
}

// What writing and reading back changes, case by case.
TEST_F(Load, RoundTripThroughTheCsvWriter)
{
    DRAW2 src;
    src.ファイル = QStringLiteral("元.sfi");
    // Both sizes have a fraction on different sides of one half, so rounding can be told from
    // cutting off: 420.4 gives 420 and 297.6 gives 298.
    src.幅 = 420.4;
    src.高さ = 297.6;
    LINE l;
    l.eX = 10;
    l.attr.線種 = 2;
    src.addline(l, elmLine);
    ARC c;
    c.X = 1;
    c.Y = 2;
    c.半径X = c.半径Y = 3;
    c.始点角度 = c.終点角度 = 0;
    src.addarc(c, elmArc);
    POLYLINE b;
    b.モード = 1;
    b.構成点.add(DPoint(0, 0));
    b.構成点.add(DPoint(1, 1));
    src.addpolyline(b, elmCurve);
    PART part;
    part.角度 = 1.0;
    part.bounds = DRECT(0, 0, 5, 5);
    part.基準点.add(DPoint(1, 1));
    src.addpart(part, elmPart);
    TEXTBOX box;
    box.ラベル = QStringLiteral("欄");
    box.bounds = DRECT(0, 0, 5, 5);
    src.addtext(box, elmInput);
    const QString file = path("rt.sfi");
    ASSERT_EQ(draw_save(&src, file), 1);
    ASSERT_EQ(draw_load2(d, file), 1);

    struct Change {
        const char* what;
        bool holds;
    };
    // The conditions are all evaluated while this table is built, before a single check runs. Each
    // one that indexes a list therefore tests the count first and relies on && to stop there.
    const Change changes[] = {
        {"file name goes to text4", d->text4 == QStringLiteral("元.sfi") && d->ファイル == QStringLiteral("rt.sfi")},
        {"paper size rounded", d->幅 == 420 && d->高さ == 298},
        {"line type 2 comes back as 4", d->lines.count == 1 && d->lines[0].attr.線種 == 4},
        {"circle read as written", d->arcs.count == 1 && d->arcs[0].半径X == 3 && d->arcs[0].X == 1},
        {"Bezier becomes plain, mode lost",
         d->polylines.count == 1 && d->polylines[0].種類 == elmPolyline && d->polylines[0].モード == 0},
        {"part angle read as degrees",
         d->children.count == 1 && std::abs(d->children[0]->角度 - 1.0 / 57.29577951308232) < 1e-12},
        {"part bounds and base points lost",
         d->children.count == 1 && d->children[0]->幅 == 0 && d->children[0]->基準点.count == 0},
        {"input frames are not read back, their layer is", d->texts.count == 0 && d->layidx(QStringLiteral("図面枠")) >= 0},
    };
    for (const Change& c : changes)
        EXPECT_TRUE(c.holds) << c.what;
}

TEST_F(Load, TheDrawingLogGetsTheTimesAndCountsWhenItsBitIsOn)
{
    const QStringList lines{"1000,本管,3", "2,0,管,0,0,10,0", "2,0,管,0,0,0,10", "3,0,g,10,20,5", "13,0,g,注記,1,1"};
    // The level is global, so the old value is kept and put back before the first ASSERT that
    // could leave the test early.
    const int level = LOGLEVEL;
    LOGLEVEL = 0;
    const int before = LOGLINES().size();
    load(lines);
    EXPECT_EQ(LOGLINES().size(), before) << "nothing is logged with the bit off";
    LOGLEVEL = 2;
    load(lines);
    LOGLEVEL = level;
    // Takes the tail of the log, since earlier lines may be there. The block is 13 lines: one with
    // the time, whose value is not checked, and 12 counts. The counts are compared with d, the
    // drawing from the second read.
    const QStringList log = LOGLINES().mid(LOGLINES().size() - 13);
    ASSERT_EQ(log.size(), 13);
    EXPECT_TRUE(log[0].startsWith(QStringLiteral("#drawload2 l.sfi time "))) << log[0].toStdString();
    EXPECT_EQ(log.mid(1), (QStringList{QStringLiteral("count %1").arg(d->count), QStringLiteral("list %1").arg(d->elements.count),
                                       QStringLiteral("layer %1").arg(d->layers.count), QStringLiteral("group %1").arg(d->groups.count),
                                       "line 2", "poly 0", "arc 1", "point 0", "part 0", "text 0", "text2 1",
                                       "measure 0"}));
}

TEST_F(Load, TheProgressWindowFollowsTheLines)
{
    // The range of 100000 is a placeholder that the read must replace with the number of lines, 3.
    // The position ends at 2, the index of the last line counted from 0, and the window is still
    // open for its opener to close.
    Vorndef::formcountopen(PRM, QStringLiteral("読込"), 100000);
    load({"2,0,g,0,0,1,1", "2,0,g,0,0,2,2", "2,0,g,0,0,3,3"});
    ASSERT_FALSE(PRM.fcount.isNull());
    EXPECT_EQ(PRM.fcount->max, 3u);
    EXPECT_EQ(PRM.fcount->pos, 2u);
    Vorndef::formcountclose(PRM);
}

} // namespace
