/*
 * Builds a small tool window with two rows of option buttons and reads the choice back from them.
 * The constructor checks the first button of each row, which the caller may change before running
 * the dialog modally. Afterwards the caller looks at gnRet, which is 1 only after Command1, and
 * must call ChosenPhase and ChosenMode while the dialog still exists.
 */
#include "frmHusCompChange.h"

#include "settings/mdlDialogSettings.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Option buttons drawn as toggle buttons.
QRadioButton* toggle(const QString& text, QWidget* parent, QButtonGroup* group)
{
    auto* b = new QRadioButton(text, parent);
    b->setStyleSheet(QStringLiteral("QRadioButton::indicator { width: 0; height: 0; }"
                                    "QRadioButton { border: 1px solid gray; padding: 4px 10px; }"
                                    "QRadioButton:checked { background: palette(highlight); color: palette(highlighted-text); }"));
    // A button group is exclusive by default, so checking one button releases the others of its
    // row without touching the other row.
    group->addButton(b);
    return b;
}
}  // namespace

frmHusCompChange::frmHusCompChange(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("frmHusCompChange"));
    setWindowTitle(QStringLiteral("画層設定"));
    auto* top = new QVBoxLayout(this);
    auto* draw = new QGroupBox(QStringLiteral("図面"), this);
    auto* drawRow = new QHBoxLayout(draw);
    auto* drawGroup = new QButtonGroup(draw);
    const QString phases[2] = {QStringLiteral("計画"), QStringLiteral("完成")};
    for (int i = 0; i < 2; ++i) {
        // The index of a button is also the value reported for it: optDraw[1] checked gives phase
        // 1, optLay[2] checked gives mode 2.
        optDraw[i] = toggle(phases[i], draw, drawGroup);
        optDraw[i]->setObjectName(QStringLiteral("optDraw_%1").arg(i));
        drawRow->addWidget(optDraw[i]);
    }
    top->addWidget(draw);
    auto* lay = new QGroupBox(QStringLiteral("表示状態"), this);
    auto* layRow = new QHBoxLayout(lay);
    auto* layGroup = new QButtonGroup(lay);
    const QString modes[3] = {QStringLiteral("上下水"), QStringLiteral("上水"), QStringLiteral("下水")};
    for (int i = 0; i < 3; ++i) {
        optLay[i] = toggle(modes[i], lay, layGroup);
        optLay[i]->setObjectName(QStringLiteral("optLay_%1").arg(i));
        layRow->addWidget(optLay[i]);
    }
    top->addWidget(lay);
    auto* bar = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("確定"), this);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    bar->addStretch();
    bar->addWidget(ok);
    bar->addWidget(cancel);
    top->addLayout(bar);
    optDraw[0]->setChecked(true);
    optLay[0]->setChecked(true);
    gnRet = 0;
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, true);
    connect(ok, &QPushButton::clicked, this, [this] { Command1(); });
    connect(cancel, &QPushButton::clicked, this, [this] { Command2(); });
}

frmHusCompChange::~frmHusCompChange() = default;

void frmHusCompChange::Command1()
{
    // Set before closing, because the caller tests gnRet and not the dialog's own result code.
    gnRet = 1;
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, true);
    accept();
}

void frmHusCompChange::Command2()
{
    // gnRet stays 0 here, as it does when the window is closed by its frame, so both count as
    // cancelled.
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, true);
    reject();
}

short frmHusCompChange::ChosenPhase() const { return optDraw[1]->isChecked() ? 1 : 0; }

short frmHusCompChange::ChosenMode() const
{
    for (short i = 0; i < 3; ++i)
        if (optLay[i]->isChecked())
            return i;
    // Reached only when no button of the row is checked; that counts as the first mode.
    return 0;
}
