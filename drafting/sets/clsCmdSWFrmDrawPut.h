#pragma once
// 図面配置: the whole content of another drawing of the project copied into the current one as
// plain figures, its user layers mapped onto this drawing's by name, dragged at a chosen angle
// and scale and dropped at a point.
#include "core/clsCommand.h"

#include <QString>
#include <array>
#include <vector>

class frmSWFrmDrawPut;
class Plotweaver;

class clsCmdSWFrmDrawPut : public clsCommand {
public:
    static constexpr int Number = 1003;
    clsCmdSWFrmDrawPut();
    ~clsCmdSWFrmDrawPut() override;
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

    // The user-layer mapping of one placement.
    struct LayerMap {
        std::vector<std::pair<int, QString>> Used;   // source layers with figures, ascending
        std::array<int, 256> Target;                 // -1 none
        std::vector<std::pair<short, QString>> ToName;
        bool Shortage = false;
        LayerMap() { Target.fill(-1); }
    };
    // Layers 50-255: the source's used layers go to the current drawing's layer of the same name
    // (case ignored), else to its next free layer, else to layer 253.
    static LayerMap MapLayers(::Plotweaver* work, ::Plotweaver* current);

private:
    bool chooseAndPrepare();
    bool endCommand(bool bEnd);
    double factor(bool& ok) const;
    frmSWFrmDrawPut* bar_ = nullptr;
    short sourceKind_ = -1;
    LayerMap map_;
    short hideMark_ = 1, hideType_ = 0, hideFlags_[2] = {-1, -1};
    double hideWidth_ = 0;
    std::vector<int> elements_;
    double baseX_ = 0, baseY_ = 0;
    bool placed_ = false;
};
