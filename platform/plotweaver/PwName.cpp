#include "PwName.h"

#include <QHashFunctions>
#include <mutex>
#include <unordered_set>

namespace pw {

namespace {
struct NameHash {
    size_t operator()(const QString& s) const { return qHash(s); }
};
struct Pool {
    std::mutex lock;
    std::unordered_set<QString, NameHash> names;  // nodes stay put, so pointers to them last
};
Pool& pool()
{
    static Pool* p = new Pool;  // outlives every document, even static ones
    return *p;
}
} // namespace

const QString* Name::intern(const QString& s)
{
    if (s.isEmpty())
        return nullptr;
    Pool& p = pool();
    std::lock_guard g(p.lock);
    return &*p.names.insert(s).first;
}

const QString& Name::empty()
{
    static const QString e;
    return e;
}

} // namespace pw
