/*
 * Fills a combo box with the sdr and drf files of one folder and shows the chosen one in a
 * Plotweaver control. Stepping, typing and start-up all end in FileComboChange, which empties the
 * document, loads the named file and fits the view. The constructor makes the widgets first, then
 * FormCreate reads the stored window position and fills the list, and the text signal is connected
 * last. Mouse presses gather two corners for a zoom, with ClickCount telling whether a first
 * corner is waiting in FirstX and FirstY. Closing the window writes its position back.
 */
#include "PWPreView.h"

#include "plotweaver/Plotweaver.h"
#include "sys/MessageService.h"
#include "vorn150d/UtildForm.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The bit of the shift argument that PWKeyDown takes as Ctrl.
enum : int { ssCtrl = 4 };

QString openDrawingDialog(QWidget* owner)
{
    QFileDialog dlg(owner);
    dlg.setObjectName(QStringLiteral("OpenDialog"));
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setNameFilters({QStringLiteral("sdr (*.sdr)"), QStringLiteral("drf (*.drf)")});
    dlg.setFileMode(QFileDialog::ExistingFile);
    if (psys::runModal(&dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().first();
}

} // namespace

void TFileListBox::SetDirectory(const QString& folder)
{
    QString d = folder.isEmpty() ? QDir::currentPath() : folder;
    // Trailing separators go, because the window title takes the last part of this path:
    // "/data/plans/" would give an empty name, "/data/plans" gives "plans". The size test leaves a
    // lone "/" as it is.
    while (d.size() > 1 && (d.endsWith(u'/') || d.endsWith(u'\\')))
        d.chop(1);
    Directory = QFileInfo(d).absoluteFilePath();
    Items.clear();
    for (const QFileInfo& fi : QDir(Directory).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        // Lower case for the comparison only, so "C.SDR" is listed too and keeps its own spelling.
        const QString ext = fi.suffix().toLower();
        if (ext == u"sdr" || ext == u"drf")
            Items << fi.fileName();
    }
}

TPWPreview::TPWPreview(const QString& argument1, const QString& appFolder, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PWPreView"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    resize(436, 217);

    Panel1 = new QWidget(this);
    Panel1->setFixedHeight(29);
    FileCombo = new QComboBox(Panel1);
    FileCombo->setEditable(true);
    FileCombo->setGeometry(2, 4, 249, 21);
    ButtonBack = new QPushButton(QStringLiteral("<"), Panel1);
    ButtonBack->setGeometry(257, 2, 33, 25);
    ButtonNext = new QPushButton(QStringLiteral(">"), Panel1);
    ButtonNext->setGeometry(290, 2, 33, 25);
    ButtonClose = new QPushButton(QStringLiteral("Ｘ"), Panel1);
    ButtonClose->setGeometry(329, 2, 33, 25);
    PW = new Plotweaver(this);
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    v->addWidget(Panel1);
    v->addWidget(PW, 1);

    OpenDialog = [this] { return openDrawingDialog(this); };
    connect(ButtonBack, &QPushButton::clicked, this, [this] { ButtonBackClick(); });
    connect(ButtonNext, &QPushButton::clicked, this, [this] { ButtonNextClick(); });
    connect(ButtonClose, &QPushButton::clicked, this, [this] { close(); });
    connect(PW, &Plotweaver::OnButtonDown, this,
            [this](int b, double x, double y, int k) { PWButtonDown(b, x, y, k); });
    connect(PW, &Plotweaver::OnKeyDown, this, [this](int key, int shift) { PWKeyDown(key, shift); });
    connect(PW, &Plotweaver::OnMouseWheel, this, [this](int d, int b, int k) { PWMouseWheel(d, b, k); });

    FormCreate(argument1, appFolder);
    // Connected after FormCreate, which loads the first drawing itself.
    connect(FileCombo, &QComboBox::editTextChanged, this, [this] { FileComboChange(); });
}

TPWPreview::~TPWPreview() = default;

void TPWPreview::FormCreate(const QString& argument1, const QString& appFolder)
{
    Vorndef::initvornpath(appFolder, App);
    // The position is read from the file named by App.PLANPICK, so App has to be filled first.
    Utild::formPosRead(this, QStringLiteral("PWPreView"), QStringLiteral("formpos"), App.PLANPICK, 0.25, 0.25, 0.5,
                       0.5);
    if (QFile::exists(QStringLiteral("icon.ico")))
        QApplication::setWindowIcon(QIcon(QStringLiteral("icon.ico")));
    FileListBox.SetDirectory(argument1);
    {
        const QSignalBlocker block(FileCombo);
        FileCombo->clear();
        FileCombo->addItems(FileListBox.Items);
        FileCombo->setCurrentIndex(-1);
        FileCombo->setEditText(QString());
        // In a folder without drawings the text stays empty, and FileComboChange then shows an
        // empty area.
        if (FileCombo->count() > 0)
            FileCombo->setCurrentIndex(0);
    }
    setWindowTitle(QStringLiteral("ﾌﾟﾚﾋﾞｭｰ:") + QFileInfo(FileListBox.Directory).fileName());
    FileComboChange();
}

void TPWPreview::FileComboChange()
{
    // LoadFile adds to what the document already holds, so the former drawing must be cleared
    // first.
    PW->Doc().Clear();
    // A file the control cannot read leaves the area empty; nothing is reported.
    const QString name = FileCombo->currentText();
    if (!name.isEmpty())
        PW->LoadFile(FileListBox.Directory + u'/' + name);
    PW->ZoomFit();
    PW->ReDraw();
}

void TPWPreview::ButtonBackClick()
{
    {
        // Moving the index changes the edit text, which would load the drawing through the signal
        // and then again through the call below. The direct call also reloads when the index did
        // not move, as at the first entry.
        const QSignalBlocker block(FileCombo);
        if (FileCombo->currentIndex() > 0)
            FileCombo->setCurrentIndex(FileCombo->currentIndex() - 1);
    }
    FileComboChange();
}

void TPWPreview::ButtonNextClick()
{
    {
        const QSignalBlocker block(FileCombo);
        if (FileCombo->count() > 0) {
            // With four drawings, index 3 gives next = 4, which is past the end: nothing is chosen
            // and the area is emptied. From there index -1 gives next = 0, so the following step
            // shows the first drawing again.
            const int next = FileCombo->currentIndex() + 1;
            if (next < FileCombo->count()) {
                FileCombo->setCurrentIndex(next);
            } else {
                FileCombo->setCurrentIndex(-1);
                FileCombo->setEditText(QString());
            }
        }
    }
    FileComboChange();
}

void TPWPreview::PWButtonDown(int nButton, double dX, double dY, int)
{
    // Button 2 also drops a waiting corner, so the next press starts a new rectangle. Other button
    // numbers all set corners.
    if (nButton == 2) {
        PW->ZoomFit();
        ClickCount = 0;
        return;
    }
    if (ClickCount == 0) {
        FirstX = dX;
        FirstY = dY;
        ClickCount = 1;
        return;
    }
    // A corner on the same line as the first spans no area: wait for another.
    if (dX == FirstX || dY == FirstY)
        return;
    PW->SetViewArea(FirstX, FirstY, dX, dY);
    PW->ReDraw();
    ClickCount = 0;
}

void TPWPreview::PWKeyDown(int key, int shift)
{
    // Without Ctrl the keys step or close and the method ends here, so 76 does nothing unless the
    // Ctrl bit is set.
    if (!(shift & ssCtrl)) {
        if (key == 37)
            ButtonBackClick();
        else if (key == 39)
            ButtonNextClick();
        else if (key == 27)
            close();
        return;
    }
    if (key == 76) {
        const QString file = OpenDialog ? OpenDialog() : QString();
        // Loaded without clearing or fitting: the file is laid over the shown drawing, and the
        // view, the combo text and the title stay as they are.
        if (!file.isEmpty())
            PW->LoadFile(file);
    }
}

void TPWPreview::PWMouseWheel(int, int, int) {}

void TPWPreview::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // PW is null until the constructor has made it. Fitting on a resize also gives up a two-click
    // zoom.
    if (PW)
        PW->ZoomFit();
}

void TPWPreview::closeEvent(QCloseEvent* e)
{
    FormClose();
    QWidget::closeEvent(e);
}

// Called from closeEvent, so the close button and key 27 both store the position on their way
// through close().
void TPWPreview::FormClose()
{
    // Only into an existing file: a stub start-up selection file would mislead the other programs.
    if (QFileInfo(App.PLANPICK).isFile())
        Utild::formPosWrite(this, QStringLiteral("PWPreView"), QStringLiteral("formpos"), App.PLANPICK);
}
