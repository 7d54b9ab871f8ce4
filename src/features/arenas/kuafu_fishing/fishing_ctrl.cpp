/*
 * Joins the fishing windows to the server's messages, the HUD, the console's routes and the tour.
 * Most messages are stored in the data and then flush the window concerned. A steal starts in
 * OnStealFishReqResult, which checks the limits and may offer to buy another try; the progress bar
 * then runs and sends the request when it is full. The server's answer comes back as one of two
 * alerts, whose cancel button enters the same path again with the remembered target.
 */
#include "features/arenas/kuafu_fishing/fishing_ctrl.h"

#include "base/timers.h"
#include "engine/actions/actions.h"
#include "features/arenas/kuafu_fishing/fish_progress_bar.h"
#include "features/arenas/kuafu_fishing/fishing_log_view.h"
#include "features/arenas/kuafu_fishing/fishing_rank_panel_view.h"
#include "features/arenas/kuafu_fishing/fishing_rank_view.h"
#include "features/arenas/kuafu_fishing/fishing_view.h"
#include "features/arenas/kuafu_fishing/kf_fishing_scene_logic.h"
#include "features/arenas/kuafu_fishing/kuafu_fishing_entry_view.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tour.h"
#include "world/logic/scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kStartButton = "btn_start_fishing";
constexpr int kStartButtonOrder = 5;
// The start button breathes to draw the eye: down to this scale, then up to the other.
constexpr float kStartButtonSmall = 0.9F;
constexpr float kStartButtonLarge = 1.2F;
constexpr double kStartButtonBreath = 1;
constexpr double kTourOpenSeconds = 1;
constexpr double kTourBarSeconds = 60;

// A steal dialog whose cancel button tries again on the remembered target.
std::unique_ptr<Alert> MakeStealResultAlert(std::function<void()> again) {
  return std::make_unique<Alert>(AlertOptions{.on_cancel = std::move(again),
                                              .ok_text = Lang("Common", "Confirm"),
                                              .cancel_text = Lang("Fishing", "StealAgain")});
}

void Breathe(Node& button) {
  using namespace actions;
  // A full breath takes 2 seconds, 1 down to 0.9 and 1 up to 1.2, and repeats without end.
  button.RunAction(RepeatForever(Sequence({ScaleTo(kStartButtonBreath, kStartButtonSmall),
                                           ScaleTo(kStartButtonBreath, kStartButtonLarge)})));
}

}  // namespace

// The views are built before the handlers are registered, because the handlers use them without
// checking for null.
FishingCtrl::FishingCtrl()
    : view_(std::make_unique<FishingView>(data_)),
      entry_view_(std::make_unique<KuafuFishingEntryView>()),
      progress_bar_(std::make_unique<FishProgressBar>()),
      rank_view_(std::make_unique<FishingRankView>(data_)),
      rank_panel_view_(std::make_unique<FishingRankPanelView>()),
      log_view_(std::make_unique<FishingLogView>(data_)) {
  RegisterProtocol(&FishingCtrl::OnFishingUserInfo);
  // The gear and event results have no handler method here; a signal in the data flushes the
  // pond's window instead, under a key that names the result.
  RegisterMirror(data_.gear_result);
  scope_ += data_.gear_result.Connect([this] { view_->Flush(kEveryTab, "gear"); });
  RegisterMirror(data_.event_result);
  scope_ += data_.event_result.Connect([this] { view_->Flush(kEveryTab, "event"); });
  RegisterProtocol(&FishingCtrl::OnFishingEventBigFish);
  RegisterProtocol(&FishingCtrl::OnFishingTeamMemberInfo);
  RegisterProtocol(&FishingCtrl::OnFishingFishInfo);
  RegisterProtocol(&FishingCtrl::OnFishingRandUserInfo);
  RegisterProtocol(&FishingCtrl::OnFishingStealResult);
  RegisterProtocol(&FishingCtrl::OnFishingScoreInfo);
  RegisterProtocol(&FishingCtrl::OnFishingGetFishBrocast);
  RegisterProtocol(&FishingCtrl::OnCrossFishingScoreRankList);
  PlugIn();
}

FishingCtrl::~FishingCtrl() = default;

// Registers the ways in that do not come from the server's messages. The handlers capture this
// controller, and each registration is kept in its scope_.
void FishingCtrl::PlugIn() {
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::Fishing, [this](std::optional<int>, const RouteParams&) { EntryOpen(); });
  // This route goes straight to the pond's window and so also marks the role as fishing, while the
  // one above only opens the entry.
  scope_ += FunOpen::Instance().RegisterRoute(
      "FishingView", [this](std::optional<int>, const RouteParams&) { Open(); });
  scope_ += FunOpen::Instance().RegisterRoute(
      "FishingLogView", [this](std::optional<int>, const RouteParams&) { log_view_->Open(); });
  scope_ += FunOpen::Instance().RegisterRoute(
      "FishingRankPanelView",
      [this](std::optional<int>, const RouteParams&) { OpenRankPanelView(); });
  scope_ += SceneLogic::Register<KfFishingSceneLogic>(SceneType::Fishing);
  // The start button was made hidden and left so, nothing ever showing it. It stands among the
  // side icons in the pond instead, while the role does not fish: it alone opens the pond's window
  // and asks to start, so a hidden one would leave the player in the pond unable to fish.
  scope_ += Hud::AddIcon({.name = kStartButton,
                          .area = HudIconArea::kSide,
                          .order = kStartButtonOrder,
                          .on_click = [this] { StartFishing(); },
                          .shown_if =
                              [this] {
                                // Both conditions are needed: outside the pond there is nothing to
                                // start, and once the role fishes the button has done its work.
                                return Scene::Instance().GetSceneType() == SceneType::Fishing &&
                                       !data_.GetFishingState();
                              },
                          .on_built = [](MainUiIcon& button) { Breathe(hud::IconNode(button)); }});
  scope_ += Tour::Add(*entry_view_, [this] { EntryOpen(); });
  // Outside the activity the pond's window closes itself, so the tour opens the activity first.
  scope_ += Tour::Add(
      *view_,
      [this] {
        SysMsgCtrl::SendGmCommand("fishing", "open");
        // The window opens 1 second after the command, which leaves the server time to open the
        // activity; the stop itself is given 2 seconds, so that the window is up by then.
        tour_open_ = GlobalTimerQuest::AddDelayTimer([this] { Open(); }, kTourOpenSeconds);
      },
      kTourOpenSeconds * 2);
  scope_ += Tour::Add(*rank_view_, [this] {
    rank_view_->Open();
    rank_view_->ToggleRank();
  });
  scope_ += Tour::Add(*rank_panel_view_, [this] { OpenRankPanelView(); });
  scope_ += Tour::Add(*log_view_, [this] { log_view_->Open(); });
  scope_ += Tour::Add(*progress_bar_, [this] {
    progress_bar_->Open();
    // Slow enough that the tour's picture never sends a steal.
    progress_bar_->SetFishingData(kTourBarSeconds, 0);
  });
}

void FishingCtrl::EntryOpen() { entry_view_->Open(); }

void FishingCtrl::Open() {
  view_->Open();
  data_.SetFishingState(true);
  rank_view_->Open();
  // The start button's condition reads the fishing state set above, so the HUD has to be refreshed
  // for the button to go away.
  Hud::Refresh();
}

void FishingCtrl::CloseRankView() { rank_view_->Close(); }

void FishingCtrl::OpenRankPanelView() { rank_panel_view_->Open(); }

void FishingCtrl::StartFishing() {
  // The role counts as fishing locally from this call on, before the server has answered the
  // request below.
  Open();
  SendFishingOperaReq(FISHING_OPERA_REQ_TYPE_START_FISHING);
}

void FishingCtrl::SendFishingOperaReq(int opera_type, int64_t param1) {
  Send(CSFishingOperaReq{.opera_type = opera_type, .param1 = param1});
}

void FishingCtrl::SendFishingStealReq(int64_t target_uuid) {
  Send(CSFishingStealReq{.target_uuid = target_uuid});
}

// Begins a steal on the given target rather than handling an answer; the server's answer arrives
// in OnFishingStealResult. The result alerts call this again for another try, so each retry passes
// the same limits as the first.
void FishingCtrl::OnStealFishReqResult(int64_t uuid) {
  // Remembered before the checks, so the target is kept even if this attempt goes no further.
  last_steal_uuid_ = uuid;
  const FishingOtherRow& other = data_.GetOtherCfg();
  if (data_.StealsUsedUp()) {
    SysMsgCtrl::ErrorRemind(Lang("Fishing", "StealTip4"));
    return;
  }
  const int bought = data_.GetFishingUserInfo().buy_steal_count;
  // The price depends on how many steals are already bought. When the allowance is spent and no
  // price exists for the next one, the call ends without a bar or a dialog.
  const std::optional<int> price = data_.GetBuyCountGold(bought);
  // With 3 steals in the table and 1 bought, a count of 3 still starts the bar, as 3 < 4, while a
  // count of 4 leads to the purchase. The sum is made in 64 bits so that it cannot overflow.
  if (data_.GetStealFishCount() < int64_t{other.steal_count} + bought) {
    StartStealBar(uuid);
  } else if (price) {
    OpenBuyStealAlert(uuid, *price);
  }
}

// The purchase goes out before the steal on the same connection; nobody waits for its answer.
void FishingCtrl::OpenBuyStealAlert(int64_t uuid, int price) {
  // The OK handler reads this member when it is pressed, so it has to match the price shown in the
  // dialog's text.
  buy_price_ = price;
  if (!buy_alert_) buy_alert_ = std::make_unique<Alert>();
  buy_alert_->SetLableString(Lang("Fishing", "BuyTouCount", price));
  // The dialog is reused, so the handler is set at every opening; otherwise it would steal from
  // the target captured the time before.
  buy_alert_->SetOkFunc([this, uuid] {
    // The gold is checked at the press, not at the opening, because it may change while the dialog
    // is up. Gold equal to the price is enough.
    if (RoleData::Instance().GetRoleInfo().gold < buy_price_) {
      SysMsgCtrl::ErrorRemind(Lang("Common", "NoEnoughGold"));
      return;
    }
    SendFishingOperaReq(FISHING_OPERA_REQ_TYPE_BUY_STEAL_COUNT);
    StartStealBar(uuid);
  });
  buy_alert_->Open();
}

void FishingCtrl::StartStealBar(int64_t uuid) {
  progress_bar_->Open();
  // If a bar is already running, this gives it the new target and starts it from empty, so the
  // earlier target's steal is not sent.
  progress_bar_->SetFishingData(kStealSeconds, uuid);
}

void FishingCtrl::ChangeBait() { view_->ChangeBait(); }

// For a fish type without a row the alert could keep the text it had, which names the fish of an
// earlier steal: a success reported for the wrong catch. It names no fish instead.
void FishingCtrl::CreateStealFishSuccAlert(int fish_type) {
  if (!succ_alert_) {
    // The alert is built once and reads last_steal_uuid_ only when its button is pressed, so a
    // reused alert aims at the latest target and not at the one it was built for.
    succ_alert_ = MakeStealResultAlert([this] { OnStealFishReqResult(last_steal_uuid_); });
  }
  const FishRow* row = data_.GetFishTypeCfg(fish_type);
  succ_alert_->SetLableString(Lang("Fishing", "StealTip3", row ? row->name : std::string()));
  succ_alert_->Open();
}

void FishingCtrl::CreateStealFishFailedAlert() {
  if (!failed_alert_) {
    failed_alert_ = MakeStealResultAlert([this] { OnStealFishReqResult(last_steal_uuid_); });
    // This text does not vary, so it is set once with the alert, while the success alert names a
    // fish and is given its text each time.
    failed_alert_->SetLableString(Lang("Fishing", "StealTip2"));
  }
  failed_alert_->Open();
}

void FishingCtrl::OnFishingUserInfo(const SCFishingUserInfo& info) {
  // The flush carries only a key and not the message, so the data has to be stored first. The
  // other handlers that store and flush keep this order too.
  data_.SetFishingUserInfo(info);
  view_->Flush(kEveryTab, "user_info");
}

void FishingCtrl::OnFishingEventBigFish(const SCFishingEventBigFish& message) {
  data_.SetFishingEventBigFish(message.owner_uid);
  view_->Flush(kEveryTab, "bigfish");
}

void FishingCtrl::OnFishingTeamMemberInfo(const SCFishingTeamMemberInfo& info) {
  data_.SetFishingTeamMemberInfo(info);
  view_->Flush(kEveryTab, "member_info");
}

void FishingCtrl::OnFishingFishInfo(const SCFishingFishInfo& info) {
  data_.SetFishingFishInfo(info);
  view_->Flush(kEveryTab, "all_fish_info");
}

void FishingCtrl::OnFishingRandUserInfo(const SCFishingRandUserInfo& info) {
  data_.SetFishingRandUserInfo(info.user_info_list);
  view_->Flush(kEveryTab, "rand_user_info");
}

void FishingCtrl::OnFishingStealResult(const SCFishingStealResult& result) {
  // Only a value of 1 counts as success; any other brings up the failure alert.
  if (result.is_succ == 1) {
    CreateStealFishSuccAlert(result.fish_type);
  } else {
    CreateStealFishFailedAlert();
  }
}

void FishingCtrl::OnFishingScoreInfo(const SCFishingScoreInfo& info) {
  data_.SetFishingScore(info);
  // The score redraws the entry window, not the pond's.
  entry_view_->Flush();
}

void FishingCtrl::OnFishingGetFishBrocast(const SCFishingGetFishBrocast& message) {
  // A catch goes straight to the window and is not stored here, so one that arrives while the
  // window is closed is dropped.
  if (view_->IsOpen()) view_->UpRandUserGetFish(message);
}

void FishingCtrl::OnCrossFishingScoreRankList(const SCCrossFishingScoreRankList& list) {
  data_.SetFishRankList(list.fish_rank_list);
  // Of the two rank windows only this one is redrawn when a new list arrives; the rank panel is
  // not flushed here.
  rank_view_->Flush();
}

REGISTER_CONTROLLER(FishingCtrl);

}  // namespace corvanth
