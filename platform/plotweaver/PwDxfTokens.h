#pragma once
// The group-code/value pairs of a DXF file, ASCII or binary, read straight from its bytes.
// Nothing is allocated per pair: string values point into the bytes, which the caller keeps.
#include <QString>
#include <cstdint>
#include <string_view>

namespace pwdxf {

enum class ValueKind { Text, Real, Int };
/// The kind of value a group code carries; -1 for a code DXF does not have.
int valueKind(int code);

struct Pair {
    int code = 0;
    std::string_view s;  // the value as written (numbers too, in ASCII files)
    double d = 0;        // real codes
    int64_t i = 0;       // integer codes
    int64_t where = 0;   // line of the group code (ASCII) or byte offset (binary)
};

class Tokens {
public:
    explicit Tokens(std::string_view bytes);
    bool binary() const { return binary_; }
    /// False at the end of the bytes or on damage; error() then says which.
    bool next(Pair& p);
    bool failed() const { return !error_.isEmpty(); }
    const QString& error() const { return error_; }
    /// Bytes not yet read: what every count in the file is checked against.
    size_t left() const { return bytes_.size() - pos_; }
    /// Where the last pair stood, for messages.
    QString place(const Pair& p) const;

private:
    bool nextAscii(Pair& p);
    bool nextBinary(Pair& p);
    bool line(std::string_view& out);
    bool fail(const QString& why);

    std::string_view bytes_;
    size_t pos_ = 0;
    int64_t line_ = 0;
    bool binary_ = false;
    bool wideCodes_ = true;  // binary files from R13 on have two-byte group codes
    QString error_;
};

} // namespace pwdxf
