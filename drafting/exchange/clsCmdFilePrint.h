#pragma once
// 図面印刷: the print dialog, then a paper-sized frame placed on the drawing; prints from the
// frame's lower-left corner at the chosen scale with the print widths and colours, and gives the
// drawing its own palette, widths and visibility back afterwards.
#include "core/clsCommand.h"

#include <QStringList>

class Plotweaver;

class clsCmdFilePrint : public clsCommand {
public:
    static constexpr int Number = 113;
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

    // The frame placed on the drawing: the printable area divided by the scale.
    double FrameWidth() const { return frameW_; }
    double FrameHeight() const { return frameH_; }

    struct PrintSettings {
        double PointScale = 1;
        QStringList Widths, SelmWidths, Colours;
        bool SelmOn = false;
        bool ByWidthNumber = false;
        double Scale = 0;   // paper mm per drawing unit; 0 fits the rectangle
    };
    // Prints the rectangle on the program's printer; the control comes back as it was, also when
    // printing fails.
    static bool PrintArea(::Plotweaver* pw, const PrintSettings& s, double x1, double y1, double x2, double y2);

private:
    bool printFrom(double x, double y, bool withOffset);
    PrintSettings settings_;
    double frameW_ = 0, frameH_ = 0;
    double offX_ = 0, offY_ = 0;
};
