/*
 * Reads and writes sheets as text pages and keeps the list of named sheets built from them. A page
 * is one section with the grid's size and a second, the same name plus "data", with marked lines
 * for the cells; gridWriteSaveData writes that form and readPage reads it back, so the two must
 * change together. gridSaveEx and gridLoadEx serve a single grid, while TGridList appends a file's
 * pages in LoadSmd and merges its sheets into the file's text in SaveSmd. In the list, sheets,
 * names and count follow one order, and a grid's Title is the master copy of its name.
 */
#include "GridlibSheet.h"

#include "vorn150d/grid/DgridlibGrid.h"
#include "vorn150d/grid/Exgrid.h"
#include "ExgridCalc.h"
#include "Gridlib.h"
#include "vorn150/Util.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildIni.h"
#include "text/Cp932.h"
#include "text/TextFile.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace {

int firstNumber(const QString& field)
{
    const double v = Utild::datof(field);
    // NaN is the one value unequal to itself; it becomes 0 here, before the clamp to int.
    if (!(v == v))
        return 0;
    return calcClampInt(v);
}

int csvInt(const QString& line, int n) { return firstNumber(Utild::d_col(line, n)); }

bool isSmd(const QString& file) { return QFileInfo(file).suffix().compare(QLatin1String("smd"), Qt::CaseInsensitive) == 0; }

// The first line gets the mark passed in and the further ones a backslash: a text of two lines, b
// and c, written with a blank as mark gives " b" and "\c". readPage joins them again with CR LF.
void appendLines(QStringList* list, QChar first, const QString& text)
{
    const QStringList lines = ptext::splitLines(text);
    for (int i = 0; i < lines.size(); ++i)
        list->append((i == 0 ? QString(first) : QStringLiteral("\\")) + lines[i]);
}

// A sheet loaded for the script's insert statement, owning its grid.
class OwnedSheet : public TExGridCalc {
public:
    // The base class is initialised before the member, so g.get() is read while g still holds the
    // grid, and the move comes after it.
    explicit OwnedSheet(std::unique_ptr<TExGrid> g) : TExGridCalc(g.get()), grid(std::move(g)) {}
    std::unique_ptr<TExGrid> grid;
};

// The sheet is returned as a raw pointer that the caller has to delete; deleting it must run
// ~OwnedSheet, which frees the grid too.
TCalcGrid* loadSheetForInsert(const QString& path)
{
    // Tested here because gridLoadEx reports success for a missing .smd file and would leave an
    // empty sheet to be inserted.
    if (!QFileInfo::exists(path))
        return nullptr;
    auto g = std::make_unique<TExGrid>(nullptr, TExGrid::CellsOnly{});
    g->InitializeForm();
    if (!gridLoadEx(g.get(), path))
        return nullptr;
    return new OwnedSheet(std::move(g));
}

// Runs during static initialisation and leaves a loader that is already installed in place. The
// constant exists for this side effect, hence maybe_unused.
[[maybe_unused]] const bool insertHook = [] {
    if (!TGridCalcLoadSheet)
        TGridCalcLoadSheet = &loadSheetForInsert;
    return true;
}();

// Sheet files are written in the ANSI code page. A file that came with a byte-order mark keeps
// its encoding, and texts the code page cannot hold go out as UTF-8 with a mark rather than be
// turned into question marks; the reader honours the mark either way.
bool writeSheetFile(const QStringList& list, const QString& file, QString* error)
{
    ptext::Encoding enc = ptext::Encoding::Cp932;
    bool bom = false;
    // The encoding is taken from the file on disk, so it has to be asked for before writeLines
    // replaces that file.
    const QString code = Utild::gettextchercode(file);
    if (code == QLatin1String("UTF8"))
        enc = ptext::Encoding::Utf8, bom = true;
    else if (code == QLatin1String("UNICODE"))
        enc = ptext::Encoding::Utf16LE, bom = true;
    else if (code == QLatin1String("UNICODE BE"))
        enc = ptext::Encoding::Utf16BE, bom = true;
    if (!bom) {
        for (const QString& line : list)
            if (!ptext::isCp932Encodable(line)) {
                enc = ptext::Encoding::Utf8;
                bom = true;
                break;
            }
    }
    return ptext::writeLines(file, list, error, enc, bom);
}

} // namespace

QString gridPageSection(int k) { return QStringLiteral("page%1").arg(k, 3, 10, QLatin1Char('0')); }

// ---------------------------------------------------------------- page codec

void gridWriteSaveData(TExGrid* grid, const QString& section, QStringList* list)
{
    if (!grid || !list || section.isEmpty())
        return;
    Util::writeProfileString(section, QStringLiteral("size"),
                             QStringLiteral("%1,%2").arg(grid->ColCount()).arg(grid->RowCount()), list);
    const QString data = section + QStringLiteral("data");
    Utild::stringsSetIniSection(data, QString(), *list);
    // The cell lines are not key=value pairs, so they go in as raw lines under a header appended
    // by hand.
    list->append(QLatin1Char('[') + data + QLatin1Char(']'));
    TExGrid* form = grid->Form;
    for (int r = 0; r < grid->RowCount(); ++r) {
        // Puts the reader at column 0 of row r, so each row finds its place without relying on the
        // count of cells read before it.
        list->append(QStringLiteral("#0,%1").arg(r));
        for (int c = 0; c < grid->ColCount(); ++c) {
            // Info and formula come before the text because the text line is what moves the reader
            // on to the next cell. Written after it, they would land on the neighbour.
            const QString info = grid->GetCellInfo(c, r)->GetText();
            if (!info.isEmpty())
                list->append(QLatin1Char('%') + info);
            if (form) {
                const QString f = form->Cells(c, r);
                if (!f.trimmed().isEmpty())
                    appendLines(list, QLatin1Char('='), f);
            }
            // An empty cell still gets a line with a single blank; without it the following texts
            // of the row would shift one column to the left.
            const QString t = grid->Cells(c, r);
            if (!t.isEmpty())
                appendLines(list, QLatin1Char(' '), t);
            else
                list->append(QStringLiteral(" "));
        }
    }
}

namespace {

// The page whose section header is line sectionLine and whose data header is line dataLine.
int readPage(TExGrid* grid, int sectionLine, int dataLine, const QStringList* list);

} // namespace

// Looks up the two header lines and leaves the reading to readPage. A missing data header gives a
// negative result, which ReLoad uses to fall back to gridGetData.
int gridGetSaveData(TExGrid* grid, const QString& section, const QStringList* list)
{
    if (!grid || !list)
        return -1;
    QString dummy;
    return readPage(grid, Util::getProfileString(section, QString(), QString(), dummy, list),
                    Util::getProfileString(section + QStringLiteral("data"), QString(), QString(), dummy, list), list);
}

namespace {

int readPage(TExGrid* grid, int sectionLine, int dataLine, const QStringList* list)
{
    QString size;
    Util::getProfileStringAt(sectionLine, QStringLiteral("size"), QString(), size, list);
    int cols = csvInt(size, 0), rows = csvInt(size, 1);
    // Every cell of a page has a line of its own, so a size far beyond the text's lines is
    // damage; it is cut down rather than allowed to exhaust memory.
    const long long avail = std::max<long long>(list->size(), 65536);
    // A missing or non-positive size falls back to the grid's present one. The product is taken in
    // long long, where two int values cannot overflow. For a text of under 65536 lines,
    // "1000,1000" asks for 1000000 cells and is cut to 1000 columns and 65536 / 1000 = 65 rows.
    const long long ec = cols > 0 ? cols : grid->ColCount(), er = rows > 0 ? rows : grid->RowCount();
    if (ec * er > avail) {
        cols = int(std::min<long long>(ec, avail));
        rows = int(std::max<long long>(1, avail / cols));
    }
    // The size is applied before the data header is tested, so a page without data still resizes
    // the grid.
    grid->SetSize(cols, rows);
    const int h = dataLine;
    if (h < 0)
        return h;

    TExGrid* form = grid->Form;
    cols = grid->ColCount();
    rows = grid->RowCount();
    // cx, cy is the cell the next line fills; px, py is the cell filled last. A text line moves
    // cx, cy on at once, so a backslash line after it has to go to px, py.
    int cx = 0, cy = 0, px = 0, py = 0;
    // A text line is added to what its cell holds, so a cell must be emptied before its text
    // arrives. The first cell is emptied here, the later ones as the position steps onto them.
    grid->SetCells(0, 0, QString());
    grid->CellInfo(0, 0)->Clear();
    TStringGrid* target = grid;
    int i = h + 1;
    bool ended = false;
    // Further lines of a cell gather here and go into the cell once: adding each line to the
    // cell's text would copy that text again for every line.
    QString more;
    TStringGrid* moreTarget = nullptr;
    int moreX = 0, moreY = 0;
    auto flushMore = [&] {
        if (moreTarget)
            moreTarget->SetCells(moreX, moreY, more);
        moreTarget = nullptr;
        more.clear();
    };
    for (; i < list->size(); ++i) {
        const QString& p = (*list)[i];
        // A line that does not continue the gathered text ends it, so the text is stored before
        // this line can move the position or read a cell.
        if (!(p.startsWith(QLatin1Char('\\')) && target))
            flushMore();
        if (p.startsWith(QLatin1Char('[')))
            break;
        // The last cell's further lines still belong to it.
        if (ended && !(p.startsWith(QLatin1Char('\\')) && target))
            break;
        if (p.startsWith(QLatin1Char('#'))) {
            px = cx;
            py = cy;
            const QString rest = p.mid(1);
            cx = csvInt(rest, 0);
            cy = csvInt(rest, 1);
            continue;
        }
        if (p.startsWith(QLatin1Char('%'))) {
            grid->CellInfoCreate(cx, cy)->SetText(p.mid(1));
            continue;
        }
        if (p.startsWith(QLatin1Char(' '))) {
            target = grid;
        } else if (p.startsWith(QLatin1Char('='))) {
            // A grid without a formula grid makes target null here; the formula and its backslash
            // lines are then passed over until a text line sets the target again.
            grid->CellInfoCreate(cx, cy);
            target = form;
        }
        const QString rest = p.isEmpty() ? QString() : p.mid(1);
        if (p.startsWith(QLatin1Char('\\')) && target) {
            // The first further line fetches the text already in the cell, and later ones just add
            // to the buffer. A changed target or cell starts a new buffer.
            if (moreTarget != target || moreX != px || moreY != py) {
                flushMore();
                moreTarget = target;
                moreX = px;
                moreY = py;
                more = target->Cells(px, py);
            }
            more += QStringLiteral("\r\n");
            more += rest;
            continue;
        }
        if (target)
            target->SetCells(cx, cy, target->Cells(cx, cy) + rest);
        px = cx;
        py = cy;
        // A formula line leaves the position alone, since the text line of the same cell is still
        // to come.
        if (!target || target == form)
            continue;
        // Compared before stepping: a position read from the file may be the largest number.
        if (cx >= cols - 1) {
            cx = 0;
            if (cy >= rows - 1) {
                ended = true;
                continue;
            }
            ++cy;
        } else {
            ++cx;
        }
        grid->SetCells(cx, cy, QString());
        if (form)
            form->SetCells(cx, cy, QString());
        grid->CellInfo(cx, cy)->Clear();
    }
    flushMore();
    return i;
}

} // namespace

// The .smd branch builds the text from nothing and replaces the file with this one page. SaveSmd,
// by contrast, keeps the other sections of an existing file.
bool gridSaveEx(TExGrid* grid, const QString& file, const QString& pageName, QString* error)
{
    if (!grid)
        return false;
    if (!isSmd(file))
        return Dgridlib::gridSaveCsv(grid, file, 0, 0, error);
    QStringList list;
    Util::writeProfileString(QStringLiteral("pages"), QStringLiteral("count"), QStringLiteral("1"), &list);
    Util::writeProfileString(QStringLiteral("pages"), QStringLiteral("0"), pageName, &list);
    gridWriteSaveData(grid, gridPageSection(0), &list);
    return writeSheetFile(list, file, error);
}

bool gridLoadEx(TExGrid* grid, const QString& file, QString* error)
{
    if (!grid)
        return false;
    const QString title = grid->Title;
    const int hist = int(grid->hist.size());
    bool ok = true;
    if (isSmd(file)) {
        if (QFileInfo::exists(file)) {
            // The file is read into a list of its own and the first page alone is copied over. A
            // missing file or one with no pages leaves the cells as they were and still counts as
            // success.
            TGridList temp;
            const int n = temp.LoadSmd(file, error);
            if (n < 0)
                ok = false;
            else if (temp.count > 0)
                grid->CopyAll(temp.Grids(0));
        }
    } else {
        ok = Dgridlib::gridLoadCsv(grid, file, 1, 1, error);
    }
    // Loading may bring in another title and history, so the title and history length noted above
    // are put back, on failure as well.
    grid->Title = title;
    grid->InitializeHistory(hist);
    grid->InitializeForm();
    return ok;
}

// ---------------------------------------------------------------- list of sheets

TGridList::Sheet::Sheet() = default;
TGridList::Sheet::Sheet(Sheet&& o) noexcept
    : grid(std::exchange(o.grid, nullptr)), view(std::move(o.view)), calc(std::move(o.calc))
{
}
// The interpreter points to the view and the view to the grid, so the old ones go in that order
// before the new pointers come in. The destructor keeps the same order.
TGridList::Sheet& TGridList::Sheet::operator=(Sheet&& o) noexcept
{
    if (this != &o) {
        calc.reset();
        view.reset();
        delete grid;
        grid = std::exchange(o.grid, nullptr);
        view = std::move(o.view);
        calc = std::move(o.calc);
    }
    return *this;
}
TGridList::Sheet::~Sheet()
{
    calc.reset();
    view.reset();
    delete grid;
}

TGridList::TGridList() : host(std::make_unique<QWidget>())
{
    sheets.reserve(100);
    Clear();
}

TGridList::~TGridList()
{
    // The grids are children of host, and host, declared last in the class, is destroyed before
    // sheets. Without this call host would delete the grids first and each Sheet would delete its
    // grid a second time.
    Clear();
}

void TGridList::renumber()
{
    for (int i = 0; i < int(sheets.size()); ++i)
        sheets[i].grid->Index = i;
    count = int(sheets.size());
}

// Gives null outside the list. The Index is set again on each call, so a grid handed out here
// carries its present position.
TExGrid* TGridList::Grids(int i)
{
    if (i < 0 || i >= int(sheets.size()))
        return nullptr;
    sheets[i].grid->Index = i;
    return sheets[i].grid;
}

TGridCalc* TGridList::Calcs(int i) const
{
    return i < 0 || i >= int(sheets.size()) ? nullptr : sheets[i].calc.get();
}

TCalcGrid* TGridList::CalcGrids(int i) const
{
    return i < 0 || i >= int(sheets.size()) ? nullptr : sheets[i].view.get();
}

QString TGridList::GetName(int i)
{
    TExGrid* g = Grids(i);
    if (!g)
        return {};
    // The title can be changed on the grid directly, so the entry in names is a copy that is
    // refreshed when asked for.
    names[i] = g->Title;
    return names[i];
}

int TGridList::GridIndex(const TExGrid* grid)
{
    for (int i = 0; i < count; ++i)
        if (Grids(i) == grid)
            return i;
    return -1;
}

// The names are refreshed from the titles before the search, which ignores case and returns the
// first match or -1.
int TGridList::Index(const QString& name)
{
    for (int i = 0; i < int(sheets.size()); ++i)
        names[i] = sheets[i].grid->Title;
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Numbers are tried from 1 upwards: with "A" and "a1" in the list, adding "A" gives "A2".
int TGridList::Add(const QString& name)
{
    QString unique = name;
    for (int n = 1; Index(unique) >= 0; ++n)
        unique = name + QString::number(n);
    return append(unique);
}

// The caller vouches that the name is free; nothing is checked here. View and interpreter hold
// plain pointers to the grid and the view, which stay valid when the vector moves its elements
// because the objects themselves live on the heap.
int TGridList::append(const QString& unique)
{
    Sheet s;
    s.grid = new TExGrid(host.get());
    s.grid->SetSize(1, 1);
    s.grid->Title = unique;
    s.grid->Index = int(sheets.size());
    s.view = std::make_unique<TExGridCalc>(s.grid);
    s.calc = std::make_unique<TGridCalc>(nullptr, symGrid);
    s.calc->grid = s.view.get();
    s.grid->Expand();
    s.grid->InitializeForm();
    s.grid->InitializeHistory(histsize);
    sheets.push_back(std::move(s));
    names.append(unique);
    count = int(sheets.size());
    return count - 1;
}

// Returns the new count while active still lies inside the list, else the corrected active. With
// three sheets and active 2, Delete(0) leaves two, sets active to 1 and returns 1. Removing the
// last remaining sheet leaves active at -1.
int TGridList::Delete(int i)
{
    if (i < 0 || i >= int(sheets.size()))
        return active;
    sheets.erase(sheets.begin() + i);
    names.removeAt(i);
    renumber();
    if (count > active)
        return count;
    active = count - 1;
    return active;
}

// The sheet is added at the end and then moved, which also makes it the active one. If Move
// refuses i, the sheet stays at the end.
void TGridList::Insert(int i, const QString& name) { Move(Add(name), i); }

int TGridList::Move(int from, int to)
{
    // An index past the end is refused rather than left to fault.
    if (from < 0 || to < 0 || from >= int(sheets.size()) || to >= int(sheets.size()))
        return -1;
    // The target is the position after removal: moving 0 to 2 turns A, B, C into B, C, A.
    // names.move counts the same way, which keeps both lists in step.
    Sheet s = std::move(sheets[from]);
    sheets.erase(sheets.begin() + from);
    sheets.insert(sheets.begin() + to, std::move(s));
    names.move(from, to);
    active = to;
    renumber();
    return count;
}

void TGridList::Clear()
{
    sheets.clear();
    names.clear();
    active = 0;
    count = 0;
}

int TGridList::Load(const QString& name, QStringList* data)
{
    int i = Index(name);
    if (i < 0) {
        // The name was just found to be free, so Add keeps it unchanged and a later Load finds the
        // sheet under it. A sheet already in the list is returned without being read again.
        i = Add(name);
        gridGetData(name, Grids(i), data);
    }
    return i;
}

// Adds the file's pages behind the sheets already held and returns how many were added. The
// failing returns come before the first append, so the list is then unchanged.
int TGridList::LoadSmd(const QString& file, QString* error)
{
    if (!QFileInfo::exists(file))
        return -1;
    QStringList lines;
    if (!ptext::readLines(file, lines, error, ptext::Encoding::Cp932, true))
        return -1;
    // Sections and page names are found in one pass: looking each up from the top would make
    // a file of many pages quadratic. The first header of a name and the first key win, as in a
    // lookup.
    QHash<QString, int> heads;
    for (int i = 0; i < lines.size(); ++i) {
        const QStringView t = QStringView(lines[i]).trimmed();
        if (t.startsWith(u'[')) {
            const QString k = t.toString().toCaseFolded();
            if (!heads.contains(k))
                heads.insert(k, i);
        }
    }
    auto head = [&](const QString& name) {
        return heads.value((u'[' + name + u']').toCaseFolded(), -1);
    };
    const int pagesLine = head(QStringLiteral("pages"));
    QHash<QString, int> keys;
    for (int i = pagesLine + 1; i < lines.size() && !lines[i].startsWith(u'['); ++i) {
        const QString& ln = lines[i];
        if (ln.startsWith(u'\\'))
            continue;
        qsizetype b = 0;
        while (b < ln.size() && (ln[b] == u' ' || ln[b] == u'\t'))
            ++b;
        const qsizetype eq = ln.indexOf(u'=', b);
        if (eq < 0)
            continue;
        const QString k = ln.mid(b, eq - b).toCaseFolded();
        if (!keys.contains(k))
            keys.insert(k, i);
    }
    auto value = [&](const QString& key) {
        QString v;
        const int at = keys.value(key.toCaseFolded(), -1);
        // The lookup takes the line of a section header and searches below it, so the line before
        // the key stands in for the header.
        if (at >= 0)
            Util::getProfileStringAt(at - 1, key, QString(), v, &lines);
        return v;
    };
    // A damaged count cannot ask for more pages than the file has sections.
    const int n = int(std::min<qsizetype>(csvInt(value(QStringLiteral("count")), 0), heads.size()));
    // Names are made unique as Add makes them (the smallest free number after a taken name),
    // without searching the list once per try.
    QSet<QString> taken;
    for (int i = 0; i < count; ++i)
        taken.insert(GetName(i).toCaseFolded());
    QHash<QString, int> nextNumber;
    for (int k = 0; k < n; ++k) {
        const QString name = value(QString::number(k));
        QString unique = name;
        if (taken.contains(unique.toCaseFolded())) {
            // A new entry starts at 0, so three pages named "A" in an empty list become "A", "A1"
            // and "A2". The counter is kept per name, and numbers already tried are not tried
            // again.
            int& m = nextNumber[name.toCaseFolded()];
            do
                unique = name + QString::number(++m);
            while (taken.contains(unique.toCaseFolded()));
        }
        taken.insert(unique.toCaseFolded());
        const int j = append(unique);
        const QString section = gridPageSection(k);
        // The section follows the page's number k in the file, not its position j in the list,
        // which is larger when sheets were held before.
        readPage(Grids(j), head(section), head(section + QStringLiteral("data")), &lines);
    }
    active = 0;
    return std::max(n, 0);
}

int TGridList::OpenSmd(const QString& file, QString* error)
{
    // Reading into a separate list keeps the present sheets untouched until the file has been
    // read.
    TGridList read;
    const int n = read.LoadSmd(file, error);
    if (n < 0)
        return n;
    Clear();
    sheets = std::move(read.sheets);
    names = read.names;
    read.sheets.clear();
    read.Clear();
    // The grids still belong to the host of the temporary list and would be deleted with it at the
    // end of this function, so they are handed to this list's host first.
    for (Sheet& s : sheets)
        s.grid->setParent(host.get());
    renumber();
    active = 0;
    return n;
}

bool TGridList::SaveSmd(const QString& file, QString* error)
{
    QStringList list;
    if (QFileInfo::exists(file) && !ptext::readLines(file, list, error, ptext::Encoding::Cp932, true))
        return false; // merging into a file we cannot read would lose its other sections
    const QString pages = QStringLiteral("pages");
    // The old count is read before it is overwritten. Going from 3 pages to 1, the loop writes the
    // name of page 0 and blanks keys 1 and 2. The sections of dropped pages are not touched, but
    // LoadSmd stops at the new count.
    const int old = csvInt(Util::getProfileString(pages, QStringLiteral("count"), QString(), &list), 0);
    Util::writeProfileString(pages, QStringLiteral("count"), QString::number(count), &list);
    for (int k = 0; k < std::max(old, count); ++k)
        Util::writeProfileString(pages, QString::number(k), k < count ? GetName(k) : QString(), &list);
    for (int k = 0; k < count; ++k)
        gridWriteSaveData(Grids(k), gridPageSection(k), &list);
    if (!writeSheetFile(list, file, error))
        return false;
    // The flags are cleared after the write has succeeded, so a failed save leaves the sheets
    // marked as changed.
    for (int k = 0; k < count; ++k)
        Grids(k)->Modified = false;
    return true;
}

// Sections are named after the sheets' titles here, not after page numbers, and ReLoad looks them
// up the same way. A sheet with an empty title writes nothing.
int TGridList::Save(const QString&, QStringList* data)
{
    for (int k = 0; k < count; ++k)
        gridWriteSaveData(Grids(k), GetName(k), data);
    return count;
}

int TGridList::ReLoad(QStringList* data)
{
    for (int k = 0; k < count; ++k) {
        const QString t = GetName(k);
        if (gridGetSaveData(Grids(k), t, data) < 0)
            gridGetData(t, Grids(k), data);
    }
    return count;
}
