/*
 * Offers the options of the delete command: three check boxes and a group of five element kinds.
 * The constructor sets the defaults, restores saved values over them and then calls applyRules to
 * bring the enabled states in line with the check boxes. After that the click handlers maintain
 * those states and return the focus to the input box. Destruction saves the values.
 */
#include "frmEditDelete.h"

#include "core/EditDefaultRecords.h"
#include "data/mdlZsh2.h"
#include "settings/mdlDialogSettings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

frmEditDelete::frmEditDelete(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmEditDelete"));
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    chkNorTrim = new QCheckBox(QStringLiteral("切取"), this);
    chkNorTrim->setObjectName(QStringLiteral("chkNorTrim"));
    chkOutArea = new QCheckBox(QStringLiteral("選択外削除"), this);
    chkOutArea->setObjectName(QStringLiteral("chkOutArea"));
    chkMainPipePick = new QCheckBox(QStringLiteral("本管抜き"), this);
    chkMainPipePick->setObjectName(QStringLiteral("chkMainPipePick"));
    for (QCheckBox* c : {chkNorTrim, chkOutArea, chkMainPipePick})
        row->addWidget(c);
    auto* box = new QGroupBox(QStringLiteral("削除指定要素："), this);
    auto* sel = new QHBoxLayout(box);
    sel->setContentsMargins(2, 0, 2, 0);
    // The position in this list is the kind number used by MaskKind and the object names, so the
    // order must not change.
    const char* kinds[5] = {"文字", "部品", "図形", "全て", "配管器具"};
    for (int i = 0; i < 5; ++i) {
        opt1[i] = new QRadioButton(QString::fromUtf8(kinds[i]), box);
        opt1[i]->setObjectName(QStringLiteral("opt1(%1)").arg(i));
        sel->addWidget(opt1[i]);
        connect(opt1[i], &QRadioButton::clicked, this, [] { mdlZsh2::FocusInputBox(); });
    }
    row->addWidget(box);
    row->addStretch();
    setFixedHeight(sizeHint().height());
    connect(chkNorTrim, &QCheckBox::clicked, this, [this] {
        for (QRadioButton* o : opt1)
            o->setEnabled(!chkNorTrim->isChecked());
        mdlZsh2::FocusInputBox();
    });
    // 本管抜き excludes both the element kinds and 切取. Disabled buttons keep their checked state, so
    // the earlier choice reappears when it is switched off.
    connect(chkMainPipePick, &QCheckBox::clicked, this, [this] {
        const bool on = chkMainPipePick->isChecked();
        for (QRadioButton* o : opt1)
            o->setEnabled(!on);
        chkNorTrim->setEnabled(!on);
        mdlZsh2::FocusInputBox();
    });

    // Load: 切取 always starts from the defaults, whatever was saved.
    chkMainPipePick->setChecked(false);
    chkMainPipePick->show();
    const auto& g = mdlCommandDefaults::GeneralDefaults();
    // A kind outside 0 to 4 falls back to 3, 全て; 1 selects 部品, while 7 or -1 selects 全て.
    opt1[g.MaskKind >= 0 && g.MaskKind < 5 ? g.MaskKind : 3]->setChecked(true);
    gnValue = g.MaskKind;
    chkNorTrim->setChecked(g.MaskTrim != 0);
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), false, true, true);
    // Setting check boxes from code does not emit clicked, so the handlers have not run for the
    // loaded values.
    applyRules();
}

frmEditDelete::~frmEditDelete() { mdlDialogSettings::ManageDialogSettings(false, this, QString(), false, true, true); }

void frmEditDelete::applyRules()
{
    for (QRadioButton* o : opt1)
        o->setEnabled(!chkNorTrim->isChecked());
    const bool main = chkMainPipePick->isChecked();
    for (QRadioButton* o : opt1)
        o->setEnabled(!main);
    chkNorTrim->setEnabled(!main);
}
