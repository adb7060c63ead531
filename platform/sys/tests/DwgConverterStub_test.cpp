// The converter stand-in that the DWG import and export tests run.
#include "sys/Process.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace psys;

namespace {

// The stub's path comes in as a build-time macro, so a test run needs no search or setting to find
// it.
const QString kStub = QStringLiteral(VORN_DWG_CONVERTER_STUB);

class Converter : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString f(const QString& name) const { return dir.filePath(name); }
    // A failed ASSERT returns from this helper only, and the test that called it goes on.
    void put(const QString& name, const QByteArray& data)
    {
        QFile file(f(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }
    // The marker text keeps an absent file apart from an empty one, so comparing two get() results
    // cannot pass because both came back blank.
    QByteArray get(const QString& name) const
    {
        QFile file(f(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // The same folder is given as both folder arguments, so each result lands beside its source
    // and get() can read it. The return value is the stub's exit code.
    int run(const QString& kind, const QString& filter) const
    {
        return runAndWait(kStub, {dir.path(), dir.path(), "ACAD2000", kind, "0", "1", filter});
    }
};

} // namespace

TEST_F(Converter, ImportTurnsEveryDwgIntoDxf)
{
    put("Tmp.dwg", "AC1015\x00\x01binary");
    put("b.DWG", "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n");
    put("note.txt", "x");
    // The filter matches without regard to case, taking both Tmp.dwg and b.DWG, while note.txt
    // stays untouched. Content that is not DXF text is answered with a small made-up drawing; DXF
    // text under a DWG name is copied through.
    EXPECT_EQ(run("DXF", "*.DWG"), 0);
    EXPECT_TRUE(get("Tmp.dxf").startsWith("  0\nSECTION\n")); // a drawing of one line
    EXPECT_TRUE(get("Tmp.dxf").contains("LINE"));
    EXPECT_EQ(get("b.dxf"), get("b.DWG"));
    EXPECT_FALSE(QFile::exists(f("note.dxf")));
}

TEST_F(Converter, ExportCarriesTheDrawingWhole)
{
    const QByteArray dxf = "  0\nSECTION\n  2\nENTITIES\n  0\nCIRCLE\n  0\nENDSEC\n  0\nEOF\n";
    put("Tmp.dxf", dxf);
    EXPECT_EQ(run("DWG", "*.DXF"), 0);
    EXPECT_EQ(get("Tmp.dwg"), dxf);
}

TEST_F(Converter, RefusesAnythingButItsSevenArguments)
{
    // A valid source has to be there, or the check for a missing Tmp.dxf would hold for a call
    // that was wrongly accepted.
    put("Tmp.dwg", "AC1015");
    const QString d = dir.path();
    // The accepted form is folder, folder, ACAD2000, DXF, 0, 1, *.DWG, and the rows depart from it
    // in count, version, kind, flags, filter or folder.
    const QStringList bad[] = {
        {d, d, "ACAD2000", "DXF", "0", "1"},
        {d, d, "ACAD2000", "DXF", "0", "1", "*.DWG", "extra"},
        {d, d, "ACAD1999", "DXF", "0", "1", "*.DWG"},
        {d, d, "ACAD2004", "DXF", "0", "1", "*.DWG"},
        {d, d, "ACAD2000", "DXF", "1", "0", "*.DWG"}, // the flags swapped
        {d, d, "ACAD2000", "PDF", "0", "1", "*.DWG"},
        {d, d, "ACAD2000", "DXF", "0", "0", "*.DWG"},
        {d, d, "ACAD2000", "DXF", "0", "1", "*.DXF"},
        {d + "/missing", d, "ACAD2000", "DXF", "0", "1", "*.DWG"},
        {d, d + "/missing", "ACAD2000", "DXF", "0", "1", "*.DWG"},
    };
    for (const QStringList& args : bad) {
        EXPECT_EQ(runAndWait(kStub, args), 2) << args.join(' ').toStdString();
        EXPECT_FALSE(QFile::exists(f("Tmp.dxf")));
    }
}
