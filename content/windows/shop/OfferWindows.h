// The templates of the three windows that offer a bonus for watching an ad.
#pragma once

namespace Nimbo {
class SceneObject;
class Sprite;
} // namespace Nimbo

namespace Nimbo::Content {

void BuildAdCoinsWindow(SceneObject& root);
// `express` is what brings the passengers: a coach at the street, a train at the station.
void BuildAdPassengersWindow(SceneObject& root, const Sprite& express);
void BuildAdDoubleIncomeWindow(SceneObject& root);

} // namespace Nimbo::Content
