// Writes the default data root that the programs start on: SystemInf, one district and a
// sample project. Usage: vorn_datagen <output folder>
#include "settings/mdlMenuFile.h"
#include "settings/mdlRecordFile.h"
#include "settings/mdlSystemFile.h"
#include "settings/mdlSystemPath.h"
#include "settings/mdlWorkFile.h"
#include "text/TextFile.h"
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

using namespace mdlMenuFile;

namespace {
// Root of the files written here. main sets it before the first write, and the helpers resolve
// their relative names against it.
QDir g_out;
// The main window ends the program on this number (no drawing command has it).
constexpr int kProgramEnd = 199;

// Reports a failure on stderr and returns false rather than ending the program, so main can go on
// with the remaining files and still fail at the end.
bool writeLines(const QString& rel, const QStringList& lines)
{
    const QString path = g_out.filePath(rel);
    // Makes the parent folders first, so callers can name a file in a folder that does not exist
    // yet and the order of the writes in main is free.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString err;
    if (!ptext::writeLines(path, lines, &err)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(rel), qPrintable(err));
        return false;
    }
    return true;
}

bool writeRecord(const QString& rel, const mdlRecordFile::RecordFile& f) { return writeLines(rel, f.toLines()); }

// Snaps and view commands run on top of the waiting command instead of ending it.
int interruptOf(int id) { return (id >= 400 && id <= 431) || (id >= 600 && id <= 611) ? 1 : 0; }

// Builds one menu entry, with the caption doubling as display name. The interrupt flag follows
// from the number: 430 gets 1, 300 gets 0. By convention in the tables below, number 0 is a
// heading that opens the submenu in subs, and number 1 with the caption "-" is a separator; main
// relies on both when it collects command names.
MenuItem item(int id, const QString& caption, QVector<MenuItem> subs = {})
{
    MenuItem m;
    m.Interrupt = interruptOf(id);
    m.CommandId = id;
    m.Caption = caption;
    m.DispName = caption;
    m.SubItems = subs;
    return m;
}

// The record is filled by position, so these arguments have to stay in the order of the fields of
// MenuBlock.
MenuBlock block(int flag, const QString& name, const QString& key, QVector<MenuItem> items)
{
    return MenuBlock{flag, name, key, items};
}

// Builds the main menu for kind 0 (water), 1 (sewer) or 2 (print screen). The first six menus are
// the same for the three kinds; the seventh and the name of the menu differ. main uses the
// returned records twice, for the menu files and for the list of command names.
MenuRecord mainMenu(int kind)
{
    MenuRecord r;
    r.Kind = KindMenu;
    const bool sewer = kind == 1;
    const bool print = kind == 2;
    r.MenuName = print ? QStringLiteral("印刷メニュー") : sewer ? QStringLiteral("下水メニュー") : QStringLiteral("上水メニュー");
    // PrintScreen_test finds these entries by their exact texts, including the (&F), so a changed
    // caption has to be changed there as well.
    r.Menus << block(1, QStringLiteral("ファイル(&F)"), QStringLiteral("mnuFile"),
                     {item(110, QStringLiteral("物件環境設定")), item(111, QStringLiteral("システム環境設定")),
                      item(115, QStringLiteral("図面設定")), item(100, QStringLiteral("インポート")),
                      item(101, QStringLiteral("エクスポート")), item(112, QStringLiteral("プリンタの設定")),
                      item(113, QStringLiteral("印刷")), item(1080, QStringLiteral("印刷枠選択")),
                      item(1099, QStringLiteral("表紙位置設定")), item(114, QStringLiteral("バックアップ")),
                      item(1, QStringLiteral("-")), item(701, QStringLiteral("上書き保存")),
                      item(707, QStringLiteral("名前を付けて保存")), item(1, QStringLiteral("-")),
                      item(kProgramEnd, QStringLiteral("終了"))});
    // Number 336 appears twice under クリップボード, for 平面貼り付け and 立面貼り付け. The menu keeps both captions,
    // but the command name list built in main takes a number once, so the first caption stands for
    // it there.
    r.Menus << block(2, QStringLiteral("編集(&E)"), QStringLiteral("mnuEdit"),
                     {item(500, QStringLiteral("元に戻す")), item(501, QStringLiteral("やり直し")),
                      item(300, QStringLiteral("消去")), item(310, QStringLiteral("部分消去")),
                      item(320, QStringLiteral("移動")), item(330, QStringLiteral("複写")),
                      item(334, QStringLiteral("連続複写")), item(321, QStringLiteral("回転移動")),
                      item(333, QStringLiteral("回転複写")), item(322, QStringLiteral("反転移動")),
                      item(331, QStringLiteral("反転複写")), item(332, QStringLiteral("オフセット複写")),
                      item(338, QStringLiteral("尺度変更")), item(340, QStringLiteral("属性変更")),
                      item(0, QStringLiteral("クリップボード"),
                           {item(335, QStringLiteral("クリップボードコピー")), item(336, QStringLiteral("平面貼り付け")),
                            item(336, QStringLiteral("立面貼り付け")), item(342, QStringLiteral("メタファイルコピー")),
                            item(341, QStringLiteral("BMPコピー"))}),
                      item(343, QStringLiteral("領域ポップイン")), item(344, QStringLiteral("領域ポップアウト")),
                      item(0, QStringLiteral("文字"),
                           {item(246, QStringLiteral("文字編集")), item(247, QStringLiteral("文字属性変更")),
                            item(248, QStringLiteral("文字分解")), item(272, QStringLiteral("文字要素分解")),
                            item(271, QStringLiteral("区分追加"))})});
    // The headings with number 0, such as 線 or 寸法, start no command themselves. Their entries are
    // passed as the third argument of item and end up in SubItems.
    r.Menus << block(3, QStringLiteral("作図(&D)"), QStringLiteral("mnuDraw"),
                     {item(0, QStringLiteral("線"), {item(200, QStringLiteral("線")), item(201, QStringLiteral("傾線")),
                                                     item(202, QStringLiteral("垂線")), item(203, QStringLiteral("平行線")),
                                                     item(204, QStringLiteral("二重線"))}),
                      item(210, QStringLiteral("連続線")), item(211, QStringLiteral("矩形")), item(215, QStringLiteral("長方形")),
                      item(216, QStringLiteral("多角形")), item(217, QStringLiteral("折線分解")),
                      item(280, QStringLiteral("点")), item(220, QStringLiteral("円")), item(221, QStringLiteral("中心線")),
                      item(222, QStringLiteral("楕円")), item(230, QStringLiteral("円弧")), item(231, QStringLiteral("3点円弧")),
                      item(0, QStringLiteral("曲線"), {item(235, QStringLiteral("スプライン曲線")), item(236, QStringLiteral("ベジェ曲線"))}),
                      item(0, QStringLiteral("文字"),
                           {item(240, QStringLiteral("文字")), item(243, QStringLiteral("引出文字")),
                            item(284, QStringLiteral("矢印")), item(245, QStringLiteral("文字設定")),
                            item(283, QStringLiteral("下線付き引出文字")), item(241, QStringLiteral("線上文字")),
                            item(242, QStringLiteral("枠内文字")), item(281, QStringLiteral("部品名引出"))}),
                      item(0, QStringLiteral("寸法"),
                           {item(250, QStringLiteral("水平垂直寸法")), item(259, QStringLiteral("2点間寸法")),
                            item(261, QStringLiteral("直接入力寸法")), item(251, QStringLiteral("直列寸法")),
                            item(264, QStringLiteral("並列寸法")), item(257, QStringLiteral("半径寸法")),
                            item(282, QStringLiteral("直径寸法")), item(252, QStringLiteral("角度寸法")),
                            item(254, QStringLiteral("面取り寸法")), item(255, QStringLiteral("寸法位置合わせ")),
                            item(258, QStringLiteral("平行寸法")), item(253, QStringLiteral("寸法値編集")),
                            item(262, QStringLiteral("寸法属性変更")), item(265, QStringLiteral("寸法分解"))}),
                      item(0, QStringLiteral("塗り"),
                           {item(260, QStringLiteral("ハッチング")), item(263, QStringLiteral("塗潰し")),
                            item(266, QStringLiteral("中抜き(ハッチング)")), item(268, QStringLiteral("中抜き(ペイント)")),
                            item(270, QStringLiteral("ハッチング分解"))})});
    r.Menus << block(4, QStringLiteral("修正(&M)"), QStringLiteral("mnuAdjust"),
                     {item(350, QStringLiteral("トリム")), item(352, QStringLiteral("延長")), item(355, QStringLiteral("コーナー")),
                      item(357, QStringLiteral("ストレッチ")), item(351, QStringLiteral("2点伸縮")),
                      item(359, QStringLiteral("端点移動")), item(358, QStringLiteral("線合成")),
                      item(353, QStringLiteral("交点調整")), item(364, QStringLiteral("一括調整")),
                      item(360, QStringLiteral("等分割")),
                      item(365, QStringLiteral("等分割線作成"))});
    // Entries 400 to 431 lie in the range that interruptOf flags, so zooming and redrawing can run
    // while another command waits. The others in this menu, such as 703 or 1055, get 0 and end the
    // waiting command.
    r.Menus << block(5, QStringLiteral("表示(&V)"), QStringLiteral("mnuView"),
                     {item(400, QStringLiteral("拡大")), item(410, QStringLiteral("縮小")), item(420, QStringLiteral("全体表示")),
                      item(421, QStringLiteral("用紙全体")), item(430, QStringLiteral("再描画")), item(431, QStringLiteral("直前の表示")),
                      item(10032, QStringLiteral("方眼初期設定")), item(1, QStringLiteral("-")),
                      item(703, QStringLiteral("他階参照")), item(720, QStringLiteral("他図面参照")),
                      item(702, QStringLiteral("階コピー")), item(1055, QStringLiteral("複数図面表示")),
                      item(1056, QStringLiteral("他図面コピー")), item(1, QStringLiteral("-")),
                      item(1093, QStringLiteral("計画⇔完成切替")), item(1094, QStringLiteral("計画⇒完成コピー"))});
    // The twelve numbers fill the range 600 to 611, so the whole menu is flagged to run on top of
    // a waiting command. A snap numbered outside that range would end the command it is meant to
    // help, unless interruptOf is widened too.
    r.Menus << block(6, QStringLiteral("スナップ(&S)"), QStringLiteral("mnuSnap"),
                     {item(601, QStringLiteral("端点")), item(600, QStringLiteral("交点")), item(602, QStringLiteral("中点")),
                      item(603, QStringLiteral("中心点")), item(604, QStringLiteral("中間点")), item(607, QStringLiteral("線上点")),
                      item(606, QStringLiteral("垂直点")), item(605, QStringLiteral("平行点")), item(608, QStringLiteral("相対移動点")),
                      item(610, QStringLiteral("文字基準点")), item(609, QStringLiteral("部品基準点")),
                      item(611, QStringLiteral("トラッキング"))});
    // The seventh menu depends on the kind of work: sewer or water commands for the drawing
    // screens, and just placing and ending for the print screen.
    if (!print) {
        if (sewer)
            r.Menus << block(7, QStringLiteral("下水(&G)"), QStringLiteral("mnuSewer"),
                             {item(1065, QStringLiteral("自動配管")), item(1066, QStringLiteral("自動配管設定")),
                              item(1047, QStringLiteral("配管伸縮")), item(1046, QStringLiteral("配管伸縮移動")),
                              item(1060, QStringLiteral("属性参照作成")), item(1095, QStringLiteral("本管作成")),
                              item(1050, QStringLiteral("部品編集")), item(1051, QStringLiteral("器具置換")),
                              item(1052, QStringLiteral("延長表示")),
                              item(1053, QStringLiteral("延長表形式")), item(1054, QStringLiteral("延長集計"))});
        else
            r.Menus << block(7, QStringLiteral("上水(&W)"), QStringLiteral("mnuWater"),
                             {item(1100, QStringLiteral("給水管")), item(1101, QStringLiteral("給湯管")),
                              item(1103, QStringLiteral("自動給水配管")), item(1040, QStringLiteral("立上り")),
                              item(1102, QStringLiteral("配管スロープ設定")),
                              item(1047, QStringLiteral("配管伸縮")), item(1046, QStringLiteral("配管伸縮移動")),
                              item(1050, QStringLiteral("部品編集")), item(1051, QStringLiteral("器具置換")),
                              item(1052, QStringLiteral("延長表示")),
                              item(1053, QStringLiteral("延長表形式")), item(1054, QStringLiteral("延長集計")),
                              item(1142, QStringLiteral("配管複写")), item(1037, QStringLiteral("配管ルート変更")),
                              item(1038, QStringLiteral("ヘッダ管Ｒ変更"))});
    } else {
        // Both texts are looked up by PrintScreen_test, which ends the print screen through the
        // second one.
        r.Menus << block(7, QStringLiteral("印刷(&P)"), QStringLiteral("mnuPrint"),
                         {item(1003, QStringLiteral("図面配置")), item(1002, QStringLiteral("印刷画面終了"))});
    }
    return r;
}

// The picture key of a command's button: one picture per command family.
QString imageKey(int id, const QString& name)
{
    // An empty result means a button without a picture, as for the snaps 600 to 602 on the popup.
    // A key returned here needs two partners: a branch in pictogram that draws it and an entry in
    // main's list that writes its file.
    switch (id) {
    case 110: return QStringLiteral("setting");
    case 113: return QStringLiteral("print");
    case 500: return QStringLiteral("undo");
    case 501: return QStringLiteral("redo");
    case 400: return QStringLiteral("zoomin");
    case 410: return QStringLiteral("zoomout");
    case 420: return QStringLiteral("zoomall");
    case 200: return QStringLiteral("line");
    case 210: return QStringLiteral("polyline");
    case 211: return QStringLiteral("rect");
    case 220: return QStringLiteral("circle");
    case 230: return QStringLiteral("arc");
    case 240: return QStringLiteral("text");
    case 250: return QStringLiteral("dim");
    case 300: return QStringLiteral("erase");
    case 320: return QStringLiteral("move");
    case 330: return QStringLiteral("copy");
    case 350: return QStringLiteral("trim");
    case 1100: return QStringLiteral("waterpipe");
    case 1101: return QStringLiteral("hotpipe");
    case 1036: return QStringLiteral("waterpipe");
    case 1040: return QStringLiteral("riser");
    case 1095: return QStringLiteral("mainpipe");
    case 1065: return QStringLiteral("autopipe");
    // Several parts share command 1122, so the button's name decides: 量水器 gives meter, 給水栓 gives
    // tap, and other names, such as 止水栓, give valve.
    case 1122:
        if (name == QStringLiteral("量水器"))
            return QStringLiteral("meter");
        return name == QStringLiteral("給水栓") ? QStringLiteral("tap") : QStringLiteral("valve");
    // One command for both sumps: 雨水桝 gets its own picture, and other names fall back to the
    // common one.
    case 1200: return name == QStringLiteral("雨水桝") ? QStringLiteral("rainsump") : QStringLiteral("sump");
    case 1210: return QStringLiteral("publicsump");
    default: return QString();
    }
}

// A 24 x 24 pictogram of a command family, drawn here so that the bundled data carries no
// picture from elsewhere.
QImage pictogram(const QString& key)
{
    // The format has an alpha channel, so the background can stay see-through on the tool bar. A
    // new QImage holds undefined pixels, hence the fill before painting.
    QImage img(24, 24, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(30, 30, 30), blue(20, 90, 200), red(200, 40, 40), green(30, 140, 60), brown(140, 90, 40);
    // Sets colour and width together, with round ends and joins; the width is 2 unless stated.
    auto pen = [&](const QColor& c, double w = 2) { p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); };
    // Draws the shaft, then two barbs of length 6 that start at the tip and lean 30 degrees to
    // either side of the way back. For the arrow from (12,12) to (12,3) the way back points down,
    // at 270 degrees, so the barbs lie at 300 and 240, and the first ends near (15, 8.2). It sets
    // the pen itself and leaves it at width 2.
    auto arrow = [&](QPointF from, QPointF to, const QColor& c) {
        pen(c);
        p.drawLine(from, to);
        const QLineF l(to, from);
        QLineF a = l, b = l;
        a.setLength(6);
        b.setLength(6);
        a.setAngle(l.angle() + 30);
        b.setAngle(l.angle() - 30);
        p.drawLine(a);
        p.drawLine(b);
    };
    p.setBrush(Qt::NoBrush);
    // Compares the key branch by branch. A key without a branch falls through and gives a fully
    // transparent picture, not an error.
    if (key == "line") {
        pen(ink);
        p.drawLine(QPointF(4, 20), QPointF(20, 4));
    } else if (key == "polyline") {
        pen(ink);
        p.drawPolyline(QPolygonF({{3, 20}, {9, 6}, {15, 17}, {21, 4}}));
    } else if (key == "rect") {
        pen(ink);
        p.drawRect(QRectF(4, 6, 16, 12));
    } else if (key == "circle") {
        pen(ink);
        p.drawEllipse(QPointF(12, 12), 8, 8);
    } else if (key == "arc") {
        pen(ink);
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock, so
        // 180 * 16 is the upper half of the ellipse.
        p.drawArc(QRectF(4, 6, 16, 16), 0, 180 * 16);
    } else if (key == "text") {
        pen(ink, 2.5);
        p.drawLine(QPointF(5, 5), QPointF(19, 5));
        p.drawLine(QPointF(12, 5), QPointF(12, 20));
    } else if (key == "dim") {
        pen(ink, 1.5);
        p.drawLine(QPointF(4, 6), QPointF(4, 20));
        p.drawLine(QPointF(20, 6), QPointF(20, 20));
        // arrow brings its own pen of width 2, so the arrows come out heavier than the two side
        // lines drawn at 1.5.
        arrow(QPointF(12, 13), QPointF(5, 13), ink);
        arrow(QPointF(12, 13), QPointF(19, 13), ink);
    } else if (key == "erase") {
        pen(red, 3);
        p.drawLine(QPointF(5, 5), QPointF(19, 19));
        p.drawLine(QPointF(19, 5), QPointF(5, 19));
    } else if (key == "move") {
        arrow(QPointF(12, 12), QPointF(12, 3), blue);
        arrow(QPointF(12, 12), QPointF(12, 21), blue);
        arrow(QPointF(12, 12), QPointF(3, 12), blue);
        arrow(QPointF(12, 12), QPointF(21, 12), blue);
    } else if (key == "copy") {
        pen(ink, 1.5);
        p.drawRect(QRectF(3, 3, 11, 11));
        // The white fill lets the second sheet cover the corner of the first; without it both
        // outlines would show through each other.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(10, 10, 11, 11));
    } else if (key == "trim") {
        pen(ink);
        p.drawLine(QPointF(12, 3), QPointF(12, 21));
        p.drawLine(QPointF(3, 12), QPointF(12, 12));
        pen(red, 1.5);
        p.drawLine(QPointF(14, 12), QPointF(21, 12));
    } else if (key == "zoomin" || key == "zoomout") {
        pen(ink);
        p.drawEllipse(QPointF(10, 10), 6, 6);
        p.drawLine(QPointF(14.5, 14.5), QPointF(21, 21));
        p.drawLine(QPointF(7, 10), QPointF(13, 10));
        // Both magnifiers carry the horizontal stroke; this vertical one turns the minus into a
        // plus.
        if (key == "zoomin")
            p.drawLine(QPointF(10, 7), QPointF(10, 13));
    } else if (key == "zoomall") {
        pen(ink);
        p.drawRect(QRectF(3, 3, 18, 18));
        pen(blue, 1.5);
        p.drawRect(QRectF(7, 7, 10, 10));
    } else if (key == "undo" || key == "redo") {
        const bool undo = key == "undo";
        pen(blue);
        QPainterPath path;
        // The redo arrow is the undo arrow mirrored at x = 12, so each pair of x values adds up to
        // 24: 19 and 5, 10 and 14, 9 and 15. A change to one side needs the matching change on the
        // other.
        path.moveTo(undo ? 19 : 5, 18);
        path.cubicTo(undo ? 19 : 5, 8, undo ? 10 : 14, 6, undo ? 5 : 19, 10);
        p.drawPath(path);
        arrow(QPointF(undo ? 9 : 15, 6), QPointF(undo ? 5 : 19, 10), blue);
    } else if (key == "print") {
        pen(ink, 1.5);
        p.drawRect(QRectF(7, 3, 10, 7));
        // The order matters from here: the grey body is painted over the sheet at the top, then
        // the white output sheet over the body.
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(3, 10, 18, 8));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 15, 10, 6));
    } else if (key == "setting") {
        pen(ink, 1.5);
        p.drawPolygon(QPolygonF({{12, 3}, {21, 10}, {18, 21}, {6, 21}, {3, 10}}));
        p.drawLine(QPointF(9, 21), QPointF(9, 14));
        p.drawLine(QPointF(15, 21), QPointF(15, 14));
        p.drawLine(QPointF(9, 14), QPointF(15, 14));
    } else if (key == "waterpipe" || key == "hotpipe" || key == "mainpipe") {
        // The three pipe pictures share one horizontal run. Colour separates hot water from the
        // others, and width 5 instead of 3 marks the main.
        const QColor c = key == "hotpipe" ? red : blue;
        pen(c, key == "mainpipe" ? 5 : 3);
        p.drawLine(QPointF(3, 16), QPointF(21, 16));
        if (key != "mainpipe") {
            p.drawLine(QPointF(12, 16), QPointF(12, 5));
        } else {
            // The branch off a main is drawn with a thinner pen, 2 against 5, so that the main
            // stays recognisable.
            pen(c, 2);
            p.drawLine(QPointF(12, 16), QPointF(12, 6));
        }
    } else if (key == "riser") {
        pen(blue, 2);
        p.drawEllipse(QPointF(12, 12), 7, 7);
        // Set after the outer circle, which would otherwise be filled as well and swallow the dot.
        p.setBrush(blue);
        p.drawEllipse(QPointF(12, 12), 3, 3);
    } else if (key == "meter") {
        pen(blue, 2);
        p.drawLine(QPointF(2, 12), QPointF(6, 12));
        p.drawLine(QPointF(18, 12), QPointF(22, 12));
        p.drawRect(QRectF(6, 7, 12, 10));
        pen(ink, 1.5);
        p.drawLine(QPointF(9, 14), QPointF(15, 10));
    } else if (key == "valve") {
        pen(blue, 2);
        p.drawLine(QPointF(2, 12), QPointF(22, 12));
        p.setBrush(QColor(20, 90, 200));
        // The two triangles meet at (12, 12), on the pipe line drawn before them.
        p.drawPolygon(QPolygonF({{6, 7}, {12, 12}, {6, 17}}));
        p.drawPolygon(QPolygonF({{18, 7}, {12, 12}, {18, 17}}));
    } else if (key == "tap") {
        // A faucet: the spout bent down from the pipe, the handle on top.
        pen(blue, 2);
        p.drawPolyline(QPolygonF({{2, 10}, {16, 10}, {16, 18}}));
        pen(ink, 2);
        p.drawLine(QPointF(10, 10), QPointF(10, 5));
        p.drawLine(QPointF(6, 5), QPointF(14, 5));
    } else if (key == "autopipe") {
        pen(brown, 3);
        p.drawPolyline(QPolygonF({{3, 5}, {3, 19}, {21, 19}}));
        p.setBrush(Qt::white);
        pen(brown, 1.5);
        p.drawRect(QRectF(16, 4, 6, 6));
        arrow(QPointF(8, 14), QPointF(17, 14), green);
    } else if (key == "sump" || key == "rainsump" || key == "publicsump") {
        const QColor c = key == "rainsump" ? green : brown;
        pen(c, 2);
        p.drawEllipse(QPointF(12, 12), 8, 8);
        if (key == "publicsump")
            p.drawRect(QRectF(7, 7, 10, 10));
        else
            p.drawEllipse(QPointF(12, 12), 3, 3);
    }
    // Ends the painting explicitly, so no painter is active on the image when it is returned.
    p.end();
    return img;
}

// Common base of the tool buttons. The picture is derived from number and name together, since
// some numbers serve several parts, so renaming a button can change its picture. param stays empty
// unless the command is given one.
ToolButton button(int id, const QString& name, const QString& tip, const QString& param = {})
{
    ToolButton b;
    b.CommandId = id;
    b.Interrupt = interruptOf(id);
    b.ButtonName = name;
    b.Caption = tip;
    b.Image = imageKey(id, name);
    b.BackColour = QStringLiteral("-1");
    b.TextColour = QStringLiteral("-1");
    b.Parameter = param;
    return b;
}

// Builds a button that carries preset options for placing a part. OptFlag and OptText run in
// parallel: a slot's flag is 1 exactly where set stored a text. Empty arguments leave their slot
// alone, so the water parts, which pass no sump data, simply lack slots 7 and 18.
ToolButton partButton(int id, const QString& name, const QString& member, const QString& calibre, const QString& partName,
                      const QString& tally, const QString& sumpCodes = {}, const QString& sumpKind = {})
{
    ToolButton b = button(id, name, name);
    b.SpecialOption = 1;
    auto set = [&](int i, const QString& t) {
        if (t.isEmpty())
            return;
        b.OptFlag[i] = 1;
        b.OptText[i] = t;
    };
    set(0, member);
    set(3, calibre);
    set(7, sumpKind);
    set(14, partName);
    set(15, tally);
    set(17, name);
    set(18, sumpCodes);
    // Counted from the flags rather than written by hand, so it has to follow the last call of
    // set. 量水器 fills slots 0, 3, 14, 15 and 17 and gets 5; 汚水桝 also fills 7 and 18 and gets 7.
    b.ExtraCount = 0;
    for (int f : b.OptFlag)
        b.ExtraCount += f;
    return b;
}

// A pipe kind of the toolbox: its calibre, its bend radius when it is a header kind, its name.
ToolButton pipeButton(int id, const QString& name, const QString& calibre, const QString& radius, const QString& pipe)
{
    // The fixed parameter 変無 goes to the pipe buttons built here, while partButton leaves the
    // parameter empty.
    ToolButton b = button(id, name, name, QStringLiteral("変無"));
    b.SpecialOption = 1;
    auto set = [&](int i, const QString& t) {
        if (t.isEmpty())
            return;
        b.OptFlag[i] = 1;
        b.OptText[i] = t;
    };
    set(3, calibre);
    set(16, radius);
    set(17, pipe);
    // 給水管 with calibre 20 and no radius fills slots 3 and 17, which gives 2. The 架橋ポリ管 button with
    // radius 150 fills slot 16 too, which gives 3.
    b.ExtraCount = 0;
    for (int f : b.OptFlag)
        b.ExtraCount += f;
    return b;
}

// The outer list holds the boxes of the page and the inner lists their buttons, which is why even
// a page with a single box is written with double braces in main. The kind tells a toolbox from a
// popup.
MenuRecord toolbox(const QString& name, int kind, QVector<QVector<ToolButton>> boxes)
{
    MenuRecord r;
    r.Kind = kind;
    r.MenuName = name;
    r.Boxes = boxes;
    return r;
}

// KindMenu records go to the menu writer. Toolboxes and popups share the other one, which takes
// the buttons in Boxes instead of the entries in Menus.
bool writeMenu(const QString& rel, const MenuRecord& r)
{
    mdlRecordFile::RecordFile f;
    if (r.Kind == KindMenu)
        WriteMenuFile(f, r);
    else
        WriteToolMenuFile(f, r);
    return writeRecord(rel, f);
}

mdlSystemFile::SystemSettings systemDefaults()
{
    mdlSystemFile::SystemSettings s;
    s.Draws = {{3, 100}, {3, 50}, {4, 100}};
    s.Grid.Display = 0;
    s.Grid.Snap = 0;
    // 420 x 297 is an A3 sheet in landscape, the size of the sample frame A3横 too.
    s.Grid.Area = {0, 0, 420, 297};
    // The pitches agree with the names: 1000 for the 1 m grid and 910 for the 910 module, both in
    // millimetres.
    s.Grid.Presets = {{1, QStringLiteral("1m方眼"), QStringLiteral("0"), 1000, 1000, 1, 1, 0},
                      {0, QStringLiteral("910モジュール"), QStringLiteral("0"), 910, 910, 2, 2, 0}};
    s.Colors.SystemColours = {0x00FFFFFF, 0x000000FF, 0x00000000, 0x0000FFFF, 0x00C0C0C0, 0x00808080, 0x00FF0000, 0x0000C000, 0x00C000C0};
    // The count is stored apart from the list, so the two have to be changed together; sixteen
    // colours follow.
    s.Colors.UserCount = 16;
    s.Colors.UserColours = {0x00000000, 0x000000FF, 0x0000FF00, 0x00FF0000, 0x0000FFFF, 0x00FF00FF, 0x00FFFF00, 0x00808080,
                            0x00000080, 0x00008000, 0x00800000, 0x00008080, 0x00800080, 0x00808000, 0x00C0C0C0, 0x00FFFFFF};
    // The second number of each pair is a command from the menus above, for example 430 for 再描画
    // and 420 for 全体表示. Renumbering a command there means changing it here.
    s.Keys = {{112, 111}, {113, 110}, {116, 430}, {33, 400}, {34, 410}, {36, 420}};
    const char* const layers[] = {"BASELAYER", "配管レイヤ0", "配管レイヤ1", "配管レイヤ2", "配管レイヤ3", "配管レイヤ4",
                                  "配管レイヤ5", "配管レイヤ6", "配管レイヤ7", "配管レイヤ8", "配管レイヤ9"};
    // The eleven names fill layers 0 to 10. BASELAYER takes layer 0, so the digit in a pipe
    // layer's name is one less than its index: 配管レイヤ0 is layer 1 and 配管レイヤ9 is layer 10.
    for (int i = 0; i < int(std::size(layers)); ++i)
        s.Layers[i].Name = QString::fromUtf8(layers[i]);
    // Layers 21 to 23 are addressed by index; the names of 11 to 20 are not touched here and keep
    // their defaults.
    s.Layers[21].Name = QStringLiteral("上水延長文字列レイヤ");
    s.Layers[22].Name = QStringLiteral("下水延長文字列レイヤ");
    // Assigns the whole record and thus sets its other fields too, while the layers above get just
    // a name.
    s.Layers[23] = {QStringLiteral("他図面参照レイヤ"), 1, 0, 0, 0};
    s.DrawScaleList = {QStringLiteral("1/1"), QStringLiteral("1/20"), QStringLiteral("1/30"), QStringLiteral("1/50"),
                       QStringLiteral("1/100"), QStringLiteral("1/200"), QStringLiteral("1/250"), QStringLiteral("1/300"),
                       QStringLiteral("1/500"), QStringLiteral("1/1000")};
    // Blocks without a field of their own are passed as block name, key and list of values. The 0
    // and 20 of CURSORSETTING and the 1.2 of VIEWSCALE appear again as Cursor and Zoom in
    // Settings.ini further down.
    s.Other = {{QStringLiteral("CURSORSETTING"), {{QStringLiteral("DATA"), {QStringLiteral("0"), QStringLiteral("20")}}}},
               {QStringLiteral("ADDBLOCK"), {{QStringLiteral("DATA"), {QStringLiteral("0")}}}},
               {QStringLiteral("COMPMODE"), {{QStringLiteral("DATA"), {QStringLiteral("0")}}}},
               {QStringLiteral("VIEWSCALE"), {{QStringLiteral("DATA"), {QStringLiteral("1.2"), QStringLiteral("0")}}}}};
    return s;
}

// Work settings for one kind, 0 water or 1 sewer. Just the entries of that kind are filled, and
// the other kind keeps what WorkData starts with. The project flag affects nothing but the floors.
mdlWorkFile::WorkData workDefaults(int kind, bool project)
{
    mdlWorkFile::WorkData d;
    // The full default record comes first and is then adjusted through the reference w, which
    // points into d. Assigning it later would wipe the pipe and part attributes set below.
    d.Work[kind] = mdlWorkFile::DefaultWorkRecord(kind);
    mdlWorkFile::WorkRecord& w = d.Work[kind];
    // The number of pipe entries in use. Those behind it stay in the table but get placement -1
    // and colour 16.
    const int used = kind == 1 ? 28 : 16;
    for (int i = 0; i < mdlWorkFile::kDefPipeCount; ++i) {
        mdlWorkFile::DrawAttrRecord& r = w.DefPipe[i];
        r.Drawing = -1;
        r.Placement = i < used ? (i % 4) : -1;
        // The colours run through 1 to 7 and start over: entry 0 gets 1, entry 6 gets 7, entry 7
        // gets 1 again. Placement cycles through 0 to 3 in the same way.
        r.Colour = i < used ? 1 + (i % 7) : 16;
        r.LineType = i % 4 == 1 ? 1 : 0;
        r.LineWidth = 2;
        r.Calibre = -999;
        r.ColourSource = 0;
    }
    // The parts use the same cycle of seven colours. Unlike the pipes, they have no unused tail:
    // the whole table is filled.
    for (int i = 0; i < mdlWorkFile::kDefPartCount; ++i) {
        mdlWorkFile::DrawAttrRecord& r = w.DefPart[i];
        r.Colour = 1 + (i % 7);
        r.LineType = 0;
        r.LineWidth = 1;
    }
    mdlWorkFile::DrawAttrRecord u;
    // The pipe name fits the kind of work. VU and HIVP also appear in the branch pipe settings
    // written by main.
    u.Name = kind == 1 ? QStringLiteral("VU") : QStringLiteral("HIVP");
    u.Drawing = 0;
    u.Placement = 0;
    u.Colour = 2;
    u.LineType = 0;
    u.LineWidth = 3;
    w.UniqPipe = {u};
    mdlWorkFile::NotationSettings& n = d.Notation[kind];
    n.set1(1, 0);    // length unit mm
    n.set1(2, 2);    // rounding: cut
    n.set1(3, 1);    // decimals
    n.set1(35, 3.5);
    n.set1(37, 2.5);
    n.set1(77, 1);
    n.set1(82, 1);
    // Length labels: 2.5 mm texts in colour 7, every kind shown, on every route.
    n.set1(34, 2.5);
    for (int k = 56; k <= 58; ++k)
        n.set1(k, 1);
    // Among the slots 56 to 62 this is the one that depends on the kind: 0 for sewer, 1 for water.
    // That is why the loop is split into 56 to 58 and 60 to 62.
    n.set1(59, kind == 1 ? 0 : 1);
    for (int k = 60; k <= 62; ++k)
        n.set1(k, 1);
    n.set1(76, -1);
    if (kind == 1)
        n.set1(81, -1);
    n.set1(50, 7);
    n.set1(51, 7);
    n.set2(1, 0);
    n.set2(2, 1);
    n.set2(4, 0);
    // The setter counts from one and the array from zero, so c3[0] = 1.5 goes to number 1 and
    // c3[23] = 11 to number 24. The length 24 stands in both the declaration and the loop.
    const double c3[24] = {1.5, 110, 0.3, 1, 3, 1, 3, 1, 2, 1, 2, 1, 2, 1.1, 1.0, 3.0, 10, 10, 13, 13, 14, 12, 4, 11};
    for (int i = 0; i < 24; ++i)
        n.set3(i + 1, c3[i]);
    n.C1[26] = n.C1[34];
    n.C1[25] = n.C1[36];
    // Ten bands of a thousand that follow one another without overlap: row 0 covers 0 to 999, row
    // 3 covers 3000 to 3999 and row 9 ends at 9999. Each row carries its band twice.
    for (int r = 0; r < 10; ++r)
        n.Leneh[r] = {0, 0, double(r * 1000), double(r * 1000 + 999), 0, 1.0, double(r * 1000), double(r * 1000 + 999)};
    // Water work has no sumps, so its sump settings stay as WorkData creates them.
    if (kind == 1) {
        d.Sump.GL = 0;
        d.Sump.DL = 10000;
        d.Sump.Ratios = {{150, 1.0}, {200, 1.2}, {300, 1.5}};
        d.Sump.Triggers = {1, 1, 0, 0, 1, 0, 0};
    }
    // The project's floors list their drawings, whose last numbers, 1 to 3, run on across the
    // floors. The district has the same two floors with empty lists. The tests for several
    // drawings look for 立面図1 and 2階平面図 by name.
    if (project) {
        mdlWorkFile::FloorRecord f1{QStringLiteral("1階"), 0, 0, {{QStringLiteral("1階平面図"), 0, 1, 1}, {QStringLiteral("立面図1"), 1, 1, 2}}};
        mdlWorkFile::FloorRecord f2{QStringLiteral("2階"), 2800, 0, {{QStringLiteral("2階平面図"), 0, 1, 3}}};
        d.Floors = {f1, f2};
    } else {
        d.Floors = {{QStringLiteral("1階"), 0, 0, {}}, {QStringLiteral("2階"), 2800, 0, {}}};
    }
    return d;
}

// The kind is needed twice: to fill the matching entries and to tell the writer which of them to
// put into the file.
bool writeWork(const QString& rel, int kind, bool project)
{
    mdlRecordFile::RecordFile f;
    mdlWorkFile::WriteWorkFile(f, workDefaults(kind, project), kind);
    return writeRecord(rel, f);
}

// A part symbol: a circle over a short line, one base point at the centre.
// A print frame on a sheet of w x h millimetres: the border 10 inside the sheet and a title
// block in the lower right corner with its field names.
bool writeFrame(const QString& rel, double w, double h)
{
    PwDocument d;
    d.SetDrawArea(0, 0, w, h, 1);
    // For the 420 x 297 sheet the border runs from 10 to 410 and from 10 to 287. The title block,
    // 120 wide and 30 high, starts at 420 - 10 - 120 = 290, reaches up to 40 and is divided at 25.
    const double m = 10, tw = 120, th = 30;
    d.AddLine(m, m, w - m, m);
    d.AddLine(w - m, m, w - m, h - m);
    d.AddLine(w - m, h - m, m, h - m);
    d.AddLine(m, h - m, m, m);
    d.AddLine(w - m - tw, m, w - m - tw, m + th);
    d.AddLine(w - m - tw, m + th, w - m, m + th);
    d.AddLine(w - m - tw, m + th / 2, w - m, m + th / 2);
    d.TextHeight2(4);
    d.TextWidth2(4);
    // The texts start 3 to the right of the block's left edge and 4 above the bottom of their row:
    // 件名 at (293, 29) in the upper row, 図面名 at (293, 14) in the lower.
    d.AddString(1, {w - m - tw + 3}, {m + th / 2 + 4}, QStringLiteral("件名"));
    d.AddString(1, {w - m - tw + 3}, {m + 4}, QStringLiteral("図面名"));
    const QString path = g_out.filePath(rel);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString err;
    if (!PwFile::SaveFile(d, path, &err, false)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(rel), qPrintable(err));
        return false;
    }
    return true;
}

// Composes a part file line by line: a data block whose first value is the diameter, then the
// drawing blocks. The counts are written as text ahead of what they count, so DATACOUNT::4 has to
// match the four DATA lines, empty ones included, and ELMCOUNT::2 the two elements.
QStringList sifLines(const QString& diameter, double radius)
{
    QStringList l{"FILEVERSION::Ver1.12", "::DATABLOCK", "DATACOUNT::4", "DATA::" + diameter, "DATA::0", "DATA::", "DATA::", "ANGLETYPE::0"};
    // Formats whole radii without decimals, so 3 makes the line data -3#0#0#3#0#0#, which runs
    // from -3 to 3 through the base point.
    const QString r = QString::number(radius);
    l << "::DRAWBLOCK" << "BASEPCOUNT::1" << "BASEPNT::1#0#0#0" << "ELMCOUNT::2#0"
      << "ELMTYPE::3" << "ELMATTR::1#0#1#0#0#0#0#" << "ELMDATAINF::0#0#" + r + "#0#0#0#"
      << "ELMTYPE::2" << "ELMATTR::1#0#1#0#0#0#0#" << "ELMDATAINF::-" + r + "#0#0#" + r + "#0#0#";
    // Fills up the remaining blocks with empty ones. There are two sets of nine, and the first of
    // them starts at 1 because the symbol above is already its block 0. That makes 8 + 9 empty
    // blocks and 18 in total.
    for (int set = 0; set < 2; ++set)
        for (int v = set == 0 ? 1 : 0; v < 9; ++v)
            l << "::DRAWBLOCK" << "BASEPCOUNT::0" << "ELMCOUNT::0";
    return l;
}

// Turns UTF-8 literals into lines. It knows nothing about the format, so the .vrn and .csv files
// written as plain text go through it as well.
QStringList ini(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* l : lines)
        out << QString::fromUtf8(l);
    return out;
}
} // namespace

int main(int argc, char** argv)
{
    // A core application is enough even though pictures are painted: they are drawn into QImage
    // with lines and shapes alone, without text, which would need fonts and a GUI application.
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: vorn_datagen <output folder>\n");
        return 2;
    }
    // The argument arrives in the system's local encoding, unlike the literals in this source,
    // which are UTF-8.
    g_out = QDir(QString::fromLocal8Bit(argv[1]));
    g_out.mkpath(QStringLiteral("."));
    // Collects the results with &=, which does not short-circuit: the later files are still
    // written after a failure, and the exit code reports it at the end.
    bool ok = true;

    mdlRecordFile::RecordFile f;
    mdlSystemFile::WriteSystemSettings(f, systemDefaults());
    ok &= writeRecord(QStringLiteral("SystemInf/System.vrn"), f);

    mdlSystemFile::SystemCommonRecord common;
    common.UserLevel = 1;
    // The index equals the kind, and the writes below rely on that: 0 goes to WATER, 1 to DRAINAGE
    // and 2 to the common menu folder.
    const QVector<MenuRecord> menus = {mainMenu(0), mainMenu(1), mainMenu(2)};
    for (const MenuRecord& m : menus)
        for (const MenuBlock& b : m.Menus)
            for (const MenuItem& it : b.Items) {
                // Submenu entries are listed before the entry that holds them. A number already in
                // the list is skipped, so the first caption met wins across the three menus.
                for (const MenuItem& s : it.SubItems)
                    if (std::none_of(common.CommandNames.begin(), common.CommandNames.end(), [&](auto& c) { return c.Number == s.CommandId; }))
                        common.CommandNames.push_back({s.CommandId, s.Caption});
                // The test for numbers above 1 keeps out headings (0) and separators (1), which
                // name no command.
                if (it.CommandId > 1 && std::none_of(common.CommandNames.begin(), common.CommandNames.end(), [&](auto& c) { return c.Number == it.CommandId; }))
                    common.CommandNames.push_back({it.CommandId, it.Caption});
            }
    mdlSystemFile::WriteSystemCommon(f, common);
    ok &= writeRecord(QStringLiteral("SystemInf/SystemCmn.vrn"), f);

    // The values are positional and separated by #, so an empty field between two # still holds
    // its place and must not be dropped. In the pitch block, LINECNT::4 has to agree with the four
    // entries in each of the three lists after it.
    ok &= writeLines(QStringLiteral("SystemInf/NorCmdEnv.vrn"), ini({
        "// コマンド 初期設定ファイル",
        "FILEVERSION::Ver1.33",
        "::DEFTEXTBLOCK",
        "TXTATTR::3.5#3.5#0#0#0#0#0#0#0#ＭＳ ゴシック",
        "ARWATTR::1#2.5",
        "FRMATTR::0#0#1",
        "BSATTR::1#0#1#1#0#1#1#0#1",
        "::DEFDIMBLOCK",
        "DATA::2.5#2.5#0#ＭＳ ゴシック#0#####0#0#0#0#1#1#1#0#1#2#0#0#1#2#0#0#1#1#1#1#0#0#0#0#0#7##0#0#0#0#0",
        "::DEFNORCMDBLOCK",
        "DATA::#0##0#0#3#0##1#0#0#0#0#0#1#0#1#0#0#0#0#0#1#1#1#0#0#0#0#1#1#1#1#0#0#1#0#2#0#0#0#0#0#0#0#0#0#0#0#0#0#0#100#0",
        "::DEFFILLETBLOCK",
        "DATA::0#5#5#1#1#5#1#1",
        "::DEFPITCHBLOCK",
        "LINECNT::4",
        "LINETYPE::1#2#3#4",
        "LINENAME::破線#一点鎖線#二点鎖線#点線",
        "LINEPITCH::1#1#1#1",
        "::DEFHOUSECMDBLOCK",
        "BASELINEATTR::8#1#1#1000#500#1000",
        "BASELINE_TEXTATTR::5#5#0#ＭＳ ゴシック#1#8#8",
        "BASELINE_DIMATTR::3#3#1#0#ＭＳ ゴシック#1#2.5#8#0#1#8#0#1#8#0#1",
        "PLRATTR::0#1#0#105#105",
        "WALLATTR::0#1#1#60#60",
        "OTHERATTR::1#1#0#1",
    }));

    // The first section lists the categories, and each of them has a section of its own below. A
    // new category needs both.
    ok &= writeLines(QStringLiteral("SystemInf/NorCmdStr.vrn"), ini({
        "[_Kubun]", "一般=1", "上水=1", "下水=1",
        "[一般]", "平面図=1", "立面図=1", "道路=1", "隣地境界線=1",
        "[上水]", "量水器=1", "止水栓=1", "既設給水管=1",
        "[下水]", "公設桝=1", "汚水桝=1", "雨水桝=1"}));

    // Lists separated by commas are positional here too, as in Snap or LineWidth, so values can be
    // changed in place but not removed.
    ok &= writeLines(QStringLiteral("SystemInf/Settings.ini"), ini({
        "[SystemSetting]",
        "Snap=8,1,1,1,1,1,1,1,0",
        "Angle=0,0,15,15",
        "BaseMode=2,0,0,0",
        "SelectPoly=0",
        "AddSel=0",
        "SelModeLRReverse=0",
        "AutoSave=1,1,1,600,1",
        "Cursor=0,20",
        "Zoom=1.2",
        "ViewZoomMode=0",
        "PointViewSize=3",
        "ToolSizeBAR=24,24,9",
        "ToolSizeBOX=32,32,9",
        "OffSetMove=0,0",
        "[SysDefaultSetting]",
        "Corner=0,5,5,5,1,0,1,0",
        "Fillet=0,5,5,5,1,0,1,0",
        "[CurrentPrintSetting]",
        "LineWidth=0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0.13,0.18,0.25,0.35,0.5,0.7,1.0,1.4,2.0,0.1,0.3,0.6",
        "[バックアップ]",
        "通常終了=1",
    }));

    // The first section numbers the pattern names, and each name is the title of the section with
    // its lines. 交差斜線 crosses two families at 45 and 135 degrees. In レンガ the horizontal lines lie
    // 5 apart, while the upright ones are dashed 5 on and 5 off and shifted by 5 from one to the
    // next, so that the joints alternate from course to course.
    ok &= writeLines(QStringLiteral("SystemInf/HATCH.INI"), ini({
        "[ハッチングパターン名]", "1=斜線", "2=交差斜線", "3=コンクリート", "4=レンガ", "5=砂利",
        // Each LineN is one family of parallel lines for the drawing control:
        // angle, origin x, origin y, shift, spacing[, dash, gap, ...] in paper millimetres.
        "[斜線]", "Line1=45,0,0,0,3",
        "[交差斜線]", "Line1=45,0,0,0,3", "Line2=135,0,0,0,3",
        "[コンクリート]", "Line1=45,0,0,0,4", "Line2=45,0,2,0,4,1,-1",
        "[レンガ]", "Line1=0,0,0,0,5", "Line2=90,0,0,5,10,5,-5",
        "[砂利]", "Line1=30,0,0,0,6,1,-2", "Line2=150,0,0,0,6,1,-2"}));

    // The first name in a Group line is the group's name and serves as the key in the branch pipe
    // sections: 台所 from Group1 returns in 台所=0,HIVP and so on. GroupCount has to match the number
    // of Group lines.
    ok &= writeLines(QStringLiteral("SystemInf/PipeAutoSystemSetting.ini"), ini({
        "[給水自動配管器具グループ設定]", "GroupCount=2", "Group1=台所,流し,食洗機", "Group2=浴室,浴槽,シャワー",
        "[給水自動配管器具グループ枝管設定]", "台所=0,HIVP,13,300,HIVP,13,300", "浴室=1,HIVP,13,300,HIVP,20,300",
        "[排水自動配管器具グループ設定]", "GroupCount=2", "Group1=台所排水,流し", "Group2=浴室排水,浴槽,洗面",
        "[排水自動配管桝グループ設定]", "GroupCount=2", "Group1=汚水桝,U1,U2", "Group2=雨水桝,R1",
        "[排水自動配管器具グループ枝管設定]", "台所排水=汚水桝,汚水桝,VU,50,300,200", "浴室排水=汚水桝,汚水桝,VU,75,300,200",
        "[排水自動配管器具基本設定]",
        "Drain_SumpGroupNameConer=汚水桝", "Drain_SumpGroupNameEachT=汚水桝", "Drain_SumpGroupNameSideT=汚水桝",
        "Rain_SumpGroupNameConer=雨水桝", "Rain_SumpGroupNameEachT=雨水桝", "Rain_SumpGroupNameSideT=雨水桝"}));

    ok &= writeMenu(QStringLiteral("SystemInf/Menu/WATER/Menu1.vrn"), menus[0]);
    ok &= writeMenu(QStringLiteral("SystemInf/Menu/DRAINAGE/Menu1.vrn"), menus[1]);
    ok &= writeMenu(QStringLiteral("SystemInf/Menu/Menu1.vrn"), menus[2]);
    ok &= writeMenu(QStringLiteral("SystemInf/Menu/ToolBox1.vrn"),
                    toolbox(QStringLiteral("標準"), KindToolBox,
                            {{button(110, QStringLiteral("物件"), QStringLiteral("物件環境設定")), button(113, QStringLiteral("印刷"), QStringLiteral("印刷")),
                              button(500, QStringLiteral("戻す"), QStringLiteral("元に戻す")), button(501, QStringLiteral("やり直し"), QStringLiteral("やり直し")),
                              button(400, QStringLiteral("拡大"), QStringLiteral("拡大")), button(410, QStringLiteral("縮小"), QStringLiteral("縮小")),
                              button(420, QStringLiteral("全体"), QStringLiteral("全体表示"))}}));
    // ToolboxPage_test switches to the page named 作図 and expects it to have buttons. This page has
    // two boxes: drawing commands in one, editing commands in the other.
    ok &= writeMenu(QStringLiteral("SystemInf/Menu/ToolBox2.vrn"),
                    toolbox(QStringLiteral("作図"), KindToolBox,
                            {{button(200, QStringLiteral("線"), QStringLiteral("線")), button(210, QStringLiteral("連続線"), QStringLiteral("連続線")),
                              button(211, QStringLiteral("矩形"), QStringLiteral("矩形")), button(220, QStringLiteral("円"), QStringLiteral("円")),
                              button(230, QStringLiteral("円弧"), QStringLiteral("円弧")), button(240, QStringLiteral("文字"), QStringLiteral("文字")),
                              button(250, QStringLiteral("寸法"), QStringLiteral("寸法"))},
                             {button(300, QStringLiteral("消去"), QStringLiteral("消去")), button(320, QStringLiteral("移動"), QStringLiteral("移動")),
                              button(330, QStringLiteral("複写"), QStringLiteral("複写")), button(350, QStringLiteral("トリム"), QStringLiteral("トリム"))}}));
    // Numbers repeat on purpose in this box. 1100 appears twice, as 給水管 with calibre 20 and as
    // 架橋ポリ管 with calibre 13 and a bend radius, and 1122 appears for three parts; the preset
    // options tell them apart.
    ok &= writeMenu(QStringLiteral("SystemInf/Menu/WATER/ToolBox1.vrn"),
                    toolbox(QStringLiteral("上水"), KindToolBox,
                            {{pipeButton(1100, QStringLiteral("給水管"), QStringLiteral("20"), QString(), QStringLiteral("VP")),
                              pipeButton(1101, QStringLiteral("給湯管"), QStringLiteral("20"), QString(), QStringLiteral("HTVP")),
                              pipeButton(1100, QStringLiteral("架橋ポリ管"), QStringLiteral("13"), QStringLiteral("150"),
                                         QStringLiteral("架橋ポリ管")),
                              pipeButton(1036, QStringLiteral("樹脂配管"), QStringLiteral("13"), QString(),
                                         QStringLiteral("架橋ポリ管")),
                              partButton(1122, QStringLiteral("量水器"), QStringLiteral("量水器"), QStringLiteral("20"), QStringLiteral("量水器"), QStringLiteral("量水器")),
                              partButton(1122, QStringLiteral("止水栓"), QStringLiteral("止水栓"), QStringLiteral("20"), QStringLiteral("止水栓"), QStringLiteral("止水栓")),
                              partButton(1122, QStringLiteral("給水栓"), QStringLiteral("給水栓"), QStringLiteral("13"), QStringLiteral("給水栓"), QStringLiteral("給水栓")),
                              partButton(1040, QStringLiteral("立上り"), QStringLiteral("立上り"), QStringLiteral("13"), QStringLiteral("立上り"), QStringLiteral("立上り")),
                              button(1095, QStringLiteral("本管"), QStringLiteral("本管"), QStringLiteral("定有連番"))}}));
    // The sump buttons fill the last two arguments as well. Their codes U1 and R1 also stand in
    // the sump groups of PipeAutoSystemSetting.ini.
    ok &= writeMenu(QStringLiteral("SystemInf/Menu/DRAINAGE/ToolBox1.vrn"),
                    toolbox(QStringLiteral("下水"), KindToolBox,
                            {{button(1065, QStringLiteral("自動配管"), QStringLiteral("自動配管")),
                              partButton(1200, QStringLiteral("汚水桝"), QStringLiteral("汚水桝"), QStringLiteral("150"), QStringLiteral("汚水桝"), QStringLiteral("桝"), QStringLiteral("U1:KJ"), QStringLiteral("1")),
                              partButton(1200, QStringLiteral("雨水桝"), QStringLiteral("雨水桝"), QStringLiteral("150"), QStringLiteral("雨水桝"), QStringLiteral("桝"), QStringLiteral("R1"), QStringLiteral("2")),
                              partButton(1210, QStringLiteral("公設桝"), QStringLiteral("公設桝"), QStringLiteral("200"), QStringLiteral("公設桝"), QStringLiteral("桝"), QStringLiteral("KJK"), QStringLiteral("3")),
                              button(1095, QStringLiteral("本管"), QStringLiteral("本管"), QStringLiteral("定有連番"))}}));
    // The four commands all carry the interrupt flag, so choosing one from the popup leaves the
    // waiting command running. None of them has a picture key.
    ok &= writeMenu(QStringLiteral("SystemInf/Menu/PopUp1.vrn"),
                    toolbox(QStringLiteral("標準ポップアップ"), KindPopUp,
                            {{button(601, QStringLiteral("端点"), QStringLiteral("端点")), button(600, QStringLiteral("交点"), QStringLiteral("交点")),
                              button(602, QStringLiteral("中点"), QStringLiteral("中点")), button(431, QStringLiteral("直前表示"), QStringLiteral("直前の表示"))}}));

    // The button pictures the toolbar and toolbox definitions name, one file a key.
    for (const char* key : {"setting", "print", "undo", "redo", "zoomin", "zoomout", "zoomall", "line", "polyline",
                            "rect", "circle", "arc", "text", "dim", "erase", "move", "copy", "trim", "waterpipe",
                            "hotpipe", "riser", "mainpipe", "autopipe", "meter", "valve", "tap", "sump", "rainsump",
                            "publicsump"}) {
        // The key is the file name, and it has to equal what imageKey stores in a button's Image
        // field. A key missing from this list would leave its buttons pointing to a picture that
        // was not written.
        const QString rel = QStringLiteral("SystemInf/Menu/Image/%1.png").arg(QLatin1String(key));
        QDir().mkpath(QFileInfo(g_out.filePath(rel)).absolutePath());
        // PNG keeps the transparent background. A failed picture is reported and clears ok, and
        // the loop goes on with the next key.
        if (!pictogram(QLatin1String(key)).save(g_out.filePath(rel), "PNG")) {
            std::fprintf(stderr, "%s: not written\n", qPrintable(rel));
            ok = false;
        }
    }

    // File name and diameter match the toolbox buttons: 立上り is preset to calibre 13 there as well.
    // It lies directly in Part, while the others go to the folder of their kind of work.
    ok &= writeLines(QStringLiteral("SystemInf/Part/立上り.sif"), sifLines(QStringLiteral("13"), 3));
    ok &= writeLines(QStringLiteral("SystemInf/Part/WATER/量水器.sif"), sifLines(QStringLiteral("20"), 5));
    ok &= writeLines(QStringLiteral("SystemInf/Part/WATER/止水栓.sif"), sifLines(QStringLiteral("20"), 4));
    ok &= writeLines(QStringLiteral("SystemInf/Part/WATER/給水栓.sif"), sifLines(QStringLiteral("13"), 3));
    // The sumps are drawn at their real size, with half the diameter as radius: 75 for 150 and 100
    // for 200. The water fittings above use small symbol radii instead.
    ok &= writeLines(QStringLiteral("SystemInf/Part/DRAINAGE/汚水桝.sif"), sifLines(QStringLiteral("150"), 75));
    ok &= writeLines(QStringLiteral("SystemInf/Part/DRAINAGE/雨水桝.sif"), sifLines(QStringLiteral("150"), 75));
    ok &= writeLines(QStringLiteral("SystemInf/Part/DRAINAGE/公設桝.sif"), sifLines(QStringLiteral("200"), 100));

    // The first line is a version mark and the second names the columns. The last two columns mark
    // the room with 1: 流し belongs to 台所, 浴槽 and 洗面 to 浴室.
    ok &= writeLines(QStringLiteral("WATER/wptName.csv"), ini({
        "Ver-101",
        "部品名,表示名,口径,水量,損失水頭,相当長,台所,浴室",
        "流し,流し,13,12,0,1000,1,0",
        "浴槽,浴槽,13,20,0,1500,0,1",
        "洗面,洗面器,13,10,0,1000,0,1"}));

    // The district.
    for (int kind = 0; kind < 2; ++kind) {
        // The two kinds of work have separate folders, so files such as WorkSys.vrn can bear the
        // same name in both.
        const QString area = QStringLiteral("Area/Standard/") + mdlSystemPath::WorkFolderName(kind) + QLatin1Char('/');
        ok &= writeWork(area + QStringLiteral("WorkSys.vrn"), kind, false);
        ok &= writeLines(area + QStringLiteral("LineDef.Ini"), ini({
            "[Name]", "1=境界線", "2=水道管(既設)",
            "[Pitch]", "1=10,-2,2,-2", "2=8,-4",
            "[ElementsColor]", "1=1", "2=2",
            "[LineDef]", "1=2,0,1,0,0,100,0",
            "[CircleDef]", "1=1,2,1,10,0,5"}));
        // The keys are frame names without the extension, so A3横 belongs to the frame A3横.drf
        // written next.
        ok &= writeLines(area + QStringLiteral("PrtOfset.ini"), ini({"[PrintOfset]", "A3横=0,0", "A4縦=0,0"}));
        ok &= writeFrame(area + QStringLiteral("Frame/A3横.drf"), 420, 297);
        // The automatic piping set of the district: in sewer work the four sump rows (origin,
        // middle, before the connection, connection) and the trunk and branch pipes; in water
        // work the trunk and branch pipes.
        if (kind == 1)
            ok &= writeLines(area + QStringLiteral("PipeAutoSet.ini"), ini({
                "[設定]", "TYPE=0",
                "0_1=1,1,起点桝,汚水桝,150,600,0,300,50,100,20,1,0,,,,,,,,",
                "0_2=1,1,中間桝,汚水桝,150,700,0,300,50,100,20,1,0,,,,,,,,",
                "0_3=1,1,接続桝の手前,汚水桝,150,800,0,300,50,100,20,1,0,,,,,,,,",
                "0_4=1,1,接続桝,公設桝,200,1000,0,300,50,100,0,1,0,,,,,,,,",
                "0_5=0,1,屋外管,VU,100,-600,1,,,,,,,,,,,,,,",
                "0_6=0,1,枝管,VU,75,-400,2,,,,,,,,,,,,,,"}));
        else
            ok &= writeLines(area + QStringLiteral("PipeAutoSet.ini"), ini({
                "[設定]", "TYPE=0",
                "0_1=0,1,給水本管,VP,20,-300,0,,,,,,,,,,,,,,",
                "0_2=0,1,給水枝管,VP,13,-300,0,,,,,,,,,,,,,,"}));
        // Label templates as a district office ships them.
        if (kind == 0)
            ok &= writeLines(area + QStringLiteral("ParamSet.ini"), ini({
                "[WPlaneCharacter]",
                "給水給湯上=$(上水種別)$(表示名)", "給水給湯下=φ$(口径)$(延長条件非表示<) L=$(延長)$(>)",
                "既設管上=既設$(表示名)", "既設管下=φ$(口径)", "本管上=本管$(表示名)", "本管下=φ$(口径)",
                "さや管上=さや管", "さや管下=φ$(口径) L=$(延長)",
                "立上給水給湯上=φ$(口径)", "立上給水給湯下=H=$(延長)",
                "立上既設管上=既設φ$(口径)", "立上既設管下=H=$(延長)",
                "器具上=$(表示名)$(引き出し線)", "器具下=",
                "表形式配管=$(表示名) φ$(口径) L=$(延長)", "表形式器具=$(表示名)", "表形式立上管=φ$(口径) H=$(延長)",
                "[WIsomeCharacter]",
                "給水給湯上=φ$(口径)", "給水給湯下=L=$(延長)", "既設管上=既設φ$(口径)", "既設管下=L=$(延長)",
                "本管上=本管φ$(口径)", "本管下=", "立上給水給湯上=φ$(口径)", "立上給水給湯下=H=$(延長)",
                "器具上=$(表示名)", "器具下="}));
        else
            ok &= writeLines(area + QStringLiteral("ParamSet.ini"), ini({
                "[DPlaneCharacter]",
                "屋外管上=$(表示名)φ$(口径)", "屋外管下=L=$(延長)$(改行)$(0非表示[)i=$(勾配)‰$(])",
                "取付管上=取付管φ$(口径)", "取付管下=L=$(延長)", "枝管上=φ$(口径)", "枝管下=L=$(延長)",
                "起点桝上=起点 No.$(桝番号)$(引き出し線)", "起点桝下=H=$(桝深)",
                "中間桝上=中間 No.$(桝番号)$(引き出し線)", "中間桝下=H=$(桝深)",
                "接続桝上=接続 No.$(桝番号)$(引き出し線)", "接続桝下=H=$(桝深)",
                "表形式屋外管=φ$(口径) L=$(延長)", "表形式枝管=φ$(口径) L=$(延長)",
                "表形式桝=No.$(桝番号) H=$(桝深)", "表形式立上管=φ$(口径) H=$(延長)", "表形式器具=$(表示名)",
                "[DIsomeCharacter]",
                "屋外管上=φ$(口径)", "屋外管下=L=$(延長)", "取付管上=取付管φ$(口径)", "取付管下=L=$(延長)",
                "起点桝上=No.$(桝番号)", "起点桝下=H=$(桝深)", "中間桝上=No.$(桝番号)", "中間桝下=H=$(桝深)",
                "接続桝上=No.$(桝番号)", "接続桝下=H=$(桝深)"}));
        // Wall thickness by diameter is written for sewer work alone.
        if (kind == 1)
            ok &= writeLines(area + QStringLiteral("SPipeThick.csv"), ini({"口径,管厚", "75,3.5", "100,4.1", "150,5.5", "200,7.0"}));
    }
    ok &= writeLines(QStringLiteral("Area/Standard/PipeAutoSetting.ini"), ini({
        "[給水自動配管設定]", "HeaderHeight=300", "BranchHeight=300",
        "[排水自動配管設定]", "Slope=2", "MinDepth=300"}));

    // The sample project.
    ok &= writeWork(QStringLiteral("Project/Sample/WWorkSys.vrn"), 0, true);
    // Both kinds lie in the same project folder, so the file name tells them apart by its first
    // letter, where the district uses folders.
    ok &= writeWork(QStringLiteral("Project/Sample/SWorkSys.vrn"), 1, true);
    ok &= writeLines(QStringLiteral("Project/Sample/SpcSettings.ini"), ini({"[マスク設定]", "Count=0"}));
    // Points to the sample project and its district. The doubled backslashes are C++ escapes; the
    // file holds single ones. The paths are relative and match the folders written above.
    ok &= writeLines(QStringLiteral("Planpick.ini"), ini({
        "[Filename]", "Name=上水 サンプル物件",
        "[Construc]", "Path=Project\\Sample",
        "[Apparea]", "Path=Area\\Standard\\"}));
    // 1 means that at least one file could not be written; a missing argument ended the program
    // earlier with 2.
    return ok ? 0 : 1;
}
