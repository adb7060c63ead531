#pragma once
// Text, CSV, number, rounding, colour and curve helpers shared by every component program.
// Positions inside a string are 1-based; columns and list indexes are 0-based.

#include <QMetaType>
#include <QPen>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <QVector>

#include <cstdint>

namespace Utild {

// ---- Types declared for the programs ----

struct TDPoint {
    double x = 0;
    double y = 0;
};
using PTDPoint = TDPoint*;

struct Txyz {
    double x = 0;
    double y = 0;
    double z = 0;
};

struct Tvartex {
    Txyz v, wv, vn, wvn;
    bool change = false;
};

using IntArray = QVector<std::int32_t>;
using ByteArray = QVector<std::uint8_t>;
using DoubleArray = QVector<double>;
using StringArray = QVector<QString>;
using TPointArray = QVector<QPoint>;
using TDPointArray = QVector<TDPoint>;

struct TDataListItem {
    QString name;
    QString text;
    std::int32_t ival = 0;
    double dval = 0;
    ByteArray bin;
    int dtype = 0;
};

struct TDataList {
    std::uint32_t count = 0;
    QVector<TDataListItem*> data;
};

// A rectangle with the platform's edge fields (right and bottom are coordinates, not sizes).
struct TRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A text passed as a character pointer: written to a CSV line as it stands, unquoted.
struct PText {
    QString text;
};

// ---- Quote-aware separator scans ----

int stringstringq(QString& field, const QString& text, int& pos, QChar quote, const QString& sep);
int stringstring(QString& field, const QString& text, int& pos, const QString& sep);
bool stringindexstring(QString& field, const QString& text, int n, const QString& sep);
QString stringindexstring(const QString& text, int n, const QString& sep);
int stringcountof(const QString& text, const QString& sep);
int stringrstring(QString& field, const QString& text, int& pos, const QString& key);

// ---- CSV columns ----

QString d_col(const QString& line, int n, QChar sep, const QString& value);
QString d_col(const QString& line, int n);
QString dsetcol(const QString& line, int n, QChar sep, const QString& value);
QVariant dcolval(const QString& line, int n, QChar sep);
int dcolcnt(const QString& line, QChar sep);
QString d_trim2(const QString& text, QChar quote);
QString d_undquotedstr(const QString& text);
QString d_dquotedstr(const QString& text);
QString stringformatcsv(const QVariantList& values, int last);
QString stringsGetCsv(const QStringList& list, int first);
int stringsSetCsv(QStringList& list, int first, const QString& line);

// ---- Numbers ----

QString dvals(const QString& text);
QVariant dval(const QString& text);
double datof(const QString& text);
std::int32_t datoi(const QString& text);
double stringtodouble(const QString& text);
bool disnumber(const QString& text);

// Number text by a picture such as "0.###", "0.0##" or "#,##0.00": '0' a digit always
// shown, '#' a digit shown when significant, ',' thousands grouping, ';' sections
// (positive;negative;zero), quoted literals. Halves round away from zero on the
// 15-digit decimal form of the value.
QString FormatFloat(const QString& format, double value);

// ---- Small string helpers ----

QChar stringichr(const QString& text, int i);
int dstringreplace(QString& text, int pos, int count, const QString& insert);
bool stringboolean(const QString& text, bool def);
void stringadd(QString& text, const QString& tail);
QString stringadddir(const QString& folder, const QString& name);
void stringtrimreturn(QString& text);
void stringswap(QString& a, QString& b);
bool stringcompare(const QString& text, const QString& pattern);
QString d_incbs(const QString& path);
QString d_excbs(const QString& path);
int d_ansistrlen(const char16_t* text);
int d_ansistrlen(QStringView text);
void incpchar(const char*& p);
QString d_format(const QString& format, const QVariantList& values, int last);
void d_swap32(void* a, void* b);
std::uint32_t d_swapendian4(std::uint32_t v);
bool intrect(const TRect& r, int x, int y);

// ---- String lists ----

bool stringsisempty(const QStringList& list);
bool stringscompare(const QStringList& texts, const QStringList& patterns);
void stringsSwap(QStringList& a, QStringList& b);
void stringsTrimBottom(QStringList& list);

// ---- Rounding, angles, colours, curves ----

enum d_troundtype { troundMid, troundDown, troundUp, troundMidMid, troundNone };

struct Trgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

// A colour value is 0x00BBGGRR.
using TColor = std::uint32_t;

double d_tround(d_troundtype mode, double x, int n);
double d_tround(d_troundtype mode, double x, int n, double a, double b);
double d_mround(double x, int n);
double d_round2(double x, int n);
std::int32_t d_roundi(double x);
int ditrim(int v, int low, int high);
std::int8_t d_sgn(float x);
double d_fmod(double x, double y);
double d_anglediff(double a, double b);
Trgb color2rgb(int r, int g, int b);
void color2rgb(Trgb& out, TColor c);
TColor rgb2color(const Trgb& c);
TColor coloradd(TColor c1, TColor c2);
TColor colormid(TColor c1, TColor c2);
TColor colorsub(TColor c1, TColor c2);
QPen dcreatepen(int width, int style, TColor colour);
bool d_draw_ellipse2beze(TDPointArray& points, double cx, double cy, double rx, double ry,
                         double rot, double start, double end, int count);

} // namespace Utild

Q_DECLARE_METATYPE(Utild::PText)
