/*
 * Builds the regular polygon strip and reports changes of corner count or pick mode as a command
 * event. Defaults are applied first, then saved settings through the rule shared with frmDrawPoly,
 * and loaded_ keeps that filling from sending events.
 */
#include "frmDrawPolygon.h"

#include "StripCombo.h"
#include "frmDrawPoly.h"
#include "core/EditDefaultRecords.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "envdialogs/mdlDialogHost.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace {
// The event carries a fixed text and zeros, so neither the count nor the mode travels with it.
void sendUp() { mdlManageCommand::SendEventAction(EvtText, QStringLiteral("__subDlgUP__"), 0, 0, 0, 0); }
}  // namespace

frmDrawPolygon::frmDrawPolygon(QWidget* parent) : QWidget(parent)
{
    // This strip has no rule of its own, so the shared one must be registered before the restore
    // below.
    frmDrawPoly::RegisterRule();
    setObjectName(QStringLiteral("frmDrawPolygon"));
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(new QLabel(QStringLiteral("角数"), this));
    dtNorPolygon = new StripCombo(QStringLiteral("dtNorPolygon"), this, true);
    // Index 0 stands for 3 corners and index 7 for 10. PersistValues saves the index, so changing
    // this range shifts the meaning of saved choices.
    for (int i = 3; i <= 10; ++i)
        dtNorPolygon->addItem(QString::number(i));
    dtNorPolygon->setEditText(QStringLiteral("3"));
    row->addWidget(dtNorPolygon);
    auto* group = new QButtonGroup(this);
    const char* kinds[2] = {"頂点", "辺"};
    for (int i = 0; i < 2; ++i) {
        optNorPolygon[i] = new QRadioButton(QString::fromUtf8(kinds[i]), this);
        optNorPolygon[i]->setObjectName(QStringLiteral("optNorPolygon(%1)").arg(i));
        group->addButton(optNorPolygon[i], i);
        row->addWidget(optNorPolygon[i]);
        connect(optNorPolygon[i], &QRadioButton::clicked, this, [this] {
            if (!loaded_)
                return;
            sendUp();
            mdlZsh2::FocusInputBox();
        });
    }
    optNorPolygon[0]->setChecked(true);
    row->addStretch();
    setFixedHeight(sizeHint().height());
    // editTextChanged also fires when code sets the text, hence the loaded_ test.
    connect(dtNorPolygon, &QComboBox::editTextChanged, this, [this] {
        if (loaded_)
            sendUp();
    });
    connect(dtNorPolygon, &QComboBox::activated, this, [] {
        mdlDialogHost::SetDialogBusy(false);
        sendUp();
        mdlZsh2::FocusInputBox();
    });

    const auto& g = mdlCommandDefaults::GeneralDefaults();
    dtNorPolygon->setEditText(QString::number(g.PolygonCorners));
    // Any PolygonMode other than 1 selects the first button.
    optNorPolygon[g.PolygonMode == 1 ? 1 : 0]->setChecked(true);
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), false, true, true);
    loaded_ = true;
}

frmDrawPolygon::~frmDrawPolygon() { mdlDialogSettings::ManageDialogSettings(false, this, QString(), false, true, true); }
