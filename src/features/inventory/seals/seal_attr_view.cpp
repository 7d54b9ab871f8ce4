#include "features/inventory/seals/seal_attr_view.h"

#include "base/text.h"
#include "features/inventory/seals/seal_data.h"
#include "features/inventory/seals/seal_render.h"
#include "framework/constants/colors.h"
#include "framework/language.h"

namespace corvanth {
namespace {

ViewSettings TipSettings(std::string record) {
  return {.config_tab = {{"shengyin_ui_cfg", std::move(record)}},
          .is_modal = true,
          .is_any_click_close = true};
}

}  // namespace

ShengYinAttrTip::ShengYinAttrTip() : XuiBaseView(TipSettings("layout_seal_totals")) {}

void ShengYinAttrTip::LoadCallBack(int, int) {
  lines_ = Place<ListView<std::string>>("ph_totals", [](RenderNode& row, const std::string& line) {
    row.Rich("rich_total").Set(line);
  });
}

void ShengYinAttrTip::OnFlush(const FlushRequests&, int) {
  lines_->SetDataList(SealAttrLines(SealData::Instance().GetSealTotalAttr(), kSealAttrHex));
  Show("lbl_nothing_worn", lines_->GetCount() == 0);
}

ShengYinLevelBonusTip::ShengYinLevelBonusTip()
    : XuiBaseView(TipSettings("layout_seal_level_bonus")) {}

void ShengYinLevelBonusTip::OnFlush(const FlushRequests&, int) {
  const SealData& data = SealData::Instance();
  const int64_t total = data.TotalLevel();
  Text("lbl_total_level").Set(Lang("ShengYin", "CurQHLevelText", total), COLOR3B::PURPLE);
  // Below the first threshold the current row is still a target: it shows as the next one.
  const SealAttrRow* current = data.GetCurTotalLevelCfg();
  const bool is_reached = current && current->level <= total;
  ShowBlock("cur", is_reached ? current : nullptr);
  ShowBlock("next", is_reached ? data.GetNextTotalLevelCfg() : current);
  Text("lbl_next_target").SetColor(COLOR3B::Y_ORANGE);
  Arrange("layout_blocks");
}

void ShengYinLevelBonusTip::ShowBlock(std::string_view block, const SealAttrRow* bonus) {
  Show(Format("layout_%s", block), bonus != nullptr);
  if (!bonus) return;
  Text(Format("lbl_%s", block))
      .Set(Lang("ShengYin", "SealLevelText", bonus->level), COLOR3B::Y_ORANGE);
  Rich(Format("rich_%s", block))
      .Set(Join(SealAttrLines(bonus->Attrs(), kSealAttrHex, PerValues::kAsStored), "\n"));
}

}  // namespace corvanth
