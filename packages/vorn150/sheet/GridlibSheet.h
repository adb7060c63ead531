#pragma once
// Sheets as a document: the grid utilities (sorts, filters, merges, ini-text sheet data), the
// page codec of .smd sheet files and the list of named sheets with their interpreters.
#include "vorn150d/grid/Dgridlib.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QWidget;
class TExGrid;
class TExGridCalc;
class TGridCalc;
class TCalcGrid;
class TStringGrid;

// ---- grid utilities ----

TSymbolType getsym(const QChar*& p, QString& dest);
TSymbolType getsym(const QChar*& p, QString& dest, QChar quote);

void gridWriteSection(const QString& section, TExGrid* grid, int firstCol, int firstRow, QStringList* list);
void gridGetData(const QString& section, TExGrid* grid, QStringList* list);
void gridWriteData(const QString& section, TExGrid* grid, QStringList* list);

// mode 0/1 numbers ascending/descending, 2/3 texts ascending/descending; end bounds exclusive.
void gridSort(TStringGrid* grid, int col, int first, int end, int mode);
void gridSort(TStringGrid* grid, int firstCol, int endCol, int first, int end, int order);
// Inclusive bounds; the second grid (the formula grid, may be null) travels with the rows.
void gridSort2(TStringGrid* grid, TStringGrid* grid2, int col, int first, int last, int order);
void gridSort2(TStringGrid* grid, TStringGrid* grid2, int firstCol, int first, int lastCol, int last, int order);

int gridFind(TStringGrid* src, TStringGrid* dst, int col, const QString& op, const QString& value);
int gridAdd(TStringGrid* src, TStringGrid* dst, int sumCol);
int gridAdd(TStringGrid* src, TStringGrid* dst);
int gridMachRow(TStringGrid* grid, TStringGrid* keyGrid, int keyRow);
bool gridFormCopy(TExGrid* grid, TExGrid* src, TGridCalc* calc, const QString& script, const QString& name,
                  bool flag);

// ---- the page codec and single-sheet files ----

void gridWriteSaveData(TExGrid* grid, const QString& section, QStringList* list);
// Negative when the page has no data section; else the line where reading stopped.
int gridGetSaveData(TExGrid* grid, const QString& section, const QStringList* list);
// ".smd" (any case) selects the sheet file; anything else is CSV. False with *error on failure;
// the old file then stays as it was.
bool gridSaveEx(TExGrid* grid, const QString& file, const QString& pageName, QString* error = nullptr);
bool gridLoadEx(TExGrid* grid, const QString& file, QString* error = nullptr);

// ---- the list of sheets ----

class TGridList {
public:
    TGridList();
    ~TGridList();
    TGridList(const TGridList&) = delete;
    TGridList& operator=(const TGridList&) = delete;

    TExGrid* Grids(int i);
    // The interpreter of sheet i and the sheet as the interpreter sees it (null outside).
    TGridCalc* Calcs(int i) const;
    TCalcGrid* CalcGrids(int i) const;
    QString GetName(int i);
    int GridIndex(const TExGrid* grid);
    int Index(const QString& name);
    int Add(const QString& name);
    int Delete(int i);
    void Insert(int i, const QString& name);
    int Move(int from, int to);
    void Clear();
    int Load(const QString& name, QStringList* data);
    // -1 when the file is missing or unreadable (nothing is added then).
    int LoadSmd(const QString& file, QString* error = nullptr);
    // The file's pages in place of the sheets; a file that cannot be read leaves them (-1).
    int OpenSmd(const QString& file, QString* error = nullptr);
    // False with *error when the file could not be written; the old file stays whole.
    bool SaveSmd(const QString& file, QString* error = nullptr);
    int Save(const QString& text, QStringList* data);
    int ReLoad(QStringList* data);

    int count = 0;
    int active = 0;
    int histsize = 0;
    QStringList names;

private:
    struct Sheet {
        TExGrid* grid = nullptr;
        std::unique_ptr<TExGridCalc> view;
        std::unique_ptr<TGridCalc> calc;
        Sheet();
        Sheet(Sheet&&) noexcept;
        Sheet& operator=(Sheet&&) noexcept;
        ~Sheet();
    };
    void renumber();
    int append(const QString& uniqueName);
    std::vector<Sheet> sheets;
    std::unique_ptr<QWidget> host;
};

// Page section name of page k: "page000", "page001", … ("page1000" from page 1000 on).
QString gridPageSection(int k);
