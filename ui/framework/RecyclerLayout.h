// A scrolling grid that keeps only as many row objects as are in view, and binds them to other data as it scrolls.
#pragma once

#include "platform/widgets/RectTransform.h"

#include <functional>
#include <optional>
#include <vector>

namespace Nimbo {
class ScrollView;
}

namespace Nimbo::UI {

class RecyclerAdapter;

// On the root of a row's template.
class RecyclerItem : public Widget
{
public:
    // The data position that it shows.
    int index() const { return _index; }
    void SetIndex(int index) { _index = index; }
    // For the owning panel, to tell what it showed last.
    int id() const { return _id; }
    void SetId(int id) { _id = id; }

private:
    int _index = 0;
    int _id = 0;
};

using RecyclerItemEvent = Event<RecyclerItem&>;

// "Rows" follow each other along the scroll axis and "columns" lie across it, whichever way that is.
class RecyclerLayout final : public Component
{
public:
    enum class Orientation
    {
        Vertical,
        Horizontal
    };

    static constexpr float SMOOTHNESS_ACCURACY = 5;

    struct Settings
    {
        // Used when the cells stretch.
        int columnCount = 1;
        // With 0 across the scroll axis the cells stretch; otherwise as many columns are made as fit.
        Vec2 cellSize{0, 40};
        Orientation orientation = Orientation::Vertical;
        int rowSpacing = 0;
        int columnSpacing = 0;
        Vec2 padding{};
    };

    RecyclerLayout(ScrollView& scrollRect, const Settings& settings);

    Event<> onLayout;

    RecyclerAdapter* adapter() const { return _adapter.get(); }
    void SetAdapter(RecyclerAdapter& adapter);
    // The rows are bound again before this frame is drawn.
    void OnDataSetChanged() { _childrenDirty = true; }

    RectTransform& viewport() const;
    RectTransform& content() const;
    int columns() const { return _columns; }

    // Brings the row as near to the middle as the content allows. Asked before the first layout, it waits for that.
    void ScrollToPosition(int position, bool smooth);
    float GetScrollX() const { return -content().anchoredPosition().x; }
    float GetScrollY() const { return content().anchoredPosition().y; }

    // Without an adapter the items placed in the content are the data.
    int GetDataCount() const;
    int GetRowCount() const { return (GetDataCount() + _columns - 1) / _columns; }
    int GetRow(int index) const { return index / _columns; }
    int GetColumn(int index) const { return index % _columns; }

    int GetFirstVisibleRow() const;
    int GetLastVisibleRow() const;
    int GetFirstVisiblePosition() const { return GetFirstVisibleRow() * _columns; }
    int GetLastVisiblePosition() const { return std::min(GetDataCount(), (GetLastVisibleRow() + 1) * _columns) - 1; }
    bool IsRowVisible(int row) const { return _items.empty() || row <= GetLastVisibleRow(); }

    // These three go by what was drawn last.
    bool IsVisible(int position) const { return position >= _firstDrawn && position <= _lastDrawn; }
    RecyclerItem* GetElementAt(int position) const;
    RecyclerItem* GetElement(const std::function<bool(const RecyclerItem&)>& predicate) const;

private:
    struct ScrollRequest
    {
        int position = 0;
        bool smooth = false;
    };

    void OnWake() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDimensionsChange();

    // Indices into a Vec2.
    int along() const { return _settings.orientation == Orientation::Vertical ? 1 : 0; }
    int across() const { return 1 - along(); }
    float scroll() const { return along() == 1 ? GetScrollY() : GetScrollX(); }
    float pitch() const { return _cell[along()] + static_cast<float>(_settings.rowSpacing); }
    float breadth() const;
    int RowAt(float offset) const;

    void RefreshLayout();
    void Layout();
    int CountColumns() const;
    void DrawItems();
    void RearrangeRows(int first);
    void LayoutChild(const RecyclerItem& item) const;
    void RemoveItemsBeyond(int count);

    ScrollView& _scrollRect;
    Settings _settings;
    Handle<RecyclerAdapter> _adapter;
    // Item i shows position _firstDrawn + i. One that was handed over for removal is not among them, though it may
    // still be a child of the content while its clip plays.
    std::vector<Handle<RecyclerItem>> _items;
    int _firstDrawn = 0;
    int _lastDrawn = -1;

    int _columns = 2;
    Vec2 _cell{};
    float _laidOutBreadth = 0;
    int _laidOutCount = 0;
    bool _layoutDirty = true;
    bool _childrenDirty = false;

    std::optional<ScrollRequest> _waitingScroll;
    std::optional<Vec2> _targetPosition;
};

} // namespace Nimbo::UI
