#pragma once
// The strip docked while an imported image waits for its rectangle.
#include <QWidget>

class QCheckBox;

class frmFileImport : public QWidget {
    Q_OBJECT
public:
    explicit frmFileImport(QWidget* parent = nullptr);
    QCheckBox* chkImageLayer = nullptr;
};
