#pragma once
// The control clipboard: figures carried between the drawing controls of one process. It is a
// private buffer, not the system clipboard, so the many internal copy-and-paste steps of the
// commands never overwrite what the user put on the system clipboard.

#include "PwTypes.h"

#include <vector>

class PwDocument;

class PwClipboard {
public:
    // Copies the elements with their group records and the definitions of the parts they place.
    static bool copy(const PwDocument& doc, int nCount, const std::vector<int>& nos, double baseX, double baseY);
    // Pastes with the copy's base point moved to (baseX, baseY), turned, scaled and mirrored.
    // curLayer puts everything on the current layer; group keeps the group names; addGroup brings
    // the group records of groups the drawing does not have yet; addPart brings part definitions
    // the drawing lacks.
    static bool paste(PwDocument& doc, double baseX, double baseY, double angle, double scale, bool rev,
                      bool curLayer, bool group, bool addGroup, bool addPart);
    static bool available();
    static void empty();

private:
    struct Data {
        std::vector<pw::Elm> elms;
        std::vector<pw::Elm> records;
        std::vector<pw::Elm> partDefs;
        double bx = 0, by = 0;
    };
    static Data& data();

public:
    // While it lives, an internal transfer may use the clipboard: what the user copied comes
    // back when it ends.
    class KeepContent {
    public:
        KeepContent() : saved_(data()) {}
        ~KeepContent() { data() = std::move(saved_); }
        KeepContent(const KeepContent&) = delete;
        KeepContent& operator=(const KeepContent&) = delete;

    private:
        Data saved_;
    };
};
