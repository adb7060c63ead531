#include "frmDrawSpart.h"

#include "StripCombo.h"
#include "mdlOCXInfArea.h"
#include "data/mdlZsh2.h"
#include "envdialogs/mdlDialogHost.h"
#include "settings/mdlIniFile.h"

#include <QLabel>

// Docked over the drawing, a strip paints its own background.
frmDrawSpart::frmDrawSpart(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); }

void frmDrawSpart::ReplaceItems(QComboBox* combo, const QStringList& items)
{
    const QString text = combo->currentText();
    const bool blocked = combo->blockSignals(true);
    combo->clear();
    combo->addItems(items);
    if (combo->isEditable())
        combo->setEditText(text);
    combo->blockSignals(blocked);
}

void frmDrawSpart::SaveList(const QString& ini, const QString& section, const QComboBox* combo, const QString& key)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    mdlIniFile::WriteIniValue(ini, section, key.isEmpty() ? combo->objectName() : key, items.join(QLatin1Char(',')));
}

void frmDrawSpart::RestoreList(const QString& ini, const QString& section, QComboBox* combo, const QString& key)
{
    const QString v = mdlIniFile::ReadIniValue(ini, section, key.isEmpty() ? combo->objectName() : key);
    if (!v.isEmpty())
        ReplaceItems(combo, v.split(QLatin1Char(',')));
}

StripCombo* frmDrawSpart::valueField(const QString& name, QWidget* parent)
{
    auto* c = new StripCombo(name, parent, true);
    c->setFixedWidth(70);
    wireValueField(c);
    return c;
}

QLabel* frmDrawSpart::label(const QString& name, const QString& caption, QWidget* parent)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    return l;
}

void frmDrawSpart::wireValueField(StripCombo* field)
{
    connect(field, &QComboBox::activated, this, [] {
        mdlOCXInfArea::CheckPipeAttributePanel();
        mdlDialogHost::SetDialogBusy(false);
        mdlZsh2::FocusInputBox();
    });
    connect(field, &QComboBox::editTextChanged, this, [] { mdlOCXInfArea::CheckPipeAttributePanel(); });
}
