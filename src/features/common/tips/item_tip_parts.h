#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/seam.h"
#include "base/singleton.h"
#include "protocol/item_config.h"

namespace corvanth {

// Where a tip's item was tapped, which decides what the tip offers. Also ItemTip::FROM_BAG.
enum class ItemTipOrigin {
  FROM_NORMAL,
  FROM_BAG,
  FROM_GUOQI,      // An expired imp in the bag.
  FROM_NO_GUOQI,   // One with time left.
  FROM_BAG_EQUIP,  // Worn, with its part as its index.
  FROM_BAG_ON_BAG_STORGE,
  FROM_STORGE_ON_BAG_STORGE,
  FROM_BAG_ON_GUILD_STORGE,
  FROM_STORGE_ON_GUILD_STORGE,
  FROM_EQUIPBROWSE,
  FROM_EQUIMENT_HECHENG,
  FROM_EQUIP_FUMO,
  FROM_SHENGYIN,
  FROM_SHENGYIN_NOT_USE,
  FROM_RECHARGE,
  FROM_MARKET_JISHOU,
  FROME_MARKET_GOUMAI,
  FROME_BROWSE_ROLE,
};

// On the bag's own tab.
constexpr bool IsFromBag(ItemTipOrigin origin) {
  using enum ItemTipOrigin;
  return origin == FROM_BAG || origin == FROM_GUOQI || origin == FROM_NO_GUOQI;
}

// The item's index names a grid of the knapsack or the storage.
constexpr bool IsInGrids(ItemTipOrigin origin) {
  using enum ItemTipOrigin;
  return IsFromBag(origin) || origin == FROM_BAG_ON_BAG_STORGE ||
         origin == FROM_STORGE_ON_BAG_STORGE || origin == FROM_BAG_ON_GUILD_STORGE;
}

struct TipItem {
  ItemDataWrapper item;
  const ItemConfig* config = nullptr;  // Never null where a feature gets it.
  ItemTipOrigin origin = ItemTipOrigin::FROM_NORMAL;
};

// A button beside the tip, which closes when it is tapped.
struct ItemTipButton {
  std::string btn_text;
  std::function<void()> callback;
  std::string name = "btn_extra";  // Of its node.
};

struct ItemTipAction {
  std::string name;  // Of its button's node: "btn_use".
  std::string label;
  int order = 0;  // Use and Wear are 10, Sell is 90.
  std::function<bool(const TipItem&)> offered;
  std::function<void(const TipItem&)> run;
};

struct ItemTipSection {
  int order = 0;  // Attributes are 10, and the description is 80.
  std::string title = {};
  std::vector<std::string> lines = {};  // Markup. Without any, the section is left out.
};

// What features add to item tips.
class ItemTipParts : public Singleton<ItemTipParts> {
 public:
  using SectionMaker = std::function<ItemTipSection(const TipItem&)>;

  // Of several actions with one name, only the newest that is offered shows.
  static Token AddAction(ItemTipAction action);
  static Token AddSection(SectionMaker make);

  // Both are in their order.
  static std::vector<ItemTipButton> ButtonsFor(const TipItem& tip);
  static std::vector<ItemTipSection> SectionsFor(const TipItem& tip);

  // A feature whose items have a tip window of their own opens that, and answers true.
  Hooks<bool(const TipItem&)> own_tips{"own_tips"};

 private:
  SeamList<ItemTipAction> actions_{"actions"};
  SeamList<SectionMaker> sections_{"sections"};
};

}  // namespace corvanth
