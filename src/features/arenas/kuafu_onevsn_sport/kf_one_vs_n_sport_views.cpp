/*
 * Draws the contest's two count-down panels and its result window. The waiting panel continues a
 * count-down begun elsewhere, the fighting panel chains two of its own, wait and then fight, and
 * the result window counts down to its own closing. Each of these count-downs lives under a string
 * key with a token held by the view, and its callbacks write digits and text through handles that
 * are tested first. Before a key is used again, the old token and entry are dropped.
 */
#include "features/arenas/kuafu_onevsn_sport/kf_one_vs_n_sport_views.h"

#include <cmath>

#include "base/count_down_manager.h"
#include "engine/nodes/animate_sprite.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/hud/hud.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/colors.h"
#include "framework/constants/frame_time.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "ui/text/markup.h"
#include "ui/text/rich_text.h"

namespace corvanth {
namespace {

constexpr const char* kWaitDigits = "res/xui/common/num_106_";
constexpr double kStep = 1;
constexpr int kTipFont = 26;
constexpr float kFigureAbove = 50;
constexpr int kHintOpacity = 200;
constexpr float kCountDownTop = 96;  // From the frame's foot to the count-down's top.

// Rounds down and never goes below 0: 4.9 gives 4 and -0.2 gives 0.
int WholeSeconds(double seconds) { return static_cast<int>(std::max(0.0, std::floor(seconds))); }

}  // namespace

// ---- Digits -----------------------------------------------------------------------------------

NumberBar::Glyphs TwoDigitNumberBar::NumberToList(int64_t number) const {
  Glyphs glyphs;
  // Negative numbers become 0 before the cast, which would otherwise turn them into huge unsigned
  // values. The 2 is the least number of digits, so 9 becomes 09.
  AppendDigits(glyphs, static_cast<uint64_t>(std::max<int64_t>(0, number)), 2);
  return glyphs;
}

// ---- The waiting panel ------------------------------------------------------------------------

KFOneVsNSportInfo::KFOneVsNSportInfo()
    : XuiBaseView({.name = "KFOneVsNSportInfo",
                   .config_tab = {{"kuafu_onevsn_cfg", "layout_onevsn_panel"}},
                   .texture_path_list = {"res/xui/field1v1.png"},
                   .is_modal = false,
                   .can_penetrate = true,
                   .align = {0.5, 1},
                   .is_async_load = false}) {}

KFOneVsNSportInfo::~KFOneVsNSportInfo() = default;

void KFOneVsNSportInfo::LoadCallBack(int, int loaded_times) {
  // The nodes are built on the first load only; another pass would place the digits twice.
  if (loaded_times > 1) return;
  // The fighting panel uses this same layout, so the start parts meant for it are hidden here.
  Show("layout_field_start", false);
  Show("layout_fight_time", true);
  Show("img_start", false);
  auto& time = Place<TwoDigitNumberBar>("ph_time", kWaitDigits, NumberBarGravity::Center);
  time.SetName("rich_time");
  time_ = time;
  Place<NumberBar>("ph_time2", kWaitDigits, NumberBarGravity::Center).SetVisible(false);
}

int64_t KFOneVsNSportInfo::ShownSeconds() const {
  // Reads 0 before the digits are built as well as when the time is up.
  const TwoDigitNumberBar* time = time_.Get();
  return time != nullptr ? time->GetNumber() : 0;
}

// Takes up what the lobby began to count when the match was announced.
void KFOneVsNSportInfo::OpenCallBack() {
  // This key must stay the same string as the match page's kFightCountDown, or the time left would
  // read as 0.
  const double left = CountDownManager::HasCountDown(kLobbyCountDownKey)
                          ? CountDownManager::GetRemainTime(kLobbyCountDownKey)
                          : 0;
  // With nothing left to take up, the panel shows 00 and starts no count-down.
  if (left <= 0) {
    if (time_) time_->SetNumber(0);
    return;
  }
  wait_timer_ = {};
  CountDownManager::RemoveCountDown(kWaitTimerKey);
  if (time_) time_->SetNumber(WholeSeconds(left));
  // Runs under the panel's own key, so the lobby's entry stays as it is. With 37.6 seconds left
  // the digits start at 37, and on completion the panel closes itself.
  wait_timer_ = CountDownManager::AddCountDown(
      kWaitTimerKey, {.total_time = left,
                      .interval = kStep,
                      .on_update =
                          [this](double elapsed, double total) {
                            if (time_) time_->SetNumber(WholeSeconds(total - elapsed));
                          },
                      .on_complete =
                          [this] {
                            if (time_) time_->SetNumber(0);
                            Close();
                          }});
}

void KFOneVsNSportInfo::CloseCallBack(CloseReason) {
  // The callbacks capture this view, so the count-down must not run on past the closing.
  wait_timer_ = {};
  CountDownManager::RemoveCountDown(kWaitTimerKey);
}

// ---- The fighting panel -----------------------------------------------------------------------

KFOneVsNSportPrepareView::KFOneVsNSportPrepareView()
    : XuiBaseView({.name = "KFOneVsNSportPrepareView",
                   .config_tab = {{"kuafu_onevsn_cfg", "layout_onevsn_panel"}},
                   .texture_path_list = {"res/xui/field1v1.png"},
                   .is_modal = false,
                   .can_penetrate = true,
                   .align = {0.5, 1},
                   .is_async_load = false}) {}

KFOneVsNSportPrepareView::~KFOneVsNSportPrepareView() = default;

bool KFOneVsNSportPrepareView::IsInWaitingTime() {
  // Asks the count-down manager by key and so needs no view; it turns false when the wait runs out
  // or the panel closes.
  return CountDownManager::HasCountDown(kPrepareTimerKey) &&
         CountDownManager::GetRemainTime(kPrepareTimerKey) > 0;
}

void KFOneVsNSportPrepareView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  Show("layout_field_start", true);
  auto& fight = Place<TwoDigitNumberBar>("ph_time", kWaitDigits, NumberBarGravity::Center);
  fight.SetName("rich_time");
  fight_time_ = fight;
  auto& wait = Place<NumberBar>("ph_time2", kWaitDigits, NumberBarGravity::Center);
  wait.SetName("rich_time2");
  wait.SetScale(2);
  wait_time_ = wait;
}

void KFOneVsNSportPrepareView::OpenCallBack() { StartWait(); }

// First of two stages: only the completion of this count-down leads on to StartFight, so closing
// the panel during the wait means the fight's count-down never begins.
void KFOneVsNSportPrepareView::StartWait() {
  Show("img_start", false);
  Show("layout_fight_time", false);
  if (wait_time_) wait_time_->SetVisible(true);
  const int configured = KFOneVsNSportData::GetOtherCfg().fighting_waiting_time_s;
  // A configured value of 0 or less falls back to the default, so 0 gives 5 seconds.
  const double total = configured > 0 ? configured : kDefaultWaitSeconds;
  prepare_timer_ = {};
  CountDownManager::RemoveCountDown(kPrepareTimerKey);
  // Written directly so that the full time shows without waiting for an update.
  if (wait_time_) wait_time_->SetNumber(WholeSeconds(total));
  prepare_timer_ = CountDownManager::AddCountDown(
      kPrepareTimerKey, {.total_time = total,
                         .interval = kStep,
                         .on_update =
                             [this](double elapsed, double whole) {
                               if (wait_time_) wait_time_->SetNumber(WholeSeconds(whole - elapsed));
                             },
                         .on_complete = [this] { StartFight(); }});
}

// The start picture shows until the fight's first step.
void KFOneVsNSportPrepareView::StartFight() {
  Show("img_start", true);
  if (wait_time_) wait_time_->SetVisible(false);
  Show("layout_fight_time", true);
  const int configured = KFOneVsNSportData::GetOtherCfg().fighting_time_s;
  // Same fallback as for the wait: a configured 0 gives 90 seconds.
  const double total = configured > 0 ? configured : kDefaultFightSeconds;
  fight_timer_ = {};
  CountDownManager::RemoveCountDown(kFightTimerKey);
  if (fight_time_) fight_time_->SetNumber(WholeSeconds(total));
  fight_timer_ = CountDownManager::AddCountDown(
      kFightTimerKey, {.total_time = total,
                       .interval = kStep,
                       .on_update =
                           [this](double elapsed, double whole) {
                             // Runs on every step, though only the first one changes anything, by
                             // taking down the start picture.
                             Show("img_start", false);
                             if (fight_time_) fight_time_->SetNumber(WholeSeconds(whole - elapsed));
                           },
                       .on_complete = [this] { Close(); }});
}

// Closing can come in either stage, so both count-downs are ended; this also makes IsInWaitingTime
// false.
void KFOneVsNSportPrepareView::CloseCallBack(CloseReason) {
  prepare_timer_ = {};
  fight_timer_ = {};
  CountDownManager::RemoveCountDown(kPrepareTimerKey);
  CountDownManager::RemoveCountDown(kFightTimerKey);
}

// ---- The result view --------------------------------------------------------------------------

KFOneVsNSportFisish::KFOneVsNSportFisish()
    : XuiBaseView({.name = "KFOneVsNSportFisish",
                   .config_tab = {{"kuafu_onevsn_cfg", "layout_onevsn_finish"}},
                   .texture_path_list = {"res/xui/fuben.png"},
                   .is_modal = true,
                   .is_any_click_close = true,
                   .is_async_load = false}) {}

KFOneVsNSportFisish::~KFOneVsNSportFisish() = default;

void KFOneVsNSportFisish::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  Node& hint = GetNode("lbl_close");
  hint.SetZOrder(hint.ZOrder() + 1);
  hint.SetOpacity(kHintOpacity);
  Node& body = GetNode("layout_txt_end");
  Rich("rich_tips_1").SetHAlign(HAlign::kCenter);
  RichText& count_down = body.Add<RichText>();
  count_down.SetName("rich_count_down");
  count_down.SetBox({body.ContentSize().width, 40});
  count_down.SetAlign(HAlign::kCenter);
  // Across the whole frame, centred, above the closing hint.
  count_down.SetPosition({0, kCountDownTop});
  count_down_text_ = count_down;
  // The placeholder only lends its position and order: the figure stands 50 above it and two
  // orders higher.
  Node& beauty = GetNode("ph_win_beauty");
  AnimateSprite& figure = body.Add<AnimateSprite>();
  figure.SetName("anim_figure");
  figure.SetPosition({beauty.Position().x, beauty.Position().y + kFigureAbove});
  figure.SetZOrder(beauty.ZOrder() + 2);
  figure_ = figure;
  OnClick("layout_txt_end", [this] { Close(); });
}

void KFOneVsNSportFisish::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  // The dungeon icon gets the moment at which this view's own ten seconds run out: at server time
  // 1000 that is 1010.
  Hud::CountDownDungeonIcon(TimeCtrl::GetServerTime() + kCloseSeconds);
}

void KFOneVsNSportFisish::ShowIndexCallBack(int) {
  // Without a SetEndData beforehand nothing is filled in and no count-down starts.
  if (!end_data_) return;
  // Escaping keeps markup characters in the tip from being read as tags once it is wrapped.
  Rich("rich_tips_1")
      .Set(HtmlTool::GetHtml(EscapeMarkup(end_data_->tip1), COLOR3B::WHITE, kTipFont));
  if (AnimateSprite* figure = figure_.Get()) {
    // The subtraction makes base profession 1 play effect 20000 and 3 play 20002.
    const int effect = kFigureEffectBase + RoleData::BaseProf() - 1;
    figure->Play(ResPath::GetEffectAnimPath(effect),
                 {.frame_interval = FrameTime::RoleCreateEffect});
  }
  Image("img_word_result")
      .SetPicture(ResPath::GetBigPainting(end_data_->is_passed == 0 ? "fuben_win_title"
                                                                    : "fuben_lose_title"));
  // Showing the view again starts the ten seconds afresh, so the earlier count-down goes first.
  count_down_ = {};
  CountDownManager::RemoveCountDown(kCountDownKey);
  const auto show_left = [this](int seconds) {
    if (RichText* text = count_down_text_.Get()) text->Set(Lang("FuBen", "AutoClose", seconds));
  };
  show_left(kCloseSeconds);
  count_down_ = CountDownManager::AddCountDown(
      kCountDownKey, {.total_time = kCloseSeconds,
                      .interval = kStep,
                      .on_update =
                          [show_left](double elapsed, double total) {
                            // Rounds up, unlike the digits of the other two panels: with 8.4
                            // seconds left the text says 9, and 0 can appear only at the very end.
                            show_left(static_cast<int>(std::ceil(total - elapsed)));
                          },
                      .on_complete =
                          [this] {
                            if (RichText* text = count_down_text_.Get()) text->Set("");
                            Close();
                          }});
}

// The result belongs to one showing; the next one needs a new SetEndData.
void KFOneVsNSportFisish::CloseCallBack(CloseReason) { end_data_.reset(); }

void KFOneVsNSportFisish::ReleaseCallBack() {
  // The count-down's callbacks use this view and its text, so it ends before the handles are
  // cleared.
  count_down_ = {};
  CountDownManager::RemoveCountDown(kCountDownKey);
  count_down_text_ = {};
  figure_ = {};
}

void KFOneVsNSportFisish::OnClickNext() {
  dungeon::SendFBReqNextLevel();
  Close();
}

}  // namespace corvanth
