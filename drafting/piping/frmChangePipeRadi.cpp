#include "frmChangePipeRadi.h"

#include "bars/mdlPanelRecords.h"
#include "settings/mdlDialogSettings.h"
#include "sys/MessageService.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kSection = QStringLiteral("frmChangePipeRadi");
}

frmChangePipeRadi::frmChangePipeRadi(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmChangePipeRadi"));
    setWindowTitle(QStringLiteral("樹脂管半径設定"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("半径:"), this));
    txtRadi = new QLineEdit(this);
    txtRadi->setObjectName(QStringLiteral("txtRadi"));
    row->addWidget(txtRadi);
    auto* buttons = new QHBoxLayout;
    cmdOk = new QPushButton(QStringLiteral("確定"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("取消"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(row);
    lay->addLayout(buttons);
    connect(txtRadi, &QLineEdit::textChanged, this, [this] { textChanged(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { Confirm(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    mdlDialogSettings::ManageDialogSettings(true, this, kSection, true, false, false);
    textChanged();
    txtRadi->setFocus();
}

frmChangePipeRadi::~frmChangePipeRadi() = default;

void frmChangePipeRadi::textChanged()
{
    double v = 0;
    cmdOk->setEnabled(mdlPanelRecords::IsNumber(txtRadi->text(), v) && v >= -0.1);
}

void frmChangePipeRadi::Confirm()
{
    double v = 0;
    if (!mdlPanelRecords::IsNumber(txtRadi->text(), v)) {
        psys::MessageBox(QStringLiteral("値が不正です"), QStringLiteral("入力不正"), psys::MB_OK | psys::MB_ICONEXCLAMATION);
        return;
    }
    gdRadi = v;
    gbOK = true;
    mdlDialogSettings::ManageDialogSettings(false, this, kSection, true, false, false);
    accept();
}
