/*
 * Builds the sump table from a list of columns, each pairing a heading with the function that
 * makes its cell. The form chooses the leading columns, the rest are common to both forms, and
 * WriteSumpTagTable sends heading and rows through the caller's line writer while moving the
 * caller's line counter along.
 */
#include "mdlSumpTagTable.h"

#include "mdlCsvNomalElm.h"

namespace mdlSumpTagTable {

QString TagCell(double v)
{
    // Adding 0.0 turns a negative zero into a plain one, but -0.0004 still rounds to "-0.000", so
    // that text is replaced as well.
    QString s = QString::number(v + 0.0, 'f', 3);
    return s == QStringLiteral("-0.000") ? QStringLiteral("0.000") : s;
}

QString TagCell(int v) { return QString::number(v); }

QString TagCell(const QString& v) { return mdlCsvNomalElm::QuoteSfiText(v); }

namespace {

using Row = OutputRecord;

// Heading and cell function stay in one entry, so adding or moving a column cannot shift the data
// against its heading.
struct Column {
    QString name;
    std::function<QString(const Row&)> cell;
};

// ImportSumpTableCsv finds its cells by heading text, such as 桝深, so renaming a column here would
// make the import pass over it.
QVector<Column> tail()
{
    return {
        {"桝番号", [](const Row& r) { return TagCell(r.NumberText); }},
        {"属性", [](const Row& r) { return TagCell(int(r.Attribute)); }},
        {"方向", [](const Row& r) { return TagCell(r.Angle); }},
        {"トラップ種", [](const Row& r) { return TagCell(int(r.OutTrapKind)); }},
        {"サイズ", [](const Row& r) { return TagCell(r.Size); }},
        {"地盤高", [](const Row& r) { return TagCell(r.OutGroundLevel); }},
        {"桝深", [](const Row& r) { return TagCell(r.OutSumpDepth); }},
        {"泥だめ", [](const Row& r) { return TagCell(r.OutSiltDepth); }},
        {"封水深", [](const Row& r) { return TagCell(r.OutTrapSealDepth); }},
        {"土被り上１", [](const Row& r) { return TagCell(r.OutCoverDepthUp); }},
        {"土被り上５", [](const Row& r) { return TagCell(r.OutCoverDepthUp5); }},
        {"土被り下", [](const Row& r) { return TagCell(r.OutCoverDepthDown); }},
        {"管底高上１", [](const Row& r) { return TagCell(r.OutInvertLevelUp); }},
        {"管底高下", [](const Row& r) { return TagCell(r.OutInvertLevelDown); }},
        {"落差１", [](const Row& r) { return TagCell(r.OutDrop); }},
        {"ﾄﾞﾛｯﾌﾟ落差", [](const Row& r) { return TagCell(r.OutDropPipeDrop); }},
        {"ﾍﾟﾝ番号", [](const Row& r) { return TagCell(int(r.Pen)); }},
        {"口径", [](const Row& r) { return TagCell(r.DiameterValue); }},
        {"集計", [](const Row& r) { return TagCell(r.TallyName); }},
        {"ファイル情報", [](const Row& r) { return TagCell(r.FileInfo); }},
    };
}

QVector<Column> columns(int form)
{
    const auto tag = [](const Row&) { return TagCell(QStringLiteral("排水桝")); };
    QVector<Column> c;
    // The fixed leading cells use their own value as heading, so the heading row starts with the
    // same code as the data rows. The import relies on this in the long form, where it takes the
    // first row starting with 3 as the headings.
    if (form == 0) {
        c = {{"0", [](const Row&) { return QStringLiteral("0"); }},
             {"3", [](const Row&) { return QStringLiteral("3"); }},
             {"タグ名称", tag},
             {"部品名", [](const Row& r) { return TagCell(r.PartName); }}};
    } else {
        c = {{"3", [](const Row&) { return QStringLiteral("3"); }},
             {"elno", [](const Row& r) { return TagCell(r.RecordElement); }},
             {"タグ名称", tag},
             {"部品ファイル名", [](const Row& r) { return TagCell(r.PartFileName); }},
             {"識別名", [](const Row& r) { return TagCell(r.CatalogName); }},
             {"部品名", [](const Row& r) { return TagCell(r.PartName); }},
             {"部品番号", [](const Row& r) { return TagCell(r.PartNumber); }},
             {"座標Ｘ", [](const Row& r) { return TagCell(r.X); }},
             {"座標Ｙ", [](const Row& r) { return TagCell(r.Y); }}};
    }
    c += tail();
    return c;
}

}  // namespace

int WriteSumpTagTable(QVector<OutputRecord>& sumps, const std::function<void(const QString&)>& writeLine,
                      int& counter, int form)
{
    if (sumps.isEmpty())
        return 0;
    const QVector<Column> cols = columns(form);
    QStringList cells;
    for (const Column& c : cols)
        cells << c.name;
    // Headings are joined without quoting, so a column name must not contain a comma.
    writeLine(cells.join(u','));
    ++counter;
    for (Row& r : sumps) {
        // The heading has already used one number: with the counter at 10 on entry, two sumps get
        // 11 and 12 and the counter ends at 13. The index is stored in the caller's record, which
        // is why the rows are taken by reference.
        r.LineIndex = counter;
        cells.clear();
        for (const Column& c : cols)
            cells << c.cell(r);
        writeLine(cells.join(u','));
        ++counter;
    }
    return 0;
}

} // namespace mdlSumpTagTable
