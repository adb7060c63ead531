#pragma once
// CP932 (Windows-31J) conversion. Table driven: one lookup per character, built once.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace ptext {

// Undecodable bytes become U+FFFD; their count goes to *badBytes when given.
QString fromCp932(QByteArrayView bytes, int* badBytes = nullptr);

// Characters CP932 cannot hold become '?'; their count goes to *unmappable when given.
// Where a character has several codes, the one Windows writes is chosen.
QByteArray toCp932(QStringView s, int* unmappable = nullptr);

bool isCp932Encodable(QStringView s);

} // namespace ptext
