#pragma once
// "色変更": the colour picker of the element colour, one label per user colour. A click on a
// label chooses its colour number; Cancel (or Esc) chooses nothing.
#include <QDialog>
#include <QList>

class QFrame;
class QLabel;
class QPushButton;

class frmUtilSubColor : public QDialog {
    Q_OBJECT
public:
    explicit frmUtilSubColor(QWidget* parent = nullptr);

    void BuildPalette();
    // As a click on colour label i (tests and the labels themselves).
    void ChooseColour(int i);

    int gnSetCol = -1;  // the chosen colour number, -1 until one is chosen
    QFrame* frmCol = nullptr;
    QList<QLabel*> lblCol;
    QPushButton* cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};
