#pragma once
// A combo box of an option strip: opening its list marks the dialog busy, so the mouse wheel
// stays with the list instead of scrolling the drawing.
#include <QComboBox>

class StripCombo : public QComboBox {
    Q_OBJECT
public:
    explicit StripCombo(const QString& name, QWidget* parent, bool editable = false);
    void showPopup() override;

signals:
    void droppedDown();
};

// The strips keep a colour number on a button as its "Tag" property.
class QPushButton;
void PaintColourButton(QPushButton* button, int colourNumber);
int ColourButtonNumber(const QPushButton* button);

// A list's kept items (joined by ",") under key, its object name by default, put back while the
// list keeps its text; nothing changes when none are kept.
void RestoreListHistory(QComboBox* combo, const QString& ini, const QString& section, const QString& key = {});
