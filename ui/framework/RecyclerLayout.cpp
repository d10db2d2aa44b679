/*
 * Lays out a grid inside a scroll view and fills just the part in view. Layout fixes the columns,
 * cell size and content length; DrawItems then works out the visible positions and has the adapter
 * bind a row object to each. Scrolling and resizing call DrawItems directly, while data changes
 * set a flag that the late update picks up. Nothing is drawn until a first layout has found room,
 * and a scroll asked for before then is replayed by Layout.
 */
#include "ui/framework/RecyclerLayout.h"

#include "platform/widgets/Canvas.h"
#include "platform/widgets/ScrollView.h"
#include "ui/framework/ListPanel.h"

namespace Nimbo::UI {
namespace {

// Of the remaining way, in each frame.
constexpr float kScrollShare = 0.18f;

} // namespace

RecyclerLayout::RecyclerLayout(ScrollView& scrollRect, const Settings& settings)
    : _scrollRect(scrollRect), _settings(settings)
{
    // The column count is a divisor in the row and cell arithmetic, so it may not be 0.
    _settings.columnCount = std::max(_settings.columnCount, 1);
}

RectTransform& RecyclerLayout::viewport() const
{
    return _scrollRect.viewport();
}

RectTransform& RecyclerLayout::content() const
{
    return _scrollRect.content();
}

void RecyclerLayout::SetAdapter(RecyclerAdapter& adapter)
{
    if (_adapter)
    {
        _adapter->onDataSetChanged.Remove(*this, &RecyclerLayout::OnDataSetChanged);
        for (SceneObject& child : content().object().children())
            child.Destroy();
        _items.clear();
    }
    _adapter = &adapter;
    adapter.onDataSetChanged.Add(*this, &RecyclerLayout::OnDataSetChanged);
    Layout();
    // Layout sets this too, but not when it returns early for lack of room.
    _childrenDirty = true;
}

void RecyclerLayout::ScrollToPosition(int position, bool smooth)
{
    if (_layoutDirty)
    {
        // One request is kept, so a later one replaces it.
        _waitingScroll = {position, smooth};
        return;
    }
    RefreshLayout();

    // Puts the middle of the row at the middle of the viewport. With cells of 40, spacing 10 and a
    // viewport of 400, row 10 gives 500 + (40 - 400) / 2 = 320. Near either end the clamp below
    // holds it within the scroll range.
    const float offset =
        pitch() * static_cast<float>(GetRow(position)) + (_cell[along()] - viewport().size()[along()]) / 2;
    const Rect range = _scrollRect.ScrollRange();
    Vec2 target = content().anchoredPosition();
    // Scrolling on moves the content up, to a larger y, or left, to a smaller x, hence the sign.
    target[along()] = std::clamp(along() == 1 ? offset : -offset, range.min[along()], range.max[along()]);

    _scrollRect.StopMovement();
    // A jump also clears an earlier smooth target, which would otherwise pull the content away
    // again in OnUpdate.
    _targetPosition = smooth ? std::optional(target) : std::nullopt;
    if (!smooth)
        content().SetAnchoredPosition(target);
}

int RecyclerLayout::GetDataCount() const
{
    return _adapter ? std::max(_adapter->GetCount(), 0) : content().object().childCount();
}

// The padding counts here, or the top row would vanish while that much of it still shows.
int RecyclerLayout::GetFirstVisibleRow() const
{
    // With padding 20, cells of 40 and spacing 10, a scroll of 55 gives 35 / 50, row 0, whose last
    // 5 units still show. Without the padding it would be row 1.
    return RowAt(scroll() - _settings.padding[along()]);
}

int RecyclerLayout::GetLastVisibleRow() const
{
    return RowAt(scroll() + viewport().size()[along()]);
}

RecyclerItem* RecyclerLayout::GetElementAt(int position) const
{
    const int index = position - _firstDrawn;
    return IsVisible(position) && index < std::ssize(_items) ? _items[index].get() : nullptr;
}

RecyclerItem* RecyclerLayout::GetElement(const std::function<bool(const RecyclerItem&)>& predicate) const
{
    const auto found = std::ranges::find_if(_items, [&](const auto& item) { return item && predicate(*item); });
    return found != _items.end() ? found->get() : nullptr;
}

void RecyclerLayout::OnWake()
{
    const bool vertical = _settings.orientation == Orientation::Vertical;
    content().SetAnchoring(vertical ? Anchoring::Top(0).WithPivot(Anchor::kTop)
                                    : Anchoring::Left(0).WithPivot(Anchor::kTopLeft));
    _scrollRect.SetVertical(vertical);
    _scrollRect.SetHorizontal(!vertical);

    _scrollRect.onValueChanged.Add(*this, &RecyclerLayout::DrawItems);
    // The player's own scroll cancels a smooth one, so the two do not fight over the position.
    _scrollRect.onPlayerScroll.Add(*this, [this] { _targetPosition.reset(); });
    viewport().onDimensionsChanged.Add(*this, &RecyclerLayout::OnDimensionsChange);
}

void RecyclerLayout::OnUpdate()
{
    if (!_targetPosition)
        return;
    // The content may have shrunk since the target was set.
    const Rect range = _scrollRect.ScrollRange();
    const Vec2 target = glm::clamp(*_targetPosition, range.min, range.max);
    // Each frame covers a share of what is left, 18 of 100 and then 14.76 of 82, so the way never
    // quite ends. It stops within the accuracy, without a final snap.
    if (glm::distance(content().anchoredPosition(), target) < SMOOTHNESS_ACCURACY)
        _targetPosition.reset();
    else
        content().SetAnchoredPosition(Lerp(content().anchoredPosition(), target, kScrollShare));
}

// Late, so that no row lasts into the next frame's input with an index that this frame took away.
void RecyclerLayout::OnLateUpdate()
{
    if (_childrenDirty)
        DrawItems();
}

void RecyclerLayout::OnDimensionsChange()
{
    // An adapter that has not started yet will ask for the layout itself.
    if (_layoutDirty && (_adapter || content().object().childCount() > 0))
        Layout();
    DrawItems();
}

float RecyclerLayout::breadth() const
{
    // Rounded because RefreshLayout compares it exactly, and a tiny drift in size should not cause
    // a new layout.
    return std::nearbyint(content().size()[across()]) - 2 * _settings.padding[across()];
}

int RecyclerLayout::RowAt(float offset) const
{
    // An empty list gives row 0. GetLastVisiblePosition then comes to -1, so nothing is drawn.
    return std::clamp(SaturatingCast<int>(offset / pitch()), 0, std::max(GetRowCount() - 1, 0));
}

void RecyclerLayout::RefreshLayout()
{
    if (GetDataCount() != _laidOutCount || breadth() != _laidOutBreadth)
        Layout();
}

void RecyclerLayout::Layout()
{
    const float room = breadth();
    if (room < 0 || (room == 0 && _settings.orientation == Orientation::Vertical))
        return;

    // Needed before GetRowCount below, which divides by it.
    _columns = CountColumns();
    _cell = _settings.cellSize;
    if (_cell[across()] <= 0)
        _cell[across()] =
            (room - static_cast<float>((_columns - 1) * _settings.columnSpacing)) / static_cast<float>(_columns);

    const auto rows = static_cast<float>(GetRowCount());
    Vec2 size{};
    // No spacing follows the last row: three rows of 40 with spacing 10 take 140, plus the padding
    // at both ends.
    size[along()] =
        2 * _settings.padding[along()] + std::max(pitch() * rows - static_cast<float>(_settings.rowSpacing), 0.0f);
    content().SetSizeDelta(size);

    // These and the cleared flag must come before the waiting scroll. ScrollToPosition would
    // otherwise store the request again, or lay out once more through RefreshLayout.
    _laidOutBreadth = room;
    _laidOutCount = GetDataCount();
    _layoutDirty = false;
    _childrenDirty = true;
    if (const std::optional<ScrollRequest> request = std::exchange(_waitingScroll, std::nullopt))
        ScrollToPosition(request->position, request->smooth);
    onLayout.Raise();
}

int RecyclerLayout::CountColumns() const
{
    const float cell = _settings.cellSize[across()];
    if (cell <= 0)
        return _settings.columnCount;
    const float gap = _settings.orientation == Orientation::Vertical ? static_cast<float>(_settings.columnSpacing) : 0;
    // The gap is added to the room because n cells have n - 1 gaps. A room of 300 with cells of 90
    // and gap 10 gives 310 / 100, so 3 columns.
    return std::max(1, SaturatingCast<int>((breadth() + gap) / (cell + gap)));
}

void RecyclerLayout::DrawItems()
{
    if (_layoutDirty)
        return;
    RefreshLayout();
    const int first = _adapter ? GetFirstVisiblePosition() : 0;
    const int last = _adapter ? GetLastVisiblePosition() : GetDataCount() - 1;
    // The exchange stands first so that the flag is cleared whether or not the range has changed.
    if (!std::exchange(_childrenDirty, false) && first == _firstDrawn && last == _lastDrawn)
        return;

    // Reads the old _firstDrawn, so it has to run before the new one is stored.
    RearrangeRows(first);
    _firstDrawn = first;
    _lastDrawn = last;
    for (int i = 0; first + i <= last; ++i)
    {
        if (i == std::ssize(_items))
            _items.emplace_back();
        // The adapter is handed the slot's present item, or null for a new slot, and whatever it
        // returns takes the slot.
        RecyclerItem* item =
            _adapter ? &_adapter->GetItem(first + i, _items[i].get()) : content().object().child(i).Get<RecyclerItem>();
        _items[i] = item;
        if (item == nullptr)
            continue;
        item->SetIndex(first + i);
        LayoutChild(*item);
    }

    // The limit is the data count, not the visible count. Spare rows within it are switched off
    // below and kept for reuse.
    RemoveItemsBeyond(GetDataCount());
    for (int i = last - first + 1; i < std::ssize(_items); ++i)
    {
        if (_items[i])
            _items[i]->object().SetActive(false);
    }
}

// Rows that stay in view keep their objects, and with them a press or a clip under way.
void RecyclerLayout::RearrangeRows(int first)
{
    // Going from first position 4 to 6, slots holding 4, 5, 6, 7 become 6, 7, 4, 5, and the last
    // two are bound to 8 and 9. After as many moves as there are items, each has been moved once,
    // so a longer jump needs no more.
    const int moves = std::min(std::abs(first - _firstDrawn), static_cast<int>(_items.size()));
    const bool forwards = first > _firstDrawn;
    for (int i = 0; i < moves; ++i)
    {
        std::ranges::rotate(_items, forwards ? _items.begin() + 1 : _items.end() - 1);
        if (const Handle<RecyclerItem>& moved = forwards ? _items.back() : _items.front())
        {
            moved->object().SetActive(false);
            moved->object().SetSiblingIndex(forwards ? content().object().childCount() : 0);
        }
    }
}

void RecyclerLayout::LayoutChild(const RecyclerItem& item) const
{
    const auto columns = static_cast<float>(_columns);
    // Room that the cells leave over is spread between the columns: 300 with three cells of 90
    // leaves gaps of 15, which puts column 1 at 105. A single column has no gap to divide by.
    const float gap = _columns > 1 ? (_laidOutBreadth - columns * _cell[across()]) / (columns - 1) : 0;
    Vec2 corner = _settings.padding;
    corner[along()] += pitch() * static_cast<float>(GetRow(item.index()));
    corner[across()] += (_cell[across()] + gap) * static_cast<float>(GetColumn(item.index()));

    RectTransform& element = item.rectTransform();
    element.SetAnchoring(Anchoring::At(Anchor::kTopLeft, {corner.x, -corner.y}, _cell).WithPivot(element.pivot()));
}

void RecyclerLayout::RemoveItemsBeyond(int count)
{
    while (std::ssize(_items) > count)
    {
        const Handle<RecyclerItem> item = _items.back();
        // Taken off the list before the adapter hears of it, so lookups made during the removal no
        // longer find it.
        _items.pop_back();
        if (!item || !_adapter)
            continue;
        // The panel may keep it on the screen for a clip, but its index means nothing any more.
        item->object().GetOrAdd<CanvasGroup>().SetBlocksRaycasts(false);
        _adapter->RemoveItem(*item);
    }
}

} // namespace Nimbo::UI
