/*
 * Runs the colour, line type and hatch pickers modally and checks the public result field each
 * leaves for its caller. A script handler queued before runModal presses a child found by its
 * object name, which carries the entry's number. Cancel differs between them: the colour picker
 * reports -1, while the line type and hatch pickers leave the caller's value alone. The optional
 * extra entry is added by UniqueFormInitialize or AttrChgFormInitialize, and its number follows
 * from the lists in force.
 */
#include "frmUtilSubColor.h"
#include "frmUtilSubHatch.h"
#include "frmUtilSubLType.h"
#include "app/tests/StartedProgram.h"
#include "core/mdlGlobal.h"
#include "settings/mdlSystemFile.h"
#include "sys/MessageService.h"

#include <QPushButton>
#include <QLabel>
#include <QTemporaryDir>
#include <QApplication>
#include <QMouseEvent>

namespace {

// Sends one left-button event straight to the widget, and the handler has run by the time this
// returns. A missing widget fails the test, but the ASSERT leaves only this helper and not its
// caller.
void mouse(QWidget* w, QEvent::Type type)
{
    ASSERT_NE(w, nullptr);
    QMouseEvent ev(type, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

using Pickers = StartedDrawing;

TEST_F(Pickers, ColourCancelGivesMinusOneAndAClickTheColourNumber)
{
    const int n = mdlSystemFile::System().Colors.UserCount;
    ASSERT_GT(n, 3);
    {
        frmUtilSubColor picker;
        script.onDialog([](QDialog* d) {
            d->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
            return d->result();
        });
        psys::runModal(&picker);
        EXPECT_EQ(picker.gnSetCol, -1);
    }
    frmUtilSubColor picker;
    script.onDialog([](QDialog* d) {
        d->findChild<QPushButton*>(QStringLiteral("lblCol(3)"))->click();
        return d->result();
    });
    psys::runModal(&picker);
    EXPECT_EQ(picker.gnSetCol, 3);
}

// Both initialisers ask for the extra entry, yet just one button may carry its number. That number
// equals the user colour count, here 16, and a click returns it like any colour.
TEST_F(Pickers, ColourExtraEntryIsNumberedTheUserColourCountAndListedOnce)
{
    mdlSystemFile::System().Colors.UserCount = 16;
    frmUtilSubColor picker;
    picker.UniqueFormInitialize();
    picker.AttrChgFormInitialize();
    EXPECT_EQ(picker.ExtraEntry(), 16);
    EXPECT_EQ(picker.findChildren<QPushButton*>(QStringLiteral("lblCol(16)")).size(), 1);
    EXPECT_EQ(picker.Sample(16)->text(), QStringLiteral(" 　変更なし"));
    script.onDialog([](QDialog* d) {
        d->findChild<QPushButton*>(QStringLiteral("lblCol(16)"))->click();
        return d->result();
    });
    psys::runModal(&picker);
    EXPECT_EQ(picker.gnSetCol, 16);
}

// Unnamed type 14 is left out of the list, so type 15 sits one place earlier than its number
// suggests; the result must still be 15. A cancel leaves the preset 7.
TEST_F(Pickers, LineTypeCancelKeepsThePresetAndAClickReportsTheNumberNotThePlace)
{
    // A gap: line type 14 has no name, 13 and 15 have.
    for (::Plotweaver* c : {pw}) {
        c->Doc().SetLineTypeDef(13, 2, {10, 5}, QStringLiteral("ユーザ1"));
        c->Doc().SetLineTypeDef(14, 0, {}, QString());
        c->Doc().SetLineTypeDef(15, 2, {3, 3}, QStringLiteral("ユーザ3"));
    }
    // With this flag on the list would stop at 12 and types 13 and 15 could not appear.
    mdlGlobal::StandardLineTypesOnly() = false;
    frmUtilSubLType picker;
    picker.gnSetLType = 7;
    EXPECT_TRUE(picker.Listed().contains(13));
    EXPECT_FALSE(picker.Listed().contains(14));
    EXPECT_TRUE(picker.Listed().contains(15));
    ASSERT_NE(picker.Sample(15), nullptr);
    EXPECT_FALSE(picker.Sample(15)->pixmap().isNull());
    script.onDialog([](QDialog* d) {
        d->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        return d->result();
    });
    psys::runModal(&picker);
    EXPECT_EQ(picker.gnSetLType, 7);
    script.onDialog([](QDialog* d) {
        mouse(d->findChild<QLabel*>(QStringLiteral("ImageCtrl(15)")), QEvent::MouseButtonRelease);
        return d->result();
    });
    psys::runModal(&picker);
    EXPECT_EQ(picker.gnSetLType, 15);
}

// User type 13 has a name but is not listed in this mode, which leaves number 13 free for the
// extra entry. Finding one ImageCtrl(13) shows that the two do not collide.
TEST_F(Pickers, StandardLineTypesOnlyListsZeroToTwelveWithTheExtraEntryThirteen)
{
    pw->Doc().SetLineTypeDef(13, 2, {10, 5}, QStringLiteral("ユーザ1"));
    mdlGlobal::StandardLineTypesOnly() = true;
    frmUtilSubLType picker;
    for (int t : picker.Listed())
        EXPECT_LE(t, 12);
    picker.UniqueFormInitialize();
    mdlGlobal::StandardLineTypesOnly() = false;
    EXPECT_EQ(picker.ExtraEntry(), 13);
    EXPECT_EQ(picker.findChildren<QLabel*>(QStringLiteral("ImageCtrl(13)")).size(), 1);
}

// The directory must be declared before the path, because members are initialised in declaration
// order and path is built from dir. The file is closed when the constructor ends, so a reader sees
// the whole body; the directory goes with the object.
struct HatchFile {
    QTemporaryDir dir;
    QString path;
    explicit HatchFile(const QByteArray& body) : path(dir.path() + "/HATCH.INI")
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(body);
    }
};

// Reading counts up from key 1 and stops at the first gap: 1 and 2 are found, 3 is absent, so 4=D
// is never reached. A file that does not exist gives an empty list.
TEST(HatchNames, KeysOneTwoFourListTwoPatterns)
{
    // The literal is split before the b because a hex escape takes in all hex digits that follow,
    // and b is one.
    HatchFile f(QByteArray("[\x83n\x83""b\x83`\x83\x93\x83O\x83p\x83^\x81[\x83\x93\x96\xbc]\r\n1=A\r\n2=B\r\n4=D\r\n"));
    EXPECT_EQ(frmUtilSubHatch::ReadPatternNames(f.path), (QStringList{"A", "B"}));
    EXPECT_TRUE(frmUtilSubHatch::ReadPatternNames(f.dir.path() + "/none.ini").isEmpty());
}

TEST_F(Pickers, HatchCancelKeepsTheCallersNameAndAPressChoosesThePattern)
{
    frmUtilSubHatch picker;
    ASSERT_GE(picker.Names().size(), 2);
    picker.gcHatchName = QStringLiteral("呼び出し側");
    script.onDialog([](QDialog* d) {
        d->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        return d->result();
    });
    psys::runModal(&picker);
    EXPECT_EQ(picker.gcHatchName, QStringLiteral("呼び出し側"));

    frmUtilSubHatch again;
    const QString second = again.Names()[1];
    // The sample must hold drawn elements, not just an empty frame.
    EXPECT_GT(again.Sample(1)->Doc().liveCount(), 0);
    script.onDialog([](QDialog* d) {
        mouse(d->findChild<QWidget*>(QStringLiteral("PW(1)")), QEvent::MouseButtonPress);
        return d->result();
    });
    psys::runModal(&again);
    EXPECT_EQ(again.gcHatchName, second);
}

}  // namespace
