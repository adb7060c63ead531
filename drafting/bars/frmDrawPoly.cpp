/*
 * Builds the polyline strip, which offers an offset side and a width, and stores the settings of
 * both this strip and the polygon strip. PersistValues finds out which form it was given by
 * casting, then reads or writes that form's fields. The main settings file takes the current
 * choice, and a second file takes the list of offset widths.
 */
#include "frmDrawPoly.h"

#include "StripCombo.h"
#include "frmDrawPolygon.h"
#include "data/mdlZsh2.h"
#include "envdialogs/mdlDialogHost.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

// The polygon strip's constructor calls this too; the function-local static registers the rule
// once, whichever strip is built first.
void frmDrawPoly::RegisterRule()
{
    static const bool once = [] {
        mdlDialogSettings::DialogRule r;
        r.FormName = QStringLiteral("frmDrawPoly");
        r.Custom = frmDrawPoly::PersistValues;
        mdlDialogSettings::RegisterDialogRule(r);
        return true;
    }();
    (void)once;
}

frmDrawPoly::frmDrawPoly(QWidget* parent) : QWidget(parent)
{
    RegisterRule();
    setObjectName(QStringLiteral("frmDrawPoly"));
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    frmOffset = new QGroupBox(QStringLiteral("オフセット"), this);
    frmOffset->setObjectName(QStringLiteral("frmOffset"));
    auto* off = new QHBoxLayout(frmOffset);
    off->setContentsMargins(2, 0, 2, 0);
    auto* group = new QButtonGroup(this);
    const char* sides[3] = {"なし", "左", "右"};
    for (int i = 0; i < 3; ++i) {
        optOffset[i] = new QRadioButton(QString::fromUtf8(sides[i]), frmOffset);
        optOffset[i]->setObjectName(QStringLiteral("optOffset(%1)").arg(i));
        group->addButton(optOffset[i], i);
        off->addWidget(optOffset[i]);
    }
    // Gives a valid side before the restore, which leaves it alone if nothing usable was saved.
    optOffset[0]->setChecked(true);
    off->addWidget(new QLabel(QStringLiteral("幅"), frmOffset));
    imnOffset = new StripCombo(QStringLiteral("imnOffset"), frmOffset, true);
    imnOffset->setFixedWidth(60);
    off->addWidget(imnOffset);
    row->addWidget(frmOffset);
    row->addStretch();
    setFixedHeight(sizeHint().height());
    connect(imnOffset, &QComboBox::activated, this, [] {
        mdlDialogHost::SetDialogBusy(false);
        mdlZsh2::FocusInputBox();
    });
    // Runs after the controls exist, because PersistValues writes straight into them.
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), false, true, true);
}

frmDrawPoly::~frmDrawPoly() { mdlDialogSettings::ManageDialogSettings(false, this, QString(), false, true, true); }

void frmDrawPoly::PersistValues(QWidget* form, bool restore, const QString& section)
{
    const QString ini = mdlSystemPath::SettingsIniPath();
    const QString data = QStringLiteral("FormData");
    // The polygon form is handled completely here and returns, so the code further down deals with
    // frmDrawPoly alone.
    if (auto* p = qobject_cast<frmDrawPolygon*>(form)) {
        if (!restore) {
            int opt = p->optNorPolygon[1]->isChecked() ? 1 : 0;
            // Stores the list index, not the corner count: in a list starting at 3, "5" is saved
            // as 2. A typed count that is not in the list is saved as -1.
            mdlIniFile::WriteIniValue(ini, section, data, QStringLiteral("%1,%2").arg(p->dtNorPolygon->findText(p->dtNorPolygon->currentText())).arg(opt));
            return;
        }
        const QStringList v = mdlIniFile::ReadIniValue(ini, section, data).split(QLatin1Char(','));
        if (v.size() < 2)
            return;
        bool ok = false;
        const int i = v[0].toInt(&ok);
        // Turns away the -1 of an unlisted count, so the strip keeps the count it had; the mode in
        // the second field is still applied.
        if (ok && i >= 0 && i < p->dtNorPolygon->count())
            p->dtNorPolygon->setCurrentIndex(i);
        const int o = v[1].toInt(&ok);
        if (ok && o >= 0 && o < 2)
            p->optNorPolygon[o]->setChecked(true);
        return;
    }
    auto* s = qobject_cast<frmDrawPoly*>(form);
    if (!s)
        return;
    const QString spc = mdlSystemPath::SpcSettingsIniPath();
    if (!restore) {
        // Stays -1 if no side is checked, a value the range test on restore ignores.
        int off = -1;
        for (int i = 0; i < 3; ++i)
            if (s->optOffset[i]->isChecked())
                off = i;
        QStringList items;
        for (int i = 0; i < s->imnOffset->count(); ++i)
            items << s->imnOffset->itemText(i);
        mdlIniFile::WriteIniValue(spc, section, QStringLiteral("imnOffset"), items.join(QLatin1Char(',')));
        // Left with a width of 50 is stored as "1,50".
        mdlIniFile::WriteIniValue(ini, section, data, QStringLiteral("%1,%2").arg(off).arg(s->imnOffset->currentText()));
        return;
    }
    // The list comes back before the edit text, so refilling it cannot overwrite the restored
    // width. It is also restored when FormData is missing.
    RestoreListHistory(s->imnOffset, spc, section, QStringLiteral("imnOffset"));
    const QStringList v = mdlIniFile::ReadIniValue(ini, section, data).split(QLatin1Char(','));
    if (v.size() < 2)
        return;
    bool ok = false;
    const int off = v[0].toInt(&ok);
    if (ok && off >= 0 && off < 3)
        s->optOffset[off]->setChecked(true);
    // Taken as text with no check against the list, so a typed width survives as well.
    s->imnOffset->setEditText(v[1]);
}
