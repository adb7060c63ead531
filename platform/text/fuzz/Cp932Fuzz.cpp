// libFuzzer target for the CP932 codec: any bytes decoded and encoded again, and the same bytes
// taken as UTF-16 text and encoded.
#include "text/Cp932.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    int bad = 0;
    const QString text = ptext::fromCp932(bytes, &bad);
    int unmappable = 0;
    const QByteArray again = ptext::toCp932(text, &unmappable);
    // Decoding what the encoder wrote gives the text back when every byte was understood.
    if (bad == 0 && (unmappable != 0 || ptext::fromCp932(again) != text))
        std::abort();
    if (bad == 0 && !ptext::isCp932Encodable(text))
        std::abort();

    QString utf16(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(utf16.data(), data, size / 2 * 2);
    int lost = 0;
    const QByteArray out = ptext::toCp932(utf16, &lost);
    if ((lost == 0) != ptext::isCp932Encodable(utf16))
        std::abort();
    if (lost == 0 && ptext::toCp932(ptext::fromCp932(out)) != out)
        std::abort();
    return 0;
}
