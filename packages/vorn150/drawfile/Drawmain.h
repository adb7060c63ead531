#pragma once
// Drawing files: the CSV drawing file writer, the keyword drawing and part files, the
// transfer of a drawing into the drawing control, and the drawing colour table.

#include "vorn150/element/Draw_part.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <stdexcept>

class PwDocument;
class Plotweaver;

// A drawing file could not be written or read; message is the Japanese text to show.
class EDrawFileError : public std::runtime_error {
public:
    explicit EDrawFileError(const QString& msg) : std::runtime_error(msg.toStdString()), message(msg) {}
    QString message;
};

// ---- CSV drawing file ----

// Writes the drawing as CSV records (CP932, CR LF) and returns 1. The old file is replaced
// only once the new one is complete; errors raise EDrawFileError.
int draw_save(DRAW2* d, const QString& path);

// Reads a .sfi file (CSV records, keyword blocks, or both mixed). 0 when there is no file.
// A null d gets a new drawing; otherwise the file is added to d. A damaged file raises
// EDrawFileError after showing it (unless quiet); a drawing created here is dropped (d null
// again), one passed in is left as it was. While PRM's progress window is open it follows the
// lines; with LOGLEVEL bit 2 the read's times and counts go to the log.
int draw_load2(DRAW2*& d, const QString& path, bool quiet = false);

// ---- Keyword drawing and part files ----

// 0 for a null drawing; otherwise writes the drawing file and returns 1. Empty groups are
// removed from the drawing first. Errors raise EDrawFileError.
int draw_saveh(DRAW2* d, const QString& path);
// 0 for a null part; otherwise writes the part file and returns 1.
int draw_savep(PART* p, const QString& path);
// 0 when no file is there (the part unchanged) or when its blocks could not be read;
// otherwise reads the part file into p and returns 1.
int draw_loadpart(PART& p, const QString& path);

int draw_writeelm(ELMATTR* e, QStringList& list, int depth);
// Reads one block from line index on into target; index is left on the block's "end".
// The block kind an "object" line's second word names.
std::uint32_t draw_kindof(const QString& word);
int draw_readelm(PART* target, const QStringList& list, int& index, std::uint32_t kind);
void draw_writeprop(QStringList& list, const QString& name, int depth, const QString& value);
void draw_writeline(QStringList& list, int depth, const QString& text);
int draw_readvalue(PART* target, const QStringList& list, int& index, QString& value);

// ---- Drawing control ----

// Sends the drawing element by element into the control; with a path, the control then
// saves it as a print frame (the extension becomes ".drf"). 1 when everything was sent
// (and saved), 0 for a null drawing, a cancel or a failed save.
int draw_save_pw(DRAW2* d, PwDocument* control, const QString& path);
int draw_save_pw(DRAW2* d, Plotweaver* control, const QString& path);
int draw_load_pw(DRAW2* d, PwDocument* control, const QString& path);

// ---- Colour table ----

// Entry i of a colour block (colors[0] is the current index, colors[1 + i] entry i); an
// index outside 0..15 gives the entry the current index names.
int colortable_get(const int* colors, int index);
void colortable_set(int* colors, int index, int value);
// Fills the view state's colour table from wren.ini, the given file and the built-in
// colours; always 1.
int draw_loadconf(const QString& file);
void draw_delete2(DRAW2*& d);
