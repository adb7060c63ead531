#include "vorn150/drawfile/Formdocsel.h"

#include "sys/MessageService.h"

#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class DocSelect : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString folder() const { return dir.path() + u'/'; }
    void touch(const QString& name, const QByteArray& body = "2,0,g,0,0,10,10\r\n")
    {
        QFile f(folder() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(body);
    }
    QStringList names(TFormDocSelect& f)
    {
        QStringList out;
        for (int r = 1; r < f.NpGrid->rowCount(); ++r)
            out << (f.NpGrid->item(r, 1) ? f.NpGrid->item(r, 1)->text() : QString());
        out.sort();
        return out;
    }
};

TEST_F(DocSelect, EmptyFolderListsOneEmptyRow)
{
    TFormDocSelect f;
    f.SetFileView(folder(), QStringLiteral("*.sfi"));
    EXPECT_EQ(f.NpGrid->rowCount(), 2);
    EXPECT_EQ(f.NpGrid->item(0, 1)->text(), QStringLiteral("名称"));
    EXPECT_EQ(f.FileName, folder() + QStringLiteral(".sfi"));
    EXPECT_EQ(f.Drawing, nullptr);
}

TEST_F(DocSelect, FilterWordsAndThePreview)
{
    touch(QStringLiteral("給水1.sfi"));
    touch(QStringLiteral("排水2.sfi"));
    touch(QStringLiteral("other.sfi"));
    TFormDocSelect f;
    f.FileFilter = QStringLiteral("給水,排水");
    f.SetFileView(folder(), QStringLiteral("*.sfi"));
    QStringList listed = names(f);
    listed.removeAll(QString());   // a skipped last name leaves an empty row
    EXPECT_EQ(listed, (QStringList{"排水2", "給水1"}));
    ASSERT_NE(f.Drawing, nullptr);
    const double s = f.ViewScale;
    f.Button3Click();
    f.Button4Click();
    EXPECT_NEAR(f.ViewScale, s * 0.99, 1e-12);
    f.ViewScale = 2;
    const double x = f.ViewX;
    f.previewPress(10, 10);
    f.previewMove(20, 10);
    f.previewRelease();
    EXPECT_DOUBLE_EQ(f.ViewX, x - 5);
}

TEST_F(DocSelect, NewNamesAndDuplicates)
{
    touch(QStringLiteral("a.sfi"));
    TFormDocSelect f;
    f.SetFileView(folder(), QStringLiteral("*.sfi"));
    psys::MessageScript script;
    QStringList typed{"a", "../x", "b"};
    script.onDialog([&](QDialog* d) {
        d->findChild<QLineEdit*>(QStringLiteral("name"))->setText(typed.takeFirst());
        return int(QDialog::Accepted);
    });
    f.NpNewButtonClick();
    ASSERT_EQ(script.shown().size(), 2);
    EXPECT_EQ(script.shown()[0].text, QStringLiteral("名前が重複しています"));
    EXPECT_EQ(script.shown()[0].caption, QStringLiteral("図面作成"));
    EXPECT_EQ(names(f), (QStringList{"a", "b"}));
}

TEST_F(DocSelect, DeleteTakesTheCompanionToo)
{
    touch(QStringLiteral("a.sfi"));
    touch(QStringLiteral("a.drw"));
    TFormDocSelect f;
    f.SetFileView(folder(), QStringLiteral("*.sfi"));
    {
        psys::MessageScript script;
        script.answer(psys::IDCANCEL);
        f.NpDelButtonClick();
        EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("a.sfi")));
    }
    psys::MessageScript script;
    script.answer(psys::IDOK);
    f.NpDelButtonClick();
    EXPECT_TRUE(script.shown().value(0).text.endsWith(QStringLiteral("を削除します、よろしいですか？")));
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("a.sfi")));
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("a.drw")));
}

} // namespace
