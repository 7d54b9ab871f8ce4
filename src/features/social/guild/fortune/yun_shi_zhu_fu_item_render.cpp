/*
 * Draws one member's row in the blessing list and runs the cool-downs of its two buttons.
 * OnFlush() rebuilds the row from its entry and the model, then takes up a cool-down the model
 * still holds. A click or a one-key request enters OnTimeCountdown(), whose ticks write the end
 * time back to the model and whose end clears it and asks for a redraw. The allowed flags and the
 * stored end times carry the state from one redraw to the next.
 */
#include "features/social/guild/fortune/yun_shi_zhu_fu_item_render.h"

#include <cmath>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/status.h"
#include "engine/nodes/sprite.h"
#include "features/social/guild/fortune/guild_fortune.h"
#include "features/social/guild/model/guild_data.h"
#include "framework/constants/colors.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

// From this colour up a member can no longer be blessed, and the role can no longer ask for a
// blessing.
constexpr int kTopColor = 5;
// The stars stand this far from the row's left, this far apart and this high.
constexpr float kStarsLeft = 220;
constexpr float kStarGap = 38;
constexpr float kStarsUp = 40;
constexpr float kTimeOutline = 1.5f;

}  // namespace

// Colours count from 1 and pictures from 0, so colour 3 gives start_2_select.png.
std::string FortuneStarPicture(int color) {
  return Format("res/xui/common/start_%d_select.png", std::max(color, 1) - 1);
}

// The two names keep a row's cool-downs apart, so both can run at once; asking on row 3 counts
// under yunshi_yaoqing_time_countdown3.
std::string YunShiZhuFuItemRender::CountdownKey(ZhuFuButton kind, int index) {
  const char* name = kind == ZhuFuButton::kInvite ? "yunshi_yaoqing_time_countdown"
                                                  : "yunshi_zhufu_time_countdown";
  return Format("%s%d", name, index);
}

void YunShiZhuFuItemRender::CreateChild() {
  for (const ZhuFuButton kind : {ZhuFuButton::kInvite, ZhuFuButton::kBless}) {
    Label& time = TimeLabelOf(kind);
    TextStyle style = time.Style();
    style.outline = kTimeOutline;
    time.SetStyle(style);
  }
  // Read here, before a cool-down replaces the text: words first read during one could not be put
  // back by ShowCaption().
  invite_caption_ = ButtonOf(ZhuFuButton::kInvite).ShownText();
  bless_caption_ = ButtonOf(ZhuFuButton::kBless).ShownText();
  OnClick("btn_yunshi_yaoqing", [this] { OnClickBtnInvite(); });
  OnClick("btn_yunshi_zhufu", [this] { OnClickBtnBless(); });
}

PushButton& YunShiZhuFuItemRender::ButtonOf(ZhuFuButton kind) const {
  return Button(kind == ZhuFuButton::kInvite ? "btn_yunshi_yaoqing" : "btn_yunshi_zhufu");
}

Label& YunShiZhuFuItemRender::TimeLabelOf(ZhuFuButton kind) const {
  return Text(kind == ZhuFuButton::kInvite ? "lbl_yq_time" : "lbl_zf_time");
}

// The conditional yields the flag itself, not a copy, so the assignment lands in the member.
void YunShiZhuFuItemRender::SetAllowed(ZhuFuButton kind, bool allowed) {
  (kind == ZhuFuButton::kInvite ? invite_allowed_ : bless_allowed_) = allowed;
}

void YunShiZhuFuItemRender::ShowCaption(ZhuFuButton kind, bool shown) {
  const std::string& caption = kind == ZhuFuButton::kInvite ? invite_caption_ : bless_caption_;
  ButtonOf(kind).SetCaption(shown ? caption : "");
}

// The checks run in order, each able to take back what an earlier one allowed.
void YunShiZhuFuItemRender::OnFlush() {
  if (!HasData() || hooks_.data == nullptr) return;
  const YunShiZhuFuEntry& entry = GetData();
  const GuildData& data = *hooks_.data;
  const int limit = data.GetLuckyZhufuCfg();
  const std::optional<GuildLuckyEntry>& me = data.GetMyYunShiInfo();
  PushButton& invite = ButtonOf(ZhuFuButton::kInvite);
  PushButton& bless = ButtonOf(ZhuFuButton::kBless);

  // Put back first, since a cool-down cut short by this redraw has taken the words away; one still
  // running removes them again below.
  ShowCaption(ZhuFuButton::kInvite, true);
  ShowCaption(ZhuFuButton::kBless, true);
  Text("lbl_yunshi_name").Set(entry.name, COLOR3B::LIGHT_BROWN);
  Text("lbl_zhufu_num").Set(Format("%d", entry.zhufu_count));
  Text("lbl_beizhufu_num").Set(Format("%d", entry.be_zhufu_count));
  CreateLuckyStart(entry.color);
  // The click handlers send this id, so they act on the member last drawn.
  uid_ = entry.uid;

  bless.SetEnabled(entry.color < kTopColor);
  // Asking is off once the role's own colour is 5 or this member has given the day's limit: with a
  // limit of 3, a count of 3 is enough.
  if ((me && me->lucky_color >= kTopColor) || entry.zhufu_count >= limit) {
    invite.SetEnabled(false);
    invite_allowed_ = false;
    bless_allowed_ = false;
  } else {
    invite.SetEnabled(true);
  }
  // Here it is the role's own giving that has run out; while the role's record is unknown, this
  // check does not apply.
  if (me && me->zhufu_count >= limit) bless.SetEnabled(false);
  ResumeCountdown(ZhuFuButton::kInvite);
  ResumeCountdown(ZhuFuButton::kBless);
  if (entry.is_online != 1) {
    Text("lbl_yunshi_name").SetColor(COLOR3B::GRAY);
    invite.SetEnabled(false);
    bless.SetEnabled(false);
    invite_allowed_ = false;
    bless_allowed_ = false;
  }
  const bool own = entry.uid == RoleData::Vo().role_id;
  invite.SetVisible(!own);
  bless.SetVisible(!own);
  const bool online = entry.is_online == 1;
  // The entry keeps its one-key mark across redraws. A resumed cool-down has already cleared the
  // allowed flag, so the mark does not start it afresh at full length.
  if (entry.onekey_invite && online && invite_allowed_) OnTimeCountdown(ZhuFuButton::kInvite);
  if (entry.onekey_bless && online && bless_allowed_) OnTimeCountdown(ZhuFuButton::kBless);
}

void YunShiZhuFuItemRender::ResumeCountdown(ZhuFuButton kind) {
  const auto stored = hooks_.data->GetYunShiTimesTimeCountdown(CountdownKey(kind, GetIndex()));
  if (stored && stored->time > 0) OnTimeCountdown(kind, stored->time);
}

void YunShiZhuFuItemRender::OnClickBtnInvite() {
  GuildFortune::SendInviteLuckyZhufu(uid_);
  OnTimeCountdown(ZhuFuButton::kInvite);
}

void YunShiZhuFuItemRender::OnClickBtnBless() {
  GuildFortune::SendGuildZhuLuckyReq(uid_);
  OnTimeCountdown(ZhuFuButton::kBless);
}

// The count-down belongs to the row's redraw: a redraw or the row's removal ends it, and the next
// redraw takes it up again from the model.
void YunShiZhuFuItemRender::OnTimeCountdown(ZhuFuButton kind, std::optional<double> end_time) {
  const double now = Status::NowTime();
  const double length = kind == ZhuFuButton::kInvite ? kInviteSeconds : kBlessSeconds;
  const double end = end_time.value_or(now + length);
  SetAllowed(kind, false);
  ButtonOf(kind).SetEnabled(false);
  if (hooks_.set_onekey_enabled) hooks_.set_onekey_enabled(kind, false);
  const double left = end - now;
  // An end time that passed while the row was not counting finishes at once, without a count-down.
  if (left <= 0) return ItemRenderCompleteCallBack(kind);
  const std::string key = CountdownKey(kind, GetIndex());
  CountDownManager::RemoveCountDown(key);
  // Shows the first number and stores the end time now, not a second later at the first tick.
  ItemRenderUpdateCallBack(kind, 0, left);
  FlushScope() += CountDownManager::AddCountDown(
      key,
      {.total_time = left,
       .interval = 1,
       .on_update = [this, kind](double elapsed,
                                 double total) { ItemRenderUpdateCallBack(kind, elapsed, total); },
       .on_complete = [this, kind] { ItemRenderCompleteCallBack(kind); }});
}

// The stored end stays the same from tick to tick: a 5 second count begun at 100 stores 5 + 100,
// and two seconds later 3 + 102.
void YunShiZhuFuItemRender::ItemRenderUpdateCallBack(ZhuFuButton kind, double elapsed,
                                                     double total) {
  const double left = total - elapsed;
  hooks_.data->SetYunShiTimesTimeCountdown(CountdownKey(kind, GetIndex()), static_cast<int>(kind),
                                           left + Status::NowTime());
  // A tick may come a little late; the seconds shown are those still begun.
  constexpr double kLateTick = 1e-3;
  if (left <= 0) return;
  ShowCaption(kind, false);
  // Rounds up, so 4.2 shows 5, while the small allowance makes 3.0004 show 3 and not 4.
  TimeLabelOf(kind).Set(Format("%d", static_cast<int>(std::ceil(left - kLateTick))));
}

void YunShiZhuFuItemRender::ItemRenderCompleteCallBack(ZhuFuButton kind) {
  const std::string key = CountdownKey(kind, GetIndex());
  CountDownManager::RemoveCountDown(key);
  // Zeroed before the redraw below: ResumeCountdown() takes up times above 0, so an old end time
  // left here would finish again on the next redraw.
  hooks_.data->SetYunShiTimesTimeCountdown(key, static_cast<int>(kind), 0);
  SetAllowed(kind, true);
  TimeLabelOf(kind).Set("");
  ShowCaption(kind, true);
  if (hooks_.set_onekey_enabled) hooks_.set_onekey_enabled(kind, true);
  // With a page attached the redraw is left to it, since it must first forget the one-key mark
  // that would start the count again.
  if (hooks_.finished) return hooks_.finished(GetIndex(), kind);
  Flush();
}

// Made when first needed.
void YunShiZhuFuItemRender::CreateLuckyStart(int color) {
  // Colour 3 shows stars at 220, 258 and 296, all with the picture of colour 3; stars 4 and 5 are
  // made too, but hidden.
  const int shown = std::max(color, 1);
  for (int i = 1; i <= kStars; ++i) {
    Handle<Sprite>& star = stars_[static_cast<size_t>(i - 1)];
    if (!star) {
      Sprite& made = Add<Sprite>();
      made.SetPosition({kStarsLeft + kStarGap * static_cast<float>(i - 1), kStarsUp});
      made.SetName(Format("img_lucky_star_%d", i));
      star = made;
    }
    star->SetVisible(i <= shown);
    if (i <= shown) star->SetPicture(FortuneStarPicture(shown));
  }
}

}  // namespace corvanth
