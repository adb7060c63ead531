/*
 * Builds the one-row strip for main-pipe attributes and keeps the placement mode that goes with
 * the entered catalogue name. ReadRWDlgPosiAnData derives that mode from the name and sets the cut
 * box to match; a click on the box then switches the mode between 0 and 1 and sends the update
 * event to the running command. Both reverse boxes and the quantity list hand control back to the
 * command's input box after use. PersistValues is the save and restore routine behind
 * ManageDialogSettings: loading goes through ReadRWDlgPosiAnData, saving through the destructor.
 */
#include "frmDrawSpartMn.h"

#include "StripCombo.h"
#include "mdlOCXInfArea.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "envdialogs/mdlDialogHost.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlToolboxCatalog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Registration is a side effect of initialising this constant, and it ties PersistValues to the
// form name. The FormName text has to stay equal to the object name set in the constructor, and
// the constructor mentions the constant so that it counts as used.
const bool g_registered = [] {
    mdlDialogSettings::DialogRule r;
    r.FormName = QStringLiteral("frmDrawSpartMn");
    r.Custom = frmDrawSpartMn::PersistValues;
    mdlDialogSettings::RegisterDialogRule(r);
    return true;
}();
}  // namespace

frmDrawSpartMn::frmDrawSpartMn(QWidget* parent) : frmDrawSpart(parent)
{
    (void)g_registered;
    setObjectName(QStringLiteral("frmDrawSpartMn"));
    BarTag = QStringLiteral("1");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    imtMspName = new QLineEdit(this);
    imtMspName->setObjectName(QStringLiteral("imtMspName"));
    imtMspName->setMinimumWidth(160);
    row->addWidget(imtMspName);
    cmdMsp = new QPushButton(QStringLiteral("一覧"), this);
    cmdMsp->setObjectName(QStringLiteral("cmdMsp"));
    cmdMsp->hide();
    Label1 = label(QStringLiteral("Label1"), QStringLiteral("延長/個数："), this);
    row->addWidget(Label1);
    cmbNum = new StripCombo(QStringLiteral("cmbNum"), this, true);
    cmbNum->setFixedWidth(70);
    cmbNum->setEditText(QStringLiteral("1"));
    row->addWidget(cmbNum);
    chkReverseVectror = new QCheckBox(QStringLiteral("方向反転"), this);
    chkReverseVectror->setObjectName(QStringLiteral("chkReverseVectror"));
    chkReverseLR = new QCheckBox(QStringLiteral("左右反転"), this);
    chkReverseLR->setObjectName(QStringLiteral("chkReverseLR"));
    chkDivide = new QCheckBox(QStringLiteral("切断"), this);
    chkDivide->setObjectName(QStringLiteral("chkDivide"));
    for (QCheckBox* c : {chkReverseVectror, chkReverseLR, chkDivide})
        row->addWidget(c);
    Label2 = label(QStringLiteral("Label2"), QStringLiteral("番号"), this);
    TextNum2 = new QLineEdit(this);
    TextNum2->setObjectName(QStringLiteral("TextNum2"));
    TextNum2->setFixedWidth(60);
    row->addWidget(Label2);
    row->addWidget(TextNum2);
    // Shown by the main-pipe command only for entries numbered in series.
    Label2->hide();
    TextNum2->hide();
    for (int i = 0; i < 3; ++i) {
        imtToolBoxData[i] = new QLineEdit(this);
        imtToolBoxData[i]->setObjectName(QStringLiteral("imtToolBoxData(%1)").arg(i));
        imtToolBoxData[i]->hide();
    }
    row->addStretch();

    // QComboBox::activated fires for a user's pick, not when code sets the index or the text.
    connect(cmbNum, &QComboBox::activated, this, [] {
        mdlDialogHost::SetDialogBusy(false);
        mdlZsh2::FocusInputBox();
    });
    for (QCheckBox* c : {chkReverseVectror, chkReverseLR})
        connect(c, &QCheckBox::clicked, this, [] {
            mdlOCXInfArea::CheckPipeAttributePanel();
            mdlZsh2::FocusInputBox();
        });
    // Modes 0 and 1 are the same kind of entry without and with cutting, so the click may switch
    // between them. Modes 2 to 4 are fixed by the catalogue entry: there the click leaves
    // g_nPutMode alone, sends no event and just returns the focus. The mode is set before the
    // event goes out, so a handler reading it sees the new value.
    connect(chkDivide, &QCheckBox::clicked, this, [this](bool on) {
        if (g_nPutMode < 2) {
            g_nPutMode = on ? 1 : 0;
            mdlManageCommand::SendEventAction(EvtText, QStringLiteral("__subDlgUP__"), 0, 0, 0, 0);
        }
        mdlZsh2::FocusInputBox();
    });
}

frmDrawSpartMn::~frmDrawSpartMn()
{
    // Saving belongs in this destructor: the child fields still exist, and the qobject_cast in
    // PersistValues still recognises the class. In a base destructor the cast would fail and
    // nothing would be kept.
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), false, false, true);
}

// Two reversals cancel out: both boxes on gives 0, the same as both off.
short frmDrawSpartMn::ReverseFlag() const { return chkReverseVectror->isChecked() != chkReverseLR->isChecked() ? 1 : 0; }

void frmDrawSpartMn::ReadRWDlgPosiAnData(bool bFormLoad)
{
    // The kept values come back first, so that the mode taken from the name below has the last
    // word on the cut box.
    if (bFormLoad)
        mdlDialogSettings::ManageDialogSettings(true, this, QString(), false, false, true);
    int index = -1;
    const int mode = mdlToolboxCatalog::GetCatalogTextKind(imtMspName->text(), index);
    // A result outside 0 to 4 counts as mode 0, which also clears the cut box. Modes 2 to 4 leave
    // the box as it was. setChecked does not emit clicked, so no update event is sent from here.
    g_nPutMode = short(mode >= 0 && mode <= 4 ? mode : 0);
    if (g_nPutMode == 0)
        chkDivide->setChecked(false);
    else if (g_nPutMode == 1)
        chkDivide->setChecked(true);
}

void frmDrawSpartMn::PersistValues(QWidget* form, bool restore, const QString& section)
{
    auto* s = qobject_cast<frmDrawSpartMn*>(form);
    if (!s)
        return;
    const QString settings = mdlSystemPath::SettingsIniPath();
    const QString spc = mdlSystemPath::SpcSettingsIniPath();
    const QString lists = section + s->BarTag;
    if (!restore) {
        mdlIniFile::WriteIniValue(settings, section, QStringLiteral("FormData"),
                                  QStringLiteral("%1,%2").arg(s->chkReverseVectror->isChecked() ? 1 : 0).arg(s->chkReverseLR->isChecked() ? 1 : 0));
        SaveList(spc, lists, s->cmbNum);
        mdlIniFile::WriteIniValue(spc, lists, QStringLiteral("TextNum2"), s->TextNum2->text());
        return;
    }
    const QStringList v = mdlIniFile::ReadIniValue(settings, section, QStringLiteral("FormData")).split(QLatin1Char(','));
    // A value that was never written splits into a single empty part, so the size test leaves both
    // boxes as they are.
    if (v.size() >= 2) {
        s->chkReverseVectror->setChecked(v[0].trimmed() == QLatin1String("1"));
        s->chkReverseLR->setChecked(v[1].trimmed() == QLatin1String("1"));
    }
    RestoreList(spc, lists, s->cmbNum);
    const QString num = mdlIniFile::ReadIniValue(spc, lists, QStringLiteral("TextNum2"));
    // An empty kept number does not overwrite the text already in the field.
    if (!num.isEmpty())
        s->TextNum2->setText(num);
}
