#pragma once
// Declaration lines of the members of grid, strings and sheets values, in table order.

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
