#pragma once
// The toolbox catalogue of each work kind: every toolbox button of the work kind's menu sets,
// with its part options, for the pickers and the pipe and part commands.
#include <QString>
#include <QVector>
#include <array>

class QWidget;

namespace mdlToolboxCatalog {

constexpr int kMaxCatalogEntries = 600;
constexpr int kCatalogOptions = 22;

struct CatalogOption {
    std::array<int, kCatalogOptions> Present{};
    std::array<QString, kCatalogOptions> Text{};
    int OptionType = 0;
    int OptionCount = 0;
};

struct CatalogEntry {
    QString Name;
    int Kind = 0;          // 1 part or riser placement, 2 main pipe, 0 other
    int CommandNumber = 0;
    QString Page;          // the toolbox the entry came from
    QString KindText;
    CatalogOption Option;
};

QVector<CatalogEntry>& Catalog(int workKind);
int CatalogKindOf(int command);

// Reads the toolboxes named by the work kind's menu sets (workKind -1 = current; boxName ""
// = all; page -1 = every page), with a progress window over the given parent.
bool LoadToolboxCatalog(QWidget* progressParent = nullptr, int workKind = -1, const QString& boxName = {}, int page = -1);

// Exact name in the current work kind's catalogue.
bool FindCatalogEntry(const QString& name, CatalogOption& option);
bool FindCatalogEntry(const QString& name, CatalogEntry& entry);

// index < 0: look the name up and return its index through `index`; otherwise the kind text of
// entry `index`: "変無" 0, "変有" 1, "定無" 2, "定有" 3, "役物" 4 (the last one found wins), 0 else.
int GetCatalogTextKind(const QString& name, int& index);

// mode 0: first code that is neither "KJ" nor "KJK"; mode 1: the first that is.
QString PickSumpKindCode(int mode, const QString& codes);

} // namespace mdlToolboxCatalog
