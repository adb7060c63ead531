#pragma once
// The document picker: lists the drawing documents of a folder with a preview, and creates
// and deletes document names.

#include <QDialog>
#include <QImage>
#include <QString>

class DRAW2;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;
class TExGrid;

class TFormDocSelect : public QDialog {
public:
    explicit TFormDocSelect(QWidget* owner = nullptr);
    ~TFormDocSelect() override;

    void SetFileView(const QString& dir, const QString& mask);
    void MNpReadClick();
    void MUpdateGridClick();
    void NpPanelResize();
    void NpGridSelectCell(int col, int row);
    void NpNewButtonClick();
    void NpDelButtonClick();
    void Button3Click();
    void Button4Click();
    void drawView();
    void previewPress(double x, double y);
    void previewMove(double x, double y);
    void previewRelease();
    // Every way of closing the window ends here (OK, cancel, the close button): the preview
    // drawing goes, the chosen name stays.
    void done(int r) override;

    double MouseX = 0, MouseY = 0;
    int Dragging = 0;
    QString FileDir, FileMask, FileFilter, FileName;
    DRAW2* Drawing = nullptr;
    double ViewScale = 1.0;
    double ViewX = 0, ViewY = 0;

    // The floor-plan name panel of application kind 16: "平面図－" n "階" m. The edits with
    // up-down buttons are spin boxes.
    QWidget* HouseNewPanel = nullptr;
    QLineEdit* HouseNewEdit1 = nullptr;
    QSpinBox* HouseNewEdit2 = nullptr;
    QLineEdit* HouseNewEdit3 = nullptr;
    QSpinBox* HouseNewEdit4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;

    QWidget* NpPanel = nullptr;
    QWidget* NpMenuPanel = nullptr;
    TExGrid* NpGrid = nullptr;
    QLabel* NpViewPanel = nullptr;
    QCheckBox* CheckPreview = nullptr;
    QLabel* Image = nullptr;
    QImage bitmap{320, 200, QImage::Format_ARGB32};

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QString askName(const QString& proposal, bool& ok);
    bool askFloorPlanName(QString& name);
    QString dirWithSeparator() const;
    bool listed(const QString& name) const;
};
