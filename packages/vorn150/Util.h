#pragma once
// Small routines of the sheet package: fields and numbers in texts, rounding to units,
// ini text held in a string list, the recent-files history, the build stamp, the text
// expression evaluator and the log.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>

class QMenu;
class QObject;

namespace Util {

bool fileExists(const QString& path);
QString colbuf(const QString& text, int n, const QString& sep);
double colvalF(const QString& text, int n);
QString colcsv(const QString& text, int n);
QString argbuf(const QString& text, int n);
int skipparen(const QString& text);
bool hasSheetRef(const QString& text);
// Replaces len characters at p by insert; returns the position just after the insert.
int strReplace(QString& text, int p, int len, const QString& insert);
double strNum(QString* out, const QString& text);
double strRNum(QString* out, const QString& text);
QString strZeroCut(const QString& text, int n);
int gridColNo(const QStringList& list, const QString& name);
int getFormType(const QString& word);
void getFileTime(QString* created, QString* written, QString* accessed, const QString& path);

std::int64_t round(double x);
double round2(double x, int n);
double mround(double x);
double mround2(double x, int n);
double ceil2(double x, int n);
double floor2(double x, int n);

QString getProfileString(const QString& section, const QString& key, const QString& def,
                         const QStringList* list);
int getProfileString(const QString& section, const QString& key, const QString& def, QString& value,
                     const QStringList* list);
// As getProfileString, in the section whose header is line sectionLine (-1: none): callers that
// read many keys find their sections once.
int getProfileStringAt(int sectionLine, const QString& key, const QString& def, QString& value,
                       const QStringList* list);
int writeProfileString(const QString& section, const QString& key, const QString& value, QStringList* list);

// Keeps the last five files of the program in section EXENAME of the ini file and lists them
// under the menu; the slot is connected to each entry's triggered signal.
void HistoryAdd(const QString& file, QMenu* menu, const QString& iniFile, const QObject* receiver,
                const char* slot);
QString BuildDateTime(const char* dateTime);

double calcStr(const QString& expr, QString* textOut = nullptr);

} // namespace Util

// An argument of the printf-style formatter.
struct TFmtArg {
    enum Kind { Int, Dbl, Str } kind;
    long long i = 0;
    double d = 0;
    QString s;
    TFmtArg(int v) : kind(Int), i(v) {}
    TFmtArg(long long v) : kind(Int), i(v) {}
    TFmtArg(double v) : kind(Dbl), d(v) {}
    TFmtArg(const QString& v) : kind(Str), s(v) {}
    TFmtArg(const char* v) : kind(Str), s(QString::fromUtf8(v)) {}
};

// printf-style formatting: %s takes a text, %d/%i/%x/%c an integer, %f/%e/%g a number.
QString stringprintf(const QString& fmt, std::initializer_list<TFmtArg> args);

enum TDebugMode {
    DM_ENTRY = 0x0001,
    DM_DRAW = 0x0002,
    DM_SHEET = 0x0010,
    DM_CALC = 0x0020,
    DM_TAKEOFF = 0x0040,
    DM_LIBRARY = 0x00D1,
    DM_SAVE = 0x8000,
    DM_ALWAYS = 0xFFFF,
};

// Records one line when its category is switched on in LOGLEVEL (or mode is DM_ALWAYS).
void LOGADDLINE(int mode, const QString& line);
template <typename... A>
void LOGADD(int mode, const QString& fmt, const A&... a)
{
    LOGADDLINE(mode, sizeof...(A) ? stringprintf(fmt, {TFmtArg(a)...}) : fmt);
}
// n = 0 writes main.log and keeps the log; 1 writes main.log and ends it; 2 or more gl.log.
void LOGSAVE(int n);
// The log held in memory (empty when none); the folder the log files go to.
QStringList LOGLINES();
void LOGSETFOLDER(const QString& folder, const QString& programFolder);
