#pragma once
// An option strip a command docks over the drawing from Execute to its end; released and freed
// when the command ends or is dropped.
#include "envdialogs/mdlDialogHost.h"

#include <QPointer>

template <typename T>
class DockedStrip {
public:
    DockedStrip() = default;
    DockedStrip(const DockedStrip&) = delete;
    DockedStrip& operator=(const DockedStrip&) = delete;
    ~DockedStrip() { close(); }

    T* open()
    {
        close();
        bar_ = new T();
        mdlDialogHost::DockDialog(bar_, 0);
        return bar_;
    }
    void close()
    {
        if (bar_) {
            mdlDialogHost::ReleaseDockedDialog();
            delete bar_.data();
        }
        bar_ = nullptr;
    }
    T* get() const { return bar_; }
    T* operator->() const { return bar_; }
    explicit operator bool() const { return !bar_.isNull(); }

private:
    QPointer<T> bar_;
};
