/*
 * Imports a drawing of several thousand entities written by the Python library ezdxf and compares
 * the element count per layer with that library's own reading. The same document then goes through
 * a delete, a move, undo and redo to show that imported elements behave like drawn ones and that
 * the import is one undo step. Without python3 and ezdxf the test is skipped.
 */
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwDxf.h"
#include "PwTestUtil.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <vector>

namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

// execute returns the exit code, or a negative value if the program cannot be started, so an
// absent interpreter and a failed import both give false.
bool haveEzdxf()
{
    return QProcess::execute(kPython, {QStringLiteral("-c"), QStringLiteral("import ezdxf")}) == 0;
}

// Runs a script with the file's path as its argument; its output, "" when it failed.
QString runPython(const QString& script, const QString& path)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Python would otherwise pick its output encoding from the locale, while the result is decoded
    // as UTF-8 below.
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    p.setProcessEnvironment(env);
    // With -c the script text is the program and the path becomes sys.argv[1].
    p.start(kPython, {QStringLiteral("-c"), script, path});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Counts by layer name, not number, because the other library knows layers only by name.
std::map<QString, int> oursByLayer(PwDocument& pw)
{
    std::map<QString, int> c;
    auto all = pw.AllElements();
    for (int i = 0; i < all.Count(); ++i) {
        int color, lt, lw, layer;
        double v;
        all.Item(i).GetAttr(color, lt, lw, v, layer);
        QString name;
        bool a, vis, sel;
        pw.GetLayerNoInfo(layer, name, a, vis, sel);
        ++c[name];
    }
    return c;
}

// A drawing another program wrote, larger than one block of the store, imported whole: the
// same entities on the same layers as that program reads back.
TEST(DxfBulkImport, AFileAnotherProgramWroteArrivesWholePerLayer)
{
    if (!haveEzdxf())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("peer.dxf"));
    // The loop writes 3000 lines, 1000 circles, 600 arcs, 429 polylines and 60 texts, 5089
    // entities in all. That is above the 4096 asserted below and leaves an item 5000 to move. The
    // script then reads its own file back and prints one "layer, tab, count" line per layer.
    const QString counts = runPython(QStringLiteral(
        "import sys, ezdxf, collections\n"
        "d = ezdxf.new('R2000')\n"
        "for n in ('PIPE', 'SUMP', 'TEXT'): d.layers.add(n)\n"
        "m = d.modelspace()\n"
        "for i in range(3000):\n"
        "    x = (i % 100) * 10.0; y = (i // 100) * 10.0\n"
        "    m.add_line((x, y), (x + 8, y + 3), dxfattribs={'layer': 'PIPE'})\n"
        "    if i % 3 == 0: m.add_circle((x, y), 2, dxfattribs={'layer': 'SUMP'})\n"
        "    if i % 5 == 0: m.add_arc((x, y), 4, 0, 90, dxfattribs={'layer': 'SUMP'})\n"
        "    if i % 7 == 0: m.add_lwpolyline([(x, y), (x + 5, y), (x + 5, y + 5)], dxfattribs={'layer': '0'})\n"
        "    if i % 50 == 0: m.add_text('V%d' % i, dxfattribs={'layer': 'TEXT', 'height': 2.5}).set_placement((x, y))\n"
        "d.saveas(sys.argv[1])\n"
        "r = ezdxf.readfile(sys.argv[1])\n"
        "c = collections.Counter(e.dxf.layer for e in r.modelspace())\n"
        "for k, v in sorted(c.items()): print(k + '\\t' + str(v))\n"),
        path);
    ASSERT_FALSE(counts.isEmpty());
    std::map<QString, int> theirs;
    for (const QString& l : counts.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        theirs[l.section(QLatin1Char('\t'), 0, 0)] = l.section(QLatin1Char('\t'), 1).toInt();

    PwDocument pw;
    // The undo checks at the end need three steps kept: the import, the delete and the move.
    pw.UndoCount(10);
    std::vector<int> signalled;
    QObject::connect(&pw, &PwDocument::changed, [&](int no) { signalled.push_back(no); });
    pw.BeginCmd();
    ASSERT_TRUE(PwDxf::LoadDXFFile(pw, PwDxfSettings(), path));
    EXPECT_EQ(oursByLayer(pw), theirs);
    // One signal for the import, not one per element.
    ASSERT_FALSE(signalled.empty());
    // A non-zero argument would stand for a single element; the import may signal only with 0.
    EXPECT_EQ(std::count_if(signalled.begin(), signalled.end(), [](int no) { return no != 0; }), 0);

    // The imported elements change, go and come back like any others, and the import undoes
    // as one step.
    const QString imported = pw.dump();
    auto all = pw.AllElements();
    ASSERT_GT(all.Count(), 4096);
    // Each BeginCmd opens its own step, so two undos must lead back to the imported state and the
    // third to an empty drawing. The redo then has to restore every element exactly as dumped.
    pw.BeginCmd();
    ASSERT_TRUE(pw.Delete(1, {all.Item(10).ElmNo()}));
    pw.BeginCmd();
    ASSERT_TRUE(pw.EditMove(1, {all.Item(5000).ElmNo()}, 0, 0, 0, 1, false, 3, 4));
    EXPECT_TRUE(pw.Undo());
    EXPECT_TRUE(pw.Undo());
    EXPECT_EQ(dumpDiff(imported, pw.dump()), "");
    EXPECT_TRUE(pw.Undo());
    EXPECT_EQ(pw.AllElements().Count(), 0);
    EXPECT_TRUE(pw.Redo());
    EXPECT_EQ(dumpDiff(imported, pw.dump()), "");
}

} // namespace
