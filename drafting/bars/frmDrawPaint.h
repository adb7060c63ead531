#pragma once
// The paint strip: the paint colour and the input kind; and the pipe stretch strip.
#include <QWidget>

class QCheckBox;
class QPushButton;
class QRadioButton;

class frmDrawPaint : public QWidget {
    Q_OBJECT
public:
    explicit frmDrawPaint(QWidget* parent = nullptr);
    ~frmDrawPaint() override;
    short gnPaintType = 0, gnColor = 0;
    QPushButton* btnPaintCol = nullptr;
    QRadioButton* opt1[3] = {};
    static void PersistValues(QWidget* form, bool restore, const QString& section);

private:
    bool loaded_ = false;
};

class frmDrawStretch : public QWidget {
    Q_OBJECT
public:
    explicit frmDrawStretch(QWidget* parent = nullptr);
    QCheckBox *ckStretchSelect = nullptr, *ckStretchNoAngSet = nullptr;
};
