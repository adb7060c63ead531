#pragma once
// The document picker: lists the drawing documents of a folder with a preview, and creates
// and deletes document names.

#include <QDialog>
#include <QImage>
#include <QString>

class DRAW2;
class QTableWidget;
class QCheckBox;
class QLabel;

class TFormDocSelect : public QDialog {
public:
    explicit TFormDocSelect(QWidget* owner = nullptr);
    ~TFormDocSelect() override;

    void SetFileView(const QString& dir, const QString& mask);
    void MNpReadClick();
    void NpGridSelectCell(int col, int row);
    void NpNewButtonClick();
    void NpDelButtonClick();
    void Button3Click();
    void Button4Click();
    void drawView();
    void previewPress(double x, double y);
    void previewMove(double x, double y);
    void previewRelease();

    double MouseX = 0, MouseY = 0;
    int Dragging = 0;
    QString FileDir, FileMask, FileFilter, FileName;
    DRAW2* Drawing = nullptr;
    double ViewScale = 1.0;
    double ViewX = 0, ViewY = 0;
    int apptype = 0;   // 16 asks for a floor-plan name

    QTableWidget* NpGrid = nullptr;
    QCheckBox* CheckPreview = nullptr;
    QLabel* Image = nullptr;
    QImage bitmap{320, 200, QImage::Format_ARGB32};

private:
    QString askName(const QString& proposal, bool& ok);
    QString dirWithSeparator() const;
};
