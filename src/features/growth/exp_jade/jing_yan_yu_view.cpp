#include "features/growth/exp_jade/jing_yan_yu_view.h"

#include "base/format.h"
#include "engine/nodes/label.h"
#include "features/growth/exp_jade/jing_yan_yu_ctrl.h"
#include "framework/constants/guide_module_name.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "player/vip/vip_data.h"
#include "ui/controls/alert.h"
#include "ui/controls/progress_bar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr std::string_view kGreen = "00ff00";
constexpr std::string_view kRed = "ff0000";
constexpr std::string_view kYellow = "ffff00";
constexpr double kFillSeconds = 2;
constexpr int kTailEffect = 3047;
constexpr double kRateDivisor = 100;
constexpr double kTakeFactors[] = {1, 1.5, 2};

std::string Rate(int exp_per) { return Format("%g", exp_per / kRateDivisor); }

}  // namespace

JingYanYuView::JingYanYuView(JingYanYuCtrl& ctrl)
    : XuiBaseView({.name = "JingYanYuView",
                   .view_name = std::string(GuideModuleName::JingYanYu),
                   .config_tab = {{"jingyanyu_ui_cfg", "layout_jingyanyu"}},
                   .texture_path_list = {"res/xui/jingyanyu.png"},
                   .is_modal = true}),
      ctrl_(ctrl) {}

void JingYanYuView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  progress_ = Place<ProgressBar>("prog9_process");
  progress_->SetTotalTime(kFillSeconds);
  progress_->SetTailEffect(kTailEffect);
  progress_->SetPercent(0);
  Show("layout_max_exp", false);
  for (int mode = 0; mode < 3; ++mode) {
    OnClick(Format("btn_take_exp_%d", mode + 1), [this, mode] { OnTake(mode); });
  }
  OnClick("btn_vip_level", [this] { OnVip(); });
}

void JingYanYuView::OnFlush(const FlushRequests&, int) {
  const JingYanYuData& data = ctrl_.Data();
  const ExpJadeOtherRow* other = data.GetJingYanYuOther(1);
  if (other == nullptr) return;
  const int level = RoleData::Level();
  const int64_t stored = data.GetJingYanYuAccumulationExp().value_or(0);
  const int64_t cap = data.GetCurLevelExp(level);
  const bool is_gold = ctrl_.is_gold_member.Provided() && ctrl_.is_gold_member();
  const int allowed = other->day_count + (is_gold ? other->gold_vip_add_day_count : 0);
  Rich("rich_title_txt")
      .Set(Lang("JingYan", "TakeNum", kGreen, data.GetJingYanYuNum(), kGreen, allowed));
  if (progress_) {
    const double percent = data.FillPercent(level);
    progress_->SetPercent(percent, progress_->GetCurPercent() > 0);
  }
  Text("lbl_process_val").Set(Format("%d/%d", stored, cap));
  ShowVipLines();
  // The jade reads as full once its capacity is not above what it holds; a level without a
  // capacity row (past the table's last level) would then pass for a full jade offering takes of
  // no experience, so a capacity of 0 never counts as full.
  const bool full = cap > 0 && cap <= stored;
  Show("layout_max_exp", full);
  Show("layout_cur_exp", !full);
  if (full) ShowTakes(cap);
  // The free takes quoted are those of the player's own VIP level, as the button counts them.
  if (const ExpJadeVipRow* own = data.GetVipCurLevelExp(VipData::GetRoleVipLevel())) {
    Rich("rich_take_exp1").Set(Lang("JingYan", "Describe1"));
    Rich("rich_take_exp2").Set(Lang("JingYan", "Describe2", own->onefive_times_free_count));
    Rich("rich_take_exp3").Set(Lang("JingYan", "Describe3", other->two_times_need_gold));
  }
}

void JingYanYuView::ShowVipLines() {
  const JingYanYuData& data = ctrl_.Data();
  const int own_level = VipData::GetRoleVipLevel();
  for (size_t i = 0; i < std::size(kVipLines); ++i) {
    const ExpJadeVipRow* row = data.GetVipCurLevelExp(kVipLines[i]);
    if (row == nullptr) continue;
    const std::string_view color = own_level < row->vip_level ? kRed : kGreen;
    Rich(Format("rich_vip_%d", i + 1))
        .Set(Lang("JingYan", Format("VipTaxt%d", i + 1), color, row->vip_level, color,
                  Rate(row->exp_per)));
  }
  if (const ExpJadeVipRow* row0 = data.GetVipCurLevelExp(0)) {
    Rich("rich_vip_0")
        .Set(Lang("JingYan", "VipTaxt0", kGreen, row0->vip_level, kGreen, Rate(row0->exp_per)));
  }
}

void JingYanYuView::ShowTakes(int64_t cap) {
  const int reward = ctrl_.Data().GetCurLevelReward(RoleData::Level());
  for (size_t k = 0; k < std::size(kTakeFactors); ++k) {
    const double factor = kTakeFactors[k];
    // Whole amounts in full: a capacity of millions would otherwise read in exponent form.
    Rich(Format("rich_take%d", k))
        .Set(Lang("JingYan", "ExpTask", kGreen, NumberText(static_cast<double>(cap) * factor),
                  kYellow, NumberText(reward * factor)));
  }
}

// A one-and-a-half take goes unasked while the day's takes of every kind stay below the VIP row's
// free allowance; from then on the gold is asked for first. The server keeps its own count and
// decides the price, so counting every take may ask once too often but never lets a paid take go
// out without the question.
void JingYanYuView::OnTake(int mode) {
  const JingYanYuData& data = ctrl_.Data();
  const ExpJadeVipRow* own = data.GetVipCurLevelExp(VipData::GetRoleVipLevel());
  const ExpJadeOtherRow* other = data.GetJingYanYuOther(1);
  if (own == nullptr || other == nullptr) return;
  if (mode == JingYanYuCtrl::kPlain || (mode == JingYanYuCtrl::kOneAndHalf &&
                                        data.GetJingYanYuNum() < own->onefive_times_free_count)) {
    ctrl_.SendJingYanYuInfo(mode);
    return Flush();
  }
  AskGold(mode, mode == JingYanYuCtrl::kOneAndHalf ? other->onefive_times_need_gold
                                                   : other->two_times_need_gold);
}

void JingYanYuView::AskGold(int mode, int gold) {
  UntilClose() +=
      Alert::Ask({.text = Lang("JingYan", "JingyanyuAlert", gold), .on_ok = [this, mode] {
                    ctrl_.SendJingYanYuInfo(mode);
                    Flush();
                  }});
}

void JingYanYuView::OnVip() {
  if (IS_FREE_VERSION()) return;
  if (!GLOBAL_CONFIG().param_list.switch_list.open_chongzhi) {
    SysMsgCtrl::ErrorRemind(Lang("OpenServer", "NotOpenCloseBeta"));
    return;
  }
  UiInstanceMgr::Instance().open_recharge();
}

void JingYanYuView::ReleaseCallBack() { progress_ = {}; }

}  // namespace corvanth
