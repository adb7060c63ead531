/*
 * Builds the automatic piping strip: two visible mode buttons and a hidden joint switch and scale
 * that still hold values. The constructor sets a default mode and then restores saved settings,
 * and the destructor saves them. AddScaleHistory keeps the scale list in most-recent-first order.
 */
#include "frmDrawPipeAuto.h"

#include "StripCombo.h"
#include "data/mdlZsh2.h"
#include "envdialogs/mdlDialogHost.h"
#include "settings/mdlDialogSettings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace {
// Sets no Custom handler: the rule lists the controls by name instead, using names the constructor
// also gives as object names.
const bool g_registered = [] {
    mdlDialogSettings::DialogRule r;
    r.FormName = QStringLiteral("frmDrawPipeAuto");
    r.Exact = true;
    r.ListKeys = {QStringLiteral("cmbJointPartScale")};
    r.FormData = {QStringLiteral("optMode[]"), QStringLiteral("ckJointPart"), QStringLiteral("cmbJointPartScale")};
    mdlDialogSettings::RegisterDialogRule(r);
    return true;
}();
}  // namespace

frmDrawPipeAuto::frmDrawPipeAuto(QWidget* parent) : QWidget(parent)
{
    (void)g_registered;
    setObjectName(QStringLiteral("frmDrawPipeAuto"));
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    const char* captions[2] = {"直行", "任意"};
    // No button group is needed: radio buttons under one parent exclude each other by default, so
    // a further one added to this strip would join the pair.
    for (int i = 0; i < 2; ++i) {
        optMode[i] = new QRadioButton(QString::fromUtf8(captions[i]), this);
        optMode[i]->setObjectName(QStringLiteral("optMode(%1)").arg(i));
        row->addWidget(optMode[i]);
        connect(optMode[i], &QRadioButton::clicked, this, [] { mdlZsh2::FocusInputBox(); });
    }
    ckJointPart = new QCheckBox(QStringLiteral("継ぎ手"), this);
    ckJointPart->setObjectName(QStringLiteral("ckJointPart"));
    lblJointPartScale = new QLabel(QStringLiteral("継ぎ手倍率："), this);
    lblJointPartScale->setObjectName(QStringLiteral("lblJointPartScale"));
    cmbJointPartScale = new StripCombo(QStringLiteral("cmbJointPartScale"), this, true);
    // The width is given in twips and divided down to pixels.
    cmbJointPartScale->setFixedWidth(735 / mdlDialogSettings::kTwipsPerPixel);
    row->addWidget(ckJointPart);
    row->addWidget(lblJointPartScale);
    row->addWidget(cmbJointPartScale);
    row->addStretch();
    // Read by the laying, never offered.
    ckJointPart->hide();
    lblJointPartScale->hide();
    cmbJointPartScale->hide();
    // Measured after the joint controls are hidden, because a box layout leaves hidden widgets out
    // of its size hint.
    setFixedHeight(sizeHint().height());
    connect(cmbJointPartScale, &QComboBox::activated, this, [] { mdlDialogHost::SetDialogBusy(false); });

    optMode[0]->setChecked(true);
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, true, true);
}

frmDrawPipeAuto::~frmDrawPipeAuto() { mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, true, true); }

int frmDrawPipeAuto::Mode() const { return optMode[1]->isChecked() ? 1 : 0; }

void frmDrawPipeAuto::AddScaleHistory()
{
    QComboBox* c = cmbJointPartScale;
    // Copied first, since removing or inserting items can change the combo's current text.
    const QString text = c->currentText();
    if (text.isEmpty())
        return;
    // MatchFixedString ignores case, so an entry differing only in case counts as the same one.
    const int at = c->findText(text, Qt::MatchFixedString);
    if (at == 0)
        return;
    if (at > 0)
        c->removeItem(at);
    c->insertItem(0, text);
    // A new scale on a full list makes eleven entries and the last is dropped; moving an existing
    // one leaves the count unchanged.
    while (c->count() > 10)
        c->removeItem(c->count() - 1);
    c->setCurrentIndex(0);
}
