// The template of the shop: one scrolling page of shelves.
#pragma once

namespace Nimbo {
class SceneObject;
}

namespace Nimbo::Content {

void BuildShopWindow(SceneObject& root);

} // namespace Nimbo::Content
