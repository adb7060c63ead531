// Built-ins on settings, script files, dialogs, folders and the calculator's sheets.
#include "Gridlib.h"
#include "GridlibMembers.h"
#include "GridlibSheet.h"
#include "ExgridCalc.h"
#include "Formcalcunit.h"

#include "vorn150d/Utild.h"
#include "vorn150d/UtildForm.h"
#include "vorn150d/UtildIni.h"
#include "vorn150d/UtildSys.h"
#include "vorn150d/Vorndef.h"
#include "vorn150d/grid/DgridlibGrid.h"
#include "vorn150d/grid/Exgrid.h"
#include "vorn150/Vorndefp.h"
#include "sys/MessageService.h"
#include "text/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

double calcGridColumnSum(const TCalcGrid* g, int col);

namespace {
// A name of its own folder (absolute, or with a drive) is used as it stands.
QString resolvePath(const QString& name, const QString& folder)
{
    // The colon test is needed beside isAbsolutePath, which does not take a name with a drive
    // letter as absolute on every platform.
    if ((name.size() >= 2 && name[1] == QLatin1Char(':')) || QDir::isAbsolutePath(name))
        return name;
    return folder.isEmpty() ? name : Utild::d_incbs(folder) + name;
}

QString argTextOf(const TSymbol& a)
{
    // A number is formatted from its value, since a numeric symbol carries its content there and
    // not in text.
    return TGridCalc::issymnumbar(a.type) ? calcFloatToStr(a.value) : a.text;
}

// The neighbour of path's file among the files of its folder with its extension, ignoring case.
QString neighbourFile(const QString& path, int step)
{
    const QFileInfo fi(path);
    const QString ext = fi.suffix().isEmpty() ? QString() : QLatin1Char('.') + fi.suffix();
    QString folder = fi.path();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    QStringList names;
    // The search may also return folders that fit the pattern, so each name is checked to be a
    // file.
    for (const QString& f : Utild::d_findfile(folder, QLatin1Char('*') + ext).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        if (QFileInfo(folder + QFileInfo(f).fileName()).isFile())
            names.append(QFileInfo(f).fileName());
    // Sorting fixes what previous and next mean, whatever order the search delivers.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QString pick = fi.fileName();
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(fi.fileName(), Qt::CaseInsensitive) == 0) {
            // The list is treated as a ring. Adding the size keeps the left side of % from going
            // negative: stepping back from the first of three files gives (0 - 1 + 3) % 3 = 2, the
            // last one.
            pick = names[(i + step + int(names.size())) % int(names.size())];
            break;
        }
    return QFileInfo(pick).completeBaseName();
}
} // namespace

// Runs the built-in called name and leaves its result in current. False means the name is not one
// of these and nothing was done. The lookup respects case, so names have to arrive in capitals.
// Several cases set just current.value or current.text and leave current.type as they found it.
bool TGridCalc::sheetBuiltin(const QString& name, const TSymbolTable& argl)
{
    enum F {
        fITEM, fSETITEM, fRUN, fINPORT, fMESSAGEBOX, fGRIDEDIT, fEDITBOX, fDATAINI, fFORMINI, fUSER, fCONST,
        fTABLE, fGETINISTRING, fWRITEINISTRING, fGetCurrentDir, fGetFormDir, fGetDataDir, fSetDir,
        fFINDFILEPREV, fFINDFILENEXT, fSHEETS, fCOLINDEX, fROWINDEX,
    };
    static const QHash<QString, int> names = {
        {"ITEM", fITEM}, {"SETITEM", fSETITEM}, {"RUN", fRUN}, {"INPORT", fINPORT},
        {"MESSAGEBOX", fMESSAGEBOX}, {"GRIDEDIT", fGRIDEDIT}, {"EDITBOX", fEDITBOX}, {"LISTBOX", fEDITBOX},
        {"CHECKBOX", fEDITBOX}, {"DATAINI", fDATAINI}, {"FORMINI", fFORMINI}, {"USER", fUSER},
        {"CONST", fCONST}, {"TABLE", fTABLE}, {"GETINISTRING", fGETINISTRING},
        {"WRITEINISTRING", fWRITEINISTRING}, {"GETCURRENTDIR", fGetCurrentDir}, {"GETFORMDIR", fGetFormDir},
        {"GETDATADIR", fGetDataDir}, {"SETCURRENTDIR", fSetDir}, {"SETFORMDIR", fSetDir},
        {"SETDATADIR", fSetDir}, {"FINDFILEPREV", fFINDFILEPREV}, {"FINDFILENEXT", fFINDFILENEXT},
        {"SHEETS", fSHEETS}, {"COLINDEX", fCOLINDEX}, {"ROWINDEX", fROWINDEX},
    };
    static const GscNameFilter filter(names);
    // A cheap test that turns most foreign names away before the hash lookup; a name it lets
    // through may still be unknown.
    if (!filter.mayHold(name))
        return false;
    const auto it = names.constFind(name);
    if (it == names.constEnd())
        return false;
    static const TSymbol none;
    const std::size_t n = argl.size();
    // An argument that was not given reads as a default symbol, so the cases can ask for any
    // position without checking n.
    auto arg = [&](std::size_t i) -> const TSymbol& { return i < n ? argl[i] : none; };
    auto str = [&](std::size_t i) { return argTextOf(arg(i)); };
    auto sheetOf = [&](const TSymbol& g) {
        return g.type == symGrid ? static_cast<TCalcGrid*>(g.object) : nullptr;
    };

    switch (*it) {
    case fITEM: {
        // The code below uses CalcItemHost without a further test, so it relies on error() not
        // returning. erradd, in contrast, records a message and lets the case go on to its break.
        if (!CalcItemHost)
            error(QStringLiteral("ITEM関数が使用できません"));
        const TSymbol& v = arg(0);
        // An argument that is not a string is handed back unchanged; a string is taken as the name
        // of an item to look up.
        if (v.type != symString) {
            current = v;
            break;
        }
        // Looking up an item may make this same calculator evaluate another text, so the reading
        // position and the symbol last read are put back afterwards. Without that the caller's
        // statement would go on in the wrong text.
        const QString savedText = text, savedPrefix = prefix, savedSymbol = symbol;
        const int savedPos = pos, savedSympos = sympos;
        const TSymbolType savedType = symtype;
        const QString r = CalcItemHost->itemText(v.text, true);
        text = savedText;
        pos = savedPos;
        sympos = savedSympos;
        prefix = savedPrefix;
        symbol = savedSymbol;
        symtype = savedType;
        // Whatever depends on the text being read has to be told that it was exchanged; the import
        // below does the same after each exchange.
        scopeChanged();
        current.clear();
        current.type = symString;
        current.text = r;
        break;
    }
    case fSETITEM:
        if (CalcItemHost) {
            const QString r = CalcItemHost->itemText(str(0), true);
            current.clear();
            current.type = symString;
            current.text = r;
        }
        break;
    case fRUN:
    case fINPORT: {
        // script files come from the area settings unless the host names a folder of its own
        const QString path = resolvePath(str(0), scriptdir.isEmpty() ? PRM.APPAREA : scriptdir);
        if (!QFileInfo(path).isFile()) {
            erradd(l("ファイルが開けません %s", path));
            break;
        }
        // The absolute path is the key, so one file reached by two relative spellings is
        // recognised as the same.
        const QString key = QFileInfo(path).absoluteFilePath();
        // A file that imports itself, directly or through another, is stopped here instead of
        // recursing without end. The same file may be imported again once its first reading is
        // over.
        if (importing.contains(key))
            error(l("%s：読み込み中のファイルです %s", name, path));
        QString script, err;
        if (!ptext::readText(path, script, &err)) {
            erradd(err);
            break;
        }
        // Entered after the text was read, so the early exits above have nothing to undo.
        importing.append(key);
        // The entry is removed in a destructor so that it also goes when the script leaves by an
        // exception; otherwise the file would count as being read from then on. Nested imports end
        // in reverse order, so the last entry is this one.
        struct Pop {
            QStringList& l;
            ~Pop() { l.removeLast(); }
        } pop{importing};
        const TSymbol saved = current;
        const QString savedText = text, savedSymbol = symbol;
        const int savedPos = pos, savedSympos = sympos, savedLine = line;
        const TSymbolType savedType = symtype;
        // Puts the caller's text and position back when the block ends, by exception too. It ends
        // before the Pop above, so the caller's reading is restored first.
        struct Back {
            TGridCalc* c;
            QString text, symbol;
            int pos, sympos, line;
            TSymbolType symtype;
            ~Back()
            {
                c->text = text;
                c->symbol = symbol;
                c->pos = pos;
                c->sympos = sympos;
                c->line = line;
                c->symtype = symtype;
                c->scopeChanged();
            }
        };
        if (*it == fRUN) {
            Back back{this, savedText, savedSymbol, savedPos, savedSympos, savedLine, savedType};
            run(0, 0, script);
        } else {
            // the file's statements run here, in the caller's scope, with a reading of their own
            Back back{this, savedText, savedSymbol, savedPos, savedSympos, savedLine, savedType};
            text = script;
            // Both positions restart with the new text while line keeps the caller's value.
            pos = sympos = 0; // errors in it show the line of the call
            scopeChanged();
            // The statement code expects the first symbol to be read already, so one is fetched
            // before any statement runs.
            getsymbol();
            if (SDEBUG == 4) {
                // Neither flag is reset here, so a script that returns or ends stops this loop and
                // the caller sees the flag as well.
                while (!isend() && !returning && !ending)
                    statement();
            } else if (!isend() && !returning && !ending) {
                // a compiled body, its lines counted from the call's; a first statement not led
                // by a word is cheaper read
                if (symtype == symCommand || symtype == symBlockEnd) {
                    runTopLevel(nullptr, savedLine, false);
                } else {
                    statement();
                    // The last argument is true here because the first statement has already been
                    // carried out and false above where nothing has run yet.
                    if (!isend() && !returning && !ending)
                        runTopLevel(nullptr, savedLine, true);
                }
            }
        }
        // The script has used current for its own results, so the caller's is put back. RUN then
        // yields an empty string, while INPORT keeps the former type and value with the text
        // emptied.
        current = saved;
        current.type = *it == fRUN ? symString : current.type;
        current.text.clear();
        break;
    }
    case fMESSAGEBOX:
        // Exactly two arguments show a plain message with the result 0. Another number of
        // arguments asks yes or no and gives 1 for yes, 0 otherwise.
        if (n == 2) {
            Utild::d_messagebox(str(1), str(0), psys::MB_OK);
            current.value = 0;
        } else {
            current.value = Utild::d_messagebox(str(1), str(0), psys::MB_YESNO) == psys::IDYES ? 1 : 0;
        }
        break;
    case fGRIDEDIT:
        if (n != 2 || !sheetOf(arg(0)))
            error(QStringLiteral("GRIDEDIT"));
        current.value = 0;
        break;
    case fEDITBOX: current.value = 0; break;
    case fDATAINI:
    case fFORMINI: {
        // The list stays null without a calculation window, and error() must then leave before it
        // is read.
        const QStringList* list = FormCalc ? (*it == fDATAINI ? FormCalc->DataList : FormCalc->FormList) : nullptr;
        if (!list)
            error(l("%s：計算ウィンドウがありません", name));
        current.type = symString;
        current.text = Util::getProfileString(str(0), str(1), QString(), list);
        break;
    }
    case fUSER: {
        QString section = QStringLiteral("common");
        // The last argument is the key and is left out of the section. The bound is written i + 1
        // < n because n - 1 would wrap to a huge number when there are no arguments.
        for (std::size_t i = 0; i + 1 < n; ++i)
            section += (i ? QStringLiteral("\\") : QString()) + str(i);
        current.type = symString;
        current.text = n ? Utild::GetIniString(section, str(n - 1), QStringLiteral(" "), PRM.userini) : QString();
        // An entry that is missing or empty comes back as one blank, so a script gets an empty
        // text just when it passes no arguments.
        if (current.text.isEmpty() && n)
            current.text = QStringLiteral(" ");
        break;
    }
    case fCONST:
        current.type = symString;
        // One argument is a key in "common", two are section and key. Other counts give an empty
        // text instead of the blank.
        if (n == 1 || n == 2) {
            current.text = Utild::GetIniString(n == 1 ? QStringLiteral("common") : str(0), str(n - 1),
                                               QStringLiteral(" "), PRM.CONSTINI);
            if (current.text.isEmpty())
                current.text = QStringLiteral(" ");
        } else {
            current.text.clear();
        }
        break;
    case fTABLE: {
        if (!FormCalc)
            error(l("%s：計算ウィンドウがありません", name));
        current.type = symString;
        current.text.clear();
        TExGrid table(nullptr, TExGrid::CellsOnly{});
        // A table that cannot be loaded gives an empty text and no message.
        if (!Dgridlib::gridLoadCsv(&table, PRM.APPAREA + str(0), 1, 1))
            break;
        table.RowDelete(0, 1);
        TExGrid out(nullptr, TExGrid::CellsOnly{});
        out.SetSize(1, 1);
        FormCalc->gridFindCopyRowKey(&out, &table, FORMCOPYOP(0, 0, QString(), QString(), QString(), str(1), QString()),
                                     str(2), nullptr);
        current.text = out.Cells(1, 1);
        break;
    }
    case fGETINISTRING: current.text.clear(); break;
    case fWRITEINISTRING: break;
    case fGetCurrentDir: current.text = QDir::currentPath() + QLatin1Char('/'); break;
    case fGetFormDir: current.text = PRM.APPAREA; break;
    case fGetDataDir: current.text = PRM.CONSTRUC; break;
    case fSetDir: current.text.clear(); break;
    case fFINDFILEPREV: current.text = neighbourFile(str(0), -1); break;
    case fFINDFILENEXT: current.text = neighbourFile(str(0), 1); break;
    case fSHEETS: {
        // The list of sheets belongs to the outermost calculator, so a nested one climbs to it and
        // all of them share the same sheets.
        TGridCalc* main = this;
        while (main->parent)
            main = main->parent;
        // Has to come before sheetsmembers is read.
        main->ownSheets();
        current.clear();
        current.type = symSheets;
        current.owner = main->sheetsmembers;
        break;
    }
    case fCOLINDEX: {
        // Row 0 holds the column names, which are compared without regard to case. An argument
        // that is not a sheet gives -1 silently, while an unknown name gives -1 with a message.
        const TCalcGrid* g = sheetOf(arg(0));
        current.value = -1;
        if (!g)
            break;
        for (int c = 0; c < g->ColCount(); ++c)
            if (g->Cell(c, 0).compare(str(1), Qt::CaseInsensitive) == 0) {
                current.value = c;
                // Leaves the function directly, since a break would end just the loop and run into
                // the message below.
                return true;
            }
        erradd(l("列名がありません %s %d:%d", str(1), icol, irow));
        break;
    }
    case fROWINDEX: {
        const TCalcGrid* g = sheetOf(arg(0));
        current.value = -1;
        if (!g)
            break;
        // key i (from 0) is held against column i, the first key taking part in no comparison
        QStringList keys;
        for (std::size_t i = 1; i < n; ++i)
            keys.append(str(i));
        // Row 0 is the heading and is skipped. The first matching row wins, and no match leaves -1
        // without a message. With fewer than two keys nothing is compared, so row 1 is returned if
        // the sheet has one.
        for (int r = 1; r < g->RowCount(); ++r) {
            bool match = true;
            for (int k = 1; k < keys.size() && match; ++k)
                match = Utild::stringcompare(g->Cell(k, r), keys[k]);
            if (match) {
                current.value = r;
                break;
            }
        }
        break;
    }
    }
    return true;
}

// Serves the functions that work on the calculator's list of sheets, with the same convention as
// sheetBuiltin: the result goes to current and false means not handled. A calculator that gets no
// list from ownSheets() also answers false.
bool TGridCalc::listBuiltin(const QString& name, const TSymbolTable& argl)
{
    enum L { lGRID, lFILEEXISTS, lOPEN, lSAVE, lACTIVE, lADDFILE };
    static const QHash<QString, int> names = {
        {"GRID", lGRID}, {"FILEEXISTS", lFILEEXISTS}, {"OPEN", lOPEN}, {"SAVE", lSAVE},
        {"ACTIVE", lACTIVE}, {"ADDFILE", lADDFILE},
    };
    static const GscNameFilter filter(names);
    if (!filter.mayHold(name))
        return false;
    const auto it = names.constFind(name);
    if (it == names.constEnd())
        return false;
    TGridList* list = ownSheets();
    if (!list)
        return false;
    static const TSymbol none;
    const TSymbol& a0 = argl.empty() ? none : argl[0];
    const QString file = argTextOf(a0);
    // a sheet of the list made the calculator's own must not outlive its removal
    auto keepGrid = [&](auto&& change) {
        bool ownInList = false;
        for (int i = 0; i < list->count; ++i)
            ownInList = ownInList || list->CalcGrids(i) == grid;
        change();
        if (ownInList) {
            bool still = false;
            for (int i = 0; i < list->count; ++i)
                still = still || list->CalcGrids(i) == grid;
            if (!still)
                grid = nullptr;
        }
    };
    switch (*it) {
    case lGRID: {
        // The new sheet is named after the number of sheets held: with two in the list it becomes
        // "2", or "21" if that name is taken.
        const int i = sheets2->Add(QString::number(list->count));
        current.clear();
        current.type = symGrid;
        current.owner = sheets2->Calcs(i);
        // The symbol carries plain pointers, and the list goes on owning the sheet and its
        // interpreter.
        current.object = current.grid = sheets2->CalcGrids(i);
        break;
    }
    // The name is used as given, without the folder that OPEN and SAVE put before it.
    case lFILEEXISTS: current.value = QFileInfo(file).isFile() ? 1 : 0; break;
    case lOPEN: {
        const QString path = resolvePath(file, PRM.CONSTRUC);
        current.value = 1;
        if (!QFileInfo::exists(path)) {
            // the sheets held stay as they are
            erradd(l("ファイルが開けません %s", path));
            erradd(l("ファイルが開けません %s", path));
            current.value = 0;
        } else {
            // Opening replaces the sheets of the list, grid's possibly among them, hence the
            // wrapper.
            keepGrid([&] {
                QString err;
                if (list->OpenSmd(path, &err) < 0) {
                    erradd(err);
                    current.value = 0;
                }
            });
        }
        // An unfilled list gets one untitled sheet, for instance after opening a file with no
        // pages, so scripts find a sheet at index 0.
        if (!list->count)
            list->Add(QString());
        break;
    }
    case lSAVE: {
        QString err;
        if (!list->SaveSmd(resolvePath(file, PRM.CONSTRUC), &err))
            erradd(err);
        break;
    }
    case lADDFILE: {
        const QString path = resolvePath(file, PRM.CONSTRUC);
        current.value = 1;
        if (!QFileInfo::exists(path)) {
            erradd(l("ファイルが開けません %s", path));
            erradd(l("警告:ファイルが開けません %s", path));
            current.value = 0;
        }
        // No keepGrid is needed in this case: sheets are added or refilled but not removed, so the
        // views already handed out stay valid.
        if (path.endsWith(QLatin1String(".smd"))) {
            QString err;
            if (QFileInfo::exists(path) && list->LoadSmd(path, &err) < 0)
                erradd(err);
        } else {
            const QString page = QFileInfo(path).completeBaseName();
            // The name is looked up first so that adding the same file twice refills its sheet;
            // Add alone would make a second one with a number behind the name.
            int i = list->Index(page);
            if (i < 0)
                i = list->Add(page);
            if (TExGrid* g = list->Grids(i); g && QFileInfo::exists(path)) {
                QString err;
                if (!Dgridlib::gridLoadCsv(g, path, 0, 0, &err)) {
                    erradd(err);
                } else {
                    // Column names are cut at the first opening bracket, so a heading "size(mm)"
                    // can be found as "size".
                    for (int c = 0; c < g->ColCount(); ++c)
                        g->SetCells(c, 0, Utild::d_col(g->Cells(c, 0), 0, QLatin1Char('('), QString()));
                }
            }
        }
        if (!list->count)
            list->Add(QString());
        break;
    }
    case lACTIVE: {
        auto* g = a0.type == symGrid ? static_cast<TCalcGrid*>(a0.object) : nullptr;
        if (!g) {
            erradd(QStringLiteral("select:選択できません"));
            break;
        }
        grid = g;
        // A sheet that is not in the list still becomes the calculator's grid, and active then
        // stays 0.
        list->active = 0;
        for (int i = 0; i < list->count; ++i)
            if (list->CalcGrids(i) == g)
                list->active = i;
        break;
    }
    }
    return true;
}
