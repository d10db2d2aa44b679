// Builds the desks of one section, with their queues, staff and earnings.
#pragma once

#include "content/airports/landside/LandsideBuilder.h"
#include "content/airports/landside/Plots.h"
#include "content/models/Figures.h"
#include "game/airport/navigation/QueuedAgentContainer.h"
#include "game/airport/terminal/GatewayController.h"

namespace Nimbo {
struct GatewaySectionData;
}

namespace Nimbo::Content {

struct DeskKind
{
    // It has the keys "section", from which the section was configured, and "desk".
    Json tuning;
    // Of the desk at an index. A store's till has none, being part of the store.
    std::function<MeshPtr(int index)> model;
    Uniform uniform;
    // Where levels and hired staff are saved. Desks without a record are staffed from the start.
    GatewaySectionData* record = nullptr;
};

class DeskRow
{
public:
    DeskRow(LandsideBuilder& landside, const HallPlan& plan, GatewaySectionController& section,
            QueuedAgentContainer& figures, DeskKind kind);

    const GatewayConfig& config() const { return _config; }
    const Marker& marker() const { return _plots.marker(); }
    ProfitCollector& collector() const { return _collector; }

    SceneObject& AddObject(const DeskPlan& plan) const;
    Desk Furnish(GatewayController& controller, const DeskPlan& plan);

private:
    LandsideBuilder& _landside;
    GatewaySectionController& _section;
    QueuedAgentContainer& _figures;
    DeskKind _kind;
    GatewayConfig& _config;
    ProfitCollector& _collector;
    Plots _plots;
};

// Gives the section its figures, which come from `previous`, and every desk of the plan.
template <class DeskController = GatewayController, class Figures = QueuedAgentContainer, class Section>
DeskHall<Section, Figures> BuildDeskHall(LandsideBuilder& landside, const HallPlan& plan, Section& section,
                                         TerminalAgentContainer& previous, DeskKind kind)
{
    auto& figures = section.object().template Add<Figures>(EntranceOf(plan));
    landside.WireHall(section, figures, &previous);

    DeskRow row(landside, plan, section, figures, std::move(kind));
    std::vector<Desk> desks;
    for (const DeskPlan& desk : plan.desks)
        desks.push_back(row.Furnish(row.AddObject(desk).Add<DeskController>(row.config(), section), desk));
    return {{section, figures, plan}, std::move(desks), row.marker(), row.collector()};
}

} // namespace Nimbo::Content
