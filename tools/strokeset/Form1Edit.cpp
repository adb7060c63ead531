// Form1, the second file: the operations that change LineDef.Ini. No message is shown; input
// that does not pass a check is ignored.
#include "Form1.h"

#include "frmOtLine.h"
#include "frmUtilSubColor.h"
#include "mdlFileIO.h"
#include "mdlLineDef.h"

#include "controls/Colorref.h"
#include "controls/SpreadGrid.h"
#include "controls/TextBox.h"
#include "plotweaver/Plotweaver.h"
#include "sys/MessageService.h"

#include <QPushButton>

using namespace mdlLineDef;

namespace {
// These three sections use the line type number as the key. The element sections have keys of
// their own and carry the type in the first field, which is why deleting, renumbering and copying
// treat them apart.
const QString kName = QStringLiteral("Name");
const QString kPitch = QStringLiteral("Pitch");
const QString kColour = QStringLiteral("ElementsColor");

// A record must not have an empty field among or at the ends of its fields.
bool wellFormed(const QString& record)
{
    // "5,,3", ",5" and "5," are refused; an empty string passes.
    return !record.contains(QStringLiteral(",,")) && !record.startsWith(u',') && !record.endsWith(u',');
}

// The inverse of the division by 10 in ShowLineTypeRows: 12.5 in a cell is stored as 125.
QString scaled(const QString& cell) { return PlainNumber(LeadingNumber(cell) * 10); }

// Holds the flag for the length of a scope, so each of the early returns in DataAdd clears it. It
// ends as false, not as its earlier value, and so must not be nested.
struct Busy {
    bool& flag;
    explicit Busy(bool& f) : flag(f) { flag = true; }
    ~Busy() { flag = false; }
};
} // namespace

// The next free number is one above the highest, with gaps left unused: keys 1, 4, 2 give 5.
// Without keys it is 1.
double Form1::GetMaxNo(int count, const QStringList& keys)
{
    if (count <= 0 || keys.isEmpty())
        return 1;
    double m = LeadingNumber(keys[0]);
    for (int i = 1; i < count && i < keys.size(); ++i)
        m = std::max(m, LeadingNumber(keys[i]));
    return m + 1;
}

// Leaves one row of zeros. DataAdd later refuses blank fields, so an entry the user has not
// touched still counts as filled.
void Form1::ResetEntryRow(pctl::SpreadGrid* grid)
{
    if (grid->MaxRows() < 1)
        grid->setMaxRows(1);
    for (int c = 1; c <= grid->MaxCols(); ++c)
        grid->SetText(c, 1, QStringLiteral("0"));
}

// The type number is the first field of each record and is compared as text. Matching keys are
// gathered before the purge, which then takes them all at once.
void Form1::DeleteTypeElements(const QString& typeNo, const QString& section)
{
    const QString file = LineDefFile();
    QStringList keys, hit;
    const int n = GetIniKeys(file, section, keys);
    for (int i = 0; i < n; ++i)
        if (GetIniValue(file, section, keys[i]).split(u',').value(0) == typeNo)
            hit << keys[i];
    if (!hit.isEmpty())
        PurgeIniKeys(file, section, hit);
}

void Form1::DataAdd(int index)
{
    // Keeps elementChanged from saving the new row while its cells are filled one by one and its
    // key is still missing.
    Busy busy(gnLoading);
    const QString file = LineDefFile();
    const QString type = CurrentTypeNo();
    if (index == 0) {
        const QString name = txtData[0]->Text();
        if (name.isEmpty())
            return;
        QStringList keys;
        // The keys are read before the new one is written. With keys 1 to 3 the row number and
        // GetMaxNo both give 4, so the grid shows the key the file uses.
        const int n = GetIniKeys(file, kName, keys);
        const int row = vaName->MaxRows() + 1;
        vaName->setMaxRows(row);
        vaName->SetText(1, row, name);
        PutIniValue(file, kName, QString::number(row), name);
        vaName->SetText(2, row, PlainNumber(GetMaxNo(n, keys)));
        txtData[0]->setText(QString());
        PreviewLineType();
        return;
    }
    if (index == 1) {
        const QString value = txtData[1]->Text();
        // Without a line type a value or an element would belong to none and could never be
        // shown or deleted.
        if (value.isEmpty() || type.isEmpty())
            return;
        const int row = vaPitch->MaxRows() + 1;
        vaPitch->setMaxRows(row);
        vaPitch->SetText(1, row, value);
        const QString list = GetIniValue(file, kPitch, type);
        // The first value stands alone; later ones are added after a comma, so "5,3" and 2 become
        // "5,3,2".
        PutIniValue(file, kPitch, type, list.isEmpty() ? value : list + u',' + value);
        txtData[1]->setText(QString());
        PreviewLineType();
        return;
    }
    if (index < 2 || index > 4)
        return;
    pctl::SpreadGrid* entry = entryGrid(index);
    QStringList v;
    // The typed values are taken before the entry row is reset. The reset happens even when the
    // element is then turned down.
    for (int c = 1; c <= entry->MaxCols(); ++c)
        v << entry->GetText(c, 1);
    entry->setMaxRows(0);
    entry->setMaxRows(1);
    ResetEntryRow(entry);
    const QString segment = QString::number(CurrentSegment());
    // The number column of the entry row is not used; the element goes to the dash that is current
    // in the pitch list.
    v[0] = segment;
    if (type.isEmpty())
        return;
    // One blank field is enough to drop the whole element, before the grid or the file is touched.
    for (const QString& s : v)
        if (s.isEmpty())
            return;

    pctl::SpreadGrid* g = elementGrid(index);
    const int r = g->MaxRows() + 1;
    g->setMaxRows(r);
    g->SetText(1, r, segment);
    g->SetText(2, r, QStringLiteral("1"));
    for (int i = 1; i < v.size(); ++i)
        g->SetText(i + 2, r, v[i]);

    // A new element is always visible. For type 2, segment 0 and a circle at 1.5, 2 with radius 3
    // the record starts 2,0,1,15,20,30.
    QStringList record{type, segment, QStringLiteral("1")};
    const int lengths = index == 2 ? 4 : 3;
    for (int i = 1; i <= lengths; ++i)
        record << scaled(v[i]);
    // Angles are stored as typed, without the factor of 10.
    if (index == 4)
        record << v[4] << v[5];
    if (index == 3)
        record << QString();  // circles are written with one more, empty field
    const QString section = ElementSections()[index - 2];
    QStringList keys;
    const int n = GetIniKeys(file, section, keys);
    // Element keys are unique over the whole section, across all line types, so the type does not
    // enter here.
    const QString key = PlainNumber(GetMaxNo(n, keys));
    PutIniValue(file, section, key, record.join(u','));
    // Once the key is in the last column, later edits and deletion of the row can find the record.
    g->SetText(g->MaxCols(), r, key);
    PreviewLineType();
}

void Form1::DataDel(int index)
{
    const QString type = CurrentTypeNo();
    if (type.isEmpty())
        return;
    const QString file = LineDefFile();
    if (index == 0) {
        if (vaName->MaxRows() < 1)
            return;
        const int row = vaName->ActiveRow();
        vaName->DeleteRows(row, 1);
        for (const QString& s : {kName, kPitch, kColour})
            PurgeIniKeys(file, s, {type});
        // The elements must go before the renumbering below: left behind, they would join the next
        // line type when it takes over this number.
        for (const QString& s : ElementSections())
            DeleteTypeElements(type, s);

        // Renumber the following line types so that the keys run 1..N again.
        QStringList keys;
        const int n = GetIniKeys(file, kName, keys);
        // Works upwards, so the number being given is already free. After deleting 2 of 1 to 4 the
        // keys are 1, 3, 4: 3 becomes 2, then 4 becomes 3.
        for (int i = 1; i <= n; ++i) {
            const QString old = keys[i - 1];
            const QString now = QString::number(i);
            if (LeadingNumber(old) == i)
                continue;
            for (const QString& s : {kName, kPitch, kColour}) {
                // The value is read before its old key is purged and then put under the new one.
                const QString value = GetIniValue(file, s, old);
                PurgeIniKeys(file, s, {old});
                PutIniValue(file, s, now, value);
            }
            for (const QString& s : ElementSections()) {
                QStringList ekeys;
                const int ne = GetIniKeys(file, s, ekeys);
                for (int e = 0; e < ne; ++e) {
                    QStringList f = GetIniValue(file, s, ekeys[e]).split(u',');
                    if (f.value(0) != old)
                        continue;
                    // Only the type field changes; the element keeps its own key.
                    f[0] = now;
                    PutIniValue(file, s, ekeys[e], f.join(u','));
                }
            }
        }

        const int count = GetIniKeys(file, kName, keys);
        vaName->setMaxRows(0);
        vaName->setMaxRows(count);
        for (int i = 0; i < count; ++i) {
            vaName->SetText(1, i + 1, GetIniValue(file, kName, keys[i]));
            vaName->SetText(2, i + 1, keys[i]);
        }
        // After the last row went, the row before it is current.
        const int at = std::clamp(row, 1, std::max(count, 1));
        vaName->SetActiveCell(1, at);
        vaName->SelectBlock(-1, at, -1, at);
        ShowLineTypeRows(count > 0 ? int(LeadingNumber(vaName->GetText(2, at))) : int(LeadingNumber(type)), 0);
        PreviewLineType();
        return;
    }
    if (index == 1) {
        if (vaPitch->MaxRows() < 1)
            return;
        // Taken before DeleteRows, since it is worked out from the active row.
        const int seg = CurrentSegment();
        // The value is removed by position, not by content, so equal values are no trouble:
        // segment 1 of "5,3,3" leaves "5,3". When nothing is left the key itself goes.
        QStringList list = GetIniValue(file, kPitch, type).split(u',');
        if (seg < list.size())
            list.removeAt(seg);
        const QString rest = list.join(u',');
        if (!rest.isEmpty())
            PutIniValue(file, kPitch, type, rest);
        else
            PurgeIniKeys(file, kPitch, {type});
        vaPitch->DeleteRows(vaPitch->ActiveRow(), 1);
        PreviewLineType();
        return;
    }
    if (index < 2 || index > 4)
        return;
    pctl::SpreadGrid* g = elementGrid(index);
    if (g->MaxRows() < 1)
        return;
    const int row = g->ActiveRow();
    if (row < 1 || row > g->MaxRows())
        return;
    // The key has to be read before the row that holds it is deleted.
    const QString key = g->GetText(g->MaxCols(), row);
    g->DeleteRows(row, 1);
    if (!key.isEmpty())
        PurgeIniKeys(file, ElementSections()[index - 2], {key});
    PreviewLineType();
}

// Adds a type of the same name through DataAdd, then copies pitch, elements and colour to its
// number. Text waiting in the name box is overwritten.
void Form1::CopyLineType()
{
    const QString source = CurrentTypeNo();
    if (source.isEmpty())
        return;
    const QString file = LineDefFile();
    const int before = vaName->MaxRows();
    txtData[0]->setText(vaName->GetText(1, vaName->ActiveRow()));
    DataAdd(0);
    // DataAdd ignores an empty name and returns nothing, so the row count tells whether a type was
    // added.
    if (vaName->MaxRows() == before)
        return;
    const QString dest = QString::number(vaName->MaxRows());
    PutIniValue(file, kPitch, dest, GetIniValue(file, kPitch, source));
    for (const QString& s : ElementSections()) {
        QStringList original;
        // This list is fixed before any copy is written, so the loop does not meet its own copies.
        const int n = GetIniKeys(file, s, original);
        for (int i = 0; i < n; ++i) {
            QStringList f = GetIniValue(file, s, original[i]).split(u',');
            if (f.value(0) != source)
                continue;
            f[0] = dest;
            QStringList now;
            // Read again for each element, because every copy written uses up the next key.
            const int m = GetIniKeys(file, s, now);
            PutIniValue(file, s, PlainNumber(GetMaxNo(m, now)), f.join(u','));
        }
    }
    PutIniValue(file, kColour, dest, GetIniValue(file, kColour, source));
}

int Form1::PickElementColour()
{
    frmUtilSubColor picker(this);
    picker.BuildPalette();
    // Beside the colour button, level with the element frame.
    const QPoint button = cmdColor->mapToGlobal(QPoint(cmdColor->width() + 4, 0));
    picker.move(button.x(), mapToGlobal(ElementFrameGeometry().topLeft()).y());
    psys::runModal(&picker);
    // Any negative value means that no colour was chosen; ChooseElementColour then changes
    // nothing.
    return picker.gnSetCol >= 0 ? picker.gnSetCol : -1;
}

void Form1::ChooseElementColour()
{
    const QString type = CurrentTypeNo();
    const int c = PickElementColour();
    if (c < 0)
        return;
    SetButtonColour(cmdColor, pctl::toQColor(std::uint32_t(PW->Doc().PaletteColor(c))));
    cmdColor->setText(QString());
    // The palette index is stored, not the colour, so the type follows later changes of the user
    // colours.
    PutIniValue(LineDefFile(), kColour, type, QString::number(c));
    PreviewLineType();
}

void Form1::OpenOtherLines()
{
    // The pointer turns null when the window is destroyed. A window that still exists is only
    // shown again, without another Load.
    if (!otherLines) {
        otherLines = new frmOtLine(this);
        otherLines->Load();
    }
    otherLines->show();
    otherLines->raise();
}

void Form1::nameEditEnded(int col, int row, int mode, bool changed)
{
    // Saves only when editing has ended with a changed name. The row number is the key, as in
    // DataAdd.
    if (mode != 0 || !changed || col != 1 || row < 1 || row > vaName->MaxRows())
        return;
    PutIniValue(LineDefFile(), kName, QString::number(row), vaName->GetText(1, row));
}

void Form1::pitchChanged(int col, int row)
{
    // The whole list is rebuilt from the grid. While a cell among several is blank, as in "5,,2",
    // the file keeps its former list.
    QStringList values;
    for (int r = 1; r <= vaPitch->MaxRows(); ++r)
        values << vaPitch->GetText(1, r);
    const QString list = values.join(u',');
    if (!wellFormed(list))
        return;
    PutIniValue(LineDefFile(), kPitch, CurrentTypeNo(), list);
    PreviewLineType();
}

void Form1::elementChanged(int kind, int col, int row)
{
    if (gnLoading)
        return;
    pctl::SpreadGrid* g = elementGrid(kind);
    if (row < 1 || row > g->MaxRows())
        return;
    const int lengths = kind == 2 ? 4 : 3;
    // The same field order as in DataAdd; a check box text other than "1" is saved as hidden.
    QStringList record{CurrentTypeNo(), g->GetText(1, row), g->GetText(2, row) == u"1" ? QStringLiteral("1") : QStringLiteral("0")};
    int c = 3;
    for (int i = 0; i < lengths; ++i)
        record << scaled(g->GetText(c++, row));
    if (kind == 4) {
        record << PlainNumber(LeadingNumber(g->GetText(c++, row)));
        record << PlainNumber(LeadingNumber(g->GetText(c++, row)));
    }
    const QString key = g->GetText(g->MaxCols(), row);
    // The key is added as a last field, which ShowLineTypeRows does not read. A row without a key
    // ends in a comma and is turned down by wellFormed.
    record << key;
    const QString text = record.join(u',');
    if (!wellFormed(text))
        return;
    PutIniValue(LineDefFile(), ElementSections()[kind - 2], key, text);
    PreviewLineType();
}
