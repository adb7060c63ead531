#pragma once
// Element lines of the drawing-data output: one normal element as the lines an element file
// reader takes back.
#include <QString>

class Plotweaver;

namespace mdlCsvNomalElm {

// The attribute lines written last; one per output, so that a repeated line is written once.
struct CsvElmState {
    QString LastAttr, LastTextAttr, LastFrame;
};

// Text for an element-file cell: inner quotes doubled and line breaks as "\n", so that the
// reader gets the text back whole.
QString QuoteSfiText(const QString& text);

// Appends the element's lines (each ending in CR LF) to out. useDataKind: take the element's
// own type instead of its special-element kind. Result: an error text, empty when written.
QString GetCsvNomalElm(QString& out, Plotweaver* control, int elmNo, int useDataKind, CsvElmState& state);

} // namespace mdlCsvNomalElm
