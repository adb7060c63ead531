#pragma once
// Command 253 "寸法値編集": a clicked dimension's value in the edit dialog; 確定 replaces the
// dimension by one of the same geometry with the new text and the edited attributes.
#include "clsCmdDimBase.h"

#include "data/mdlZsh2.h"

class clsCmdDimEdit : public clsCmdDimBase {
public:
    clsCmdDimEdit();

    // The value of a dimension text without prefix, suffix, marks, unit, blanks and commas.
    static QString StripDimensionText(const QString& text, const mdlZsh2::DimensionAttrRecord& rec);
    // The text of a typed value for a dimension of the kind: the control's current dimension
    // properties give decimals, rounding, marks, prefix and suffix; rec the unit, unit mark,
    // leading zero and separator.
    static QString ComposeDimensionText(int kind, const QString& typed, const PwDocument& d,
                                        const mdlZsh2::DimensionAttrRecord& rec);

protected:
    void Dispatch(Flags& f, short nEvtID, const QString& cString, double dValue, short nButton, double& dX,
                  double& dY) override;

private:
    bool EditDimension(int elm);
    int edited_ = 0;
};
