#pragma once
// The collection the text attribute, explode and dimension explode commands share: a click
// takes what lies under it, a click on empty space starts a window, further clicks add or remove
// (when the settings ask for it), and a point row replaces click and window. The command's
// action runs on the collected selection.
#include "clsCmdDraw.h"

class clsCmdSetPick : public clsCmdDraw {
public:
    enum Variant : short { Texts = 0, Dimensions = 1, Figures = 2 };

protected:
    struct Prompts {
        QString first, corner2, addRemove;
    };
    // attribute: a window that catches nothing asks for the first corner again instead of
    // restarting; keyOn: key input on at the start and every restart.
    clsCmdSetPick(int number, const QString& title, const Prompts& prompts, Variant variant, bool keyOn,
                  bool attribute = false);

    // What runs on the collected selection; False shows the failure box.
    virtual bool Action() = 0;
    // Before the action when it follows a window or a confirm.
    virtual void BeforeConfirmedAction() {}

    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;
    void EndCommand(bool bEnd) override;

    // keep False: the selection becomes what lies at the corners, filtered by the variant; keep
    // True: the elements there are toggled. picked_ lists the newly taken ones.
    bool SelectWindowToggle(bool keep, const Vd& xs, const Vd& ys);

    const int number_;
    const Prompts prompts_;
    const Variant variant_;
    const bool keyOn_;
    const bool attribute_;

private:
    void act(Flags& f, bool confirmed);
    void afterCollect(Flags& f, bool confirmed);
    double x1_ = 0, y1_ = 0;
};
