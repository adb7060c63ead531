#pragma once
// What the three special-part attribute strips share: value fields as editable lists, the
// installation-kind list, the hidden catalogue carriers, and the kept value lists.
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class StripCombo;
namespace mdlToolboxCatalog {
struct CatalogOption;
}

class frmDrawSpart : public QWidget {
    Q_OBJECT
public:
    explicit frmDrawSpart(QWidget* parent = nullptr);

    // The strip's Tag: "0" for part kinds, "1" for pipe kinds; appended to the list sections.
    QString BarTag;

    // The list history of a value field (its items joined by ","), read back over the items
    // while the field keeps its text.
    static void SaveList(const QString& ini, const QString& section, const QComboBox* combo, const QString& key = {});
    static void RestoreList(const QString& ini, const QString& section, QComboBox* combo, const QString& key = {});
    static void ReplaceItems(QComboBox* combo, const QStringList& items);

protected:
    StripCombo* valueField(const QString& name, QWidget* parent);
    QLabel* label(const QString& name, const QString& caption, QWidget* parent);
    // A value list click, a change of its text, and its list opening.
    void wireValueField(StripCombo* field);
    // The offset box: none / left / right and its width list.
    QGroupBox* offsetBox(QWidget* parent, QRadioButton* (&sides)[3], StripCombo*& width);
    // Catalogue options carried for the running command, never shown.
    static void hiddenCarriers(QWidget* parent, QLineEdit* (&carriers)[4]);
    // A placement pick, and the hold box that keeps the picked placement.
    void wireHold(StripCombo* put, QCheckBox* hold);
    // The list button: the part picker (part kinds) or the pipe picker, then the first carriers
    // and what the strip reads itself from the picked catalogue name's options.
    static void PickFromCatalog(QLineEdit* nameEdit, bool part, QLineEdit* const (&carriers)[4],
                                const std::function<void(const mdlToolboxCatalog::CatalogOption&)>& more);
    // The height and diameter lists of a catalogue name, then their kept histories.
    void ReadCatalogLists(const QString& name, QComboBox* height, QComboBox* diameter, bool bFormLoad);
    void WriteCatalogLists(const QString& name, QComboBox* height, QComboBox* diameter) const;
    // The joint box, joint scale, offset side and width kept as one "FormData" value.
    static void PersistFormData(bool restore, const QString& section, QCheckBox* joint, QComboBox* jointScale,
                                QRadioButton* const (&sides)[3], QComboBox* width);
    static void PersistLists(bool restore, const QString& section, const QList<QComboBox*>& kept);
};
