#include "tests/content/monetisation/MonetisationTest.h"

#include "platform/widgets/Widgets.h"

namespace Nimbo::Content {

bool MonetisationTest::ReturnToPlay()
{
    const auto skipWelcome = [] {
        if (core().lifecycle.state() == LifecycleManager::State::WelcomeBack)
            core().lifecycle.OnWelcomeScreenDone();
        return isPlaying();
    };
    return RunUntil(skipWelcome, 30s);
}

SceneObject& MonetisationTest::Find(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    SceneObject* found = nullptr;
    if (slash != std::string_view::npos)
    {
        found = Find(path.substr(0, slash)).FindChild(path.substr(slash + 1));
    }
    else
    {
        for (const Canvas* canvas : InPlay<Canvas>())
            found = found != nullptr ? found : canvas->object().FindChild(path);
    }
    if (found == nullptr)
        throw std::runtime_error("There is no " + std::string(path));
    return *found;
}

std::string MonetisationTest::TextOf(std::string_view path)
{
    std::string text;
    for (const Label* label : Find(path).GetAllInChildren<Label>())
        text += (text.empty() ? "" : " ") + label->text();
    return text;
}

void MonetisationTest::Tap(std::string_view path, int times)
{
    const RectTransform& element = *Find(path).Get<RectTransform>();
    if (const ScrollView* view = element.object().GetInParents<ScrollView>())
    {
        const Rect window = view->viewport().ScreenRect();
        const float pixelsToUnits = view->viewport().size().y / window.size().y;
        const float shift = (window.center().y - element.ScreenRect().center().y) * pixelsToUnits;
        const Rect range = view->ScrollRange();
        view->content().SetAnchoredPosition(
            glm::clamp(view->content().anchoredPosition() + Vec2(0, shift), range.min, range.max));
        Step(2);
    }
    const Vec2 position = element.ScreenRect().center();
    for (int i = 0; i < times; ++i)
        host().Tap(position);
    RunFor(0.5s);
}

void MonetisationTest::WatchAd(const std::string& window)
{
    Tap(window + "/WatchAd");
    RunFor(TimeSpan::FromSeconds(LocalAdService::kAdSeconds));
    Tap("TestAd/Ad.Collect");
}

} // namespace Nimbo::Content
