#pragma once
// A name many elements share (their group): one copy of each distinct text for the whole
// program, so an element carries a pointer instead of a string of its own.
#include <QString>

namespace pw {

class Name {
public:
    Name() = default;
    Name(const QString& s) : p_(intern(s)) {}
    Name& operator=(const QString& s)
    {
        p_ = intern(s);
        return *this;
    }
    operator const QString&() const { return str(); }
    const QString& str() const { return p_ ? *p_ : empty(); }
    bool isEmpty() const { return p_ == nullptr; }
    qsizetype size() const { return str().size(); }
    void clear() { p_ = nullptr; }
    friend bool operator==(const Name& a, const Name& b) { return a.p_ == b.p_; }
    friend bool operator==(const Name& a, const QString& b) { return a.str() == b; }

private:
    static const QString* intern(const QString& s);
    static const QString& empty();
    const QString* p_ = nullptr;  // null for the empty name
};

} // namespace pw
