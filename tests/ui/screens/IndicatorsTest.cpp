/*
 * Checks that the prestige indicator passes on at most one progress value per frame. Values sent
 * through the connector are held until the next frame, when the last of them reaches the bar; the
 * bar keeps a list of what it was given.
 */
#include "ui/screens/Indicators.h"

#include "platform/widgets/Widgets.h"
#include "tests/support/RuntimeTest.h"

namespace Nimbo::UI {
namespace {

// Notes every progress that it is given.
class NotedProgressBar final : public AbsProgressBar
{
public:
    NotedProgressBar() : AbsProgressBar(nullptr) {}

    float progress() const override { return shown.empty() ? 0 : shown.back(); }
    void SetProgress(float progress) override { shown.push_back(progress); }

    std::vector<float> shown;
};

using IndicatorsTest = RuntimeTest;

TEST_F(IndicatorsTest, ThePrestigeBarShowsTheLastProgressOfEachFrame)
{
    auto& connector = runtime.MakeAsset<PrestigeConnector>();
    SceneObject& hud = AddObject("Prestige");
    Button& button = AddButton(hud, "Prestige", Anchoring::Fill(), {});
    auto& stars = hud.Add<StarProgressBar>(std::vector<Selectable*>{}, nullptr);
    auto& bar = hud.Add<NotedProgressBar>();
    hud.Add<PrestigeIndicator>(connector, button, stars, bar);
    Step();

    for (const float progress : {0.1f, 0.2f, 0.3f})
        connector.OnNextPrestigeProgress(progress);
    // Nothing may reach the bar within the call itself.
    EXPECT_TRUE(bar.shown.empty());
    Step();
    EXPECT_THAT(bar.shown, testing::ElementsAre(0.3f));
    // A frame without news must not set the bar again, or 0.3 would stand twice in the final list.
    Step();
    connector.OnNextPrestigeProgress(0.4f);
    Step();
    EXPECT_THAT(bar.shown, testing::ElementsAre(0.3f, 0.4f));
}

} // namespace
} // namespace Nimbo::UI
