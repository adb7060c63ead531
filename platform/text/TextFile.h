#pragma once
// Whole-file text reading and writing. Text files are CP932 unless a format says otherwise.
#include <QString>
#include <QStringList>
#include <QStringView>

namespace ptext {

enum class Encoding { Cp932, Utf8, Utf16LE, Utf16BE };

// Splits at CR LF, LF or CR; a final line ending gives no extra empty line.
QStringList splitLines(QStringView text);

// Decodes bytes in the given encoding. With detectBom, a UTF-8 or UTF-16 byte-order mark
// overrides enc (and is dropped); a BOM matching enc is dropped in any case.
QString decodeText(const QByteArray& bytes, Encoding enc = Encoding::Cp932, bool detectBom = false,
                   int* badBytes = nullptr);
QByteArray encodeText(QStringView text, Encoding enc = Encoding::Cp932, bool bom = false,
                      int* unmappable = nullptr);

// Undecodable bytes are read as U+FFFD and counted in *badBytes when given; they do not fail the read.
bool readLines(const QString& path, QStringList& lines, QString* error = nullptr,
               Encoding enc = Encoding::Cp932, bool detectBom = false, int* badBytes = nullptr);
bool readText(const QString& path, QString& text, QString* error = nullptr,
              Encoding enc = Encoding::Cp932, bool detectBom = false, int* badBytes = nullptr);

// CR LF after every line; written through replaceFile.
// Characters the encoding cannot hold are written as '?' and counted in *unmappable.
bool writeLines(const QString& path, const QStringList& lines, QString* error = nullptr,
                Encoding enc = Encoding::Cp932, bool bom = false, int* unmappable = nullptr);
// Writes the text as given (no line-ending conversion); through replaceFile.
bool writeText(const QString& path, const QString& text, QString* error = nullptr,
               Encoding enc = Encoding::Cp932, bool bom = false, int* unmappable = nullptr);

} // namespace ptext
