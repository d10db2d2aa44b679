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
        const Vec2 point(_canvas.worldCamera()->WorldToScreenPoint(place.transform().position()));
        const auto takings =
            std::ranges::find_if(_takings, [&](Takings& other) { return other.place && IsNear(other, point); });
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
        // Where the place is on the screen and how large a toast is there, as seen in the frame `seenInFrame`.
        Vec2 screenPoint{0};
        float perUnit = 0;
        std::int64_t seenInFrame = -1;
    };

    // Whether a toast over the takings' place would be in the way of one at this point of the screen. The camera and
    // the earners stand still while a frame's ticks run, so a place is projected once a frame.
    bool IsNear(Takings& takings, Vec2 point) const
    {
        if (takings.seenInFrame != Time::frameCount())
        {
            const Camera& camera = *_canvas.worldCamera();
            const Vec3 position = takings.place->transform().position();
            const Vec3 here = camera.WorldToScreenPoint(position);
            // A toast grows and shrinks with the zoom, within the canvas's bounds.
            const float perMetre = camera.WorldToScreenPoint(position + camera.transform().up()).y - here.y;
            const Canvas::Settings& settings = _canvas.settings();
            takings.screenPoint = Vec2(here);
            takings.perUnit =
                std::clamp(perMetre * _canvas.transform().scale().y, settings.minApparentScale * _canvas.scaleFactor(),
                           settings.maxApparentScale * _canvas.scaleFactor());
            takings.seenInFrame = Time::frameCount();
        }
        return glm::all(glm::lessThan(glm::abs(takings.screenPoint - point), kToastRoom * takings.perUnit));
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
