#pragma once
// The print dialog "印刷": printer and its properties, output scale with a paper conversion,
// offsets of the output reference point, and the line-width and colour dialogs. The print
// command reads the public members after the modal show.
#include <QDialog>
#include <QByteArray>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class frmFilePrintLW;
class frmFilePrintCol;

class frmFilePrint : public QDialog {
    Q_OBJECT
public:
    explicit frmFilePrint(QWidget* parent = nullptr);
    ~frmFilePrint() override;

    short gnRet = 0;
    short gnWmode = 0;               // 0 線色, 1 線太
    double gdPointPriScale = 1;
    short gnSelmWFlg = 0;
    QStringList lstW, lstSelmW, lstCol;

    QComboBox* cmbPrinter = nullptr;
    QLabel* lblScale = nullptr;
    QComboBox* cmbScale = nullptr;
    QRadioButton* optMode[2] = {};   // 0 全画面, 1 縮尺指定
    QLineEdit* imScale = nullptr;
    QLineEdit* imOfSet[2] = {};
    frmFilePrintLW* LineWidths = nullptr;
    frmFilePrintCol* Colours = nullptr;

    // Short side in millimetres of an A or B paper ("A3", "B4"), 0 for any other name.
    static double PaperShortSide(const QString& name);
    // The factor of a scale text: "a/b" gives a ÷ b, a number itself; 0 for anything else.
    static double ScaleFactor(const QString& text);

    void cmbScaleClick();
    void cmbPrinterClick();
    void cmdProperty();
    void cmdLineSet(int index);
    void cmdOk();
    void cmdCancel();

private:
    void loadOffsets();
    QString offsetSection() const;
    QString openingPrinter_;
    QByteArray openingDevMode_;
    bool ready_ = false;
    bool offsetsChanged_ = false;
    int paperIndex_ = 0;
    QGroupBox* modeFrame_ = nullptr;
};
