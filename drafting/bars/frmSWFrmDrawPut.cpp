/*
 * Offers angle, scale and hidden-line width as editable combo boxes and tells the running command
 * when one may have changed. SetFirstSetting must be called once the strip exists: it sets the
 * defaults, loads what was kept for the drawing kind and fixes the ini section. The destructor
 * writes the values and the lists back to that same section. Picks, Enter, loss of focus and loss
 * of window activation all end in changed().
 */
#include "frmSWFrmDrawPut.h"

#include "StripCombo.h"
#include "core/clsCommand.h"
#include "core/mdlManageCommand.h"
#include "envdialogs/mdlDialogHost.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

frmSWFrmDrawPut::frmSWFrmDrawPut(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSWFrmDrawPut"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    auto add = [&](const QString& label, const QString& name, const QString& text) {
        row->addWidget(new QLabel(label, this));
        auto* c = new StripCombo(name, this, true);
        c->setEditText(text);
        c->setMinimumWidth(80);
        row->addWidget(c);
        connect(c, &QComboBox::activated, this, [this] {
            mdlDialogHost::SetDialogBusy(false);
            changed();
        });
        // Enter and loss of focus are seen by the inner line edit, not by the combo box, so the
        // filter goes there.
        c->lineEdit()->installEventFilter(this);
        return c;
    };
    imAngle = add(QStringLiteral("角度："), QStringLiteral("imAngle"), QStringLiteral("0"));
    imScale = add(QStringLiteral("縮尺(1/100）："), QStringLiteral("imScale"), QStringLiteral("1"));
    imHideW = add(QStringLiteral("平面陰線幅："), QStringLiteral("imHideW"), QStringLiteral("50"));
    row->addStretch();
}

frmSWFrmDrawPut::~frmSWFrmDrawPut()
{
    // kind_ is still -1 when SetFirstSetting never ran; saving then would create a section for a
    // kind that does not exist.
    if (kind_ < 0)
        return;
    const QString ini = mdlSystemPath::SpcSettingsIniPath();
    // The three current texts go under one key, as in "0,100,50"; the list of each box follows
    // under its object name, separated by tabs.
    mdlIniFile::WriteIniValue(ini, section(), QStringLiteral("FormData"),
                              QStringList{imAngle->currentText(), imScale->currentText(), imHideW->currentText()}.join(','));
    for (StripCombo* c : {imAngle, imScale, imHideW}) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        mdlIniFile::WriteIniValue(ini, section(), c->objectName(), items.join(QLatin1Char('\t')));
    }
}

const QStringList& frmSWFrmDrawPut::Scales()
{
    static const QStringList s{"100", "150", "200", "250", "300", "400", "500"};
    return s;
}

// Kind 1 gives "frmSWFrmDrawPut1", so the object name is part of the stored data.
QString frmSWFrmDrawPut::section() const { return objectName() + QString::number(kind_); }

void frmSWFrmDrawPut::SetFirstSetting(short nType, double sourceScale)
{
    // Other kinds keep the constructor's texts 0, 1 and 50. A source scale of 250 gives "250"; 0
    // means unknown and gives "1".
    if (nType == 0 || nType == 1 || nType == 2 || nType == 3) {
        imAngle->setEditText(QStringLiteral("0"));
        imScale->setEditText(sourceScale > 0 ? QString::number(sourceScale) : QStringLiteral("1"));
        imHideW->setEditText(QString::number(mdlWorkFile::PlanHiddenLineWidth(mdlSystemPath::WorkKind())));
    }
    imScale->addItems(Scales());
    // Must come before the first call of section(), which builds its name from kind_.
    kind_ = nType;
    const QString ini = mdlSystemPath::SpcSettingsIniPath();
    for (StripCombo* c : {imAngle, imScale, imHideW}) {
        const QString kept = mdlIniFile::ReadIniValue(ini, section(), c->objectName());
        if (kept.isEmpty())
            continue;
        // clear() also empties the edit text, so the default is saved here and put back after the
        // list is replaced.
        const QString text = c->currentText();
        c->clear();
        c->addItems(kept.split(QLatin1Char('\t'), Qt::SkipEmptyParts));
        c->setEditText(text);
    }
    // Kept values win over the defaults, the source scale included. With fewer than three parts
    // the defaults stay.
    const QStringList data = mdlIniFile::ReadIniValue(ini, section(), QStringLiteral("FormData")).split(QLatin1Char(','));
    if (data.size() >= 3) {
        imAngle->setEditText(data[0]);
        imScale->setEditText(data[1]);
        imHideW->setEditText(data[2]);
    }
    // A kept list has replaced the standard scales, so those it lacks are appended: one holding
    // 100 and 250 gains 150, 200, 300, 400 and 500.
    for (const QString& s : Scales())
        if (imScale->findText(s) < 0)
            imScale->addItem(s);
}

// The event carries no values, only the notice that something may have changed.
void frmSWFrmDrawPut::changed()
{
    mdlManageCommand::SendEventAction(EvtText, CommandKeyword::DialogChange, 0, 0, 0, 0);
}

bool frmSWFrmDrawPut::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            changed();
            // Enter is used up here and does not reach the line edit; a loss of focus is passed on
            // as usual.
            return true;
        }
    } else if (e->type() == QEvent::FocusOut) {
        // A value typed without Enter still reaches the command.
        changed();
    }
    return QWidget::eventFilter(o, e);
}

// Switching to another window also hands over a half-typed value.
void frmSWFrmDrawPut::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange && !isActiveWindow())
        changed();
    QWidget::changeEvent(e);
}
