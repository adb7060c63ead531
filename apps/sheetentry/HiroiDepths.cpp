// Excavation depths shared by pipes of one kind and size, by sumps of one name, or by all pipes.
#include "Hiroidasi.h"

#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150d/Utild.h"
#include "vorn150d/Vorndef.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Hiroidasi {

// Replaces the individual digging depths in the pipe and sump tables with shared averages. In
// hiroiDepths, the bit 1 of depthMode averages pipes of equal part name and size, the bit 2
// averages sumps of equal name, and the exact value 4 gives all pipes one depth weighted by
// length. kanOrder supplies the pipe order for the table lines, and actualKanLength the lengths
// used as weights for value 4. The results overwrite digDepth, so the earlier depths cannot be
// read from the tables afterwards.
double actualKanLength(int i)
{
    if (!pipes().has(i))
        return 0;
    const TKIGU& p = pipes().recs[i];
    double L = p.length;
    const TSettings& s = settings();
    if (s.actualSize != 0) {
        // Half a sump is a whole-number division: size 455 takes 227 off at that end.
        if (sumps().has(p.startMasu))
            L -= Utild::datoi(sumps().recs[p.startMasu].size) / 2;
        if (sumps().has(p.endMasu))
            L -= Utild::datoi(sumps().recs[p.endMasu].size) / 2;
    }
    // Sumps that take up more than the pipe's length would leave a negative value, so it stops at
    // 0 before rounding.
    if (L < 0)
        L = 0;
    // The clamp keeps a setting outside the range from becoming an invalid rounding type.
    return Utild::d_tround(Utild::d_troundtype(std::clamp(s.roundTypeKan, 0, int(Utild::troundNone))), L,
                           s.roundUnitKan);
}

// Starts at each sump without a predecessor and follows next, taking the outgoing pipes, so the
// pipes come in order along the run. The bound on the list size ends the walk if the links form a
// loop.
void kanOrder(QList<int>& list)
{
    list.clear();
    KiguTable& P = pipes();
    KiguTable& M = sumps();
    for (int s = 0; s < M.count; ++s) {
        if (M.recs[s].prev != -1)
            continue;
        int u = s;
        while (M.has(u) && list.size() <= P.count) {
            list.append(M.recs[u].outPipe);
            // A branch sump ends the walk after its pipe is taken, while a final sump reached
            // through next ends it before.
            if (M.recs[u].flags & kfBranch)
                break;
            const int n = M.recs[u].next;
            if (!M.has(n) || (M.recs[n].flags & kfFinal))
                break;
            u = n;
        }
    }
    for (int i = 0; i < P.count && list.size() < P.count; ++i)
        if (!list.contains(i))
            list.append(i);
    for (int i = 0; i < P.count && i < list.size(); ++i)
        LOGADD(64, QStringLiteral("%d"), list[i]);
}

void hiroiDepths(int depthMode, bool tableMode, QStringList* table)
{
    KiguTable& P = pipes();
    KiguTable& M = sumps();
    if (depthMode & 1) {
        QList<int> order;
        kanOrder(order);
        std::vector<char> done(std::size_t(P.count), 0);
        for (int rep = 0; rep < P.count; ++rep) {
            TKIGU& r = P.recs[rep];
            // Excluded pipes neither join a group nor receive its depth.
            if ((r.flags & kfExcluded) || done[std::size_t(rep)])
                continue;
            QList<int> members;
            for (int i = rep; i < P.count; ++i)
                if (!(P.recs[i].flags & kfExcluded) && P.recs[i].partName == r.partName && P.recs[i].size == r.size) {
                    members.append(i);
                    done[std::size_t(i)] = 1;
                }
            std::int64_t group = 0;
            if (tableMode) {
                std::int64_t depthSum = 0, lengthSum = 0, weighted = 0;
                for (int k = 0; k < P.count && k < order.size(); ++k) {
                    const int b = order[k];
                    if (!members.contains(b))
                        continue;
                    TKIGU& p = P.recs[b];
                    const TKIGU& s = masuAt(p.startMasu);
                    const TKIGU& e = masuAt(p.endMasu);
                    // In table mode the depth comes from the two sump ends and replaces the stored
                    // one before the group is averaged.
                    p.digDepth = (s.depthOut + e.depthIn) / 2;
                    depthSum += p.digDepth;
                    lengthSum = std::int64_t(double(lengthSum) + p.length);
                    // Each depth counts by its pipe's length: 1000 over 10000 and 1200 over 30000
                    // sum to 46000000, and divided by 40000 this gives a group depth of 1150,
                    // where a plain mean would give 1100.
                    weighted = std::int64_t(p.digDepth * p.length + double(weighted));
                    const QString a = QString::asprintf("%s,%s,%.2f", qUtf8Printable(s.label), qUtf8Printable(p.size),
                                                        s.depthOut * 0.001);
                    const QString b2 = QString::asprintf(
                        "%s,%s,%.2f,%.2f,%.2f,%.2f", qUtf8Printable(e.label), qUtf8Printable(p.size), e.depthIn * 0.001,
                        Util::round2(p.digDepth * 0.001, -2), p.length * 0.001, p.digDepth * p.length * 0.000001);
                    for (const QString& line : {a, b2}) {
                        if (table)
                            table->append(line);
                        LOGADDLINE(64, line);
                    }
                }
                const double m = 0.001 * double(lengthSum), w = 0.000001 * double(weighted);
                const double q = m != 0 ? w / m : 0;
                if (table)
                    table->append(QString::asprintf(",%s,,,%.2f,%.2f,%f,%.2f", qUtf8Printable(r.name), m, w, q, q));
                group = lengthSum != 0 ? weighted / lengthSum : 0;
                Q_UNUSED(depthSum);
            } else {
                std::int64_t sum = 0;
                for (int b : members)
                    sum += P.recs[b].digDepth;
                LOGADD(64, QStringLiteral("管平均掘削深 %f"), double(sum) / double(members.size()));
                // Whole-number division drops the fraction: 1000 and 1201 give 1100. The group
                // holds at least the pipe rep, so the divisor is never 0.
                group = sum / members.size();
            }
            // Written only after the sum is complete, so that each pipe has counted with its own
            // depth.
            for (int b : members)
                P.recs[b].digDepth = int(group);
        }
    }
    if (depthMode & 2) {
        std::vector<char> done(std::size_t(M.count), 0);
        for (int rep = 0; rep < M.count; ++rep) {
            if (done[std::size_t(rep)])
                continue;
            QList<int> members;
            for (int i = rep; i < M.count; ++i)
                if (M.recs[i].name == M.recs[rep].name) {
                    members.append(i);
                    done[std::size_t(i)] = 1;
                }
            std::int64_t sum = 0;
            for (int m : members)
                sum += M.recs[m].digDepth;
            LOGADD(64, QStringLiteral("桝平均掘削深 %f"), double(sum) / double(members.size()));
            for (int m : members)
                M.recs[m].digDepth = int(sum / members.size());
        }
    }
    if (depthMode == 4) {
        // Read before the loop because actualKanLength works from these three settings.
        if (PRM.meminis) {
            const QString sec = QStringLiteral("Dparamet");
            settings().actualSize = Utild::datoi(PRM.meminis->getconst(sec, QStringLiteral("ActualSize")));
            settings().roundTypeKan = Utild::datoi(PRM.meminis->getconst(sec, QStringLiteral("RoundTypeKan")));
            settings().roundUnitKan = Utild::datoi(PRM.meminis->getconst(sec, QStringLiteral("RoundUnitKan")));
        }
        double weighted = 0, total = 0;
        for (int s = 0; s < M.count; ++s) {
            const int n = M.recs[s].next;
            if (n < 0)
                continue;
            const int d = (M.recs[s].depthB + masuAt(n).depthA) / 2;
            // A sump whose outPipe is not in the pipe table gets length 0 and so has no weight.
            const double L = actualKanLength(M.recs[s].outPipe);
            weighted += 0.001 * d * L;
            total += 0.001 * L;
        }
        // With no length at all the depth becomes 0. The loop below writes the result to excluded
        // pipes too.
        const int depth = total != 0 ? int(Util::round(weighted / total)) : 0;
        for (int i = 0; i < P.count; ++i)
            P.recs[i].digDepth = depth;
    }
}

} // namespace Hiroidasi
