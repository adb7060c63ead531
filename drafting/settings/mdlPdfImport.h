#pragma once
// PDF drawings brought into a drawing through the PDF reader.
#include <QString>

class Plotweaver;
class PwDocument;

namespace mdlPdfImport {

// Adds the lines, curves, texts and images of a PDF file to the drawing in one undo step, with
// the drawing's current attributes. nPage -1 takes every page, laid side by side to the right
// from the draw area's lower-left corner; nPage 0 or more takes that page (0 is the first)
// alone, placed there. Points become paper millimetres, then drawing units through the draw
// scale, so a page printed at the drawing's scale keeps its paper size. With bProgress a
// progress window shows while it works. A missing, damaged, protected or empty file, or a page
// that is not there, is reported in a warning box and leaves the drawing untouched.
void ImportPdfFile(::Plotweaver* pPw, const QString& cPath, bool bProgress, int nPage);
void ImportPdfFile(PwDocument* pDoc, const QString& cPath, bool bProgress, int nPage);

// The folder the pictures of imported files are kept in (the drawing refers to them by file):
// <project>/PdfImage, or without a project a private folder that lasts while the program runs;
// empty when none can be made.
QString PdfImageFolder();

} // namespace mdlPdfImport
