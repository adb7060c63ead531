/*
 * Tests the drawing header record: writing and reading it through a saved file, copying layer
 * state between the record and the control, and adding a record to a drawing that has none. The
 * print flags sit in a table outside the document, so a test that changes them has to put them
 * back.
 */
#include "plotweaver/Plotweaver.h"
#include "plotweaver/PwFile.h"
#include "core/mdlDrawingHeader.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace mdlDrawingHeader;

namespace {

TEST(DrawingHeader, RoundTripThroughTheDrawingFile)
{
    Plotweaver pw;
    DrawingInfoRecord in;
    in.Kind = 1;
    in.Scale = 50;
    in.Paper = 5;
    in.FrameName = "A3横枠";
    // The line break, comma, equals sign and backslash show that free text survives whatever
    // separators the stored form uses.
    in.Information = "申請図面\n2行目, カンマ=等号\\";
    in.MeterWaterUse = 12.5;
    in.ElevationSettings = {"500", "0.13", "2"};
    in.Layers[21].Name = "上水延長文字列レイヤ";
    in.Layers[21].Print = 0;
    in.Layers[200].Visible = 0;
    int count = 0, flag = 0;
    ASSERT_TRUE(WriteDrawingHeader(&pw, in, count));

    QTemporaryDir dir;
    const QString path = dir.filePath("x.sdr");
    ASSERT_TRUE(PwFile::SaveFile(pw.Doc(), path));
    Plotweaver back;
    ASSERT_TRUE(PwFile::LoadFile(back.Doc(), path));
    DrawingInfoRecord out;
    ASSERT_TRUE(ReadDrawingHeader(&back, out, count, flag));
    EXPECT_EQ(out, in);
    EXPECT_EQ(HeaderVersionNumber(out), CurrentHeaderLevel);
}

TEST(DrawingHeader, MissingRecordIsReportedAndLayerStateFollowsTheControl)
{
    Plotweaver pw;
    DrawingInfoRecord r;
    int count = 0, flag = 0;
    EXPECT_FALSE(ReadDrawingHeader(&pw, r, count, flag));
    EXPECT_FALSE(ReadDrawingHeader(nullptr, r, count, flag));

    pw.Doc().SetLayerNoInfo(3, "配管", false, false, true);
    LayerPrintFlags()[3] = "0";
    ASSERT_TRUE(StoreDrawingLayerState(&pw));
    ASSERT_TRUE(ReadDrawingHeader(&pw, r, count, flag));
    EXPECT_EQ(r.Layers[3].Name, "配管");
    EXPECT_EQ(r.Layers[3].Visible, 0);
    EXPECT_EQ(r.Layers[3].Print, 0);

    // Print flag and visibility are set opposite to the record, so the checks below pass only if
    // the load takes both from the record.
    LayerPrintFlags()[3] = "1";
    pw.Doc().SetLayerNoInfo(3, "配管", false, true, true);
    ASSERT_TRUE(LoadDrawingLayerState(&pw));
    EXPECT_EQ(LayerPrintFlags()[3], "0") << "from the record";
    QString name;
    bool a, v, s;
    pw.Doc().GetLayerNoInfo(3, name, a, v, s);
    EXPECT_FALSE(v);
    // Restores the shared table for the tests that follow.
    LayerPrintFlags()[3] = "1";
}

}  // namespace

namespace {

// A drawing opened without a record (a frame drawn elsewhere) gets one of the kind asked for, at
// the scale its own draw area gives; a current record is left as it is.
TEST(DrawingHeader, ADrawingWithoutARecordGetsOneAtItsOwnScale)
{
    Plotweaver pw;
    pw.SetDrawArea(0, 0, 420, 297, 1);
    DrawingInfoRecord r;
    int count = 0, flag = 0;
    ASSERT_FALSE(ReadDrawingHeader(&pw, r, count, flag));
    UpgradeDrawingHeader(&pw, 4);
    ASSERT_TRUE(ReadDrawingHeader(&pw, r, count, flag));
    EXPECT_EQ(r.Kind, 4);
    EXPECT_DOUBLE_EQ(r.Scale, 1);

    r.Scale = 50;
    ASSERT_TRUE(WriteDrawingHeader(&pw, r, count));
    // Asks for kind 0 on purpose: kind 4 and scale 50 must survive because a current record
    // exists.
    UpgradeDrawingHeader(&pw, 0);
    ASSERT_TRUE(ReadDrawingHeader(&pw, r, count, flag));
    EXPECT_EQ(r.Kind, 4);
    EXPECT_DOUBLE_EQ(r.Scale, 50);
}

}  // namespace
