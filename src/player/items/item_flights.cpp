/*
 * Queues the ids of gained items and launches their icons toward the bag button, at most one per
 * frame and with a short gap between them. Add fills the queue, Update takes from its front, and
 * Fly creates a sprite that moves and then removes itself. An id taken from the queue is dropped,
 * not postponed, when the role's level or the scene rules out the flight.
 */
#include "player/items/item_flights.h"

#include "base/runner.h"
#include "engine/actions/actions.h"
#include "engine/nodes/sprite.h"
#include "framework/resources/res_path.h"
#include "framework/scene_events.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/role_vo.h"
#include "ui/render_unit.h"
#include "ui/windows/zorders.h"

namespace corvanth {
namespace {

constexpr size_t kLongestQueue = 12;
constexpr double kSecondsBetweenFlights = 0.06;
constexpr double kFlightSeconds = 0.8;

}  // namespace

ItemFlights::ItemFlights() {
  scope_ += Runner::AddRunObj([this](double now, double) { Update(now); });
  scope_ += GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE,
                                    [this](SceneType, SceneType type) { scene_type_ = type; });
}

void ItemFlights::Add(int item_id) {
  animation_item_queue_.push_back(item_id);
  // A thirteenth id pushes out the oldest, so a burst of gains shows its latest items.
  if (animation_item_queue_.size() > kLongestQueue) animation_item_queue_.pop_front();
}

void ItemFlights::Update(double now) {
  if (animation_item_queue_.empty() || now - prve_play_animation_time_ < kSecondsBetweenFlights)
    return;
  prve_play_animation_time_ = now;
  const int item_id = animation_item_queue_.front();
  animation_item_queue_.pop_front();
  if (RoleData::Level() >= COMMON_CONSTS::XIN_SHOU_LEVEL && scene_type_ != SceneType::TEAM_EQUIP_FB)
    Fly(item_id);
}

void ItemFlights::Fly(int item_id) const {
  const ItemConfig* config = ItemData::GetItemConfig(item_id);
  const Node* button = bag_button();
  // Without a row, an icon or a bag button, the item is skipped silently.
  if (!config || config->icon_id <= 0 || !button) return;
  RenderUnit& screen = HandleRenderUnit();
  Sprite& icon = screen.AddUi(std::make_unique<Sprite>(ResPath::GetItem(config->icon_id)),
                              COMMON_CONSTS::ZORDER_SYSTEM_EFFECT);
  icon.SetName("flying_item");
  icon.SetAnchor({0, 0});
  icon.SetPosition({screen.GetWidth() / 2, screen.GetHeight() / 2});
  using namespace actions;
  // The target is worked out once at launch, so a button that moves later is not followed.
  icon.RunAction(Sequence({MoveTo(kFlightSeconds, button->ConvertToScreen({0, 0})), RemoveSelf()}));
}

}  // namespace corvanth
