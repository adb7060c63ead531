/*
 * Exercises input frames in a started drawing: two corners become a closed outline, a text turns
 * it into a marked frame, and kind and text are read back from the element. Marking and corner
 * dragging hand on their result as an element number, so the tests follow the number handed back,
 * or the drawing's last element. A separate test resolves frame file names against the project's
 * frame folder, where a file already present steers the numbering.
 */
#include "app/FrmDraw.h"
#include "app/tests/StartedProgram.h"
#include "app/mdlCommandDefaults.h"
#include "data/mdlZsh.h"
#include "data/mdlZshGrab.h"
#include "data/mdlZshGrabEdit.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlSystemPath.h"
#include "special/mdlDrwFrame.h"
#include "special/mdlUtilFrame.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace mdlUtilFrame;

namespace {

struct InputFrames : StartedDrawing {
    // Flattens the outline to x, y, x, y. Five points are enough for a closed rectangle: four
    // corners and the first one repeated.
    std::vector<double> vertices(int n)
    {
        int c = 0;
        std::vector<double> x(5), y(5), out;
        doc->ElementByNo(n).GetPolyData(c, 5, x, y);
        for (int i = 0; i < c; ++i)
            out.push_back(x[size_t(i)]), out.push_back(y[size_t(i)]);
        return out;
    }
};

TEST_F(InputFrames, TwoCornersMakeAPlainFrameOnItsLayerInTheFrameColour)
{
    // Set before the frame is made, since the colour check below expects the new element to have
    // picked up this default.
    mdlCommandDefaults::TextDefaults().FrameColor = 6;
    int frame = 0;
    ASSERT_TRUE(MakeInputFrame({0, 10}, {0, 5}, frame, pw));
    EXPECT_EQ(vertices(frame), std::vector<double>({0, 0, 0, 5, 10, 5, 10, 0, 0, 0}));
    short kind = 0;
    // Starts non-empty so that the empty result proves the call overwrites it.
    QString text = QStringLiteral("x");
    ASSERT_TRUE(GetInputFrameKind(pw, frame, kind, text));
    EXPECT_EQ(kind, FramePlain);
    EXPECT_TRUE(text.isEmpty());
    int colour = 0, type = 0, width = 0, layer = 0;
    double value = 0;
    ASSERT_TRUE(doc->ElementByNo(frame).GetAttr(colour, type, width, value, layer));
    EXPECT_EQ(colour, 6);
    EXPECT_EQ(width, 2);
    int frameLayer = -1;
    bool a, v, s;
    // The layer is compared only when the drawing knows this layer name.
    if (doc->GetLayerNameInfo(FrameLayerName, frameLayer, a, v, s)) {
        EXPECT_EQ(layer, frameLayer);
    }
}

TEST_F(InputFrames, KindsAndTexts)
{
    const int line = doc->AddLine(0, 0, 10, 0);
    int frame = 0;
    ASSERT_TRUE(MakeInputFrame({0, 10}, {0, 5}, frame, pw));
    int marked = 0;
    const int marksBefore = pw->AddMarkLine(-1, 1, 0, 1, 0, 0, 1, 1);
    ASSERT_TRUE(MarkInputFrame(frame, QStringLiteral("件名"), marked, pw, false));
    short kind = 0;
    QString text;
    ASSERT_TRUE(GetInputFrameKind(pw, marked, kind, text));
    EXPECT_EQ(kind, FrameWithText);
    EXPECT_EQ(text, QStringLiteral("件名"));
    EXPECT_EQ(doc->ElementByNo(marked).GetUserAreaInt(0), FrameWithText);
    // Four outline marks were added after the one this test made.
    EXPECT_EQ(pw->AddMarkLine(-1, 1, 0, 1, 0, 0, 1, 1), marksBefore + 5);
    EXPECT_EQ(pw->MarkZOrder(), 1);

    // An element that is no frame still succeeds and reports its element type as the kind.
    ASSERT_TRUE(GetInputFrameKind(pw, line, kind, text));
    EXPECT_EQ(kind, mdlZsh::ElmLine);
    EXPECT_FALSE(GetInputFrameKind(pw, 0, kind, text));
    // An unreadable element stays where it is.
    EXPECT_FALSE(CheckInputFrameElement(99999, kind, text, pw));
    EXPECT_FALSE(doc->IsDeleted(line));

    // With text asked for but none given, the frame is a plain one.
    bool withText = true;
    QString none;
    int again = marked;
    ASSERT_TRUE(SetInputFrameKind(pw, again, withText, none));
    EXPECT_FALSE(withText);
    ASSERT_TRUE(GetInputFrameKind(pw, again, kind, text));
    EXPECT_EQ(kind, FramePlain);
    // A line cannot be a frame, and marking it leaves it alone.
    int out = 0;
    EXPECT_FALSE(MarkInputFrame(line, QStringLiteral("x"), out, pw, true));
    EXPECT_FALSE(doc->IsDeleted(line));
}

TEST_F(InputFrames, AGrabbedFrameCornerClickedElsewhereStaysAFrame)
{
    int frame = 0;
    ASSERT_TRUE(MakeInputFrame({0, 10}, {0, 5}, frame, pw));
    // frame is input and output here, so from now on it names the marked element.
    ASSERT_TRUE(MarkInputFrame(frame, QStringLiteral("件名"), frame, pw, true));
    auto& g = mdlZshGrab::Grab();
    // The grab state is held by reference and outlives the test, so it is emptied here and again
    // at the end.
    g = {};
    g.GrabbedElements = {frame, doc->AddCircle(300, 300, 1)};
    ASSERT_TRUE(mdlZshGrabEdit::StartGrabOnElement(pw));
    ASSERT_TRUE(mdlZshGrabEdit::HandleGrabSelected(pw, g.GrabHandles[0], 10, 5));
    // The corner at (10, 5) goes to (20, 8) while (0, 0) stays put, giving a 20 by 8 frame whose
    // outline starts at the moved corner.
    ASSERT_TRUE(mdlZshGrabEdit::HandleGrabPointClick(pw, g.GrabHandles[0], 20, 8));
    const int made = doc->lastElmNo();
    EXPECT_TRUE(doc->IsDeleted(frame));
    EXPECT_EQ(vertices(made), std::vector<double>({20, 8, 20, 0, 0, 0, 0, 8, 20, 8}));
    short kind = 0;
    QString text;
    ASSERT_TRUE(GetInputFrameKind(pw, made, kind, text));
    EXPECT_EQ(kind, FrameWithText);
    EXPECT_EQ(text, QStringLiteral("件名"));
    g = {};
}

TEST_F(InputFrames, FrameFilePaths)
{
    const QString folder = mdlSystemPath::GetProjectFrameFolder();
    ASSERT_FALSE(folder.isEmpty());
    QDir().mkpath(folder);
    QFile f(folder + QStringLiteral("/A 1.drf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The name is rewritten by the call: it loses its extension and gains the chosen number. With
    // "A 1.drf" present, that number is 2.
    QString name = QStringLiteral("A.drf");
    EXPECT_EQ(mdlDrwFrame::GetFrameFilePath(name, 0), folder + QStringLiteral("/A 2.drf"));
    EXPECT_EQ(name, QStringLiteral("A 2"));
    name = QStringLiteral("A.drf");
    EXPECT_EQ(mdlDrwFrame::GetFrameFilePath(name, 1), folder + QStringLiteral("/A.drf"));
    EXPECT_EQ(name, QStringLiteral("A"));
    QFile::remove(folder + QStringLiteral("/A 1.drf"));
}

}  // namespace
