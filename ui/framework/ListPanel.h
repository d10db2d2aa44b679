// A window that is the data of a recycler list, and the adapter between the two:
//
//   ScrollView& view = AddScrollView(card, "List", Anchoring::Fill());
//   auto& layout = view.object().Add<RecyclerLayout>(view, RecyclerLayout::Settings{.cellSize = {0, 200}});
//   view.object().Add<RecyclerAdapter>(layout, panel, rowTemplate);
#pragma once

#include "platform/scene/Template.h"
#include "ui/framework/Panel.h"
#include "ui/framework/RecyclerLayout.h"

namespace Nimbo::UI {

// The list is drawn again when the panel is shown and on every self-update.
class ListPanel : public Panel
{
public:
    using Panel::Panel;

    RecyclerAdapter* dataAdapter() const { return _dataAdapter.get(); }
    void SetDataAdapter(RecyclerAdapter& adapter);
    void ScrollTo(int index);

    virtual void OnCreateItem(RecyclerItem& item) = 0;
    // Fills the row for its index.
    virtual void OnUpdateItem(RecyclerItem& item) = 0;
    virtual int GetDataCount() const = 0;
    // Once for each row that is left over. It takes no more input; destroy it, now or after a clip.
    virtual void OnRemoveItem(RecyclerItem& item) { item.object().Destroy(); }

protected:
    // Overrides call these.
    void OnAfterShow() override { NotifyDataSetChanged(); }
    void UpdateSelf() override { NotifyDataSetChanged(); }

    void NotifyDataSetChanged() const;

private:
    Handle<RecyclerAdapter> _dataAdapter;
};

class RecyclerAdapter final : public Component
{
public:
    // Also becomes the panel's adapter.
    RecyclerAdapter(RecyclerLayout& layout, ListPanel& panel, Template<RecyclerItem> itemPrefab);

    Event<> onDataSetChanged;

    RecyclerLayout& layout() const { return _layout; }

    // Binds the cached row, or else a new one, to the position.
    RecyclerItem& GetItem(int position, RecyclerItem* cached);
    RecyclerItem& CreateView(int position);
    void RemoveItem(RecyclerItem& item) { _panel.OnRemoveItem(item); }
    int GetCount() const { return _panel.GetDataCount(); }
    void OnDataSetChanged() const { onDataSetChanged.Raise(); }
    void SctollToItem(int index) { _layout.ScrollToPosition(index, true); }

private:
    void OnStart() override { _layout.SetAdapter(*this); }

    RecyclerLayout& _layout;
    ListPanel& _panel;
    Template<RecyclerItem> _itemPrefab;
};

} // namespace Nimbo::UI
