/*
 * Offers three exclusive input kinds and mirrors the checked one in gnSel, which other code can
 * read without touching the buttons. A click updates gnSel, sends a text event to the running
 * command and returns the focus to the input box.
 */
#include "frmEditSpc.h"

#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "settings/mdlDialogSettings.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

namespace {
const bool g_registered = [] {
    mdlDialogSettings::DialogRule r;
    r.FormName = QStringLiteral("frmEditSpc");
    r.FormData = {QStringLiteral("optFace[]")};
    mdlDialogSettings::RegisterDialogRule(r);
    return true;
}();
}  // namespace

frmEditSpc::frmEditSpc(QWidget* parent) : QWidget(parent)
{
    (void)g_registered;
    setObjectName(QStringLiteral("frmEditSpc"));
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    auto* group = new QButtonGroup(this);
    const char* kinds[3] = {"図形", "領域", "点列"};
    for (int i = 0; i < 3; ++i) {
        optFace[i] = new QRadioButton(QString::fromUtf8(kinds[i]), this);
        optFace[i]->setObjectName(QStringLiteral("optFace(%1)").arg(i));
        group->addButton(optFace[i], i);
        row->addWidget(optFace[i]);
        connect(optFace[i], &QRadioButton::clicked, this, [this, i] {
            // Set before the event goes out, so a handler that reads gnSel during the event sees
            // the new kind.
            gnSel = short(i);
            mdlManageCommand::SendEventAction(EvtText, QStringLiteral("オプションボタン"), 0, 0, 0, 0);
            mdlZsh2::FocusInputBox();
        });
    }
    // The first kind stands when no stored choice replaces it.
    optFace[0]->setChecked(true);
    row->addStretch();
    setFixedHeight(sizeHint().height());
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), false, true, true);
    // Restoring a button does not emit clicked, so gnSel is read back from the buttons; a restored
    // third button gives 2.
    for (short i = 0; i < 3; ++i)
        if (optFace[i]->isChecked())
            gnSel = i;
}

frmEditSpc::~frmEditSpc() { mdlDialogSettings::ManageDialogSettings(false, this, QString(), false, true, true); }
