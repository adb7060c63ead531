/*
 * Builds the water strip for freely placed parts (kind 1) and for pipes (other kinds), and fills
 * it from the catalogue. ListButton runs the picker, stores the picked options in fields and
 * hidden carriers, and then reloads the height and diameter lists for the new name. Name changes
 * send the update event to the running command, and a new placement triggers a check of the
 * attribute panel. Form data and list histories go through PersistValues, which the destructor
 * reaches by way of ManageDialogSettings.
 */
#include "frmDrawSpartWt.h"

#include "StripCombo.h"
#include "mdlOCXInfArea.h"
#include "mdlPanelRecords.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "envdialogs/mdlDialogHost.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlToolboxCatalog.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// The form name is the key that leads ManageDialogSettings to PersistValues; it must match the
// object name set in the constructor.
const bool g_registered = [] {
    mdlDialogSettings::DialogRule r;
    r.FormName = QStringLiteral("frmDrawSpartWt");
    r.Custom = frmDrawSpartWt::PersistValues;
    mdlDialogSettings::RegisterDialogRule(r);
    return true;
}();
}  // namespace

frmDrawSpartWt::frmDrawSpartWt(short panelKind, QWidget* parent) : frmDrawSpart(parent), Kind(panelKind)
{
    (void)g_registered;
    setObjectName(QStringLiteral("frmDrawSpartWt"));
    // Part and pipe kinds keep separate list histories through this suffix. ListButton tests the
    // same kind 1 when it chooses the picker.
    BarTag = panelKind == 1 ? QStringLiteral("0") : QStringLiteral("1");
    frmSelmWater = new QFrame(this);
    frmSelmWater->setObjectName(QStringLiteral("frmSelmWater"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frmSelmWater);
    auto* row = new QHBoxLayout(frmSelmWater);
    row->setContentsMargins(4, 2, 4, 2);
    imtWspName = new QLineEdit(frmSelmWater);
    imtWspName->setObjectName(QStringLiteral("imtWspName"));
    imtWspName->setMinimumWidth(140);
    row->addWidget(imtWspName);
    cmdWsp = new QPushButton(QStringLiteral("一覧"), frmSelmWater);
    cmdWsp->setObjectName(QStringLiteral("cmdWsp"));
    row->addWidget(cmdWsp);
    cmbWspPut = new StripCombo(QStringLiteral("cmbWspPut"), frmSelmWater);
    row->addWidget(cmbWspPut);
    ckHold = new QCheckBox(QStringLiteral("固定"), frmSelmWater);
    ckHold->setObjectName(QStringLiteral("ckHold"));
    row->addWidget(ckHold);
    // The order fixes the indices used below: 0 height, 1 difference from ground level, 2
    // diameter, 3 radius, 4 placement scale, 5 joint scale.
    const char* captions[6] = {"高さ：", "（GL差：", "口径：", "半径：", "配置倍率：", "継ぎ手倍率："};
    for (int i = 0; i < 6; ++i) {
        lblWsp[i] = label(QStringLiteral("lblWsp(%1)").arg(i), QString::fromUtf8(captions[i]), frmSelmWater);
        row->addWidget(lblWsp[i]);
        imnWsp[i] = valueField(QStringLiteral("imnWsp(%1)").arg(i), frmSelmWater);
        row->addWidget(imnWsp[i]);
        // The caption of field 1 opens a bracket, and this extra label closes it after the field.
        // No member points to it, so code that hides field 1 has to find the label by its object
        // name.
        if (i == 1)
            row->addWidget(label(QStringLiteral("lblWsp(5b)"), QStringLiteral("）"), frmSelmWater));
    }
    ckJointPart = new QCheckBox(QStringLiteral("継ぎ手"), frmSelmWater);
    ckJointPart->setObjectName(QStringLiteral("ckJointPart"));
    ckGetH = new QCheckBox(QStringLiteral("配管高さ取得"), frmSelmWater);
    ckGetH->setObjectName(QStringLiteral("ckGetH"));
    ckNoSnap = new QCheckBox(QStringLiteral("管分断無し"), frmSelmWater);
    ckNoSnap->setObjectName(QStringLiteral("ckNoSnap"));
    for (QCheckBox* c : {ckJointPart, ckGetH, ckNoSnap})
        row->addWidget(c);
    frmOffset = offsetBox(frmSelmWater, optOffset, imnOffset);
    row->addWidget(frmOffset);
    hiddenCarriers(frmSelmWater, imtToolBoxData);
    row->addStretch();
    // The joint scale and the joint box are read by the pipe command, never shown.
    lblWsp[5]->hide();
    imnWsp[5]->hide();
    ckJointPart->hide();

    wireHold(cmbWspPut, ckHold);
    // Unlike activated, currentIndexChanged also fires when code fills the list or selects an
    // entry, so the panel is checked then too.
    connect(cmbWspPut, &QComboBox::currentIndexChanged, this, [] { mdlOCXInfArea::CheckPipeAttributePanel(); });
    connect(imtWspName, &QLineEdit::textChanged, this, [] {
        mdlManageCommand::SendEventAction(EvtText, QStringLiteral("__subDlgUP__"), 0, 0, 0, 0);
    });
    connect(cmdWsp, &QPushButton::clicked, this, &frmDrawSpartWt::ListButton);
}

frmDrawSpartWt::~frmDrawSpartWt()
{
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), false, false, true);
}

void frmDrawSpartWt::ReadRWDlgPosiAnData(bool bFormLoad)
{
    // Height is field 0 and diameter field 2; the save below passes them in the same order, and
    // the two calls must agree.
    ReadCatalogLists(imtWspName->text(), imnWsp[0], imnWsp[2], bFormLoad);
}

void frmDrawSpartWt::WriteRWDlgPosiAnData()
{
    WriteCatalogLists(imtWspName->text(), imnWsp[0], imnWsp[2]);
}

void frmDrawSpartWt::ListButton()
{
    PickFromCatalog(imtWspName, Kind == 1, imtToolBoxData, [this](const mdlToolboxCatalog::CatalogOption& o) {
        imnWsp[3]->setEditText(mdlPanelRecords::OptionText(o, 16));
        // The cast drops any fraction, so an option of 2.7 is stored as "2".
        imtToolBoxData[3]->setText(QString::number(int(mdlPanelRecords::OptionNumber(o, 13))));
    });
    // Reads the lists for the name now in the field, without restoring the kept form data over the
    // picked values.
    ReadRWDlgPosiAnData(false);
    mdlZsh2::FocusInputBox();
}

void frmDrawSpartWt::PersistValues(QWidget* form, bool restore, const QString& section)
{
    auto* s = qobject_cast<frmDrawSpartWt*>(form);
    if (!s)
        return;
    const int cmd = mdlManageCommand::RunningCommandNumber();
    QList<QComboBox*> kept{s->imnWsp[1], s->imnWsp[3], s->imnWsp[4], s->imnWsp[5]};
    // For these two commands the height and diameter histories, fields 0 and 2, are kept as well;
    // otherwise they are saved per catalogue name only. The offset width is added after this
    // choice, so it is kept in both cases.
    if (cmd == 1200 || cmd == 1040)
        kept = {s->imnWsp[0], s->imnWsp[1], s->imnWsp[2], s->imnWsp[3], s->imnWsp[4], s->imnWsp[5]};
    kept << s->imnOffset;
    // Joint scale and offset width get their text from the form data; the list step that follows
    // deals with their items.
    PersistFormData(restore, section, s->ckJointPart, s->imnWsp[5], s->optOffset, s->imnOffset);
    PersistLists(restore, section + s->BarTag, kept);
}
