#include "Exgrid.h"

#include <algorithm>

void TExGrid::InitializeHistory(int size)
{
    hist.assign(std::max(size, 0), TGridHistoryItem());
    histidx = histprev = histcnt = histmax = 0;
    FEnableHistory = size > 0;
}

int TExGrid::HistoryAdd(TGridEditType etype, bool grp, const TGridRect& rect, const QString& str,
                        const QString& msg)
{
    const int len = int(hist.size());
    if (!FEnableHistory || histidx >= len)
        return 0;
    Modified = true;
    FEnableHistory = false;
    if (histmax > 0 && hist[histprev].etype == GRID_SELECT && etype == GRID_SELECT) {
        FEnableHistory = true;
        return 0;
    }
    TGridHistoryItem& it = hist[histidx];
    it.rect = rect;
    it.str.clear();
    if (etype == GRID_ETC)
        it.str = str;
    else if (etype == GRID_CHANGECELL)
        it.str = Cells(rect.Left, rect.Top);
    else if (etype == GRID_CHANGE) {
        if (!it.grid) {
            it.grid = std::make_shared<TExGrid>(nullptr, CellsOnly{});
            it.grid->InitializeForm();
        }
        const int w = std::max(1, rect.Right - rect.Left + 1), h = std::max(1, rect.Bottom - rect.Top + 1);
        it.grid->SetFixedCols(0);
        it.grid->SetFixedRows(0);
        it.grid->Clear();
        it.grid->SetSize(w, h);
        it.grid->Copy(0, 0, -1, -1, this, rect.Left, rect.Top, rect.Right, rect.Bottom);
    }
    // A serial number, not the item count: the count stops growing once the ring is full,
    // which would make every later item one group.
    it.grp = (grp && histcnt > 0) ? hist[histprev].grp : ++m_grpSerial;
    it.msg = msg;
    it.etype = etype;
    histprev = histidx;
    if (histcnt < len)
        ++histcnt;
    histidx = (histidx + 1) % len;
    histmax = histcnt;
    FEnableHistory = true;
    return histidx;
}

void TExGrid::swapBlock(TGridHistoryItem& it)
{
    TExGrid* snap = it.grid.get();
    if (!snap)
        return;
    const int l = it.rect.Left, t = it.rect.Top;
    TExGrid saved(nullptr, CellsOnly{});
    saved.InitializeForm();
    saved.SetFixedCols(0);
    saved.SetFixedRows(0);
    saved.SetSize(snap->ColCount(), snap->RowCount());
    saved.Copy(0, 0, -1, -1, this, l, t, l + snap->ColCount() - 1, t + snap->RowCount() - 1);
    Copy(l, t, -1, -1, snap, 0, 0, -1, -1);
    snap->CopyAll(&saved);
    SetSelection({l, t, std::min(ColCount() - 1, l + snap->ColCount() - 1),
                  std::min(RowCount() - 1, t + snap->RowCount() - 1)});
}

void TExGrid::replayUndo(TGridHistoryItem& it)
{
    const TGridRect& r = it.rect;
    switch (it.etype) {
    case GRID_CHANGECELL: {
        const QString cur = Cells(r.Left, r.Top);
        SetCells(r.Left, r.Top, it.str);
        it.str = cur;
        Select(r.Left, r.Top, r.Left, r.Top);
        break;
    }
    case GRID_CHANGE: swapBlock(it); break;
    case GRID_MOVE:
        if (r.Left != r.Right)
            ColMove(r.Right, r.Left);
        if (r.Top != r.Bottom)
            RowMove(r.Bottom, r.Top);
        break;
    case GRID_SIZE:
        if (r.Right < 0)
            ColInsert(r.Left, -r.Right);
        else if (r.Right > 0)
            ColDelete(r.Left, r.Right);
        if (r.Bottom < 0)
            RowInsert(r.Top, -r.Bottom);
        else if (r.Bottom > 0)
            RowDelete(r.Top, r.Bottom);
        break;
    case GRID_SELECT: {
        const TGridRect cur = Selection();
        SetSelection(it.rect);
        it.rect = cur;
        break;
    }
    default: break;
    }
}

void TExGrid::replayRedo(TGridHistoryItem& it)
{
    const TGridRect& r = it.rect;
    switch (it.etype) {
    case GRID_CHANGECELL:
    case GRID_SELECT: replayUndo(it); break;
    case GRID_CHANGE: swapBlock(it); break;
    case GRID_MOVE:
        if (r.Left != r.Right)
            ColMove(r.Left, r.Right);
        if (r.Top != r.Bottom)
            RowMove(r.Top, r.Bottom);
        break;
    case GRID_SIZE:
        if (r.Right < 0)
            ColDelete(r.Left, -r.Right);
        else if (r.Right > 0)
            ColInsert(r.Left, r.Right);
        if (r.Bottom < 0)
            RowDelete(r.Top, -r.Bottom);
        else if (r.Bottom > 0)
            RowInsert(r.Top, r.Bottom);
        break;
    default: break;
    }
}

int TExGrid::Undo()
{
    const int len = int(hist.size());
    if (EditMode || !FEnableHistory || histcnt == 0 || len == 0)
        return 0;
    for (;;) {
        histidx = (histidx - 1 + len) % len;
        histprev = (histidx - 1 + len) % len;
        --histcnt;
        FEnableHistory = false;
        const int left = LeftCol(), top = TopRow();
        replayUndo(hist[histidx]);
        SetLeftCol(left);
        SetTopRow(top);
        FEnableHistory = true;
        if (histcnt == 0) {
            Repaint();
            break;
        }
        if (hist[histprev].grp != hist[histidx].grp)
            break;
    }
    return histidx;
}

int TExGrid::Redo()
{
    const int len = int(hist.size());
    if (EditMode || !FEnableHistory || histcnt >= histmax || len == 0)
        return 0;
    for (;;) {
        FEnableHistory = false;
        const int left = LeftCol(), top = TopRow();
        replayRedo(hist[histidx]);
        histprev = histidx;
        histidx = (histidx + 1) % len;
        ++histcnt;
        SetLeftCol(left);
        SetTopRow(top);
        FEnableHistory = true;
        if (histcnt >= histmax) {
            Repaint();
            break;
        }
        if (hist[histidx].grp != hist[histprev].grp)
            break;
    }
    return histidx;
}
