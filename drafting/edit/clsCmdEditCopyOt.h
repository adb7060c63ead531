#pragma once
// Command 337 "図形コピー" with two or more drawing windows visible: the ghost of the selection
// follows the cursor into any visible drawing, each click places a copy in the drawing under
// the cursor, and the copy is the source of the next click. Figures cross drawings through the
// control clipboard as hidden pastes, which every restart and the end remove again.
#include "clsCmdEditPlace.h"

#include <functional>

class Plotweaver;

class clsCmdEditCopyOt : public clsCmdEditPlace {
public:
    // What the drawing window knows: its drawing controls in tab order and the one under the
    // cursor. Unset, the drawing table's controls and its current drawing stand in.
    struct WindowServices {
        std::function<std::vector<::Plotweaver*>()> Controls;
        std::function<int()> ActiveIndex;
    };
    static void SetWindowServices(WindowServices services);

    clsCmdEditCopyOt();
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

    // Layers of the target that hold figures and have no name take the source's names.
    static short CopyLayerBrankNameLocal(::Plotweaver* source, ::Plotweaver* target);

    short Step() const { return step_; }
    int WorkingWindow() const { return work_; }

protected:
    bool Moves() const override { return false; }
    bool StepEvent(short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                   double& dY) override;
    void EndCommand(bool bEnd) override;

private:
    struct CopyWindowRecord {
        ::Plotweaver* Control = nullptr;
        bool Prepared = false;
        bool GhostPresent = false;     // Ghost holds hidden temporaries of this drawing
        std::vector<int> Pasted;       // the source window's selection, elsewhere hidden pastes
        double PasteX = 0, PasteY = 0;
        std::vector<int> Ghost;        // what the next click in this drawing copies
        std::vector<int> Definitions;  // part definitions pasted in
        bool Received = false;         // a copy was placed here
    };
    void followActive(double x, double y);
    void switchTo(int index, double x, double y);
    void basePoint(double x, double y);
    void target(short nButton, double x, double y);
    bool placeCopy();
    void takeBack();
    void changeScale();
    void showGhost();
    // Pastes the clipboard hidden at the base point; the added elements, empty on failure.
    std::vector<int> hiddenPaste(CopyWindowRecord& w, bool definitions = false);
    void dropGhost(CopyWindowRecord& w);
    void prepareWorking();
    static void removeTemporaries(::Plotweaver* pw, const std::vector<int>& elms);
    ::Plotweaver* working() const;

    std::vector<CopyWindowRecord> windows_;
    std::vector<int> levelWindows_;  // the window of each entry of history_
    int work_ = 0, source_ = 0, ghostSource_ = 0, lastActive_ = -1;
    std::vector<int> sourceList_;
    double sourceX_ = 0, sourceY_ = 0;
};
