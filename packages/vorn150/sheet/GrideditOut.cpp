// The sheet editor window, split: the drawn table output (preparing the sheet from the output
// definition, rewriting its cells as output texts, and laying it out as drawing records).
#include "Gridedit2.h"

#include "Formcalcunit.h"
#include "Gridlib.h"
#include "GridlibSheet.h"
#include "text/TextFile.h"
#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150/drawfile/Drawmain.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildForm.h"
#include "vorn150d/grid/DgridlibGrid.h"
#include "vorn150d/grid/Exgrid.h"
#include "sys/MessageService.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLineEdit>
#include <QSpinBox>

#include <cmath>
#include <cstdio>

namespace {

// Turns the sheet into a file of comma-separated drawing records. ShowOut reads the output
// definition into members such as textAttr, outForm and colOption, then prepares Grid and runs the
// dialog. In mode 0 an accepted dialog leads to gridForm, which replaces the cell values by
// printed texts, and then to gridOut, which measures those texts and has gridOutLine emit the
// records row by row. gridOut must fill colWidth, rowTop, outCols and borderMode before
// gridOutLine runs, and gridOutLine keeps the last edges drawn in lastLineX and lastRowBottom. In
// the other mode the texts are made before the dialog and ShowOut writes no file.
const QString kTextCell = QStringLiteral("@TXT");
// Room the layout keeps for output columns and row boundaries; a larger sheet is cut to it.
constexpr int kMaxOutCols = 1024;
// rowTop needs one entry more than there are rows, because row r lies between rowTop[r] and
// rowTop[r + 1].
constexpr int kMaxOutRows = 4095;

QString field(const QString& text, int n) { return Utild::d_col(text, n); }

double num(const QString& text) { return Utild::datof(text); }

// ---- one conversion of an output format, read as the format's own grammar allows ----

struct Conversion {
    // Stays -1 when the format has no "%"; gridForm then uses the format itself as the output and
    // does not call printOne.
    int start = -1;  // index of the "%"
    int end = -1;    // index after the letter
    QChar flag;      // '-', '0', '#' or none
    int width = 0;
    int precision = -1;
    QChar letter;
};

// Reads the first conversion by hand: one flag, at most two width digits, an optional point, one
// precision digit, then the letter. "%8.2f" gives width 8, precision 2, letter f and end 5. As the
// point is optional, a third digit counts as precision: "%123d" is width 12, precision 3.
Conversion parseConversion(const QString& f)
{
    Conversion c;
    c.start = int(f.indexOf(u'%'));
    if (c.start < 0)
        return c;
    int i = c.start + 1;
    // Reading past the end yields a null character, so a format cut short such as "%5" ends with a
    // null letter, for which printOne returns an empty text.
    const auto at = [&](int k) { return k < f.size() ? f[k] : QChar(); };
    if (at(i) == u'-' || at(i) == u'0' || at(i) == u'#')
        c.flag = f[i++];
    if (at(i).isDigit() && at(i).unicode() < 128) {
        c.width = at(i++).digitValue();
        if (at(i).isDigit() && at(i).unicode() < 128)
            c.width = c.width * 10 + at(i++).digitValue();
    }
    if (at(i) == u'.')
        ++i;
    if (at(i).isDigit() && at(i).unicode() < 128) {
        c.precision = at(i).digitValue();
        ++i;
    }
    c.letter = at(i);
    c.end = std::min(int(f.size()), i + 1);
    return c;
}

// Literal text of a format: "%%" stands for one "%"; no other conversion is run.
QString literal(QStringView s)
{
    QString out;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == u'%' && i + 1 < s.size() && s[i + 1] == u'%')
            ++i;
        out += s[i];
    }
    return out;
}

// Pads with spaces even for the flag '0' and never shortens: "ab" at width 5 becomes three spaces
// and "ab", or "ab" and three spaces with the flag '-'.
QString pad(const QString& s, const Conversion& c)
{
    if (s.size() >= c.width)
        return s;
    const QString fill(c.width - s.size(), u' ');
    return c.flag == u'-' ? s + fill : fill + s;
}

// The printed format applied to one value; only the conversion the letter selects runs.
QString printOne(const QString& pf, const Conversion& c, const QString& value, float scale)
{
    QString body;
    const QChar L = c.letter;
    // The format string for snprintf is rebuilt from the parsed parts, so text from the definition
    // never reaches it directly; 'n' is printed like 'f'.
    if (L == u'f' || L == u'n') {
        QByteArray format("%");
        if (!c.flag.isNull())
            format += char(c.flag.unicode());
        if (c.width > 0)
            format += QByteArray::number(c.width);
        if (c.precision >= 0)
            format += '.' + QByteArray::number(c.precision);
        format += 'f';
        // The C library's rounding (halves to even in binary), as the format's printf would give.
        char buf[512];
        // The parser limits width to 99 and precision to 9, so even the largest double, with 309
        // digits before the point, fits the 512 bytes.
        std::snprintf(buf, sizeof buf, format.constData(), Utild::datof(value) * double(scale));
        body = QString::fromLatin1(buf);
    } else if (L == u'd') {
        QByteArray format("%");
        // printf leaves '#' undefined for integer conversions, so it is dropped here. A precision
        // is ignored for 'd' too.
        if (!c.flag.isNull() && c.flag != u'#')
            format += char(c.flag.unicode());
        if (c.width > 0)
            format += QByteArray::number(c.width);
        format += "lld";
        const double v = double(Utild::datoi(value)) * double(scale);
        // The scaled value is cut toward zero, so 19.99 prints as 19. The clamp stays just inside
        // the range of long long, and infinities and NaN become 0, because casting such values
        // would be undefined.
        const long long t = std::isfinite(v) ? static_cast<long long>(std::clamp(v, -9.2e18, 9.2e18)) : 0;
        char buf[64];
        std::snprintf(buf, sizeof buf, format.constData(), t);
        body = QString::fromLatin1(buf);
    } else if (L == u's') {
        // The precision cuts the text before it is padded: "%6.3s" turns "abcdef" into three
        // spaces and "abc". The scale has no effect on texts.
        body = pad(c.precision >= 0 ? value.left(c.precision) : value, c);
    } else {
        // An unknown letter also discards the literal text around the conversion, leaving gridForm
        // an empty result that it may fill with the placeholder.
        return QString();
    }
    return literal(QStringView(pf).left(c.start)) + body + literal(QStringView(pf).mid(c.end));
}

} // namespace

// ---------------------------------------------------------------- output cell texts

void TGridEditForm::gridForm(TExGrid* grid)
{
    if (!grid)
        return;
    const QString placeholder = field(PRM.option, 1);
    // Row 0 and column 0 hold headings and labels and stay as they are. The other cells are
    // overwritten in place, so a second run would format texts that are already formatted.
    for (int r = 1; r < grid->RowCount(); ++r)
        for (int c = 1; c < grid->ColCount(); ++c) {
            if (grid->Form && grid->Form->Cells(c, r) == kTextCell)
                continue;
            // Definition lists count from 0 while sheet columns start at 1, so column 1 uses field
            // 0.
            const QString options = field(colOption, c - 1);
            QString format = field(outForm, c - 1);
            if (format.isEmpty())
                format = QStringLiteral("%s");

            // The scale part: "<d" multiplies, ">d" divides and starts the printed format.
            float scale = 1;
            // "<3>%.0f" sets the scale to 1000 and prints from after the ">", so 1.5 becomes 1500.
            // ">3%.1f" sets it to a thousandth, so 1234 becomes 1.2. When digits follow both
            // signs, the one after ">" wins because it is read last.
            const int lt = int(format.indexOf(u'<'));
            if (lt >= 0 && lt + 1 < format.size() && format[lt + 1].isDigit() && format[lt + 1].unicode() < 128)
                scale = float(std::pow(10.0, format[lt + 1].digitValue()));
            QString pf = format;
            const int gt = int(format.indexOf(u'>'));
            if (gt >= 0) {
                int from = gt + 1;
                if (from < format.size() && format[from].isDigit() && format[from].unicode() < 128) {
                    scale = float(std::pow(10.0, -format[from].digitValue()));
                    ++from;
                }
                pf = format.mid(from);
            }
            const Conversion conv = parseConversion(pf);

            const QStringList lines = grid->FormatCellText(c, r).split(QStringLiteral("\r\n"));
            QString result;
            for (int i = 0; i < lines.size(); ++i) {
                QString value = lines[i];
                // The full-width sign is put on before the conversion, so printOne receives the
                // signed text: with "%s", 3 comes out as "＋3" and 0 as "±0".
                if (!value.isEmpty() && options.contains(QStringLiteral("±"))) {
                    const double v = Utild::datof(value);
                    if (v > 0)
                        value = QStringLiteral("＋") + value;
                    else if (v == 0)
                        value = QStringLiteral("±") + value;
                    else
                        value = QStringLiteral("－") + Utild::stringindexstring(value, 1, QStringLiteral("-"));
                }
                QString out;
                if (conv.start < 0)
                    out = format;
                else
                    out = printOne(pf, conv, value, scale);
                // Without this a blank cell would come out as a formatted zero or as the fixed
                // text of its format.
                if (value.isEmpty())
                    out.clear();
                // The placeholder ends where a right-aligned value would if it is one character
                // long: width 6 gives five spaces before it.
                if (out.isEmpty() && !placeholder.isEmpty())
                    out = QString(std::max(0, conv.width - 1), u' ') + placeholder;
                // Lines are joined with a backslash and the letter n, not a line break; gridOut
                // splits on the same two characters to count lines and measure them.
                if (i > 0)
                    result += QStringLiteral("\\n");
                result += out;
            }
            grid->SetCells(c, r, result);
        }
}

// ---------------------------------------------------------------- the drawn table

namespace {

// Half-width units of a text: ASCII and half-width katakana count 1, everything else 2.
int halfWidthUnits(const QString& s)
{
    // Each UTF-16 unit is counted, so "ABあ" gives 4, and a character stored as a surrogate pair
    // counts 4 on its own.
    int n = 0;
    for (QChar ch : s) {
        const char16_t u = ch.unicode();
        n += (u <= 126 || (u >= 0xFF61 && u <= 0xFF9F)) ? 1 : 2;
    }
    return n;
}

QVariant empty() { return QVariant::fromValue(Utild::PText{QString()}); }

QString rec(const QVariantList& v) { return Utild::stringformatcsv(v, int(v.size()) - 1); }

// Changes the frame setting for the records that follow, so gridOutLine writes textAttr2 again
// after each use.
QString frameType(int t) { return rec({103, t, 0.0, 0, 0, 0, 0.0, 0}); }

} // namespace

// Works in two passes: the first finds the column widths and row boundaries, the second emits
// records, since a row can only be placed once all widths are known. It expects the members set by
// ShowOut and cells already rewritten by gridForm. A file that can't be written raises
// EDrawFileError.
void TGridEditForm::gridOut(TExGrid* grid, const QString& fileName)
{
    if (!grid)
        return;
    QStringList lines;
    textAttr1 = Utild::dsetcol(textAttr1, 9, u',', QStringLiteral("7"));
    // Derived after field 9 is set so that both attributes share it; a first field of 5 becomes
    // 4.5 here. Cells with the "○" option use this smaller one.
    textAttr1Small = Utild::dsetcol(textAttr1, 0, u',', calcFloatToStr(num(field(textAttr1, 0)) - 0.5));

    // A first field of 5 gives a text height of 500, which is also the fallback for a missing or
    // negative size. The fallback affects the layout only, not the attribute record.
    double h = num(field(textAttr1, 0)) * 100;
    const double dx = num(field(textAttr, 0));
    const double dy = num(field(textAttr, 1));
    double scale = num(field(textAttr, 2));
    marginX = num(field(textAttr, 3));
    marginY = num(field(textAttr, 4));
    if (h <= 0)
        h = 500;
    if (scale == 0)
        scale = 1;
    if (marginX <= 0)
        marginX = 100;
    if (marginY <= 0)
        marginY = 50;

    const int rows = std::clamp(grid->RowCount() - 1, 0, kMaxOutRows);
    outCols = std::clamp(grid->ColCount() - 1, 0, kMaxOutCols);
    borderMode = calcClampInt(num(field(outOption, 0)), -1, 1000);
    // Both arrays get their full size whatever the sheet holds, so every index allowed by the
    // clamps above is valid.
    colWidth.assign(kMaxOutCols, 0.0);
    rowTop.assign(kMaxOutRows + 1, 0.0);

    double total = 0;
    for (int r = 0; r < rows; ++r) {
        int lineCount = 1;
        for (int c = 0; c < outCols; ++c) {
            const QString text = grid->Cells(c + 1, r + 1);
            if (text.isEmpty())
                continue;
            const QStringList pieces = text.split(QStringLiteral("\\n"));
            lineCount = std::max(lineCount, int(pieces.size()));
            for (const QString& p : pieces) {
                // With h 500, marginX 100 and scale 1, a text of 4 units needs 4 * 250 + 200 =
                // 1200. The widest line of a column decides; a column with no text keeps width 0.
                const double w = std::trunc((halfWidthUnits(p) * h * 0.5 + 2 * marginX) * scale);
                colWidth[c] = std::max(colWidth[c], w);
            }
        }
        total += lineCount;
        // total counts text lines from the top of the table, and y falls downward. With h 500,
        // marginY 50 and scale 1, a one-line row followed by a two-line row gives boundaries 0,
        // -600 and -1800.
        rowTop[r + 1] = -(total * (2 * marginY + h)) * scale;
    }

    lines << QStringLiteral("102,") + textAttr1;
    lines << QStringLiteral("103,") + textAttr2;
    lines << rec({11, -1, empty(), outTitle, dx, dy + h});

    // A missing field or a count below 1 puts all rows into one block.
    int rowsPerBlock = OutEditRowCount ? calcClampInt(num(OutEditRowCount->text()), 0, kMaxOutRows) : 0;
    if (rowsPerBlock < 1)
        rowsPerBlock = rows;
    double x = 0, y = 0;
    int k = 0;
    lastRowBottom = -1;
    int blockX = 0;
    // Rows of a block follow one another by their own heights from the block's top.
    double next = 0;
    for (int r = 0; r < rows; ++r) {
        lines << QStringLiteral("//") + QString::number(r);
        // A full block continues to the right of the previous one, and sheet row 1 is drawn again
        // on top. That repeated row counts toward the block: with 3 rows per block, rows 0 to 2
        // are followed by row 0 with rows 3 and 4.
        if (k >= rowsPerBlock) {
            blockX = int(std::trunc(x));
            y = rowTop[0];
            gridOutLine(grid, &lines, 0, x, y, dx, dy);
            next = rowTop[0] + (rowTop[1] - rowTop[0]);
            k = 1;
        }
        // gridOutLine leaves x at the right edge of the row, so each row has to be set back to the
        // start of its block.
        x = blockX;
        y = r == k ? rowTop[k] : next;
        gridOutLine(grid, &lines, r, x, y, dx, dy);
        next = y + (rowTop[r + 1] - rowTop[r]);
        ++k;
    }

    QString error;
    if (!ptext::writeLines(fileName, lines, &error))
        throw EDrawFileError(QStringLiteral("表の図面ファイル %1 を書き込めません。%2").arg(fileName, error));
}

void TGridEditForm::gridOutLine(TExGrid* grid, QStringList* lines, int row, double& x, double& y, double dx,
                                double dy)
{
    // x and y belong to the caller: the offsets are added to them here, and x then advances by
    // each column width. gridOut uses the final x as the start of the next block.
    y += dy;
    x += dx;
    if (grid->RowCount() > row + 1) {
        // Only a label cell with a record of its own sets a colour: the shared default has none.
        const auto* own = dynamic_cast<const TCellInfo*>(grid->Objects(0, row + 1));
        const int colour = own ? own->fontcolor : -1;
        // The colour is stored in both attributes, because textAttr1 is written again after each
        // framed cell. It stays in force for later rows until another label sets one.
        if (colour >= 0 && colour <= 15) {
            textAttr1 = Utild::dsetcol(textAttr1, 7, u',', QString::number(colour));
            textAttr1Small = Utild::dsetcol(textAttr1Small, 7, u',', QString::number(colour));
            *lines << QStringLiteral("102,") + textAttr1;
        }
    }
    // Boundaries fall downward, so H is negative, for example -600, and bottom lies below y.
    const double H = rowTop[row + 1] - rowTop[row];
    const double bottom = y + H;
    lastLineX = -1;
    const bool heading = !outHead.isEmpty() && row == 0;
    const auto line = [&](double x1, double y1, double x2, double y2) {
        *lines << rec({12, -1, empty(), 2, x1, y1, x2, y2});
    };
    for (int c = 0; c < outCols; ++c) {
        const QString opt = field(colOption, c);
        const QString text = grid->Cells(c + 1, row + 1);
        const double tx = x + marginX;
        const double ty = y - marginY;
        if (!text.isEmpty()) {
            if (heading) {
                *lines << rec({11, -1, empty(), text, tx, ty});
            } else if (opt.contains(QStringLiteral("○"))) {
                *lines << frameType(PRM.exever < 3 ? 3 : 5);
                *lines << QStringLiteral("102,") + textAttr1Small;
                // As H is negative, subtracting a share of it moves right: with H -600, x1 is tx +
                // 75 and x2 is x1 + 300.
                const double x1 = tx - H * 0.125;
                const double y1 = ty;
                const double x2 = x1 - H * 0.5;
                const double y2 = ty - H + H * (1.0 / 6.0);
                *lines << rec({14, -1, empty(), text.trimmed(), x1, y1, x2, y2});
                *lines << QStringLiteral("103,") + textAttr2;
                *lines << QStringLiteral("102,") + textAttr1;
            } else if (opt.contains(QStringLiteral("＿"))) {
                *lines << frameType(PRM.exever < 3 ? 6 : 8);
                *lines << rec({11, -1, empty(), text, tx, ty});
                *lines << QStringLiteral("103,") + textAttr2;
            } else {
                *lines << rec({11, -1, empty(), text, tx, ty});
            }
        }
        const double right = x + colWidth[c];
        if (borderMode > 0) {
            // Only mode 1 draws vertical lines. A left edge is skipped when the previous column
            // ended at the same x, so a shared edge is not drawn twice.
            if (borderMode == 1 && lastLineX != x)
                line(x, y, x, bottom);
            if (borderMode == 1 && !opt.contains(QStringLiteral("→")))
                line(right, y, right, bottom);
            // The top line is drawn only where no row has just ended at this y, as at the start of
            // a block. Mode 2 leaves it out altogether.
            if (lastRowBottom != y && borderMode != 2)
                line(x, y, right, y);
            if (!opt.contains(QStringLiteral("↓")))
                line(x, bottom, right, bottom);
        }
        x += colWidth[c];
        // Set even when "→" suppressed the right line; otherwise the next column would draw the
        // same edge as its left one. lastRowBottom does the same for "↓" and the next row's top
        // line.
        lastLineX = right;
    }
    lastRowBottom = bottom;
}

// ---------------------------------------------------------------- preparing the output sheet

void TGridEditForm::runOutScript(const QString& script, const QString& name)
{
    if (script.isEmpty())
        return;
    gridFormCopy(Grid, Grid, calcForm->Calc, script, name, true);
    // A script error is shown to the user but does not stop the output; ShowOut carries on with
    // the sheet as the script left it.
    if (calcForm->Calc->errorflag) {
        QString text = calcForm->Calc->errtext;
        Utild::sheetentryBox(this, QStringLiteral("スクリプト"), text, -1, -1, 500, 300);
    }
}

// outSection must name the section before the call. Mode 0 builds the material table, asks for
// confirmation and writes PRM.ofile; any other mode formats the sheet and asks only for title,
// font and size. Returns the dialog's result, and raises EDrawFileError when the settings file
// can't be read.
int TGridEditForm::ShowOut(int mode)
{
    QStringList ini;
    QString error;
    if (!ptext::readLines(PRM.AREAINI, ini, &error, ptext::Encoding::Cp932, true))
        throw EDrawFileError(QStringLiteral("設定ファイル %1 を読み込めません。%2").arg(PRM.AREAINI, error));
    const auto key = [&](const char* k) {
        return Util::getProfileString(outSection, QString::fromUtf8(k), QString(), &ini);
    };
    outTitle = key("title");
    outHead = key("head");
    const QString format = key("format");
    const QString outcol = key("outcol");
    const QString outrow = key("outrow");
    const QString script = key("script");
    outCol = outcol;
    outFormat = format;
    outForm = key("outform");
    textAttr = key("textattr");
    textAttr1 = key("textattr1");
    textAttr2 = key("textattr2");
    colType = key("coltype");
    colOption = key("coloption");
    outOption = key("option");
    if (SDEBUG > 1) {
        Grid->Expand();
        psys::runModal(this);
    }
    const QString sort = key("sort");
    const QString sortField = field(sort, 0);
    const int order = Utild::datoi(field(sort, 1));

    if (mode == 0) {
        if (!outcol.isEmpty() || !outrow.isEmpty()) {
            TExGrid work(nullptr, TExGrid::CellsOnly{});
            work.CopyAll(Grid);
            QStringList names(std::max(1, Utild::dcolcnt(outcol, u',')));
            Utild::stringsSetCsv(names, 0, outcol);
            work.SetSize(std::max(1, int(names.size())), 1);
            for (int c = 0; c < names.size(); ++c)
                work.SetCells(c, 0, names[c]);
            work.ColInsert(0, 1);
            calcForm->LoadDefault(&work, outcol, format, colType);
            // The four columns c1 to c4 exist only while rows are copied. With 3 output columns
            // the work sheet has 1 + 4 + 3 = 8; deleting the first five leaves 3, and the insert
            // adds a new label column.
            work.ColInsert(1, 4);
            for (int i = 0; i < 4; ++i)
                work.SetCells(1 + i, 0, QStringLiteral("c%1").arg(i + 1));
            FORMCOPYOP op(1, 1, PRM.FORMINI, PRM.FORMINI, QStringLiteral("材料表"), QString(), QString());
            calcForm->gridFindCopyRowKey(&work, Grid, op, outrow, calcForm->Calc);
            work.ColDelete(0, 5);
            work.ColInsert(0, 1);
            work.SetSize(-1, -1);
            Grid->CopyAll(&work);
        }
        if (!sort.isEmpty()) {
            // A numeric sort field is taken as the column itself; otherwise the name is looked up
            // in row 1 of gridBuf, and -1 is passed on when it isn't found.
            int col = gridBuf->RowCount() > 1 ? int(gridBuf->Rows(1).indexOf(sortField)) : -1;
            if (Utild::disnumber(sortField))
                col = Utild::datoi(sortField);
            gridSort(Grid, col, 1, -1, order);
        }
        // The heading goes in after the sort, which starts at row 1 and would move it among the
        // data. The mark in GridForm is the one gridForm checks to leave a cell unformatted.
        if (!outHead.isEmpty()) {
            Grid->RowInsert(1, 1);
            Grid->SetComma(1, 1, outHead);
            for (int c = 1; c < Grid->ColCount(); ++c) {
                GridForm->SetCells(c, 1, kTextCell);
                Grid->CellInfoCreate(c, 1)->ctype = 1;
            }
        }
        if (colType.isEmpty())
            for (int c = 1; c < Grid->ColCount(); ++c)
                if (!GridForm->Cells(c, 0).isEmpty()) {
                    TCellInfo* ci = Grid->CellInfoCreate(c, 0);
                    ci->ctype = 2;
                    ci->cformat = QStringLiteral(";;#");
                }
        for (TExGrid* g : {Grid, GridForm}) {
            QFont f = g->font();
            f.setPointSize(11);
            g->setFont(f);
        }
        ShowSet();
        // The sheet is recomputed after its rows and columns have changed and before the script,
        // which therefore works on current values.
        Calc();
        runOutScript(script, QStringLiteral("表出力"));
        Grid->Expand();
        setWindowTitle(QStringLiteral("材料表"));
        PanelYesNo->show();
        setScal(100, 100);
        const int result = psys::runModal(this);
        if (result == mrOk) {
            // The texts must be final before gridOut measures them, or the column widths would not
            // match what is drawn.
            gridForm(Grid);
            gridOut(Grid, PRM.ofile);
        } else if (!PRM.ofile.isEmpty()) {
            // Cancelling removes a file already there under that name, so an earlier result is not
            // taken for this one.
            QFile::remove(PRM.ofile);
        }
        return result;
    }

    if (outForm.isEmpty())
        outForm = format;
    runOutScript(script, QStringLiteral("桝表出力"));
    // The column types are passed in before gridForm, which reads cells through FormatCellText.
    // The second call passes empty types, as the cells now hold finished texts.
    calcForm->LoadDefault(Grid, QString(), QString(), colType);
    gridForm(Grid);
    calcForm->LoadDefault(Grid, QString(), QString(), QString());
    if (!outHead.isEmpty()) {
        Grid->RowInsert(1, 1);
        Grid->SetComma(1, 1, outHead);
    }
    if (!sortField.isEmpty()) {
        const bool head = !outHead.isEmpty();
        const int first = head ? 2 : 1;
        // With a heading the sort field is a column name looked up in row 1, and data starts at
        // row 2; without one it is a column number.
        const int col = head ? int(Grid->Rows(1).indexOf(sortField)) : Utild::datoi(sortField);
        if (col < 1) {
            // A column below 1 reverses the rows instead of sorting: moving the last row to each
            // position in turn makes A B C into C A B and then C B A.
            for (int i = first; i < Grid->RowCount(); ++i)
                Grid->RowMove(Grid->RowCount() - 1, i);
        } else {
            gridSort(Grid, col, first, -1, order);
        }
    }
    OutTitleEdit->setText(outTitle);
    OutFontCombo->setEditText(field(textAttr1, 10));
    OutFontCombo->addItems(QFontDatabase::families());
    OutUDFontSize->setValue(Utild::datoi(field(textAttr1, 0)));
    const int result = Utild::formPanelShowModal(this, PanelMasu, outSection + QStringLiteral("の出力"), -1, -1, 0, 0);
    // The choices go back into the members from which gridOut takes its title and text attributes;
    // a cancel leaves them unchanged.
    if (result == mrOk) {
        outTitle = OutTitleEdit->text();
        textAttr1 = Utild::dsetcol(textAttr1, 0, u',', QString::number(OutUDFontSize->value()));
        textAttr1 = Utild::dsetcol(textAttr1, 10, u',', OutFontCombo->currentText());
    }
    return result;
}
