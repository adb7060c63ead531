/*
 * Drives the sump tag table writer through a callback that gathers its lines in a list. The tests
 * pin down the empty case, the two column layouts picked by the form argument, and the running
 * counter from which a row gets its LineIndex.
 */
#include "mdlSumpTagTable.h"

#include <gtest/gtest.h>

namespace {

using mdlSumpTagTable::OutputRecord;

QStringList write(QVector<OutputRecord>& rows, int& counter, int form)
{
    QStringList out;
    EXPECT_EQ(mdlSumpTagTable::WriteSumpTagTable(rows, [&](const QString& l) { out << l; }, counter, form), 0);
    return out;
}

TEST(SumpTagTable, NoSumpsWriteNothing)
{
    QVector<OutputRecord> none;
    int counter = 4;
    EXPECT_TRUE(write(none, counter, 0).isEmpty());
    EXPECT_EQ(counter, 4);
}

TEST(SumpTagTable, ShortAndLongForms)
{
    OutputRecord s;
    s.RecordElement = 17, s.PartName = "小口径桝", s.CatalogName = "D-2", s.PartNumber = "φ150;D-2", s.X = 1200.5, s.Y = -3;
    s.NumberText = "1", s.Attribute = 211, s.Angle = 90, s.Size = 1, s.OutGroundLevel = 0, s.OutSumpDepth = 600, s.DiameterValue = 150,
    s.TallyName = "塩ビ桝", s.FileInfo = "a\"b;c", s.Pen = 2;
    QVector<OutputRecord> rows{s};
    int counter = 0;
    const QStringList shortForm = write(rows, counter, 0);
    ASSERT_EQ(shortForm.size(), 2);
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(rows[0].LineIndex, 1);
    EXPECT_EQ(shortForm[0],
              "0,3,タグ名称,部品名,桝番号,属性,方向,トラップ種,サイズ,地盤高,桝深,泥だめ,封水深,土被り上１,土被り上５,"
              "土被り下,管底高上１,管底高下,落差１,ﾄﾞﾛｯﾌﾟ落差,ﾍﾟﾝ番号,口径,集計,ファイル情報");
    EXPECT_EQ(shortForm[1],
              "0,3,\"排水桝\",\"小口径桝\",\"1\",211,90.000,0,1.000,0,600,0,0,0,0,0,0,0,0,0,2,150,\"塩ビ桝\",\"a\"\"b;c\"");

    // Counting goes on from the caller's value: the header line takes 1, so the row gets 2. Above,
    // a start at 0 gave the header 0 and the row 1, and left the counter at 2.
    counter = 1;
    const QStringList longForm = write(rows, counter, 1);
    ASSERT_EQ(longForm.size(), 2);
    EXPECT_EQ(rows[0].LineIndex, 2);
    EXPECT_TRUE(longForm[0].startsWith("3,elno,タグ名称,部品ファイル名,識別名,部品名,部品番号,座標Ｘ,座標Ｙ,桝番号,"));
    EXPECT_TRUE(longForm[1].startsWith("3,17,\"排水桝\",\"\",\"D-2\",\"小口径桝\",\"φ150;D-2\",1200.500,-3.000,\"1\",211,"));
}

}  // namespace
