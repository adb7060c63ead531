/*
 * Declares the drawing area's hatching widgets: two strips built as plain widgets and one dialog.
 * Each strip carries its own gnHatchTipe and opt1 buttons, so a choice in one does not by itself
 * reach the other.
 */
#pragma once
// The hatching strip: pattern with a preview, scale, angle, colour and the input kind; the
// hole strip of hatching and paint; the larger preview window.
#include <QDialog>
#include <QWidget>

class QPushButton;
class QRadioButton;
class Plotweaver;
class StripCombo;

class frmDrawHatch : public QWidget {
    Q_OBJECT
public:
    explicit frmDrawHatch(QWidget* parent = nullptr);
    ~frmDrawHatch() override;

    QString gcInifPath, gcHatchName;
    short gnHatchTipe = 0, gnColor = 0;

    void DrawPreview();
    void ChoosePattern();
    void ShowLargePreview();
    // Static, with the form handed in as a plain QWidget, the same shape as
    // frmDrawPaint::PersistValues, which a DialogRule stores as its Custom handler.
    static void PersistValues(QWidget* form, bool restore, const QString& section);

    QPushButton *cmbSelectHatch = nullptr, *btnHatchCol = nullptr, *cmdView = nullptr, *Command1 = nullptr;
    Plotweaver* PW = nullptr;
    StripCombo* imnHatch[2] = {};
    QRadioButton* opt1[3] = {};
    StripCombo *cmbNorHatch = nullptr, *cmbHatch = nullptr;

private:
    bool loaded_ = false;
};

class frmDrawHatchEdit : public QWidget {
    Q_OBJECT
public:
    explicit frmDrawHatchEdit(QWidget* parent = nullptr);
    ~frmDrawHatchEdit() override;
    short gnHatchTipe = 0;
    QRadioButton* opt1[3] = {};

private:
    bool loaded_ = false;
};

class frmDrawHatchView : public QDialog {
    Q_OBJECT
public:
    explicit frmDrawHatchView(QWidget* parent = nullptr);
    Plotweaver* PW = nullptr;
    QPushButton* cmdOK = nullptr;
    // Replaces the virtual QDialog::accept, so an OK reaches this class first.
    void accept() override;
};
