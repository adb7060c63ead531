#pragma once
// Walks a special element's record in its record element's user area: each value advances
// the offset by its stored size (2, 4, 8, and 2n + 1 for a text of n units). A refused write
// stops the cursor, so nothing is reported written that was not.
#include "plotweaver/PwDocument.h"
#include "plotweaver/PwElement.h"

#include <QString>

class RecordWriter {
public:
    explicit RecordWriter(PwElement e, int offset = 0) : e_(e), at_(offset) {}
    RecordWriter& i2(int v) { if (ok_) ok_ = e_.SetUserAreaInt(at_, v); at_ += 2; return *this; }
    RecordWriter& i4(int v) { if (ok_) ok_ = e_.SetUserAreaLong(at_, v); at_ += 4; return *this; }
    RecordWriter& r8(double v) { if (ok_) ok_ = e_.SetUserAreaDouble(at_, v); at_ += 8; return *this; }
    RecordWriter& s(const QString& v)
    {
        if (ok_)
            ok_ = e_.SetUserAreaStr(at_, v);
        at_ += 2 * int(v.size()) + 1;
        return *this;
    }
    RecordWriter& flag(bool v) { return i2(v ? 1 : 0); }
    bool ok() const { return ok_; }
    int offset() const { return at_; }

private:
    PwElement e_;
    int at_;
    bool ok_ = true;
};

class RecordReader {
public:
    explicit RecordReader(PwElement e, int offset = 0) : e_(e), at_(offset) {}
    short i2() { const short v = short(e_.GetUserAreaInt(at_)); at_ += 2; return v; }
    int i4() { const int v = e_.GetUserAreaLong(at_); at_ += 4; return v; }
    double r8() { const double v = e_.GetUserAreaDouble(at_); at_ += 8; return v; }
    QString s()
    {
        QString v = e_.GetUserAreaStr(at_);
        at_ += 2 * int(v.size()) + 1;
        return v;
    }
    void skip(int n) { at_ += n; }
    int offset() const { return at_; }

private:
    PwElement e_;
    int at_;
};

// The record element of a named group; invalid for an empty name, a missing drawing or group.
inline PwElement RecordElementOf(PwDocument* pw, const QString& groupName)
{
    if (!pw || groupName.isEmpty())
        return PwElement();
    return pw->GroupRecordElement(groupName);
}
