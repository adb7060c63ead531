/*
 * Checks that a sump table written as CSV can be imported back into the drawing's sump records,
 * and that a bad line stops the import with one message. Rows find their sump through the element
 * number of its group record, so each case draws a sump first and puts that number into the row.
 */
#include "SpecialDrawing.h"
#include "text/TextFile.h"
#include "mdlSumpTableImport.h"
#include "mdlSumpTagTable.h"

#include <QTemporaryDir>

namespace {

struct SumpTableImport : SpecialDrawing {
    void SetUp() override
    {
        SpecialDrawing::SetUp();
        mdlSystemPath::SetWorkMode(mdlSystemPath::WorkSewer);
    }
};

// The long-form list as the material output writes it, edited and read back.
TEST_F(SumpTableImport, AttributeAndValuesReachTheSumpRecord)
{
    const QString g = part(0, 0, 400, QStringLiteral("汚水桝"));
    mdlSumpTagTable::OutputRecord row;
    // This number is the link back to the sump; names cannot serve, since the import changes the
    // part name.
    row.RecordElement = pw->Doc().GroupRecordElement(g).ElmNo();
    row.PartName = "塩ビ桝";
    row.Attribute = 211;
    row.OutSumpDepth = 800;
    row.OutSiltDepth = 50;
    row.OutDrop = 20;
    row.TallyName = "桝集計";
    QVector<mdlSumpTagTable::OutputRecord> rows{row};
    QStringList lines;
    int counter = 1;
    // The lines come from the real table writer, so a change of columns on one side only would
    // fail here.
    mdlSumpTagTable::WriteSumpTagTable(rows, [&](const QString& l) { lines << l; }, counter, 1);
    QTemporaryDir dir;
    const QString path = dir.filePath("桝表.csv");
    ASSERT_TRUE(ptext::writeLines(path, lines));

    // Must exist before the import in order to catch the messages it shows.
    psys::MessageScript boxes;
    ASSERT_TRUE(mdlDrwFrame::ImportSumpTableCsv(pw, path));
    EXPECT_TRUE(boxes.shown().isEmpty());
    short code = 0;
    mdlSelmPart::PartRecord s;
    ASSERT_TRUE(mdlSelmPart::ReadPartGroup(g, code, s, pw));
    EXPECT_EQ(s.PutKind, 0);
    EXPECT_EQ(s.SumpKind, 0);
    EXPECT_EQ(s.SewerKind, 1);
    EXPECT_EQ(s.PartName, "塩ビ桝");
    EXPECT_EQ(s.TallyName, "桝集計");
    // The table's depth includes drop and silt, so the record gets 730.
    EXPECT_DOUBLE_EQ(s.SumpDepth, 800 - 20 - 50);
}

TEST_F(SumpTableImport, BadLinesStopWithTheirNumber)
{
    const QString g = part(0, 0, 400, QStringLiteral("汚水桝"));
    const int elm = pw->Doc().GroupRecordElement(g).ElmNo();
    const QString head = "3,elno,タグ名称,属性,桝深";
    // An attribute that is not known, a depth that is not a number and an attribute with a
    // fraction.
    struct Case {
        QString row;
    } cases[] = {{QStringLiteral("3,%1,\"排水桝\",999,0").arg(elm)},
                 {QStringLiteral("3,%1,\"排水桝\",211,深い").arg(elm)},
                 {QStringLiteral("3,%1,\"排水桝\",211.5,0").arg(elm)}};
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString path = dir.filePath("桝表.csv");
        ASSERT_TRUE(ptext::writeLines(path, {head, QStringLiteral("3,99999,\"x\",0,0"), c.row}));
        psys::MessageScript boxes;
        EXPECT_FALSE(mdlDrwFrame::ImportSumpTableCsv(pw, path)) << c.row.toStdString();
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_TRUE(boxes.shown()[0].text.startsWith("タグ読み込み失敗:3")) << boxes.shown()[0].text.toStdString();
    }
}

}  // namespace
