/*
 * Runs the .vrn to ini conversion on real files, and the stand-alone sheet editor through its
 * command line. The conversion tests share a fixture that works out both paths beforehand and
 * deletes the ini afterwards. The editor test scripts the dialog, copying the form's state into
 * locals that are checked once the run returns.
 */
#include "vorn150/Vorndefp.h"
#include "vorn150/Vorn150.h"
#include "vorn150/sheet/Gridedit2.h"
#include "vorn150d/grid/Exgrid.h"
#include "sys/MessageService.h"
#include "text/TextFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

namespace {
struct ConvertFixture : ::testing::Test {
    // Declaration order matters: vrn is initialised from dir and base, and ini from base, so those
    // two must stay above them.
    QTemporaryDir dir;
    // A base name of its own, since the ini file lands in the shared temporary folder.
    QString base = QStringLiteral("vrn") + QUuid::createUuid().toString(QUuid::Id128);
    QString vrn = dir.filePath(base + ".vrn");
    QString ini = QDir(Vorndef::d_gettemppath()).filePath(base + ".ini");
    void TearDown() override { QFile::remove(ini); }
};
} // namespace

TEST_F(ConvertFixture, BlockAndKeyLinesBecomeSectionsAndKeys)
{
    // Just the first :: inside a line turns into =, so a::b::c gives a=b::c, and a block name of
    // 300 characters is cut to 255.
    ASSERT_TRUE(ptext::writeLines(vrn, {"// 設定", "::配管", "色::1#2#3", "a::b::c", "平文", "::" + QString(300, u'x')}));
    QString error;
    EXPECT_EQ(pelkvrn2ini(vrn, &error), ini) << error.toStdString();
    QStringList lines;
    ASSERT_TRUE(ptext::readLines(ini, lines));
    EXPECT_EQ(lines, (QStringList{"// 設定", "[配管]", "色=1#2#3", "a=b::c", "平文", "[" + QString(255, u'x') + "]"}));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().endsWith("]\r\n"));
}

TEST_F(ConvertFixture, AMissingFileLeavesNoIniBehind)
{
    // A stale ini is planted so that the test proves a failed conversion removes it.
    ASSERT_TRUE(ptext::writeLines(ini, {"[old]"}));
    EXPECT_EQ(pelkvrn2ini(vrn), QString());
    EXPECT_FALSE(QFileInfo::exists(ini));
}

TEST(StandAloneEditor, CommandLineSizesTheSheetAndOpensTheFile)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath("a b.csv");
    ASSERT_TRUE(ptext::writeLines(csv, {"x,y"}));
    psys::MessageScript boxes;
    int cols = 0, rows = 0;
    QString caption;
    bool panel = false;
    boxes.onDialog([&](QDialog* d) {
        auto* form = dynamic_cast<TGridEditForm*>(d);
        if (!form)
            return 0;
        cols = form->Grid->ColCount();
        rows = form->Grid->RowCount();
        caption = form->windowTitle();
        panel = !form->PanelYesNo->isHidden() && form->okButton;
        return 1;
    });
    EXPECT_TRUE(gridedit3Run({"prog", "-c", "6", "/r", "9", "-ok"}));
    EXPECT_EQ(cols, 6);
    EXPECT_EQ(rows, 9);
    EXPECT_TRUE(panel);
    // The quotes around the path must be stripped, and the missing second file must not replace
    // the caption.
    EXPECT_TRUE(gridedit3Run({"prog", "\"" + csv + "\"", "missing.csv"}));
    EXPECT_EQ(caption, csv);
    EXPECT_FALSE(panel);
    EXPECT_EQ(gridedit3(QStringLiteral("ignored")), 1);
}
