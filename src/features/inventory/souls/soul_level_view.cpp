#include "features/inventory/souls/soul_level_view.h"

#include "base/log.h"
#include "features/inventory/souls/soul_ctrl.h"
#include "features/inventory/souls/soul_texts.h"
#include "framework/constants/colors.h"
#include "framework/language.h"

namespace corvanth {

RoleBagJuHunUpLevel::RoleBagJuHunUpLevel()
    : XuiBaseView({.title = Lang("JuHun", "UpLevelTitle"),
                   .config_tab = {{"juhun_ui_cfg", "layout_soul_uplevel"}},
                   .texture_path_list = {"res/xui/juhun.png"},
                   .is_modal = true,
                   .is_any_click_close = true}) {}

void RoleBagJuHunUpLevel::OpenFor(int slot) {
  level_up_index_ = slot;
  Open();
  Flush();
}

void RoleBagJuHunUpLevel::LoadCallBack(int, int) {
  picture_ = Place<SoulRender>("ph_picture");
  // The new level shows when the server's slot message brings it, not on the tap: a refused raise
  // must not show a level the soul never reached.
  OnClick("btn_levelup",
          [this] { SoulCtrl::SendJuHunOperaReq(JUHUN_REQ_TYPE_UPGRADE, 1, level_up_index_); });
  UntilRelease() += SoulCtrl::Instance().changed.Connect([this] { Flush(); });
}

void RoleBagJuHunUpLevel::OnFlush(const FlushRequests&, int) {
  const SoulRow* soul = data_.WornRow(level_up_index_);
  Show("layout_soul", soul != nullptr);
  if (!soul) return;
  const SoulRow* next = data_.Sheets().SetJuHunItemId(soul->hun_id, soul->level + 1);
  picture_->ShowSoul(soul);
  Rich("rich_juhun_name")
      .Set(SoulTexts::Name(*soul) + "  " + Lang("ShengXiao", "Level", soul->level));
  ShowGain(0, *soul, next);
  ShowGain(1, *soul, next);
  Show("lbl_max_level", !next);
  Arrange("layout_gains");

  // The cost and the button go by the score alone, at the last level too: the server answers a
  // raise past it, and the shown level stays where the slot message leaves it.
  const SoulGradeRow* grade = data_.Sheets().GradeOf(*soul);
  const int64_t score = data_.GetJuHunScore();
  const bool can_afford = grade && grade->upgrade_need_hun_score <= score;
  Text("lbl_uplevel").Set(Format("%d/%d", score, grade ? grade->upgrade_need_hun_score : 0));
  Text("lbl_uplevel").SetColor(can_afford ? COLOR3B::DARK_GREEN : COLOR3B::DARK_RED);
  Button("btn_levelup").SetEnabled(can_afford);
}

void RoleBagJuHunUpLevel::ShowGain(int place, const SoulRow& soul, const SoulRow* next) {
  const std::vector<SoulAttr> now = soul.Attrs();
  const std::vector<SoulAttr> then = next ? next->Attrs() : std::vector<SoulAttr>{};
  const bool has_gain = At(now, place) && At(then, place);
  Show(Format("layout_gain_%d", place + 1), has_gain);
  if (!has_gain) return;
  const SoulAttr& attr = now[place];
  Text(Format("lbl_shuxingname_%d", place + 1))
      .Set(SoulTexts::AttName(attr.type) + ": " + SoulTexts::AttrValue(attr));
  Text(Format("lbl_att%d", place + 1))
      .Set("+" + SoulTexts::AttrValue({attr.type, then[place].value - attr.value}));
}

RoleBagJuHunAllAttribute::RoleBagJuHunAllAttribute()
    : XuiBaseView({.config_tab = {{"juhun_ui_cfg", "layout_soul_totals"}},
                   .texture_path_list = {"res/xui/juhun.png"},
                   .is_modal = true,
                   .is_any_click_close = true}) {}

void RoleBagJuHunAllAttribute::LoadCallBack(int, int) {
  UntilRelease() += SoulCtrl::Instance().changed.Connect([this] { Flush(); });
}

// The panel grows by a line's height for each total, so that it holds them all without scrolling.
void RoleBagJuHunAllAttribute::OnFlush(const FlushRequests&, int) {
  const std::vector<SoulAttr> totals = SoulData::Instance().TotalAttrs();
  for (int line = 1; line <= kTotalLines; ++line) {
    const SoulAttr* attr = At(totals, line - 1);
    const std::string name = Format("rich_total_%d", line);
    Show(name, attr != nullptr);
    if (attr) Rich(name).Set(SoulTexts::TotalLine(*attr));
  }
  if (totals.size() > static_cast<size_t>(kTotalLines)) {
    WarningLog("The soul totals show %d of %d lines", kTotalLines, totals.size());
  }
  Show("lbl_nothing_worn", totals.empty());
  Arrange("layout_soul_totals");
}

}  // namespace corvanth
