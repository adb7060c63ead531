/*
 * Carries pipe, part and riser records through a save and a load. Three figures get a group and a
 * record each in one document, the document goes to a temporary file, and a second document loads
 * it. The copies are compared first as raw user areas and then through the typed readers.
 */
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwFile.h"
#include "mdlSelmPart.h"
#include "mdlSelmPipe.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Records live in the user areas of record elements, which the drawing file carries byte for byte.
TEST(RecordsInFiles, SurviveSaveAndLoad)
{
    PwDocument doc;
    const int axis = doc.AddLine(0, 0, 3000, 0);
    doc.SetGroup(axis, "300_屋外管_1");
    const int sump = doc.AddCircle(0, 0, 150);
    doc.SetGroup(sump, "400_桝_1");
    const int riser = doc.AddCircle(500, 500, 40);
    doc.SetGroup(riser, "440_立て管_1");

    mdlSelmPipe::PipeRecord pipe;
    pipe.EndX = 3000, pipe.PipeName = "VU100", pipe.TallyName = "塩ビ管", pipe.RouteNo = 3, pipe.LengthFixed = 1;
    pipe.DispLength = 2999.5;
    ASSERT_TRUE(mdlSelmPipe::WritePipeRecord(&doc, "300_屋外管_1", 300, pipe));
    mdlSelmPart::PartRecord part;
    part.PartName = "小口径桝", part.OutPipeGroup = "300_屋外管_1", part.SumpNo = 7, part.KindName = "D-2";
    ASSERT_TRUE(mdlSelmPart::WritePartRecord(&doc, "400_桝_1", 400, part));
    mdlSelmPart::RiserRecord rs;
    // The entry list starts empty, so an entry has to be appended before index 0 may be written.
    rs.Entries.append(mdlSelmPart::PartOption{});
    rs.Entries[0].PieceName[0] = "VP50";
    rs.FigureName = "立管";
    ASSERT_TRUE(mdlSelmPart::WriteRiserRecord(&doc, "440_立て管_1", 440, rs));

    QTemporaryDir dir;
    const QString path = dir.filePath("1階平面図.sdr");
    QString err;
    ASSERT_TRUE(PwFile::SaveFile(doc, path, &err)) << err.toStdString();
    // Loading into a separate document means nothing can match merely because it was still in
    // memory.
    PwDocument back;
    ASSERT_TRUE(PwFile::LoadFile(back, path, &err)) << err.toStdString();

    for (const char* g : {"300_屋外管_1", "400_桝_1", "440_立て管_1"}) {
        PwElement a = doc.GroupRecordElement(g), b = back.GroupRecordElement(g);
        ASSERT_TRUE(b.IsValid()) << g;
        ASSERT_EQ(a.GetUserAreaSize(), b.GetUserAreaSize()) << g;
        // Offsets move by two, one 16-bit value at a time. This also covers stored fields that the
        // named checks below leave out.
        for (int i = 0; i < a.GetUserAreaSize(); i += 2)
            ASSERT_EQ(a.GetUserAreaInt(i), b.GetUserAreaInt(i)) << g << " at " << i;
    }
    short code = 0;
    mdlSelmPipe::PipeRecord p2;
    ASSERT_TRUE(mdlSelmPipe::ReadPipeRecord(&back, "300_屋外管_1", code, p2));
    EXPECT_EQ(p2.PipeName, "VU100");
    EXPECT_EQ(p2.TallyName, "塩ビ管");
    // 2999.5 differs from the axis length of 3000, so a length recomputed from the end points
    // would show up here.
    EXPECT_DOUBLE_EQ(p2.DispLength, 2999.5);
    mdlSelmPart::PartRecord q2;
    ASSERT_TRUE(mdlSelmPart::ReadPartRecord(&back, "400_桝_1", code, q2));
    EXPECT_EQ(q2.OutPipeGroup, "300_屋外管_1");
    EXPECT_EQ(q2.KindName, "D-2");
    mdlSelmPart::RiserRecord r2;
    ASSERT_TRUE(mdlSelmPart::ReadRiserRecord(&back, "440_立て管_1", code, r2));
    ASSERT_EQ(r2.Entries.size(), 1);
    EXPECT_EQ(r2.Entries[0].PieceName[0], "VP50");
    EXPECT_EQ(r2.FigureName, "立管");
}

}  // namespace
