#include "features/inventory/seals/seal_attr_view.h"

#include "base/text.h"
#include "features/inventory/seals/seal_data.h"
#include "features/inventory/seals/seal_render.h"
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
  lines_->SetDataList(SealAttrLines(SealData::Instance().GetSealTotalAttr()));
  Show("lbl_nothing_worn", lines_->GetCount() == 0);
}

ShengYinLevelBonusTip::ShengYinLevelBonusTip()
    : XuiBaseView(TipSettings("layout_seal_level_bonus")) {}

void ShengYinLevelBonusTip::OnFlush(const FlushRequests&, int) {
  const SealData& data = SealData::Instance();
  Text("lbl_total_level").Set(Lang("ShengYin", "CurQHLevelText", data.TotalLevel()));
  ShowBlock("cur", data.GetCurTotalLevelCfg());
  ShowBlock("next", data.GetNextTotalLevelCfg());
  Arrange("layout_blocks");
}

void ShengYinLevelBonusTip::ShowBlock(std::string_view block, const SealAttrRow* bonus) {
  Show(Format("layout_%s", block), bonus != nullptr);
  if (!bonus) return;
  Text(Format("lbl_%s", block)).Set(Lang("ShengYin", "SealLevelText", bonus->level));
  Rich(Format("rich_%s", block)).Set(Join(SealAttrLines(bonus->Attrs()), "\n"));
}

}  // namespace corvanth
