#pragma once
// The strip of the label-text move: leader and underline switches, text height and angle, and
// the leader's arrow.
#include <QWidget>

class QCheckBox;
class StripCombo;

class frmEditTextMove : public QWidget {
    Q_OBJECT
public:
    explicit frmEditTextMove(QWidget* parent = nullptr);
    ~frmEditTextMove() override;
    QCheckBox* chkLine[2] = {};
    StripCombo *imTextHeight = nullptr, *imAngle = nullptr, *cmbStrArw = nullptr, *imArrowSize = nullptr;
    QCheckBox* chkKeepSetting = nullptr;
    static void PersistValues(QWidget* form, bool restore, const QString& section);
};
