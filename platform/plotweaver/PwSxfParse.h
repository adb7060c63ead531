#pragma once
// Instances of an exchange-structure file, as the SXF reader sees them. Both forms come out
// the same: one instance per feature, with the member features of a composite curve or a
// symbol definition listed on it.
#include <QString>
#include <vector>

namespace pwsxf {

struct Val {
    enum Kind : unsigned char { Omit, Num, Str, Ref, Enum, List, Derived } k = Omit;
    bool integer = false;
    double n = 0;
    QString s;                 // string, enumeration or typed-parameter name
    int ref = 0;
    std::vector<Val> list;
};

struct Inst {
    int id = 0;
    QString name;              // lower case
    std::vector<Val> args;
    int line = 0;
    bool complex = false;      // #n=(A(..)B(..)): kept only to be counted
    bool member = false;       // belongs to an org feature
    std::vector<int> members;  // ids of member instances, in file order
};

struct Parsed {
    std::vector<Inst> insts;
    bool sfc = false;
    QString error;             // Japanese reason; empty when the file parsed
};

constexpr int kMaxDepth = 16;

/// Reads the exchange structure: header section, then the data section's instances (sfc: the
/// instances inside /*SXF ... SXF*/ comments). Escapes in strings are decoded.
Parsed parse(const QString& text);

} // namespace pwsxf
