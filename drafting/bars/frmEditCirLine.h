#pragma once
// The centre-line strip: colour, line type, layer and the extra length beyond the figure.
#include <QWidget>

class QPushButton;
class StripCombo;

class frmEditCirLine : public QWidget {
    Q_OBJECT
public:
    explicit frmEditCirLine(QWidget* parent = nullptr);
    ~frmEditCirLine() override;
    short gnColor = 0, gnLine = 0;
    QString gcLayer;
    QPushButton* btnColor = nullptr;
    StripCombo *cmbLineType = nullptr, *cmbLayer = nullptr, *txtCirLine = nullptr, *cmbLine = nullptr;
    static void PersistValues(QWidget* form, bool restore, const QString& section);
};
