/*
 * Makes the standard sections of an item tip, each by a function that takes the tip and returns a
 * titled or untitled list of lines. The functions keep no state: they read the tip, the configs,
 * the player's data and the server's clock at each call. A section with nothing to say comes back
 * without lines.
 */
#include "features/common/tips/item_sections.h"

#include "features/common/items/item_facts.h"
#include "features/common/tips/item_tip.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/common_data_manager.h"
#include "player/items/equip_data.h"

namespace corvanth {
namespace {

std::string In(std::string_view color, std::string_view text) {
  return Colored(text, Theme::GetColor(color));
}

std::string LineOf(const AttrLine& line) {
  return In("dim", line.attr_name) + "  +" + line.ValueText();
}

ItemTipSection Attributes(const TipItem& tip) {
  ItemTipSection section{10, Lang("Tip", "Attributes")};
  const ItemDataWrapper* rival = WornRivalOf(tip);
  const ItemConfig* rival_config = rival ? ItemData::GetItemConfig(rival->item_id) : nullptr;
  const Attribute own = tip.config->Attributes();
  // Without a rival the item is compared with itself, so each lead is 0 and no note is added.
  const Attribute worn = rival_config ? rival_config->Attributes() : own;
  for (const AttrLine& line : CommonDataManager::GetAttrLines(own)) {
    // FindAttribute turns the line's key into a member pointer, which reads the same field from
    // the worn piece; it has to know each key that GetAttrLines yields. A value of 120 against 100
    // gives (+20) in green, 80 against 100 gives (-20) in red.
    const int64_t lead = line.value - worn.*CommonDataManager::FindAttribute(line.key)->member;
    const std::string note = In(lead > 0 ? "green" : "red", Format("   (%+d)", lead));
    section.lines.push_back(LineOf(line) + (lead == 0 ? "" : note));
  }
  return section;
}

ItemTipSection Forged(const TipItem& tip) {
  ItemTipSection section{20, Lang("Tip", "Forged")};
  if (!tip.config->IsEquipment()) return section;
  // Worked out from this very piece, whereas the Attributes section reads only the config.
  const Attribute bonus =
      EquipData::Instance().GetEquipDataAttrList(tip.item, EquipAttrMode::kForged);
  for (const AttrLine& line : CommonDataManager::GetAttrLines(bonus)) {
    section.lines.push_back(LineOf(line));
  }
  return section;
}

ItemTipSection Legendary(const TipItem& tip) {
  ItemTipSection section{30, Lang("Tip", "Legendary")};
  for (const LegendAttr& attr : EquipData::GetLegendAttri(tip.item).list) {
    // Purple is what singles out a star attribute: it gets the picture and the theme's purple,
    // while the rest keep the colour they came with.
    const bool is_star = attr.color == COLOR3B::PURPLE;
    section.lines.push_back(is_star ? "{image;res/xui/common/star.png;18} " +
                                          In("purple", attr.attr_str)
                                    : Colored(attr.attr_str, attr.color));
  }
  return section;
}

ItemTipSection Contents(const TipItem& tip) {
  // The same test by which ItemActions gives a gift its choice menu, so the heading and what a use
  // does must change together.
  const bool is_choice = tip.config->max_open_num == 1;
  ItemTipSection section{85, Lang("Tip", is_choice ? "ChooseOne" : "Contents")};
  for (const ItemDataWrapper& item : ItemData::GetItemListInGift(tip.item.item_id)) {
    section.lines.push_back(ItemFacts::ColoredName(item.item_id) + " × " +
                            CommonDataManager::ConverMoney(item.num));
  }
  return section;
}

ItemTipSection Description(const TipItem& tip) {
  if (tip.config->description.empty()) return {};
  return {.order = 80, .lines = {tip.config->description}};
}

// Holds up to three lines, each independent of the others and left out when its value is 0 or
// less. The price also needs an origin in the bag, as the Sell button does.
ItemTipSection SmallPrint(const TipItem& tip) {
  ItemTipSection section{.order = 90};
  if (const int limit = tip.config->use_daytimes; limit > 0) {
    const int used = ItemData::Instance().GetItemUseTimes(tip.item.item_id);
    section.lines.push_back(In("dim", Lang("Tip", "UsedToday", used, limit)));
  }
  if (tip.item.invalid_time > 0) {
    // Measured against the server's clock: an invalid_time of 1000 at server time 940 leaves 60
    // seconds, and at exactly 1000 the item already reads as expired.
    const double left = static_cast<double>(tip.item.invalid_time) - TimeCtrl::GetServerTime();
    section.lines.push_back(
        left > 0 ? In("orange", Lang("Tip", "TimeLeft", TimeUtil::FormatSecond2Str(left)))
                 : In("red", Lang("Tip", "Expired")));
  }
  if (IsFromBag(tip.origin) && tip.config->sellprice > 0) {
    section.lines.push_back(In("dim", Lang("Tip", "SellPrice", tip.config->sellprice)));
  }
  return section;
}

}  // namespace

void AddStandardTipSections(Scope& scope) {
  // The braced list compiles only while all its functions share one signature. The registrations
  // go into the caller's scope.
  for (const auto make : {Attributes, Forged, Legendary, Description, Contents, SmallPrint}) {
    scope += ItemTipParts::AddSection(make);
  }
}

}  // namespace corvanth
