/*
 * Offers four exclusive radio buttons with confirm and cancel, and converts between the checked
 * button and an index. The index is the button's position in optWpSel, so the caption order in the
 * constructor fixes what PutKind returns and SetPutKind accepts: 0 for "新設" up to 3 for "本管".
 * Confirm sets gnRet to 1 before closing, while cancel leaves it as it was.
 */
#include "frmSWPrtEdit2.h"

#include "settings/mdlDialogSettings.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmSWPrtEdit2::frmSWPrtEdit2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSWPrtEdit2"));
    setWindowTitle(QStringLiteral("器具部品属性変更"));
    auto* box = new QGroupBox(QStringLiteral("設　置　種　別"), this);
    auto* bl = new QHBoxLayout(box);
    int i = 0;
    for (const char* cap : {"新設", "既設", "撤去", "本管"}) {
        auto* o = new QRadioButton(QString::fromUtf8(cap), box);
        o->setObjectName(QStringLiteral("optWpSel_%1").arg(i++));
        bl->addWidget(o);
        optWpSel << o;
    }
    cmdOpt << new QPushButton(QStringLiteral("確定"), this) << new QPushButton(QStringLiteral("取消"), this);
    cmdOpt[0]->setObjectName(QStringLiteral("cmdOpt_0"));
    cmdOpt[1]->setObjectName(QStringLiteral("cmdOpt_1"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(box);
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
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);
}

frmSWPrtEdit2::~frmSWPrtEdit2() { mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false); }

int frmSWPrtEdit2::PutKind() const
{
    for (int i = 0; i < optWpSel.size(); ++i)
        if (optWpSel[i]->isChecked())
            return i;
    return -1;
}

void frmSWPrtEdit2::SetPutKind(int index)
{
    // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity is
    // lifted while each button is cleared. Without this, index -1 would leave the earlier choice
    // showing.
    for (QRadioButton* o : optWpSel) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    if (index >= 0 && index < optWpSel.size())
        optWpSel[index]->setChecked(true);
}
