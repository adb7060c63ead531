#include "Formmatform.h"

#include "sys/MessageService.h"
#include "text/TextFile.h"
#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150/sheet/Formcalcunit.h"
#include "vorn150/sheet/GridlibSheet.h"
#include "vorn150d/Utild.h"
#include "vorn150d/UtildForm.h"
#include "vorn150d/UtildIni.h"
#include "vorn150d/grid/DgridlibGrid.h"
#include "vorn150d/grid/Exgrid.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

const QString kSection = QStringLiteral("材料追加");
const QString kAll = QStringLiteral("すべて");
const QString kForm = QStringLiteral("FormMaterial");

// The text before the first "=" outside double quotes.
QString captionOf(const QString& line)
{
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        if (line[i] == u'"')
            quoted = !quoted;
        else if (line[i] == u'=' && !quoted)
            return line.left(i);
    }
    return line;
}

QString valueOf(const QString& line)
{
    const QString caption = captionOf(line);
    return caption.size() < line.size() ? line.mid(caption.size() + 1) : QString();
}

int leadingTabs(const QString& line)
{
    int n = 0;
    while (n < line.size() && line[n] == u'\t')
        ++n;
    return n;
}

QRect fullScreen()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

QStringList headers(const TExGrid* g) { return g->Rows(0); }

} // namespace

TFormMaterial::TFormMaterial(QWidget* owner) : QMainWindow(owner)
{
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("材料選択"));
    resize(470, 565);
    QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
    f.setPointSize(9);
    setFont(f);

    auto* central = new QWidget(this);
    auto* v = new QVBoxLayout(central);
    v->setContentsMargins(0, 0, 0, 0);
    Panel1 = new QWidget(central);
    auto* h = new QHBoxLayout(Panel1);
    ButtonFind = new QPushButton(QStringLiteral("絞り込み"), Panel1);
    ComboFind = new QComboBox(Panel1);
    ComboFind->setEditable(true);
    EditFind = new QLineEdit(Panel1);
    h->addWidget(ButtonFind);
    h->addWidget(new QLabel(QStringLiteral("種類"), Panel1));
    h->addWidget(ComboFind, 1);
    h->addWidget(new QLabel(QStringLiteral("文字列"), Panel1));
    h->addWidget(EditFind, 1);
    v->addWidget(Panel1);
    Grid = new TExGrid(central);
    Grid->SetOptions(Grid->Options() | goEditing | goRowSizing | goColSizing | goRowMoving | goColMoving);
    v->addWidget(Grid, 1);
    GridMat = new TExGrid(central);
    GridMat->hide();
    GridBuf = new TExGrid(central);
    GridBuf->hide();
    setCentralWidget(central);

    MenuSum = menuBar()->addMenu(QStringLiteral("種類の選択"));
    MenuCol = menuBar()->addMenu(QStringLiteral("列の表示"));
    MenuView = menuBar()->addMenu(QStringLiteral("表示"));
    MenuViewUp = MenuView->addAction(QStringLiteral("フォントを大きく"), this, [this] { fontStep(1); });
    MenuViewDown = MenuView->addAction(QStringLiteral("フォントを小さく"), this, [this] { fontStep(-1); });
    MenuStayOnTop = MenuView->addAction(QStringLiteral("常に手前に表示"), this, [this] { MenuStayOnTopClick(); });
    MenuStayOnTop->setCheckable(true);
    MenuStayOnTop->setChecked(true);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    MenuViewRight = MenuView->addAction(QStringLiteral("右に寄せる"), this, [this] { MenuViewRightClick(); });
    MenuViewLeft = MenuView->addAction(QStringLiteral("左へ寄せる"), this, [this] { MenuViewLeftClick(); });

    connect(ButtonFind, &QPushButton::clicked, this, [this] { ButtonFindClick(); });
    Grid->OnSetEditText = [this](QObject*, int col, int row, const QString& text) { GridSetEditText(col, row, text); };
}

TFormMaterial::~TFormMaterial() { FormDestroy(); }

QString TFormMaterial::ini(const QString& section, const QString& key) const
{
    return Utild::GetIniString(section, key, PRM.INIFILE);
}

void TFormMaterial::setIni(const QString& section, const QString& key, const QString& value) const
{
    if (!PRM.INIFILE.isEmpty())
        Utild::WriteIniString(section, key, value, PRM.INIFILE);
}

QStringList TFormMaterial::sumLines() const
{
    QStringList lines;
    if (PRM.SUMINI.isEmpty() || !QFileInfo::exists(PRM.SUMINI) || !ptext::readLines(PRM.SUMINI, lines))
        return {};
    const QString body = Utild::stringsGetIniSection(kSection, lines);
    if (body.isEmpty())
        return {};
    return body.split(QStringLiteral("\r\n"));
}

QString TFormMaterial::kindKey(const QString& caption) const
{
    for (const QString& line : sumLines())
        if (captionOf(line.trimmed()) == caption)
            return valueOf(line.trimmed());
    return {};
}

int TFormMaterial::textWidth(const QString& text) const
{
    return QFontMetrics(Grid->font()).horizontalAdvance(text);
}

void TFormMaterial::copyGrid(TExGrid* dst, const TExGrid* src) const
{
    dst->SetColCount(src->ColCount());
    dst->SetRowCount(src->RowCount());
    for (int r = 0; r < src->RowCount(); ++r)
        dst->SetRows(r, src->Rows(r));
    dst->SetFixedRows(std::min(src->FixedRows(), std::max(0, src->RowCount() - 1)));
    dst->SetFixedCols(std::min(src->FixedCols(), std::max(0, src->ColCount() - 1)));
}

void TFormMaterial::materialMenuBuild()
{
    MenuSum->clear();
    if (PRM.SUMINI.isEmpty() || !QFileInfo::exists(PRM.SUMINI))
        return;
    const QStringList lines = sumLines();
    MenuSum->addAction(kAll, this, [this] { kindClick(nullptr); });
    QList<QMenu*> parents{MenuSum};
    int previous = 0;
    QString caption;
    try {
        for (const QString& line : lines) {
            const int level = leadingTabs(line);
            caption = captionOf(line.trimmed());
            if (line.trimmed().isEmpty())
                continue;
            if (level > previous) {
                QMenu* parent = parents.last();
                const QList<QAction*> items = parent->actions();
                QAction* last = items.isEmpty() ? nullptr : items.last();
                if (!last || (parent == MenuSum && last->text() == kAll))
                    throw std::runtime_error(QStringLiteral("階層が上がりすぎています").toStdString());
                // An entry with sub-entries does nothing when clicked.
                disconnect(last, &QAction::triggered, nullptr, nullptr);
                QMenu* sub = last->menu();
                if (!sub) {
                    sub = new QMenu(last->text(), parent);
                    last->setMenu(sub);
                }
                parents << sub;
            } else {
                for (int d = level; d < previous && parents.size() > 1; ++d)
                    parents.removeLast();
            }
            QAction* item = parents.last()->addAction(caption);
            connect(item, &QAction::triggered, this, [this, item] { kindClick(item); });
            previous = level;
        }
    } catch (const std::exception& e) {
        psys::MessageBox(QStringLiteral("材料メニュー定義エラー '%1' ").arg(caption) + QString::fromStdString(e.what()),
                         QStringLiteral("エラー"), psys::MB_ICONERROR);
    }
}

void TFormMaterial::kindClick(QAction* item)
{
    const QString key = item && item->text() != kAll ? kindKey(item->text()) : QString();
    Grid->SetColCount(GridMat->ColCount());
    Grid->SetRowCount(1);
    Grid->SetRows(0, GridMat->Rows(0));
    if (calc)
        calc->gridFindCopyRowKey(Grid, GridMat, FORMCOPYOP(), key, nullptr);
    if (Grid->RowCount() > 1)
        Grid->SetFixedRows(1);
    if (Grid->ColCount() > 1)
        Grid->SetFixedCols(1);
    columnSetup();
}

void TFormMaterial::columnSetup()
{
    QStringList sum;
    if (!PRM.SUMINI.isEmpty())
        ptext::readLines(PRM.SUMINI, sum);
    matformat = Util::getProfileString(QStringLiteral("common"), QStringLiteral("matformat"), QString(), &sum);
    Dgridlib::gridWidth(Grid);
    ComboFind->clear();
    MenuCol->clear();
    static const QStringList hiddenCodes{"c1", "c2", "c3", "c4"};
    for (int c = 1; c < Grid->ColCount(); ++c) {
        const QString name = Grid->Cells(c, 0);
        const QString stored = ini(kForm, name);
        if ((stored.isEmpty() && hiddenCodes.contains(name)) ||
            (!stored.isEmpty() && Utild::dcolval(stored, 0, u',').toDouble() == 0))
            Grid->SetColWidths(c, 0);
        QAction* item = MenuCol->addAction(name);
        item->setCheckable(true);
        item->setChecked(Grid->ColWidths(c) != 0);
        connect(item, &QAction::triggered, this, [this, item] { columnClick(item); });
        ComboFind->addItem(name);
    }
    if (Grid->RowCount() > 1)
        Grid->SetFixedRows(1);
    if (Grid->ColCount() > 1)
        Grid->SetFixedCols(1);
}

void TFormMaterial::columnClick(QAction* item)
{
    if (!item)
        return;
    const int c = Util::gridColNo(headers(Grid), item->text());
    if (c < 0)
        return;
    if (Grid->ColWidths(c) != 0) {
        Grid->SetColWidths(c, 0);
        item->setChecked(false);
    } else {
        int w = 0;
        for (int r = 0; r < Grid->RowCount(); ++r)
            w = std::max(w, textWidth(Grid->Cells(c, r)));
        Grid->SetColWidths(c, w + 5);
        item->setChecked(true);
    }
    setIni(kForm, Grid->Cells(c, 0), QString::number(Grid->ColWidths(c)));
}

void TFormMaterial::ButtonFindClick()
{
    const QString text = EditFind->text();
    if (text.isEmpty())
        return;
    copyGrid(GridBuf, Grid);
    const int col = Util::gridColNo(headers(GridBuf), ComboFind->currentText());
    if (col > 0) {
        gridFind(GridBuf, Grid, col, QStringLiteral("="), QStringLiteral("*%1*").arg(text));
        for (int c = 0; c < Grid->ColCount() && c < GridBuf->ColCount(); ++c)
            Grid->SetColWidths(c, GridBuf->ColWidths(c));
    }
    if (Grid->RowCount() < 2)
        Grid->SetRowCount(2);
    Grid->SetFixedRows(1);
}

void TFormMaterial::GridSetEditText(int col, int row, const QString& text)
{
    Grid->SetCells(col, row, text);
    const QStringList codes{"c1", "c2", "c3", "c4"};
    QList<int> at;
    for (const QString& c : codes) {
        const int k = Util::gridColNo(headers(GridMat), c);
        if (k < 0)
            break;
        at << k;
    }
    if (at.size() == 4) {
        const QStringList edited = Grid->Rows(row);
        for (int r = 1; r < GridMat->RowCount(); ++r) {
            bool same = true;
            for (int k : at)
                same = same && GridMat->Cells(k, r) == Grid->Cells(k, row);
            if (same)
                GridMat->SetRows(r, edited);
        }
    }
    for (int c = 1; c < Grid->ColCount(); ++c) {
        const int w = textWidth(Grid->Cells(c, row));
        if (Grid->ColWidths(c) != 0 && Grid->ColWidths(c) < w)
            Grid->SetColWidths(c, w + 5);
    }
}

void TFormMaterial::showMaterials()
{
    materialMenuBuild();
    setWindowTitle(materialFile);
    if (!materialFile.isEmpty() && QFileInfo::exists(materialFile)) {
        QString error;
        GridMat->SetRowCount(1);
        GridMat->SetColCount(1);
        if (!Dgridlib::gridLoadCsv(GridMat, materialFile, 1, 1, &error)) {
            psys::MessageBox(error, QStringLiteral("材料選択"), psys::MB_ICONERROR);
        } else {
            GridMat->DeleteRows(0, 1);
            for (int r = 0; r < GridMat->RowCount(); ++r)
                GridMat->SetCells(0, r, QString());
            copyGrid(Grid, GridMat);
        }
    }
    columnSetup();
    FormShow();
    show();
}

void TFormMaterial::FormShow()
{
    const QString size = ini(kForm, QStringLiteral("fontsize"));
    int points = size.isEmpty() ? 10 : Utild::dcolval(size, 0, u',').toInt();
    if (points <= 0)
        points = 10;
    QFont f = Grid->font();
    f.setPointSize(points);
    Grid->setFont(f);
    if (ini(kForm, QStringLiteral("StayOnTop")) == QLatin1String("1") && !MenuStayOnTop->isChecked())
        MenuStayOnTopClick();
    Utild::formPosRead(this, QStringLiteral("formpos"), kForm, PRM.INIFILE, 0.7, 0, 0.3, 1.0);
}

void TFormMaterial::FormClose()
{
    for (int c = 0; c < Grid->ColCount(); ++c)
        setIni(kForm, Grid->Cells(c, 0), QString::number(Grid->ColWidths(c)));
}

void TFormMaterial::FormDestroy()
{
    if (PRM.INIFILE.isEmpty())
        return;
    Utild::formPosWrite(this, QStringLiteral("formpos"), kForm, PRM.INIFILE);
    setIni(kForm, QStringLiteral("StayOnTop"), MenuStayOnTop->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    setIni(kForm, QStringLiteral("fontsize"), QString::number(Grid->font().pointSize()));
}

void TFormMaterial::closeEvent(QCloseEvent* e)
{
    FormClose();
    QMainWindow::closeEvent(e);
}

void TFormMaterial::fontStep(int delta)
{
    QFont f = Grid->font();
    f.setPointSize(std::max(1, f.pointSize() + delta));
    Grid->setFont(f);
    Grid->SetDefaultRowHeight(QFontMetrics(f).height() + 2);
}

void TFormMaterial::MenuStayOnTopClick()
{
    MenuStayOnTop->setChecked(!MenuStayOnTop->isChecked());
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, MenuStayOnTop->isChecked());
    if (shown)
        show();
}

void TFormMaterial::MenuViewRightClick()
{
    const QRect s = fullScreen();
    setGeometry(s.width() - width(), 0, width(), s.height());
}

void TFormMaterial::MenuViewLeftClick()
{
    const QRect s = fullScreen();
    setGeometry(0, 0, width(), s.height());
}
