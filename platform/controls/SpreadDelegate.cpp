/*
 * Paints the sheet's cells by their type and runs the editors that change them. The view's indexes
 * count from 0 and the sheet's cells from 1, so each access to the sheet adds one. An edit passes
 * through createEditor, setEditorData and setModelData; the last writes to the sheet and lets the
 * grid report the change. Key presses in the latest editor are filtered first, so the grid's
 * KeyDown handlers see them before the editor does. The grid is the delegate's parent and also
 * supplies the sheet, the style and the signals.
 */
#include "SpreadDelegate.h"

#include "sys/InputMethod.h"
#include "KeyCodes.h"
#include "NumberFormat.h"
#include "SpreadGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTimer>

namespace pctl {

SpreadDelegate::SpreadDelegate(SpreadGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

namespace {

// The face stands inside the cell, so the cell's own back colour shows round it (a row marker,
// or the colour of a button being edited).
void drawButtonFace(QPainter* p, const QRect& r, const QColor& face, bool sunk)
{
    const QRect b = r.adjusted(2, 2, -2, -2);
    p->fillRect(b, face);
    const QColor light = face.lighter(150), dark = face.darker(170);
    p->setPen(sunk ? dark : light);
    p->drawLine(b.topLeft(), b.topRight());
    p->drawLine(b.topLeft(), b.bottomLeft());
    p->setPen(sunk ? light : dark);
    p->drawLine(b.bottomLeft(), b.bottomRight());
    p->drawLine(b.topRight(), b.bottomRight());
}

} // namespace

void SpreadDelegate::paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const
{
    const SpreadModel* m = grid_->sheet();
    const int col = index.column() + 1, row = index.row() + 1;
    const Cell& c = m->cell(col, row);
    const QRect r = opt.rect;
    const QPalette& pal = opt.palette;
    p->save();
    p->setClipRect(r);
    p->fillRect(r, c.back ? toQColor(*c.back) : pal.color(QPalette::Base));
    const QColor fore = c.fore ? toQColor(*c.fore) : pal.color(QPalette::Text);
    // Cells painted here count from 1, so the pressed position 0, 0 matches none of them.
    const bool sunk = col == pressCol_ && row == pressRow_;
    const QRect textRect = r.adjusted(3, 0, -3, 0);
    const Qt::Alignment align = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());

    switch (c.type) {
    case CellType::CheckBox: {
        QStyleOptionButton o;
        // Only the text "1" shows as checked; an empty cell and any other text show as unchecked.
        o.state = QStyle::State_Enabled | (c.text == u"1" ? QStyle::State_On : QStyle::State_Off);
        if (m->isLockedNow(col, row))
            o.state &= ~QStyle::State_Enabled;
        const QSize ind(grid_->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, grid_),
                        grid_->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, grid_));
        const int x = c.checkCenter ? r.center().x() - ind.width() / 2 + 1 : r.left() + 4;
        o.rect = QRect(QPoint(x, r.center().y() - ind.height() / 2 + 1), ind);
        o.palette = pal;
        grid_->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &o, p, grid_);
        break;
    }
    case CellType::Button: {
        drawButtonFace(p, r, toQColor(c.buttonColor), sunk);
        p->setPen(fore);
        // The cell's own text serves as the label when no button text is set. The label moves one
        // pixel with the face while pressed.
        const QString t = c.buttonText.isEmpty() ? c.text : c.buttonText;
        p->drawText(r.adjusted(4, 0, -4, 0).translated(sunk ? 1 : 0, sunk ? 1 : 0),
                    Qt::AlignCenter | Qt::TextSingleLine, t);
        break;
    }
    case CellType::Color: {
        drawButtonFace(p, r, pal.color(QPalette::Button), sunk);
        const QRect sw = r.adjusted(5, 4, -5, -4);
        double v = 0;
        // The parsed number is not used for drawing: it decides between swatch and text, and the
        // swatch takes its colour from buttonColor.
        if (parseNumber(c.text, v) || c.text.isEmpty()) {
            // The swatch stands for the number; the number itself is not shown.
            p->fillRect(sw, toQColor(c.buttonColor));
            p->setPen(pal.color(QPalette::Dark));
            p->drawRect(sw.adjusted(0, 0, -1, -1));
        } else {
            p->fillRect(sw, pal.color(QPalette::Base));
            p->setPen(fore);
            p->drawText(sw.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, c.text);
        }
        break;
    }
    case CellType::ComboBox: {
        // The arrow takes 16 pixels, or half the cell when that is less, so a narrow column keeps
        // room for some text.
        const int bw = std::min(16, r.width() / 2);
        const QRect arrow(r.right() - bw, r.top() + 1, bw, r.height() - 2);
        p->setPen(fore);
        p->drawText(textRect.adjusted(0, 0, -bw, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                    index.data(Qt::DisplayRole).toString());
        // The rectangle is widened by 2 because drawButtonFace insets it by the same amount; the
        // face then fills the arrow area exactly.
        drawButtonFace(p, arrow.adjusted(-2, -2, 2, 2), pal.color(QPalette::Button), false);
        QStyleOption ao;
        ao.rect = arrow.adjusted(3, 4, -3, -4);
        ao.palette = pal;
        ao.state = QStyle::State_Enabled;
        grid_->style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &ao, p, grid_);
        break;
    }
    default:
        p->setPen(fore);
        p->drawText(textRect, align | Qt::TextSingleLine, index.data(Qt::DisplayRole).toString());
        break;
    }

    // Selected blocks are tinted; the active cell gets a frame.
    if (m->isSelected(col, row) && !(col == m->activeCol() && row == m->activeRow() && m->blocks().size() == 1 &&
                                     m->blocks().front() == Block{col, row, col, row})) {
        QColor h = pal.color(QPalette::Highlight);
        // Partly transparent, so the cell's own colour and text stay visible under the tint.
        h.setAlpha(70);
        p->fillRect(r, h);
    }
    if (col == m->activeCol() && row == m->activeRow()) {
        QPen pen(grid_->hasFocus() ? QColor(0, 0, 0) : QColor(110, 110, 110), 2);
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        p->drawRect(r.adjusted(1, 1, -1, -1));
    }
    p->restore();
}

QWidget* SpreadDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const SpreadModel* m = grid_->sheet();
    const int col = index.column() + 1, row = index.row() + 1;
    const Cell& c = m->cell(col, row);
    if (c.type == CellType::ComboBox) {
        auto* box = new QComboBox(parent);
        box->addItems(c.items);
        box->setFrame(false);
        // Choosing an item ends the edit at once, as a drop-down cell does.
        connect(box, &QComboBox::activated, this, [this, box](int) {
            emit const_cast<SpreadDelegate*>(this)->commitData(box);
            emit const_cast<SpreadDelegate*>(this)->closeEditor(box, QAbstractItemDelegate::NoHint);
        });
        // Deferred to the event loop, because the view gives the editor its place only after this
        // function has returned. With the box as context, the call is dropped if the box is gone
        // by then.
        QTimer::singleShot(0, box, [box] { box->showPopup(); });
        lastEditor_ = box;
        return box;
    }
    auto* e = new QLineEdit(parent);
    e->setFrame(false);
    if (c.type == CellType::Number) {
        auto* v = new NumberValidator(e);
        NumberPicture pic;
        // Negative decimals mean no fixed number of places; up to 10 may then be typed.
        pic.decMax = c.decimals >= 0 ? c.decimals : 10;
        v->setPicture(pic);
        // The range sets the sign and the digit count alone. With a range of 0 to 50, "99" can be
        // typed and is brought down to 50 in setModelData.
        v->setRange(c.numMin, c.numMax);
        e->setValidator(v);
        e->setAlignment(Qt::AlignRight);
        psys::setImeOff(e);
    } else if (c.maxEditLen > 0) {
        e->setMaxLength(c.maxEditLen);
    }
    lastEditor_ = e;
    return e;
}

void SpreadDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const SpreadModel* m = grid_->sheet();
    const Cell& c = m->cell(index.column() + 1, index.row() + 1);
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // A list index of -1 leaves the box without a chosen item.
        box->setCurrentIndex(c.listIndex);
        return;
    }
    if (auto* e = qobject_cast<QLineEdit*>(editor)) {
        e->setText(m->text(index.column() + 1, index.row() + 1));
        // With everything selected, the next typed character replaces the old text.
        e->selectAll();
    }
}

void SpreadDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    const int col = index.column() + 1, row = index.row() + 1;
    SpreadModel* m = grid_->sheet();
    // Read before any write, since userEdited compares it with the stored value afterwards.
    const QString before = m->value(col, row);
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        const int i = box->currentIndex();
        // Choosing the same item again writes nothing and raises no event.
        if (i == m->cell(col, row).listIndex)
            return;
        m->change(col, row, [&](Cell& c) {
            c.listIndex = i;
            c.text = i >= 0 && i < c.items.size() ? c.items[i] : QString();
        });
        // The selection event comes before Change, and both find the new item already stored.
        emit grid_->ComboSelChange(col, row);
        grid_->userEdited(col, row, before);
        return;
    }
    if (auto* e = qobject_cast<QLineEdit*>(editor)) {
        QString t = e->text();
        const Cell& c = m->cell(col, row);
        // Empty text skips the number handling and clears the cell. Text that does not parse, such
        // as a lone "-", leaves the cell as it was.
        if (c.type == CellType::Number && !t.isEmpty()) {
            double v = 0;
            if (!parseNumber(t, v))
                return;
            // Clamping comes before formatting, so the text compared and stored is the final one.
            // With two decimals "1.50" becomes "1.5", and a cell already holding "1.5" counts as
            // unchanged.
            v = std::clamp(v, c.numMin, c.numMax);
            NumberPicture pic;
            pic.decMax = c.decimals >= 0 ? c.decimals : 10;
            t = formatNumber(v, pic);
        }
        if (t == before)
            return;
        m->setText(col, row, t);
        grid_->userEdited(col, row, before);
    }
}

bool SpreadDelegate::eventFilter(QObject* o, QEvent* e)
{
    // Limited to the editor made last, the one lastEditor_ follows.
    if (e->type() == QEvent::KeyPress && o == lastEditor_) {
        auto* k = static_cast<QKeyEvent*>(e);
        int vk = virtualKey(k);
        if (vk != 0) {
            // The handler gets the key by pointer and may set it to 0; the key then reaches
            // neither the editor nor the grid.
            emit grid_->KeyDown(&vk, shiftState(k->modifiers()));
            if (vk == 0)
                return true;
            // A key the editor passes on (Enter, Esc) reaches the grid too; it was reported.
            grid_->reportedKey_ = k;
            // The mark is a bare event pointer. It is cleared once this key is done, because a
            // later event could have the same address and would go unreported.
            QTimer::singleShot(0, grid_, [g = grid_] { g->reportedKey_ = nullptr; });
        }
    }
    return QStyledItemDelegate::eventFilter(o, e);
}

void SpreadDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& opt, const QModelIndex&) const
{
    // The inset leaves a one pixel rim of the cell visible round the editor.
    editor->setGeometry(opt.rect.adjusted(1, 1, -1, -1));
}

} // namespace pctl
