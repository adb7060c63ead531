#pragma once
// "他地区線種参照": the line types of the districts beside the current one, for either work
// kind, with a sample; "コピー" copies the chosen one into the current LineDef.Ini.
#include <QWidget>

class Form1;
class Plotweaver;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmOtLine : public QWidget {
    Q_OBJECT
public:
    explicit frmOtLine(Form1* main);

    void Load();
    void DistrictClicked();
    void PreviewOtherLineType();
    void CopyLineType();
    // Restore true places the window where it was last closed; false remembers the place.
    void OtherLineFormPosition(bool restore);
    // The source file of the chosen district and work kind ("" when none is chosen).
    QString SourceFile() const;

    Plotweaver* PW = nullptr;
    QRadioButton* optAppType[2] = {};
    QListWidget* lstChiku = nullptr;
    QListWidget* lstLine = nullptr;
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdClose = nullptr;

    bool loaded = false;
    int sourceSewer = 0;
    QString parentFolder;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void optionClicked(int i);
    Form1* main_;
    int shownRow_ = -1;  // the district whose line types the list shows
};
