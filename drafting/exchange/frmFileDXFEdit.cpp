/*
 * Builds a dialog of two-column tables, foreign value on the left and a combo box for the
 * drawing's value on the right, and turns the choices into lookup arrays. gnFMode must be set
 * before FormInitialize, which builds the pages for that format, and must stay the same until the
 * GetChange methods have run, since they choose their layout from it again. cmbCol, cmbType and
 * cmbFontB link the two halves: position in the vector is the table row.
 */
#include "frmFileDXFEdit.h"

#include "frmFileDXFEditExp.h"

#include "settings/mdlSystemMisc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

const QStringList& frmFileDXFEdit::ForeignLineTypes(bool dxf)
{
    static const QStringList jwc{QStringLiteral("実線"),   QStringLiteral("点線1"),  QStringLiteral("点線2"),
                                 QStringLiteral("点線3"),  QStringLiteral("1点鎖1"), QStringLiteral("1点鎖2"),
                                 QStringLiteral("2点鎖1"), QStringLiteral("2点鎖2")};
    // Both lists are returned by reference, so a caller that wants to extend one has to copy it
    // first.
    return dxf ? frmFileDXFEditExp::DxfLineTypeNames() : jwc;
}

frmFileDXFEdit::frmFileDXFEdit(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("外部ファイルインポート設定"));
    auto* lay = new QVBoxLayout(this);
    pages = new QTabWidget(this);
    lay->addWidget(pages);
    auto* row = new QHBoxLayout;
    chkSkip = new QCheckBox(QStringLiteral("設定なし"), this);
    auto* ok = new QPushButton(QStringLiteral("確定"), this);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);
    row->addWidget(chkSkip);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    lay->addLayout(row);
    connect(ok, &QPushButton::clicked, this, &frmFileDXFEdit::cmdOk);
    connect(cancel, &QPushButton::clicked, this, &frmFileDXFEdit::cmdCancel);
    resize(480, 400);
}

QTableWidget* frmFileDXFEdit::page(const QString& title, int rows)
{
    auto* t = new QTableWidget(rows, 2, pages);
    t->setHorizontalHeaderLabels({QStringLiteral("ファイル"), QStringLiteral("図面")});
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->hide();
    // The text cells are read-only; the combo boxes placed in column 1 still take input.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pages->addTab(t, title);
    return t;
}

void frmFileDXFEdit::FormInitialize()
{
    pages->clear();
    // The vectors are emptied along with the pages, so after a second call the GetChange methods
    // read only the new boxes.
    cmbCol.clear();
    cmbType.clear();
    cmbFontB.clear();
    // Any value other than "1" is treated as DXF.
    const bool dxf = gnFMode != QLatin1String("1");

    QStringList colours;
    for (int i = 0; i < 32; ++i)
        colours << QString::number(i);
    const int c = dxf ? 255 : 8;
    QTableWidget* cp = page(QStringLiteral("線色"), c);
    for (int i = 0; i < c; ++i) {
        cp->setItem(i, 0, new QTableWidgetItem(dxf ? QString::number(i + 1) : QStringLiteral("Pen.") + QString::number(i + 1)));
        auto* box = new QComboBox(cp);
        box->addItems(colours);
        // The default repeats every 16 rows although 32 colours can be chosen: row 0 (DXF colour
        // 1) and row 16 (colour 17) both start at 0, and row 254 (colour 255) at 14.
        box->setCurrentIndex(i % 16);
        cp->setCellWidget(i, 1, box);
        cmbCol.push_back(box);
    }

    QStringList types;
    for (int i = 0; i <= 12; ++i)
        types << QString::number(i);
    const QStringList& foreign = ForeignLineTypes(dxf);
    QTableWidget* tp = page(QStringLiteral("線種"), int(foreign.size()));
    for (int k = 0; k < foreign.size(); ++k) {
        tp->setItem(k, 0, new QTableWidgetItem(foreign[k]));
        auto* box = new QComboBox(tp);
        box->addItems(types);
        // Items are the numbers 0 to 12 in order, so an index is also the line type number, and
        // row k starts with type k.
        box->setCurrentIndex(k);
        tp->setCellWidget(k, 1, box);
        cmbType.push_back(box);
    }

    fonts_ = mdlSystemMisc::ScreenFontTable();
    if (dxf) {
        const QStringList& names = frmFileDXFEditExp::DxfFontNames();
        // Gives the position of a font in the installed list, ignoring case. A font that is not
        // installed falls back to the first entry, and -1 is left for an empty list.
        auto find = [this](const QString& f) {
            for (int i = 0; i < fonts_.size(); ++i)
                if (fonts_[i].compare(f, Qt::CaseInsensitive) == 0)
                    return i;
            return fonts_.isEmpty() ? -1 : 0;
        };
        QTableWidget* fp = page(QStringLiteral("フォント"), int(names.size()));
        for (int k = 0; k < names.size(); ++k) {
            fp->setItem(k, 0, new QTableWidgetItem(names[k]));
            auto* box = new QComboBox(fp);
            // The empty first item means "no mapping". It shifts the installed fonts by one, hence
            // f + 1 below: f = -1 selects the empty item and f = 0 the first font.
            box->addItem(QString());
            box->addItems(fonts_);
            int f = -1;
            if (names[k] == QLatin1String("BIGFONT") || names[k] == QLatin1String("STANDARD"))
                f = find(QStringLiteral("MS 明朝"));
            else if (names[k] == QLatin1String("EXTFONT"))
                f = find(QStringLiteral("MS ゴシック"));
            box->setCurrentIndex(f + 1);
            fp->setCellWidget(k, 1, box);
            cmbFontB.push_back(box);
        }
    }
}

void frmFileDXFEdit::GetChangeColors(std::vector<int>& nColor) const
{
    const bool dxf = gnFMode != QLatin1String("1");
    if (dxf) {
        nColor.assign(257, 0);
        // Row i holds DXF colour i + 1, so the array can be indexed directly by colour number.
        for (size_t i = 0; i < cmbCol.size(); ++i)
            nColor[i + 1] = cmbCol[i]->currentIndex();
    } else {
        // Pens are stored from slot 0, with one spare slot of 0 at the end: 8 pens give 9 slots.
        nColor.assign(cmbCol.size() + 1, 0);
        for (size_t i = 0; i < cmbCol.size(); ++i)
            nColor[i] = cmbCol[i]->currentIndex();
    }
}

void frmFileDXFEdit::GetChangeTypes(QStringList& cDxfLNams, std::vector<int>& nType) const
{
    cDxfLNams = ForeignLineTypes(gnFMode != QLatin1String("1"));
    // The append works on the caller's own copy, so the shared static list keeps its length. The
    // empty name pairs with the extra 0 in nType.
    cDxfLNams << QString();
    nType.assign(cmbType.size() + 1, 0);
    for (size_t k = 0; k < cmbType.size(); ++k)
        nType[k] = cmbType[k]->currentIndex();
}

void frmFileDXFEdit::GetChangeFonts(QStringList& cDxfFNams, QStringList& cFont) const
{
    cDxfFNams.clear();
    cFont.clear();
    const QStringList& names = frmFileDXFEditExp::DxfFontNames();
    // Rows left on the empty item are skipped, so the results are packed and no longer match the
    // table rows. For Jw_cad there is no font page, and only the padding below is produced.
    for (size_t k = 0; k < cmbFontB.size(); ++k)
        if (cmbFontB[k]->currentIndex() > 0) {
            cDxfFNams << names[int(k)];
            cFont << cmbFontB[k]->currentText();
        }
    // Both lists grow together to one more than the number of known fonts. With 10 names and 2
    // mapped, 9 empty pairs are added, so at least one empty pair closes the lists.
    while (cDxfFNams.size() <= names.size()) {
        cDxfFNams << QString();
        cFont << QString();
    }
}

void frmFileDXFEdit::cmdOk()
{
    // gbOK is -1 after confirming and 0 after cancelling, and is set before the dialog closes so
    // that it is ready when the caller resumes.
    gbOK = -1;
    accept();
}

void frmFileDXFEdit::cmdCancel()
{
    gbOK = 0;
    reject();
}
