/*
 * Checks that a part definition written to a file by one PwDocument can be read into another and
 * behaves the same there. The tests build a part, save it under its name with SavePartFile, bring
 * it in with LoadPartFile or ReloadPartFile, and compare the text dumps of both drawings. Because
 * element numbers and drawing order depend on what else a drawing holds, comparisons go through
 * defBlock, which strips them. The files live in a temporary directory owned by the fixture, so
 * each test starts with none and leaves none behind.
 */
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwFile.h"
#include "PwTestUtil.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The dump lines of the newest definition of a name and its members, without the numbers and
// drawing order that differ between drawings.
QString defBlock(const PwDocument& pw, const QString& name)
{
    // The dump puts a top-level record at the start of a line and its members on indented lines
    // below it, so a line without a leading space ends the previous block and decides whether a
    // new one begins.
    const QStringList lines = pw.dump().split(QLatin1Char('\n'));
    QString out;
    bool in = false;
    for (const QString& l : lines) {
        // The closing quote is part of the pattern, so asking for "P" does not also pick up a part
        // named "P2".
        if (!l.startsWith(QLatin1Char(' ')))
            in = l.contains(QLatin1String(" t=13 ")) && l.contains(QStringLiteral("name=\"%1\"").arg(name));
        if (!in)
            continue;
        QString s = l;
        // Only the number goes; the indent is kept, so "  E 12 t=..." becomes "  E t=..." and
        // members can still be told from the definition line.
        s.replace(QRegularExpression(QStringLiteral("^(\\s*)E \\d+ ")), QStringLiteral("\\1E "));
        s.replace(QRegularExpression(QStringLiteral(" z=\\S+")), QString());
        if (!l.startsWith(QLatin1Char(' ')))
            out.clear();  // a later definition of the name is the newer one
        out += s + QLatin1Char('\n');
    }
    // An unknown name gives an empty string, and two empty strings compare equal. A test that
    // compares two blocks therefore needs some other check that the definition is really there.
    return out;
}

int defCount(const PwDocument& pw, const QString& name)
{
    int n = 0;
    // Numbers run from 1 to lastElmNo inclusive and can have gaps, for which elm gives null.
    for (int i = 1; i <= pw.lastElmNo(); ++i)
        if (const pw::Elm* e = pw.elm(i); e && e->type == pw::kPartDef && e->ex().name == name)
            ++n;
    return n;
}

class FilePart : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    // A definition with two base points, a parameter in a member's user area and a text.
    void defineValve(PwDocument& pw, const QString& name)
    {
        // A failed ASSERT in this helper returns from the helper alone; the calling test runs on.
        // The base points are (0, 0) and (10, 0), the two ends of the line.
        const int a = pw.AddLine(0, 0, 10, 0);
        const int b = pw.AddCircle(5, 0, 2);
        const int c = pw.AddString(1, {5}, {3}, QStringLiteral("弁"));
        pw.ElementByNo(a).SetUserAreaInt(0, 3);
        pw.ElementByNo(a).SetUserAreaStr(2, QStringLiteral("L寸法"));
        ASSERT_TRUE(pw.DefPart(3, {a, b, c}, 2, {0, 10}, {0, 0}, name));
    }
};

TEST_F(FilePart, SavedDefinitionLoadsAndPlacesTheSame)
{
    PwDocument src;
    defineValve(src, QStringLiteral("仕切弁"));
    QString err;
    ASSERT_TRUE(PwFile::SavePartFile(src, QStringLiteral("仕切弁"), path("仕切弁.prt"), &err)) << err.toStdString();

    PwDocument pw;
    // The extra line makes the loaded elements get other numbers than in src, so the test would
    // fail if loading relied on the numbers stored in the file.
    pw.AddLine(0, 0, 1, 1);  // a drawing that already has something
    ASSERT_TRUE(PwFile::LoadPartFile(pw, path("仕切弁.prt"), &err)) << err.toStdString();
    // Shows that the block holds at least one member line, so the comparison that follows cannot
    // pass on two empty strings.
    ASSERT_TRUE(defBlock(src, QStringLiteral("仕切弁")).contains(QStringLiteral("  E ")));
    EXPECT_EQ(defBlock(pw, QStringLiteral("仕切弁")), defBlock(src, QStringLiteral("仕切弁")));
    const int placed = pw.AddPart(QStringLiteral("仕切弁"), 100, 50, 2, 90, 1.5, false);
    ASSERT_GT(placed, 0);
    // The same placement in the source drawing serves as the reference: equal bounds mean the
    // loaded definition gives the same geometry once turned and scaled, not just the same dump.
    const int ref = src.AddPart(QStringLiteral("仕切弁"), 100, 50, 2, 90, 1.5, false);
    double a[4], b[4];
    ASSERT_TRUE(pw.ElementByNo(placed).GetArea(a[0], a[1], a[2], a[3]));
    ASSERT_TRUE(src.ElementByNo(ref).GetArea(b[0], b[1], b[2], b[3]));
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(a[i], b[i]);
}

// A definition whose members place another part brings that definition with it.
TEST_F(FilePart, NestedDefinitionsTravelWithThePart)
{
    PwDocument src;
    defineValve(src, QStringLiteral("内"));
    const int inner = src.AddPart(QStringLiteral("内"), 0, 0, 1, 0, 1, false);
    const int frame = src.AddPoly(4, {-5, 15, 15, -5}, {-5, -5, 5, 5});
    ASSERT_TRUE(src.DefPart(2, {inner, frame}, 1, {0}, {0}, QStringLiteral("外")));
    // Only the outer name is passed; the inner definition has to be found through the member that
    // places it.
    ASSERT_TRUE(PwFile::SavePartFile(src, QStringLiteral("外"), path("外.prp")));

    PwDocument pw;
    ASSERT_TRUE(PwFile::LoadPartFile(pw, path("外.prp")));
    EXPECT_EQ(defBlock(pw, QStringLiteral("外")), defBlock(src, QStringLiteral("外")));
    EXPECT_EQ(defBlock(pw, QStringLiteral("内")), defBlock(src, QStringLiteral("内")));
    // Placing the inner part directly shows that it arrived as a definition usable by its own
    // name, not just as geometry inside the outer one.
    EXPECT_GT(pw.AddPart(QStringLiteral("内"), 0, 0, 1, 0, 1, false), 0);
}

TEST_F(FilePart, LoadKeepsADefinitionPresentAndReloadReplacesIt)
{
    PwDocument other;
    other.AddCircle(0, 0, 3);
    // The member list {1} relies on the first element of a new document getting number 1. Here P
    // is a circle, while in the receiving drawing below it is a line, so the two blocks show which
    // definition won.
    ASSERT_TRUE(other.DefPart(1, {1}, 0, {}, {}, QStringLiteral("P")));
    ASSERT_TRUE(PwFile::SavePartFile(other, QStringLiteral("P"), path("P.prt")));

    PwDocument pw;
    pw.AddLine(0, 0, 4, 0);
    ASSERT_TRUE(pw.DefPart(1, {1}, 0, {}, {}, QStringLiteral("P")));
    const QString mine = defBlock(pw, QStringLiteral("P"));
    // Finding the name already taken is not an error: the load reports success and leaves the
    // drawing's own definition in place.
    ASSERT_TRUE(PwFile::LoadPartFile(pw, path("P.prt")));
    EXPECT_EQ(defBlock(pw, QStringLiteral("P")), mine);
    EXPECT_EQ(defCount(pw, QStringLiteral("P")), 1);

    // The count has to stay at 1 after the reload, so the old definition must not remain beside
    // the new one.
    ASSERT_TRUE(PwFile::ReloadPartFile(pw, path("P.prt")));
    EXPECT_EQ(defBlock(pw, QStringLiteral("P")), defBlock(other, QStringLiteral("P")));
    EXPECT_EQ(defCount(pw, QStringLiteral("P")), 1);

    // Reloading a part the drawing does not hold adds nothing; the load then adds it.
    PwDocument empty;
    ASSERT_TRUE(PwFile::ReloadPartFile(empty, path("P.prt")));
    EXPECT_EQ(defCount(empty, QStringLiteral("P")), 0);
    ASSERT_TRUE(PwFile::LoadPartFile(empty, path("P.prt")));
    EXPECT_EQ(defCount(empty, QStringLiteral("P")), 1);
}

TEST_F(FilePart, WrongFilesAndUnknownNamesAreRefused)
{
    PwDocument pw;
    pw.AddLine(0, 0, 1, 1);
    QString err;
    EXPECT_FALSE(PwFile::SavePartFile(pw, QStringLiteral("無い部品"), path("x.prt"), &err));
    EXPECT_TRUE(err.contains(QStringLiteral("無い部品")));
    // A refused save must not leave an empty or partial file behind.
    EXPECT_FALSE(QFile::exists(path("x.prt")));

    // A sound file of the wrong kind: a whole drawing is refused as a part just as junk bytes and
    // a missing file are.
    ASSERT_TRUE(PwFile::SaveFile(pw, path("d.sdr")));
    QFile junk(path("junk.prt"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a part");
    junk.close();
    const QString before = pw.dump();
    for (const char* f : {"d.sdr", "junk.prt", "missing.prt"}) {
        // Cleared each round, so a message left from the previous file cannot satisfy the check
        // below.
        err.clear();
        EXPECT_FALSE(PwFile::LoadPartFile(pw, path(f), &err)) << f;
        EXPECT_FALSE(err.isEmpty()) << f;
        EXPECT_FALSE(PwFile::ReloadPartFile(pw, path(f))) << f;
    }
    // One comparison after the loop covers all six refused calls, three loads and three reloads.
    EXPECT_EQ(dumpDiff(before, pw.dump()), "");
}

} // namespace
