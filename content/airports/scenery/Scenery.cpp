/*
 * Puts the whole scenery together and hands back the parts that the game still has to reach: the
 * tower, the turning antennas, the doors and the building sites. BuildScenery lets each drawing
 * step add to one Diorama, finishes that, and then builds the separate models under the same root.
 * The bases of these models are made static, while the heads and door leaves are left free to
 * move.
 */
#include "content/airports/scenery/Scenery.h"

#include "content/airports/scenery/Diorama.h"
#include "content/models/Landscape.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sun.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo::Content {

SceneObject& MoveTo(SceneObject& object, const Pose& pose)
{
    object.transform().SetPosition(pose.position);
    object.transform().SetRotation(Yaw(pose.yaw));
    return object;
}

MeshPtr LocalTree(const AirportLayout& layout)
{
    return layout.landscape == Landscape::Coast ? PalmTree() : LeafyTree(layout.palette.foliage);
}

std::vector<SceneObject*> Scenery::UnfinishedAt(int prestige) const
{
    // With four sites, prestige 3 skips two and leaves the last two. The clamp makes prestige 0
    // return all of them, and a level past the last site none.
    return {buildingSites.begin() + std::clamp(prestige - 1, 0, static_cast<int>(buildingSites.size())),
            buildingSites.end()};
}

Scenery BuildScenery(SceneObject& parent, const AirportPlan& plan)
{
    SceneObject& root = parent.AddChild("Scenery");
    root.Add<Sun>(plan.layout.light);
    Diorama diorama(root);
    // The landscape is drawn first, as an argument, because the traffic needs the city blocks it
    // returns.
    AddPassingTraffic(root, plan, DrawLandscape(diorama, plan));
    DrawAirside(diorama, plan);
    DrawTerminal(diorama, plan);
    DrawForecourt(diorama, plan);
    diorama.Finish();

    const Color accent = plan.layout.palette.accent;
    // Indexed by the landscape, so the styles must stay in the order of that enum.
    constexpr std::array kTowers{TowerStyle::Timber, TowerStyle::Brick, TowerStyle::Needle};
    Scenery scenery{.root = root,
                    .tower =
                        BuildControlTower(root, kTowers.at(static_cast<std::size_t>(plan.layout.landscape)), accent),
                    .buildingSites = BuildLandmarks(root, plan)};
    MoveTo(scenery.tower.root, plan.airside.tower);

    const Area& runway = plan.airside.runway;
    const TurningModel radar = BuildRadar(root);
    MoveTo(radar.root, {{runway.east - 6, 0, runway.south - 20}});
    const TurningModel windsock = BuildWindsock(root);
    MoveTo(windsock.root, {{plan.airside.takeOff.start().x + 30, 0, runway.north + 5}, Facing::kEast + 20});
    MarkStatic(windsock.root);
    for (SceneObject* base : {&scenery.tower.root, &radar.root})
        base->Get<MeshRenderer>()->SetStatic(true);
    scenery.turningParts = {&scenery.tower.head, &radar.head};

    // A copy, so that the exit can follow the entrances without changing the plan.
    std::vector<Pose> doorways = plan.terminal.entranceDoors;
    doorways.push_back(plan.terminal.exitDoor);
    for (const Pose& doorway : doorways)
    {
        SceneObject& frame = scenery.doors.emplace_back(BuildSlidingDoor(root, accent)).root;
        MoveTo(frame, doorway).Get<MeshRenderer>()->SetStatic(true);
    }
    return scenery;
}

} // namespace Nimbo::Content
