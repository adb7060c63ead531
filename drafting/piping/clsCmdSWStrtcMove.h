#pragma once
// Command 1046 "配管移動": slides a junction along a pipe run (the picked end moves, pipes in
// line with the base are stretched, branches beyond it carried along), or slides a part along
// the straight pipe it stands on, the pipes at its outlets following it.
#include "clsCmdSWStrtc.h"

#include <vector>

class clsCmdSWStrtcMove : public clsCmdSWStrtc {
public:
    clsCmdSWStrtcMove();
    bool PickBaseMember(double& x, double& y, bool toggle) override;

    // The part's elements selected, its base point and the first straight pipe standing there.
    bool FindPartAxisPipe(const QString& part, QString& pipe, double& x, double& y);
    bool CollectPartAttachedPipes(const QString& part);
    bool RepairJointsAfterPartMove(double angle, double distance);

    struct AttachedPipe {
        QString GroupName;
        short Code = 0;
        int AxisElement = 0;
        short End = 0;
    };
    const std::vector<AttachedPipe>& AttachedPipeList() const { return attached_; }

protected:
    bool RunPass(double x, double y) override;
    bool MovePart(double x, double y, bool& failed) override;
    QStringList& ListedMembers() override { return pass_.SelectedNames; }
    void ClearOwnLists() override;

private:
    std::vector<int> partElements_;
    struct MarkerPoint {
        double X = 0, Y = 0;
        short Code = 0;
    };
    std::vector<MarkerPoint> points_;
    std::vector<AttachedPipe> attached_;
    int baseAxis_ = 0;
};
