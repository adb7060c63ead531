#pragma once
// The input kind of the area measurement: figure, window or point list.
#include <QWidget>

class QRadioButton;

class frmEditSpc : public QWidget {
    Q_OBJECT
public:
    explicit frmEditSpc(QWidget* parent = nullptr);
    ~frmEditSpc() override;
    short gnSel = 0;
    QRadioButton* optFace[3] = {};
};
