#pragma once
// The quantity take-off as the sheet calculation calls it, and its fixture tables. Until the
// take-off itself is built, a fixed materials grid stands in for what it takes off a drawing.
#include <QString>

class DRAW2;
class TExGrid;
class TGridCalc;

// The take-off record of one part.
struct TKIGU {
    QString file;
    QString ident; // 識別名
    QString name;  // 名称
    QString bore;  // 口径
    QString sum;   // 集計
    int attr = 0;  // 1 新設, 2 既設, 3 撤去
    double quantity = 0;
    double length = 0;
    double offsetLength = 0;
    double spigotLength = 0;
};

// Fills grid with the materials of drawing (flag 1 from the sheet calculation).
void hiroidasiMain(TGridCalc* calc, TExGrid* grid, DRAW2* drawing, const QString& param, int flag);

// The three fixture tables: record index, or the table's shared empty record outside it.
const TKIGU& kiguAt(int index);
const TKIGU& kigu2At(int index);
const TKIGU& kigu3At(int index);

// The tables' room and their fill, for the take-off; false when a table is full.
constexpr int kKiguTableSize = 1024;
bool kiguAdd(int table, const TKIGU& record);
void kiguClear();
