#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "base/geometry.h"
#include "base/seam.h"
#include "base/singleton.h"
#include "player/guide/guide_targets.h"
#include "player/items/item_data.h"

namespace corvanth {

// An item that the player is asked to use or to wear.
struct ItemOffer {
  int id = 0;
  int index = -1;
  // What accepting does for ordinary equipment.
  std::function<void()> click_callback = {};
  // The callback runs for any item, and also when the time runs out.
  bool is_end_callback = false;
  // Asked for by the player's own window, over which it shows at once rather than waiting.
  bool asked = false;
};

// Tells the player of items as they arrive, and offers the obvious next step.
class ItemPrompts : public Singleton<ItemPrompts> {
 public:
  ItemPrompts();
  ~ItemPrompts();

  // Decides what a change in the bag calls for. It listens by itself.
  void OnItemDataChange(const ItemChange& change);

  void Offer(ItemOffer offer);
  bool IsOffering() const;
  // The shown offer's use button, and what pressing it does; nothing while none is shown.
  std::optional<GuideTarget> GetKeyUseGuideUI() const;
  // Ends the shown offer as if its time had run out.
  void PassOverOffer();
  // Puts a piece of equipment on without asking. Its icon flies from a point of the screen.
  void OpenAutoMatic(const ItemDataWrapper& item, std::optional<Vec2> start_pos = {});
  // Without an index for what does not go into the bag.
  void OpenGetItemIipView(int item_id, std::optional<int> index, int64_t num, int is_bind = 0);
  void OpenQuickUseView(int item_id, int index);

  // The player has accepted the offer of that item.
  Signal<int> offer_accepted;
  // The grade of a growth line that the role has.
  Seam<std::optional<int>(ADVANCEDDATATYPE)> line_grade{"line_grade"};
  // The second way to make room in a full bag.
  Seam<void()> open_devour{"open_devour"};

 private:
  struct Windows;

  bool DeservesOffer(const ItemDataWrapper& item, const ItemConfig& config) const;
  void MakeOffer(const ItemDataWrapper& item, const ItemConfig& config);
  void WarnIfBagIsFull(const ItemChange& change);
  void AddTourStops();

  std::unique_ptr<Windows> windows_;
  Scope scope_;
};

}  // namespace corvanth
