/*
 * Builds the sewer strip, whose one set of widgets serves both part kinds and pipe kinds, with
 * Kind choosing the picker, the list section and the sump fields. ListButton fills the name, the
 * carriers and some fields from the catalogue, then reloads the height and diameter lists for that
 * name. A change of the name sends the update event to the running command, while a pick of the
 * sump position asks for a check of the attribute panel. PersistValues keeps the form data and
 * list histories, and is reached through the dialog rule registered below and the
 * ManageDialogSettings call in the destructor.
 */
#include "frmDrawSpartSw.h"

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
#include "special/mdlSelmPart.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// The rule is found by form name, so this text and the object name set in the constructor have to
// change together.
const bool g_registered = [] {
    mdlDialogSettings::DialogRule r;
    r.FormName = QStringLiteral("frmDrawSpartSw");
    r.Custom = frmDrawSpartSw::PersistValues;
    mdlDialogSettings::RegisterDialogRule(r);
    return true;
}();
}  // namespace

frmDrawSpartSw::frmDrawSpartSw(short panelKind, QWidget* parent) : frmDrawSpart(parent), Kind(panelKind)
{
    (void)g_registered;
    setObjectName(QStringLiteral("frmDrawSpartSw"));
    // Kinds 4 to 6 are parts, the rest pipes. The tag ends the name of the list section, so kind 5
    // keeps its histories under the section name plus "0" and kind 7 under the name plus "1".
    // ListButton makes the same split when it chooses the picker; a new kind has to be added in
    // both places.
    BarTag = panelKind >= 4 && panelKind <= 6 ? QStringLiteral("0") : QStringLiteral("1");
    frmSelmSewer = new QFrame(this);
    frmSelmSewer->setObjectName(QStringLiteral("frmSelmSewer"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frmSelmSewer);
    auto* row = new QHBoxLayout(frmSelmSewer);
    row->setContentsMargins(4, 2, 4, 2);
    imtSspName = new QLineEdit(frmSelmSewer);
    imtSspName->setObjectName(QStringLiteral("imtSspName"));
    imtSspName->setMinimumWidth(140);
    row->addWidget(imtSspName);
    cmdSsp = new QPushButton(QStringLiteral("一覧"), frmSelmSewer);
    cmdSsp->setObjectName(QStringLiteral("cmdSsp"));
    row->addWidget(cmdSsp);
    lblSkind = label(QStringLiteral("lblSkind"), QStringLiteral("汚水"), frmSelmSewer);
    row->addWidget(lblSkind);
    cmbSspPut = new StripCombo(QStringLiteral("cmbSspPut"), frmSelmSewer);
    row->addWidget(cmbSspPut);
    ckHold = new QCheckBox(QStringLiteral("固定"), frmSelmSewer);
    ckHold->setObjectName(QStringLiteral("ckHold"));
    row->addWidget(ckHold);
    cmbSspSump = new StripCombo(QStringLiteral("cmbSspSump"), frmSelmSewer);
    cmbSspSump->addItems({QStringLiteral("起点桝"), QStringLiteral("中間桝"), QStringLiteral("接続桝")});
    row->addWidget(cmbSspSump);
    // The position in this array is the field's index everywhere else: 0 diameter, 1 height, 4
    // sump depth, 5 fall, 8 radius, 9 drop fall, 10 joint scale. Reordering the captions would
    // break ResetSspKind, ListButton and PersistValues.
    const char* captions[11] = {"口径：", "高さ：", "地盤高：", "封水深：", "桝深：", "落差：", "泥溜：", "配置倍率：", "半径：",
                                "ドロップ落差：", "継ぎ手倍率："};
    for (int i = 0; i < 11; ++i) {
        lblSsp[i] = label(QStringLiteral("lblSsp(%1)").arg(i), QString::fromUtf8(captions[i]), frmSelmSewer);
        row->addWidget(lblSsp[i]);
        imnSsp[i] = valueField(QStringLiteral("imnSsp(%1)").arg(i), frmSelmSewer);
        row->addWidget(imnSsp[i]);
    }
    // The joint scale stays hidden but still exists, because PersistValues stores it with the form
    // data.
    lblSsp[10]->hide();
    imnSsp[10]->hide();
    frmSpipe = new QGroupBox(frmSelmSewer);
    frmSpipe->setObjectName(QStringLiteral("frmSpipe"));
    auto* sp = new QHBoxLayout(frmSpipe);
    sp->setContentsMargins(2, 0, 2, 0);
    const char* pipeCaptions[2] = {"路線番号：", "勾配："};
    for (int i = 0; i < 2; ++i) {
        sp->addWidget(new QLabel(QString::fromUtf8(pipeCaptions[i]), frmSpipe));
        imnSpipe[i] = valueField(QStringLiteral("imnSpipe(%1)").arg(i), frmSpipe);
        sp->addWidget(imnSpipe[i]);
    }
    // Starting route number; PersistValues replaces it only when a non-empty one was kept.
    imnSpipe[0]->setEditText(QStringLiteral("1"));
    row->addWidget(frmSpipe);
    ckSpipe = new QCheckBox(QStringLiteral("本管"), frmSelmSewer);
    ckSpipe->setObjectName(QStringLiteral("ckSpipe"));
    ckSsp = new QCheckBox(QStringLiteral("雨水"), frmSelmSewer);
    ckSsp->setObjectName(QStringLiteral("ckSsp"));
    ckSpipe->hide();
    ckSsp->hide();
    ckGetH = new QCheckBox(QStringLiteral("配管高さ取得"), frmSelmSewer);
    ckGetH->setObjectName(QStringLiteral("ckGetH"));
    ckNoSnap = new QCheckBox(QStringLiteral("管分断無し"), frmSelmSewer);
    ckNoSnap->setObjectName(QStringLiteral("ckNoSnap"));
    ckJointPart = new QCheckBox(QStringLiteral("継ぎ手"), frmSelmSewer);
    ckJointPart->setObjectName(QStringLiteral("ckJointPart"));
    ckJointPart->hide();
    row->addWidget(ckGetH);
    row->addWidget(ckNoSnap);
    frmOffset = offsetBox(frmSelmSewer, optOffset, imnOffset);
    row->addWidget(frmOffset);
    hiddenCarriers(frmSelmSewer, imtToolBoxData);
    row->addStretch();

    wireHold(cmbSspPut, ckHold);
    for (QObject* o : {static_cast<QObject*>(cmbSspSump)})
        connect(static_cast<QComboBox*>(o), &QComboBox::activated, this, [] {
            mdlOCXInfArea::CheckPipeAttributePanel();
            mdlZsh2::FocusInputBox();
        });
    // These boxes start hidden. Setting them with setChecked does not emit clicked, so code that
    // does so gets no panel check from here.
    for (QCheckBox* c : {ckSsp, ckSpipe})
        connect(c, &QCheckBox::clicked, this, [] {
            mdlOCXInfArea::CheckPipeAttributePanel();
            mdlZsh2::FocusInputBox();
        });
    // textChanged also fires when code sets the name, so a name put in by the picker sends the
    // event just as typing does.
    connect(imtSspName, &QLineEdit::textChanged, this, [] {
        mdlManageCommand::SendEventAction(EvtText, QStringLiteral("__subDlgUP__"), 0, 0, 0, 0);
    });
    connect(cmdSsp, &QPushButton::clicked, this, &frmDrawSpartSw::ListButton);
}

frmDrawSpartSw::~frmDrawSpartSw()
{
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), false, false, true);
}

// Carrier 3 holds the sump kind code that ListButton stored, so the answer follows the last picked
// entry.
bool frmDrawSpartSw::IsDropSump() const { return mdlSelmPart::IsSumpKindName(0, imtToolBoxData[3]->text()); }

void frmDrawSpartSw::ResetSspKind()
{
    if (Kind != 4)
        return;
    // Everything the position may hide is shown first, because an earlier position may have hidden
    // it. Showing after the switch would undo its work.
    for (int i : {4, 5, 6}) {
        lblSsp[i]->show();
        imnSsp[i]->show();
    }
    lblSsp[9]->setVisible(IsDropSump());
    imnSsp[9]->setVisible(IsDropSump());
    // Position 0 hides the fall and the drop fall, even for a drop sump whose field 9 was shown
    // just above. Position 1 hides the sump depth. Position 2, or no selection, hides nothing
    // further.
    switch (cmbSspSump->currentIndex()) {
    case 0:
        for (int i : {5, 9}) {
            lblSsp[i]->hide();
            imnSsp[i]->hide();
        }
        break;
    case 1:
        lblSsp[4]->hide();
        imnSsp[4]->hide();
        break;
    default:
        break;
    }
}

void frmDrawSpartSw::ReadRWDlgPosiAnData(bool bFormLoad)
{
    // ReadCatalogLists takes the height list before the diameter list, the reverse of the field
    // indices: 1 goes first, then 0.
    ReadCatalogLists(imtSspName->text(), imnSsp[1], imnSsp[0], bFormLoad);
}

void frmDrawSpartSw::WriteRWDlgPosiAnData()
{
    WriteCatalogLists(imtSspName->text(), imnSsp[1], imnSsp[0]);
}

void frmDrawSpartSw::ListButton()
{
    PickFromCatalog(imtSspName, Kind == 4 || Kind == 6 || Kind == 5, imtToolBoxData,
                    [this](const mdlToolboxCatalog::CatalogOption& o) {
                        // The option's text is turned into a kind code before it is stored, since
                        // IsDropSump tests the carrier as a code.
                        imtToolBoxData[3]->setText(
                            mdlToolboxCatalog::PickSumpKindCode(0, mdlPanelRecords::OptionText(o, 18)));
                        imnSsp[8]->setEditText(mdlPanelRecords::OptionText(o, 16));
                        // Just "1" gives the rainwater caption; any other text, an empty one
                        // included, gives sewage.
                        lblSkind->setText(mdlPanelRecords::OptionText(o, 4).trimmed() == QLatin1String("1")
                                              ? QStringLiteral("雨水")
                                              : QStringLiteral("汚水"));
                    });
    // The lists belong to the catalogue name, so they are read again after the pick. False leaves
    // out the kept form data, which would otherwise overwrite what was just picked.
    ReadRWDlgPosiAnData(false);
    mdlZsh2::FocusInputBox();
}

void frmDrawSpartSw::PersistValues(QWidget* form, bool restore, const QString& section)
{
    auto* s = qobject_cast<frmDrawSpartSw*>(form);
    if (!s)
        return;
    const QString spc = mdlSystemPath::SpcSettingsIniPath();
    const QString lists = section + s->BarTag;
    const int cmd = mdlManageCommand::RunningCommandNumber();
    QList<QComboBox*> kept;
    // Commands 1200 and 1040 also keep fields 0 and 1, the diameter and height. For other commands
    // the loop starts at 2, and these two are left to the lists kept per catalogue name.
    for (int i = (cmd == 1200 || cmd == 1040) ? 0 : 2; i <= 10; ++i)
        kept << s->imnSsp[i];
    kept << s->imnSpipe[0] << s->imnSpipe[1] << s->imnOffset;
    // The joint scale and offset width are in both the form data and the list histories. The form
    // data goes first; a history read back afterwards replaces the items and leaves the field's
    // text alone.
    PersistFormData(restore, section, s->ckJointPart, s->imnSsp[10], s->optOffset, s->imnOffset);
    PersistLists(restore, lists, kept);
    if (!restore) {
        // A list history holds the items and not the text being edited, so the current route
        // number gets a key of its own.
        mdlIniFile::WriteIniValue(spc, lists, QStringLiteral("imnSpipe"), s->imnSpipe[0]->currentText());
        return;
    }
    const QString route = mdlIniFile::ReadIniValue(spc, lists, QStringLiteral("imnSpipe"));
    if (!route.isEmpty())
        s->imnSpipe[0]->setEditText(route);
}
