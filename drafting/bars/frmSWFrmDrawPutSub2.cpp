#include "frmSWFrmDrawPutSub2.h"

#include "frmSWFrmDrawPut2.h"
#include "settings/mdlDialogSettings.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmSWFrmDrawPutSub2::frmSWFrmDrawPutSub2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSWFrmDrawPutSub2"));
    setWindowTitle(QStringLiteral("他図面選択"));
    auto* top = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    imPath = new QLineEdit(this);
    auto* ref = new QPushButton(QStringLiteral("参照..."), this);
    row->addWidget(imPath, 1);
    row->addWidget(ref);
    top->addLayout(row);
    auto* bar = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("確定"), this);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    bar->addStretch();
    bar->addWidget(ok);
    bar->addWidget(cancel);
    top->addLayout(bar);
    connect(ref, &QPushButton::clicked, this, [this] { frmSWFrmDrawPut2::ChooseFile(this, imPath); });
    connect(ok, &QPushButton::clicked, this, [this] { cmdOk(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);
}

frmSWFrmDrawPutSub2::~frmSWFrmDrawPutSub2() = default;

void frmSWFrmDrawPutSub2::cmdOk()
{
    gcPath = imPath->text();
    gnRet = 1;
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false);
    accept();
}
