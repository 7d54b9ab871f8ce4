/*
 * Fills the zodiac popups: sign attributes, suit tiers, one star soul, all star souls and the last
 * draw's prizes. Their shared base takes the state as const, and each flush reads it anew and
 * writes the texts again. Attributes and tiers pass through ZodiacAttrLines and TierText, which
 * turn them into markup for the rich texts. The star-soul and prize popups also place a cell or a
 * list and their buttons, on the first load alone.
 */
#include "features/growth/achievement/zodiac_popups.h"

#include "base/format.h"
#include "features/common/items/base_cell.h"
#include "features/growth/achievement/achievement_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "ShengXiao";
constexpr std::string_view kLayouts = "shengxiao_ui_cfg";
constexpr Color kGain{0, 230, 90};
constexpr Color kRare{255, 140, 40};

std::string SignName(const ZodiacState& data, int seq) {
  const ZodiacSingleRow* row = At(data.Rows().single_info, seq);
  return row ? row->name : "";
}

// A tier's heading and lines, or the words for a tier not there.
std::string TierText(const ZodiacThresholdRow* row, std::string_view heading_key,
                     std::string_view none_key) {
  // The row is null when no tier is reached and the sheet has no row for level 0, since the lookup
  // wants the exact level.
  if (!row) return Lang(kModule, none_key);
  return Lang(kModule, heading_key, row->level) + "\n" +
         ZodiacAttrLines(CommonDataManager::GetAttributteByClass(*row));
}

}  // namespace

std::string ZodiacAttrLines(const Attribute& attribute) {
  std::string text;
  for (const AttrLine& line : CommonDataManager::GetAttrLines(attribute)) {
    // Values of 0 or less are left out. When that leaves nothing, the words for no attribute are
    // returned, so the text is not blank.
    if (line.value <= 0) continue;
    if (!text.empty()) text += "\n";
    // The colour is markup, so the result belongs in a rich text and not in a plain label.
    text += line.attr_name + "  " + Colored("+" + line.ValueText(), kGain);
  }
  return text.empty() ? Lang(kModule, "NoAttr") : text;
}

ZodiacPopup::ZodiacPopup(std::string name, std::string layout, const ZodiacState& data)
    : XuiBaseView({.name = std::move(name),
                   .config_tab = {{std::string(kLayouts), std::move(layout)}},
                   .is_modal = true,
                   .is_any_click_close = true}),
      data_(data) {}

// ---- Sign attributes ----

ShengXiaoAttrView::ShengXiaoAttrView(const ZodiacState& data)
    : ZodiacPopup("ShengXiaoAttrView", "layout_shengxiao_attr", data) {}

void ShengXiaoAttrView::OnFlush(const FlushRequests&, int) {
  // The suit bonus goes by the tier the lowest sign has reached and is added once to the signs'
  // own total. Equipment is not in this sum; its power has a label of its own.
  const Attribute total = CommonDataManager::AddAttributeAttr(
      data_.GetAllSingleAttr(), data_.GetCurLevelAttr(data_.GetUpCapShengXiaoLevel().current));
  Rich("rich_attr").Set(ZodiacAttrLines(total));
  Text("lbl_power").Set(Lang(kModule, "SignPower", CommonDataManager::GetCapability(total)));
  Text("lbl_equip_power").Set(Lang(kModule, "EquipPower", data_.GetTotalCap()));
}

// ---- Suits ----

TaoZhuangEffectTip::TaoZhuangEffectTip(const ZodiacState& data)
    : ZodiacPopup("TaoZhuang_Effect_Tip", "layout_taozhuang_effect_tip", data) {}

void TaoZhuangEffectTip::OnFlush(const FlushRequests&, int) {
  const ZodiacTier tier = data_.GetUpCapShengXiaoLevel();
  const int lowest = data_.GetTotalLevel();
  Text("lbl_total_level").Set(Lang(kModule, "TotalLevel", lowest));
  Rich("rich_cur")
      .Set(TierText(data_.GetTotalLevelCfgByLevel(tier.current), "SuitReached", "SuitNoneReached"));
  // Once every tier is reached, next repeats the last one and no longer lies above the lowest
  // level. With tiers at 10 and 20, a lowest of 12 shows progress 12/20, while 20 or more shows
  // that all are reached. An empty sheet compares 0 with 0 and reads as all reached too.
  const bool more = tier.next > lowest;
  Rich("rich_next")
      .Set(more ? TierText(data_.GetTotalLevelCfgByLevel(tier.next), "SuitNext", "SuitAllReached") +
                      "\n" + Lang(kModule, "Progress", lowest, tier.next)
                : Lang(kModule, "SuitAllReached"));
}

// ---- One star soul ----

StarSoulTipView::StarSoulTipView(const ZodiacState& data)
    : ZodiacPopup("StarSoulTipView", "layout_starsoul_tip", data) {}

StarSoulTipView::~StarSoulTipView() = default;

void StarSoulTipView::LoadCallBack(int, int loaded_times) {
  // Later loads stop here, so the cell and the click are not set up twice.
  if (loaded_times > 1) return;
  cell_ = Place<BaseCell>("ph_cost_cell");
  // The click reads index_ when pressed, so it follows the sign the popup then holds. The request
  // counts signs from 0, hence the - 1.
  OnClick("btn_promote", [this] { AchievementCtrl::SendStarSoulReq(index_ - 1, 0, 0); });
}

void StarSoulTipView::OnFlush(const FlushRequests&, int) {
  const int level = data_.GetStarSoulLevelByIndex(index_);
  const bool top = level >= ZodiacState::kMaxStarSoul;
  Text("lbl_title").Set(Lang(kModule, "StarSoulOf", SignName(data_, index_ - 1)));
  Text("lbl_level").Set(Format("%d/%d", level, ZodiacState::kMaxStarSoul));
  Text("lbl_history").Set(Lang(kModule, "HighestReached", data_.GetHistoryHighestLevel(index_)));
  Rich("rich_now").Set(ZodiacAttrLines(data_.GetAllActivationStarSoulAttr(index_)));
  // This is the step alone, while the text above is the whole value: at level 4 it shows row 5
  // less row 4.
  Rich("rich_next")
      .Set(top ? Lang(kModule, "MaxLevel")
               : ZodiacAttrLines(data_.GetStarSoulCurLevelAttr(index_, level + 1)));
  const int item_id = data_.GetStarSoulUpLevelItem(index_);
  const int64_t need = data_.GetConsumeItenNum(index_);
  const int64_t have = ItemData::Instance().GetItemNumInBagById(item_id);
  // Row 12 may still name an item, so the top level hides the cell by its own test. Item 0 hides
  // it too, and the cell is then given no new data.
  Show("ph_cost_cell", !top && item_id != 0);
  if (cell_ && item_id != 0) cell_->SetData({.item_id = item_id});
  Text("lbl_cost").Set(top ? "" : Format("%d/%d", have, need));
  Text("lbl_cost").SetColor(have >= need ? COLOR3B::LIGHT_GREEN : COLOR3B::RED);
  Button("btn_promote").SetEnabled(!top);
}

// ---- All star souls ----

StarSoulTotalAttrTip::StarSoulTotalAttrTip(const ZodiacState& data)
    : ZodiacPopup("StarSoulTotalAttrTip", "layout_starsoul_total_attr_tip", data) {}

void StarSoulTotalAttrTip::OnFlush(const FlushRequests&, int) {
  // The total already holds the extra of the tier reached, so the text for that tier below shows a
  // part of it and not a further gain.
  const Attribute total = data_.GetAllStarSoulAttrAndExtraAttr();
  const ZodiacTier tier = data_.GetStarSoulExtraLevel();
  const int lowest = data_.GetStarSoulAverageLevel();
  Rich("rich_attr").Set(ZodiacAttrLines(total));
  Text("lbl_power").Set(Lang(kModule, "StarSoulPower", CommonDataManager::GetCapability(total)));
  Text("lbl_lowest").Set(Lang(kModule, "LowestStarSoul", lowest));
  Rich("rich_extra")
      .Set(TierText(data_.GetStarSoulExtraAttrByLevel(tier.current), "ExtraReached",
                    "ExtraNoneReached"));
  // A next tier above the lowest star soul is still ahead: a lowest of 5 with a tier at 6 shows
  // 5/6.
  Rich("rich_extra_next")
      .Set(tier.next > lowest ? TierText(data_.GetStarSoulExtraAttrByLevel(tier.next), "ExtraNext",
                                         "ExtraAllReached") +
                                    "\n" + Lang(kModule, "Progress", lowest, tier.next)
                              : Lang(kModule, "ExtraAllReached"));
}

// ---- The last draw ----

ShengXiaoXunBaoBag::ShengXiaoXunBaoBag(const ZodiacState& data)
    : ZodiacPopup("ShengXiaoXunBaoBag", "layout_shengxiao_xunbao_bag", data) {}

ShengXiaoXunBaoBag::~ShengXiaoXunBaoBag() = default;

void ShengXiaoXunBaoBag::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  prizes_ = Place<ListView<ItemDataWrapper>>(
      "ph_prize_list", [this](RenderNode& row, const ItemDataWrapper& item) {
        const ItemConfig* config = ItemData::GetItemConfig(item.item_id);
        const bool rare = data_.IsRarePrize(item.item_id);
        // Escaping comes before colouring; the other way round it would escape the colour markup
        // as well.
        const std::string name = EscapeMarkup(config ? config->name : "");
        row.Rich("rich_name").Set(rare ? Colored(name, kRare) : name);
        row.Text("lbl_count").Set(Format("x%d", item.num));
        row.Show("img_rare", rare);
      });
  OnClick("btn_ok", [this] { Close(); });
}

void ShengXiaoXunBaoBag::OnFlush(const FlushRequests&, int) {
  std::vector<ItemDataWrapper> prizes = data_.GetChouJiangInfo();
  // Counted before the vector is moved into the list, since its size cannot be relied on
  // afterwards. Draws with no prize row are not in it, so ten draws with one such index read as 9.
  Text("lbl_title").Set(Lang(kModule, "BagTitle", static_cast<int>(prizes.size())));
  if (prizes_) prizes_->SetDataList(std::move(prizes));
}

}  // namespace corvanth
