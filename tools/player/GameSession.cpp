/*
 * Brings the game up on a fake clock, drives it frame by frame and reaches into its scenes by
 * path. A session is a runtime with a headless host on top, both made by Launch and dropped by
 * Quit. Loading runs in FinishLoading, so whatever must hold from the first frame is set between
 * the two calls.
 */
#include "tools/player/GameSession.h"

#include "content/tutorial/Tutorial.h"
#include "game/core/AirportLoader.h"
#include "game/core/GameSettings.h"
#include "game/model/GameData.h"
#include "platform/widgets/Widgets.h"

namespace Nimbo::Content {

void GameSession::Start()
{
    Launch();
    assets().settings.SetLegalAgreement(true);
    FinishLoading();
}

void GameSession::StartAt(int airportIndex)
{
    Launch();
    assets().settings.SetLegalAgreement(true);
    // The airport is written before the first frame runs, so loading already finds it.
    assets().data.prestigeState.currentAirport.level = airportIndex;
    FinishLoading();
}

void GameSession::Launch()
{
    _runtime.emplace(clock, Runtime::Options{.seed = seed, .lockstep = true});
    InstallGame(*_runtime, installation);
    if (skipTutorial)
        SkipTutorial(assets().data);
    _host.emplace(*_runtime, clock, display);
}

void GameSession::FinishLoading()
{
    // One frame runs first so that a loading screen that was only asked for can appear. Without it
    // isLoading would be false at once and the wait would end too early.
    Step();
    if (!RunUntil([] { return !isLoading(); }, 30s))
        throw std::runtime_error("The loading screen never went away");
}

void GameSession::Quit()
{
    if (_runtime)
        _runtime->NotifyQuit();
    // The host was built on the runtime, so it goes first. Resetting an empty optional does
    // nothing, which lets Quit be called without a launch.
    _host.reset();
    _runtime.reset();
}

void GameSession::Restart(TimeSpan away)
{
    Quit();
    clock.Advance(away);
    Start();
}

bool GameSession::isLoading()
{
    return Runtime::current().scenes().Find(AirportLoader::NAME) != nullptr;
}

SceneObject& GameSession::Find(std::string_view path)
{
    SceneObject* found = TryFind(path);
    if (found == nullptr)
        throw std::runtime_error("There is no " + std::string(path));
    return *found;
}

SceneObject* GameSession::TryFind(std::string_view path)
{
    if (const std::size_t slash = path.rfind('/'); slash != std::string_view::npos)
    {
        // The path is split at its last slash: "ShopWindow/cash_small/Buy" looks up
        // "ShopWindow/cash_small" first and then its child "Buy". The first name alone is sought
        // in the canvases, and the first canvas that has it wins.
        SceneObject* parent = TryFind(path.substr(0, slash));
        return parent != nullptr ? parent->FindChild(path.substr(slash + 1)) : nullptr;
    }
    for (const Canvas* canvas : Runtime::current().scenes().FindAll<Canvas>())
    {
        if (SceneObject* found = canvas->object().FindChild(path))
            return found;
    }
    return nullptr;
}

std::string GameSession::TextOf(std::string_view path)
{
    std::string text;
    for (const Label* label : Find(path).GetAllInChildren<Label>())
        text += (text.empty() ? "" : " ") + label->text();
    return text;
}

void GameSession::Tap(std::string_view path, int times)
{
    const RectTransform& element = *Find(path).Get<RectTransform>();
    if (const ScrollView* view = element.object().GetInParents<ScrollView>())
    {
        const Rect window = view->viewport().ScreenRect();
        const float pixelsToUnits = view->viewport().size().y / window.size().y;
        // Screen pixels become the content's units: with a viewport of 400 pixels and 800 units,
        // an element 50 pixels below the middle moves the list by 100 units. The clamp keeps the
        // list in range, so an element near its end may stay off centre.
        const float shift = (window.center().y - element.ScreenRect().center().y) * pixelsToUnits;
        const Rect range = view->ScrollRange();
        view->content().SetAnchoredPosition(
            glm::clamp(view->content().anchoredPosition() + Vec2(0, shift), range.min, range.max));
        Step(2);
    }
    // Read only after the scroll and its two frames, since the element has moved by then.
    const Vec2 position = element.ScreenRect().center();
    for (int i = 0; i < times; ++i)
        host().Tap(position);
    RunFor(0.5s);
}

} // namespace Nimbo::Content
