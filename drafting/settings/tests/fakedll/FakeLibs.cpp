// Stand-ins for the two libraries: they answer from what the record holds.
#include "DllParamRecord.h"

#include <cstring>

using namespace vorn;

namespace {
// Copies up to and including the closing zero. No size is passed, so the caller's buffer must have
// room for both.
void putU16(char16_t* dst, const char16_t* src)
{
    while ((*dst++ = *src++)) {}
}
}

extern "C" {
__attribute__((visibility("default"))) int getsetinfo(DllParamRecord* r)
{
    auto* buf = static_cast<char16_t*>(dllParamArg(*r, 0));
    const int selector = *static_cast<int*>(dllParamArg(*r, 1));
    // The buffer is written only for selector 16 with UTF-16 strings; otherwise it stays as the
    // caller left it, and the result is 1 either way.
    if (buf && selector == 16 && r->stringKind == DllStrUtf16)
        putU16(buf, u"/tmp/fake/");
    return 1;
}

__attribute__((visibility("default"))) int formedit(DllParamRecord* r)
{
    char* name = static_cast<char*>(dllParamArg(*r, 0));
    // "様式①" in CP932 followed by blanks; answer with "済" appended.
    char* end = std::strchr(name, ' ');
    // The three bytes are the two of the character and a closing zero, so the remaining blanks are
    // cut off. A CP932 trail byte is never a blank, so the search cannot stop inside a character.
    if (end)
        std::memcpy(end, "\x8d\xcf", 3);
    *static_cast<int*>(dllParamArg(*r, 4)) = r->count;
    return r->stringKind == DllStrAnsi ? 1 : 0;
}

__attribute__((visibility("default"))) int partwiz(DllParamRecord* r)
{
    auto* text = static_cast<char16_t*>(dllParamArg(*r, 0));
    auto* path = static_cast<char16_t*>(dllParamArg(*r, 2));
    // A text starting with "c" comes back empty and leaves the path argument untouched, with the
    // same result 7.
    if (text[0] == u'c') {
        text[0] = 0;
        return 7;
    }
    putU16(text, u"0010500200");
    putU16(path, u"/tmp/partwiz.tmp");
    return 7;
}

__attribute__((visibility("default"))) int sheetentry(DllParamRecord* r)
{
    *static_cast<int*>(dllParamArg(*r, 4)) = r->count;
    *static_cast<double*>(dllParamArg(*r, 8)) *= 2;
    // Argument 4 has received the record's count and argument 8 twice its own value, so a caller
    // can check both directions.
    return 1;
}
}
