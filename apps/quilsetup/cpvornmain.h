#pragma once
// The setup window: the editions, the user's details and the settings and project data manager.
#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QToolButton;
class QUrl;
class TExGrid;

struct TAppInstInfo {
    QString RegKey;
    QString Name;
    QString Path;       // installation folder with a trailing separator; empty when not installed
    QString Exe;        // launcher relative to Path, or launcher "|" parameters
    QString Ini;        // start-up selection file relative to Path
    QString InstExe;    // file-name prefix of the installers
    QString InstPath;   // the first installer found
    QString DataDir;    // data folder on a setup medium
    QString UnInstPath; // the uninstall command line
};

namespace cpvornmain {

// Stand-ins for tests; empty means the real ones.
void SetProgramFile(const QString& path);
QString ProgramFile();
void SetDocumentsFolders(const QString& user, const QString& common);
QString UserDocuments();   // with a trailing separator
QString CommonDocuments(); // with a trailing separator
// Opens a web page or a folder in the desktop's program; tests replace it.
std::function<bool(const QUrl&)>& OpenUrl();

// "quil" when the program's path holds it (any letter case), else "Vorn".
QString BrandWord(const QString& programFile);

class TForm1;
// Runs an archive command of the command line (the program's name first) and answers null with
// its exit code, or answers the shown setup window; null with 0 after "/u".
std::unique_ptr<TForm1> Start(const QStringList& args, int& exitCode);

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(const QString& argument1 = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // After "/u": the details dialog has run and the window is not to be shown.
    bool EndAfterCreate = false;

    QString brand;
    QString EXEDIR;
    QString RegistryKey() const; // HKEY_LOCAL_MACHINE\SOFTWARE\<brand word>

    // Main window
    QAction* MInitialize = nullptr;
    QAction* MDataUpdate = nullptr;
    QWidget* PanelMain = nullptr;
    QComboBox* ComboApp = nullptr;
    QPushButton* ButtonExec = nullptr;
    QPushButton* ButtonInst = nullptr;
    QPushButton* ButtonUninst = nullptr;
    QPushButton* ButtonFile = nullptr;
    QPushButton* ButtonHome = nullptr;
    QPushButton* ButtonUser = nullptr;
    QPushButton* Button3 = nullptr;

    // Editions
    QList<TAppInstInfo> AppList;
    TAppInstInfo AppInfo;
    QString PlanpickIni;
    QWidget* InstExePanel = nullptr;
    QListWidget* InstExeList = nullptr;
    QWidget* ZyougePanel = nullptr;
    QPushButton* ZyougeButton1 = nullptr;
    QPushButton* ZYougeButton2 = nullptr;

    void InitializeClick();
    void ComboAppChange();
    void ButtonExecClick();
    void ZyougeButton1Click();
    void ZYougeButton2Click();
    void ButtonInstClick();
    void InstExeListDblClick(QListWidgetItem* item);
    void ButtonUninstClick();
    void ButtonHomeClick();
    // The installers of an edition below the program folder, data folders left out, by path.
    QStringList FindInstallers(const TAppInstInfo& app) const;

    // User details
    QWidget* PanelUser = nullptr;
    QLineEdit* PUserFaxEdit = nullptr;
    QLineEdit* PUserTelEdit = nullptr;
    QLineEdit* PUserAd3Edit = nullptr;
    QLineEdit* PUserAd4Edit = nullptr;
    QLineEdit* PUserAd1Edit = nullptr;
    QLineEdit* PUserAd7Edit = nullptr;
    QLineEdit* PUserAd8Edit = nullptr;
    QLineEdit* PUserAdEdit = nullptr;
    QLineEdit* PUserAd9Edit = nullptr;
    QLineEdit* PUserAd10Edit = nullptr;
    QLineEdit* PUserEdit9 = nullptr;
    QLineEdit* PUserEdit10 = nullptr;
    QComboBox* PUserAd2Combo = nullptr;
    QComboBox* PUserAd5Combo = nullptr;
    QLineEdit* PUserAd6Edit = nullptr;
    QComboBox* PUserAd0Combo = nullptr;
    QLineEdit* PUserEdit1 = nullptr;
    QLineEdit* PUserTelEdit1 = nullptr;
    QLineEdit* PUserTelEdit2 = nullptr;
    QLineEdit* PUserFaxEdit3 = nullptr;
    QLineEdit* PUserFaxEdit4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button7 = nullptr;
    // The fields in the panel's order, each with its hint (the registry value name).
    QList<QWidget*> UserFields() const;
    static QString FieldText(QWidget* field);
    static void SetFieldText(QWidget* field, const QString& text);

    void ButtonUserClick();
    void PUserAdChange();

    // Data manager
    QWidget* PanelData = nullptr;
    QWidget* PanelTo = nullptr;
    QWidget* PanelFrom = nullptr;
    QWidget* Panel1 = nullptr;
    QToolButton* ButtonModeArea = nullptr;
    QToolButton* ButtonModeData = nullptr;
    QButtonGroup* ModeGroup = nullptr;
    QLineEdit* EditDir2 = nullptr;
    QPushButton* ButtonClose = nullptr;
    QComboBox* EditDir1 = nullptr;
    QPushButton* Button4 = nullptr;
    QGroupBox* GroupTo = nullptr;
    QPushButton* DataButtonCompress = nullptr;
    QPushButton* DataButtonExtract = nullptr;
    QPushButton* DataButtonDelete = nullptr;
    QPushButton* DataButtonCopy = nullptr;
    QPushButton* DataButtonBack = nullptr;
    QPushButton* ButtonCopy = nullptr;
    QLabel* Strip = nullptr;
    TExGrid* Grid1 = nullptr; // source
    TExGrid* Grid2 = nullptr; // target
    QMenu* PopupMenu = nullptr;
    QAction* MOpen = nullptr;
    QAction* MCopy = nullptr;
    QAction* MDelete = nullptr;
    QString DIR1, DIR2, DIR3, FILE1, FILE2, ConstName;

    void ButtonFileClick();
    void DataUpdateClick();
    void EditDir1Change();
    void ButtonModeAreaClick();
    void ButtonModeDataClick();
    void ButtonCopyClick();
    bool CopyExtract(const QString& archive);
    void DataButtonCompressClick();
    void DataButtonExtractClick();
    void MDeleteClick();
    void MCopyClick();
    void DataButtonBackClick();
    void MOpenClick();
    void Button4Click();
    void Grid1DblClick();
    void Grid2DblClick();
    void PanelDataResize();
    // Rows below the header with a name that are marked or inside the range selection.
    static QList<int> ChosenRows(TExGrid* grid);
    static QStringList GridNames(TExGrid* grid);

    // Run by the constructor: paths, brand word, and the details dialog for "/u".
    void FormCreate(const QString& argument1);
    void FormShow();
    void FormClose();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildMain();
    void buildEditionPanels();
    void buildUserPanel();
    void buildDataPanel();
    void fillGrid(TExGrid* grid, const QStringList& names);
    QString dataFolder(const QString& key, const QString& sub, const QString& fallback) const;
    bool isFEdition() const;
    bool shown_ = false;
    QString chosenInstaller_;
};

} // namespace cpvornmain

using cpvornmain::TForm1;
