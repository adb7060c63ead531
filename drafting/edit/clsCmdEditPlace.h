#pragma once
// What the move and copy commands share: the selection steps through the strip's filter, the
// base point, a ghost that follows the cursor and turns or flips by key, one placement per
// target click and a history that "119" takes back one placement at a time.
#include "core/clsCommand.h"

#include <QPointer>
#include <functional>
#include <vector>

class frmEditTrim;
class PwDocument;

struct PlacementStep {
    std::vector<int> Elements;
    double X = 0, Y = 0;
    double Scale = 1;  // the scale this placement applied
};

class clsCmdEditPlace : public clsCommand {
public:
    struct Texts {
        QString Title, First, Corner, Base, Target;
    };
    explicit clsCmdEditPlace(Texts texts);
    ~clsCmdEditPlace() override;
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

    static void SetResetControlState(std::function<void()> reset);

protected:
    // Copies the current figures to the target; True when the placement was made.
    bool Place();
    virtual bool Moves() const = 0;
    // Which of the move or copy defaults of the general settings the strip starts from.
    virtual int DefaultsIndex() const { return 0; }
    virtual void EndCommand(bool bEnd);
    void endCommon(bool bEnd);
    // Commands with steps of their own after the selection take every event here first; True
    // when handled.
    virtual bool StepEvent(short, const QString&, double, short, double&, double&) { return false; }
    // The selection is complete: the first step after it.
    virtual void toPlacement();
    // The move's series committed: records of the last placement, the rest deleted.
    void commitMove();
    // Hidden pipes of the groups of the placements from entry `from` on drawn again.
    void refreshPlaced(size_t from);
    // The top placement deleted and the one below made current, shown and selected.
    void takeBackTop();
    short filter() const;
    double comboScale() const;
    void ghost();
    void recordScale();
    // A pick is snapped (False after a beep when it cannot be); other buttons pass as they are.
    static bool snapped(short nButton, double& x, double& y);
    static void angleMode(bool on);
    static void keyInput(bool on);
    // The failure box of the command: its title and "に失敗しました。".
    void failed() const;
    std::vector<int> selection() const;
    // The copies' cut at the window ("切取"); the row copy reads it only at the second corner.
    bool cutOn() const;
    virtual bool CutFromFirstClick() const { return true; }
    void cutAtWindow(double x2, double y2);
    // The elements the control's last copy or move made (a group record keeps its own, so it
    // has no number there).
    static std::vector<int> updatedElements();
    static int lastElementNo();

    short step_ = 0;
    double x1_ = 0, y1_ = 0;
    double baseX_ = 0, baseY_ = 0, targetX_ = 0, targetY_ = 0;
    double angle_ = 0, scale_ = 1;
    bool mirror_ = false;
    double firstScale_ = -2;
    std::vector<int> current_;
    std::vector<int> picks_;
    std::vector<PlacementStep> history_;
    std::vector<int> cutPieces_;  // temporary pieces cut at the window, deleted at the end
    QPointer<frmEditTrim> bar_;
    Texts texts_;

private:
    void selected(bool afterWindow);
    void stepBack();
    void restartGuidance();
    // The strip's first "__subDlgUP__": the command's defaults, then what the strip remembers.
    void initStrip();
    // A later one at the target step: the ghost again at the strip's scale.
    void applyStripScale();
    bool stripReady_ = false;
};
