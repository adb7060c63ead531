/*
 * Implements a name prompt and a progress window. The prompt closes as accepted only when
 * CheckNewDrawingName raises no refusal, leaving gnRet at 1 and the typed text in gcSetName for
 * the opener. The progress window has no loop of its own: the working code calls UpdateStatus
 * repeatedly, and each call also lets Qt handle waiting events.
 */
#include "frmTabNameChange.h"

#include "settings/mdlDialogSettings.h"
#include "settings/mdlManageFileIO.h"
#include "sys/MessageService.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

frmTabNameChange::frmTabNameChange(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTabNameChange"));
    setWindowTitle(QStringLiteral("タブ名称変更"));
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    cmdOK = new QPushButton(QStringLiteral("確定"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("取消"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* all = new QVBoxLayout(this);
    all->addWidget(txtName);
    all->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmTabNameChange::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &frmTabNameChange::reject);
    gnRet = 0;
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);
}

// Mirrors the constructor's ManageDialogSettings call with the first flag false; keep the other
// arguments of both calls the same.
frmTabNameChange::~frmTabNameChange() { mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false); }

void frmTabNameChange::accept()
{
    QString path;
    // Codes -1, 1, 2 and 3 refuse the name; any other result lets it through. path is not used
    // afterwards.
    const int check = mdlManageFileIO::CheckNewDrawingName(txtName->text(), path);
    const char* refusal = nullptr;
    switch (check) {
    case -1: refusal = "名称を入力してください"; break;
    case 1: refusal = "同名のタブが存在します"; break;
    case 2: refusal = "同名の図面が存在します"; break;
    case 3: refusal = "禁止文字が使用されています"; break;
    default: break;
    }
    // Returning before QDialog::accept() keeps the dialog open with the typed text, so the user
    // can correct it.
    if (refusal) {
        psys::MessageBox(QString::fromUtf8(refusal), QStringLiteral("名称変更 不正"), psys::MB_ICONWARNING);
        return;
    }
    gnRet = 1;
    gcSetName = txtName->text();
    QDialog::accept();
}

frmStatus::frmStatus(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("frmStatus"));
    setWindowTitle(QStringLiteral("処理中..."));
    lblVal = new QLabel(this);
    lblVal->setObjectName(QStringLiteral("lblVal"));
    bar = new QProgressBar(this);
    bar->setRange(0, 100);
    auto* all = new QVBoxLayout(this);
    all->addWidget(lblVal);
    all->addWidget(bar);
}

void frmStatus::UpdateStatus(int status, int& cancel, const QString& message)
{
    // An empty message keeps the previous label, so a caller can move just the bar.
    if (!message.isEmpty())
        lblVal->setText(message);
    // Out-of-range values stop at the ends: 130 shows as 100, -5 as 0.
    bar->setValue(std::clamp(status, 0, 100));
    // Lets the bar repaint during a long job, but other queued events run here too, so slots may
    // execute before this call returns.
    QApplication::processEvents();
    cancel = 0;
}
