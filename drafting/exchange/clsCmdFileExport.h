#pragma once
// 外部ﾌｧｲﾙ書出: a window of the current drawing written to a foreign file. The picked figures are
// copied into a hidden control, their pipes, fixtures and sumps become plain figures there, and
// that control writes DXF, Jw_cad or SXF; a bitmap is the screen image of the window.
#include "core/clsCommand.h"

#include <QString>

#include <memory>
#include <vector>

class Plotweaver;

class clsCmdFileExport : public clsCommand {
public:
    static constexpr int Number = 101;
    // 101 offers every kind but DWG; 130-137 one kind each.
    static const std::vector<int>& Numbers();
    explicit clsCmdFileExport(int number = Number);
    ~clsCmdFileExport() override;
    bool Execute(FrmDraw* Form) override;
    bool EventAction(FrmDraw* Form, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                     double& dY) override;

    // The save-dialog filter of a command number, bars between description and pattern.
    static QString Filter(int number);
    // Pen number (1-10) for each of the 32 palette colours; jww offers pens 1-10, else 1-6.
    static std::vector<int> JwcColourMap(const std::vector<long long>& palette, bool jww);
    // Control line type i to Jw_cad line type 1 + (i mod 7).
    static std::vector<int> JwcLineTypeMap();
    // SXF paper code (0-4 for A0-A4, 9 free) and orientation (-1 landscape, 0 portrait).
    static void SxfPaper(const QString& paperName, int& code, int& orientation);

    // The hidden control the last export wrote (tests read it back).
    ::Plotweaver* HiddenControl() const { return pw_.get(); }

private:
    void restart();
    void endCommand();
    void selectWindow();
    void toggleAt(double x, double y);
    // Copy, choose, map and write; False after a cancel (the command restarts).
    bool exportSelection();
    bool copyToHidden();
    bool write(const QString& path, const QString& kind);

    int number_;
    short step_ = 0;
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    std::vector<int> picks_;
    std::unique_ptr<::Plotweaver> pw_;
};
