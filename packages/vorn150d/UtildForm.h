#pragma once
// Window helpers: remembered window positions, modal panels, the text input box, message
// boxes, combo and memo sizing, menu copies and the progress window.
#include <QDialog>
#include <QRect>
#include <QString>
#include <cstdint>

class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// Modal results as the panels' buttons give them.
enum : int { mrNone = 0, mrOk = 1, mrCancel = 2 };

// Small progress window: "pos/max message" and a bar; closing it asks the work to stop.
class TFormCount : public QDialog {
    Q_OBJECT
public:
    explicit TFormCount(QWidget* owner = nullptr);
    ~TFormCount() override;

    // Shows the window when hidden, draws the state; true once the user has closed it.
    bool Update(const QString& message, uint32_t pos, uint32_t max);
    void TimerTimer();

    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int r) { m_modalResult = r; }

    QPushButton* B = nullptr;
    QFrame* V = nullptr;
    QRect R;
    QLabel* L = nullptr;
    QTimer* T = nullptr;
    uint32_t pos = 0;
    uint32_t max = 0;
    uint32_t time1 = 0;
    uint32_t time2 = 0;
    QString filelist;
    QString msg;

protected:
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    int m_modalResult = mrNone;
};

namespace Utild {

// Window positions: "left,top,width,height" under the key.
void formPosRead(QWidget* control, const QString& section, const QString& key, const QString& file,
                 double leftRatio, double topRatio, double widthRatio, double heightRatio);
void formPosRead(QWidget* control, const QString& section, const QString& key, const QString& file);
// False when the ini file could not be written.
bool formPosWrite(QWidget* control, const QString& section, const QString& key, const QString& file);
void formPos(QWidget* form);
void formPosPanel(QWidget* control);
void formPosAlign(QWidget* control, int code);

// Border styles of the temporary form.
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

int formPanelShowModal(QWidget* owner, QWidget* panel, const QString& caption, int left, int top, int width,
                       int height);
int formPanelShowModal(QWidget* owner, QWidget* panel, const QString& caption, int left, int top, int width,
                       int height, TFormBorderStyle style);
int formPanelShowModal(QDialog* form, QWidget* owner, QWidget* panel, const QString& caption, int left,
                       int top, int width, int height, TFormBorderStyle style);
int formPanelShowModalSave(QDialog* form, QWidget* panel, const QString& caption, const QString& section,
                           const QString& key, const QString& file, double leftRatio, double topRatio,
                           double heightRatio, double widthRatio);
bool sheetentryBox(QWidget* owner, const QString& caption, QString& text, int left, int top, int width,
                   int height);
int d_messagebox(const QString& text, const QString& caption, int flags);

void comboautowidth(QComboBox* combo);
void comboautowidthex(QComboBox* combo);
void MemoTabChange(QPlainTextEdit* memo, int n);
void menuitemcopy(QMenu* target, QMenu* source);

} // namespace Utild
