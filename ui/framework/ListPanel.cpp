/*
 * Connects a window to a recycler list. The adapter registers itself with the panel on
 * construction and asks it for the row count and contents, while the panel sends scroll and
 * data-change requests back, which do nothing without an adapter.
 */
#include "ui/framework/ListPanel.h"

namespace Nimbo::UI {

void ListPanel::SetDataAdapter(RecyclerAdapter& adapter)
{
    _dataAdapter = &adapter;
}

void ListPanel::ScrollTo(int index)
{
    if (_dataAdapter)
        _dataAdapter->SctollToItem(index);
}

void ListPanel::NotifyDataSetChanged() const
{
    if (_dataAdapter)
        _dataAdapter->OnDataSetChanged();
}

RecyclerAdapter::RecyclerAdapter(RecyclerLayout& layout, ListPanel& panel, Template<RecyclerItem> itemPrefab)
    : _layout(layout), _panel(panel), _itemPrefab(std::move(itemPrefab))
{
    panel.SetDataAdapter(*this);
}

RecyclerItem& RecyclerAdapter::GetItem(int position, RecyclerItem* cached)
{
    RecyclerItem& item = cached != nullptr ? *cached : CreateView(position);
    // A cached row skips OnCreateItem, so whatever depends on the position belongs in
    // OnUpdateItem.
    if (cached == nullptr)
        _panel.OnCreateItem(item);
    item.SetIndex(position);
    item.object().SetActive(true);
    _panel.OnUpdateItem(item);
    return item;
}

RecyclerItem& RecyclerAdapter::CreateView(int position)
{
    RecyclerItem& item = _itemPrefab.Instantiate({.parent = &_layout.content().object()});
    item.SetIndex(position);
    return item;
}

} // namespace Nimbo::UI
