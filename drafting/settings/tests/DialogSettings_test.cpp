/*
 * Sends dialog state through the settings ini and back: a test fills a dialog, saves it with
 * ManageDialogSettings, then loads a second dialog and compares. Both need the same object name
 * and caption, because DialogSection builds the ini section from them. The first argument is false
 * to save and true to load; the last three booleans turn on the position, the wheel hooks and the
 * control values. The window size and wheel target providers are cleared again by the tests that
 * set them.
 */
#include "TestData.h"
#include "mdlDialogSettings.h"
#include "mdlIniFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QRadioButton>

using namespace mdlDialogSettings;

namespace {
// The object names identify the controls to the settings code; the buttons run from opt1(0) to
// opt1(3). Nothing is checked at first, so a mark found after loading came from the ini.
struct EditDeleteForm {
    QDialog dlg;
    QCheckBox* trim;
    QCheckBox* pick;
    QRadioButton* opt[4];
    EditDeleteForm()
    {
        dlg.setObjectName("frmEditDelete");
        dlg.setWindowTitle(QStringLiteral("部分消去"));
        trim = new QCheckBox(&dlg);
        trim->setObjectName("chkNorTrim");
        pick = new QCheckBox(&dlg);
        pick->setObjectName("chkMainPipePick");
        for (int i = 0; i < 4; ++i) {
            opt[i] = new QRadioButton(&dlg);
            opt[i]->setObjectName(QStringLiteral("opt1(%1)").arg(i));
        }
    }
};
}

class DialogSettings : public DataRootTest {
protected:
    void SetUp() override
    {
        DataRootTest::SetUp();
        // This number ends the section name of some dialogs, which is why 310 appears in the
        // sections below.
        SetTopCommandNumberProvider([] { return 310; });
    }
    QString ini(const QString& section, const QString& key)
    {
        return mdlIniFile::ReadIniValue(mdlSystemPath::SettingsIniPath(), section, key);
    }
};

TEST_F(DialogSettings, SectionNames)
{
    QDialog d;
    d.setWindowTitle(QStringLiteral("文字"));
    // A section is the caption, the object name in brackets and a command number. The number is
    // 310 from the provider, 240 for the two frmMakeText forms despite the provider, and absent
    // for frmSettingDim. A text argument replaces both brackets and number, giving 文字_Sub.
    const struct { const char* name; const char* text; QString want; } cases[] = {
        {"frmDrawString", "", QStringLiteral("文字(frmDrawString)310")},
        {"frmMakeText", "", QStringLiteral("文字(frmMakeText)240")},
        {"frmMakeTextSet", "", QStringLiteral("文字(frmMakeTextSet)240")},
        {"frmSettingDim", "", QStringLiteral("文字(frmSettingDim)")},
        {"frmDrawString", "_Sub", QStringLiteral("文字_Sub")},
    };
    for (const auto& c : cases) {
        d.setObjectName(c.name);
        EXPECT_EQ(DialogSection(&d, QString::fromUtf8(c.text)), c.want) << c.name;
    }
}

TEST_F(DialogSettings, EraseBarKeepsThreeValuesInTheDraftingProgram)
{
    EditDeleteForm a;
    a.trim->setChecked(true);
    a.opt[2]->setChecked(true);
    a.pick->setChecked(true);
    ManageDialogSettings(false, &a.dlg, {}, false, false, true);
    // The values are the trim mark, the index of the checked option and the pick mark.
    EXPECT_EQ(ini(QStringLiteral("部分消去(frmEditDelete)310"), "FormData"), "1,2,1");

    EditDeleteForm b;
    ManageDialogSettings(true, &b.dlg, {}, false, false, true);
    EXPECT_TRUE(b.opt[2]->isChecked());
    EXPECT_TRUE(b.pick->isChecked());
}

TEST_F(DialogSettings, EraseBarInTheAdministrationEdition)
{
    mdlSystemPath::AdministrationEdition() = true;
    EditDeleteForm a;
    a.trim->setChecked(true);
    a.opt[3]->setChecked(true);
    a.pick->setChecked(true);
    ManageDialogSettings(false, &a.dlg, {}, false, false, true);
    const QString section = QStringLiteral("部分消去(frmEditDelete)310");
    // The pick mark is checked but not stored in this edition, so two values remain.
    EXPECT_EQ(ini(section, "FormData"), "1,3");

    // Here checked is the button expected after loading, and -1 matches none. A missing index, one
    // beyond the four buttons (9) and one that is no number (x) all leave the group unchecked.
    const struct { const char* stored; int checked; } cases[] = {{"1,1", 1}, {"1", -1}, {"1,9", -1}, {"1,x", -1}};
    for (const auto& c : cases) {
        mdlIniFile::WriteIniValue(mdlSystemPath::SettingsIniPath(), section, "FormData", c.stored);
        EditDeleteForm b;
        ManageDialogSettings(true, &b.dlg, {}, false, false, true);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(b.opt[i]->isChecked(), i == c.checked) << c.stored;
        EXPECT_FALSE(b.pick->isChecked());
    }
    mdlSystemPath::AdministrationEdition() = false;
}

TEST_F(DialogSettings, ListsAndValuesOfARule)
{
    // Gives both dialogs the same names. The widget parameters are references, so after the second
    // call w and pop point to the widgets of b, no longer to those of a.
    auto make = [](QDialog& d, QComboBox*& w, QCheckBox*& pop) {
        d.setObjectName("frmHusParame");
        d.setWindowTitle(QStringLiteral("パラメトリック"));
        w = new QComboBox(&d);
        w->setObjectName("imnW");
        w->setEditable(true);
        pop = new QCheckBox(&d);
        pop->setObjectName("chkPop");
    };
    QDialog a;
    QComboBox* w;
    QCheckBox* pop;
    make(a, w, pop);
    w->addItems({"100", "150", "200"});
    w->setEditText("150");
    pop->setChecked(true);
    ManageDialogSettings(false, &a, {}, false, false, true);

    QDialog b;
    make(b, w, pop);
    // This text was never saved; if loading left the box alone, it would still be there instead of
    // 150.
    w->setEditText("keep");
    ManageDialogSettings(true, &b, {}, false, false, true);
    EXPECT_EQ(w->count(), 3);
    EXPECT_EQ(w->currentText(), "150");
    EXPECT_TRUE(pop->isChecked());
}

TEST_F(DialogSettings, PositionIsKeptInTwipsAndPulledBackOnScreen)
{
    SetDrawingWindowSizeProvider([] { return QSize(800, 600); });
    QDialog a;
    a.setObjectName("frmAny");
    a.setWindowTitle(QStringLiteral("任意"));
    a.setGeometry(100, 50, 300, 200);
    ManageDialogSettings(false, &a, {}, true, false, false);
    const QString section = DialogSection(&a, {});
    // The order is top, left, width, height, at 15 twips a pixel: 300 x 200 pixels give 4500,3000.
    // The position is taken from pos() because setGeometry places the area inside the window
    // frame, so pos() need not be 100,50.
    EXPECT_EQ(ini(section, "FormPosition"), QStringLiteral("%1,%2,4500,3000").arg(a.pos().y() * 15).arg(a.pos().x() * 15));
    QDialog same;
    same.setObjectName("frmAny");
    same.setWindowTitle(QStringLiteral("任意"));
    ManageDialogSettings(true, &same, {}, true, false, false);
    EXPECT_EQ(same.pos(), a.pos());

    // Divided by 15 this is top 100, left 2000, width 400, height 300. The left edge lies past the
    // limit of 900 and goes to 0, while the top and the size are kept.
    mdlIniFile::WriteIniValue(mdlSystemPath::SettingsIniPath(), section, "FormPosition", "1500,30000,6000,4500");
    QDialog b;
    b.setObjectName("frmAny");
    b.setWindowTitle(QStringLiteral("任意"));
    b.resize(100, 100);
    ManageDialogSettings(true, &b, {}, true, false, false);
    EXPECT_EQ(b.pos(), QPoint(0, 100));   // left 2000 px is past 800 + 100
    EXPECT_EQ(b.size(), QSize(400, 300));
    SetDrawingWindowSizeProvider({});
}

TEST_F(DialogSettings, ClearDialogValuesDropsOnlyFormDataKeys)
{
    const QString p = mdlSystemPath::SettingsIniPath();
    mdlIniFile::WriteIniValue(p, "A", "FormData", "1,2");
    // The word stands in the value, not the key, so this entry has to survive. The lower-case key
    // in section B shows that case does not matter.
    mdlIniFile::WriteIniValue(p, "A", "Memo", "FormData is a word");
    mdlIniFile::WriteIniValue(p, "B", "formdata", "3");
    ASSERT_TRUE(mdlIniFile::ClearDialogValues());
    EXPECT_EQ(ini("A", "FormData"), "");
    EXPECT_EQ(ini("B", "FormData"), "");
    EXPECT_EQ(ini("A", "Memo"), "FormData is a word");
    EXPECT_EQ(ini("SystemSetting", "Zoom"), "1.2");
}

TEST_F(DialogSettings, IniHelpers)
{
    const QString p = mdlSystemPath::SettingsIniPath();
    QStringList names;
    EXPECT_EQ(mdlIniFile::GetIniKeyNames(p, "SysDefaultSetting", names), 2);
    EXPECT_EQ(names, QStringList({"Corner", "Fillet", ""}));   // one empty element after the names
    EXPECT_EQ(mdlIniFile::GetIniKeyNames(p, "None", names), 0);
    mdlIniFile::WriteIniValue(p, "S", "K", "value   ");
    EXPECT_EQ(mdlIniFile::ReadIniValue(p, "S", "K"), "value");
    EXPECT_EQ(mdlIniFile::ReadIniValue(path("none.ini"), "S", "K"), "");
    const QString longValue(30000, QLatin1Char('x'));   // beyond the old 20000-character buffer
    mdlIniFile::WriteIniValue(p, "S", "Long", longValue);
    EXPECT_EQ(mdlIniFile::ReadIniValue(p, "S", "Long").size(), 30000);
    int idx = -1;
    // Case is ignored and the first match wins, so ABC at index 1 is found before the exact abc at
    // 2. The second argument limits the search: with 1, below, just x is looked at.
    EXPECT_TRUE(mdlIniFile::FindTextInList("abc", 3, {"x", "ABC", "abc"}, idx));
    EXPECT_EQ(idx, 1);
    EXPECT_FALSE(mdlIniFile::FindTextInList("abc", 1, {"x", "ABC"}, idx));
}

TEST_F(DialogSettings, ComboIndexAndListOfTheLengthTextBar)
{
    auto make = [](QDialog& d, QCheckBox*& use, QComboBox*& arrow, QComboBox*& size) {
        d.setObjectName("frmSWPpExtOnly");
        d.setWindowTitle(QString());   // an option strip
        use = new QCheckBox(&d);
        use->setObjectName("chkLineUse");
        arrow = new QComboBox(&d);
        arrow->setObjectName("cmbStrArw");
        arrow->addItems({QStringLiteral("なし"), QStringLiteral("矢印"), QStringLiteral("黒丸")});
        size = new QComboBox(&d);
        size->setObjectName("imArrowSize");
        size->setEditable(true);
    };
    QDialog a;
    QCheckBox* use;
    QComboBox *arrow, *size;
    make(a, use, arrow, size);
    use->setChecked(true);
    arrow->setCurrentIndex(2);
    size->addItems({"1.5", "2.5"});
    size->setEditText("2.5");
    ManageDialogSettings(false, &a, {}, false, true, true);
    const QString section = DialogSection(&a, {});
    // The check box gives 1, cmbStrArw its index 2, and the editable imArrowSize its text 2.5. The
    // list entries of imArrowSize go under a key of their own, named after the control.
    EXPECT_EQ(ini(section, "FormData"), "1,2,2.5");
    EXPECT_EQ(ini(section, "imArrowSize"), "1.5,2.5");

    QDialog b;
    make(b, use, arrow, size);
    ManageDialogSettings(true, &b, {}, false, true, true);
    EXPECT_TRUE(use->isChecked());
    EXPECT_EQ(arrow->currentIndex(), 2);
    EXPECT_EQ(size->count(), 2);
    EXPECT_EQ(size->currentText(), "2.5");
    ManageDialogSettings(false, &b, {}, false, true, false);   // removes the wheel hooks
}

#include <QApplication>
#include <QLineEdit>
#include <QWheelEvent>

namespace {
// Records key codes, because a wheel step over a strip is expected to reach the target widget as a
// key press.
struct KeyTarget : QWidget {
    QList<int> keys;
    void keyPressEvent(QKeyEvent* e) override { keys << e->key(); }
};
}

TEST_F(DialogSettings, WheelOverAStripTurnsTheDrawingsPages)
{
    KeyTarget target;
    // The target is local to this test, so the provider must be cleared before the end or it would
    // return a dangling pointer.
    SetWheelTargetProvider([&] { return &target; });
    QDialog strip;
    strip.setObjectName("frmAnyBar");
    auto* edit = new QLineEdit(&strip);
    ManageDialogSettings(true, &strip, {}, false, true, false);
    auto wheel = [&](int dy) {
        // Only the vertical angle matters here: -120 is one notch down and gives PageDown, 120 one
        // notch up and gives PageUp.
        QWheelEvent ev(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, dy), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(edit, &ev);
    };
    wheel(-120);
    wheel(120);
    DialogBusy() = true;
    wheel(-120);   // a busy dialog keeps the wheel
    DialogBusy() = false;
    EXPECT_EQ(target.keys, QList<int>({Qt::Key_PageDown, Qt::Key_PageUp}));
    ManageDialogSettings(false, &strip, {}, false, true, false);
    wheel(-120);
    // Still the two keys from before: neither the busy step nor this one added any.
    EXPECT_EQ(target.keys.size(), 2);   // hooks removed on save

    QDialog titled;
    titled.setWindowTitle(QStringLiteral("文字"));
    auto* e2 = new QLineEdit(&titled);
    ManageDialogSettings(true, &titled, {}, false, true, false);   // only caption-less strips get hooks
    QWheelEvent ev(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(e2, &ev);
    EXPECT_EQ(target.keys.size(), 2);
    SetWheelTargetProvider({});
}
