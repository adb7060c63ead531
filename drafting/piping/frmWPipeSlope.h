#pragma once
// The slope dialog of a water pipe: the levels of what each end connects to and the pipe's
// difference from them. OK writes the pipe's start and end heights and its slope flag, or in
// part-edit mode only hands them back.
#include "special/mdlSelmPipe.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmWPipeSlope : public QDialog {
    Q_OBJECT
public:
    explicit frmWPipeSlope(QWidget* parent = nullptr);
    ~frmWPipeSlope() override;

    bool gbOK = false;
    bool gbPartEdit = false;
    double gdPipeHeight = 0, gdEpntHeight = 0;
    short gnSlopeFlg = 0;

    // Loads the pipe group; a numeric pipeGL replaces the pipe's ground level for this dialog.
    bool SettingEditUpdnInf(const QString& cPipeGroup, const QString& cPipeGL);

    // The start and end heights the seven boxes give, and the slope flag of the two.
    void ComputeHeights(double& start, double& end, short& flag) const;
    bool Swapped() const { return swapped_; }
    bool PipeLoaded() const { return pipeLoaded_; }

    QLabel* lblKind[2] = {};
    QLabel* lblPipe[2] = {};
    QLabel* lblType[4] = {};
    QLabel* lblSlope[2] = {};
    QLabel* lblPipeName = nullptr;
    QLineEdit* imnHeight[7] = {};
    QLabel* lblPoint[7] = {};
    QPushButton *cmdOk = nullptr, *cmdCancel = nullptr, *cmdClear = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void ResetInfoLabels();
    void onOk();
    void onClear();
    double box(int i) const;
    void setBox(int i, double v);
    bool endLevel(double x, double y, int heightBox, int glBox, bool& connected);

    bool formLoaded_ = false;
    bool pipeLoaded_ = false;
    QString group_;
    short code_ = 0;
    mdlSelmPipe::PipeRecord rec_;
    bool connected_[2] = {false, false};
    bool swapped_ = false;
};
