#include "features/growth/meridian/meridian_jiezhen_page.h"

#include <algorithm>
#include <cmath>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/maths.h"
#include "engine/nodes/label.h"
#include "features/common/roles/role_display.h"
#include "features/growth/meridian/meridian_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/role/role_data.h"
#include "player/society/lookup_seams.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr int kBallEffect = 10050;
constexpr int kRippleEffect = 10051;
constexpr double kRippleFrame = 0.11;

constexpr std::string_view kModule = "Meridian";
// The ripple stays inside the glass: 6 points short of its rim on the left, 7.5 on the right.
constexpr float kRippleMarginLeft = 6;
constexpr float kRippleMarginRight = 7.5;

Color SexColor(int sex) { return SEX_COLOR.Find(sex).value_or(SEX_COLOR[1]); }

double Remaining(int64_t end) {
  return std::ceil(static_cast<double>(end) - TimeCtrl::GetServerTime());
}

// The count left, then the common unit word for times. The plain rule would put the singular unit
// word after every count ("3 time"); the singular stays for a count of one, as the team
// experience's "price per time" needs it, and any other count takes its plural.
// The plain rule writes the limit less the day's count, which falls below 0 under settings with
// no daily limit (read as 0) or once the server counts past the limit; a count of what is left
// reads 0 then, so the line never shows a negative number.
std::string Blessings(int left) {
  constexpr int kUnitTime = 6;
  left = std::max(left, 0);
  const std::string_view key = left == 1 ? "UnitName" : "UnitNamePlural";
  return Format("%d ", left) + LangAt("Common", key, kUnitTime);
}

}  // namespace

// ---- A slot -----------------------------------------------------------------------------------

void JieZhenItemRender::CreateChild() {
  display_ = Place<RoleDisplay>("ph_jz_model");
  display_->SetVisible(false);
  // Until its record comes a slot is a bare frame: it has no member to kick or bless, and no seq
  // to invite into.
  for (const std::string_view node :
       {"btn_jz_kick", "btn_jz_add", "btn_jz_zhufu", "lbl_zhufu_timer", "layout_jz_item_rate",
        "layout_jz_item_name"}) {
    Show(node, false);
  }
  OnClick("btn_jz_kick", [this] {
    MeridianCtrl::SendJiezhenOperaReq(JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_KICKOUT_REQ,
                                      target_seq_, target_uid_);
  });
  OnClick("btn_jz_zhufu", [this] {
    MeridianCtrl::SendJiezhenOperaReq(JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_BLESS_REQ, target_seq_,
                                      target_uid_);
  });
  OnClick("btn_jz_add", [this] { MeridianCtrl::Instance().OpenJieZhenInviteView(target_seq_); });
}

void JieZhenItemRender::OnFlush() {
  if (!HasData()) return;
  const JieZhenSlot& slot = GetData();
  item_index_ = slot.index;
  show_wing_ = slot.show_wing;
  target_uid_ = slot.index == 0 ? 0 : slot.member.friend_uid;
  target_seq_ = slot.index == 0 ? 0 : slot.member.seq;
  Rich("rich_jz_rate")
      .Set(Colored(Lang(kModule, "JieZhenJingHuaRate", slot.member.add_rate), kWhite));
  if (item_index_ == 0) return FlushOwnSlot();
  FlushMemberSlot(slot.member);
}

void JieZhenItemRender::FlushOwnSlot() {
  look_query_.Reset();
  drawn_.reset();
  display_->SetVisible(true);
  display_->FollowMainRole();
  if (!show_wing_) display_->SetChiBangResId(0);
  Label& name = Text("lbl_jz_name");
  name.Set(RoleData::Vo().name);
  name.SetColor(SexColor(RoleData::Vo().sex));
  for (const std::string_view node :
       {"btn_jz_kick", "btn_jz_add", "btn_jz_zhufu", "lbl_zhufu_timer", "layout_jz_item_rate"}) {
    Show(node, false);
  }
  Show("layout_jz_item_name", true);
}

void JieZhenItemRender::FlushMemberSlot(const JiezhenMember& member) {
  const bool occupied = target_uid_ > 0;
  if (drawn_ && drawn_->role_id != target_uid_) drawn_.reset();
  if (occupied && drawn_) {
    DrawRole(*drawn_);
  } else if (occupied) {
    // A late reply for the slot's earlier member, or one after the slot is gone, draws nothing.
    look_query_ = LookupSeams::Instance().brow_role_info(
        target_uid_, [this](const RoleVo& role) { DrawRole(role); });
  } else {
    look_query_.Reset();
  }
  if (occupied) {
    FlushBlessCoolDown(member);
  } else {
    display_->SetVisible(false);
  }
  Show("btn_jz_kick", occupied);
  Show("btn_jz_add", !occupied);
  const bool blesses = occupied && !data_.GetJiezhenIsMaxBlessTime();
  Show("btn_jz_zhufu", blesses);
  Show("lbl_zhufu_timer", blesses);
  Show("layout_jz_item_rate", occupied);
  Show("layout_jz_item_name", occupied);
}

void JieZhenItemRender::FlushBlessCoolDown(const JiezhenMember& member) {
  const auto end_cool_down = [this] {
    Text("lbl_zhufu_timer").Set("");
    Button("btn_jz_zhufu").SetEnabled(true);
  };
  const double remaining = Remaining(member.cd_end_time);
  if (remaining <= 0) return end_cool_down();
  const std::string key = Format("jiezhen_zhufu_countdown%d", item_index_);
  // A tick while the window is closed ends the count-down; the next redraw starts it again.
  const auto tick = [this, key](double left) {
    if (!MeridianCtrl::Instance().IsOpen()) return CountDownManager::RemoveCountDown(key);
    Text("lbl_zhufu_timer").Set(TimeUtil::FormatSecond2MS(std::ceil(left)));
    Button("btn_jz_zhufu").SetEnabled(false);
  };
  tick(remaining);
  // The slot's, so that it ends with the slot's window even while removed nodes linger.
  FlushScope() += CountDownManager::AddCountDown(
      key, {.total_time = remaining,
            .on_update = [tick](double elapsed, double total) { tick(total - elapsed); },
            .on_complete = end_cool_down});
}

void JieZhenItemRender::DrawRole(const RoleVo& role_info) {
  if (role_info.role_id != target_uid_ || target_uid_ <= 0) return;
  if (!drawn_ || &*drawn_ != &role_info) drawn_ = role_info;
  display_->SetVisible(true);
  display_->SetRoleVo(role_info);
  if (!show_wing_) display_->SetChiBangResId(0);
  Label& name = Text("lbl_jz_name");
  name.Set(role_info.name);
  name.SetColor(SexColor(role_info.sex));
}

// ---- The page ---------------------------------------------------------------------------------

void MeridianJieZhenPage::LoadCallBack() {
  jiezhen_show_wing_ = true;
  for (int slot = 0; slot < kSlots; ++slot) {
    jz_item_list_[slot] = Place<JieZhenItemRender>(Format("ph_jz_itemrender_%d", slot), data_);
  }
  OnClick("btn_jz_jiqi", [] {
    MeridianCtrl::SendJiezhenOperaReq(JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_JIQI_REQ);
  });
  OnClick("layout_ball", [] {
    MeridianCtrl::SendJiezhenOperaReq(JIEZHEN_OPERA_TYPE::JIEZHEN_OPERA_TYPE_FETCH_REWARD);
  });
  OnClick("layout_jiezhen_show_wing", [this] {
    jiezhen_show_wing_ = !jiezhen_show_wing_;
    Show("img_hook", jiezhen_show_wing_);
    Flush();
  });
  Show("img_hook", true);
  // The essence swirls in the ball, and the ripple plays on its surface.
  RenderUnit::CreateEffect(kBallEffect, GetNode("img_ball_essence"));
  RenderUnit::CreateEffect(kRippleEffect, GetNode("img_ball_ripple"),
                           {.frame_interval = kRippleFrame});
  UntilRelease() += data_.jiezhen.Follow(*this);
}

void MeridianJieZhenPage::ReleaseCallBack() {
  count_down_.Reset();
  jz_item_list_ = {};
}

void MeridianJieZhenPage::OnFlush(const FlushRequests&) {
  const SCJiezhenInfo& info = data_.GetJiezhenInfo();
  Button("btn_jz_jiqi").SetEnabled(info.day_jiqi_count <= 0);
  FlushGathering(info);
  Text("lbl_jz_min_jinghua").Set(Lang(kModule, "JieZhenMinJingHua", info.cur_rate));
  if (const JieZhenOtherRow* cfg = data_.GetJingMaiJieZhenOtherCfg()) {
    Text("lbl_jz_jinghua_num").Set(Format("%d/%d", info.total_jinghua, cfg->jinghua_limit));
    Text("lbl_jiezhen_zhufu_num")
        .Set(Blessings(cfg->max_bless_times.value_or(0) - info.day_bless_times));
    Text("lbl_jiezhen_beizhufu_num")
        .Set(Blessings(cfg->max_be_bless_times - info.day_bless_me_times));
  }
  jz_item_list_[0]->SetData({.index = 0, .show_wing = jiezhen_show_wing_});
  for (int slot = 1; slot < kSlots; ++slot) {
    const JiezhenMember* member = At(info.member_list, slot - 1);
    if (!member) continue;
    jz_item_list_[slot]->SetData(
        {.index = slot, .member = *member, .show_wing = jiezhen_show_wing_});
  }
  Show("img_remind", data_.RemindMeridianJieZhen() > 0);
  UpdateBallEffect();
}

void MeridianJieZhenPage::FlushGathering(const SCJiezhenInfo& info) {
  count_down_.Reset();
  const double remaining = Remaining(info.end_timestamp);
  if (remaining <= 0) return EndGathering();
  const auto show = [this](double left) {
    Text("lbl_jz_timer").Set(Lang("Common", "RemainTime", TimeUtil::FormatSecond2HMS(left)));
  };
  show(remaining);
  Button("btn_jz_jiqi").SetCaption(Lang(kModule, "JieZhenJiQiIng"));
  count_down_ = CountDownManager::AddCountDown(
      "jiezhen_countdown",
      {.total_time = remaining,
       .on_update = [show](double elapsed, double total) { show(std::ceil(total - elapsed)); },
       .on_complete = [this] { EndGathering(); }});
}

void MeridianJieZhenPage::EndGathering() {
  count_down_.Reset();
  Text("lbl_jz_timer").Set("");
  Button("btn_jz_jiqi").SetCaption(Lang(kModule, "JieZhenJiQi"));
}

// The ball fills from its bottom; the ripple rides the surface, as wide as the ball is there.
void MeridianJieZhenPage::UpdateBallEffect() {
  const double percent = data_.PoolPercent();
  const auto fill = static_cast<float>(std::clamp(FillHeight(percent), 0.0, kBallSize));
  const auto radius = static_cast<float>(kBallSize / 2);
  Node& liquid = GetNode("layout_ball_fill");
  liquid.SetAnchor(kAnchorBottomLeft);
  liquid.SetPosition({0, 0});
  liquid.SetContentSize({static_cast<float>(kBallSize), fill});
  Node& essence = GetNode("img_ball_essence");
  essence.SetAnchor(kAnchorCenter);
  essence.SetPosition({radius, radius});
  Node& ripple = GetNode("img_ball_ripple");
  ripple.SetVisible(ShowsRipple(percent));
  const float half_chord =
      std::sqrt(std::max(0.0F, radius * radius - (fill - radius) * (fill - radius)));
  ripple.SetAnchor(kAnchorCenter);
  ripple.SetContentSize({std::max(0.0F, 2 * half_chord - kRippleMarginLeft - kRippleMarginRight),
                         ripple.ContentSize().height});
  ripple.SetPosition({radius + (kRippleMarginLeft - kRippleMarginRight) / 2, fill});
}

}  // namespace corvanth
