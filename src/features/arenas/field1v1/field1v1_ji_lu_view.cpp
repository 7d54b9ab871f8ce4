/*
 * Draws two windows from the arena data: the list of challenge reports and the panel of settlement
 * rewards waiting to be fetched. Both read the same Field1v1Data by reference, so a flush redraws
 * whatever was stored last. The list hands the reports to its rows, and a row builds its own text
 * from the report's age and sentence. Widgets are placed on the first load and held through
 * handles, which a flush tests before use.
 */
#include "features/arenas/field1v1/field1v1_ji_lu_view.h"

#include "base/format.h"
#include "base/maths.h"
#include "features/arenas/field1v1/field1v1_ctrl.h"
#include "features/common/items/base_cell.h"
#include "features/social/guild/model/guild_data.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "protocol/common_struct.h"
#include "ui/text/markup.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr int kLineSize = 22;
constexpr int kNoteSize = 19;
// Between a report's age and its sentence.
constexpr const char* kAgeSeparator = "，";

}  // namespace

// Positions show counted from 1.
std::string Field1v1JiLuItem::Sentence(const ChallengeFieldReport& report) {
  // The sentence ends up in rich text, so a name holding markup characters would otherwise be read
  // as formatting.
  const std::string name = EscapeMarkup(report.target_name);
  // Widened before the addition so that the largest int cannot overflow.
  const int64_t new_place = int64_t{report.new_rankpos} + 1;
  if (report.is_win == 1) {
    if (report.is_sponsor != 1) return Lang("Field1v1", "TiaoZhanTip4", name, new_place);
    // With is_win and is_sponsor both 1, the place is named only if it changed: from 7 to 4 gives
    // TiaoZhanTip1 with place 5, from 4 to 4 gives TiaoZhanTip5 with the name alone.
    if (report.new_rankpos != report.old_rankpos) {
      return Lang("Field1v1", "TiaoZhanTip1", name, new_place);
    }
    return Lang("Field1v1", "TiaoZhanTip5", name);
  }
  if (report.is_sponsor == 1) return Lang("Field1v1", "TiaoZhanTip2", name);
  return Lang("Field1v1", "TiaoZhanTip3", name, new_place);
}

void Field1v1JiLuItem::OnFlush() {
  if (!HasData()) return;
  const ChallengeFieldReport& report = GetData();
  // Saturates, so an extreme challenge_time from the server cannot overflow the subtraction.
  const int64_t age = SaturatingSub(TimeCtrl::GetServerSeconds(), report.challenge_time);
  Show("img9_jilu_bg", GetIndex() % 2 == 0);
  Rich("rich_jilu").Set(GuildData::FormatTime(age) + kAgeSeparator + Sentence(report));
}

Field1v1JiLuView::Field1v1JiLuView(const Field1v1Data& data)
    : XuiBaseView({.name = "Field1v1JiLuView",
                   .view_name = std::string(GuideModuleName::ActJjc),
                   .title = Lang("Field1v1", "RecordTitle"),
                   .config_tab = {{"field1v1_ui_cfg", "layout_field1v1_jl"}},
                   .is_modal = true,
                   .is_async_load = false}),
      data_(data) {}

void Field1v1JiLuView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  list_ = Place<ListView<Field1v1JiLuItem>>("ph_tiaozhanlist");
  Node& list = *list_;
  list.SetPosition(list.Position() + Vec2{2, 0});
}

void Field1v1JiLuView::OnFlush(const FlushRequests&, int) {
  if (!list_) return;
  list_->SetDataList(data_.GetReportinfo());
  // Every flush goes back to index 1, so the scroll position is not kept when the reports are set
  // again.
  list_->JumpToIndex(1);
}

Field1v1ViewShengWang::Field1v1ViewShengWang(const Field1v1Data& data)
    : XuiBaseView({.name = "Field1v1ViewShengWang",
                   .title = Lang("Field1v1", "PrestigeTitle"),
                   .config_tab = {{"field1v1_ui_cfg", "layout_pop_information"}},
                   .texture_path_list = {"res/xui/field1v1.png"},
                   .is_modal = true,
                   .is_any_click_close = true,
                   .is_async_load = false}),
      data_(data) {}

void Field1v1ViewShengWang::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  prestige_ = Place<BaseCell>("ph_cell");
  gold_ = Place<BaseCell>("ph_cell1");
  OnClick("btn_get", [] { Field1v1Ctrl::ReqGetShengWang(); });
}

void Field1v1ViewShengWang::OnFlush(const FlushRequests&, int) {
  const std::optional<ChallengeFieldUserInfo>& info = data_.GetUserinfo();
  // Before the user information arrives the panel keeps what it had at load.
  if (!info) return;
  if (prestige_) {
    prestige_->SetData({.item_id = COMMON_CONSTS::VIRTUAL_ITEM_HORNOR, .num = info->shengwang});
  }
  if (gold_) {
    gold_->SetData({.item_id = COMMON_CONSTS::VIRTUAL_ITEM_BINDGOL, .num = info->reward_bind_gold});
  }
  // Prestige alone decides this: with bound gold waiting but no prestige, the button stays
  // disabled.
  Button("btn_get").SetEnabled(info->shengwang > 0);
  Rich("rich_text1").Set(HtmlTool::GetHtml(Lang("Field1v1", "Tip2"), COLOR3B::WHITE, kLineSize));
  Rich("rich_text2").Set(HtmlTool::GetHtml(Lang("Field1v1", "Tip3"), COLOR3B::YELLOW, kNoteSize));
  Rich("rich_rank").Set(Lang("Field1v1", "ShengWangTip1", int64_t{info->rank_pos} + 1));
}

void Field1v1ViewShengWang::ReleaseCallBack() {
  prestige_ = {};
  gold_ = {};
}

}  // namespace corvanth
