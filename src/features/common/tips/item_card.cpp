/*
 * Fills a card from one tip: the head, the score against the piece worn, and a body joined from
 * the registered sections. The body's height can be read only once its text is set and laid out,
 * so the constructor arranges at the largest size, takes off the room that the body leaves, and
 * arranges again.
 */
#include "features/common/tips/item_card.h"

#include "base/text.h"
#include "features/common/items/base_cell.h"
#include "features/common/items/item_facts.h"
#include "framework/language.h"
#include "player/items/equip_data.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

// The height is where measuring starts; the card only shrinks from it.
constexpr Size kLargestCard{390, 660};
constexpr float kLeastBodyHeight = 90;
// A line of tiny type, which sets sections apart by less than a full blank line would.
constexpr std::string_view kSectionGap = "<font size='4'> </font>\n";

std::string BodyOf(const TipItem& tip) {
  std::string body;
  for (const ItemTipSection& section : ItemTipParts::SectionsFor(tip)) {
    if (!body.empty()) body.append("\n").append(kSectionGap);
    if (!section.title.empty()) {
      body += "<b>" + Colored(section.title, Theme::GetColor("gold")) + "</b>\n";
    }
    body += Join(section.lines, "\n");
  }
  return body;
}

std::string Requirement(std::string_view text, bool is_met) {
  return Colored(text, Theme::GetColor(is_met ? "text" : "red"));
}

// Equipment whose type has no name falls back on the name of its big type, and a grade above 0 is
// worked into whichever was found.
std::string KindOf(const ItemConfig& config) {
  const std::string part = config.IsEquipment() ? ItemData::GetEquipTypeName(config.sub_type) : "";
  std::string kind = part.empty() ? LangAt("Tip", "BigType", config.big_type) : part;
  if (config.IsEquipment() && config.order > 0) kind = Lang("Tip", "Grade", config.order, kind);
  return kind;
}

// Level and profession are listed even when met, and colour tells the difference. The transfer
// requirement appears only while it is unmet, hence its fixed false.
std::string RequirementsOf(const ItemConfig& config) {
  std::vector<std::string> parts;
  if (config.limit_level > 1) {
    parts.push_back(Requirement(Lang("Tip", "Level", config.limit_level),
                                RoleData::Level() >= config.limit_level));
  }
  if (config.limit_prof != kAnyProf) {
    parts.push_back(Requirement(LangAt("Common", "ProfName", config.limit_prof),
                                config.SuitsProf(RoleData::BaseProf())));
  }
  if (config.IsEquipment() && !EquipData::CheckCanUseEquip(0, config.order)) {
    const int needed = EquipData::GetEquipProfLimit(GameEnum::EQUIP_INDEX_TOUKUI, config.order);
    parts.push_back(Requirement(Lang("Tip", "Transfer", needed), false));
  }
  return Join(parts, " · ");
}

}  // namespace

ItemCard::ItemCard(const TipItem& tip) {
  SetContentSize(kLargestCard);
  Build(FindLayout("common_pieces_ui_cfg", "layout_item_card"));
  ShowHead(tip);
  ShowScore(tip);
  Rich("rich_body").Set(BodyOf(tip));
  Arrange("layout_item_card");

  // With a body area 500 high, text of 198 needs 200, so 300 is spare and the card becomes 360
  // high. Text of 40 is raised to the least height of 90, which gives 250. Text taller than the
  // area leaves nothing spare, and the card keeps its full 660.
  const float needed = std::max(kLeastBodyHeight, Rich("rich_body").TextSize().height + 2);
  const float spare = std::max(0.0F, Scroll("scroll_body").ContentSize().height - needed);
  SetContentSize({kLargestCard.width, kLargestCard.height - spare});
  ArrangeAll();
  Arrange("layout_item_card");
}

void ItemCard::ShowHead(const TipItem& tip) {
  const ItemConfig& config = *tip.config;
  const Color color = ItemFacts::QualityColor(config.color);
  BaseCell& cell = Place<BaseCell>("ph_itemcell");
  // The cell already sits on a tip, so its own is switched off.
  cell.SetIsShowTips(false);
  cell.SetNeedUselessModdal(false);
  cell.SetData(tip.item);
  Image("img_quality_glow").SetTint(color);

  const int strength = tip.item.param.strengthen_level;
  Text("lbl_name").Set(strength > 0 ? Format("%s +%d", config.name, strength) : config.name, color);
  const std::string bound = tip.item.is_bind != 0 ? " · " + Lang("Tip", "Bound") : "";
  Text("lbl_kind").Set(KindOf(config) + bound);
  Rich("rich_needs").Set(RequirementsOf(config));
  Show("lbl_worn", tip.origin == ItemTip::FROM_BAG_EQUIP);
}

void ItemCard::ShowScore(const TipItem& tip) {
  const int64_t score = EquipData::GetEquipCapability(tip.item);
  Show("layout_score", score > 0);
  Text("lbl_score").Set(Format("%d", score));
  const ItemDataWrapper* rival = WornRivalOf(tip);
  // No rival and an equal score both give 0, which leaves the label empty. A score of 85 against
  // 100 reads -15, in red.
  const int64_t lead = rival ? score - EquipData::GetEquipCapability(*rival) : 0;
  Text("lbl_score_lead")
      .Set(lead == 0 ? "" : Format("%+d", lead), Theme::GetColor(lead > 0 ? "green" : "red"));
}

}  // namespace corvanth
