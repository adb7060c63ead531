#pragma once
// The drawing preview: the drawings of one folder, one at a time, fitted to the window, with a
// two-click zoom; nothing is edited.
#include "vorn150d/Vorndef.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class Plotweaver;
class QComboBox;
class QPushButton;

// The folder's drawings ("*.sdr;*.drf"), as the invisible file list of the window holds them.
struct TFileListBox {
    QString Directory;
    QStringList Items;
    void SetDirectory(const QString& folder);
};

class TPWPreview : public QWidget {
    Q_OBJECT
public:
    // appFolder: where the application record is looked for (the program's folder when empty).
    explicit TPWPreview(const QString& argument1 = {}, const QString& appFolder = {}, QWidget* parent = nullptr);
    ~TPWPreview() override;

    TAPPINFO App;
    QWidget* Panel1 = nullptr;
    QComboBox* FileCombo = nullptr;
    QPushButton* ButtonBack = nullptr;
    QPushButton* ButtonNext = nullptr;
    QPushButton* ButtonClose = nullptr;
    Plotweaver* PW = nullptr;
    TFileListBox FileListBox;
    // The file-open dialog (filter "sdr|*.sdr|drf|*.drf"); tests replace it.
    std::function<QString()> OpenDialog;

    int ClickCount = 0;
    double FirstX = 0;
    double FirstY = 0;

    void FormCreate(const QString& argument1, const QString& appFolder);
    void FileComboChange();
    void ButtonBackClick();
    void ButtonNextClick();
    void PWButtonDown(int nButton, double dX, double dY, int nKeyState);
    void PWKeyDown(int key, int shift);
    void PWMouseWheel(int nDelta, int nButton, int nKeyState);
    void FormClose();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};
