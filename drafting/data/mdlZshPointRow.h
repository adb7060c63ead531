#pragma once
// Polygon selection by a row of clicked points: one program-wide row, a rubber band through its
// points, and the selection of what lies inside it filtered by the running command.
#include <vector>

class Plotweaver;

namespace mdlZshPointRow {

inline constexpr int PointRowRoom = 101;  // points 0-100 after a reset; the row grows past it

struct PointRow {
    short Count = 0;
    std::vector<double> X = std::vector<double>(PointRowRoom, 0.0), Y = std::vector<double>(PointRowRoom, 0.0);
    short StartPrompted = 0;
};
PointRow& Row();

// finish -1: the right click that ends the row; 0: a point. command -1: the running command's
// own number, written back.
bool PickPointRow(short finish, double x, double y, short& command, ::Plotweaver* control = nullptr);
bool FilterSelectionByCommand(short command, ::Plotweaver* control = nullptr);
void PointListBackStep(::Plotweaver* control);
void ResetPointRowSelection(bool prompt);
void GetStoredPointRow(short& count, std::vector<double>& x, std::vector<double>& y);
void RepeatPointRowPrompt();
// Points in the current row.
int GetPointRowCount();

}  // namespace mdlZshPointRow
