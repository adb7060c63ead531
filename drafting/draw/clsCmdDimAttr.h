#pragma once
// Command 262 "寸法属性変更": collected dimensions in the dimension style dialog, showing what
// they share; 確定 makes each again with the attributes set and its own values of the blank
// ones, a numeric value formatted anew.
#include "clsCmdSetPick.h"

#include "data/mdlZsh2.h"

class frmSettingDim;

class clsCmdDimAttr : public clsCmdSetPick {
public:
    clsCmdDimAttr();

    // A numeric text in millimetres by the record's unit; another text as it was.
    static QString ToMillimetres(const QString& text, const mdlZsh2::DimensionAttrRecord& rec);
    // The value of the text (of the points by the kind code when the text is empty) formatted
    // with the record's unit, mark, separator and leading zero and the control's current
    // decimals, rounding, zero suppression, marks, prefix and suffix.
    static QString FormatDimensionValueForKind(const mdlZsh2::DimensionAttrRecord& rec, int kindCode, double x1,
                                               double y1, double x2, double y2, const QString& text,
                                               const PwDocument& d);

protected:
    bool Action() override { return ApplyDimensionAttributes(); }

private:
    void prepare(frmSettingDim& dlg, const std::vector<int>& list);
    bool ApplyDimensionAttributes();
};
