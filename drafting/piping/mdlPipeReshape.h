#pragma once
// The reshape engine of the pipe stretch and pipe move commands: one end of a base member is
// carried to a destination and everything connected beyond it follows, wave by wave. Members
// are never edited in place: each is re-created and the old/new element pairs are kept, so
// that the pass either deletes every old element or, when anything failed, every new one.
#include "special/mdlSelmPart.h"
#include "special/mdlSelmPipe.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class Plotweaver;

namespace mdlPipeReshape {

struct ReshapeMember {
    QString GroupName;
    short Code = 0;
    mdlSelmPipe::PipeRecord Pipe;
    mdlSelmPart::PartRecord Part;
    int AxisElement = 0;
    double X[2] = {0, 0}, Y[2] = {0, 0};
    double AxisAngle = 0;
    short PickedEnd = 0;
    double MoveAngle = 0, MoveDistance = 0;
};

struct WaveEntry {
    QString GroupName;
    short End = 0;  // 0 start, 1 end, 2 both
    int AxisElement = 0;
    double Angle = 0, Distance = 0;
};

// A part or riser record as it was before the pass rewrote it.
struct SavedRecord {
    QString GroupName;
    short Code = 0;
    bool Riser = false;
    mdlSelmPart::PartRecord Part;
    mdlSelmPart::RiserRecord RiserRec;
};

struct ReshapeWorkList {
    std::vector<WaveEntry> Entries;
    std::vector<int> OldElements, NewElements;
    std::vector<SavedRecord> Records;
};

enum class PassRules { Stretch, Move };

// What one command keeps for its passes.
struct ReshapePass {
    ::Plotweaver* Control = nullptr;
    PassRules Rules = PassRules::Stretch;
    ReshapeMember Base;
    QStringList VisitedList;
    QStringList RefreshList;
    QStringList StretchList;                  // stretch only
    QStringList SelectedNames;                // move only
    std::vector<ReshapeMember> SelectedMembers;
};

bool IsPipeCode(int code);
bool IsPartCode(int code);
bool IsRiserCode(int code);
bool IsHeaderCode(int code);

// done False only when the control could not be asked.
void CheckReshapeTarget(const ReshapeMember& member, double x, double y, bool& done, bool& accepted,
                        ::Plotweaver* control = nullptr);

bool CollectGroupsAt(::Plotweaver* control, double x, double y, double height, QStringList& names);
bool CollectLinkedGroups(::Plotweaver* control, double x, double y, double height, double farX, double farY,
                         QStringList& names);

// The vector that keeps something inside the stretched segment A-B at its share of the length.
bool ProportionalMarkerMove(::Plotweaver* control, int newAxis, double ax, double ay, double bx, double by,
                            const std::vector<double>& markerX, const std::vector<double>& markerY, double& angle,
                            double& distance);
bool ProportionalBranchMove(::Plotweaver* control, int newAxis, double ax, double ay, double bx, double by,
                            double cx, double cy, double dx, double dy, double& angle, double& distance);

// mode -1 moves the member whole, 0 or 1 stretches that end of a pipe's axis line.
bool MoveSpecialElm(ReshapePass& pass, const QString& name, short code, int axisElement, short& mode, double angle,
                    double distance, ReshapeWorkList& work);

// own: the member is the base and is re-created here by its end.
bool ReshapeLinkedMembers(ReshapePass& pass, const QString& name, int axisElement, short end, double angle,
                          double distance, ReshapeWorkList& work, std::vector<WaveEntry>& nextWave, bool own);

bool FollowConnectionPoint(ReshapePass& pass, double angle, double distance, double x, double y, double height,
                           bool crossing, double farX, double farY, ReshapeWorkList& work);

void ClassifyLinkedPipe(ReshapePass& pass, const QString& name, double x0, double y0, double x1, double y1,
                        bool septicTank, bool& follow, short& mode, bool& applyAtOnce);

bool StretchPipeRun(ReshapePass& pass, double x, double y);
bool MovePipeRun(ReshapePass& pass, double x, double y);

// Deletes the old elements on success, the new ones (and puts the records back) otherwise.
void CommitWorkList(::Plotweaver* control, ReshapeWorkList& work, bool success);

// The table entries of the re-created groups and their hidden pipes; the list is emptied.
void RefreshReshapedGroups(ReshapePass& pass);

// Asked before every element the engine makes; answering True makes that call fail as the
// control's would. Tests set it; the program leaves it empty.
std::function<bool(const char* call)>& ControlFaultHook();
bool ControlFails(const char* call);

}  // namespace mdlPipeReshape
