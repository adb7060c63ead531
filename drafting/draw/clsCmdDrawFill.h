#pragma once
// What the hatching, paint and hole commands share: the three input modes of an outline
// (figures, a window, a point list) chosen on their strip, the figure pick, the tracing of a
// closed outline through touching lines, arcs and polylines with the user's choice where it
// branches, and the clean-up at restart.
#include "clsCmdDraw.h"

class QRadioButton;
class QWidget;

class clsCmdDrawFill : public clsCmdDraw {
public:
    enum Mode : short { Figure = 0, Window = 1, PointList = 2 };

protected:
    clsCmdDrawFill(const QString& title, bool keyInput);

    // How an outline pick or a trace ended.
    enum class Outline { Nothing, Pending, Closed, Branch, Open, Figure };

    // The strip's mode property, its three buttons, and the first prompt of a mode.
    virtual short stripMode() const = 0;
    virtual void setStripMode(short mode) = 0;
    virtual QRadioButton* const* optionButtons() const = 0;
    virtual QString firstPrompt(short mode) const = 0;
    // The branch prompt; the hatching hole command's has no final blank.
    virtual QString branchPrompt() const;

    // Reads the strip's mode into the mode field; shows the mode's first prompt when asked.
    void readMode(bool prompt);
    void enableOptions(bool on);

    // The first figure of an outline at the click (or the chosen candidate when answer).
    Outline figurePick(double x, double y, bool answer, const Vi& kinds, bool floorLayersToo = false);
    // The add/remove click of figures that are outlines themselves.
    bool togglePick(double x, double y, const Vi& kinds, bool floorLayersToo = false);
    Outline TraceBoundaryChain(bool cont, int element);
    // A click in the branch step: confirm continues along the current candidate.
    Outline branchClick(bool confirm);
    void forgetBranch();

    // Point list.
    void firstListPoint(double x, double y, const QString& prompt);
    // False when the point lay too near the last one.
    bool furtherListPoint(double x, double y, const QString& prompt);
    // One point off the list (more than one listed); False when there is one or none.
    bool listBackStep(const QString& prompt);

    // The clean-up every restart and the end share; the command adds its own items first.
    void fillEndCommand(bool bEnd, const QString& prompt, bool keyInputOnRestart);

    short mode_ = 0;
    short runMode_ = 0;
    Vd x_, y_;  // point list, count = size
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    double pickX_ = 0, pickY_ = 0;
    bool keep_ = false;
    Vi chain_;
    Vi branch_;
    int branchIndex_ = 0;

private:
    void showBranch(bool normal);
};

inline const QString kFillAddRemove = QStringLiteral("追加または解除する図形を指定してください(右ｸﾘｯｸ:確定)");
inline const QString kFillFurtherPoints = QStringLiteral("点列の構成点を指定してください(右ｸﾘｯｸ:指定終了)");
inline const QString kFillFirstPoint = QStringLiteral("点列の始点を指定してください");
