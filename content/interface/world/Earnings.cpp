// The coins that pop up over whatever earns them.
#include "content/interface/world/Steps.h"
#include "content/windows/kit/Displays.h"
#include "game/economy/Collectors.h"
#include "platform/animation/Ease.h"
#include "platform/animation/Motions.h"
#include "platform/base/Time.h"
#include "platform/render/Camera.h"
#include "ui/framework/UIController.h"
#include "ui/hud/Toasts.h"

namespace Nimbo::Content {
namespace {

constexpr float kToastTime = 1.2f;
constexpr float kToastRise = 70;
constexpr float kToastHeight = 4.5f;

// In units of the world canvas, wide enough for the longest figure.
const Vec2 kToastRoom{300, 70};

// A busy desk earns many times a second, and from afar a whole row of them has room for one toast. This adds up what
// comes in while an earlier toast is still in the way.
class Till final : public Component
{
public:
    Till(UI::CurrencyToastSpawner& toasts, const Canvas& canvas) : _toasts(toasts), _canvas(canvas) {}

    void Add(Component& place, currency amount)
    {
        if (amount.value() <= 0)
            return;
        const auto takings = std::ranges::find_if(
            _takings, [&](const Takings& other) { return other.place && AreClose(*other.place, place); });
        if (takings == _takings.end())
            _takings.push_back({&place, amount});
        else
            takings->amount = takings->amount + amount;
    }

private:
    static constexpr float kInterval = 1.1f;

    struct Takings
    {
        Handle<Component> place;
        currency amount;
        float wait = 0;
    };

    bool AreClose(const Component& one, const Component& other) const
    {
        const Camera& camera = *_canvas.worldCamera();
        const Vec3 here = camera.WorldToScreenPoint(one.transform().position());
        const Vec2 apart = Vec2(here) - Vec2(camera.WorldToScreenPoint(other.transform().position()));
        // A toast grows and shrinks with the zoom, within the canvas's bounds.
        const float perMetre =
            camera.WorldToScreenPoint(one.transform().position() + camera.transform().up()).y - here.y;
        const Canvas::Settings& settings = _canvas.settings();
        const float perUnit =
            std::clamp(perMetre * _canvas.transform().scale().y, settings.minApparentScale * _canvas.scaleFactor(),
                       settings.maxApparentScale * _canvas.scaleFactor());
        return glm::all(glm::lessThan(glm::abs(apart), kToastRoom * perUnit));
    }

    void OnUpdate() override
    {
        for (Takings& takings : _takings)
        {
            takings.wait -= Time::deltaTime();
            if (takings.wait > 0 || takings.amount.value() == 0 || !takings.place)
                continue;
            _toasts.Spawn(*takings.place, std::exchange(takings.amount, currency()));
            takings.wait = kInterval;
        }
        std::erase_if(_takings, [](const Takings& takings) { return takings.wait <= 0; });
    }

    UI::CurrencyToastSpawner& _toasts;
    const Canvas& _canvas;
    std::vector<Takings> _takings;
};

void Rise(SceneObject& body, float progress)
{
    body.transform().SetLocalPosition({0, kToastRise * Eased(Ease::OutQuad, progress), 0});
    body.transform().SetLocalScale(Vec3(Eased(Ease::OutBack, Clamp01(progress * 7))));
    body.Get<CanvasGroup>()->SetAlpha((1 - progress) * 4);
}

} // namespace

void BuildCoinToast(SceneObject& root, float textSize)
{
    MakeElement(root, Anchoring::Sized(0, 0));
    const TextFormat format = Theme::Tinted(Theme::Sized(Theme::kOutlined, textSize), Theme::kGold.light);
    Label& amount = AddFigure(root, Sprite("coin"), Anchoring::Sized(400, textSize * 1.3f), format);
    SceneObject& body = root.child(0);
    body.Add<CanvasGroup>();
    PlayOnce(body, kToastTime, Rise);
    root.Add<UI::CurrencyToast>(amount, kToastTime);
}

void WireEarnings(const World& world)
{
    const Template<UI::CurrencyToast> toast("Toast", [](SceneObject& root) { BuildCoinToast(root, 42); });
    auto& till = world.root.Add<Till>(
        world.root.Add<UI::CurrencyToastSpawner>(toast, &world.layers.toasts, kUp * kToastHeight, CurrencyType::Coin),
        world.interface.worldCanvas);

    const auto overEarner = [&](ProfitCollector& collector) {
        collector.onCurrencyCollected.Bind(till, [&](Component& earner, currency amount) {
            if (world.isPlaying())
                till.Add(earner, amount);
        });
    };

    const Landside& landside = world.airport.landside;
    world.ForEachDeskHall([&](const auto& hall) { overEarner(hall.collector); });
    for (const auto& store : landside.dutyFree.stores)
        overEarner(store.collector);
    overEarner(landside.arrivals.collector);

    const AirsideParts& airside = world.airport.airside;
    overEarner(airside.fuelStation.collector);
    overEarner(airside.baggageSorting.collector);
    airside.tower.collector.onCurrencyCollected.Bind(world.root, [&world](Component& aircraft, currency reward) {
        if (world.isPlaying())
            world.controller.OnCoinsCollected(aircraft, reward);
    });
}

} // namespace Nimbo::Content
