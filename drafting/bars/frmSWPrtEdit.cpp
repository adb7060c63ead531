#include "frmSWPrtEdit.h"

#include "frmDrawSpart.h"
#include "frmUsubPartEdit.h"
#include "frmUsubPipe.h"
#include "mdlPanelRecords.h"
#include "controls/NumberBox.h"
#include "envdialogs/mdlDialogHost.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlToolboxCatalog.h"
#include "special/mdlSelmPipe.h"
#include "sys/MessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString indexed(const char* name, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i); }

pctl::NumberBox* numberBox(QWidget* parent, const char* name, int i, const QString& fmt, double lo, double hi)
{
    auto* b = new pctl::NumberBox(parent);
    b->setObjectName(indexed(name, i));
    b->setFormat(fmt);
    b->setMinValue(lo);
    b->setMaxValue(hi);
    return b;
}

QVector<QRadioButton*> options(QGroupBox* box, const char* name, const QStringList& captions, int columns = 1)
{
    QVector<QRadioButton*> v;
    auto* g = new QGridLayout(box);
    for (int i = 0; i < captions.size(); ++i) {
        auto* r = new QRadioButton(captions[i], box);
        r->setObjectName(indexed(name, i));
        g->addWidget(r, i / columns, i % columns);
        v << r;
    }
    return v;
}

QComboBox* listBox(QWidget* parent, const char* name, int i)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(indexed(name, i));
    c->setEditable(true);
    return c;
}

const QStringList kPutKinds = {QStringLiteral("新設"), QStringLiteral("既設"), QStringLiteral("撤去")};
const QStringList kAngles = {QStringLiteral("0"), QStringLiteral("45"), QStringLiteral("90"), QStringLiteral("135"),
                             QStringLiteral("180"), QStringLiteral("225"), QStringLiteral("270"), QStringLiteral("315")};

}  // namespace

frmSWPrtEdit::frmSWPrtEdit(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSWPrtEdit"));
    setWindowTitle(QStringLiteral("器具部品属性変更"));
    constexpr double kBig = 999999999999999.0;

    // Pipe frame.
    frameWPipe = new QGroupBox(this);
    frameWPipe->setObjectName(QStringLiteral("frameWPipe"));
    {
        auto* g = new QGridLayout(frameWPipe);
        imWpName = new QLineEdit(frameWPipe);
        imWpName->setObjectName(QStringLiteral("imWpName"));
        imWpSize.resize(4);
        imWpSize[0] = numberBox(frameWPipe, "imWpSize", 0, QStringLiteral("####0"), -99999, kBig);
        imWpSize[1] = numberBox(frameWPipe, "imWpSize", 1, QStringLiteral("##############0"), -9999999, kBig);
        imWpSize[3] = numberBox(frameWPipe, "imWpSize", 3, QStringLiteral("##############0"), -99999, kBig);
        imSpSize << numberBox(frameWPipe, "imSpSize", 0, QStringLiteral("####0"), -99999, 99999)
                 << numberBox(frameWPipe, "imSpSize", 1, QStringLiteral("####0.####"), -99999, 99999)
                 << numberBox(frameWPipe, "imSpSize", 2, QStringLiteral("####0"), -99999, 99999);
        cmdWRef << new QPushButton(QStringLiteral("参照..."), frameWPipe);
        imnCab << listBox(frameWPipe, "imnCab", 0);
        imnGL << listBox(frameWPipe, "imnGL", 0);
        lblGL << new QLabel(QStringLiteral("GL差："), frameWPipe);
        int r = 0;
        g->addWidget(new QLabel(QStringLiteral("配 管 名 称:"), frameWPipe), r, 0);
        g->addWidget(imWpName, r, 1, 1, 2);
        g->addWidget(cmdWRef[0], r++, 3);
        g->addWidget(new QLabel(QStringLiteral("口径:"), frameWPipe), r, 0);
        g->addWidget(imnCab[0], r, 1);
        g->addWidget(new QLabel(QStringLiteral("mm"), frameWPipe), r++, 2);
        g->addWidget(new QLabel(QStringLiteral("高さ:"), frameWPipe), r, 0);
        g->addWidget(imWpSize[0], r++, 1);
        g->addWidget(lblGL[0], r, 0);
        g->addWidget(imnGL[0], r++, 1);
        framePOption = new QGroupBox(frameWPipe);
        framePOption->setObjectName(QStringLiteral("framePOption"));
        auto* po = new QGridLayout(framePOption);
        po->addWidget(new QLabel(QStringLiteral("路線番号:"), framePOption), 0, 0);
        po->addWidget(imSpSize[0], 0, 1);
        for (const char* cap : {"勾配", "管落差"}) {
            auto* o = new QRadioButton(QString::fromUtf8(cap), framePOption);
            o->setObjectName(indexed("optPipeDeep", int(optPipeDeep.size())));
            optPipeDeep << o;
        }
        po->addWidget(optPipeDeep[0], 1, 0);
        po->addWidget(imSpSize[1], 1, 1);
        po->addWidget(new QLabel(QStringLiteral("％"), framePOption), 1, 2);
        po->addWidget(optPipeDeep[1], 2, 0);
        po->addWidget(imSpSize[2], 2, 1);
        po->addWidget(new QLabel(QStringLiteral("mm"), framePOption), 2, 2);
        cmdSlope = new QPushButton(QStringLiteral("スロープ設定"), framePOption);
        cmdSlope->setObjectName(QStringLiteral("cmdSlope"));
        po->addWidget(cmdSlope, 3, 0, 1, 3);
        frameSPkind = new QGroupBox(QStringLiteral("配　管　種　別"), frameWPipe);
        frameSPkind->setObjectName(QStringLiteral("frameSPkind"));
        optSPkind = options(frameSPkind, "optSPkind",
                            {QStringLiteral("本管"), QStringLiteral("枝管"), QStringLiteral("取付管")}, 3);
        framePutKind = new QGroupBox(QStringLiteral("設　置　種　別"), frameWPipe);
        framePutKind->setObjectName(QStringLiteral("framePutKind"));
        optWpSel = options(framePutKind, "optWpSel", kPutKinds + QStringList{QStringLiteral("本管")}, 4);
        frameLen = new QGroupBox(QStringLiteral("長さ"), frameWPipe);
        frameLen->setObjectName(QStringLiteral("frameLen"));
        auto* lg = new QGridLayout(frameLen);
        chkSynchroLeng = new QCheckBox(QStringLiteral("連動"), frameLen);
        chkSynchroLeng->setObjectName(QStringLiteral("chkSynchroLeng"));
        lg->addWidget(new QLabel(QStringLiteral("CAD画面上"), frameLen), 0, 0);
        lg->addWidget(imWpSize[3], 0, 1);
        lg->addWidget(new QLabel(QStringLiteral("表示用延長"), frameLen), 1, 0);
        lg->addWidget(imWpSize[1], 1, 1);
        lg->addWidget(chkSynchroLeng, 1, 2);
        lg->addWidget(new QLabel(QStringLiteral("*CAD画面上は変わりません"), frameLen), 2, 0, 1, 3);
        g->addWidget(framePutKind, r++, 0, 1, 4);
        g->addWidget(frameSPkind, r++, 0, 1, 4);
        g->addWidget(frameLen, r++, 0, 1, 4);
        g->addWidget(framePOption, r++, 0, 1, 4);
        frmTugite = new QGroupBox(QStringLiteral("継ぎ手"), frameWPipe);
        frmTugite->setObjectName(QStringLiteral("frmTugite"));
        auto* tg = new QHBoxLayout(frmTugite);
        chkTugite = new QCheckBox(QStringLiteral("有り"), frmTugite);
        chkTugite->setObjectName(QStringLiteral("chkTugite"));
        imTugiteScale = numberBox(frmTugite, "imTugiteScale", 0, QStringLiteral("####0.##"), -99999, 99999);
        tg->addWidget(chkTugite);
        tg->addWidget(new QLabel(QStringLiteral("継ぎ手倍率："), frmTugite));
        tg->addWidget(imTugiteScale);
        frmTugite->hide();
    }

    // Part frame.
    frameWPart = new QGroupBox(this);
    frameWPart->setObjectName(QStringLiteral("frameWPart"));
    {
        auto* g = new QGridLayout(frameWPart);
        imWbName << new QLineEdit(frameWPart);
        imWbName[0]->setObjectName(QStringLiteral("imWbName_0"));
        cmdWRef << new QPushButton(QStringLiteral("参照..."), frameWPart);
        imnCab << listBox(frameWPart, "imnCab", 1);
        imnGL << listBox(frameWPart, "imnGL", 1);
        lblGL << new QLabel(QStringLiteral("GL差："), frameWPart);
        imWbSize << numberBox(frameWPart, "imWbSize", 0, QStringLiteral("####0"), -99999, kBig)
                 << numberBox(frameWPart, "imWbSize", 1, QStringLiteral("####0.0#########"), -99999, 99999);
        g->addWidget(new QLabel(QStringLiteral("器　具　名　称　:"), frameWPart), 0, 0);
        g->addWidget(imWbName[0], 0, 1, 1, 2);
        g->addWidget(cmdWRef[1], 0, 3);
        g->addWidget(new QLabel(QStringLiteral("口径:"), frameWPart), 1, 0);
        g->addWidget(imnCab[1], 1, 1);
        g->addWidget(new QLabel(QStringLiteral("mm"), frameWPart), 1, 2);
        g->addWidget(new QLabel(QStringLiteral("高さ　:"), frameWPart), 2, 0);
        g->addWidget(imWbSize[0], 2, 1);
        g->addWidget(new QLabel(QStringLiteral("倍率　:"), frameWPart), 3, 0);
        g->addWidget(imWbSize[1], 3, 1);
        g->addWidget(lblGL[1], 4, 0);
        g->addWidget(imnGL[1], 4, 1);
        auto* ang = new QGroupBox(QStringLiteral("方　向"), frameWPart);
        optWbAng = options(ang, "optWbAng", kAngles, 4);
        lblWbAng = new QLabel(QStringLiteral("0"), ang);
        lblWbAng->setObjectName(QStringLiteral("lblWbAng"));
        static_cast<QGridLayout*>(ang->layout())->addWidget(lblWbAng, 2, 0, 1, 4);
        auto* kind = new QGroupBox(QStringLiteral("種　別"), frameWPart);
        optWbSel = options(kind, "optWbSel", kPutKinds, 3);
        g->addWidget(ang, 5, 0, 1, 4);
        g->addWidget(kind, 6, 0, 1, 4);
    }

    // Sump frame.
    frameSump = new QGroupBox(this);
    frameSump->setObjectName(QStringLiteral("frameSump"));
    {
        auto* g = new QGridLayout(frameSump);
        imWbName << new QLineEdit(frameSump);
        imWbName[1]->setObjectName(QStringLiteral("imWbName_1"));
        cmdWRef << new QPushButton(QStringLiteral("参照..."), frameSump);
        imSumpNo = new QLineEdit(frameSump);
        imSumpNo->setObjectName(QStringLiteral("imSumpNo"));
        g->addWidget(new QLabel(QStringLiteral("桝名称:"), frameSump), 0, 0);
        g->addWidget(imWbName[1], 0, 1);
        g->addWidget(cmdWRef[2], 0, 2);
        g->addWidget(new QLabel(QStringLiteral("桝番号:"), frameSump), 1, 0);
        g->addWidget(imSumpNo, 1, 1);
        Label1.resize(31);
        imSbData.resize(11);
        imSbData[0] = numberBox(this, "imSbData", 0, QStringLiteral("####0"), -999999, 999999);
        imSbData[0]->hide();
        // Field, caption, unit label number.
        const struct { int field; const char* caption; int label; } rows[] = {
            {1, "地盤高:", 1},        {2, "土被り出:", 16}, {3, "桝深:", 19},           {4, "泥溜:", 20},
            {5, "封水深:", 22},       {6, "落差(ｽﾃｯﾌﾟ):", 24}, {7, "管底高出:", 26}, {8, "倍率:", 0},
            {9, "桝口径:", 29},       {10, "ドロップ落差:", 30},
        };
        int r = 2;
        for (const auto& row : rows) {
            const QString fmt = row.field >= 8 && row.field <= 9 ? QStringLiteral("####0.0") : QStringLiteral("####0");
            const double lo = row.field == 8 ? -99999 : -999999, hi = row.field == 8 ? 99999 : 999999;
            imSbData[row.field] = numberBox(frameSump, "imSbData", row.field, fmt, lo, hi);
            auto* cap = new QLabel(QString::fromUtf8(row.caption), frameSump);
            g->addWidget(cap, r, 0);
            g->addWidget(imSbData[row.field], r, 1);
            if (row.label > 0) {
                Label1[row.label] = new QLabel(QStringLiteral("mm"), frameSump);
                Label1[row.label]->setObjectName(indexed("Label1", row.label));
                g->addWidget(Label1[row.label], r, 2);
            }
            if (row.field == 10)
                lblDropSump << cap << Label1[row.label];
            ++r;
        }
        auto* kind = new QGroupBox(QStringLiteral("種　別"), frameSump);
        optSbSel = options(kind, "optSbSel", kPutKinds, 3);
        auto* pos = new QGroupBox(QStringLiteral("種　類"), frameSump);
        optSptkind = options(pos, "optSptkind", {QStringLiteral("起点"), QStringLiteral("中間"), QStringLiteral("接続")}, 3);
        auto* trap = new QGroupBox(QStringLiteral("トラップ種類"), frameSump);
        optSTrap = options(trap, "optSTrap",
                           {QStringLiteral("無し"), QStringLiteral("1L型"), QStringLiteral("2L型"), QStringLiteral("J型"),
                            QStringLiteral("T型"), QStringLiteral("V型"), QStringLiteral("P型")},
                           4);
        auto* ang = new QGroupBox(QStringLiteral("方　向"), frameSump);
        optSbAng = options(ang, "optSbAng", kAngles, 4);
        lblSbAng = new QLabel(QStringLiteral("0"), ang);
        lblSbAng->setObjectName(QStringLiteral("lblSbAng"));
        static_cast<QGridLayout*>(ang->layout())->addWidget(lblSbAng, 2, 0, 1, 4);
        g->addWidget(kind, 2, 3);
        g->addWidget(pos, 3, 3, 2, 1);
        g->addWidget(trap, 5, 3, 3, 1);
        g->addWidget(ang, 8, 3, 4, 1);
    }
    for (int i = 0; i < cmdWRef.size(); ++i)
        cmdWRef[i]->setObjectName(indexed("cmdWRef", i));

    cmdOpt << new QPushButton(QStringLiteral("確定"), this) << new QPushButton(QStringLiteral("取消"), this);
    cmdOpt[0]->setObjectName(QStringLiteral("cmdOpt_0"));
    cmdOpt[1]->setObjectName(QStringLiteral("cmdOpt_1"));
    cmdOpt[0]->setDefault(true);
    auto* v = new QVBoxLayout(this);
    v->addWidget(frameWPipe);
    v->addWidget(frameWPart);
    v->addWidget(frameSump);
    auto* h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(cmdOpt[0]);
    h->addWidget(cmdOpt[1]);
    v->addLayout(h);

    connect(cmdOpt[0], &QPushButton::clicked, this, &frmSWPrtEdit::confirm);
    connect(cmdOpt[1], &QPushButton::clicked, this, [this] { hide(); reject(); });
    auto deep = [this] {
        const bool slope = optPipeDeep[0]->isChecked();
        imSpSize[1]->setEnabled(slope);
        imSpSize[2]->setEnabled(!slope);
    };
    for (QRadioButton* o : optPipeDeep)
        connect(o, &QRadioButton::toggled, this, deep);
    // A middle sump takes its depth from the network.
    for (QRadioButton* o : optSptkind)
        connect(o, &QRadioButton::toggled, this, [this] { imSbData[3]->setEnabled(!optSptkind[1]->isChecked()); });
    for (int i = 0; i < 8; ++i) {
        connect(optWbAng[i], &QRadioButton::clicked, this, [this, i] { lblWbAng->setText(QString::number(i * 45)); });
        connect(optSbAng[i], &QRadioButton::clicked, this, [this, i] { lblSbAng->setText(QString::number(i * 45)); });
    }
    connect(chkSynchroLeng, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            return;
        double v = imWpSize[3]->Value();
        mdlSelmPipe::RoundPipeSlope(v);
        SetDisplayedLength(v);
    });
    connect(imWpSize[1], &pctl::NumberBox::Change, this, [this] {
        if (!settingLength_ && g_bChange && chkSynchroLeng->isChecked())
            chkSynchroLeng->setChecked(false);
    });
    for (int i = 0; i < 3; ++i)
        connect(cmdWRef[i], &QPushButton::clicked, this, [this, i] { pickName(i); });
    connect(imSbData[3], &pctl::NumberBox::GotFocus, this, [this] { gcSump = imSbData[3]->text(); });

    gnRet = 0;
    gbSlopeOK = false;
    ShowFrameFor(400);
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);
    const QString ini = mdlSystemPath::SpcSettingsIniPath();
    for (int i = 0; i < 2; ++i) {
        frmDrawSpart::RestoreList(ini, objectName(), imnGL[i], QStringLiteral("imnGL"));
        frmDrawSpart::RestoreList(ini, objectName(), imnCab[i], QStringLiteral("imnCab"));
    }
    g_bChange = true;
}

frmSWPrtEdit::~frmSWPrtEdit()
{
    const QString ini = mdlSystemPath::SpcSettingsIniPath();
    frmDrawSpart::SaveList(ini, objectName(), imnGL[0], QStringLiteral("imnGL"));
    frmDrawSpart::SaveList(ini, objectName(), imnCab[0], QStringLiteral("imnCab"));
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false);
}

void frmSWPrtEdit::LoadSlopeForm() {}

void frmSWPrtEdit::ShowFrameFor(short code)
{
    const bool sewerPipe = code >= 300 && code <= 321;
    const bool pipe = (code >= 100 && code <= 111) || sewerPipe;
    const bool sump = code == 400 || code == 401;
    frameWPipe->setVisible(pipe);
    frameWPart->setVisible(!pipe && !sump);
    frameSump->setVisible(sump);
    if (pipe) {
        optWpSel[3]->setVisible(!sewerPipe);
        frameSPkind->setVisible(sewerPipe);
        imnGL[0]->setVisible(!sewerPipe);
        lblGL[0]->setVisible(!sewerPipe);
        // Route number, slope and drop are sewer rows; the slope button is the command's to show.
        for (QWidget* w : framePOption->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != cmdSlope)
                w->setVisible(sewerPipe);
        cmdSlope->setVisible(false);
        if (sewerPipe) {
            // Slope first; the drop field opens when 管落差 is chosen.
            optPipeDeep[0]->setChecked(true);
            imSpSize[1]->setEnabled(true);
            imSpSize[2]->setEnabled(false);
        }
    }
    const bool sewerPart = code >= 410 && code <= 431;
    imnGL[1]->setVisible(!sewerPart);
    lblGL[1]->setVisible(!sewerPart);
    adjustSize();
}

void frmSWPrtEdit::DisableHeightFields()
{
    for (QWidget* w : {static_cast<QWidget*>(imWpSize[0]), static_cast<QWidget*>(imWpSize[3]),
                       static_cast<QWidget*>(imWbSize[0]), static_cast<QWidget*>(imnGL[0]),
                       static_cast<QWidget*>(imnGL[1]), static_cast<QWidget*>(cmdSlope)})
        w->setEnabled(false);
    chkSynchroLeng->hide();
}

void frmSWPrtEdit::SetDisplayedLength(double v)
{
    settingLength_ = true;
    imWpSize[1]->setValue(v);
    settingLength_ = false;
}

void frmSWPrtEdit::SetAngle(bool sump, double angle)
{
    // Shown within 0-360: the magnitude alone would turn -45 into 45 on an unchanged OK.
    double a = std::round(std::fmod(angle, 360.0) * 10) / 10;
    if (a < 0)
        a += 360;
    if (a >= 360)
        a -= 360;
    QVector<QRadioButton*>& group = sump ? optSbAng : optWbAng;
    (sump ? lblSbAng : lblWbAng)->setText(QString::number(a));
    int index = -1;
    for (int i = 0; i < 8; ++i)
        if (a == i * 45.0)
            index = i;
    Check(group, index);
}

double frmSWPrtEdit::Angle(bool sump) const { return (sump ? lblSbAng : lblWbAng)->text().toDouble(); }

int frmSWPrtEdit::Checked(const QVector<QRadioButton*>& group) const
{
    for (int i = 0; i < group.size(); ++i)
        if (group[i]->isChecked())
            return i;
    return -1;
}

void frmSWPrtEdit::Check(const QVector<QRadioButton*>& group, int index)
{
    // Exclusive buttons cannot all be cleared while exclusive.
    for (QRadioButton* o : group) {
        o->setAutoExclusive(false);
        o->setChecked(false);
    }
    if (index >= 0 && index < group.size())
        group[index]->setChecked(true);
    for (QRadioButton* o : group)
        o->setAutoExclusive(true);
}

void frmSWPrtEdit::ShowDropSumpDrop(bool shown)
{
    imSbData[10]->setVisible(shown);
    for (QLabel* l : lblDropSump)
        l->setVisible(shown);
}

void frmSWPrtEdit::pickName(int which)
{
    if (which == 0) {
        frmUsubPipe picker(mdlDialogHost::MainWindow());
        picker.cmdDelete->hide();
        picker.SetDispInformation(imWpName->text(), -1);
        psys::runModal(&picker);
        if (picker.gnEndType == 1)
            imWpName->setText(picker.gcSelName);
        return;
    }
    QLineEdit* name = imWbName[which - 1];
    frmUsubPartEdit picker(mdlDialogHost::MainWindow());
    picker.SetDispInformation(name->text(), -1, false, 0);
    psys::runModal(&picker);
    if (picker.gnEndType == 1) {
        name->setText(picker.gcSelName);
        gcPartPath = picker.gcSelFile;
    }
    if (which == 2) {
        ShowDropSumpDrop(false);
        mdlToolboxCatalog::CatalogEntry entry;
        if (mdlToolboxCatalog::FindCatalogEntry(name->text(), entry)
            && !mdlToolboxCatalog::PickSumpKindCode(0, mdlPanelRecords::OptionText(entry.Option, 18)).isEmpty())
            ShowDropSumpDrop(true);
    }
}

void frmSWPrtEdit::confirm()
{
    gnRet = 1;
    hide();
    accept();
}
