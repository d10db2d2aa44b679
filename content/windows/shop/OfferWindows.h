// The templates of the three windows that offer a bonus for watching an ad.
#pragma once

namespace Nimbo {
class SceneObject;
}

namespace Nimbo::Content {

void BuildAdCoinsWindow(SceneObject& root);
void BuildAdPassengersWindow(SceneObject& root);
void BuildAdDoubleIncomeWindow(SceneObject& root);

} // namespace Nimbo::Content
