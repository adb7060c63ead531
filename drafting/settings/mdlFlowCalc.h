#pragma once
// The water-supply flow calculation helpers of the district work settings.
#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

namespace mdlFlowCalc {

// 1-3 households 1.0 … 81-100 0.5; above 100 the rate falls by 0.05 every 20 households.
// The rate never goes below 0 (0 = the table does not apply).
double GetSimultaneousUseRate(int households);

// method 1 同時使用戸数率, 2 BL one-room, 3 BL family, 4 persons. R is replaced by the table rate
// when |R| < 0.0001. Household counts the methods do not cover give a warning ("水量計算") and 0.
double CalcDesignFlow(int& method, int& households, double& waterUse, bool& multiply, bool& personsGiven,
                      double& persons, double& rate);

// The sheet the check runs over (rows and columns count from 1).
class FlowCalcSheet {
public:
    virtual ~FlowCalcSheet() = default;
    virtual int maxRows() const = 0;
    virtual QString text(int row, int col) const = 0;
    // The row's flow is computed by the sheet (typed-flow flag clear and households given).
    virtual bool flowComputed(int row) const = 0;
    virtual QColor rowColour(int row) const = 0;
    virtual void setRowColour(int row, const QColor& c) = 0;
};
// True when every row may be calculated; else the first incomplete row is shown in light red
// with a message ("流量計算エラー") and False.
bool CheckFlowCalcGrid(FlowCalcSheet& sheet);

// No operation fills the two tables, so both stay empty.
bool GetFlowCalcTable(int& count, QStringList& names, QVector<double>& values, bool second);
bool AccessFlowCalcItem(int mode, int item, QString& text1, QString& text2);
QString AccessFlowCalcText(int mode, int index, const QString& text = {});
bool RefreshFlowDrawing();

} // namespace mdlFlowCalc
