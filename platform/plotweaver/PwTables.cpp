#include "PwTables.h"

namespace pw {

Tables::Tables()
{
    reset();
}

void Tables::reset()
{
    layers = {};
    static const int64_t pal[kPaletteSize] = {
        0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x808080,
        0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0xFF8000,
        0x804000, 0x408080, 0x004080, 0x8000FF, 0x804040, 0xFF8080, 0x80FF80, 0xFFFFFF,
        0xC0C0C0, 0x0080FF, 0xFF00FF, 0x00FFFF, 0x808040, 0xFF8040, 0x8080FF, 0x000000};
    for (int i = 0; i < kPaletteSize; ++i)
        palette[size_t(i)] = pal[i];
    lineTypes = {};
    // Built-in line types 0-12, in the order and with the names the line-type lists of the
    // program show.
    static const struct {
        const char16_t* name;
        std::vector<int> p;
    } builtin[13] = {
        {u"実線", {}},
        {u"破線", {6, -2}},
        {u"破線1", {12, -3}},
        {u"破線2", {3, -1}},
        {u"点線", {1, -1}},
        {u"点線1", {1, -3}},
        {u"点線2", {2, -1}},
        {u"一点鎖線", {12, -2, 1, -2}},
        {u"一点鎖線1", {20, -2, 1, -2}},
        {u"一点鎖線2", {6, -1, 1, -1}},
        {u"二点鎖線", {12, -2, 1, -2, 1, -2}},
        {u"二点鎖線1", {20, -2, 1, -2, 1, -2}},
        {u"二点鎖線2", {6, -1, 1, -1, 1, -1}},
    };
    for (int i = 0; i < 13; ++i) {
        lineTypes[size_t(i)].name = QString::fromUtf16(builtin[i].name);
        lineTypes[size_t(i)].pitches = builtin[i].p;
    }
}

} // namespace pw
