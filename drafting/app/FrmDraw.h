#pragma once
// The drawing window: a tab strip over the drawing controls, one control per drawing, in tab
// order. It routes each control's mouse and key events to the running command.
#include "settings/mdlManageFileIO.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class Plotweaver;
class QTabBar;

class FrmDraw : public QWidget, public mdlManageFileIO::DrawingStore {
    Q_OBJECT
public:
    explicit FrmDraw(QWidget* parent = nullptr);
    ~FrmDraw() override;

    // One control per drawing tab, in tab order.
    std::vector<::Plotweaver*> Plotweaver;
    short gnActPWIdx = 0;   // the control that received the last mouse event
    short gnActTabIdx = 0;  // the current tab's control
    double gdMsMoveX = 0, gdMsMoveY = 0;
    bool gbGrabUpDate = false;
    // While set, the pan button reaches the running command.
    bool FreeCursorMode = false;
    // Turning it on forgets a pan the pan button started.
    void SetFreeCursorMode(bool on);
    // While set, selecting a tab activates its drawing even when it is already selected.
    bool TabActivation = false;

    // Adds a tab with its own control; the index of the new control. Kind 4 is a print drawing.
    int AddDrawingTab(const QString& name, int kind = 0, int floor = 0, int indexInFloor = 0);
    int DrawingKindAt(int index) const;

    // The drawings as the saving services see them.
    int count() const override { return int(Plotweaver.size()); }
    QString name(int index) const override;
    bool isFrame(int index) const override { return DrawingKindAt(index) == 4; }
    bool isModified(int index) const override;
    void setModified(int index, bool modified) override;
    bool save(int index, const QString& path, QString* error) override;
    int currentIndex() const override { return gnActTabIdx; }
    bool currentFloorPosition(int& floor, int& indexInFloor) const override;
    bool RemoveDrawingTab(const QString& name);
    ::Plotweaver* ActiveControl() const;

    QString GetSelectedTabName() const;
    // names is sized count + 1, the last entry empty.
    int GetTabNames(QStringList& names) const;
    bool SetSelectTabName(const QString& name);
    void TabSelect(const QString& name);
    // mode 0 reads the tag text kept with the tab's control, 1 writes it.
    QString ControlTabTagInfo(int mode, const QString& tabName, const QString& text = {});
    int TabIndex(const QString& name) const;
    void RenameTab(int index, const QString& name);
    // The tab popup menu's rename: the name input, then the drawing and its file renamed.
    bool RenameTabByUser(int index);
    // Moves a tab with its control and drawing-table entry.
    void MoveTab(int from, int to);
    // Shows the named drawings side by side with the current one, laid out together; with none
    // (or only the current one) the current drawing is shown alone again.
    void ShowTogether(const QStringList& names);
    QStringList ShownTogether() const;

signals:
    void DrawingActivated(int index);
    // The mouse over a control, in drawing units.
    void CursorMoved(double x, double y);
    // The wheel over a control: 26 zooms in, 27 out, about the last mouse position.
    void WheelZoom(int number);
    void ControlKeyDown(int keyCode, int shift);

private:
    double grabUpdatePos_[2] = {0, 0};  // the snapped place of the grab update in progress
    void OnControlMouseDown(int index, int button, double x, double y);
    void connectControl(::Plotweaver* pw);
    int indexOf(const QObject* control) const;
    void activate(int index);
    // Shows the drawing the drawing table made current.
    void showCurrent(int index);

    void storePreviousView(::Plotweaver* pw);
    // A hidden tab's control is fitted while it has no real size yet; it is fitted again the
    // first time it is shown laid out, and never after, so a view the user set stays.
    bool eventFilter(QObject* watched, QEvent* event) override;
    std::vector<::Plotweaver*> fitPending_;
    bool panning_ = false;
    QPoint panPressPx_;
    double panArea_[4] = {0, 0, 0, 0};

    QTabBar* tabs_;
    QWidget* area_;                        // the controls' place, laid out by layoutControls
    std::vector<::Plotweaver*> together_;  // the drawings shown side by side, none when one is
    void applyVisibility();
    void layoutControls();
    QStringList tags_;
};
