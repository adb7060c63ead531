#pragma once
// The page property form: the table of pages (page drawings of sheet templates) that the program
// shows, fills in and prints, with the page operations, the print dialog and the page settings
// panels. The form itself is never shown; its panels become modal dialogs.
#include "print/Printer.h"

#include <QDialog>
#include <QHash>
#include <QString>
#include <functional>

class DRAW2;
class ELMATTR;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TSheetentryForm;

class TFormFormProprerty : public QDialog {
public:
    static constexpr int kMaxPages = 1024;

    explicit TFormFormProprerty(QWidget* owner = nullptr);
    ~TFormFormProprerty() override;

    // ---- page table ----
    DRAW2* pageSelect(int index);
    DRAW2* pageNext();
    DRAW2* pagePrev();
    // -1 (and the page not taken) when the table is full.
    int pageInsert(int position, DRAW2* page);
    int pageAddDrawing(DRAW2* page);
    int pageRemove(int index);
    void pageDelete();
    void pageClear();
    void MPageSwapPrevClick();
    void MPageSwapNextClick();
    void pageSetInsert();
    void pageSetAdd();
    void pageAddSameSheet();
    int frameFormEdit(ELMATTR* element);

    // A page's ordinal within its series and the file it was read from (-1 / empty when the
    // page is not in the table).
    int pageNoOf(const DRAW2* page) const;
    QString filePathOf(const DRAW2* page) const;
    void setFilePath(const DRAW2* page, const QString& path);

    int pageCount = 0;
    int pageIndex = 0;
    DRAW2* pages[kMaxPages] = {};
    DRAW2* currentPage = nullptr;
    int currentPageNo = 0;
    TSheetentryForm* inputForm = nullptr;
    QString libraryName;
    QString newDrawingFolder;
    // The host's page-drawing hook, called before each printed page (MDrawForm's click).
    std::function<void(QObject* sender)> MDrawFormClick;

    // ---- printing ----
    void printerSelect();
    bool printDialog();
    void PrintPrintersComboChange();
    void PrintSetButtonClick();
    void PrintOkButtonClick();
    void printReplaceEdit();  // Ctrl+Shift+R in the printer list
    void printerCaps();
    void paperSizeSet(const QString& name, int orientation);

    int paperSize = 0;
    int paperOrientation = 0;
    QString printReplaceText;
    pprint::Printer printer;
    QString lastPrintError;

    QWidget* PrinterPanel = nullptr;
    QComboBox* PrintPrintersCombo = nullptr;
    QPushButton* PrintSetButton = nullptr;
    QLabel* PrinterTypeLabel = nullptr;
    QLabel* PrinterCommentLabel = nullptr;
    QLabel* PrinterStateLabel = nullptr;
    QDoubleSpinBox* PrintLineUD = nullptr;  // the unit line width edit and its up-down
    QCheckBox* PrintDrawSizeCheck = nullptr;
    QSpinBox* PrintStartUpDown = nullptr;
    QSpinBox* PrintEndUpDown = nullptr;
    QLineEdit* PrintXEdit = nullptr;
    QLineEdit* PrintYEdit = nullptr;
    QCheckBox* PrintScaleCheck = nullptr;
    QPushButton* PrintOkButton = nullptr;
    QPushButton* PrintCancelButton = nullptr;

    // ---- page settings panels ----
    bool paletteEdit(DRAW2* page, int& colorIndex);
    void PaletteResetButtonClick();
    void paletteRowEdit(int row, unsigned colour);  // the editor's colour into a row
    bool drawInfoEdit(DRAW2*& page, bool noDialog);
    void drawInfoSizeChange();
    void layerListShow(DRAW2* page);
    void ButtonLayAddClick();
    void ButtonLayDelClick();
    void Button18Click();  // 結合
    void GridLayerUpButtonClick();
    void GridLayerDownButtonClick();
    void GridLayerToggle(int row, int col);
    void transformApply();

    unsigned paletteColors[16] = {};  // the palette grid's rows, 0x00BBGGRR
    int paletteRow = 0;               // its selected row
    QWidget* PanelColor = nullptr;
    QTableWidget* GridColor = nullptr;
    QSpinBox* EditColorEditR = nullptr;
    QSpinBox* EditColorEditG = nullptr;
    QSpinBox* EditColorEditB = nullptr;
    QPushButton* PaletteResetButton = nullptr;
    QCheckBox* PaletteCheckDef = nullptr;

    QWidget* DrawInfoPanel = nullptr;
    QComboBox* DrawInfoSizeCombo = nullptr;
    QComboBox* DrawInfoHV = nullptr;
    QLineEdit* DrawInfoW = nullptr;
    QLineEdit* DrawInfoH = nullptr;
    QComboBox* DrawInfoScaleCombo = nullptr;

    QWidget* PanelLayer = nullptr;
    QTableWidget* GridLayer = nullptr;

    QWidget* PanelTransform = nullptr;
    QLineEdit* TransXEdit = nullptr;
    QLineEdit* TransYEdit = nullptr;
    QLineEdit* TransMXEdit = nullptr;
    QLineEdit* TransMYEdit = nullptr;
    QLineEdit* TransAEdit = nullptr;
    QCheckBox* TransCheckBox1 = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct PageInfo {
        int pageNo = 0;
        QString filePath;
    };
    QHash<const DRAW2*, PageInfo> info_;
    void buildPrinterPanel();
    void buildSettingsPanels();
    void paletteShowRow(int row);
    void pageFileDialog(bool insert);
    bool hasPrinter() const;
    void freePage(DRAW2* page);
};
