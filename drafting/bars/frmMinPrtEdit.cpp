/*
 * Collects the installation kind and the two lengths of a pipe piece, and keeps the displayed
 * length tied to the drawing length while "連動" is checked. Two flags separate the program's own
 * writes from a user's edit: g_bChange stays false until the constructor has finished, and
 * settingLength_ is true only inside SetDisplayedLength. The confirm button reports through gnRet
 * and accept, the cancel button through reject alone.
 */
#include "frmMinPrtEdit.h"

#include "controls/NumberBox.h"
#include "settings/mdlDialogSettings.h"
#include "special/mdlSelmPipe.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmMinPrtEdit::frmMinPrtEdit(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMinPrtEdit"));
    setWindowTitle(QStringLiteral("本管属性変更"));
    auto* kind = new QGroupBox(QStringLiteral("設　置　種　別"), this);
    auto* kl = new QHBoxLayout(kind);
    int i = 0;
    for (const char* cap : {"新設", "既設", "撤去", "本管"}) {
        auto* o = new QRadioButton(QString::fromUtf8(cap), kind);
        o->setObjectName(QStringLiteral("optWpSel_%1").arg(i++));
        kl->addWidget(o);
        optWpSel << o;
    }
    frameLen = new QGroupBox(QStringLiteral("長さ"), this);
    frameLen->setObjectName(QStringLiteral("frameLen"));
    auto* g = new QGridLayout(frameLen);
    // Slots 0 and 2 stay null, because only indexes 1 and 3 get a box; a loop over imWpSize must
    // test for null.
    imWpSize.resize(4);
    for (int n : {1, 3}) {
        auto* b = new pctl::NumberBox(frameLen);
        b->setObjectName(QStringLiteral("imWpSize_%1").arg(n));
        b->setFormat(QStringLiteral("##############0"));
        b->setMinValue(-99999);
        b->setMaxValue(999999999999999.0);
        imWpSize[n] = b;
    }
    chkSynchroLeng = new QCheckBox(QStringLiteral("連動"), frameLen);
    chkSynchroLeng->setObjectName(QStringLiteral("chkSynchroLeng"));
    g->addWidget(new QLabel(QStringLiteral("CAD画面上"), frameLen), 0, 0);
    g->addWidget(imWpSize[3], 0, 1);
    g->addWidget(new QLabel(QStringLiteral("mm"), frameLen), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("表示用延長/個数"), frameLen), 1, 0);
    g->addWidget(imWpSize[1], 1, 1);
    g->addWidget(chkSynchroLeng, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("*CAD画面上は変わりません"), frameLen), 2, 0, 1, 3);
    cmdOpt << new QPushButton(QStringLiteral("確定"), this) << new QPushButton(QStringLiteral("取消"), this);
    cmdOpt[0]->setObjectName(QStringLiteral("cmdOpt_0"));
    cmdOpt[1]->setObjectName(QStringLiteral("cmdOpt_1"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(kind);
    v->addWidget(frameLen);
    auto* h = new QHBoxLayout;
    h->addStretch();
    h->addWidget(cmdOpt[0]);
    h->addWidget(cmdOpt[1]);
    v->addLayout(h);
    connect(cmdOpt[0], &QPushButton::clicked, this, [this] {
        gnRet = 1;
        hide();
        accept();
    });
    connect(cmdOpt[1], &QPushButton::clicked, this, [this] {
        hide();
        reject();
    });
    // Checking the box overwrites the displayed length with the rounded drawing length; unchecking
    // leaves both values as they are.
    connect(chkSynchroLeng, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            return;
        double len = imWpSize[3]->Value();
        mdlSelmPipe::RoundPipeSlope(len);
        SetDisplayedLength(len);
    });
    // A displayed length edited by hand no longer follows the drawing, so the link is dropped. The
    // write made by the handler above also fires Change, but settingLength_ is true then and the
    // box stays checked.
    connect(imWpSize[1], &pctl::NumberBox::Change, this, [this] {
        if (!settingLength_ && g_bChange && chkSynchroLeng->isChecked())
            chkSynchroLeng->setChecked(false);
    });
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);
    // Set last, so that values changed while the dialog is being set up cannot uncheck "連動".
    g_bChange = true;
}

frmMinPrtEdit::~frmMinPrtEdit() { mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false); }

// Returns the position in the caption list, 0 for 新設 up to 3 for 本管, or -1 while no button is
// checked.
int frmMinPrtEdit::PutKind() const
{
    for (int i = 0; i < optWpSel.size(); ++i)
        if (optWpSel[i]->isChecked())
            return i;
    return -1;
}

// An index out of range, such as the -1 of PutKind, leaves the present choice alone.
void frmMinPrtEdit::SetPutKind(int index)
{
    if (index >= 0 && index < optWpSel.size())
        optWpSel[index]->setChecked(true);
}

void frmMinPrtEdit::SetDisplayedLength(double v)
{
    // The flag must enclose setValue, since Change is handled during that call.
    settingLength_ = true;
    imWpSize[1]->setValue(v);
    settingLength_ = false;
}
