#pragma once
// What the text commands share on top of the drawing frame: the text strip and the text entry
// dialog, the hidden ghost that follows the cursor, the placing step (attributes, layer, add,
// pop-in, history, count-up) and the rotate and base-point keys.
#include "clsCmdDraw.h"

class frmDrawString;
class frmMakeText;

class clsCmdText : public clsCmdDraw {
public:
    ~clsCmdText() override;
    // Docks the text strip and shows the text entry dialog; never ends the command.
    bool Execute(FrmDraw* Form) override;

    // The first prompt of every command that takes its text from the dialog.
    static QString askTextPrompt();
    // The start and end points of an elliptic arc from polar angles (degrees from the x axis);
    // an end angle above 360 comes back less 360. The region pop-out uses it.
    static void EllipseArcEndPoints(double cx, double cy, double rotation, double startAngle, double& endAngle,
                                    double a, double b, double& xs, double& ys, double& xe, double& ye);

protected:
    clsCmdText(const QString& title, const QString& placePrompt);

    // The strip's controls the command shows or hides once it is docked.
    virtual void PrepareStrip(frmDrawString&) {}
    // The text entry dialog's answers and the strip's keys; false when the event is not one.
    bool TextEvent(Flags& f, short nEvtID, const QString& cString);
    // Rebuilds the hidden ghost from the dialog's text (kept when the box is empty).
    virtual bool BuildTextGhost();
    // The placing frame around one add call; add answers the new element number (0 failed).
    bool PlaceWith(const std::function<int(PwDocument&)>& add, bool leader);
    // After a placement: stay for the next one ("連続") or ask for a new text.
    void ContinueOrRestart(Flags& f);
    void EndCommand(bool bEnd) override;

    bool continuous() const;
    QString layerName() const;

    QString placePrompt_;
    QString text_;
    int ghost_ = 0;
    double handleX_ = 0, handleY_ = 0, dragAngle_ = 0;
    frmDrawString* strip_ = nullptr;
    frmMakeText* dialog_ = nullptr;

private:
    void closeForms();
};
