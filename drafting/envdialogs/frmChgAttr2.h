#pragma once
// "図形属性変更": the colour, line type, width, pitch and layer the selected figures shall get,
// and for hatchings the pattern, angle and scale. Every input can say "leave it as it is".
#include <QDialog>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class Plotweaver;

class frmChgAttr2 : public QDialog {
    Q_OBJECT
public:
    explicit frmChgAttr2(QWidget* parent = nullptr);

    short gnLayer = 0;
    short gnLineCol = -1;  // -1 leaves the colour
    QString gcName, gcFirstName;
    QString gcHatchName;
    QString gcInifPath;

    QLineEdit* txtLnWide = nullptr;
    QSpinBox* udLnWide = nullptr;
    QComboBox* imgcmbLnType = nullptr;  // items "1"-"13" are line types 0-12, "14" leaves it
    QLineEdit* txtLnPitch = nullptr;
    QPushButton* btnLineCol = nullptr;
    QLabel* lblLayer = nullptr;
    QComboBox* Combo1 = nullptr;        // layer names, an empty last entry leaves the layer
    QGroupBox* frmHatch = nullptr;
    QPushButton* cmdSelectHatch = nullptr;  // its "Tag" property holds the chosen pattern
    Plotweaver* HatchPW = nullptr;
    QLineEdit* imnHatch[2] = {nullptr, nullptr};  // angle, scale
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    static constexpr int kUnchangedLineType = 14;
    static const QString kUnchangedCaption;

    // The button face and caption of "unchanged", or the user colour k.
    void PaintColour(short k);
    bool ColourUnchanged() const { return gnLineCol < 0; }
    QString HatchTag() const;
    void SetHatchTag(const QString& name);

    void AddHatch();
    void ReadAttrChgRWDlgPosiAnData();
    void WriteAttrChgRWDlgPosiAnData();

    // "確定": checks the hatch fields, tells the running command and hides.
    void Confirm();
    void reject() override;

private:
    void fillLayers();
    void chooseColour();
    void chooseHatch();
    QString section() const;
};
