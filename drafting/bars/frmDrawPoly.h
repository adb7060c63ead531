#pragma once
// The polyline strip: an offset to the left or right by a width.
#include <QWidget>

class QGroupBox;
class QRadioButton;
class StripCombo;

class frmDrawPoly : public QWidget {
    Q_OBJECT
public:
    explicit frmDrawPoly(QWidget* parent = nullptr);
    ~frmDrawPoly() override;
    QGroupBox* frmOffset = nullptr;
    QRadioButton* optOffset[3] = {};
    StripCombo* imnOffset = nullptr;
    // The rule of the polyline strips, the polygon strip's included (its name contains this one's).
    static void PersistValues(QWidget* form, bool restore, const QString& section);
    static void RegisterRule();
};
