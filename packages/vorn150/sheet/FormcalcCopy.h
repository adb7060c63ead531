#pragma once
// The options of a find-and-copy between sheets.
#include <QString>

struct FORMCOPYOP {
    int lastpage = 0; // the footer runs only on this page
    int page = 0;     // the header runs up to page 1; selects the page blocks
    QString file1;
    QString file2;
    QString section; // of the form definition, for gridFindCopy
    QString outcol;  // the target's column names, comma separated; empty: keep its columns
    QString src;     // replaces every "%SRC" of the script
    FORMCOPYOP() = default;
    FORMCOPYOP(int lastpage_, int page_, const QString& file1_, const QString& file2_, const QString& section_,
               const QString& outcol_, const QString& src_)
        : lastpage(lastpage_), page(page_), file1(file1_), file2(file2_), section(section_), outcol(outcol_),
          src(src_)
    {
    }
};
