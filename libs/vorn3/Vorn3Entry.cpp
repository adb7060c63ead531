#include "Vorn3Entry.h"

#include "vorn150/Util.h"
#include "vorn150/Vorndefp.h"
#include "vorn150d/Vorndef.h"
#include "text/Cp932.h"

#include <QDir>
#include <QFileInfo>
#include <cstring>
#include <memory>

namespace {

vorn::DllParamRecord* g_current = nullptr;
int g_attached = 0;
std::unique_ptr<QStringList> g_profile;

// Lead bytes of a CP932 double-byte character.
bool cp932Lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

int roomOf(const vorn::DllParamRecord* r, int i)
{
    const int size = (i >= 0 && i < vorn::kDllParamSlots) ? r->types[i].size : 0;
    return size > 0 ? size : 1024;
}

__attribute__((destructor)) void detachAtExit()
{
    if (g_attached)
        DllEntryPoint(nullptr, 0, nullptr);
}

} // namespace

extern "C" int DllEntryPoint(void*, int reason, void*)
{
    if (reason == 1) {
        g_attached = 1;
        LOGADD(1, QStringLiteral("DLL_PROCESS_ATTACH"));
        g_profile = std::make_unique<QStringList>();
        const int r = Vorndef::initvornpath(QString(), PRM);
        SDEBUG = PRM.debug;
        LOGLEVEL = PRM.log;
        // Folder names may hold '%': never let them be a format.
        LOGADDLINE(1, PRM.AREAINI);
        LOGADDLINE(1, PRM.APPAREA);
        LOGADDLINE(1, PRM.CONSTRUC);
        if (!r) {
            // The library refuses to run; the next export call tries again.
            g_profile.reset();
            g_attached = 0;
        }
        return r;
    }
    if (reason == 0 && g_attached) {
        g_profile.reset();
        LOGADD(1, QStringLiteral("PROCESS_DETACH"));
        LOGSAVE(1);
        g_attached = 0;
    }
    return 1;
}

extern "C" int paramout(vorn::DllParamRecord* record)
{
    if (!Vorn3Entry::ensureAttached())
        return 0;
    Vorn3Entry::paramdump(record);
    LOGSAVE(0);
    return 1;
}

namespace Vorn3Entry {

bool ensureAttached() { return g_attached || DllEntryPoint(nullptr, 1, nullptr); }
bool attached() { return g_attached != 0; }

vorn::DllParamRecord* currentRecord() { return g_current; }
void setCurrentRecord(vorn::DllParamRecord* record) { g_current = record; }

QStringList& profileList()
{
    if (!g_profile)
        g_profile = std::make_unique<QStringList>();
    return *g_profile;
}

QString argText(const vorn::DllParamRecord* record, int i, bool utf16)
{
    const void* p = record ? vorn::dllParamArg(*record, i) : nullptr;
    if (!p)
        return {};
    if (utf16) {
        const auto* s = static_cast<const char16_t*>(p);
        std::size_t n = 0;
        while (s[n])
            ++n;
        return QString::fromUtf16(s, qsizetype(n));
    }
    const char* s = static_cast<const char*>(p);
    return ptext::fromCp932(QByteArrayView(s, qsizetype(std::strlen(s))));
}

void writeAnswer(vorn::DllParamRecord* record, int i, const QString& text, bool utf16)
{
    void* p = record ? vorn::dllParamArg(*record, i) : nullptr;
    if (!p)
        return;
    const int room = roomOf(record, i);
    if (utf16) {
        qsizetype n = std::min<qsizetype>(text.size(), room - 1);
        if (n > 0 && n < text.size() && text[n - 1].isHighSurrogate())
            --n;
        auto* d = static_cast<char16_t*>(p);
        std::memcpy(d, text.utf16(), std::size_t(n) * sizeof(char16_t));
        d[n] = 0;
        return;
    }
    const QByteArray b = ptext::toCp932(text);
    qsizetype n = 0;
    // Cut only between characters.
    while (n < b.size()) {
        const qsizetype w = (cp932Lead(uchar(b[n])) && n + 1 < b.size()) ? 2 : 1;
        if (n + w > room - 1)
            break;
        n += w;
    }
    auto* d = static_cast<char*>(p);
    std::memcpy(d, b.constData(), std::size_t(n));
    d[n] = 0;
}

void paramin(vorn::DllParamRecord* record)
{
    setCurrentRecord(record);
    PRM.ifile.clear();
    PRM.ofile.clear();
    if (record) {
        const bool utf16 = record->stringKind == vorn::DllStrUtf16;
        QString* fields[] = {&PRM.param, &PRM.ifile, &PRM.ofile};
        for (int i = 0; i < 3; ++i)
            if (vorn::dllParamArg(*record, i))
                *fields[i] = argText(record, i, utf16);
    }
    if (PRM.ofile.isEmpty())
        PRM.ofile = PRM.ifile;
    if (PRM.ofile.isEmpty())
        PRM.ofile = PRM.EXEDIR + QStringLiteral("save.tmp");
    PRM.param = PRM.param.toUpper();
    if (!PRM.tempdir.isEmpty())
        QDir::setCurrent(PRM.tempdir);
    if (!PRM.ifile.isEmpty())
        PRM.ifile = QFileInfo(PRM.ifile).absoluteFilePath();
}

void paramdump(const vorn::DllParamRecord* record)
{
    if (LOGLEVEL < 1 || !record)
        return;
    LOGADDLINE(1, QString::asprintf("%p", static_cast<const void*>(record)));
    LOGADDLINE(1, QString::number(record->count));
    LOGADDLINE(1, QString::number(record->stringKind));
    // The record holds no more slots than this, whatever its count says.
    const int n = std::min<int>(record->count, vorn::kDllParamSlots);
    const bool utf16 = record->stringKind == vorn::DllStrUtf16;
    for (int i = 0; i < n; ++i) {
        const vorn::DllParamType t = record->types[i];
        LOGADD(1, QStringLiteral("type %d size %d"), int(t.type), int(t.size));
        const void* p = vorn::dllParamArg(*record, i);
        if (!p) {
            LOGADDLINE(1, QStringLiteral("NULL"));
            continue;
        }
        if (t.type == vorn::DllArgInt) {
            std::int32_t v;
            std::memcpy(&v, p, sizeof v);
            LOGADD(1, QStringLiteral("int %d"), int(v));
        } else if (t.type == vorn::DllArgDouble) {
            double v;
            std::memcpy(&v, p, sizeof v);
            LOGADD(1, QStringLiteral("double %f"), v);
        } else if (t.type == vorn::DllArgText) {
            LOGADD(1, QStringLiteral("leng %d : str %s"), int(t.size), argText(record, i, utf16).left(1023));
        }
    }
}

} // namespace Vorn3Entry
