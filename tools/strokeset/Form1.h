#pragma once
// The main window of the line type tool, "線種定義": the district's user line types, the pitch
// list and figure elements of the current one, its sample drawing and the editing buttons.
// Every change goes to LineDef.Ini at once; "O K" keeps the changes (and drops hidden
// elements), "CANCEL" or the close box puts back the file as it was when the window opened.
#include <QByteArrayList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class Plotweaver;
class QGroupBox;
class QLabel;
class QPushButton;
namespace pctl {
class SpreadGrid;
class TextBox;
} // namespace pctl
class frmOtLine;

class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // Window load: data root, start-up selection, caption, snapshot, first fill. False when
    // LineDef.Ini was refused (the message is shown; the file is left alone).
    bool Load();
    void FormInitialize();
    void ShowLineTypeRows(int typeNo, int pitchRow);
    void PreviewLineType();

    // Editing (index 0 line type, 1 pitch value, 2 line, 3 circle, 4 arc).
    void DataAdd(int index);
    void DataDel(int index);
    void CopyLineType();          // "複製"
    void ChooseElementColour();   // the colour button
    int PickElementColour();
    void DeleteTypeElements(const QString& typeNo, const QString& section);
    static void ResetEntryRow(pctl::SpreadGrid* grid);
    static double GetMaxNo(int count, const QStringList& keys);

    void OkClick();
    void EndClick();
    void OpenOtherLines();        // "他地区線種参照..."

    // The file edited and the current line type number ("" with no line types).
    QString LineDefFile() const;
    QString CurrentTypeNo() const;
    int CurrentSegment() const;
    QRect ElementFrameGeometry() const;  // in the window's coordinates

    Plotweaver* PW = nullptr;
    pctl::SpreadGrid* vaName = nullptr;
    pctl::SpreadGrid* vaPitch = nullptr;
    pctl::SpreadGrid* vaLine = nullptr;
    pctl::SpreadGrid* vaCircle = nullptr;
    pctl::SpreadGrid* vaArc = nullptr;
    pctl::SpreadGrid* vaLineAd = nullptr;
    pctl::SpreadGrid* vaCirAd = nullptr;
    pctl::SpreadGrid* vaArcAd = nullptr;
    pctl::TextBox* txtData[2] = {};
    QPushButton* cmdAdd[5] = {};
    QPushButton* cmdDel[5] = {};
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdColor = nullptr;
    QPushButton* cmdOtCopy = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdEnd = nullptr;
    QPointer<frmOtLine> otherLines;

    bool gnLoading = false;
    bool gnRestoreOnClose = false;
    bool gnFileAtOpening = false;  // LineDef.Ini existed when the window opened
    QByteArrayList gcSnapshot;     // its lines as they were, bytes as read
    int gnSnapshotCount = 0;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildLayout();
    void nameClicked(int col, int row);
    void pitchClicked(int col, int row);
    void arrowReleased(int keyCode);
    void nameEditEnded(int col, int row, int mode, bool changed);
    void pitchChanged(int col, int row);
    void elementChanged(int kind, int col, int row);
    void restoreSnapshot();
    pctl::SpreadGrid* elementGrid(int kind) const;
    pctl::SpreadGrid* entryGrid(int kind) const;

    QGroupBox* frame3_ = nullptr;
};

// The colour button shows a colour as its face.
void SetButtonColour(QPushButton* b, const QColor& c);
QColor ButtonColour(const QPushButton* b);
