#pragma once
// "自動配管(給水)": the options of the water automatic piping with a preview of the piping on a
// copy of the current drawing, and the per-part branch rows. OK writes PipeAutoSetting.ini.
#include "special/mdlSelmPipeWaterRoute.h"

#include <QColor>
#include <QDialog>
#include <QPoint>
#include <QString>

#include <vector>

class Plotweaver;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

class frmWPipeMakeAute : public QDialog {
    Q_OBJECT
public:
    explicit frmWPipeMakeAute(QWidget* parent = nullptr);
    ~frmWPipeMakeAute() override;

    short gnRet = 0;  // 1 after 確定

    void SetWPipeAutoInf(const QString& cMeterGroup, int nPolyCnt, const std::vector<double>& dPolyX,
                         const std::vector<double>& dPolyY, const std::vector<int>& nArc);

    void cmdRedraw_Click();
    void cmdOk_Click();
    void cmdCancel_Click();
    // The "参照..." buttons: 0 main pipe, 1 outdoor branch, 2 indoor branch.
    void cmdRef_Click(int which);
    // The button of a grid cell in column 1, 3 or 6 (columns counted from 1).
    void GridButton_Click(int row, int col);
    void GridPlacement_Changed(int row);
    void Tab_Changed(int page);

    // The grid's text of a cell (columns from 1) and its colour.
    QString GridText(int row, int col) const;
    void SetGridText(int row, int col, const QString& text);
    QColor GridColor(int row, int col) const;
    int GridRows() const;

    const mdlSelmPipeWater::WaterAutoPipingSettings& Settings() const { return rec_; }

    QRadioButton* optPipeRoot[3] = {};
    QCheckBox* chkHeaderFlg = nullptr;
    QLineEdit* imnWallPipeDist = nullptr;
    QCheckBox* chkWallPipeDistAdjust = nullptr;
    QLineEdit* imnMeterPipeOutLeng = nullptr;
    QLineEdit* imnMeterPipeLRLeng = nullptr;
    QLineEdit* imnMeterPipeReturnLeng = nullptr;
    QLineEdit* imPipeType = nullptr;
    QComboBox* cmbPipeCaliber = nullptr;
    QComboBox* cmbPipeHeight = nullptr;
    QLineEdit* imPartPipeType = nullptr;
    QComboBox* cmbPartPipeCaliber = nullptr;
    QComboBox* cmbPartPipeHeight = nullptr;
    QRadioButton* optHeaderType[3] = {};
    QRadioButton* optHeaderRType[2] = {};
    QLineEdit* imnHeaderR = nullptr;
    QLineEdit* imHeaderPartPipeType = nullptr;
    QComboBox* cmbHeaderPartPipeCaliber = nullptr;
    QComboBox* cmbHeaderPartPipeHeight = nullptr;
    QPushButton* cmdPipeTypeRef[3] = {};
    QTableWidget* vasPartPipeList = nullptr;
    QTabWidget* tabMain = nullptr;
    QGroupBox* frames[3] = {};
    Plotweaver* Preview = nullptr;
    QPushButton* cmdRedraw = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void buildControls();
    void loadPreview();
    void fillControls();
    void collectControls(mdlSelmPipeWater::WaterAutoPipingSettings& s) const;
    void appendGridRow(const mdlSelmPipeWater::AutoPipingPartRow& row);
    void colourRow(int row);
    void paintCell(int row, int col, const QColor& colour);
    bool checkGrid();
    QList<QComboBox*> combos() const;
    QString pickPipe(const QString& current);
    void route();

    mdlSelmPipeWater::WaterAutoPipingSettings rec_;
    QString meter_;
    int polyCnt_ = 0;
    std::vector<double> polyX_, polyY_;
    std::vector<int> arc_;
    double view_[4] = {0, 0, 0, 0};
    QPointF mouse_;
    QPointF panFrom_;
    bool panning_ = false;
};
