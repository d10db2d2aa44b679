/*
 * Drives a recycling list with real taps, wheel turns and drags, and reads back which data index
 * each row answers with. ShowList hangs a scroll view, a layout and an adapter on the panel, while
 * NumberList supplies the count and notes what is created, removed and clicked. Layout sizes and
 * scroll offsets are in canvas units, taps and centres in pixels, with two units to a pixel.
 * Screen y grows upwards, so the first row has the highest y.
 */
#include "tests/support/CanvasTest.h"
#include "ui/framework/ListPanel.h"

namespace Nimbo::UI {
namespace {

using testing::ElementsAre;

// It keeps removed rows on the screen, as a list with a hiding clip does.
struct NumberList final : ListPanel
{
    void OnCreateItem(RecyclerItem& item) override
    {
        ++created;
        // The index is read at the click and not captured here, because one row object serves
        // different indices as the list scrolls.
        item.object().Get<Button>()->onClick.Add(*this, [this, &item] { clicked.push_back(item.index()); });
    }
    void OnUpdateItem(RecyclerItem& item) override { EXPECT_LT(item.index(), count); }
    int GetDataCount() const override { return count; }
    void OnRemoveItem(RecyclerItem& /*item*/) override { ++removed; }

    void SetCount(int value)
    {
        count = value;
        NotifyDataSetChanged();
    }

    int count = 0;
    int created = 0;
    int removed = 0;
    std::vector<int> clicked;
};

// The list fills the lowest 250 pixels of the screen: five rows of 50.
class RecyclerTest : public CanvasTest
{
protected:
    RecyclerLayout& ShowList(int count, const RecyclerLayout::Settings& settings = {.cellSize = {0, 100}})
    {
        const Template<RecyclerItem> row("Row", [](SceneObject& object) {
            object.Add<RecyclerItem>();
            object.Add<Button>(&object.Add<Image>(BoxStyle()));
        });
        ScrollView& view = AddScrollView(list.object(), "List", Anchoring::Bottom(500));
        auto& layout = view.object().Add<RecyclerLayout>(view, settings);
        view.object().Add<RecyclerAdapter>(layout, list, row);
        list.count = count;
        list.Show({});
        return layout;
    }

    std::vector<int> TapEveryRow()
    {
        // Centres of the five rows from the top down: the top row covers y 200 to 250.
        for (const float y : {225.0f, 175.0f, 125.0f, 75.0f, 25.0f})
            host.Tap({270, y});
        return std::exchange(list.clicked, {});
    }

    void Wheel(float notches)
    {
        // The mouse has to be over the list before the wheel turns; the two seconds let the
        // scrolling settle.
        Runtime::Service<Input>().QueueMouseMove({270, 100});
        Runtime::Service<Input>().QueueScroll({0, notches});
        RunFor(2s);
    }

    NumberList& list = AddElement(root, "Panel").Add<NumberList>();
};

TEST_F(RecyclerTest, AFewRowObjectsServeALongList)
{
    ShowList(1000);
    Step();
    EXPECT_THAT(TapEveryRow(), ElementsAre(0, 1, 2, 3, 4));
    // At 140 units a notch this asks for 700000 units of a content of 100000, so the list has to
    // stop at its end.
    Wheel(-5000);
    EXPECT_THAT(TapEveryRow(), ElementsAre(995, 996, 997, 998, 999));
    Wheel(5); // 700 units
    EXPECT_THAT(TapEveryRow(), ElementsAre(988, 989, 990, 991, 992));
    EXPECT_LE(list.created, 7);
}

TEST_F(RecyclerTest, ShrinkingLeavesNoDeadRowAndGrowingCanBeScrolledTo)
{
    ShowList(20);
    Step();
    Wheel(-100);
    list.SetCount(17);
    Step();
    EXPECT_THAT(TapEveryRow(), testing::Each(testing::Lt(17)));

    // Repeating the same count must not remove a row twice, so removals stay at all created rows
    // less the two still in use.
    for (int i = 0; i < 3; ++i)
    {
        list.SetCount(2);
        RunFor(1s);
    }
    EXPECT_THAT(TapEveryRow(), ElementsAre(0, 1));
    EXPECT_EQ(list.removed, list.created - 2);

    list.SetCount(30);
    Step();
    Wheel(-100);
    EXPECT_THAT(TapEveryRow(), ElementsAre(25, 26, 27, 28, 29));
    list.SetCount(0);
    Step();
    EXPECT_EQ(list.removed, list.created);
}

TEST_F(RecyclerTest, ScrollTargetsCentreTheRowWithinTheContent)
{
    RecyclerLayout& layout = ShowList(20);
    list.ScrollTo(10); // Before the first layout.
    RunFor(2s);
    // Row 10 spans 1000 to 1100; its centre, 1050, less half of the 500 units in view gives 800.
    EXPECT_NEAR(layout.GetScrollY(), 800, RecyclerLayout::SMOOTHNESS_ACCURACY);

    // Row 1 would need -100 and is held at 0. Row 19 of 20 would need 1700 but the content ends at
    // 2000 - 500 = 1500. Three rows are shorter than the view and cannot scroll.
    for (const auto& [count, position, expected] : {std::tuple(20, 1, 0), {20, 19, 1500}, {40, 39, 3500}, {3, 2, 0}})
    {
        list.SetCount(count);
        layout.ScrollToPosition(position, false);
        EXPECT_FLOAT_EQ(layout.GetScrollY(), expected) << position << " of " << count;
    }
}

TEST_F(RecyclerTest, AGridFitsItsColumnsToTheWidthAsThatChanges)
{
    RecyclerLayout& layout =
        ShowList(9, {.cellSize = {320, 100}, .rowSpacing = 20, .columnSpacing = 40, .padding = {20, 10}});
    Step();
    // Three columns take 3 x 320 + 2 x 40 = 1040 units, exactly the 1080 of the width less 20 of
    // padding on both sides.
    EXPECT_EQ(layout.columns(), 3);
    EXPECT_EQ(CenterOf(*layout.GetElementAt(5)), Vec2(450, 160));

    // Two units less no longer hold three columns. Element 5 moves to the third row, and its
    // column ends at the right padding: 1 + 1078 - 20 - 160 = 899 units, or 449.5 pixels.
    list.object().Get<RectTransform>()->SetSizeDelta({-2, 0});
    Step();
    EXPECT_EQ(layout.columns(), 2);
    EXPECT_EQ(CenterOf(*layout.GetElementAt(5)), Vec2(449.5f, 100));
}

TEST_F(RecyclerTest, AHorizontalListIsDraggedSideways)
{
    RecyclerLayout& layout =
        ShowList(10, {.cellSize = {400, 0}, .orientation = RecyclerLayout::Orientation::Horizontal});
    Step();
    host.Drag({500, 100}, {100, 100});
    EXPECT_GT(layout.GetScrollX(), 700);
    layout.ScrollToPosition(9, false);
    Step();
    // The content ends at 4000 - 1080 = 2920 units, so the centre of the last cell, 3800, shows at
    // 880 units, or 440 pixels.
    EXPECT_LT(glm::distance(CenterOf(*layout.GetElementAt(9)), Vec2(440, 125)), 0.01f);
    EXPECT_EQ(layout.GetElementAt(0), nullptr);
}

} // namespace
} // namespace Nimbo::UI
