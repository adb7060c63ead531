/*
 * Splits sump codes into kind, type and sewer, and loads an SFI file into a drawing to check that
 * the layer and line colour set beforehand survive the load.
 */
#include "SpecialDrawing.h"
#include "text/TextFile.h"
#include "mdlDrwFrameSfi.h"

#include <QTemporaryDir>

namespace {

TEST(SumpAttr, DecodesAndRefusesCodesOutsideTheKinds)
{
    // The expected values are the digits less one: hundreds give sewer, tens type, ones kind, so
    // 124 yields sewer 0, type 1, kind 3. The refused codes each have a digit out of range, such
    // as 0 ones in 210, or are negative.
    struct Case {
        int code;
        bool ok;
        short kind, type, sewer;
    } cases[] = {{211, true, 0, 0, 1}, {124, true, 3, 1, 0}, {132, true, 1, 2, 0},
                 {210, false}, {241, false}, {311, false}, {15, false}, {-111, false}};
    for (const Case& c : cases) {
        short k = -9, t = -9, s = -9;
        EXPECT_EQ(mdlDrwFrame::DecodeSumpAttr(c.code, k, t, s), c.ok) << c.code;
        if (c.ok) {
            EXPECT_EQ(k, c.kind) << c.code;
            EXPECT_EQ(t, c.type) << c.code;
            EXPECT_EQ(s, c.sewer) << c.code;
        }
    }
}

using SfiLoading = SpecialDrawing;

// The file may switch layers and attributes; the user's stay as they were, and the drawing is marked changed.
TEST_F(SfiLoading, KeepsTheCurrentLayerAndAttributes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("読込.sfi");
    ASSERT_TRUE(ptext::writeLines(path, {"1000,7", "100,9,2,3,1,", "2,0,,0,0,100,100"}));
    PwDocument& d = pw->Doc();
    d.SetLayerNoInfo(4, "作図", true, true, true);
    d.LineColor(1);
    // Zeroed first, so that the 1 read back below can only come from the load.
    d.SetUserAreaInt(3004, 0);
    ASSERT_TRUE(mdlDrwFrame::LoadSfiFileDirect(pw, path));
    QString name;
    bool active = false, visible = false, select = false;
    ASSERT_TRUE(d.GetLayerNoInfo(4, name, active, visible, select));
    EXPECT_TRUE(active);
    EXPECT_EQ(d.LineColor(), 1);
    EXPECT_EQ(d.GetUserAreaInt(3004), 1);
    EXPECT_FALSE(mdlDrwFrame::LoadSfiFile(pw, path, 5));
    EXPECT_FALSE(mdlDrwFrame::LoadFrameSfiStub(pw, path));
}

}  // namespace
