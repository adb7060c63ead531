#pragma once
// What the three special-part attribute strips share: value fields as editable lists, the
// installation-kind list, the hidden catalogue carriers, and the kept value lists.
#include <QList>
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class StripCombo;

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
};
