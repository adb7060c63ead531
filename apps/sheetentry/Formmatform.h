#pragma once
// The material picker: the material CSV of the settings folder listed by kinds (the sum-code
// file's [材料追加] menu), narrowed by a text search, with columns shown and hidden by name and
// cell edits written back into the master copy.
#include <QMainWindow>
#include <QString>
#include <QStringList>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class TExGrid;
class TFormCalc;

class TFormMaterial : public QMainWindow {
public:
    explicit TFormMaterial(QWidget* owner = nullptr);
    ~TFormMaterial() override;

    void materialMenuBuild();
    void columnSetup();
    // The show sequence of the main window: menu, caption, file, columns, then shown.
    void showMaterials();
    void FormShow();
    void FormClose();
    void FormDestroy();

    void kindClick(QAction* item);
    void columnClick(QAction* item);
    void ButtonFindClick();
    void GridSetEditText(int col, int row, const QString& text);
    void fontStep(int delta);
    void MenuStayOnTopClick();
    void MenuViewRightClick();
    void MenuViewLeftClick();

    QString materialFile;
    QString matformat;
    TFormCalc* calc = nullptr;
    int addedRow = 0;

    QWidget* Panel1 = nullptr;
    QPushButton* ButtonFind = nullptr;
    QComboBox* ComboFind = nullptr;
    QLineEdit* EditFind = nullptr;
    TExGrid* Grid = nullptr;
    TExGrid* GridMat = nullptr;
    TExGrid* GridBuf = nullptr;
    QMenu* MenuSum = nullptr;
    QMenu* MenuCol = nullptr;
    QMenu* MenuView = nullptr;
    QAction* MenuViewUp = nullptr;
    QAction* MenuViewDown = nullptr;
    QAction* MenuStayOnTop = nullptr;
    QAction* MenuViewRight = nullptr;
    QAction* MenuViewLeft = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QStringList sumLines() const;
    QString kindKey(const QString& caption) const;
    int textWidth(const QString& text) const;
    void copyGrid(TExGrid* dst, const TExGrid* src) const;
    QString ini(const QString& section, const QString& key) const;
    void setIni(const QString& section, const QString& key, const QString& value) const;
};
