#include "frmDrawSpartWt.h"

#include "StripCombo.h"
#include "frmUsubPartEdit.h"
#include "frmUsubPipe.h"
#include "mdlOCXInfArea.h"
#include "mdlPanelRecords.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "envdialogs/mdlDialogHost.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlToolboxCatalog.h"
#include "sys/MessageService.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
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
    const char* captions[6] = {"高さ：", "（GL差：", "口径：", "半径：", "配置倍率：", "継ぎ手倍率："};
    for (int i = 0; i < 6; ++i) {
        lblWsp[i] = label(QStringLiteral("lblWsp(%1)").arg(i), QString::fromUtf8(captions[i]), frmSelmWater);
        row->addWidget(lblWsp[i]);
        imnWsp[i] = valueField(QStringLiteral("imnWsp(%1)").arg(i), frmSelmWater);
        row->addWidget(imnWsp[i]);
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
    frmOffset = new QGroupBox(QStringLiteral("オフセット"), frmSelmWater);
    frmOffset->setObjectName(QStringLiteral("frmOffset"));
    auto* off = new QHBoxLayout(frmOffset);
    off->setContentsMargins(2, 0, 2, 0);
    auto* group = new QButtonGroup(this);
    const char* sides[3] = {"なし", "左", "右"};
    for (int i = 0; i < 3; ++i) {
        optOffset[i] = new QRadioButton(QString::fromUtf8(sides[i]), frmOffset);
        optOffset[i]->setObjectName(QStringLiteral("optOffset(%1)").arg(i));
        group->addButton(optOffset[i], i);
        off->addWidget(optOffset[i]);
    }
    optOffset[0]->setChecked(true);
    off->addWidget(new QLabel(QStringLiteral("幅："), frmOffset));
    imnOffset = new StripCombo(QStringLiteral("imnOffset"), frmOffset, true);
    imnOffset->setFixedWidth(60);
    off->addWidget(imnOffset);
    row->addWidget(frmOffset);
    for (int i = 0; i < 4; ++i) {
        imtToolBoxData[i] = new QLineEdit(frmSelmWater);
        imtToolBoxData[i]->setObjectName(QStringLiteral("imtToolBoxData(%1)").arg(i));
        imtToolBoxData[i]->hide();
    }
    row->addStretch();
    // The joint scale and the joint box are read by the pipe command, never shown.
    lblWsp[5]->hide();
    imnWsp[5]->hide();
    ckJointPart->hide();

    connect(cmbWspPut, &QComboBox::activated, this, [this] {
        mdlOCXInfArea::CheckPipeAttributePanel();
        mdlZsh2::FocusInputBox();
        if (ckHold->isChecked())
            mdlOCXInfArea::AttributePanelState().HeldIndex = short(cmbWspPut->currentIndex());
    });
    connect(cmbWspPut, &QComboBox::currentIndexChanged, this, [] { mdlOCXInfArea::CheckPipeAttributePanel(); });
    connect(ckHold, &QCheckBox::clicked, this, [this](bool on) {
        auto& st = mdlOCXInfArea::AttributePanelState();
        st.Hold = on;
        if (on)
            st.HeldIndex = short(cmbWspPut->currentIndex());
    });
    connect(imnOffset, &QComboBox::activated, this, [] { mdlDialogHost::SetDialogBusy(false); });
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
    const QString name = imtWspName->text();
    ReplaceItems(imnWsp[0], {});
    ReplaceItems(imnWsp[2], {});
    mdlToolboxCatalog::CatalogEntry entry;
    if (mdlToolboxCatalog::FindCatalogEntry(name, entry)) {
        ReplaceItems(imnWsp[0], mdlOCXInfArea::CatalogValueList(entry, 2));
        ReplaceItems(imnWsp[2], mdlOCXInfArea::CatalogValueList(entry, 3));
    }
    if (bFormLoad)
        mdlDialogSettings::ManageDialogSettings(true, this, QString(), false, false, true);
    const QString ini = mdlSystemPath::SpcSettingsIniPath();
    const QString section = objectName() + QLatin1Char('_') + name;
    RestoreList(ini, section, imnWsp[0]);
    RestoreList(ini, section, imnWsp[2]);
}

void frmDrawSpartWt::WriteRWDlgPosiAnData()
{
    const QString ini = mdlSystemPath::SpcSettingsIniPath();
    const QString section = objectName() + QLatin1Char('_') + imtWspName->text();
    SaveList(ini, section, imnWsp[0]);
    SaveList(ini, section, imnWsp[2]);
}

void frmDrawSpartWt::ListButton()
{
    QString name = imtWspName->text();
    if (Kind == 1) {
        frmUsubPartEdit picker(mdlDialogHost::MainWindow());
        picker.SetDispInformation(name, -1, false, 0);
        psys::runModal(&picker);
        if (picker.gnEndType == 1)
            name = picker.gcSelName;
    } else {
        frmUsubPipe picker(mdlDialogHost::MainWindow());
        picker.cmdDelete->hide();
        if (!name.isEmpty())
            picker.SetDispInformation(name, -1);
        psys::runModal(&picker);
        if (picker.gnEndType == 1)
            name = picker.gcSelName;
    }
    imtWspName->setText(name);
    mdlToolboxCatalog::CatalogEntry entry;
    if (mdlToolboxCatalog::FindCatalogEntry(name, entry)) {
        const auto& o = entry.Option;
        imtToolBoxData[0]->setText(mdlPanelRecords::OptionText(o, 0));
        imtToolBoxData[1]->setText(mdlPanelRecords::OptionText(o, 14));
        imtToolBoxData[2]->setText(mdlPanelRecords::OptionText(o, 15));
        imnWsp[3]->setEditText(mdlPanelRecords::OptionText(o, 16));
        imtToolBoxData[3]->setText(QString::number(int(mdlPanelRecords::OptionNumber(o, 13))));
    }
    mdlOCXInfArea::CheckPipeAttributePanel();
    ReadRWDlgPosiAnData(false);
    mdlZsh2::FocusInputBox();
}

void frmDrawSpartWt::PersistValues(QWidget* form, bool restore, const QString& section)
{
    auto* s = qobject_cast<frmDrawSpartWt*>(form);
    if (!s)
        return;
    const QString settings = mdlSystemPath::SettingsIniPath();
    const QString spc = mdlSystemPath::SpcSettingsIniPath();
    const QString lists = section + s->BarTag;
    const int cmd = mdlManageCommand::RunningCommandNumber();
    QList<QComboBox*> kept{s->imnWsp[1], s->imnWsp[3], s->imnWsp[4], s->imnWsp[5]};
    if (cmd == 1200 || cmd == 1040)
        kept = {s->imnWsp[0], s->imnWsp[1], s->imnWsp[2], s->imnWsp[3], s->imnWsp[4], s->imnWsp[5]};
    kept << s->imnOffset;
    if (!restore) {
        int off = 0;
        for (int i = 0; i < 3; ++i)
            if (s->optOffset[i]->isChecked())
                off = i;
        mdlIniFile::WriteIniValue(settings, section, QStringLiteral("FormData"),
                                  QStringList{s->ckJointPart->isChecked() ? "1" : "0", s->imnWsp[5]->currentText(),
                                              QString::number(off), s->imnOffset->currentText()}
                                      .join(QLatin1Char(',')));
        for (QComboBox* c : kept)
            SaveList(spc, lists, c);
        return;
    }
    const QStringList v = mdlIniFile::ReadIniValue(settings, section, QStringLiteral("FormData")).split(QLatin1Char(','));
    if (v.size() >= 4) {
        s->ckJointPart->setChecked(v[0].trimmed() == QLatin1String("1"));
        s->imnWsp[5]->setEditText(v[1]);
        bool ok = false;
        const int off = v[2].toInt(&ok);
        if (ok && off >= 0 && off < 3)
            s->optOffset[off]->setChecked(true);
        s->imnOffset->setEditText(v[3]);
    }
    for (QComboBox* c : kept)
        RestoreList(spc, lists, c);
}
