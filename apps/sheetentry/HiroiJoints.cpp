// Joint detection: fittings where pipe ends and riser ends meet.
#include "Hiroidasi.h"

#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150/element/Draw_math.h"
#include "vorn150d/Utild.h"
#include "vorn150d/grid/StringGrid.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace Hiroidasi {

namespace {

constexpr int kMaxMembers = 1024;
constexpr double kDeg = 57.29577951308232;

// The position comes from the first end found, cut to whole numbers, and is not averaged with
// later ends.
struct JointPoint {
    int x = 0, y = 0, z = 0;
    int angle = 0;
    // Kept beside angle because folding hides sharp turns: a bend of 95 folds to 5 and would pass
    // as straight.
    int bend = 0;   // largest deflection before folding, for the socket test
    std::vector<std::pair<int, bool>> members;   // index, riser
};

struct Pos {
    double x, y, z;
};

struct Finder {
    int d = 0;
    bool ignoreHeight = false;
    std::vector<JointPoint> points;

    bool near(const Pos& p, const Pos& q) const
    {
        // Each axis is tested by itself and a difference equal to d misses. With ignoreHeight,
        // ends at different levels fall into one joint.
        return std::fabs(p.x - q.x) < d && std::fabs(p.y - q.y) < d && (ignoreHeight || std::fabs(p.z - q.z) < d);
    }
    bool nearPoint(const JointPoint& jp, const Pos& p) const { return near(Pos{double(jp.x), double(jp.y), double(jp.z)}, p); }
    static JointPoint make(const Pos& p)
    {
        JointPoint jp;
        jp.x = int(p.x);
        jp.y = int(p.y);
        jp.z = int(p.z);
        return jp;
    }
    static void add(JointPoint& jp, int index, bool riser)
    {
        // Members beyond the limit are dropped without a message; the joint is a チーズ long before
        // that.
        if (int(jp.members.size()) < kMaxMembers)
            jp.members.emplace_back(index, riser);
    }
};

// Whole-degree deflection from a straight line, 0 to 180.
int deflection(double a, double b)
{
    // Both directions are in radians and point away from the joint. A straight run has 0 and 180
    // degrees and gives 0, a corner with 0 and 90 gives 90, and two pipes lying on each other give
    // 180.
    return std::abs(int(Util::round(std::fabs(a * kDeg - b * kDeg) - 180)));
}

// Joins two values as a range, the smaller first; a range already there stays.
QString joined(const QString& c, const QString& text, int value, bool byText)
{
    if (c.isEmpty())
        return text;
    // Any text with a dash in it counts as a finished range. Sizes 100, 50 and 75 in that order
    // give 100, then 50-100, and the 75 is not recorded.
    if (Utild::dcolcnt(c, u'-') >= 2)
        return c;
    const int cv = Utild::dval(c).toInt();
    if (byText ? c == text : cv == value)
        return text;
    if (cv == value)   // same number, other text: both are kept
        return c + u'-' + text;
    return cv < value ? c + u'-' + text : text + u'-' + c;
}

} // namespace

void detectJoints(TStringGrid* jointGrid)
{
    if (!jointGrid)
        return;
    Finder f;
    // The fraction is lost, so a setting of 10.5 works as 10.
    f.d = int(PRM.TUGITEHIT);
    f.ignoreHeight = settings().jointLevelOption == 1;
    KiguTable& P = pipes();
    KiguTable& T = risers();
    try {
        f.points.reserve(std::size_t(2 * (P.count + T.count)));
        for (int i = 0; i < P.count; ++i) {
            const TKIGU& a = P.recs[i];
            const Pos s{a.x1, a.y1, a.z1}, e{a.x2, a.y2, a.z2};
            // Ordered pairs are walked, so each step only has to add pipe i; pipe j is added when
            // the outer loop reaches it.
            for (int j = 0; j < P.count; ++j) {
                if (i == j)
                    continue;
                const TKIGU& b = P.recs[j];
                const Pos bs{b.x1, b.y1, b.z1}, be{b.x2, b.y2, b.z2};
                // Pass 0 tests the x2, y2 end of pipe i and pass 1 its x1, y1 end. An end that
                // meets no other pipe makes no joint here.
                for (int pass = 0; pass < 2; ++pass) {
                    const Pos& end = pass == 0 ? e : s;
                    const Pos& other = pass == 0 ? s : e;
                    if (!f.near(end, bs) && !f.near(end, be))
                        continue;
                    const double ti = dangle(end.x, end.y, other.x, other.y);
                    // Decides from which end pipe j is measured, so that its direction also leads
                    // away from the joint as deflection expects.
                    const bool atStart = std::fabs(end.x - bs.x) < f.d && std::fabs(end.y - bs.y) < f.d;
                    const double tj = atStart ? dangle(bs.x, bs.y, be.x, be.y) : dangle(be.x, be.y, bs.x, bs.y);
                    const int bend = deflection(ti, tj);
                    // A turn of 135 is stored as 45, while 90 itself stays 90.
                    const int dev = bend > 90 ? bend - 90 : bend;
                    bool found = false;
                    // The search goes on after a hit, so an end close to two points is entered in
                    // both.
                    for (JointPoint& jp : f.points) {
                        if (!f.nearPoint(jp, end))
                            continue;
                        bool listed = false;
                        // A pipe meets the same point once per partner and must be counted once,
                        // since the member count decides the kind of fitting.
                        for (const auto& m : jp.members)
                            listed = listed || (m.first == i && !m.second);
                        if (!listed)
                            Finder::add(jp, i, false);
                        found = true;
                        jp.angle = std::max(jp.angle, dev);
                        jp.bend = std::max(jp.bend, bend);
                    }
                    if (!found) {
                        JointPoint jp = Finder::make(end);
                        Finder::add(jp, i, false);
                        jp.angle = dev;
                        jp.bend = bend;
                        f.points.push_back(std::move(jp));
                    }
                }
            }
        }
        for (int r = 0; r < T.count; ++r) {
            const TKIGU& t = T.recs[r];
            for (int j = 0; j < P.count; ++j) {
                const TKIGU& b = P.recs[j];
                const Pos bs{b.x1, b.y1, b.z1}, be{b.x2, b.y2, b.z2};
                // Risers come after the pipes so that they can join points already found; a third
                // member turns an elbow or socket into a tee.
                for (double h : {t.z2, t.z1}) {
                    const Pos R{t.x, t.y, h};
                    if (!f.near(R, bs) && !f.near(R, be))
                        continue;
                    bool found = false;
                    for (JointPoint& jp : f.points)
                        if (f.nearPoint(jp, R)) {
                            Finder::add(jp, r, true);
                            found = true;
                        }
                    if (!found) {
                        JointPoint jp = Finder::make(R);
                        Finder::add(jp, j, false);
                        // A riser stands upright on the pipe, so the turn is set to 90 and a small
                        // joint becomes an エルボ, not a ソケット.
                        jp.angle = jp.bend = 90;
                        f.points.push_back(std::move(jp));
                    }
                }
            }
        }

        // Rows start at 0 without headings, and hiroiJointRows reads the eight columns by these
        // positions.
        jointGrid->SetFixedRows(0);
        jointGrid->SetColCount(8);
        jointGrid->SetRowCount(int(f.points.size()));
        for (int row = 0; row < int(f.points.size()); ++row) {
            const JointPoint& jp = f.points[std::size_t(row)];
            const int count = int(jp.members.size());
            for (const auto& [index, riser] : jp.members) {
                KiguTable& t = riser ? T : P;
                if (index >= t.count)
                    continue;
                const TKIGU& m = t.recs[index];
                // Up to two members make a ソケット below 10 degrees of bend and an エルボ from 10 up;
                // three or more make a チーズ whatever the angle.
                const QString kind = count < 3 && jp.bend < 10 && jp.angle > -10 && jp.angle < 10
                                         ? QStringLiteral("ソケット")
                                     : count < 3 ? QStringLiteral("エルボ")
                                                 : QStringLiteral("チーズ");
                jointGrid->SetCells(0, row, kind);
                // An attribute of 0 is left out, so it cannot form a range. joined reads the cell
                // back, which means the first member relies on finding it empty.
                if (m.attr != 0)
                    jointGrid->SetCells(1, row, joined(jointGrid->Cells(1, row), QString::number(m.attr), m.attr, false));
                jointGrid->SetCells(2, row, joined(jointGrid->Cells(2, row), m.material, Utild::datoi(m.material), true));
                jointGrid->SetCells(3, row, joined(jointGrid->Cells(3, row), m.size, Utild::datoi(m.size), true));
                jointGrid->SetCells(4, row, QString::number(jp.angle));
                // Integer division drops the remainder: a height of 1255 is written as 125, and
                // -1255 as -125.
                jointGrid->SetCells(5, row, QString::number(jp.z / 10));
                // Column 6 takes the title that sorts first and column 7 a different one. B
                // followed by A gives A and B, the same as A followed by B, so the lookup does not
                // depend on the order of the pipes.
                const QString c6 = jointGrid->Cells(6, row);
                if (c6.isEmpty() || c6 == m.title) {
                    jointGrid->SetCells(6, row, m.title);
                } else if (c6 < m.title) {
                    jointGrid->SetCells(7, row, m.title);
                } else {
                    jointGrid->SetCells(7, row, c6);
                    jointGrid->SetCells(6, row, m.title);
                }
            }
        }
    } catch (const std::exception&) {
        // Reached, for example, when memory runs out. Rows written up to then stay in the grid.
        LOGADD(64, QStringLiteral("継手の検出に失敗"));
    }
}

} // namespace Hiroidasi
