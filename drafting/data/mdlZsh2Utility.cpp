// mdlZsh2, continued: grid suspension, layer queries, the program's own Settings.ini values,
// dialog control helpers and number texts.
#include "mdlZsh2.h"
#include "mdlUniqueSetLine.h"

#include "core/mdlDrawingTable.h"
#include "core/mdlGlobal.h"
#include "core/mdlManageCommand.h"
#include "controls/SpreadGrid.h"
#include "plotweaver/Plotweaver.h"
#include "settings/mdlIniFile.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlSystemSettings.h"
#include "sys/InputMethod.h"
#include "text/SafeFile.h"
#include "text/TextFile.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QMetaObject>

#include <cmath>

namespace mdlZsh2 {

namespace {

::Plotweaver* useControl(::Plotweaver* c) { return c ? c : mdlGlobal::ActiveDrawingControl(); }
// May still give null when no drawing is active, so callers test the result before using it.
PwDocument* useDoc(PwDocument* d) { return d ? d : mdlGlobal::ActiveDocument(); }

// Grid suspension: process-wide, not per drawing.
bool g_savedSnap = false;
// True from mode -1 until mode 1; g_savedSnap has a meaning only while it is true.
bool g_suspended = false;

// Surrounding blanks are accepted, while an empty text or a lone "-" is not a number.
bool isNumeric(const QString& s)
{
    bool ok = false;
    s.trimmed().toDouble(&ok);
    return ok;
}

}  // namespace

// Works as a small state machine over g_suspended and g_savedSnap, and only the snap flag is
// changed; the display flag read from the control is handed back as it was. With snapping on, -1
// keeps "on" and switches it off, 2 switches it on again for a while, 0 keeps whatever is set by
// then and switches it off, and 1 restores that and ends. True means that there was a control, not
// that anything changed.
bool SetGridSuspend(short mode, ::Plotweaver* control)
{
    ::Plotweaver* c = useControl(control);
    if (!c)
        return false;
    bool disp = false, snap = false;
    switch (mode) {
    case -1:
        // A second -1 must not read the flag again: snapping is already off, and the kept value
        // would be lost. Suspensions therefore do not nest, and a single mode 1 ends them.
        if (!g_suspended) {
            c->GetGridMode(disp, snap);
            g_savedSnap = snap;
            c->SetGridMode(disp, false);
            g_suspended = true;
        }
        break;
    case 0:
        // Belongs after a mode 2. Straight after -1 it would read the switched-off flag and keep
        // that for the end.
        if (g_suspended) {
            c->GetGridMode(disp, snap);
            g_savedSnap = snap;
            c->SetGridMode(disp, false);
        }
        break;
    case 1:
    case 2:
        if (g_suspended) {
            c->GetGridMode(disp, snap);
            c->SetGridMode(disp, g_savedSnap);
            if (mode == 1)
                g_suspended = false;
        }
        break;
    default:
        break;
    }
    return true;
}

bool ApplyDragLimitOption(int count, ::Plotweaver* control)
{
    ::Plotweaver* c = useControl(control);
    if (!c)
        return false;
    const auto& v = mdlSystemSettings::Values();
    // The limit itself still drags in full: with DragSimpleCount at 100, 100 elements give false
    // and 101 give true.
    c->SimpleDragDisplay(v.DragSimpleDisp != 0 && count > v.DragSimpleCount);
    return true;
}

bool IsFreeLayer(int layer, bool strict)
{
    // Layers 30 to 35 count as free only when strict is false; 1 to 29 and 36 to 49 never do.
    if (layer == 0 || layer >= 50)
        return true;
    return !strict && layer >= 30 && layer <= 35;
}

bool IsExportLayer(int layer, QString& name)
{
    // The name is changed only for these three layers, so a caller passes a copy if it still needs
    // the full name. Layers 2 to 5, 7 to 10, 12 to 20 and 27 give false.
    if (layer == 1 || layer == 6 || layer == 11) {
        if (!name.isEmpty())
            name.chop(1);
        return true;
    }
    return layer == 0 || (layer >= 21 && layer <= 26) || layer >= 28;
}

// Walks the layers from 0 and stops at the first one flagged current, leaving that layer's name
// and flags in the arguments. layer is written only on such a hit, so true alone does not prove
// that one was found; a caller can preset layer to tell the cases apart.
bool FindCurrentLayer(QString& name, bool& current, bool& display, bool& flag3, PwDocument* pw, int& layer)
{
    PwDocument* d = useDoc(pw);
    if (!d)
        return false;
    for (int i = 0; i < 256; ++i) {
        if (!d->GetLayerNoInfo(i, name, current, display, flag3))
            return false;
        if (current) {
            layer = i;
            break;
        }
    }
    return true;
}

bool FillLayerCombo(QComboBox* combo, short mode, bool lengthLayerToo)
{
    PwDocument* d = useDoc(nullptr);
    if (!combo || !d)
        return false;
    combo->clear();
    if (mode == 1)
        combo->addItem(QString());
    else if (mode != 2)
        combo->addItem(QStringLiteral("カレント"));
    auto nameOf = [d](int layer) {
        QString name;
        bool a = false, v = false, s = false;
        d->GetLayerNoInfo(layer, name, a, v, s);
        return name;
    };
    // Layer 0 and the length text layer are added even when their name is empty, but layers from
    // 50 up only when named. An item's index therefore says nothing about its layer number.
    combo->addItem(nameOf(0));
    if (lengthLayerToo)
        combo->addItem(nameOf(mdlSystemPath::LengthTextLayer()));
    for (int i = 50; i < 256; ++i)
        if (const QString n = nameOf(i); !n.isEmpty())
            combo->addItem(n);
    combo->setCurrentIndex(0);
    return true;
}

bool ResetSystemLayerNames(PwDocument*) { return false; }

// The section tells one dialog's folder from another's, as the key is the same for all. A mode
// other than 0 and 1 returns folder as it came in.
QString AccessDialogDirectory(short mode, const QString& section, QString& folder)
{
    static const QString key = QStringLiteral("コモンダイアログ:ディレクトリ");
    if (mode == 0)
        folder = mdlIniFile::ReadIniValue(mdlSystemPath::SettingsIniPath(), section, key);
    else if (mode == 1 && !mdlIniFile::WriteIniValue(mdlSystemPath::SettingsIniPath(), section, key, folder))
        folder.clear();
    return folder;
}

QString AccessNormalEndFlag(short mode, QString& value)
{
    if (mode == 0)
        value = mdlSystemSettings::ReadNormalEndFlag();
    else if (mode == 1 && !mdlSystemSettings::WriteNormalEndFlag(value))
        value.clear();
    return value;
}

// Blanks the matching lines in memory and then writes the file anew without them. True also covers
// a missing file and keys that were not there, since nothing is left to remove in either case.
bool RemoveIniKeys(const QString& path, const QString& section, const QStringList& keys)
{
    if (!QFileInfo::exists(path))
        return true;
    QStringList lines;
    if (!ptext::readLines(path, lines))
        return false;
    const QString head = QLatin1Char('[') + section + QLatin1Char(']');
    bool blanked = false;
    for (int i = 0; i < lines.size(); ++i) {
        // The heading must match exactly, including case and blanks. The search goes on after a
        // hit, so a section that appears twice is treated in both places.
        if (lines[i] != head)
            continue;
        for (int j = i + 1; j < lines.size() && !lines[j].startsWith(QLatin1Char('[')); ++j) {
            const int eq = lines[j].indexOf(QLatin1Char('='));
            if (eq < 0)
                continue;
            // The key is taken up to the "=" without trimming: a line "A = 1" has the key "A " and
            // is not matched by "A".
            const QString k = lines[j].left(eq);
            if (!k.isEmpty() && keys.contains(k)) {
                lines[j].clear();
                blanked = true;
            }
        }
    }
    // Without a hit the file is not rewritten and keeps its bytes as they are.
    if (!blanked)
        return true;
    QString text;
    // Blanked lines are recognised by being empty, so lines that were empty before go as well, and
    // line ends become CR LF.
    for (const QString& l : lines)
        if (!l.isEmpty())
            text += l + QStringLiteral("\r\n");
    return ptext::replaceFile(path, ptext::encodeText(text), nullptr, false);
}

bool HandleNumberEditKey(QLineEdit* box, int keyCode)
{
    if (!box || (keyCode != 8 && keyCode != 46) || box->hasSelectedText() || !isNumeric(box->text()))
        return false;
    const QString text = box->text();
    const int p = box->cursorPosition();
    const QString head = text.left(p), tail = text.mid(p);
    // With "-5" and the cursor behind the sign, the text becomes "5" with the cursor at its start.
    if (keyCode == 8 && head == QLatin1String("-")) {
        box->setText(tail);
        box->setCursorPosition(0);
        return true;
    }
    if (keyCode == 8 && head == QLatin1String("-0")) {
        box->setText(QStringLiteral("0"));
        box->setCursorPosition(1);
        return true;
    }
    // With "-5" and the cursor at 0, the text becomes "15" with the cursor still at 0, ready for
    // that Delete to leave "5".
    if (keyCode == 46 && tail.size() > 1 && tail.startsWith(QLatin1Char('-'))) {
        // The box's own Delete then removes the "1".
        box->setText(head + QLatin1Char('1') + tail.mid(1));
        box->setCursorPosition(p);
        return true;
    }
    return false;
}

void SelectComboItem(QComboBox* combo, const QString& text)
{
    if (!combo)
        return;
    // The first exact match wins; without one the present selection stays.
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i) == text) {
            combo->setCurrentIndex(i);
            return;
        }
}

void CloseIme(QWidget* control)
{
    if (control)
        psys::setImeOff(control);
}

void FocusInputBox()
{
    if (ICommandHost* h = mdlManageCommand::CommandHost())
        h->FocusInputBox();
}

void HighlightActiveGridRow(pctl::SpreadGrid* grid)
{
    if (!grid)
        return;
    // Col and Row are the grid's working position, which the colouring moves, so they are noted
    // here and put back at the end.
    const int col = grid->Col(), row = grid->Row();
    grid->setCol(-1);
    grid->setRow(-1);
    grid->setBackColor(0xFFFFFF);
    // Col is still -1 here, so the colour goes to the whole active row. The white set before it
    // clears the previous highlight.
    grid->setRow(grid->ActiveRow());
    grid->setBackColor(0xFFFFC0);  // red 192, green 255, blue 255
    grid->setCol(col);
    grid->setRow(row);
}

void ClosePopupPanel()
{
    // Every open floating command panel; the panel decides whether it stays.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qstrcmp(w->metaObject()->className(), "frmMainPopup") == 0)
            QMetaObject::invokeMethod(w, "LostFocusProc");
}

void ApplyDrawingDisplayDefaults(::Plotweaver* control, short kind)
{
    // kind is read only along with a given control; in the loop over the table each entry's own
    // Kind decides. MarkZOrder is likewise called only there.
    auto takesAreaColour = [](short k) { return k == 0 || k == 1 || k == 3 || k == 4 || k == 5; };
    if (control) {
        if (takesAreaColour(kind))
            control->DrawAreaColor(23);
        return;
    }
    for (const auto& e : mdlDrawingTable::DrawingTable()) {
        if (!e.Control)
            continue;
        e.Control->MarkZOrder(1);
        if (takesAreaColour(e.Kind))
            e.Control->DrawAreaColor(23);
    }
}

// Red sits in the lowest byte: 33023 (0x0080FF) gives red 255, green 128, blue 0. colour must not
// be negative, because % would keep the sign.
void SplitRgb(long long colour, int& red, int& green, int& blue)
{
    red = int(colour % 256);
    green = int((colour / 256) % 256);
    blue = int((colour / 65536) % 256);
}

bool ReapplySelection(::Plotweaver* control)
{
    ::Plotweaver* c = useControl(control);
    if (!c)
        return false;
    PwDocument& d = c->Doc();
    d.PushAttr();
    // A copy of the numbers, since ClearSelect empties the selection before the loop adds them
    // again.
    const std::vector<int> noted = d.SelectedElements().numbers();
    d.ClearSelect();
    for (int n : noted)
        d.AddSelect(n);
    d.PopAttr();
    c->ReDraw();
    return true;
}

// ---- number texts ----

QString FormatFixedDecimals(QString& text, short n)
{
    // For 0 and values below -2 the text comes back untouched.
    if (n == 0 || n < -2)
        return text;
    // The magnitude is rounded and the sign put back, so negatives step like positives.
    const bool negative = text.startsWith(QLatin1Char('-'));
    QString t = negative ? text.mid(1) : text;
    const QString given = text;
    auto finish = [&](const QString& r) {
        text = negative && !r.isEmpty() ? QLatin1Char('-') + r : r;
        return text;
    };
    const int p = t.indexOf(QLatin1Char('.'));
    const bool hadDecimals = p >= 0;
    if (hadDecimals) {
        int d = int(t.size()) - p - 1;
        // Pads a short text so that its last character is the n-th decimal, which the rounding
        // below looks at: "12.3" with n 2 becomes "12.30".
        if (n > 0 && d < n) {
            bool ok = false;
            const double v = t.toDouble(&ok);
            if (ok)
                t = QString::number(v, 'f', n);
            d = int(t.size()) - t.indexOf(QLatin1Char('.')) - 1;
        }
        // Cuts without rounding. For n -1 this also takes the point, "127.6" to "127"; for n -2
        // the units digit goes too, "1287.5" to "128".
        if (d >= n)
            t = t.left(int(t.size()) - d + n);
    } else if (n > 0) {
        return text;
    }
    if (t.isEmpty())
        return finish(t);
    // Gives what replaces the last digit: 0 to 2 become 0, 3 to 7 become 5, and 8 and 9 become 10,
    // a carry into the digit before.
    auto classOf = [](QChar c) {
        if (c == QLatin1Char('1') || c == QLatin1Char('2'))
            return 0;
        if (c >= QLatin1Char('3') && c <= QLatin1Char('7'))
            return 5;
        if (c == QLatin1Char('8') || c == QLatin1Char('9'))
            return 10;
        return c.isDigit() ? c.digitValue() : 0;
    };
    if (n > 0) {
        const int cls = classOf(t.back());
        t.chop(1);
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
        bool ok = true;
        double v = t.isEmpty() ? 0.0 : t.toDouble(&ok);
        if (!ok)
            return finish(t);
        // With n 2, "12.347" is cut to "12.34", leaves 12.3 and adds 0.05 to give "12.35"; "12.38"
        // adds 0.10 to give "12.4". Fifteen significant digits hide the binary error of the sum
        // and drop trailing zeros.
        v += cls / std::pow(10.0, n);
        return finish(QString::number(v, 'g', 15));
    }
    if (n == -1) {
        const int cls = classOf(t.back());
        t.chop(1);
        // The carry has to be calculated, as a 10 cannot be appended as one digit: "198" becomes
        // 19 * 10 + 10 = 200, while "127" simply becomes "125".
        if (cls == 10)
            return finish(QString::number(t.toLongLong() * 10 + 10));
        return finish(t + QString::number(cls));
    }
    // n == -2: by the tens digit.
    if (hadDecimals)
        t += QLatin1Char('0');
    if (t.size() < 2) {
        text = given;
        return text;
    }
    const int cls = classOf(t.at(t.size() - 2));
    t.chop(2);
    if (cls == 10)
        return finish(QString::number(t.toLongLong() * 10 + 10) + QLatin1Char('0'));
    return finish(t + QString::number(cls) + QLatin1Char('0'));
}

QString GetDecimalFormat(short decimals, bool optionalDigits)
{
    // 2 gives ".00", or ".##" with optionalDigits; 0 gives an empty text, and anything outside 0
    // to 3 gives "0".
    if (decimals == 0)
        return QString();
    if (decimals < 1 || decimals > 3)
        return QStringLiteral("0");
    return QLatin1Char('.') + QString(decimals, optionalDigits ? QLatin1Char('#') : QLatin1Char('0'));
}

namespace {
const QStringList& doubleLineTypeNames()
{
    // The position in this list is the index used in both directions, so reordering or inserting
    // names changes what existing indexes mean.
    static const QStringList names = {
        QStringLiteral("実線"),     QStringLiteral("破線"),      QStringLiteral("破線1"),     QStringLiteral("破線2"),
        QStringLiteral("点線"),     QStringLiteral("点線1"),     QStringLiteral("点線2"),     QStringLiteral("一点鎖線"),
        QStringLiteral("一点鎖線1"), QStringLiteral("一点鎖線2"), QStringLiteral("二点鎖線"),  QStringLiteral("二点鎖線1"),
        QStringLiteral("二点鎖線2"), QStringLiteral("SAMPLE"),    QStringLiteral("SAMPLE1"),   QStringLiteral("SAMPLE2"),
    };
    return names;
}
// Option (reference point) to the stored position code of vertical text: a quarter turn.
constexpr short kVerticalCode[9] = {2, 5, 8, 1, 4, 7, 0, 3, 6};
}  // namespace

// An index outside the list gives an empty text.
QString GetDoubleLineTypeName(short index) { return doubleLineTypeNames().value(index); }

short GetDoubleLineTypeIndex(const QString& name)
{
    const int i = int(doubleLineTypeNames().indexOf(name));
    // An unknown name gives 0, the same as the first entry, so the result does not show whether
    // the name was found.
    return short(i < 0 ? 0 : i);
}

short ConvertTextPositionCode(short direction, short value)
{
    if (value < 0 || value > 8)
        return 0;
    if (direction == 1)
        return kVerticalCode[value];
    // The table holds each code from 0 to 8 once, so the search finds exactly one option: option 3
    // is stored as 1, and code 1 leads back to 3.
    if (direction == 0)
        for (short o = 0; o < 9; ++o)
            if (kVerticalCode[o] == value)
                return o;
    return 0;
}

void AddLineTypeItems(QComboBox* combo)
{
    if (!combo)
        return;
    combo->setIconSize(QSize(mdlUniqueSetLine::LineTypePictureWidth, mdlUniqueSetLine::LineTypePictureHeight));
    // Items are appended without clearing the box, so a second call would add them again.
    for (int i = 1; i <= 13; ++i)
        combo->addItem(mdlUniqueSetLine::LineTypePicture(i), QString::number(i));
}

void FillLineTypeCombo(QComboBox* combo, int position, const QIcon& picture)
{
    mdlUniqueSetLine::ReplaceLineTypeComboItem(combo, position, picture);
}

}  // namespace mdlZsh2
