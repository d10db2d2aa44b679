/*
 * Feeds the optimizer frames of a chosen length and checks which reductions it makes, read back
 * from its info log lines. The camera and the screen outlast each Optimize call, so a second call
 * in a test starts from the screen size that the first one left.
 */
#include "game/core/PerformanceOptimizer.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "tests/support/RuntimeTest.h"

namespace Nimbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PerformanceOptimizerTest : public RuntimeTest
{
protected:
    // Runs a new airport's optimizer to its end, and gives the reductions that it applied.
    std::vector<std::string> Optimize(const std::function<float()>& frameRate)
    {
        auto& optimizer = AddObject().Add<PerformanceOptimizer>();
        int finished = 0;
        optimizer.onOptimizationDone.Add([&] { ++finished; });
        optimizer.Optimize();
        // The rate is asked for anew each frame, so a test can let it rise once a reduction has
        // taken effect.
        for (int frame = 0; frame < 200; ++frame)
            Step(1, 1 / frameRate());
        EXPECT_EQ(finished, 1);

        constexpr std::string_view kPrefix = "Optimization applied: ";
        std::vector<std::string> applied;
        for (const std::string& line : log.Take(LogLevel::Info))
        {
            if (line.starts_with(kPrefix))
                applied.push_back(line.substr(kPrefix.size()));
        }
        return applied;
    }

    Camera& camera = AddObject().Add<Camera>();
    Screen& screen = Runtime::Service<Screen>();
};

TEST_F(PerformanceOptimizerTest, GivesUpOnlyAsMuchAsItTakes)
{
    EXPECT_THAT(Optimize([] { return 58; }), IsEmpty());
    // 50 fps with post processing, 60 without: the first reduction is enough and the shadows stay.
    EXPECT_THAT(Optimize([&] { return camera.settings().postProcessing ? 50 : 60; }),
                ElementsAre("post processing off"));
    EXPECT_TRUE(camera.settings().shadows);
}

TEST_F(PerformanceOptimizerTest, ASlowDeviceLosesEverythingButTheNextAirportShrinksNoFurther)
{
    EXPECT_THAT(Optimize([] { return 30; }), ElementsAre("post processing off", "resolution down to 432x768",
                                                         "no shadows", "resolution down to 360x640"));
    EXPECT_FALSE(camera.settings().shadows);

    // The screen is already at 640 lines, so only the camera's reductions are applied.
    EXPECT_THAT(Optimize([] { return 30; }), ElementsAre("post processing off", "no shadows"));
    EXPECT_EQ(screen.height(), 640);
}

TEST_F(PerformanceOptimizerTest, WithFrameTimingsOnlyTheWorldIsDrawnSmaller)
{
    // The steps run at 60 fps, so it is the reported 25 ms that shrinks the render scale, while
    // the screen keeps its 960 lines.
    screen.ReportFrameMilliseconds(25);
    Optimize([] { return 60; });
    EXPECT_FLOAT_EQ(screen.renderScale(), 1 / 1.5f);
    EXPECT_EQ(screen.height(), 960);
}

} // namespace
} // namespace Nimbo
