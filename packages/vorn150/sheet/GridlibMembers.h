#pragma once
// Declaration lines of the members of grid, strings and sheets values, in table order; and a
// quick test that turns away names no table of member names holds.
#include <QHash>
#include <QString>

#include <algorithm>
#include <bitset>
#include <cstddef>

inline const char* const kGridMemberDecls[] = {
    "LOADFILE(String) As grid", "SAVEFILE(String) As grid", "LOADDATA(String) As grid",
    "COLSTRINGS (Variant) As Strings", "ROWSTRINGS (Variant) As Strings",
    "CELLS (Variant,Variant) As cellinfo", "CELL    (Variant,Variant) As String",
    "SELECTION As range", "ISEMPTY",
    "SORT(Integer,Integer,Integer,Integer,Integer)", "CLEAR", "CLEARFORMULA", "CALC",
    "COPY    (grid,varray)", "SETSIZE (Integer,Integer)",
    "COLCLEAR(Integer,Integer)", "ROWCLEAR(Integer,Integer)",
    "ROWINS  (Integer,Integer) As Integer", "ROWDEL  (Integer,Integer) As Integer",
    "COLINS  (Integer,Integer) As Integer", "COLDEL  (Integer,Integer) As Integer",
    "ROWADD  (Integer) As Integer", "COLADD  (Integer) As Integer",
    "COLSET  (varray) As Integer", "ROWSET  (varray) As Integer",
    "ROWMOVE (Integer,Integer) As Integer", "COLMOVE (Integer,Integer) As Integer",
    "COLSAME (Integer,varray) As Integer", "ROWSAME (Integer,varray) As Integer",
    "ROWFIND (Integer,varray) As Integer",
    "GRIDSUM (grid,Integer) As Double",
    "SUM     (Variant,Variant,Variant,Variant) As Double", "COLSUM  (Variant,Variant,Variant) As Double",
    "ROWSUM  (Variant,Variant,Variant) As Double",
    "CSUM    (Variant,Variant,Variant,Variant,Double,Double) As Double",
    "CODESUM (Variant,Variant,Variant,Variant,varray) As Double", "FILESUM (String,String) As Double",
    "FIND    (String) As range", "FINDNEXT(String) As range",
    "COUNTOF (VArray) As Integer", "INDEXOF (VArray) As Integer",
    "SETDEFAULT", "AUTOFIT",
};

inline const char* const kSheetsMemberDecls[] = {
    "FILENAME As String", "COUNT As Integer", "ACTIVEINDEX As Integer", "ADD(String) As Integer",
    "INDEXOF(String) As Integer", "DELETE(Integer)", "INSERT(Integer,String)", "MOVE(Integer,Integer)",
    "CLEAR", "SHEET(Variant) As grid", "OPEN(String) As Integer", "SAVE(String) As Integer",
    "ADDFILE(String) As Integer",
};

inline const char* const kStringsMemberDecls[] = {
    "TEXT As String", "STRINGS(Integer) As Integer", "INDEXOF(String) As Integer",
    "COUNTOF(String) As Integer", "SUM(variant,variant) As Double", "SUM As Double", "CLEAR",
};

// Marks each name's length and first character: a built-in's call asks several tables in turn,
// and most of them hold no such name, so it is turned away without being hashed. A name the
// table holds always passes.
class GscNameFilter {
public:
    explicit GscNameFilter(const QHash<QString, int>& names)
    {
        for (auto it = names.keyBegin(); it != names.keyEnd(); ++it)
            bits.set(slot(*it));
    }
    bool mayHold(const QString& name) const { return bits.test(slot(name)); }

private:
    static std::size_t slot(const QString& n)
    {
        const std::size_t len = std::min<std::size_t>(std::size_t(n.size()), 63);
        const char16_t c = n.isEmpty() ? u'\0' : n.at(0).unicode();
        return len * 128 + (c < 128 ? c : 127);
    }
    std::bitset<64 * 128> bits;
};
