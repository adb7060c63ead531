#pragma once
// The rubber band every point-taking command sets, the base-point cross of coordinate input and
// putting the temporary marks back after a view change.

class Plotweaver;

namespace mdlZshRubber {

// The rubber type last given to SetRubberBand (0: none); typed input reads it.
short& CurrentRubberType();
// The two mark lines of the base-point cross last drawn.
int* BaseMarkNumbers();

bool SetRubberBand(::Plotweaver* control, int fixedPoint, double x, double y, short rubberType, bool baseMark = true);
bool DrawBasePointMark(::Plotweaver* control, double x, double y);
// With markKeep (the control state's mark-keep flag) every mark is left standing.
void RedrawViewMarks(bool markKeep);

}  // namespace mdlZshRubber
