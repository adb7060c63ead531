#pragma once
// The regular polygon strip: the corner count and whether the pick is a vertex or a side.
#include <QWidget>

class QRadioButton;
class StripCombo;

class frmDrawPolygon : public QWidget {
    Q_OBJECT
public:
    explicit frmDrawPolygon(QWidget* parent = nullptr);
    ~frmDrawPolygon() override;
    StripCombo* dtNorPolygon = nullptr;
    QRadioButton* optNorPolygon[2] = {};

private:
    bool loaded_ = false;
};
