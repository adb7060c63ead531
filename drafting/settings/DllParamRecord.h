#pragma once
// The record the drafting programs fill and pass by pointer to the library exports.
// Shared with the libraries, so it depends on nothing but the C++ standard library.
//
// The first 264 bytes keep the historic layout byte for byte. The historic record held
// 32-bit pointers from byte 268; on a 64-bit build the result pointer sits at 264 and the
// argument pointers in 8-byte slots from 272. Read and write slots with the helpers below
// (memcpy), never by casting into the byte array.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vorn {

enum DllStringKind : std::int16_t { DllStrAnsi = 0, DllStrUtf16 = 3 };
enum DllArgType : std::int16_t { DllArgNone = 0, DllArgInt = 1, DllArgDouble = 2, DllArgText = 3, DllArgTextBuffer = 4 };

constexpr int kDllParamSlots = 64;

struct DllParamType {
    std::int16_t type;
    std::int16_t size;
};

struct DllParamRecord {
    std::int16_t count;          // 0
    std::int16_t stringKind;     // 2: 3 = UTF-16 texts, other = CP932 texts
    std::int16_t reserved[2];    // 4
    DllParamType types[kDllParamSlots]; // 8 .. 263
    void* result;                // 264
    void* args[kDllParamSlots];  // 272, 8-byte slots
};

static_assert(offsetof(DllParamRecord, count) == 0);
static_assert(offsetof(DllParamRecord, stringKind) == 2);
static_assert(offsetof(DllParamRecord, types) == 8);
static_assert(sizeof(DllParamType) == 4);
static_assert(offsetof(DllParamRecord, result) == 264);
static_assert(offsetof(DllParamRecord, args) == 272);
static_assert(sizeof(void*) == 8, "the record layout assumes a 64-bit build");

constexpr std::size_t kDllArgOffset = 272;

inline void dllParamClear(DllParamRecord& r) { std::memset(&r, 0, sizeof r); }

inline void* dllParamArg(const DllParamRecord& r, int i)
{
    if (i < 0 || i >= kDllParamSlots)
        return nullptr;
    void* p = nullptr;
    std::memcpy(&p, reinterpret_cast<const unsigned char*>(&r) + kDllArgOffset + 8 * std::size_t(i), sizeof p);
    return p;
}

inline void dllParamSetArg(DllParamRecord& r, int i, void* p, std::int16_t type = DllArgNone, std::int16_t size = 0)
{
    if (i < 0 || i >= kDllParamSlots)
        return;
    std::memcpy(reinterpret_cast<unsigned char*>(&r) + kDllArgOffset + 8 * std::size_t(i), &p, sizeof p);
    r.types[i].type = type;
    r.types[i].size = size;
}

// The C signature of every export that takes the record.
extern "C" {
typedef int (*DllExportFn)(DllParamRecord*);
}

} // namespace vorn
