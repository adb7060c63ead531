/*
 * Builds the label-text strip and stores its values through its own routine instead of a list of
 * control names. Values come in two layers: the work settings give text height and arrow, then
 * PersistValues puts the stored values on top. The stored arrow type takes a detour through the
 * "Tag" property and is applied by the constructor. Changes to height, angle and the two line
 * switches are announced to the running command, while arrow changes just return the focus.
 */
#include "frmEditTextMove.h"

#include "StripCombo.h"
#include "core/clsCommand.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "envdialogs/mdlDialogHost.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlNumber.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Carries no detail about what changed, so a receiver has to read the controls itself.
void sendUp() { mdlManageCommand::SendEventAction(EvtText, QStringLiteral("__subDlgUP__"), 0, 0, 0, 0); }

const bool g_registered = [] {
    mdlDialogSettings::DialogRule r;
    r.FormName = QStringLiteral("frmEditTextMove");
    // With a Custom routine the rule names no controls; PersistValues decides what is stored and
    // in which order.
    r.Custom = frmEditTextMove::PersistValues;
    mdlDialogSettings::RegisterDialogRule(r);
    return true;
}();

// Accepts surrounding blanks and needs a decimal point: " 2.5 " passes, while "" and "2,5" fail.
bool isNumber(const QString& s)
{
    bool ok = false;
    s.trimmed().toDouble(&ok);
    return ok;
}

}  // namespace

frmEditTextMove::frmEditTextMove(QWidget* parent) : QWidget(parent)
{
    (void)g_registered;
    setObjectName(QStringLiteral("frmEditTextMove"));
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    chkLine[0] = new QCheckBox(QStringLiteral("引出し線有り"), this);
    chkLine[0]->setObjectName(QStringLiteral("chkLine(0)"));
    chkLine[1] = new QCheckBox(QStringLiteral("下線"), this);
    chkLine[1]->setObjectName(QStringLiteral("chkLine(1)"));
    row->addWidget(chkLine[0]);
    row->addWidget(chkLine[1]);
    row->addWidget(new QLabel(QStringLiteral("文字高 ："), this));
    imTextHeight = new StripCombo(QStringLiteral("imTextHeight"), this, true);
    imTextHeight->setFixedWidth(60);
    row->addWidget(imTextHeight);
    row->addWidget(new QLabel(QStringLiteral("角度 ："), this));
    imAngle = new StripCombo(QStringLiteral("imAngle"), this, true);
    imAngle->setFixedWidth(60);
    row->addWidget(imAngle);
    row->addWidget(new QLabel(QStringLiteral("引出矢印"), this));
    cmbStrArw = new StripCombo(QStringLiteral("cmbStrArw"), this);
    row->addWidget(cmbStrArw);
    row->addWidget(new QLabel(QStringLiteral("ｻｲｽﾞ"), this));
    imArrowSize = new StripCombo(QStringLiteral("imArrowSize"), this, true);
    imArrowSize->setFixedWidth(60);
    row->addWidget(imArrowSize);
    chkKeepSetting = new QCheckBox(QStringLiteral("設定保持"), this);
    chkKeepSetting->setObjectName(QStringLiteral("chkKeepSetting"));
    row->addWidget(chkKeepSetting);
    row->addStretch();
    setFixedHeight(sizeHint().height());

    // Item i stands for arrow type i; the first shows "10".
    cmbStrArw->addItem(QStringLiteral("10"));
    for (int i = 1; i <= 9; ++i)
        cmbStrArw->addItem(QString::number(i));
    // The angle has no counterpart in the work settings read below, so this "0" stands until a
    // stored angle replaces it.
    imTextHeight->setEditText(QStringLiteral("0"));
    imAngle->setEditText(QStringLiteral("0"));
    const mdlWorkFile::NotationSettings& work = mdlWorkFile::CurrentWorkSettings();
    imTextHeight->setEditText(mdlNumber::PlainNumberText(mdlWorkFile::PlanLabelTextSize(work)));
    const int arrow = mdlWorkFile::LeaderArrowType(work);
    // A type outside the list leaves the current selection alone; with ten items the valid range
    // is 0 to 9.
    if (arrow >= 0 && arrow < cmbStrArw->count())
        cmbStrArw->setCurrentIndex(arrow);
    // The work setting holds ten times the value shown, so 30 appears as 3.
    imArrowSize->setEditText(mdlNumber::PlainNumberText(mdlWorkFile::LeaderArrowSize(work) / 10));
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), false, true, true);
    bool ok = false;
    // PersistValues leaves the stored arrow index in "Tag". When nothing was stored the property
    // is empty, toInt fails, and the arrow from the work settings stays.
    const int kept = property("Tag").toString().toInt(&ok);
    if (ok && kept >= 0 && kept < cmbStrArw->count())
        cmbStrArw->setCurrentIndex(kept);

    for (StripCombo* c : {imTextHeight, imAngle}) {
        // textEdited fires on typing and not on setEditText, so the command follows each keystroke
        // but hears nothing when code fills the field. Picks from the list come through activated
        // below.
        connect(c->lineEdit(), &QLineEdit::textEdited, this, [] { sendUp(); });
        connect(c, &QComboBox::activated, this, [] {
            mdlDialogHost::SetDialogBusy(false);
            sendUp();
            mdlZsh2::FocusInputBox();
        });
    }
    for (QCheckBox* b : chkLine)
        connect(b, &QCheckBox::clicked, this, [] {
            sendUp();
            mdlZsh2::FocusInputBox();
        });
    // No event is sent for the arrow type, nor for its size below.
    connect(cmbStrArw, &QComboBox::activated, this, [] { mdlZsh2::FocusInputBox(); });
    connect(imArrowSize, &QComboBox::activated, this, [] {
        mdlDialogHost::SetDialogBusy(false);
        mdlZsh2::FocusInputBox();
    });
}

frmEditTextMove::~frmEditTextMove()
{
    // The object is still a frmEditTextMove at this point, so the cast in PersistValues succeeds.
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), false, true, true);
}

// Stores or loads the strip, depending on restore. Apart from the three histories, everything sits
// in one comma-separated value whose order both branches must share: leader, underline, angle,
// arrow index, arrow size, keep switch, text height. For example "1,0,45,3,2,0,2.5" means leader
// on, no underline, angle 45, arrow item 3, size 2, keep off and height 2.5. New fields belong at
// the end, so that older values still load.
void frmEditTextMove::PersistValues(QWidget* form, bool restore, const QString& section)
{
    auto* s = qobject_cast<frmEditTextMove*>(form);
    if (!s)
        return;
    const QString ini = mdlSystemPath::SettingsIniPath();
    const QString data = QStringLiteral("FormData");
    // cmbStrArw is left out because its items are fixed by the constructor; these three have
    // histories that are stored under their object names.
    StripCombo* const lists[] = {s->imTextHeight, s->imAngle, s->imArrowSize};
    if (!restore) {
        for (StripCombo* c : lists) {
            QStringList items;
            for (int i = 0; i < c->count(); ++i)
                items << c->itemText(i);
            mdlIniFile::WriteIniValue(ini, section, c->objectName(), items.join(QLatin1Char(',')));
        }
        mdlIniFile::WriteIniValue(
            ini, section, data,
            QStringList{QString::number(s->chkLine[0]->isChecked() ? 1 : 0), QString::number(s->chkLine[1]->isChecked() ? 1 : 0),
                        s->imAngle->currentText(), QString::number(s->cmbStrArw->currentIndex()),
                        s->imArrowSize->currentText(), QString::number(s->chkKeepSetting->isChecked() ? 1 : 0),
                        s->imTextHeight->currentText()}
                .join(QLatin1Char(',')));
        return;
    }
    // The histories are loaded before the single values, so the stored text is what ends up in the
    // edit fields.
    for (StripCombo* c : lists)
        RestoreListHistory(c, ini, section);
    const QString value = mdlIniFile::ReadIniValue(ini, section, data);
    // Splitting an empty string still gives one empty entry, which would count as a stored "off"
    // for the first check box.
    if (value.isEmpty())
        return;
    const QStringList v = value.split(QLatin1Char(','));
    // Entries missing at the end leave their controls as they are.
    if (v.size() > 0)
        s->chkLine[0]->setChecked(v[0].trimmed() == QStringLiteral("1"));
    if (v.size() > 1)
        s->chkLine[1]->setChecked(v[1].trimmed() == QStringLiteral("1"));
    if (v.size() > 2)
        s->imAngle->setEditText(v[2]);
    // Only noted here; the constructor checks its range and selects the item.
    if (v.size() > 3)
        s->setProperty("Tag", v[3]);
    if (v.size() > 4)
        s->imArrowSize->setEditText(v[4]);
    // Any non-zero number switches this on, whereas the two line switches above need exactly "1".
    // Text that is not a number leaves the box as it is.
    if (v.size() > 5 && isNumber(v[5]))
        s->chkKeepSetting->setChecked(v[5].trimmed().toDouble() != 0);
    // A height that is not a number is ignored, which keeps the one from the work settings. Angle
    // and arrow size are taken over without such a test.
    if (v.size() > 6 && isNumber(v[6]))
        s->imTextHeight->setEditText(v[6]);
}
