/*
 * Computes a design water flow by one of four methods and checks a calculation sheet row by row.
 * CalcDesignFlow picks the formula from the method number, takes a missing rate from
 * GetSimultaneousUseRate and reads its constants from the current work file's notation for the
 * active work kind. Input outside a formula's range gives 0, in several cases after a warning box.
 * The texts of AccessFlowCalcText live in memory only.
 */
#include "mdlFlowCalc.h"

#include "mdlSystemPath.h"
#include "mdlWorkFile.h"
#include "sys/MessageService.h"

#include <cmath>

namespace mdlFlowCalc {

namespace {
QStringList g_texts;
const QString kTitle = QStringLiteral("水量計算");

void warn(const QString& text) { psys::MessageBox(text, kTitle, psys::MB_OK | psys::MB_ICONWARNING); }

double flowConstant(double (*pick)(const mdlWorkFile::FlowCalcConstants&))
{
    return pick(mdlWorkFile::GetFlowCalcConstants(mdlWorkFile::Current().Notation[mdlSystemPath::WorkKind()]));
}
} // namespace

double GetSimultaneousUseRate(int n)
{
    if (n <= 0) return 0;
    if (n <= 3) return 1.0;
    if (n <= 10) return 0.9;
    if (n <= 20) return 0.8;
    if (n <= 30) return 0.7;
    if (n <= 40) return 0.65;
    if (n <= 60) return 0.6;
    if (n <= 80) return 0.55;
    if (n <= 100) return 0.5;
    // Steps of 20 households to the nearest whole: 110 gives 0.5, which goes to 0 and keeps 0.50,
    // while 130 gives 1.5, which goes to 2 and makes 0.40. 289 gives 9.45, so 9 steps and 0.05;
    // 290 gives 9.5, so 10 steps and 0.
    const double steps = std::nearbyint((n - 100) / 20.0);   // halves to even
    return std::max(0.0, (50.0 - 5.0 * steps) / 100.0);
}

double CalcDesignFlow(int& method, int& n, double& w, bool& multiply, bool& personsGiven, double& p, double& r)
{
    switch (method) {
    case 1: {
        // The table rate is written back through r, so the caller sees the rate that was used. A
        // count of 0 or less also gets rate 0, but returns 0 without the warning.
        if (std::fabs(r) < 0.0001) {
            r = GetSimultaneousUseRate(n);
            // Past 289 households the table gives no rate; a zero or negative flow would follow.
            if (r <= 0 && n > 0) {
                warn(QStringLiteral("戸数が計算の条件に当てはまりません。290戸以上は対象外です"));
                return 0;
            }
        }
        // With n = 10, w = 20 and r = 0.9 the result is 180 when multiply is set and 18 when w
        // already stands for the whole.
        return multiply ? n * w * r : w * r;
    }
    case 2:
    case 3: {
        if (n >= 600) {
            warn(QStringLiteral("戸数が計算の条件に当てはまりません。600戸以上は対象外です"));
            return 0;
        }
        const double k = method == 2 ? flowConstant([](const mdlWorkFile::FlowCalcConstants& c) { return c.dBLOneRoomPer; }) : 1.0;
        // The two curves nearly meet at the change: 9 households give about 86.7 and 10 about
        // 88.9, before the factor k.
        if (n >= 10)
            return 19.0 * std::pow(n, 0.67) * k;
        if (n >= 1)
            return 42.0 * std::pow(n, 0.33) * k;
        return 0;
    }
    case 4: {
        const double persons = personsGiven ? p : n * flowConstant([](const mdlWorkFile::FlowCalcConstants& c) { return c.dManPerHouse; });
        // p is a double, so a value between 0 and 1 is possible; it fits neither range and ends in
        // the warning like 0 does.
        if (persons >= 1 && persons <= 30)
            return 26.0 * std::pow(persons, 0.36);
        if (persons > 30)
            return 15.2 * std::pow(persons, 0.51);
        warn(QStringLiteral("人数が計算の条件に当てはまりません。0人は対象外です"));
        return 0;
    }
    default:
        return 0;
    }
}

bool CheckFlowCalcGrid(FlowCalcSheet& sheet)
{
    for (int row = 1; row <= sheet.maxRows(); ++row) {
        const QString c2 = sheet.text(row, 2).trimmed();
        // A total row may leave the section in column 1 empty, a subtotal row may not. Both are
        // excused from bore, length and flow.
        const bool total = c2.compare(QStringLiteral("合計"), Qt::CaseInsensitive) == 0;
        const bool subtotal = c2.compare(QStringLiteral("小計"), Qt::CaseInsensitive) == 0;
        QString message;
        if (sheet.text(row, 1).trimmed().isEmpty() && !total)
            message = QStringLiteral("行目の区間を入力してください。");
        else if (c2.isEmpty())
            message = QStringLiteral("行目の部品名を入力してください。");
        else if (!total && !subtotal && sheet.text(row, 4).trimmed().isEmpty())
            message = QStringLiteral("行目の口径を入力してください。");
        else if (!total && !subtotal && sheet.text(row, 5).trimmed().isEmpty() && sheet.text(row, 6).trimmed().isEmpty())
            message = QStringLiteral("行目の実延長か器具換算長のどちらかを入力してください。");
        // A flow the sheet computes itself need not be typed.
        else if (!total && !subtotal && sheet.text(row, 11).trimmed().isEmpty() && !sheet.flowComputed(row))
            message = QStringLiteral("行目の流量(㍑/分)を入力してください。");
        if (message.isEmpty())
            continue;
        // The row is tinted only while the box is up; its old colour is put back so the check
        // leaves the sheet as it was.
        const QColor old = sheet.rowColour(row);
        sheet.setRowColour(row, QColor(255, 128, 128));
        psys::MessageBox(QString::number(row) + message, QStringLiteral("流量計算エラー"), psys::MB_OK | psys::MB_ICONWARNING);
        sheet.setRowColour(row, old);
        return false;
    }
    return true;
}

bool GetFlowCalcTable(int& count, QStringList& names, QVector<double>& values, bool)
{
    count = 0;
    names.clear();
    values.clear();
    return false;
}

bool AccessFlowCalcItem(int, int, QString&, QString&) { return false; }

QString AccessFlowCalcText(int mode, int index, const QString& text)
{
    if (index < 0)
        return QString();
    if (mode == 1) {
        // Writing past the end pads with empty texts: index 5 in an empty list makes six entries.
        // Reading past the end gives "" and adds nothing.
        while (g_texts.size() <= index)
            g_texts << QString();
        g_texts[index] = text;
        return text;
    }
    return g_texts.value(index);
}

bool RefreshFlowDrawing() { return false; }

} // namespace mdlFlowCalc
