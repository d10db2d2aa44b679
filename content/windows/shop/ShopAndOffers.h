// Puts the shop and the ad offers into an airport's interface: their HUD buttons, their windows and the test dialogs.
#pragma once

namespace Nimbo::Content {

struct AirportCore;
struct AirportParts;
struct Interface;
struct MonetisationParts;

void AddShopAndOffers(const AirportCore& core, const AirportParts& airport, const MonetisationParts& monetisation,
                      const Interface& interface);

} // namespace Nimbo::Content
