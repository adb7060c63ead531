#pragma once
// The width-line strip: a named width-line setting, the two widths, corner rounding, closed
// area and the base line's colour, line type and layer.
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class StripCombo;

class frmDrawDline : public QWidget {
    Q_OBJECT
public:
    explicit frmDrawDline(QWidget* parent = nullptr);
    ~frmDrawDline() override;

    short gnColor = 0, gnLine = 0;
    QString gcLayer;

    // The setting of that name from Settings.ini [LstDline]; nothing changes for an unknown name
    // or an empty value.
    void LoadSetting(const QString& name);
    void OpenSettings();
    static void PersistValues(QWidget* form, bool restore, const QString& section);

    StripCombo *cmbDline = nullptr, *cmbLineType = nullptr, *cmbLine = nullptr, *cmbLayer = nullptr;
    StripCombo* imtDline[3] = {};
    QCheckBox* ckDline[3] = {};
    QLabel* lblRadius = nullptr;
    QPushButton *btnColor = nullptr, *cmdDline = nullptr;
    QGroupBox *frmarc = nullptr, *frmLine = nullptr;

private:
    void fillNames();
    void baseLineChanged();
    QStringList names_;
};
