/*
 * Runs in-cell editing, from the click or key that opens a cell to the value stored when it
 * closes. GridMouseDown and keyPressEvent call ShowObject, which checks locks and the owner's veto
 * and then hands over to one show method per kind of cell. Keys and focus changes in the open
 * editor come back through eventFilter to SubKeyDown or leaveCheck, and both end in HideObject.
 * HideObject takes the value from whichever editor is visible, so the show methods must leave only
 * their own editors showing. EditMode is the state they share, switched on last when opening and
 * off first when closing.
 */
#include "Exgrid.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildForm.h"
#include "sys/InputMethod.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Dgridlib;

namespace {

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Splits a descriptor at its commas: "@UPD,0,10" gives "@UPD", "0" and "10". Field 0 is the kind
// and the rest are its parameters.
QStringList descriptorFields(const QString& d)
{
    QStringList out;
    for (int i = 0, n = Utild::dcolcnt(d, u','); i < n; ++i)
        out << Utild::d_col(d, i);
    return out;
}

// The style's scroll bar width, added to pop-up widths so that a vertical bar does not cover the
// text.
int scrollThumb() { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

// The edit-mask characters of the sheet files in the line edit's own mask language.
QString qtMask(const QString& mask, QString* literalFlags)
{
    // Besides the mask this builds one flag per shown position, '1' for a literal and '0' for an
    // input character. "00/00" becomes "99/99" with the flags "00100", which HideObject uses to
    // drop the slash again.
    QString out;
    literalFlags->clear();
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        QChar m;
        switch (c.unicode()) {
        // The two digit codes swap meaning: in the line edit's language 9 demands a digit and 0
        // leaves it optional.
        case u'0': m = u'9'; break;
        case u'9': m = u'0'; break;
        case u'L': m = u'A'; break;
        case u'l': m = u'a'; break;
        case u'A': m = u'N'; break;
        case u'a': m = u'n'; break;
        case u'C': m = u'X'; break;
        case u'c': m = u'x'; break;
        // Case and control marks take up no position on screen, so they get no flag; one here
        // would shift every later flag.
        case u'>': case u'<': case u'!': out += c; continue;
        case u'\\':
            // A backslash makes the next character a literal, and both are consumed together. A
            // backslash at the very end has nothing to escape and is dropped.
            if (i + 1 < mask.size()) {
                out += u'\\';
                out += mask[++i];
                *literalFlags += u'1';
            }
            continue;
        default:
            // Anything else is a literal; escape what the line edit would read as a mask character.
            if (QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\").contains(c))
                out += u'\\';
            // An underscore in the mask stands for a space on screen.
            out += c == u'_' ? QChar(u' ') : c;
            *literalFlags += u'1';
            continue;
        }
        out += m;
        *literalFlags += u'0';
    }
    return out;
}

} // namespace

// ================================================================ TExPop

TExPop::TExPop(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // The window has to become active when shown, since its closing depends on losing activation
    // later.
    setAttribute(Qt::WA_ShowWithoutActivating, false);
}

void TExPop::keyPressEvent(QKeyEvent* e)
{
    // Both keys only hide the window here. Taking over a choice is the work of the widget inside,
    // which sees the key first.
    if (isEnter(e->key()) || e->key() == Qt::Key_Escape) {
        hide();
        e->accept();
        return;
    }
    // Characters typed into the window itself are ignored.
    e->accept();
}

bool TExPop::event(QEvent* e)
{
    // The visibility test keeps a deactivation that arrives after the window was hidden from
    // calling the handler again.
    if (e->type() == QEvent::WindowDeactivate && isVisible() && OnDeactivate)
        OnDeactivate(this);
    if (e->type() == QEvent::MouseButtonRelease)
        return true;
    return QWidget::event(e);
}

// ================================================================ TExCombo

TExCombo::TExCombo(QWidget* parent) : QPushButton(parent)
{
    QPixmap glyph(7, 4);
    glyph.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is copied into the icon; a pixmap
        // must not be shared while it is being painted on.
        QPainter p(&glyph);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        const QPoint tri[3] = {{0, 0}, {6, 0}, {3, 3}};
        p.drawPolygon(tri, 3);
    }
    setIcon(QIcon(glyph));
    setIconSize(QSize(7, 4));
    // A click on the arrow must not take the focus from the line edit beside it.
    setFocusPolicy(Qt::NoFocus);
    Pop = new TExPop(nullptr);
    Pop->hide();
    auto* lay = new QVBoxLayout(Pop);
    lay->setContentsMargins(0, 0, 0, 0);
    List = new QListWidget(Pop);
    List->setFrameShape(QFrame::Box);
    lay->addWidget(List);
    // Keys arrive at the list itself but mouse events at its viewport, so both need the filter.
    List->installEventFilter(this);
    List->viewport()->installEventFilter(this);
    // The list stays open only if Associate is something other than a QLineEdit and the mouse is
    // over it. With a line edit, or with no associate, it closes.
    Pop->OnDeactivate = [this](QObject*) {
        // Clicking the associated text box again keeps the list open.
        if (Associate && !qobject_cast<QLineEdit*>(Associate) && Associate->underMouse())
            return;
        Pop->hide();
    };
    connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

TExCombo::~TExCombo() { delete Pop; }

void TExCombo::Click() { DropDown(); }

void TExCombo::DropDown()
{
    // A second click on the button closes the open list.
    if (Pop->isVisible()) {
        Pop->hide();
        return;
    }
    Pop->Associate = Associate;
    List->setFont(font());
    // An already filled list is kept, including entries put into it directly.
    if (List->count() == 0)
        List->addItems(FItems);
    const QFontMetrics fm(List->font());
    int w = 0;
    for (int i = 0; i < List->count(); ++i)
        w = std::max(w, fm.horizontalAdvance(List->item(i)->text()));
    w += scrollThumb() + 10;
    QWidget* anchor = Associate ? Associate : this;
    // Measured from the left edge of the associate to the right edge of the button, so the list
    // spans both. With an edit starting at 100 and the button ending at 200, the list is at least
    // 100 pixels wide.
    const int span = Associate ? (mapToGlobal(QPoint(width(), 0)).x() - Associate->mapToGlobal(QPoint(0, 0)).x())
                               : width();
    w = std::max(w, span);
    // The row height comes from a full-width character, which is taller than Latin letters. With
    // 40 entries, a limit of 16 and a height of 15 this gives 16 * 15 + 2 = 242; an empty list
    // still gets one row.
    const int h = std::min(DropDownCount, std::max(1, List->count())) * fm.boundingRect(QStringLiteral("あ")).height() + 2;
    Pop->resize(w, h + 4);
    if (List->currentRow() >= 0)
        List->scrollToItem(List->currentItem());
    Pop->move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    Utild::formPos(Pop);
    Pop->show();
    Pop->raise();
    // With the focus in the list, Enter and Escape reach eventFilter.
    List->setFocus();
}

int TExCombo::GetItemIndex()
{
    // The text to look for is taken from where ListEnter would have put it: the associate if there
    // is one, else the caption.
    QString shown = text();
    if (auto* e = qobject_cast<QLineEdit*>(Associate))
        shown = e->text();
    else if (Associate)
        shown = Associate->property("text").toString();
    if (List->count() == 0)
        List->addItems(FItems);
    // The first of several equal entries wins. Without a match the selection is cleared, so the
    // row returned is -1.
    const auto found = List->findItems(shown, Qt::MatchExactly);
    List->setCurrentItem(found.isEmpty() ? nullptr : found.first());
    return List->currentRow();
}

void TExCombo::SetItemIndex(int i)
{
    if (List->count() == 0)
        List->addItems(FItems);
    // Goes through ListEnter like a choice by the user, so the text is passed on and FOnChange
    // runs.
    List->setCurrentRow(i);
    ListEnter();
}

QString TExCombo::GetString(int i) const
{
    return i >= 0 && i < FItems.size() ? FItems[i] : QString();
}

int TExCombo::SetString(int i, const QString& s)
{
    if (i >= 0 && i < FItems.size())
        FItems[i] = s;
    return -1;
}

void TExCombo::ListEnter()
{
    const int i = List->currentRow();
    if (i >= 0) {
        // The row number indexes FItems when there are any, so FItems and List must be in the same
        // order. A list filled directly, with FItems empty, supplies its own text.
        const QString s = !FItems.isEmpty() ? GetString(i) : List->item(i)->text();
        if (auto* e = qobject_cast<QLineEdit*>(Associate))
            e->setText(s);
        else if (Associate)
            Associate->setProperty("text", s);
        else
            setText(s);
        Text = s;
    }
    // Closed before the callback, so the handler does not run behind an open list.
    Pop->hide();
    if (FOnChange)
        FOnChange(this);
}

bool TExCombo::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && o == List) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (isEnter(k->key())) {
            ListEnter();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            Pop->hide();
            return true;
        }
    }
    // The choice is made on release. A release on the blank area below the entries finds no item
    // and passes on with the list still open.
    if (e->type() == QEvent::MouseButtonRelease && o == List->viewport()) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (QListWidgetItem* it = List->itemAt(m->position().toPoint())) {
            List->setCurrentItem(it);
            ListEnter();
            return true;
        }
    }
    return QPushButton::eventFilter(o, e);
}

// ================================================================ TExUpDown

TExUpDown::TExUpDown(QWidget* parent) : QWidget(parent)
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    m_up = new QToolButton(this);
    m_up->setArrowType(Qt::UpArrow);
    m_down = new QToolButton(this);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {m_up, m_down}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        // The up-down control is only 12 pixels wide inside a cell. Ignoring the size hints lets
        // both buttons shrink to half its height each.
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        lay->addWidget(b);
    }
    QObject::connect(m_up, &QToolButton::clicked, this, [this] { Step(1); });
    QObject::connect(m_down, &QToolButton::clicked, this, [this] { Step(-1); });
}

void TExUpDown::SetParam(QLineEdit* edit, double value, double scale, const QString& format)
{
    Edit = edit;
    Scale = scale;
    Format = format;
    // A divisor of 1 replaces a scale of zero, which could not be divided by.
    Position = int(std::lround(value / (scale == 0 ? 1 : scale)));
    Click();
}

void TExUpDown::Step(int dir)
{
    int p = Position + dir;
    // With Min 0 and Max 100, a step up from 100 gives 101, which becomes 0 with Wrap on and 100
    // with it off.
    if (p > Max)
        p = Wrap ? Min : Max;
    if (p < Min)
        p = Wrap ? Max : Min;
    Position = p;
    Click();
}

void TExUpDown::Click()
{
    Value = Position * Scale;
    if (!Edit)
        return;
    // setText does not emit textEdited, so EditChange stays silent; the owner learns of a step
    // through FOnUpdateCell below.
    Edit->setText(Utild::FormatFloat(Format, Value));
    if (Grid && Grid->FOnUpdateCell) {
        QString t = Edit->text();
        Grid->FOnUpdateCell(this, Grid->Col(), Grid->Row(), t);
    }
}

// ================================================================ TExGrid editors

void TExGrid::ensureEditors()
{
    // Pop serves as the mark that everything was built, so the editors below must all be created
    // in the same call.
    if (Pop)
        return;
    // As a child of the viewport it takes the rectangles from CellRect without conversion and is
    // clipped to the cell area.
    Pop = new QFrame(viewport());
    Pop->setFrameShape(QFrame::NoFrame);
    Pop->hide();
    Edit = new QLineEdit(Pop);
    Edit->setFrame(false);
    MaskEdit = new QLineEdit(Pop);
    MaskEdit->setFrame(false);
    Combo = new TExCombo(Pop);
    Combo->DropDownCount = 16;
    Button = new QPushButton(Pop);
    UpDown = new TExUpDown(Pop);
    UpDown->Grid = this;
    UpDown->Edit = Edit;
    // The filter gives this grid the editors' Enter, Escape and focus-out events before the
    // editors act on them.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit, MaskEdit, Combo, Button, UpDown}) {
        w->hide();
        w->installEventFilter(this);
    }
    QObject::connect(Edit, &QLineEdit::textEdited, this, [this] { EditChange(); });
    QObject::connect(MaskEdit, &QLineEdit::textEdited, this, [this] { EditChange(); });
}

void TExGrid::CreatePop()
{
    if (CmbBox)
        return;
    CmbBox = new TExPop(nullptr);
    CmbBox->resize(100, 200);
    CmbBox->hide();
    auto* lay = new QVBoxLayout(CmbBox);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    // The list of choices is a full grid of this class, so its rows can be edited in place;
    // HideObject finishes such an edit before reading them.
    CmbList = new TExGrid(CmbBox);
    CmbList->setFrameShape(QFrame::Box);
    lay->addWidget(CmbList, 1);
    auto* bar = new QStatusBar(CmbBox);
    bar->setFixedHeight(12);
    bar->setSizeGripEnabled(true);
    lay->addWidget(bar);
    // A click elsewhere ends the edit and keeps the picked value.
    CmbBox->OnDeactivate = [this](QObject*) { HideObject(true); };
    m_pickViewport = CmbList->viewport();
    m_pickViewport->installEventFilter(this);
}

void TExGrid::placePop(const QRect& r)
{
    Pop->setGeometry(r);
    Pop->show();
    Pop->raise();
}

QString TExGrid::CellDescriptor(int col, int row) const
{
    if (!Form)
        return QString();
    // Any text of the cell's own stops the search, even one without a leading '@'. A cell with a
    // formula below a "@CMB" column head therefore opens as plain text, not as a combo.
    QString d = Form->Cells(col, row);
    if (d.isEmpty() && FixedRows() > 0)
        d = Form->Cells(col, 0);
    if (d.isEmpty() && FixedCols() > 0)
        d = Form->Cells(0, row);
    return d;
}

bool TExGrid::ShowObject(int)
{
    if (EditMode || !FEnableEdit)
        return false;
    // Keeps the base grid's own editing option off, so that only the editors here open.
    SetOptions(Options() & ~goEditing);
    const int c = Col(), r = Row();
    if (!ingrid(c, r))
        return false;
    const QRect rect = CellRect(c, r);
    // A lock on the row head, the column head or the cell itself is enough to keep it closed.
    if ((FixedCols() > 0 && GetCellInfo(0, r)->lock) || (FixedRows() > 0 && GetCellInfo(c, 0)->lock)
        || GetCellInfo(c, r)->lock)
        return false;
    // The owner is asked before any widget is built or moved, so a refusal has nothing to undo.
    if (FOnEditCell) {
        bool allowed = true;
        FOnEditCell(this, c, r, allowed);
        if (!allowed)
            return false;
    }
    ensureEditors();
    const QString text = Cells(c, r);

    if (QObject* obj = CellObject(c, r)) {
        // TExCombo has to be tested before QPushButton, from which it derives, or it would open as
        // a plain button. It declares no Q_OBJECT, hence dynamic_cast.
        if (auto* combo = dynamic_cast<TExCombo*>(obj))
            return showOwnCombo(combo, rect, text);
        if (auto* btn = qobject_cast<QPushButton*>(obj))
            return showOwnButton(btn, rect);
        if (auto* cb = qobject_cast<QComboBox*>(obj))
            return showListOf(cb, rect, text);
        return false;
    }

    const QString desc = CellDescriptor(c, r);
    // Only text starting with '@' is a descriptor. An ordinary formula leaves f empty, and the
    // cell falls to the text editor.
    const QStringList f = desc.startsWith(u'@') ? descriptorFields(desc) : QStringList();
    const QString kind = f.isEmpty() ? QStringLiteral("@TXT") : f[0];
    if (kind == u"@TXT") {
        openTextEditor(c, r, rect, kind, 0, text);
        return true;
    }
    if (kind == u"@CMB")
        return showComboEditor(c, r, rect, f, text);
    if (kind == u"@CHK")
        return stepCheckValue(c, r, f, text);
    if (kind == u"@GRD")
        return showGridList(rect, f);
    if (kind == u"@UPD")
        return showUpDownEditor(c, r, rect, f, text);
    if (kind == u"@DTE")
        return showDateEditor(rect, text);
    if (kind == u"@COL")
        return askCellColour(c, r);
    if (kind == u"@MSK")
        return showMaskEditor(rect, f, text);
    return false; // @TME and unknown words open nothing
}

// A combo the owner placed in the cell: the shared line editor beside it.
bool TExGrid::showOwnCombo(TExCombo* combo, const QRect& rect, const QString& text)
{
    placePop(rect);
    Edit->setGeometry(0, 0, std::max(0, Pop->width() - 16), Pop->height());
    Edit->setText(text);
    Edit->show();
    // Remembered before the combo moves into Pop, since HideObject needs it to put the combo back.
    SaveParent = combo->parentWidget();
    combo->setParent(Pop);
    combo->setGeometry(Pop->width() - 16, 0, 16, Pop->height());
    combo->Associate = Edit;
    combo->setText(QString());
    combo->installEventFilter(this);
    // setParent hides a widget, so it must be shown again after the move.
    combo->show();
    Combo2 = combo;
    Edit->setFocus();
    // Set after the focus has moved: focus events raised until now may reach HideObject, which
    // ignores them while EditMode is off.
    EditMode = true;
    return true;
}

// A button the owner placed in the cell, over the whole cell.
bool TExGrid::showOwnButton(QPushButton* btn, const QRect& rect)
{
    placePop(rect.adjusted(-1, -1, 1, 1));
    SaveParent = btn->parentWidget();
    btn->setParent(Pop);
    btn->setGeometry(0, 0, Pop->width(), Pop->height());
    QFont f = btn->font();
    // The pixel size must be above zero, so very low rows fall back to 1.
    f.setPixelSize(std::max(1, rect.height() - 5));
    btn->setFont(f);
    btn->installEventFilter(this);
    btn->show();
    btn->setFocus();
    Button2 = btn;
    EditMode = true;
    return true;
}

// A plain combo box in the cell lends its items to the grid's own list.
bool TExGrid::showListOf(QComboBox* cb, const QRect& rect, const QString& text)
{
    placePop(rect);
    Edit->setGeometry(0, 0, std::max(0, Pop->width() - 16), Pop->height());
    Edit->setText(text);
    Edit->show();
    QStringList items;
    for (int i = 0; i < cb->count(); ++i)
        items << cb->itemText(i);
    Combo->FItems = items;
    // Combo is shared by all cells; clearing the list makes the next drop-down load these items
    // instead of the previous cell's.
    Combo->List->clear();
    QFont f = font();
    // pointSize is -1 for a font sized in pixels, and the lower limit of 10 covers that as well.
    f.setPointSize(std::max(10, f.pointSize()));
    Combo->setFont(f);
    Combo->Associate = Edit;
    Combo->Text = text;
    Combo->setGeometry(Pop->width() - 16, 0, 16, Pop->height());
    Combo->show();
    Edit->setFocus();
    EditMode = true;
    return true;
}

// The line editor over the cell, leaving `narrower` pixels for a button beside it.
void TExGrid::openTextEditor(int c, int r, QRect pr, const QString& kind, int narrower, const QString& text)
{
    if (kind == u"@CMB" || kind == u"@UPD")
        pr.setWidth(pr.width() + 1);
    placePop(pr);
    Edit->setGeometry(0, 0, std::max(0, Pop->width() - narrower), Pop->height());
    Edit->setFont(font());
    Edit->setText(text);
    // With everything selected, a key forwarded by keyPressEvent replaces the old text.
    Edit->selectAll();
    // Number cells take digits straight, without the Japanese input method.
    if (CellType(c, r) == 2 || kind == u"@UPD")
        psys::setImeOff(Edit);
    else
        psys::setImeOn(Edit);
    Edit->show();
    Edit->setFocus();
    EditMode = true;
}

bool TExGrid::showComboEditor(int c, int r, const QRect& rect, const QStringList& f, const QString& text)
{
    openTextEditor(c, r, rect, f[0], 16, text);
    QFont cf = font();
    cf.setPointSize(std::max(10, cf.pointSize()));
    Combo->setFont(cf);
    Combo->Associate = Edit;
    // Field 0 is the kind, so "@CMB,A,B" offers A and B.
    Combo->FItems = f.mid(1);
    Combo->List->clear();
    Combo->Text = text;
    Combo->setGeometry(Pop->width() - 16, 0, 16, Pop->height());
    Combo->show();
    return true;
}

// A check cell opens nothing: it steps to the next of its values, then to blank and round again.
bool TExGrid::stepCheckValue(int c, int r, const QStringList& f, const QString& text)
{
    const QStringList vals = f.mid(1);
    const int n = int(vals.size());
    QString next = text;
    // Runs one step past the values so that blank is compared too. With A and B, "A" becomes "B",
    // "B" becomes blank and blank becomes "A"; a text that is not in the list stays as it is.
    for (int i = 1; i <= n + 1; ++i) {
        const QString fi = i <= n ? vals[i - 1] : QString();
        if (fi == text) {
            next = i <= n ? (i < n ? vals[i] : QString()) : (n > 0 ? vals[0] : QString());
            break;
        }
    }
    SetCells(c, r, next);
    // Switched on only so that HideObject does not return at once. The cell already holds the new
    // text, so HideObject finds no difference and just calls FOnUpdateCell.
    EditMode = true;
    HideObject(true);
    return false;
}

// The drop-down grid of choices under the cell.
bool TExGrid::showGridList(const QRect& rect, const QStringList& f)
{
    CreatePop();
    // The fixed cells go first so that the choices can be written from column 0, row 0.
    CmbList->SetFixedCols(0);
    CmbList->SetFixedRows(0);
    CmbList->Clear();
    CmbList->SetSize(1, std::max(1, int(f.size()) - 1));
    for (int i = 1; i < f.size(); ++i)
        CmbList->SetComma(0, i - 1, f[i]);
    // Moves the choices to column 1 and makes column 0 a fixed head. HideObject and eventFilter
    // rely on this when they read column 1.
    CmbList->ColInsert(0, 1);
    CmbList->SetFixedCols(1);
    CmbList->SetTopRow(0);
    CmbList->FocusCell(1, 0);
    const QSize fit = CmbList->Expand(0, 0);
    // Forgets the previous pick; closing without a click then keeps the cell's text.
    m_hasPick = false;
    // The box only grows, so a width it already has is kept.
    CmbBox->resize(std::max(CmbBox->width(), fit.width() + 2 + scrollThumb()), CmbBox->height());
    // QRect::bottom is the last row inside the rectangle, so one pixel more puts the box just
    // below the cell.
    CmbBox->move(viewport()->mapToGlobal(rect.bottomLeft() + QPoint(0, 1)));
    Utild::formPos(CmbBox);
    CmbBox->show();
    EditMode = true;
    return false;
}

bool TExGrid::showUpDownEditor(int c, int r, const QRect& rect, const QStringList& f, const QString& text)
{
    openTextEditor(c, r, rect, f[0], 13, text);
    bool ok = false;
    // The fields are minimum, maximum, scale and number format. A limit that is missing or not a
    // whole number falls back to the wide default range.
    int mn = f.value(1).trimmed().toInt(&ok);
    UpDown->Min = ok ? mn : -32766;
    int mx = f.value(2).trimmed().toInt(&ok);
    UpDown->Max = ok ? mx : 32767;
    double sc = Utild::stringtodouble(f.value(3));
    UpDown->Scale = sc == 0 ? 1 : sc;
    UpDown->Format = f.value(4).isEmpty() ? QStringLiteral("0") : f.value(4);
    UpDown->Edit = Edit;
    // Set directly, not through SetParam, which would rewrite the text on opening. A cell holding
    // 2.3 with scale 0.5 keeps showing 2.3 at position 5, and the first step up gives position 6,
    // or 3.
    UpDown->Position = int(std::nearbyint(Utild::stringtodouble(text) / UpDown->Scale));
    UpDown->setGeometry(Pop->width() - 12, 0, 12, Pop->height());
    UpDown->show();
    return true;
}

bool TExGrid::showDateEditor(const QRect& rect, const QString& text)
{
    if (!TimeCombo)
        return false;
    placePop(rect.adjusted(-1, -1, 1, 1));
    SaveParent = TimeCombo->parentWidget();
    TimeCombo->setParent(Pop);
    TimeCombo->setGeometry(0, 0, Pop->width(), Pop->height());
    QFont tf = TimeCombo->font();
    tf.setPixelSize(std::max(1, rect.height() - 5));
    TimeCombo->setFont(tf);
    // The locale's short form comes first because HideObject writes dates that way. Two fixed
    // forms follow, and a blank or unreadable text starts at today's date.
    QDate d = QLocale().toDate(text, QLocale::ShortFormat);
    if (!d.isValid())
        d = QDate::fromString(text, QStringLiteral("yyyy/M/d"));
    if (!d.isValid())
        d = QDate::fromString(text, Qt::ISODate);
    TimeCombo->setDate(d.isValid() ? d : QDate::currentDate());
    TimeCombo->installEventFilter(this);
    TimeCombo->show();
    TimeCombo->setFocus();
    EditMode = true;
    return true;
}

// A colour cell asks for a colour at once and stays closed.
bool TExGrid::askCellColour(int c, int r)
{
    int color = CellBackground(c, r);
    bool ok = false;
    // The hook replaces the dialog. Without a hook and with VORN_HEADLESS set nothing is asked, ok
    // stays false and the colour is unchanged.
    if (ColorAsk)
        ok = ColorAsk(color);
    else if (!qEnvironmentVariableIsSet("VORN_HEADLESS")) {
        const QColor q = QColorDialog::getColor(fromTColor(color), this);
        ok = q.isValid();
        color = toTColor(q);
    }
    if (ok) {
        CellInfoCreate(c, r)->color = color;
        Repaint();
    }
    return false;
}

bool TExGrid::showMaskEditor(const QRect& rect, const QStringList& f, const QString& text)
{
    placePop(rect);
    MaskEdit->setGeometry(0, 0, Pop->width(), Pop->height());
    MaskEdit->setFont(font());
    QString lits;
    // Only the first character of field 3 is used, as the line edit's mask takes a single blank
    // character after its semicolon.
    const QString blank = f.value(3).isEmpty() ? QStringLiteral("_") : f.value(3).left(1);
    MaskEdit->setInputMask(qtMask(f.value(1), &lits) + u';' + blank);
    // Kept on the widget for HideObject. Literals are saved with the value unless field 2 is "0".
    MaskEdit->setProperty("vornLiterals", lits);
    MaskEdit->setProperty("vornSaveLiterals", f.value(2).trimmed() != u"0");
    MaskEdit->setText(text);
    MaskEdit->selectAll();
    MaskEdit->show();
    MaskEdit->setFocus();
    EditMode = true;
    return true;
}

bool TExGrid::HideObject(bool update)
{
    if (!EditMode || !FEnableEdit)
        return false;
    // Off before anything is hidden: hiding moves the focus, and the focus-out event would
    // otherwise come back in here and store the value a second time.
    EditMode = false;
    const int c = Col(), r = Row();
    // Starts as the present text, so a close with no visible editor counts as no change.
    QString value = Cells(c, r);
    if (Combo2) {
        if (Combo2->isVisible())
            value = Combo2->Text;
        Combo2->hide();
        Combo2->Pop->hide();
        Combo2->removeEventFilter(this);
        // The owner gets its widget back on every close, cancelled or not.
        Combo2->setParent(SaveParent);
        Combo2 = nullptr;
    }
    if (Button2) {
        Button2->hide();
        Button2->removeEventFilter(this);
        Button2->setParent(SaveParent);
        Button2 = nullptr;
    }
    // Having Pop as parent is what shows that the date editor is on loan.
    if (TimeCombo && TimeCombo->parentWidget() == Pop) {
        if (TimeCombo->isVisible())
            value = QLocale().toString(TimeCombo->date(), QLocale::ShortFormat);
        TimeCombo->hide();
        TimeCombo->removeEventFilter(this);
        TimeCombo->setParent(SaveParent);
    }
    if (Pop && Pop->isVisible()) {
        if (Combo->isVisible())
            value = Combo->Text;
        // Comes after the combos on purpose. ListEnter writes a choice into Edit, so Edit holds
        // either that choice or whatever was typed after it.
        if (UpDown->isVisible() || Edit->isVisible())
            value = Edit->text();
        if (MaskEdit->isVisible()) {
            value = MaskEdit->text();
            if (!MaskEdit->property("vornSaveLiterals").toBool()) {
                // Stored without the mask's literal characters.
                const QString lits = MaskEdit->property("vornLiterals").toString();
                // text() leaves out blank positions and would shift against the flags, while
                // displayText keeps every position. With the flags "00100", "12/34" is stored as
                // "1234".
                const QString shown = MaskEdit->displayText();
                QString raw;
                for (int i = 0; i < shown.size(); ++i)
                    if (i >= lits.size() || lits[i] != u'1')
                        raw += shown[i];
                value = raw.trimmed();
            }
        }
        // Has to be read before the editors are hidden, because hiding takes the focus away from
        // them.
        const bool hadFocus = Pop->isAncestorOf(QApplication::focusWidget());
        Edit->hide();
        UpDown->hide();
        Combo->hide();
        Combo->Pop->hide();
        MaskEdit->hide();
        Pop->hide();
        if (hadFocus)
            setFocus();
    }
    if (CmbBox && CmbBox->isVisible()) {
        CmbBox->hide();
        // Finishes an edit inside the list first, so that the rows read below include it.
        if (CmbList->EditMode)
            CmbList->HideObject(true);
        // The choices may have been edited, so the descriptor is built anew from the rows. It goes
        // to the column head if that holds the "@GRD" descriptor, else to the cell itself.
        QString d = QStringLiteral("@GRD");
        for (int i = 0; i < CmbList->RowCount(); ++i)
            d += u',' + Utild::d_dquotedstr(CmbList->GetComma(1, i));
        if (Form) {
            if (Utild::d_col(Form->Cells(c, 0), 0) == u"@GRD")
                Form->SetCells(c, 0, d);
            else
                Form->SetCells(c, r, d);
        }
        if (m_hasPick)
            value = m_pickValue;
        m_hasPick = false;
    }
    if (!update)
        return false;
    if (value != Cells(c, r)) {
        // Recorded before SetCells, while the grid still holds the old text.
        HistoryAdd(GRID_CHANGECELL, false, Selection(), QString(), QStringLiteral("セル編集"));
        if (FOnUpdateCell)
            FOnUpdateCell(this, c, r, value);
        SetCells(c, r, value);
    } else if (FOnUpdateCell) {
        FOnUpdateCell(this, c, r, value);
    }
    return true;
}

void TExGrid::EditChange()
{
    if (OnSetEditText)
        OnSetEditText(this, Col(), Row(), Edit ? Edit->text() : QString());
}

void TExGrid::SubKeyDown(QObject* sender, QKeyEvent* e)
{
    if (isEnter(e->key()) || e->key() == Qt::Key_Escape) {
        HideObject(isEnter(e->key()));
        Repaint();
        setFocus();
        e->accept();
        return;
    }
    // The value is stored before the move, since HideObject writes to the current cell and would
    // hit the neighbour after it. A single-line edit has no use for these keys itself.
    if (sender == Edit && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)) {
        HideObject(true);
        GridKeyDown(e);
        setFocus();
        e->accept();
    }
}

bool TExGrid::eventFilter(QObject* o, QEvent* e)
{
    if (m_pickViewport && o == m_pickViewport) {
        // The press has already moved the list's current row when the release arrives. A single
        // click only notes the pick, so the box stays open; a double click also closes it.
        if (CmbBox->isVisible() && (e->type() == QEvent::MouseButtonDblClick || e->type() == QEvent::MouseButtonRelease)) {
            // The picked row's text goes to the cell when the window closes.
            m_pickValue = CmbList->Cells(std::max(1, CmbList->Col()), CmbList->Row());
            m_hasPick = true;
            if (e->type() == QEvent::MouseButtonDblClick)
                HideObject(true);
        }
        return TStringGrid::eventFilter(o, e);
    }
    // Only widgets inside Pop count here; the grid's own loss of focus comes through
    // focusOutEvent.
    if (e->type() == QEvent::FocusOut && EditMode && o->isWidgetType() && Pop
        && Pop->isAncestorOf(static_cast<QWidget*>(o)))
        leaveCheck(static_cast<QFocusEvent*>(e));
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const int key = k->key();
        // Up and Down are taken from Edit alone, so the date editor and the other widgets keep
        // their own use of them.
        if (isEnter(key) || key == Qt::Key_Escape || (o == Edit && (key == Qt::Key_Up || key == Qt::Key_Down))) {
            SubKeyDown(o, k);
            return true;
        }
    }
    return TStringGrid::eventFilter(o, e);
}

// ================================================================ mouse and keys

void TExGrid::GridMouseDown(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    const TGridCoord g = MouseCoord(pos.x(), pos.y());
    m_mouseCell = g;
    SetOptions(Options() & ~goEditing);
    const TGridRect s = Selection();
    // A Ctrl press inside the selection leaves selection and current cell untouched.
    if ((e->modifiers() & Qt::ControlModifier) && gridPosInRect(g.X, g.Y, s))
        return;
    if (!FEnableMultiSelect) {
        // Other buttons never move the current cell; the menu opens only while no cell is being
        // edited.
        if (e->button() != Qt::LeftButton) {
            if (!EditMode && FPopupMenu2)
                FPopupMenu2->popup(e->globalPosition().toPoint());
            return;
        }
        if (g.X < 0)
            return;
        // A press on a column border must go on to the base grid, which does the resizing, instead
        // of selecting the column.
        const bool sizing = SizingColumnAt(pos.x(), pos.y()) >= 0;
        if (g.Y == 0 && g.X >= 1 && FixedRows() > 0 && !sizing) {
            DrawFixedColRow(g.X, g.Y, Col(), Row());
            // Selects from row 1 to the last: in a grid of 10 rows, a click on the head of column
            // 3 selects rows 1 to 9 of it.
            Select(g.X, 1, g.X, RowCount() - 1);
            return;
        }
        if (g.X == 0 && g.Y >= 1 && FixedCols() > 0) {
            DrawFixedColRow(g.X, g.Y, Col(), Row());
            Select(1, g.Y, ColCount() - 1, g.Y);
            return;
        }
        // A press on another cell stores the open edit before the base grid moves there; a press
        // on the current cell opens it.
        if (g.X != Col() || g.Y != Row())
            HideObject(true);
        else if (ShowObject())
            return;
    } else if (g.X >= 0) {
        // Marks the block between the current and the pressed cell, whichever comes first, and
        // never unmarks.
        if (e->modifiers() & Qt::ShiftModifier) {
            for (int r = std::min(Row(), g.Y); r <= std::max(Row(), g.Y); ++r)
                for (int c = std::min(Col(), g.X); c <= std::max(Col(), g.X); ++c)
                    SetSelect(c, r, true);
        } else {
            // Without Shift each cell is inverted on its own, so a head click on a half-marked
            // column swaps its marked and unmarked cells. The corner does this for the whole
            // sheet.
            const bool colHead = g.Y < FixedRows(), rowHead = g.X < FixedCols();
            if (colHead && rowHead) {
                for (int r = FixedRows(); r < RowCount(); ++r)
                    for (int c = FixedCols(); c < ColCount(); ++c)
                        SetSelect(c, r, !GetCellInfo(c, r)->select);
            } else if (colHead) {
                for (int r = FixedRows(); r < RowCount(); ++r)
                    SetSelect(g.X, r, !GetCellInfo(g.X, r)->select);
            } else if (rowHead) {
                for (int c = FixedCols(); c < ColCount(); ++c)
                    SetSelect(c, g.Y, !GetCellInfo(c, g.Y)->select);
            } else
                SetSelect(g.X, g.Y, !GetCellInfo(g.X, g.Y)->select);
        }
        Repaint();
    }
    // Comes last because the code above still needs Col and Row of the previous cell.
    TStringGrid::GridMouseDown(e);
}

void TExGrid::GridMouseUp(QMouseEvent* e)
{
    // The base grid settles the current cell first; the redraw then gets the new position and the
    // pressed one.
    TStringGrid::GridMouseUp(e);
    DrawFixedColRow(Col(), Row(), m_mouseCell.X, m_mouseCell.Y);
}

void TExGrid::GridDblClick(QMouseEvent* e)
{
    if (EditMode)
        return;
    const QPoint pos = e->position().toPoint();
    const int sc = SizingColumnAt(pos.x(), pos.y());
    // A double click on a column border fits that column instead of opening text.
    if (sc >= 0) {
        ColExpand(sc, 0);
        return;
    }
    const TGridCoord g = MouseCoord(pos.x(), pos.y());
    if (g.X < 0 || (g.X == 0 && g.Y == 0) || !Form)
        return;
    const QString d = CellDescriptor(g.X, g.Y);
    // The box needs an explicit "@TXT", found on the cell or its heads. A cell without a
    // descriptor, which ShowObject would open as text, gets no box.
    if (Utild::d_col(d, 0) != u"@TXT")
        return;
    const QStringList f = descriptorFields(d);
    // Fields 1 and 2 are the size of the box: "@TXT,300" opens it at 300 by 200.
    const int w = f.value(1).isEmpty() ? 500 : Utild::datoi(f.value(1));
    const int h = f.value(2).isEmpty() ? 200 : Utild::datoi(f.value(2));
    QString text = Cells(g.X, g.Y);
    const bool ok = MemoAsk ? MemoAsk(text, w, h) : Utild::sheetentryBox(this, QStringLiteral("編集"), text, -1, -1, w, h);
    if (ok)
        SetCells(g.X, g.Y, text);
}

// Left empty because typed characters are dealt with in keyPressEvent.
void TExGrid::GridKeyPress(QKeyEvent*) {}

void TExGrid::keyPressEvent(QKeyEvent* e)
{
    if (isEnter(e->key())) {
        if (EditMode)
            HideObject(true);
        else {
            FocusCell(Col(), Row());
            ShowObject();
        }
        e->accept();
        return;
    }
    const QString t = e->text();
    // Ctrl and Alt combinations go to the base grid. Codes below 32 are control characters;
    // Backspace is one of them and is let in by its key.
    const bool typed = FEnableEdit && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
                       && ((!t.isEmpty() && t[0].unicode() >= 32) || e->key() == Qt::Key_Backspace);
    if (typed) {
        if (!EditMode)
            ShowObject();
        // Edit is hidden for mask, date and check cells, so for them the key opens or steps the
        // cell and is not passed on.
        if (Edit && Edit->isVisible()) {
            // The first key replaces the selected text, as typing into the cell would.
            QKeyEvent copy(e->type(), e->key(), e->modifiers(), t);
            QCoreApplication::sendEvent(Edit, &copy);
        }
        e->accept();
        return;
    }
    TStringGrid::keyPressEvent(e);
}

void TExGrid::leaveCheck(QFocusEvent* e)
{
    // Focus going to the grid's own editors and pop-ups is no leaving of the grid.
    QWidget* now = QApplication::focusWidget();
    // No focus widget means that another application is in front, and a pop-up reason means that a
    // menu opened; the edit goes on in both cases.
    if (!now || e->reason() == Qt::PopupFocusReason)
        return;
    // The lists are windows of their own, which isAncestorOf does not reach from the grid, so each
    // is tested separately.
    const bool inside = now == this || isAncestorOf(now) || (CmbBox && (CmbBox == now || CmbBox->isAncestorOf(now)))
                        || (Combo && Combo->Pop->isAncestorOf(now)) || (Combo2 && Combo2->Pop->isAncestorOf(now));
    if (!inside)
        HideObject(true);
}

void TExGrid::focusOutEvent(QFocusEvent* e)
{
    TStringGrid::focusOutEvent(e);
    leaveCheck(e);
}
