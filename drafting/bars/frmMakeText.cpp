/*
 * Lets the user compose a text from typing, earlier texts and stored phrases, then reports the
 * outcome to the command manager as an event. Entry 0 of the section box is the shared history,
 * kept in the ini file; entry n is library_[n - 1], saved to the phrase file after each change.
 * The history is held oldest first but listed newest first, so its row numbers are mirrored.
 * Reloading the settings replaces the history in memory, so changes to it are written first. The
 * category dialog works on its own copy of the library, and the main dialog reloads once it
 * closes.
 */
#include "frmMakeText.h"

#include "core/mdlManageCommand.h"
#include "settings/mdlDialogSettings.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"
#include "sys/MessageService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

using mdlPhraseLibrary::TextHistory;

namespace {
constexpr int kTextEditCommand = 246;
const QString kHistory = QStringLiteral("使用履歴");
// The history goes into a single ini value: kSep parts the entries and kEnt takes the place of a
// line break inside an entry.
const QString kSep = QStringLiteral("<_SPT_>");
const QString kEnt = QStringLiteral("<_ENT_>");
const QString kCrLf = QStringLiteral("\r\n");

// A failed write is told; the library in memory keeps the change.
void save(const mdlPhraseLibrary::Library& lib)
{
    if (!mdlPhraseLibrary::SavePhraseLibrary(lib))
        psys::MessageBox(QStringLiteral("定型文ファイル(NorCmdStr.vrn)を保存できませんでした。"), QStringLiteral("文字列作成"),
                         psys::MB_ICONWARNING);
}

// The box shows line breaks as LF; the history and the library keep CR LF.
QString boxText(const QPlainTextEdit* e) { return e->toPlainText().replace(QLatin1Char('\n'), kCrLf); }
// The parameter is a copy, so the stored text keeps its CR LF. "A\r\nB" is displayed as "A\nB",
// and boxText turns it back before it is compared or stored.
QString shown(QString t) { return t.replace(kCrLf, QStringLiteral("\n")); }

// The initialiser runs once at program start and registers PersistValues for this form, before a
// constructor here asks for its settings.
const bool g_registered = [] {
    mdlDialogSettings::DialogRule r;
    r.FormName = QStringLiteral("frmMakeText");
    r.Exact = true;
    r.Custom = frmMakeText::PersistValues;
    mdlDialogSettings::RegisterDialogRule(r);
    return true;
}();
}  // namespace

frmMakeText::frmMakeText(QWidget* parent) : QDialog(parent)
{
    (void)g_registered;
    setObjectName(QStringLiteral("frmMakeText"));
    setWindowTitle(QStringLiteral("文字列作成"));
    frmString = new QGroupBox(QStringLiteral("作成文字列"), this);
    frmString->setObjectName(QStringLiteral("frmString"));
    txtString = new QPlainTextEdit(frmString);
    txtString->setObjectName(QStringLiteral("txtString"));
    (new QVBoxLayout(frmString))->addWidget(txtString);
    cmbSection = new QComboBox(this);
    cmbSection->setObjectName(QStringLiteral("cmbSection"));
    lstRecord = new QListWidget(this);
    lstRecord->setObjectName(QStringLiteral("lstRecord"));
    const char* captions[7] = {"追加", "更新", "削除", "分類登録...", "詳細", "↑", "↓"};
    // The connections, SwitchView and refreshList address the buttons by these positions, so a
    // changed caption order needs changed indexes too.
    for (int i = 0; i < 7; ++i) {
        cmdStr[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        cmdStr[i]->setObjectName(QStringLiteral("cmdStr(%1)").arg(i));
    }
    // The tag holds the view: "0" simple, "1" detailed. DetailedView reads it and PersistValues
    // stores it.
    cmdStr[4]->setProperty("Tag", QStringLiteral("0"));
    chkAddText = new QCheckBox(QStringLiteral("挿入"), this);
    chkAddText->setObjectName(QStringLiteral("chkAddText"));
    chkContinue = new QCheckBox(QStringLiteral("連続"), this);
    chkContinue->setObjectName(QStringLiteral("chkContinue"));
    chkCountUp = new QCheckBox(QStringLiteral("カウント"), this);
    chkCountUp->setObjectName(QStringLiteral("chkCountUp"));
    cmdAttr = new QPushButton(QStringLiteral("属性変更"), this);
    cmdAttr->setObjectName(QStringLiteral("cmdAttr"));
    cmdOK = new QPushButton(QStringLiteral("確定"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("取消"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QWidget* w : std::initializer_list<QWidget*>{chkAddText, chkContinue, chkCountUp, cmdAttr, cmdStr[1], cmdStr[4]})
        w->hide();

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("分類"), this));
    left->addWidget(cmbSection);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(lstRecord);
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(cmdStr[5]);
    arrows->addWidget(cmdStr[6]);
    listRow->addLayout(arrows);
    left->addLayout(listRow);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addWidget(frmString, 2);
    auto* buttons = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{cmdStr[4], cmdStr[0], cmdStr[1], cmdStr[2], cmdStr[3], chkAddText, chkContinue,
                                                     chkCountUp, cmdAttr})
        buttons->addWidget(w);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &frmMakeText::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMakeText::reject);
    connect(cmdStr[0], &QPushButton::clicked, this, &frmMakeText::AddPhrase);
    connect(cmdStr[2], &QPushButton::clicked, this, &frmMakeText::DeleteEntry);
    connect(cmdStr[4], &QPushButton::clicked, this, &frmMakeText::SwitchView);
    connect(cmdStr[5], &QPushButton::clicked, this, [this] { MoveEntry(-1); });
    connect(cmdStr[6], &QPushButton::clicked, this, [this] { MoveEntry(+1); });
    connect(cmdStr[3], &QPushButton::clicked, this, [this] {
        {
            // The inner block destroys the category dialog before the library is read again. That
            // dialog has saved by then, so the file holds the new categories.
            frmMakeTextSet set(this);
            psys::runModal(&set);
        }
        library_ = mdlPhraseLibrary::LoadPhraseLibrary();
        txtString->clear();
        // Categories may have been added, renamed or removed, so the section box is rebuilt and
        // goes back to the history.
        ChooseSection(-1);
        reloadSettings();
        updateOK();
    });
    // The activated signal comes from user choices only, so setting the index inside ChooseSection
    // does not call it again.
    connect(cmbSection, &QComboBox::activated, this, [this](int i) { ChooseSection(i); });
    connect(lstRecord, &QListWidget::itemPressed, this, [this](QListWidgetItem* it) {
        // The press signal is used because the mouse button is still held at that moment and can
        // be queried.
        PickEntry(lstRecord->row(it), QGuiApplication::mouseButtons() & Qt::RightButton);
    });
    connect(txtString, &QPlainTextEdit::textChanged, this, &frmMakeText::updateOK);
    connect(chkContinue, &QCheckBox::toggled, chkCountUp, &QWidget::setEnabled);

    // Load.
    library_ = mdlPhraseLibrary::LoadPhraseLibrary();
    txtString->clear();
    // Selecting the history first matters: PersistValues refreshes the list only while the history
    // is the chosen section.
    ChooseSection(-1);
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, true);
    for (QWidget* w : std::initializer_list<QWidget*>{cmbSection, lstRecord, cmdStr[0], cmdStr[1], cmdStr[2], cmdStr[5], cmdStr[6]})
        w->hide();
    // Restoring can set the tag to "1" while the detailed widgets are still hidden. SwitchView
    // toggles, so the tag goes back to "0" first and the call then really opens the detailed view.
    if (cmdStr[4]->property("Tag").toString() == QLatin1String("1")) {
        cmdStr[4]->setProperty("Tag", QStringLiteral("0"));
        SwitchView();
    }
    // Integer division makes the minimum 533 by 113 pixels; a larger restored size is kept.
    resize(std::max(width(), 8000 / 15), std::max(height(), 1700 / 15));
    gbCancel = gbArrowNot = false;
    // The toggled signal reports changes only, so the starting state is set by hand.
    chkCountUp->setEnabled(chkContinue->isChecked());
    updateOK();
}

frmMakeText::~frmMakeText() = default;

bool frmMakeText::DetailedView() const { return cmdStr[4]->property("Tag").toString() == QLatin1String("1"); }

void frmMakeText::SwitchView()
{
    const bool toDetailed = !DetailedView();
    for (QWidget* w : std::initializer_list<QWidget*>{cmbSection, lstRecord, cmdStr[0], cmdStr[2], cmdStr[5], cmdStr[6]})
        w->setVisible(toDetailed);
    cmdStr[1]->hide();
    cmdStr[4]->setText(toDetailed ? QStringLiteral("簡易") : QStringLiteral("詳細"));
    cmdStr[4]->setProperty("Tag", toDetailed ? QStringLiteral("1") : QStringLiteral("0"));
    // Multiplying before dividing keeps the integer ratio accurate. A width of 400 grows to 592
    // and shrinks back to 399; the detailed view is at least 453 wide.
    if (toDetailed)
        resize(std::max(width() * 6300 / 4250, 6800 / 15), height());
    else
        resize(width() * 4250 / 6300, height());
}

// A negative index rebuilds the box from library_ and selects the history; any other index only
// selects that section.
void frmMakeText::ChooseSection(int index)
{
    if (index < 0) {
        cmbSection->clear();
        cmbSection->addItem(kHistory);
        for (const auto& c : library_)
            cmbSection->addItem(c.Name);
        index = 0;
    }
    cmbSection->setCurrentIndex(index);
    refreshList();
}

// A phrase row equals its index in Phrases, but history row r stands for index size - 1 - r. With
// three texts the newest, index 2, is in row 0. Adding is disabled for the history because
// AddPhrase writes to a category.
void frmMakeText::refreshList(int chosen)
{
    lstRecord->clear();
    const int s = cmbSection->currentIndex();
    if (s <= 0) {
        for (int i = int(TextHistory().size()) - 1; i >= 0; --i)
            lstRecord->addItem(shown(TextHistory()[i]));
        cmdStr[0]->setEnabled(false);
    } else if (s - 1 < library_.size()) {
        for (const QString& p : library_[s - 1].Phrases)
            lstRecord->addItem(shown(p));
        cmdStr[0]->setEnabled(true);
    }
    // Clearing the list lost the selection. A chosen row outside the new list leaves it that way.
    if (chosen >= 0 && chosen < lstRecord->count())
        lstRecord->setCurrentRow(chosen);
}

void frmMakeText::updateOK()
{
    // Empty text can be confirmed only if the last command was kTextEditCommand. accept relies on
    // this button state, so each change of the text must lead here.
    cmdOK->setEnabled(!txtString->toPlainText().isEmpty() || mdlManageCommand::LastCommandNumber() == kTextEditCommand);
}

void frmMakeText::reloadSettings() { mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, true); }

// Without 挿入 the entry replaces the whole text; with it the entry goes in at the cursor, in place
// of any selection. A right press also confirms at once, though accept still checks the OK button.
void frmMakeText::PickEntry(int row, bool rightButton)
{
    if (row < 0 || row >= lstRecord->count())
        return;
    const QString entry = lstRecord->item(row)->text();
    if (!chkAddText->isChecked()) {
        txtString->setPlainText(entry);
        txtString->moveCursor(QTextCursor::End);
    } else {
        QTextCursor c = txtString->textCursor();
        c.removeSelectedText();
        c.insertText(entry);
        txtString->setTextCursor(c);
    }
    txtString->setFocus();
    if (rightButton)
        accept();
}

void frmMakeText::AddPhrase()
{
    const int s = cmbSection->currentIndex();
    // The text is converted to CR LF before the comparison, since the stored phrases use that
    // form.
    const QString text = boxText(txtString);
    if (s <= 0 || s - 1 >= library_.size() || text.isEmpty())
        return;
    auto& phrases = library_[s - 1].Phrases;
    for (const QString& p : phrases)
        if (p.compare(text, Qt::CaseInsensitive) == 0) {
            psys::Beep();
            return;
        }
    phrases << text;
    // The new phrase was appended, so the last row is selected to show it.
    refreshList(int(phrases.size()) - 1);
    save(library_);
}

void frmMakeText::DeleteEntry()
{
    const int s = cmbSection->currentIndex();
    int row = lstRecord->currentRow();
    if (s <= 0) {
        QStringList& h = TextHistory();
        if (h.isEmpty())
            return;
        // With nothing selected the last row is taken, which maps to index 0.
        if (row < 0)
            row = lstRecord->count() - 1;   // the oldest text
        // The row is mirrored into the history: with five texts, row 1 removes index 3.
        h.removeAt(int(h.size()) - 1 - row);
        // The write must come before the reload. The reload reads the history back from the ini
        // file, so the removed text would otherwise return.
        mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, true);
        reloadSettings();
        return;
    }
    // Unlike the history, a category needs a selected row; without one nothing is removed.
    if (s - 1 >= library_.size() || row < 0)
        return;
    library_[s - 1].Phrases.removeAt(row);
    refreshList();
    save(library_);
}

void frmMakeText::MoveEntry(int step)
{
    const int s = cmbSection->currentIndex();
    const int row = lstRecord->currentRow();
    const int other = row + step;
    // Nothing moves when no row is selected or when the entry is already at the end it is moving
    // towards.
    if (row < 0 || other < 0 || other >= lstRecord->count())
        return;
    if (s <= 0) {
        QStringList& h = TextHistory();
        const int n = int(h.size());
        // Both rows are mirrored: with four texts, moving row 2 up swaps indexes 1 and 2.
        h.swapItemsAt(n - 1 - row, n - 1 - other);
        mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, true);
        reloadSettings();
    } else {
        library_[s - 1].Phrases.swapItemsAt(row, other);
        save(library_);
        refreshList();
    }
    // Both branches rebuilt the list. Selecting the new row lets repeated presses carry the same
    // entry further.
    lstRecord->setCurrentRow(other);
}

void frmMakeText::accept()
{
    // A right press in the list calls this directly, so the state of the button is tested here as
    // well.
    if (!cmdOK->isEnabled())
        return;
    // Adding to the history comes before the settings are written below, so the stored history
    // includes this text.
    mdlPhraseLibrary::AddToHistory(boxText(txtString));
    mdlManageCommand::SendEventAction(EvtText, QStringLiteral("__subDlgOK__"), 0, 0, 0, 0);
    editMode_ = false;
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, true);
    hide();
    QDialog::accept();
}

// In edit mode the dialog closes without an event. Otherwise EvtEnd is sent, and only after the
// dialog has closed. Clearing editMode_ makes the next showing an ordinary one unless
// SettingEditString is called again.
void frmMakeText::reject()
{
    gbCancel = true;
    if (editMode_) {
        editMode_ = false;
        hide();
        QDialog::reject();
        return;
    }
    hide();
    QDialog::reject();
    mdlManageCommand::SendEventAction(EvtEnd, QStringLiteral("__subDlgOK__"), 0, 0, 0, 0);
}

// Takes the text into the history and empties the box while the dialog stays open.
void frmMakeText::StringRecordUpdate()
{
    mdlPhraseLibrary::AddToHistory(boxText(txtString));
    txtString->clear();
    if (cmbSection->currentIndex() > 0)
        refreshList();
    else {
        // Reloading alone would put the older stored history back over the text just added, so the
        // write comes first. The reload also refreshes the list.
        mdlDialogSettings::ManageDialogSettings(false, this, QString(), false, false, true);
        reloadSettings();
    }
    updateOK();
}

void frmMakeText::SettingEditString(const QString& cEditString)
{
    // This flag makes a later reject close without sending EvtEnd.
    editMode_ = true;
    cmdOK->show();
    reloadSettings();
    txtString->setPlainText(shown(cEditString));
    // With everything selected, typing replaces the old text at once.
    txtString->selectAll();
    updateOK();
}

// Enables one of the buttons 0 to 6; other numbers are ignored.
void frmMakeText::UndispStampFrm(short nCloseType)
{
    if (nCloseType >= 0 && nCloseType < 7)
        cmdStr[nCloseType]->setEnabled(true);
}

// Handles both directions for this form: with restore false it writes the values, otherwise it
// reads them. A widget of another class is left alone.
void frmMakeText::PersistValues(QWidget* form, bool restore, const QString& section)
{
    auto* d = qobject_cast<frmMakeText*>(form);
    if (!d)
        return;
    const QString ini = mdlSystemPath::SettingsIniPath();
    if (!restore) {
        QStringList entries;
        // The loop variable is a copy, so the shared history keeps its line breaks. The texts "A"
        // and "B\r\nC" are stored as A<_SPT_>B<_ENT_>C.
        for (QString t : TextHistory())
            entries << t.replace(kCrLf, kEnt);
        mdlIniFile::WriteIniValue(ini, section, QStringLiteral("lstRecord"), entries.join(kSep));
        mdlIniFile::WriteIniValue(ini, section, QStringLiteral("chkAddText"), d->chkAddText->isChecked() ? "1" : "0");
        // The fields are frame width, frame height, view tag, dialog width and dialog height.
        // Sizes are multiplied by 15 here and divided by 15 on reading, so 600 pixels are stored
        // as 9000.
        mdlIniFile::WriteIniValue(ini, section, QStringLiteral("FormData"),
                                  QStringLiteral("%1,%2,%3,%4,%5")
                                      .arg(d->frmString->width() * 15)
                                      .arg(d->frmString->height() * 15)
                                      .arg(d->cmdStr[4]->property("Tag").toString())
                                      .arg(d->width() * 15)
                                      .arg(d->height() * 15));
        return;
    }
    const QString history = mdlIniFile::ReadIniValue(ini, section, QStringLiteral("lstRecord"));
    if (!history.isEmpty()) {
        QStringList h;
        for (QString e : history.split(kSep))
            if (!e.isEmpty())
                h << e.replace(kEnt, kCrLf);
        // The oldest texts stand at the front, so they are the ones dropped when the stored
        // history exceeds the limit.
        while (h.size() > mdlPhraseLibrary::kHistoryLimit)
            h.removeFirst();
        TextHistory() = h;
    } else {
        // An empty stored value empties the history in memory too, so deleting the last text holds
        // after a reload.
        TextHistory().clear();
    }
    // A category list does not show the history and keeps its rows and selection.
    if (d->cmbSection->currentIndex() <= 0)
        d->refreshList();
    d->chkAddText->setChecked(mdlIniFile::ReadIniValue(ini, section, QStringLiteral("chkAddText")).trimmed() == QLatin1String("1"));
    const QStringList v = mdlIniFile::ReadIniValue(ini, section, QStringLiteral("FormData")).split(QLatin1Char(','));
    if (v.size() >= 5) {
        // The stored detailed view is taken over only while the form is hidden, because the tag by
        // itself shows no widgets. A visible form keeps its tag, which then still matches what is
        // on screen.
        d->cmdStr[4]->setProperty("Tag", v[2].trimmed() == QLatin1String("1") && d->isHidden() && !d->DetailedView()
                                              ? QStringLiteral("1")
                                              : d->cmdStr[4]->property("Tag").toString());
        bool okW = false, okH = false;
        const int w = v[3].toInt(&okW) / 15, h = v[4].toInt(&okH) / 15;
        // A size that is not a number, or is below 1 pixel after the division, leaves the dialog
        // as it is.
        if (okW && okH && w > 0 && h > 0)
            d->resize(w, h);
    }
}

frmMakeTextSet::frmMakeTextSet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMakeTextSet"));
    setWindowTitle(QStringLiteral("区分追加"));
    lstRecord = new QListWidget(this);
    lstRecord->setObjectName(QStringLiteral("lstRecord"));
    txtString = new QPlainTextEdit(this);
    txtString->setObjectName(QStringLiteral("txtString"));
    txtString->setFixedHeight(30);
    const char* captions[4] = {"追加", "変更", "削除", "終了"};
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        cmdSect[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
        cmdSect[i]->setObjectName(QStringLiteral("cmdSect(%1)").arg(i));
        buttons->addWidget(cmdSect[i]);
    }
    cmdSect[1]->setDefault(true);
    auto* all = new QVBoxLayout(this);
    all->addWidget(lstRecord);
    all->addWidget(txtString);
    all->addLayout(buttons);
    connect(cmdSect[0], &QPushButton::clicked, this, &frmMakeTextSet::AddCategory);
    connect(cmdSect[1], &QPushButton::clicked, this, &frmMakeTextSet::RenameCategory);
    connect(cmdSect[2], &QPushButton::clicked, this, &frmMakeTextSet::DeleteCategory);
    connect(cmdSect[3], &QPushButton::clicked, this, &frmMakeTextSet::reject);
    // Clicking a category copies its name to the box, ready to be changed and stored by
    // RenameCategory.
    connect(lstRecord, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { txtString->setPlainText(it->text()); });
    // This is a separate copy read from the file. The main dialog's library_ does not follow the
    // edits until it loads again.
    Library = mdlPhraseLibrary::LoadPhraseLibrary();
    relist(-1);
    txtString->clear();
    mdlDialogSettings::ManageDialogSettings(true, this, QString(), true, false, false);
}

// A negative row leaves nothing selected, so renaming or deleting then needs a new click.
void frmMakeTextSet::relist(int chosen)
{
    lstRecord->clear();
    for (const auto& c : Library)
        lstRecord->addItem(c.Name);
    if (chosen >= 0)
        lstRecord->setCurrentRow(chosen);
}

// Blanks are removed only for the test, including the full-width space U+3000, and the name itself
// is kept as typed. A blank name is refused silently, a duplicate with a beep. Rename passes its
// own row as the exception, so "Pipe" can become "PIPE"; add passes -1 to compare with every
// category.
bool frmMakeTextSet::acceptable(const QString& name, int except) const
{
    QString bare = name;
    bare.remove(QLatin1Char(' ')).remove(QChar(0x3000));
    if (bare.isEmpty())
        return false;
    for (int i = 0; i < Library.size(); ++i)
        if (i != except && Library[i].Name.compare(name, Qt::CaseInsensitive) == 0) {
            psys::Beep();
            return false;
        }
    return true;
}

void frmMakeTextSet::AddCategory()
{
    const QString name = txtString->toPlainText();
    if (!acceptable(name, -1))
        return;
    Library << mdlPhraseLibrary::Category{name, {}};
    relist(int(Library.size()) - 1);
    save(Library);
}

void frmMakeTextSet::RenameCategory()
{
    const int row = lstRecord->currentRow();
    const QString name = txtString->toPlainText();
    if (row < 0 || !acceptable(name, row))
        return;
    // Only the name changes; the phrases stay with the category.
    Library[row].Name = name;
    relist(row);
    save(Library);
}

void frmMakeTextSet::DeleteCategory()
{
    const int row = lstRecord->currentRow();
    if (row < 0 || row >= Library.size())
        return;
    // The category goes together with its phrases, and the file is rewritten straight away.
    Library.removeAt(row);
    relist(-1);
    save(Library);
}

// The 終了 button, the Esc key and closing the window all end here, so the library and the dialog
// settings are written on each of these ways out.
void frmMakeTextSet::reject()
{
    save(Library);
    mdlDialogSettings::ManageDialogSettings(false, this, QString(), true, false, false);
    QDialog::reject();
}
