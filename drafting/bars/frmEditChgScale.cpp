/*
 * Asks for one length in a small tool dialog and reports through gnRet whether it was confirmed.
 * The constructor builds the controls, clears gnRet and restores the saved settings. Accepting
 * sets gnRet to 1 and saves them again, while cancelling or closing leaves gnRet at 0 and saves
 * nothing. The length stays in txtAns as typed text.
 */
#include "frmEditChgScale.h"

#include "settings/mdlDialogSettings.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

frmEditChgScale::frmEditChgScale(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmEditChgScale"));
    setWindowTitle(QStringLiteral("縮尺補正"));
    txtAns = new QLineEdit(this);
    txtAns->setObjectName(QStringLiteral("txtAns"));
    txtAns->installEventFilter(this);
    cmdOK = new QPushButton(QStringLiteral("確定"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("取消"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("2点長さ："), this));
    row->addWidget(txtAns);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* all = new QVBoxLayout(this);
    all->addLayout(row);
    all->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmEditChgScale::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &frmEditChgScale::reject);
    gnRet = 0;
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);
}

void frmEditChgScale::accept()
{
    gnRet = 1;
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false);
    QDialog::accept();
}

bool frmEditChgScale::eventFilter(QObject* watched, QEvent* event)
{
    // The selection waits for the next pass of the event loop, because the mouse press that brings
    // the focus would otherwise place the cursor afterwards and clear it.
    if (watched == txtAns && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtAns, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}
