/*
 * Shows the arena's opponent cards, the challenges left and the cool-down, and turns clicks into
 * requests through Field1v1Ctrl. A flush of the window sorts the offers, gives each card a user id
 * and restarts the countdown; the card then looks up the fighter for its id in the shared
 * Field1v1Data. The countdown writes the challenge flag into that data, and a card reads the flag
 * before it asks for a fight. The window's flush needs user information and does nothing until it
 * is there.
 */
#include "features/arenas/field1v1/field1v1_tiao_zhan_view.h"

#include <cmath>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/maths.h"
#include "engine/nodes/animate_sprite.h"
#include "features/arenas/field1v1/field1v1_ctrl.h"
#include "features/common/roles/role_display.h"
#include "features/events/icon_hall/act_hall_ctrl.h"
#include "features/guidance/guide/function_guide.h"
#include "framework/constants/colors.h"
#include "framework/constants/frame_time.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/guide/guide_targets.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/vip/vip_data.h"
#include "protocol/game_enum.h"
#include "ui/controls/alert.h"
#include "ui/controls/number_bar.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/notices/system_hint.h"
#include "ui/text/markup.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr const char* kCapDigits = "res/xui/common/num_107_";
constexpr const char* kRankDigits = "res/xui/field1v1/num_108_";
constexpr float kDigitSpace = -2;
constexpr float kRankScale = 1.1F;
constexpr float kRoleScale = 0.8F;
constexpr float kButtonScale = 0.8F;
constexpr int kNameSize = 22;
constexpr int kTimerSize = 24;
constexpr int kBuyEffect = 97;
constexpr Vec2 kBuyEffectAt{25, 27};
// Only these may not refresh their opponents: positions from 0.
constexpr int kFirstRefreshingPos = 5;
// A sweep counts a fight for each 6 minutes of a 30-minute cool-down that has run.
constexpr double kSweepWindow = 1800;
// 1800 / 360 gives at most 5 fights in one sweep.
constexpr double kSweepStep = 360;
// The clearing dialog counts in units of 180 seconds of cool-down, not in clock minutes.
constexpr double kSecondsPerClearedMinute = 180;
constexpr int kMinutesWrap = 60;
constexpr Color kRed = COLOR3B::RED;
constexpr Color kLightBrown = COLOR3B::LIGHT_BROWN;
constexpr const char* kNoCoolDown = "00:00:00";

std::string TimerText(std::string_view text, Color color) {
  return HtmlTool::GetHtml(text, color, kTimerSize);
}

}  // namespace

// ---- The card ----

Field1v1RoleItem::Field1v1RoleItem(const Field1v1Data& data) : data_(data) {}

Field1v1RoleItem::~Field1v1RoleItem() = default;

void Field1v1RoleItem::CreateChild() {
  RoleDisplay& role = Place<RoleDisplay>("ph_roel4");
  role.SetScale(kRoleScale);
  role_ = role;
  NumberBar& cap = Place<NumberBar>("ph_zhanli_card", kCapDigits);
  cap.SetSpace(kDigitSpace);
  cap.SetName("num_card_power");
  cap_ = cap;
  NumberBar& rank = Place<NumberBar>("ph_paihang", kRankDigits);
  rank.SetSpace(kDigitSpace);
  rank.SetScale(kRankScale);
  rank.SetGravity(NumberBarGravity::Center);
  rank.SetName("num_card_rank");
  rank_ = rank;
  // Raised by one so that the sweep button and its label draw over the parts of the card that
  // share their order.
  for (const char* name : {"btn_1v1_shaodang", "lbl_shaodang_times"}) {
    GetNode(name).SetZOrder(GetNode(name).ZOrder() + 1);
  }
  AddClickEventListener([this] { GetRoleItemClick(); });
  OnClick("btn_1v1_shaodang", [this] { OnClickShaoDang(); });
}

// The card's data is only a user id, with 0 for an empty place. The player's own id is answered
// from RoleData, others from the stored fighters. If no record is stored yet, the name, figure and
// numbers keep their last state, while the sweep button is still worked out below.
void Field1v1RoleItem::OnFlush() {
  if (!HasData()) return;
  const int64_t uid = GetData();
  SetVisible(uid != 0);
  if (uid != 0) {
    const RoleVo& own = RoleData::Vo();
    const RoleVo* record = uid == own.role_id ? &own : data_.GetRoleInfoByUid(uid);
    if (record != nullptr) {
      // A sex value without a colour of its own falls back to the male one.
      const Color color = SEX_COLOR.Find(record->sex).value_or(SEX_COLOR[GameEnum::MALE]);
      RichText& name = Rich("label_rolename4");
      name.Set(Format("<font size='%d'>{wordcolor;%s;%s}</font>", kNameSize, color.Hex(),
                      EscapeMarkup(record->role_name)));
      if (role_) {
        role_->SetRoleVo(*record);
        // Must follow SetRoleVo, which applies the whole record, wings included; stripping them
        // earlier would be undone.
        SetChiBangIsShow(Field1v1TiaoZhanView::IsShowWing());
      }
      if (rank_) rank_->SetNumber(data_.GetRankByUid(uid));
      if (cap_) cap_->SetNumber(record->capability);
    }
  }
  const std::optional<ChallengeFieldUserInfo>& info = data_.GetUserinfo();
  const int times = GetShaoDangTimes();
  // Only the last card can offer a sweep, and as the offers are sorted best first, it holds the
  // lowest-placed rival when all cards are filled. A smaller rank is better, so the player must
  // already stand above that rival: rank 8 against 12 qualifies, 12 against 8 does not.
  const bool sweeps = GetIndex() == Field1v1TiaoZhanView::kCards && times > 0 && info &&
                      info->rank < data_.GetRankByUid(uid);
  Show("btn_1v1_shaodang", sweeps);
  Show("lbl_shaodang_times", sweeps);
  if (sweeps) Text("lbl_shaodang_times").Set(Lang("Field1v1", "ShaodangTimes", times));
}

// Works one way only: false removes the wings, true changes nothing. To bring them back the record
// has to be set again, as a flush does.
void Field1v1RoleItem::SetChiBangIsShow(bool shown) {
  if (role_ && !shown) role_->SetChiBangResId(0);
}

int Field1v1RoleItem::GetShaoDangTimes() const {
  const std::optional<ChallengeFieldUserInfo>& info = data_.GetUserinfo();
  if (!info) return 0;
  const double now = TimeCtrl::GetServerTime();
  const auto end = static_cast<double>(info->challenge_cd_timer);
  // A running cool-down rules out a sweep only while it is marked as a limit; an unmarked one just
  // lowers the count below.
  if (now < end && info->is_cd_timer_limit > 0) return 0;
  const double left = std::max(0.0, end - now);
  // Rounded up, so a step that has begun counts in full: with 1000 seconds left, 800 / 360 is 2.2
  // and gives 3. A full 1800 left gives 0, and none left gives 5.
  const int count = static_cast<int>(std::ceil((kSweepWindow - left) / kSweepStep));
  // Capped by the challenges left, then raised to 0, because a cool-down longer than the window
  // makes the count negative.
  return std::max(0, std::min(count, data_.GetResidueTiaoZhanNum()));
}

void Field1v1RoleItem::GetRoleItemClick() {
  // The flag comes from the window's countdown, so a card relies on the window having been
  // flushed. This test comes first: a locked player is told about the cool-down even when no
  // challenges are left.
  if (data_.GetChallengeFlag() == Field1v1Data::kChallengeLocked) {
    SysMsgCtrl::ErrorRemind(Lang("Field1v1", "ReduceCDTips"));
    return;
  }
  if (!HasData()) return;
  const ChallengeFieldOffer* offer = data_.GetRoleTiaoZhanInfoByUid(GetData());
  // The id may no longer be among the offers if they were replaced after the card was filled.
  if (offer == nullptr) return;
  if (data_.GetResidueTiaoZhanNum() > 0) {
    // The offer's index and position travel with the user id, all taken from the offers as they
    // stand at the click.
    Field1v1Ctrl::ResetFieldFightReq({.opponent_index = offer->index,
                                      .rank_pos = offer->rank_pos,
                                      .is_auto_buy = 0,
                                      .opponent_uid = GetData()});
    return;
  }
  Field1v1Ctrl::OpenBuyDialog(alert_);
}

void Field1v1RoleItem::OnClickShaoDang() {
  // Counted again at the click, because the cool-down has moved on since the label was drawn.
  const int times = GetShaoDangTimes();
  if (times > 0 && HasData()) Field1v1Ctrl::ResetSweepChallengeFieldReq(GetData(), times);
}

// ---- The window ----

Field1v1TiaoZhanView::Field1v1TiaoZhanView(Field1v1Data& data)
    : XuiBaseView({.name = "Field1v1TiaoZhanView",
                   .view_name = std::string(GuideModuleName::ActJjc),
                   .title = Lang("Field1v1", "Title"),
                   .config_tab = {{"field1v1_ui_cfg", "layout_field1v1_tz"}},
                   .texture_path_list = {"res/xui/field1v1.png"},
                   .is_modal = true,
                   .is_async_load = false}),
      data_(data) {}

Field1v1TiaoZhanView::~Field1v1TiaoZhanView() = default;

void Field1v1TiaoZhanView::LoadCallBack(int, int loaded_times) {
  UntilRelease() += Remind::Instance().NotifyOneRemindChange([this](const std::string& id, int) {
    if (id == RemindId::act_field1v1) Flush();
  });
  UntilRelease() += GuideTargets::RegisteGetGuideUi(
      GuideModuleName::ActJjc,
      [this](std::string_view ui_name, const GuideTargets::Params&) -> std::optional<GuideTarget> {
        // The last card stands for the whole row: the guide gets its target, the first card, only
        // once the last one has been placed. Answering also sets the guide flag in the shared
        // data.
        if (ui_name == GuideUIName::Field1v1SelectBtn && role_list_[kCards - 1]) {
          data_.SetGuideFlag(true);
          Field1v1RoleItem* first = role_list_[0].Get();
          return GuideTarget{.node = *first, .action = [first] { first->GetRoleItemClick(); }};
        }
        if (ui_name == GuideUIName::CloseBtn && FindNode("btn_close_window")) {
          // During the guide this button closes the events hall along with the window.
          return GuideTarget{.node = GetNode("btn_close_window"),
                             .action = [this] { OnClosePanelAndHall(); }};
        }
        return std::nullopt;
      });
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetField1v1("t_field1v1"));
  NumberBar& cap = Place<NumberBar>("ph_zhanli", kCapDigits);
  cap.SetSpace(kDigitSpace);
  cap.SetName("num_power");
  capability_ = cap;
  GetNode("btn_cooling").SetScale(kButtonScale);
  GetNode("btn_zhenjia").SetScale(kButtonScale);
  OnClick("btn_cooling", [this] { OnClickCooling(); });
  OnClick("btn_zhenjia", [this] { OnClickBuy(); });
  OnClick("btn_shuaxing", [this] { OnClickRefresh(); });
  OnClick("layout_xyb", [] { Field1v1Ctrl::Instance().OpenYinXiongPanel(); });
  OnClick("layout_honor", [] { Field1v1Ctrl::OpenHonorShopPanel(); });
  OnClick("layout_tip", [] { Field1v1Ctrl::OpenTipPopPanel(); });
  OnClick("btn_checkbg", [this] { OnClickWing(); });
  Show("img_show_wing", is_show_wing_);
  CreateRoleList();
  Flush();
}

void Field1v1TiaoZhanView::CreateRoleList() {
  for (int i = 1; i <= kCards; ++i) {
    const std::string place = Format("ph_role_%d", i);
    // A layout without this place leaves the handle empty, so users of role_list_ test each entry.
    if (FindNode(place) == nullptr) continue;
    Field1v1RoleItem& card = Place<Field1v1RoleItem>(place, data_);
    card.SetIndex(i);
    card.SetName(Format("card_%d", i));
    // Earlier cards lie on top where neighbours overlap: card 1 gets 998, card 2 gets 997.
    GetNode(place).SetZOrder(999 - i);
    // Cards are numbered from 1, the array from 0.
    role_list_[static_cast<size_t>(i - 1)] = card;
  }
}

// Closing everything, as the leap into the fight does, leaves a tutorial running.
void Field1v1TiaoZhanView::CloseCallBack(CloseReason reason) {
  if (reason != CloseReason::kPlayer) return;
  if (FunctionGuide* guide = FunctionGuide::TryInstance()) {
    guide->StopGuideByModuleName(GuideModuleName::ActJjc);
  }
}

void Field1v1TiaoZhanView::ReleaseCallBack() {
  role_list_ = {};
  capability_ = {};
  buy_effect_ = {};
  buy_alert_.reset();
  cd_alert_.reset();
  // The countdown's callbacks hold this window and write to its widgets, so it is let go together
  // with them.
  count_down_ = {};
}

void Field1v1TiaoZhanView::OnClosePanelAndHall() {
  Close();
  if (ActHallCtrl* hall = ActHallCtrl::TryInstance()) hall->Close();
}

void Field1v1TiaoZhanView::OnFlush(const FlushRequests&, int) {
  const std::optional<ChallengeFieldUserInfo>& info = data_.GetUserinfo();
  if (!info) return;
  RedrawBuyEffect();
  GiveCardsTheirOpponents();
  Text("label_tianzhannum").Set(Format("%d", data_.GetResidueTiaoZhanNum()));
  Text("label_currank").Set(Format("%d", info->rank) + Lang("Field1v1", "Ming"));
  if (capability_) capability_->SetNumber(RoleData::Vo().capability);
  StartCoolDown();
  Button("btn_cooling").SetEnabled(info->challenge_cd_timer > 0);
  Show("img_tiaozhantips", data_.Get1v1DayRewardRemind() == 1);
}

void Field1v1TiaoZhanView::RedrawBuyEffect() {
  const std::optional<ChallengeFieldUserInfo>& info = data_.GetUserinfo();
  // Asks about the next purchase, not those already made: after 2 purchases the question is
  // whether a third is allowed. The sum is widened and clamped so that it cannot overflow.
  const bool wanted = data_.GetResidueTiaoZhanNum() <= 0 &&
                      VipPower::GetHasPower(VipPowerId::arena_buy_times, false,
                                            ClampToInt(int64_t{info->buy_join_times} + 1));
  if (wanted && !buy_effect_) {
    AnimateSprite& effect =
        GetNode("btn_zhenjia")
            .Add<AnimateSprite>(
                ResPath::GetEffectAnimPath(kBuyEffect),
                AnimOptions{.frame_interval = FrameTime::FbAddEff, .loops = kEndlessLoops});
    effect.SetPosition(kBuyEffectAt);
    effect.SetName("img_buy_effect");
    buy_effect_ = effect;
  }
  // The sprite is made the first time it is wanted and afterwards only shown or hidden.
  if (buy_effect_) buy_effect_->SetVisible(wanted);
}

// Reads the user information without a test, so callers must have checked that it is there.
// Sorting comes first, because a card's place in the row decides which rival it shows and whether
// it may sweep.
void Field1v1TiaoZhanView::GiveCardsTheirOpponents() {
  data_.SortOffers();
  const std::vector<ChallengeFieldOffer>& offers = data_.GetUserinfo()->rank_list;
  // A card with no rival offered, as on a short ladder, stays out of sight.
  for (size_t k = 0; k < role_list_.size(); ++k) {
    if (Field1v1RoleItem* card = role_list_[k].Get()) {
      // The id 0 is what makes a card hide itself.
      card->SetData(k < offers.size() ? offers[k].user_id : 0);
    }
  }
}

void Field1v1TiaoZhanView::StartCoolDown() {
  const ChallengeFieldUserInfo& info = *data_.GetUserinfo();
  // The old countdown is dropped before another is added under the same key, as every flush comes
  // through here. Like the cards' filling, this needs user information to be present.
  count_down_ = {};
  // Without a cool-down the limit mark has no meaning and is taken as 0, whatever the server sent.
  is_cd_timer_limit_ = info.challenge_cd_timer == 0 ? 0 : info.is_cd_timer_limit;
  const auto end = static_cast<double>(info.challenge_cd_timer);
  // Drawn at once, so that the text and the challenge flag are right before the first tick a
  // second later.
  UpdateTimer(end, TimeCtrl::GetServerTime());
  if (end <= 0) return;
  count_down_ = CountDownManager::AddCountDown(
      kCountDownKey,
      {.total_time = std::max(0.0, end - TimeCtrl::GetServerTime()),
       .interval = 1,
       .on_update = [this, end](double, double) { UpdateTimer(end, TimeCtrl::GetServerTime()); },
       .on_complete = [this] { CompleteTimer(); }});
}

// A cool-down that has passed reads as none left.
void Field1v1TiaoZhanView::UpdateTimer(double end_time, double now) {
  if (end_time == 0) {
    Rich("rich_timer").Set(TimerText(kNoCoolDown, kLightBrown));
    data_.SetChallengeFlag(Field1v1Data::kChallengeFree);
    return;
  }
  const double left = std::max(0.0, end_time - now);
  // Rounded up to whole units for the clearing dialog: 292 seconds left is 1.62 units and gives 2.
  cur_minute_ =
      static_cast<int>(std::ceil(std::fmod(left / kSecondsPerClearedMinute, kMinutesWrap)));
  const bool locked = is_cd_timer_limit_ > 0;
  // Time left does not lock by itself: with the limit mark at 0 the clock runs in light brown and
  // challenges stay open.
  data_.SetChallengeFlag(locked ? Field1v1Data::kChallengeLocked : Field1v1Data::kChallengeFree);
  // The seconds left in the shared formatter's default clock, which drops the hours under an hour
  // ("04:52") where the idle line reads "00:00:00".
  Rich("rich_timer")
      .Set(TimerText(TimeUtil::FormatSecond(std::ceil(left)), locked ? kRed : kLightBrown));
}

// Brings the window to its idle state when the countdown ends, without waiting for new user
// information from the server.
void Field1v1TiaoZhanView::CompleteTimer() {
  data_.SetChallengeFlag(Field1v1Data::kChallengeFree);
  Rich("rich_timer").Set(TimerText(kNoCoolDown, kLightBrown));
  Button("btn_cooling").SetEnabled(false);
  count_down_ = {};
}

void Field1v1TiaoZhanView::OnClickCooling() {
  if (cur_minute_ == 0) return;
  // One dialog is built on first use and kept until release; its check box starts unticked when it
  // is built, not at each opening.
  if (!cd_alert_) {
    cd_alert_ = std::make_unique<Alert>(
        AlertOptions{.on_ok = [] { Field1v1Ctrl::OnCSChallengeFieldClearCdTime(); },
                     .has_check_box = true,
                     .is_checked = false});
  }
  // Set at every opening, since the units left fall while the cool-down runs.
  cd_alert_->SetLableString(Lang("Field1v1", "ReduceCD", cur_minute_));
  cd_alert_->Open();
}

void Field1v1TiaoZhanView::OnClickBuy() { Field1v1Ctrl::OpenBuyDialog(buy_alert_); }

void Field1v1TiaoZhanView::OnClickRefresh() {
  const std::optional<ChallengeFieldUserInfo>& info = data_.GetUserinfo();
  // Position 4, shown as the fifth place, gets the hint; position 5 and beyond send the request.
  // Missing user information also ends in the hint.
  if (info && info->rank_pos >= kFirstRefreshingPos) {
    Field1v1Ctrl::ResetOpponentList();
    return;
  }
  SystemHint::FloatingLayoutText(Lang("Field1v1", "ShuaXingTip"));
}

void Field1v1TiaoZhanView::OnClickWing() {
  is_show_wing_ = !is_show_wing_;
  Show("img_show_wing", is_show_wing_);
  // The tick mark has already changed, but without user information there are no opponents to hand
  // out.
  if (!data_.GetUserinfo()) return;
  GiveCardsTheirOpponents();
  for (const Handle<Field1v1RoleItem>& card : role_list_) {
    if (Field1v1RoleItem* item = card.Get()) {
      // The flush sets the full record again, which brings the wings back; the call after it takes
      // them off if they are switched off.
      item->Flush();
      item->SetChiBangIsShow(is_show_wing_);
    }
  }
}

}  // namespace corvanth
