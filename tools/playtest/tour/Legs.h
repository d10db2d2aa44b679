// The legs of the tour, in the order in which it takes them. Each begins and ends with no window open.
#pragma once

namespace Nimbo::Content {

class Visitor;

void Arrive(Visitor& visitor);
void WorkByHand(Visitor& visitor);
void FollowAQuest(Visitor& visitor);
void ChangeSettings(Visitor& visitor);

void BuyFromAMarker(Visitor& visitor);
void BuyForTheAircraft(Visitor& visitor);
// With the desks still unstaffed, the aircraft now run out of passengers.
void CallTheExpress(Visitor& visitor);
void BuyForThePassengers(Visitor& visitor);

void TakeTheOffers(Visitor& visitor);
void GoShopping(Visitor& visitor);
void ReturnFromAbsences(Visitor& visitor);
void SpendSuperCash(Visitor& visitor);

void ClaimAQuest(Visitor& visitor);
void Research(Visitor& visitor);
void EarnEveryStar(Visitor& visitor);
void MoveToTheNextAirport(Visitor& visitor);

} // namespace Nimbo::Content
