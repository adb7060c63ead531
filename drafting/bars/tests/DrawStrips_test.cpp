/*
 * Checks the strips of the drawing commands: double lines, hatch, paint, polygon and polyline.
 * Many tests build a strip in an inner block, change it and let it be destroyed, then build
 * another to see which values were kept for the command. Pickers are modal, so their answers are
 * scripted before they open, and sent events are counted through the recorder.
 */
#include "PanelFixture.h"
#include "StripCombo.h"
#include "frmDrawDline.h"
#include "frmDrawHatch.h"
#include "frmDrawPaint.h"
#include "frmDrawPoly.h"
#include "frmDrawPolygon.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Writes two named width-line settings before each test. The second has nothing between the commas
// where the first has colour 5, which is the case of a setting without a colour.
struct DrawStrips : RunningCommand {
    void SetUp() override
    {
        RunningCommand::SetUp();
        const QString ini = mdlSystemPath::SettingsIniPath();
        mdlIniFile::WriteIniValue(ini, QStringLiteral("LstDline"), QStringLiteral("道路"), QStringLiteral("3,4,1,2,0,1,破線,5,カレント"));
        mdlIniFile::WriteIniValue(ini, QStringLiteral("LstDline"), QStringLiteral("色なし"), QStringLiteral("1,1,0,,0,1,実線,,カレント"));
    }
};

TEST_F(DrawStrips, WidthLineSettingLoadsAndAnEmptyColourKeepsTheColour)
{
    run();
    frmDrawDline s;
    s.LoadSetting(QStringLiteral("道路"));
    EXPECT_EQ(s.imtDline[1]->currentText(), QStringLiteral("4"));
    EXPECT_TRUE(s.ckDline[0]->isChecked());
    EXPECT_TRUE(s.imtDline[2]->isEnabled());
    EXPECT_EQ(s.gnColor, 5);
    EXPECT_EQ(s.gnLine, 1);
    // Loaded straight after the first setting, so the colour 5 expected next can only be the one
    // already in the strip.
    s.LoadSetting(QStringLiteral("色なし"));
    EXPECT_EQ(s.gnColor, 5);
    EXPECT_FALSE(s.imtDline[2]->isEnabled());
    s.LoadSetting(QStringLiteral("無い名前"));
    EXPECT_EQ(s.imtDline[0]->currentText(), QStringLiteral("1"));
}

TEST_F(DrawStrips, BaseLineSwitchesItsColourTypeAndLayer)
{
    run();
    frmDrawDline s;
    // The base line's box governs the colour button, line type and layer together.
    s.ckDline[2]->setChecked(true);
    EXPECT_TRUE(s.btnColor->isEnabled());
    s.ckDline[2]->setChecked(false);
    EXPECT_FALSE(s.btnColor->isEnabled());
    EXPECT_FALSE(s.cmbLineType->isEnabled());
    EXPECT_FALSE(s.cmbLayer->isEnabled());
}

TEST_F(DrawStrips, WidthLineSettingsDialogRebuildsTheListAndKeepsTheChosenName)
{
    run();
    frmDrawDline s;
    s.cmbDline->setCurrentIndex(s.cmbDline->findText(QStringLiteral("色なし")));
    script.onDialog([](QDialog* d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("frmDrawDlineSet"));
        // This button closes the settings dialog. The list is rebuilt afterwards, so the selection
        // has to be found again by name.
        d->findChild<QPushButton*>(QStringLiteral("btnDouble(3)"))->click();
        return d->result();
    });
    s.OpenSettings();
    EXPECT_EQ(s.cmbDline->currentText(), QStringLiteral("色なし"));
}

TEST_F(DrawStrips, RestoredInputKindsSendNothing)
{
    run();
    {
        // Both strips end with this block, so what the next pair shows must come from kept values.
        frmDrawHatch h;
        h.opt1[2]->click();
        EXPECT_EQ(Recorder::count(EvtText, QStringLiteral("オプションボタン")), 1);
        frmDrawPaint p;
        p.opt1[1]->click();
    }
    // Forgets the clicks above; from here on only the building of the new strips could send an
    // option event.
    Recorder::heard.clear();
    frmDrawHatch h;
    frmDrawPaint p;
    EXPECT_TRUE(h.opt1[2]->isChecked());
    EXPECT_EQ(h.gnHatchTipe, 2);
    EXPECT_EQ(p.gnPaintType, 1);
    EXPECT_EQ(Recorder::count(EvtText, QStringLiteral("オプションボタン")), 0);
}

TEST_F(DrawStrips, HatchPatternChosenFromThePickerIsPreviewed)
{
    run();
    frmDrawHatch h;
    script.onDialog([](QDialog* d) {
        // The pattern samples are plain widgets, so the choice is made by a mouse press sent to
        // one of them. No button is clicked afterwards: the press alone has to end the dialog.
        auto* sample = d->findChild<QWidget*>(QStringLiteral("PW(1)"));
        QMouseEvent ev(QEvent::MouseButtonPress, QPointF(2, 2), sample->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
        QApplication::sendEvent(sample, &ev);
        return d->result();
    });
    h.ChoosePattern();
    EXPECT_EQ(h.gcHatchName, QStringLiteral("交差斜線"));
    // A live element in the preview's document shows that the pattern was drawn and not just
    // named.
    EXPECT_GT(h.PW->Doc().liveCount(), 0);
}

TEST_F(DrawStrips, PolygonKeepsItsValuesPerCommandAndReportsChanges)
{
    run(kFirst);
    {
        frmDrawPolygon p;
        Recorder::heard.clear();
        p.dtNorPolygon->setCurrentIndex(3);   // "6"
        p.optNorPolygon[1]->click();
        // At least one event for the new corner count and one for the option.
        EXPECT_GE(Recorder::count(EvtText, QStringLiteral("__subDlgUP__")), 2);
    }
    // Another command must start with the first option, not with the one just chosen for kFirst.
    run(kSecond);
    {
        frmDrawPolygon other;
        EXPECT_TRUE(other.optNorPolygon[0]->isChecked());
    }
    run(kFirst);
    frmDrawPolygon again;
    EXPECT_EQ(again.dtNorPolygon->currentText(), QStringLiteral("6"));
    EXPECT_TRUE(again.optNorPolygon[1]->isChecked());
}

TEST_F(DrawStrips, PolylineOffsetIsKept)
{
    run();
    {
        // The offset side and its width are kept together; the new strip below must show both
        // without any input.
        frmDrawPoly p;
        p.optOffset[2]->setChecked(true);
        p.imnOffset->setEditText(QStringLiteral("150"));
    }
    frmDrawPoly again;
    EXPECT_TRUE(again.optOffset[2]->isChecked());
    EXPECT_EQ(again.imnOffset->currentText(), QStringLiteral("150"));
}

}  // namespace
