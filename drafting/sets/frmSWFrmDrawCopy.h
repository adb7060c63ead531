#pragma once
// "階コピー": one floor's drawing copied into another floor's drawing; pipes, parts and risers
// are made anew from their records with their heights raised by the burial adjustment.
#include <QDialog>

class QCheckBox;
class QComboBox;
namespace pctl { class NumberBox; }

class frmSWFrmDrawCopy : public QDialog {
    Q_OBJECT
public:
    explicit frmSWFrmDrawCopy(QWidget* parent = nullptr);
    ~frmSWFrmDrawCopy() override;

    QComboBox* cmbTab[2] = {};   // 複写元, 複写先
    QCheckBox* ckClear = nullptr;
    pctl::NumberBox* imVal = nullptr;

    void cmdOk();
    void cmdCancel();

    // The copy itself; false when a drawing is missing or a special element could not be made
    // again (what was copied until then stays).
    static bool CopyFloor(const QString& sourceName, const QString& targetName, bool clear, double height);
};
