/*
 * Supplies what the part and pipe strips share: building their fields, picking a catalog entry,
 * and saving and restoring lists and form values. Most helpers work on widgets the caller passes
 * in, so a derived strip keeps its own pointers. A catalog entry's height and diameter lists are
 * stored per strip and entry name, while changes in value fields lead to a check of the attribute
 * panel.
 */
#include "frmDrawSpart.h"

#include "StripCombo.h"
#include "frmUsubPartEdit.h"
#include "frmUsubPipe.h"
#include "mdlOCXInfArea.h"
#include "mdlPanelRecords.h"
#include "data/mdlZsh2.h"
#include "envdialogs/mdlDialogHost.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlToolboxCatalog.h"
#include "sys/MessageService.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Docked over the drawing, a strip paints its own background.
frmDrawSpart::frmDrawSpart(QWidget* parent) : QWidget(parent) { setAutoFillBackground(true); }

// Swaps the list but keeps what the user typed: an editable combo showing 50 still shows 50 after
// its items become 65 and 80.
void frmDrawSpart::ReplaceItems(QComboBox* combo, const QStringList& items)
{
    const QString text = combo->currentText();
    // Keeps the swap from triggering the editTextChanged handlers. The former state is put back at
    // the end, so a combo the caller had already blocked stays blocked.
    const bool blocked = combo->blockSignals(true);
    combo->clear();
    combo->addItems(items);
    if (combo->isEditable())
        combo->setEditText(text);
    combo->blockSignals(blocked);
}

// Joins the items with commas under the given key, or under the combo's object name if the key is
// empty.
void frmDrawSpart::SaveList(const QString& ini, const QString& section, const QComboBox* combo, const QString& key)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    mdlIniFile::WriteIniValue(ini, section, key.isEmpty() ? combo->objectName() : key, items.join(QLatin1Char(',')));
}

// An empty or absent value leaves the present list as it is, which lets callers load a default
// list first.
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

// A list pick checks the panel, clears the busy state and returns to the input box. Typing runs
// the check alone, so the focus stays in the field between keystrokes.
void frmDrawSpart::wireValueField(StripCombo* field)
{
    connect(field, &QComboBox::activated, this, [] {
        mdlOCXInfArea::CheckPipeAttributePanel();
        mdlDialogHost::SetDialogBusy(false);
        mdlZsh2::FocusInputBox();
    });
    connect(field, &QComboBox::editTextChanged, this, [] { mdlOCXInfArea::CheckPipeAttributePanel(); });
}

// Fills the caller's array and pointer by reference. The buttons and the width combo are children
// of the box, so they are deleted with it.
QGroupBox* frmDrawSpart::offsetBox(QWidget* parent, QRadioButton* (&sides)[3], StripCombo*& width)
{
    auto* box = new QGroupBox(QStringLiteral("オフセット"), parent);
    box->setObjectName(QStringLiteral("frmOffset"));
    auto* off = new QHBoxLayout(box);
    off->setContentsMargins(2, 0, 2, 0);
    auto* group = new QButtonGroup(this);
    const char* captions[3] = {"なし", "左", "右"};
    for (int i = 0; i < 3; ++i) {
        sides[i] = new QRadioButton(QString::fromUtf8(captions[i]), box);
        sides[i]->setObjectName(QStringLiteral("optOffset(%1)").arg(i));
        group->addButton(sides[i], i);
        off->addWidget(sides[i]);
    }
    sides[0]->setChecked(true);
    off->addWidget(new QLabel(QStringLiteral("幅："), box));
    width = new StripCombo(QStringLiteral("imnOffset"), box, true);
    width->setFixedWidth(60);
    off->addWidget(width);
    connect(width, &QComboBox::activated, this, [] { mdlDialogHost::SetDialogBusy(false); });
    return box;
}

// These line edits stay hidden and serve as text storage. PickFromCatalog fills indexes 0 to 2 and
// does not touch 3.
void frmDrawSpart::hiddenCarriers(QWidget* parent, QLineEdit* (&carriers)[4])
{
    for (int i = 0; i < 4; ++i) {
        carriers[i] = new QLineEdit(parent);
        carriers[i]->setObjectName(QStringLiteral("imtToolBoxData(%1)").arg(i));
        carriers[i]->hide();
    }
}

// Keeps HeldIndex in the shared panel state in step with the combo while hold is checked.
// Switching hold on captures the current index at once; switching it off clears the flag and
// leaves the index.
void frmDrawSpart::wireHold(StripCombo* put, QCheckBox* hold)
{
    connect(put, &QComboBox::activated, this, [put, hold] {
        mdlOCXInfArea::CheckPipeAttributePanel();
        mdlZsh2::FocusInputBox();
        if (hold->isChecked())
            mdlOCXInfArea::AttributePanelState().HeldIndex = short(put->currentIndex());
    });
    connect(hold, &QCheckBox::clicked, this, [put](bool on) {
        auto& st = mdlOCXInfArea::AttributePanelState();
        st.Hold = on;
        if (on)
            st.HeldIndex = short(put->currentIndex());
    });
}

// Runs the part or pipe picker modally, then loads the catalog data for the resulting name.
// Without an end type of 1 the old name stays, yet its catalog data is still read again.
void frmDrawSpart::PickFromCatalog(QLineEdit* nameEdit, bool part, QLineEdit* const (&carriers)[4],
                                   const std::function<void(const mdlToolboxCatalog::CatalogOption&)>& more)
{
    QString name = nameEdit->text();
    if (part) {
        frmUsubPartEdit picker(mdlDialogHost::MainWindow());
        picker.SetDispInformation(name, -1, false, 0);
        psys::runModal(&picker);
        if (picker.gnEndType == 1)
            name = picker.gcSelName;
    } else {
        frmUsubPipe picker(mdlDialogHost::MainWindow());
        picker.cmdDelete->hide();
        if (!name.isEmpty())
            picker.SetDispInformation(name, -1);
        psys::runModal(&picker);
        if (picker.gnEndType == 1)
            name = picker.gcSelName;
    }
    nameEdit->setText(name);
    mdlToolboxCatalog::CatalogEntry entry;
    // For a name the catalog lacks, the carriers keep their text and the callback is not run.
    if (mdlToolboxCatalog::FindCatalogEntry(name, entry)) {
        const auto& o = entry.Option;
        carriers[0]->setText(mdlPanelRecords::OptionText(o, 0));
        carriers[1]->setText(mdlPanelRecords::OptionText(o, 14));
        carriers[2]->setText(mdlPanelRecords::OptionText(o, 15));
        // Called after the carriers are filled. The option belongs to the local entry, so the
        // callback must not keep a reference to it.
        more(o);
    }
    mdlOCXInfArea::CheckPipeAttributePanel();
}

// Builds the lists in layers: cleared, filled from the catalog, then replaced by lists saved for
// this entry where there are any.
void frmDrawSpart::ReadCatalogLists(const QString& name, QComboBox* height, QComboBox* diameter, bool bFormLoad)
{
    ReplaceItems(height, {});
    ReplaceItems(diameter, {});
    mdlToolboxCatalog::CatalogEntry entry;
    if (mdlToolboxCatalog::FindCatalogEntry(name, entry)) {
        ReplaceItems(height, mdlOCXInfArea::CatalogValueList(entry, 2));
        ReplaceItems(diameter, mdlOCXInfArea::CatalogValueList(entry, 3));
    }
    // Done before the per-entry lists are read, so those have the last word.
    if (bFormLoad)
        mdlDialogSettings::ManageDialogSettings(true, this, QString(), false, false, true);
    const QString ini = mdlSystemPath::SpcSettingsIniPath();
    // A strip named frmA with entry P1 uses section "frmA_P1". The object name must therefore be
    // set before this is called, and must be the same when saving.
    const QString section = objectName() + QLatin1Char('_') + name;
    RestoreList(ini, section, height);
    RestoreList(ini, section, diameter);
}

// The name must be the entry whose lists the combos now show; after a change of entry, the old
// lists would be filed under the new name.
void frmDrawSpart::WriteCatalogLists(const QString& name, QComboBox* height, QComboBox* diameter) const
{
    const QString ini = mdlSystemPath::SpcSettingsIniPath();
    const QString section = objectName() + QLatin1Char('_') + name;
    SaveList(ini, section, height);
    SaveList(ini, section, diameter);
}

void frmDrawSpart::PersistFormData(bool restore, const QString& section, QCheckBox* joint, QComboBox* jointScale,
                                   QRadioButton* const (&sides)[3], QComboBox* width)
{
    const QString settings = mdlSystemPath::SettingsIniPath();
    if (!restore) {
        // With no side checked, 0 is stored, meaning no offset.
        int off = 0;
        for (int i = 0; i < 3; ++i)
            if (sides[i]->isChecked())
                off = i;
        // Joint on, scale 50, right side and width 100 become "1,50,2,100"; the restore reads the
        // fields in this order.
        mdlIniFile::WriteIniValue(settings, section, QStringLiteral("FormData"),
                                  QStringList{joint->isChecked() ? "1" : "0", jointScale->currentText(),
                                              QString::number(off), width->currentText()}
                                      .join(QLatin1Char(',')));
        return;
    }
    const QStringList v = mdlIniFile::ReadIniValue(settings, section, QStringLiteral("FormData")).split(QLatin1Char(','));
    // With fewer than four fields nothing is applied, so a partial entry cannot set half the
    // strip.
    if (v.size() >= 4) {
        joint->setChecked(v[0].trimmed() == QLatin1String("1"));
        jointScale->setEditText(v[1]);
        bool ok = false;
        const int off = v[2].toInt(&ok);
        if (ok && off >= 0 && off < 3)
            sides[off]->setChecked(true);
        width->setEditText(v[3]);
    }
}

// Each list is keyed by its combo's object name, so combos kept under one section need distinct
// names.
void frmDrawSpart::PersistLists(bool restore, const QString& section, const QList<QComboBox*>& kept)
{
    const QString spc = mdlSystemPath::SpcSettingsIniPath();
    for (QComboBox* c : kept) {
        if (restore)
            RestoreList(spc, section, c);
        else
            SaveList(spc, section, c);
    }
}
