/*
 * Tests how the path of a plan drawing becomes that of its completion drawing, first as plain text
 * conversion, then through DrawingFilePath and GetCurrentDrawingPath. The second part uses a store
 * with one drawing and switches the global DrawingPhase, where 0 selects the plan path and 1 the
 * completion path.
 */
#include "TestData.h"
#include "mdlManageFileIO.h"
#include "mdlSystemPath.h"

#include <QFileInfo>

using namespace mdlManageFileIO;

namespace {

TEST(CompletionDrawingPath, RenamesOnlyTheFileName)
{
    // Each 申請 in the file name becomes 竣工; a name without it gets _竣工 before the extension. A path
    // without a file name gives an empty result.
    struct Row {
        const char* plan;
        const char* completion;
    } rows[] = {
        {"/p/1階平面図.sdr", "/p/1階平面図_竣工.sdr"},
        {"/p/申請図.sdr", "/p/竣工図.sdr"},
        {"/p/申請_申請.sdr", "/p/竣工_竣工.sdr"},
        {"/p/Frame/申請枠.drf", "/p/Frame/竣工枠.drf"},
        {"/p/Frame/印刷.drf", "/p/Frame/印刷_竣工.drf"},
        // The folders keep their "申請".
        {"/申請/物件/平面図.sdr", "/申請/物件/平面図_竣工.sdr"},
        {"/申請/物件/申請図.sdr", "/申請/物件/竣工図.sdr"},
        // The extension is the part after the last dot; a leading dot is no extension.
        {"/p/a.b.sdr", "/p/a.b_竣工.sdr"},
        {"/p/図面", "/p/図面_竣工"},
        {"/p/.sdr", "/p/.sdr_竣工"},
        {"/p.d/図面", "/p.d/図面_竣工"},
        {"図面.sdr", "図面_竣工.sdr"},
        {"/p/", ""},
        {"", ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(CompletionDrawingPath(QString::fromUtf8(r.plan)), QString::fromUtf8(r.completion)) << r.plan;
}

// Holds one drawing at index 0, whose frame flag decides between .drf and .sdr.
class OneDrawing : public DrawingStore {
public:
    bool frame = false;
    int count() const override { return 1; }
    QString name(int) const override { return QStringLiteral("1階平面図"); }
    bool isFrame(int) const override { return frame; }
    bool isModified(int) const override { return false; }
    void setModified(int, bool) override {}
    bool save(int, const QString&, QString*) override { return false; }
    int currentIndex() const override { return 0; }
    bool currentFloorPosition(int&, int&) const override { return false; }
};

struct PhasePaths : DataRootTest {
    OneDrawing store;
    void SetUp() override
    {
        DataRootTest::SetUp();
        SetDrawingStore(&store);
    }
    void TearDown() override
    {
        // The store dies with the fixture and the phase is global, so neither may outlast the
        // test.
        SetDrawingStore(nullptr);
        mdlSystemPath::DrawingPhase() = 0;
    }
};

TEST_F(PhasePaths, DrawingFilePathFollowsTheOpenPhase)
{
    for (bool frame : {false, true}) {
        store.frame = frame;
        // On the second pass the phase is still 1, so this also shows that an explicit phase
        // argument overrides it.
        const QString plan = DrawingFilePath(0, 0);
        EXPECT_EQ(QFileInfo(plan).fileName(), frame ? QStringLiteral("1階平面図.drf") : QStringLiteral("1階平面図.sdr"));
        EXPECT_EQ(DrawingFilePath(0, 1), CompletionDrawingPath(plan));
        mdlSystemPath::DrawingPhase() = 0;
        EXPECT_EQ(DrawingFilePath(0), plan);
        EXPECT_EQ(GetCurrentDrawingPath(), plan);
        mdlSystemPath::DrawingPhase() = 1;
        EXPECT_EQ(DrawingFilePath(0), CompletionDrawingPath(plan));
        EXPECT_EQ(GetCurrentDrawingPath(), CompletionDrawingPath(plan));
    }
}

}  // namespace
