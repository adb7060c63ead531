/*
 * Runs a small modal box that hands one typed text back to its caller. Ask builds the dialog, runs
 * it and returns gcDimText, which accept fills and reject clears, so an empty result means
 * cancelled.
 */
#include "frmDimString.h"

#include "mdlDialogHost.h"

#include "settings/mdlDialogSettings.h"
#include "sys/MessageService.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

using mdlDialogHost::px;

frmDimString::frmDimString(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDimString"));
    setWindowTitle(QStringLiteral("寸法値入力"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(px(120), px(120), px(120), px(120));
    txtDim = new QLineEdit(this);
    txtDim->setObjectName(QStringLiteral("txtDim"));
    txtDim->setFixedSize(px(2655), px(270) + 4);
    txtDim->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
    row->addWidget(txtDim);
    cmdOk = new QPushButton(QStringLiteral("確定"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    // The box starts empty, so the button starts disabled; the textChanged handler below switches
    // it with the content.
    cmdOk->setEnabled(false);
    cmdCancel = new QPushButton(QStringLiteral("取消"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    row->addWidget(cmdOk);
    row->addWidget(cmdCancel);
    setFixedWidth(px(5295));
    connect(txtDim, &QLineEdit::textChanged, this, [this](const QString& t) { cmdOk->setEnabled(!t.isEmpty()); });
    connect(cmdOk, &QPushButton::clicked, this, &frmDimString::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDimString::reject);
    setCursor(Qt::ArrowCursor);
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);
}

QString frmDimString::Ask()
{
    frmDimString dlg(mdlDialogHost::MainWindow());
    psys::runModal(&dlg);
    return dlg.gcDimText;
}

void frmDimString::accept()
{
    // Blanks are a text too; only an empty box cannot be confirmed.
    if (txtDim->text().isEmpty())
        return;
    gcDimText = txtDim->text();
    // Saving here and not in reject means that a cancelled dialog leaves the stored settings
    // untouched.
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false);
    QDialog::accept();
}

// Esc and the close button of the title bar end here too, so they count as a cancel and drop a
// text from an earlier confirmation.
void frmDimString::reject()
{
    gcDimText.clear();
    QDialog::reject();
}
