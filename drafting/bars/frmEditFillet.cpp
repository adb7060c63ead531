/*
 * Builds the strip for corner finishing and equal division, and keeps its values between uses. The
 * constructor creates the controls, fills them from the shared command defaults, lets the stored
 * settings overwrite those, and then calls ShowKind to match the visible groups to the checked
 * kind. Click handlers check loaded_, which becomes true as the last step of construction. The
 * destructor stores the values under a section name built the same way as for loading.
 */
#include "frmEditFillet.h"

#include "StripCombo.h"
#include "core/EditDefaultRecords.h"
#include "core/mdlManageCommand.h"
#include "data/mdlZsh2.h"
#include "envdialogs/mdlDialogHost.h"
#include "settings/mdlDialogSettings.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace {
// The section is the form name in brackets followed by the running command number written twice:
// command 12 gives "(frmEditFillet)1212". Commands sharing this strip therefore keep separate
// values. Loading and storing meet in the same section as long as the running number is the same
// at both calls.
QString sectionText(QWidget* form)
{
    const QString n = QString::number(mdlManageCommand::RunningCommandNumber());
    return QLatin1Char('(') + form->objectName() + QLatin1Char(')') + n + n;
}

// The lambda runs once during static initialisation, so the rule is registered before a
// constructor asks for the settings. FormName must equal the object name set in the constructor.
const bool g_registered = [] {
    mdlDialogSettings::DialogRule r;
    r.FormName = QStringLiteral("frmEditFillet");
    // These strings must match the object names given to the controls below; renaming a control
    // means changing it here too.
    r.ListKeys = {QStringLiteral("txtFace"), QStringLiteral("txtArc"), QStringLiteral("txtSide(0)"), QStringLiteral("txtSide(1)"),
                  QStringLiteral("txtNumber"), QStringLiteral("imtFillet")};
    r.FormData = {QStringLiteral("txtFace"),   QStringLiteral("txtArc"),  QStringLiteral("txtSide(0)"),
                  QStringLiteral("txtSide(1)"), QStringLiteral("txtNumber"), QStringLiteral("imtFillet"),
                  QStringLiteral("optCorner[]"), QStringLiteral("optCut[]"), QStringLiteral("optSplit[]")};
    mdlDialogSettings::RegisterDialogRule(r);
    return true;
}();
}  // namespace

frmEditFillet::frmEditFillet(QWidget* parent) : QWidget(parent)
{
    (void)g_registered;
    setObjectName(QStringLiteral("frmEditFillet"));
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    auto combo = [this](const QString& name, QWidget* parent) {
        auto* c = new StripCombo(name, parent, true);
        c->setFixedWidth(70);
        // QComboBox emits activated for a user's pick and not for setEditText, so loading values
        // does not move the focus.
        connect(c, &QComboBox::activated, this, [] {
            mdlDialogHost::SetDialogBusy(false);
            mdlZsh2::FocusInputBox();
        });
        return c;
    };
    auto* corners = new QButtonGroup(this);
    const char* kinds[3] = {"角丸め", "C面取り", "仕上げなし"};
    for (int i = 0; i < 3; ++i) {
        optCorner[i] = new QRadioButton(QString::fromUtf8(kinds[i]), this);
        optCorner[i]->setObjectName(QStringLiteral("optCorner(%1)").arg(i));
        corners->addButton(optCorner[i], i);
        row->addWidget(optCorner[i]);
        connect(optCorner[i], &QRadioButton::clicked, this, [this] {
            if (!loaded_)
                return;
            ShowKind();
            mdlZsh2::FocusInputBox();
        });
    }
    frmCorner = new QGroupBox(this);
    frmCorner->setObjectName(QStringLiteral("frmCorner"));
    auto* c = new QHBoxLayout(frmCorner);
    c->setContentsMargins(2, 0, 2, 0);
    c->addWidget(new QLabel(QStringLiteral("半径"), frmCorner));
    txtArc = combo(QStringLiteral("txtArc"), frmCorner);
    c->addWidget(txtArc);
    row->addWidget(frmCorner);
    frmFrame = new QGroupBox(this);
    frmFrame->setObjectName(QStringLiteral("frmFrame"));
    auto* f = new QHBoxLayout(frmFrame);
    f->setContentsMargins(2, 0, 2, 0);
    auto* cuts = new QButtonGroup(this);
    optCut[0] = new QRadioButton(QStringLiteral("面寸法："), frmFrame);
    optCut[1] = new QRadioButton(QStringLiteral("辺寸法："), frmFrame);
    txtFace = combo(QStringLiteral("txtFace"), frmFrame);
    txtSide[0] = combo(QStringLiteral("txtSide(0)"), frmFrame);
    txtSide[1] = combo(QStringLiteral("txtSide(1)"), frmFrame);
    for (int i = 0; i < 2; ++i) {
        optCut[i]->setObjectName(QStringLiteral("optCut(%1)").arg(i));
        cuts->addButton(optCut[i], i);
        connect(optCut[i], &QRadioButton::clicked, this, [this] {
            if (loaded_)
                cutChanged();
        });
    }
    f->addWidget(optCut[0]);
    f->addWidget(txtFace);
    f->addWidget(optCut[1]);
    f->addWidget(txtSide[0]);
    f->addWidget(txtSide[1]);
    row->addWidget(frmFrame);
    frmSplit = new QGroupBox(this);
    frmSplit->setObjectName(QStringLiteral("frmSplit"));
    auto* sp = new QHBoxLayout(frmSplit);
    sp->setContentsMargins(2, 0, 2, 0);
    auto* splits = new QButtonGroup(this);
    const char* splitCaptions[2] = {"角度分割（長さ固定）", "間隔分割（長さ可変）"};
    for (int i = 0; i < 2; ++i) {
        optSplit[i] = new QRadioButton(QString::fromUtf8(splitCaptions[i]), frmSplit);
        optSplit[i]->setObjectName(QStringLiteral("optSplit(%1)").arg(i));
        splits->addButton(optSplit[i], i);
        sp->addWidget(optSplit[i]);
        connect(optSplit[i], &QRadioButton::clicked, this, [this] {
            if (loaded_)
                mdlZsh2::FocusInputBox();
        });
    }
    sp->addWidget(new QLabel(QStringLiteral("分割数"), frmSplit));
    txtNumber = combo(QStringLiteral("txtNumber"), frmSplit);
    txtNumber->setEditText(QStringLiteral("2"));
    sp->addWidget(txtNumber);
    row->addWidget(frmSplit);
    lblFillet = new QLabel(QStringLiteral("設定値："), this);
    imtFillet = combo(QStringLiteral("imtFillet"), this);
    // Both start hidden. imtFillet is created all the same because the registered rule lists it by
    // name.
    lblFillet->hide();
    imtFillet->hide();
    row->addStretch();
    // The height is fixed while the three group boxes still count in the layout. ShowKind hides
    // some of them later, and the strip keeps its height when the kind changes.
    setFixedHeight(sizeHint().height());

    // Load.
    const auto& ch = mdlCommandDefaults::ChamferDefaults();
    const auto& rd = mdlCommandDefaults::RoundDefaults();
    const auto& g = mdlCommandDefaults::GeneralDefaults();
    // Length1 feeds both the first side and the face size, since the two are alternative ways to
    // give the chamfer. Twelve significant digits without padding turn 10.0 into "10" and 2.5 into
    // "2.5".
    txtSide[0]->setEditText(QString::number(ch.Length1, 'g', 12));
    txtFace->setEditText(QString::number(ch.Length1, 'g', 12));
    txtSide[1]->setEditText(QString::number(ch.Length2, 'g', 12));
    txtArc->setEditText(QString::number(rd.Radius, 'g', 12));
    // In these three choices the value 1 picks the second button and every other value falls back
    // to the first, so an unexpected number still leaves one button checked.
    optCut[ch.Mode == 1 ? 1 : 0]->setChecked(true);
    optCorner[g.CornerStart == 1 ? 1 : 0]->setChecked(true);
    optSplit[g.DivisionMode == 1 ? 1 : 0]->setChecked(true);
    txtNumber->setEditText(QString::number(g.DivisionCount));
    // Must follow the defaults above, so that stored values win and the defaults remain where
    // nothing is stored.
    mdlDialogSettings::ManageDialogSettings(true, this, sectionText(this), false, true, true);
    // setChecked does not emit clicked, so the visible groups have to be brought into line by hand
    // after loading.
    ShowKind();
    loaded_ = true;
}

// The child controls still exist here, because QWidget deletes its children after this body has
// run. Their values can still be read for storing.
frmEditFillet::~frmEditFillet()
{
    mdlDialogSettings::ManageDialogSettings(false, this, sectionText(this), false, true, true);
}

// Rounding shows the radius group and chamfer shows the size group. With the third button checked
// both are hidden. frmSplit is not touched, as division does not depend on the corner kind.
void frmEditFillet::ShowKind()
{
    frmCorner->setVisible(optCorner[0]->isChecked());
    frmFrame->setVisible(optCorner[1]->isChecked());
    if (optCorner[1]->isChecked()) {
        txtFace->setEnabled(optCut[0]->isChecked());
        txtSide[0]->setEnabled(!optCut[0]->isChecked());
        txtSide[1]->setEnabled(!optCut[0]->isChecked());
    }
}

// Switches between one face size and two side sizes. Unlike the other click handlers it puts the
// focus in the first usable field, so the size can be typed at once.
void frmEditFillet::cutChanged()
{
    const bool face = optCut[0]->isChecked();
    // Enabling comes before setFocus, because a disabled widget does not accept the focus.
    txtFace->setEnabled(face);
    txtSide[0]->setEnabled(!face);
    txtSide[1]->setEnabled(!face);
    (face ? static_cast<QWidget*>(txtFace) : txtSide[0])->setFocus();
}
