#pragma once
// The delete strip: cut at the window edge, delete outside the window, leave main pipes, and
// the element filter.
#include <QWidget>

class QCheckBox;
class QRadioButton;

class frmEditDelete : public QWidget {
    Q_OBJECT
public:
    explicit frmEditDelete(QWidget* parent = nullptr);
    ~frmEditDelete() override;

    short gnValue = 0;
    QCheckBox *chkNorTrim = nullptr, *chkOutArea = nullptr, *chkMainPipePick = nullptr;
    QRadioButton* opt1[5] = {};

private:
    void applyRules();
};
