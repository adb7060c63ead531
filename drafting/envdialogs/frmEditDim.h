#pragma once
// The dimension option strip: docked over the drawing while a dimension command runs, it shows
// and edits the current dimension settings that the command applies to each dimension.
#include <QString>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmEditDim : public QWidget {
    Q_OBJECT
public:
    // The settings of the strip that the dimension attribute record does not hold.
    struct Extras {
        double ParallelDist = 7;
        short Mode = 0;          // 0 水平, 1 垂直, 2 フリー
        short AllColours = 0;
        short FreeAngle = 0;
        short KeepLastValues = 0;
    };
    // The program's dimension defaults: copyDefaults puts them into the current dimension
    // settings, defaults answers the strip's part of them.
    static void SetDefaultsSource(std::function<void()> copyDefaults, std::function<Extras()> defaults);
    static Extras& CurrentExtras();

    // The strip of the running dimension command: loaded and docked, then unloaded and released.
    // extras: 1 the mode buttons, 2 集計, 4 the spacing, 8 自由角度.
    static void DockStrip(short extras);
    static void ReleaseStrip();
    static frmEditDim* Current();
    // What the commands read; without a strip: the current layer, no decimals, the free mode.
    static QString LayerText();
    static QString DecimalText();
    static short Mode();
    static bool Sum();
    static bool FreeAngle();
    static double ParallelSpacing();
    // The sizes typed into the strip go to the top of their lists.
    static void RememberHistories(bool series);

    explicit frmEditDim(QWidget* parent = nullptr);
    ~frmEditDim() override;

    // Load: the defaults, the lists, the values kept for the running command, then the display.
    void Load();
    void ShowDimStripValues();
    void StoreDimStripValues();
    // The series commands show these; laid out left to right.
    void ShowSeriesControls(bool sum);

    static void PersistValues(QWidget* form, bool restore, const QString& section);

    QComboBox *txtLetterHeight = nullptr, *txtDimDecimal = nullptr, *cmbFont = nullptr, *cmbDimArrType = nullptr,
              *cmbStrArw = nullptr, *txtSlineAng = nullptr, *cmbLayer = nullptr, *txtDimSpan = nullptr;
    QPushButton *cmdTxtColor = nullptr, *cmdArColor = nullptr, *cmdSetting = nullptr;
    QCheckBox *chkTextItalic = nullptr, *chkTanki = nullptr, *chkDimAllColorSet = nullptr, *chkDimSerFreeAng = nullptr,
              *chkSum = nullptr;
    QCheckBox* chkHoAri[2] = {};
    QRadioButton* optTani[3] = {};
    QRadioButton* optDimMode[3] = {};
    QLabel* lblDimSpan = nullptr;

    // A colour number on a button: its face and its "Tag".
    static void ShowColour(QPushButton* button, int number);
    // A font the table does not list is offered as it is, so that storing keeps it.
    static void ShowFont(QComboBox* combo, const QString& font);

private:
    void FillDimStripLists();
    void pickColour(QPushButton* button, int& slot);
    void otherSettings();
    void store();
    void storeAndFocus();
    void clampAngle();

    bool loaded_ = false;
    int commandNo_ = 0;    // the values are kept under the command the strip was loaded for
    int colours_[3] = {};  // text, arrow, line
};
