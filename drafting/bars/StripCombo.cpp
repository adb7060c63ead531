/*
 * Supports the option strips with a combo box that reports its list opening, a button that shows a
 * colour and carries its number, and the refill of a saved list. PaintColourButton stores the
 * number that ColourButtonNumber later reads back.
 */
#include "StripCombo.h"

#include "core/mdlGlobal.h"
#include "envdialogs/mdlDialogHost.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemMisc.h"

#include <QPushButton>

StripCombo::StripCombo(const QString& name, QWidget* parent, bool editable) : QComboBox(parent)
{
    setObjectName(name);
    setEditable(editable);
}

void StripCombo::showPopup()
{
    mdlDialogHost::SetDialogBusy(true);
    emit droppedDown();
    QComboBox::showPopup();
}

void PaintColourButton(QPushButton* button, int colourNumber)
{
    if (!button)
        return;
    int64_t rgb = 0;
    if (::Plotweaver* pw = mdlGlobal::ActiveDrawingControl()) {
        rgb = pw->Doc().PaletteColor(colourNumber);
    } else {
        // ColourToRGB has red in its low byte, so red and blue change places here: 0x0000FF
        // becomes 0xFF0000, written as #ff0000.
        const quint32 c = mdlSystemMisc::ColourToRGB(colourNumber);
        rgb = int64_t(c & 0xFF) << 16 | int64_t((c >> 8) & 0xFF) << 8 | int64_t((c >> 16) & 0xFF);
    }
    button->setStyleSheet(QStringLiteral("background-color: #%1;").arg(qulonglong(rgb & 0xFFFFFF), 6, 16, QLatin1Char('0')));
    button->setProperty("Tag", QString::number(colourNumber));
}

int ColourButtonNumber(const QPushButton* button)
{
    bool ok = false;
    const int n = button ? button->property("Tag").toString().toInt(&ok) : 0;
    // A result of 0 can also come from a null button or an unreadable tag.
    return ok ? n : 0;
}

void RestoreListHistory(QComboBox* combo, const QString& ini, const QString& section, const QString& key)
{
    const QString items = mdlIniFile::ReadIniValue(ini, section, key.isEmpty() ? combo->objectName() : key);
    if (items.isEmpty())
        return;
    // Clearing and refilling replace the edit text, so it is saved first and set again last.
    const QString text = combo->currentText();
    combo->clear();
    combo->addItems(items.split(QLatin1Char(',')));
    combo->setEditText(text);
}
