#pragma once

#include "practice/features/inventory/bag.h"

namespace corvanth::practice {

// Using consumables, opening gifts, and wearing and taking off equipment.
class ItemUse : public Feature {
 public:
  // Has `num` pieces take effect, or refuses and answers false. The pieces are taken for it.
  using Effect = std::function<bool(Player&, const ItemConfig&, int64_t num)>;

  explicit ItemUse(Server& server);

  void OnEnter(Player& player) override { ShowWorn(player); }
  void UseItem(Player& player, const CSUseItem& request);

  // By the item's `use_type`.
  Registry<int, Effect> effects{"effects"};
  // Puts on a piece that the role's own parts do not take (a growth line's gear) and answers the
  // piece it took off, empty when none. By the piece's sub-type.
  using Wearer = std::function<ItemDataWrapper(Player&, const ItemDataWrapper&)>;
  Registry<int, Wearer> wearers{"wearers"};
  // What the role wears has changed, and its record shows it.
  Signal<Player&> worn_changed;
  // Puts the piece on that part and tells the client. An empty piece empties the part.
  void SetWorn(Player& player, int part, ItemDataWrapper item);

 private:
  bool MayUse(Player& player, const ItemConfig& config, int64_t num);
  bool Consume(Player& player, const ItemConfig& config, const CSUseItem& request);
  bool OpenGift(Player& player, const ItemConfig& config, const CSUseItem& request);
  void Wear(Player& player, const ItemConfig& config, int index);
  void OnTakeOff(Player& player, const CSTakeOffEquip& request);
  void OnRenewImp(Player& player, const CSImpGuardOperaReq& request);
  void ShowWorn(Player& player);
  Attribute WornAttributes(Player& player) const;
  void SendState(Player& player);
  std::map<int, int>& UsesToday(Player& player);

  Bag& bag_;
};

}  // namespace corvanth::practice
