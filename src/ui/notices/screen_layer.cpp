/*
 * Keeps one named node in the interface for its owner's lifetime and holds the nodes added to it
 * at fractions of the screen, again after each resize.
 */
#include "ui/notices/screen_layer.h"

#include "ui/render_unit.h"

namespace corvanth {

ScreenLayer::ScreenLayer(std::string_view name, int z_order)
    : layer_(RenderUnit::Instance().AddUi(std::make_unique<Node>(), z_order)) {
  layer_->SetName(name);
}

ScreenLayer::~ScreenLayer() {
  if (layer_) layer_->RemoveFromParent();
}

void ScreenLayer::SetZOrder(int z_order) {
  if (layer_) layer_->SetZOrder(z_order);
}

void ScreenLayer::Pin(Node& node, Vec2 fraction) {
  const auto place = [&node, fraction](Size screen) {
    node.SetPosition(
        {std::round(screen.width * fraction.x), std::round(screen.height * fraction.y)});
  };
  place(RenderUnit::Instance().GetSize());
  // The handler refers to the node, so its binding is kept in that node's scope.
  node.GetScope() += GlobalEventSystem::Bind(LayerEventType::SCREEN_RESIZED, place);
}

}  // namespace corvanth
