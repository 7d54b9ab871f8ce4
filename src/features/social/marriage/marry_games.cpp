// The couple dungeon and the dice game: the marriage controller's requests and message handlers
// for them, and the object that holds their models and windows.

#include "features/social/marriage/marry_games.h"

#include <algorithm>

#include "base/random.h"
#include "base/timers.h"
#include "engine/nodes/animate_sprite.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/hud/hud.h"
#include "features/social/chat/chat_api.h"
#include "features/social/marriage/dian_chun_page.h"
#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/marry_fb_page.h"
#include "features/social/marriage/marry_fb_views.h"
#include "features/social/marriage/marry_view.h"
#include "features/social/marriage/qing_yuan_scene_logic.h"
#include "features/social/marriage/wedding_ctrl.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/society/society_ctrl.h"
#include "player/unlock/fun_open.h"
#include "protocol/scene_type.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/tour.h"
#include "world/logic/scene_logic.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Marry";
constexpr std::string_view kWindow = GuideModuleName::Marry;
constexpr std::string_view kWinDelayKey = "marry_fb_win";
// Seconds between a finished, passed run and the common win panel; OnQingyuanFBInfo arms the delay
// under the key above.
constexpr double kWinDelay = 1.5;
constexpr int kWinCloseSeconds = 10;
constexpr double kInviteAlertSeconds = 5;
constexpr double kCdEndAlertSeconds = 10;
// The fireworks of a doubled dice reward.
constexpr int kFireworks = 30;
constexpr int kFireworkEffect = 3089;
constexpr double kFireworkStepLow = 0.1;
constexpr double kFireworkStepHigh = 0.3;
constexpr double kFireworksWithin = 2;
constexpr int kFireworkSpreadX = 300;
constexpr int kFireworkRise = 25;
constexpr int kFireworkLow = 80;
constexpr int kFireworkHigh = 220;
constexpr double kFireworkScaleLow = 1.5;
constexpr double kFireworkScaleHigh = 2;

// The dice state's reason when a throw was bought.
constexpr int kReasonBought = 1;
constexpr std::string_view kSelfDiceKey = "flush_self_dice_data";
constexpr std::string_view kFereDiceKey = "flush_fere_dice_data";
constexpr std::string_view kFereStatusKey = "dianchun_fere_status";

// Tabs count from 1 and the names from 0, so tab 1 reads names[0]. The cast to size_t turns a tab
// of 0 into a huge place, so the one comparison turns away numbers below 1 as well as those past
// the end; such a tab gets an empty label.
std::string TabName(int tab) {
  const std::vector<std::string> names = LangList(kModule, "TabGrop");
  const size_t place = static_cast<size_t>(tab - 1);
  return place < names.size() ? names[place] : std::string();
}

MarryView& Window() { return MarryCtrl::Instance().View(); }

}  // namespace

// The windows are handed a reference to fb_, so fb_ has to be made before them. Members are made
// in the order the class declares them, whatever the order of this list; keep the models declared
// above the windows in the header.
MarryCoupleGames::MarryCoupleGames(MarryData& data)
    : fb_(data.fb_info),
      friend_view_(std::make_unique<MarryFriendView>(fb_)),
      task_view_(std::make_unique<MarryFbTaskView>(fb_)),
      choose_view_(std::make_unique<MarryFbChooseView>(fb_)),
      tips_view_(std::make_unique<MarryFbTips>(fb_)) {
  RegisterPages();
  RegisterTour();
  scope_ += SceneLogic::Register<QingYuanSceneLogic>(SceneType::QingYuanFB);
  // The dungeon runtime is made after the marriage; its win panel hears the couple's rule then.
  scope_ += GlobalTimerQuest::AddDelayTimer([this] { RegisterWinRule(); }, 0);
}

// Defaulted here and not in the header, which only forward-declares the windows: unique_ptr needs
// their full types to delete them, and this file includes them.
MarryCoupleGames::~MarryCoupleGames() = default;

// The couple's win names whether both chose the same mark, and shows no stars.
void MarryCoupleGames::RegisterWinRule() {
  // Reached once, from the constructor's zero-delay timer. Without a running dungeon runtime no
  // rule is registered.
  if (!dungeon::Running()) return;
  // The rule holds a callback rather than ready words, so is_same is read when the callback runs,
  // not at registration. Until a dungeon state has been received the marks count as different.
  CommonWinRule rule{.opening = [this] {
    const bool same = fb_.scene.Received() && fb_.scene->is_same == 1;
    return CommonWinOpening{
        .title_tip = Lang("FuBen", same ? "QingYuanFbTips1" : "QingYuanFbTips2"),
        .hide_stars = true};
  }};
  scope_ += dungeon::RegisterCommonWinRule(SceneType::QingYuanFB, std::move(rule));
}

void MarryCoupleGames::RegisterPages() {
  // std::ref hands the page this object's own model instead of a copy; the messages update that
  // one.
  scope_ += TabRegistry::AddPage(std::string(kWindow),
                                 {.index = MARRY_TAB_TYPE::FB,
                                  .label = TabName(MARRY_TAB_TYPE::FB),
                                  .page = PageOf<MarryFbPage>(std::ref(fb_)),
                                  .config_tab = {{"marry_fb_ui_cfg", "layout_fb"}},
                                  .remind_id = std::string(RemindId::marry_yonghengzhilu)});
  // The dungeon's remind is a plain 1 or 0, while the dice tab below reports a number worked out
  // against the server's time.
  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::marry_yonghengzhilu, [this] { return fb_.CanFBTiaoZhanRemind() ? 1 : 0; });
  scope_ += TabRegistry::AddPage(std::string(kWindow),
                                 {.index = MARRY_TAB_TYPE::DC,
                                  .label = TabName(MARRY_TAB_TYPE::DC),
                                  .page = PageOf<DianChunPage>(std::ref(dice_)),
                                  .config_tab = {{"marry_dice_ui_cfg", "layout_dianchun"}},
                                  .remind_id = std::string(RemindId::marry_dianchun)});
  scope_ += Remind::Instance().RegisterOneRemind(RemindId::marry_dianchun, [this] {
    return dice_.GetDianChunRemindNum(TimeCtrl::GetServerTime());
  });
}

void MarryCoupleGames::RegisterTour() {
  // Of the four windows only this one sends a request before it opens: it draws the player's
  // friends, which the society module supplies.
  scope_ += Tour::Add(*friend_view_, [this] {
    SocietyCtrl::SendFriendInfoReq();
    OpenFriendView();
  });
  scope_ += Tour::Add(*task_view_, [this] { OpenFbTaskView(); });
  scope_ += Tour::Add(*choose_view_, [this] { OpenChooseView(); });
  scope_ += Tour::Add(*tips_view_, [this] { OpenFbTips(); });
}

void MarryCoupleGames::OpenFriendView() { friend_view_->Open(); }
void MarryCoupleGames::OpenFbTaskView() { task_view_->Open(); }
void MarryCoupleGames::OpenFbTips() { tips_view_->Open(); }

void MarryCoupleGames::CloseFbTaskView() {
  if (task_view_->IsOpen()) task_view_->Close();
}

// OnQingyuanFBInfo comes here at each state that still waits for a mark, so a window that is
// already open has to be left as it is.
void MarryCoupleGames::OpenChooseView() {
  if (!choose_view_->IsOpen()) choose_view_->Open();
}

// ---- The couple dungeon ----

void MarryCoupleGames::OnQingyuanFBInfo() {
  // Each dungeon state goes down this ladder, and the order matters. The task panel is redrawn if
  // open; a run that waits for the player's mark opens the choice; an unfinished choice stops
  // here; a run that was not passed shows the loss. What is left is a passed run with the choice
  // finished, and that is shown as a win.
  if (task_view_->IsOpen()) task_view_->Flush();
  const SCQingyuanFBInfo& run = *fb_.scene;
  if (fb_.WaitsForChoice()) return OpenChooseView();
  if (run.is_choose_finish != 1) return;
  if (run.is_pass != 1) return dungeon::OpenFuBenLoseView();
  // Two finished states may come within the 1.5 seconds. Dropping the earlier delay under the same
  // key leaves one win panel, drawn from the newer state.
  dungeon::CancelDelay(kWinDelayKey);
  if (choose_view_->IsOpen()) choose_view_->Close();
  CommonWinData win{.scene_type = static_cast<int>(SceneType::QingYuanFB),
                    .reward_items = fb_.RewardFor(run.is_same == 1),
                    .exp = run.get_exp,
                    .coin = 0,
                    .star = 0,
                    .close_s = kWinCloseSeconds};
  // The data is copied into the callback: the local is gone when the delay ends, and a later state
  // must not change what this win shows.
  dungeon::ArmDelay(kWinDelayKey, kWinDelay, [win] { dungeon::SetCommonWinData(win); });
}

// The words are made at each tap, so that they name the price of now. The purchase names the
// spouse who asked: the same request without a name buys the player's own entry, so without it the
// server could not tell an answer to the ask from a purchase for oneself.
void MarryCoupleGames::OnLoverAsksForEntry(int64_t asker) {
  // The tap alone does not drop the tip in this handler. OK, cancel and close of the alert each
  // reset buy_tip_, and only OK sends the purchase.
  Hud::ShowTip(buy_tip_, {.type = MAINUI_TIP_TYPE::BUYFBCOUNT, .on_click = [this, asker] {
                            const int price = fb_.GetMarryOtherCfg().fb_buy_times_gold_cost;
                            const auto clear = [this] { buy_tip_.Reset(); };
                            buy_alert_ = Alert::Ask(
                                {.text = Lang(kModule, "FbBuyCountTips2", price),
                                 .on_ok =
                                     [clear, asker] {
                                       clear();
                                       MarryCtrl::SendQingYuanOperaReq(
                                           QINGYUAN_OPERA_TYPE::QINGYUAN_OPERA_TYPE_BUY_QINGYUAN_FB,
                                           asker);
                                     },
                                 .on_cancel = clear,
                                 .on_close = clear});
                          }});
}

// ---- The dice ----

void MarryCoupleGames::OpenDiceTab() {
  FunOpen::Instance().OpenViewByName(kWindow, TabIndex::marry_dianchun);
}

void MarryCoupleGames::OnCoupleDianChunInfo(const SCCoupleDianChunInfo& info) {
  // The old timer goes first in every case, so a state whose cool-down is already over leaves no
  // earlier one to ring. A stamp 40 seconds ahead of the server's time arms a timer of 40 seconds;
  // a stamp at or before it arms none.
  cd_timer_.Reset();
  const double cd_left =
      static_cast<double>(info.couple_dianchun_cd_time_stamp) - TimeCtrl::GetServerTime();
  if (cd_left > 0) {
    cd_timer_ = GlobalTimerQuest::AddDelayTimer([this] { OnDianChunCDEndHandler(); }, cd_left);
  }
  MarryView& window = Window();
  // The tab is redrawn as a whole, then told by key which parts have news. The lover's status is
  // sent each time; a side's dice only if the first face of that side is not 0.
  window.Flush(MARRY_TAB_TYPE::DC);
  window.Flush(MARRY_TAB_TYPE::DC, kFereStatusKey);
  if (MarryDice::FaceAt(info.self_dice_data, 1) != 0)
    window.Flush(MARRY_TAB_TYPE::DC, kSelfDiceKey);
  if (MarryDice::FaceAt(info.qingyuan_dice_data, 1) != 0) {
    window.Flush(MARRY_TAB_TYPE::DC, kFereDiceKey);
  }
  // Has to run before the next line. It compares the message's count with the one remembered from
  // the message before; once that is overwritten the two would be equal and no bought throw would
  // be told.
  TellLoverOfBoughtThrow(info);
  cur_buy_dianchun_num_ = info.buy_couple_dianchun_count;
}

// A throw that the player bought is one more for the couple: the lover hears of it in a private
// line. Not on the first dice state, whose count is nothing new.
void MarryCoupleGames::TellLoverOfBoughtThrow(const SCCoupleDianChunInfo& info) const {
  const RoleVo& me = RoleData::Vo();
  if (cur_buy_dianchun_num_ == -1 || cur_buy_dianchun_num_ == info.buy_couple_dianchun_count)
    return;
  // The purchase must be the player's own, and there must be a lover to write to. With 2
  // remembered and 3 in the message, reason 1 and the player's own id, the line goes out; the same
  // message naming another role sends nothing.
  if (info.reason != kReasonBought || info.role_id != me.role_id || me.lover_uid <= 0) return;
  // The name is put into a line that is read as markup, so it is escaped to keep its characters
  // plain text.
  chat::SendSingleChat(me.lover_uid, Lang(kModule, "FereBuyNumTips", EscapeMarkup(me.lover_name)));
}

void MarryCoupleGames::OnDianChunCDEndHandler() {
  // No alert is raised while the marriage window is open, whichever of its tabs is showing.
  if (Window().IsOpen()) return;
  cd_end_alert_ = Alert::Ask({.text = Lang(kModule, "DianChunCDEndTips"),
                              .on_ok = [this] { OpenDiceTab(); },
                              .ok_text = Lang(kModule, "XianZaiJiuQu"),
                              .cancel_text = Lang(kModule, "ShaoHouJiuQu")});
  // An alert left alone is taken down after 10 seconds. Nothing here stops the timer when the
  // player answers sooner; it then just resets the held token.
  cd_end_timeout_ =
      GlobalTimerQuest::AddDelayTimer([this] { cd_end_alert_.Reset(); }, kCdEndAlertSeconds);
}

void MarryCoupleGames::OnCoupleDianChunGetRewardInfo(const SCCoupleDianChunGetRewardInfo& info) {
  Window().Flush(MARRY_TAB_TYPE::DC);
  // The tab is flushed in any case, but the effects belong to the window: with it closed they
  // would burst over ordinary play.
  if (info.double_reward == 2 && Window().IsOpen()) LaunchFireworks();
}

void MarryCoupleGames::LaunchFireworks() {
  Random& random = SharedRandom::Instance();
  const RenderUnit& screen = RenderUnit::Instance();
  for (int k = 1; k <= kFireworks; ++k) {
    // The wait grows with the number: k times 0.1 to 0.3 seconds, capped at 2. Number 5 starts
    // after 0.5 to 1.5 seconds. The cap can first matter at number 7 (7 x 0.3 = 2.1), and from
    // number 20 on (20 x 0.1 = 2) it holds for each, so the last eleven go off together.
    const double delay =
        std::min(k * random.Real(kFireworkStepLow, kFireworkStepHigh), kFireworksWithin);
    // Scattered around the screen's middle: up to 300 to either side, and 105 to 245 off it in
    // height (25 plus 80 to 220).
    const double x = screen.GetWidth() / 2 + random.Int(-kFireworkSpreadX, kFireworkSpreadX);
    const double y =
        screen.GetHeight() / 2 + kFireworkRise + random.Int(kFireworkLow, kFireworkHigh);
    const auto scale = static_cast<float>(random.Real(kFireworkScaleLow, kFireworkScaleHigh));
    // Place and size are settled now and copied into the timer, as the loop's variables are gone
    // when it fires.
    fireworks_ += GlobalTimerQuest::AddDelayTimer(
        [x, y, scale] { WeddingCtrl::CreateEffect(kFireworkEffect, x, y).SetScale(scale); }, delay);
  }
}

void MarryCoupleGames::OnInviteLoverInfo(const SCInviteLoverInfo& info) {
  // An invitation is put to the player, who answers PRESENT or DECLINE. The other two types are
  // the lover's answers to the player's own invitation.
  switch (info.type) {
    case INVITE_LOVER_TYPE::INVITE: {
      const auto decline = [this] {
        // The timer is stopped first; otherwise it would send another DECLINE when the 5 seconds
        // are over.
        invite_timeout_.Reset();
        MarryCtrl::SendInviteLoverReq(INVITE_LOVER_TYPE::DECLINE);
      };
      invite_alert_ = Alert::Ask(
          {.text = Lang(kModule, "DianChunAlert", EscapeMarkup(RoleData::Vo().lover_name)),
           .on_ok =
               [this] {
                 // Without this the timer would send a DECLINE after the PRESENT, and the server
                 // would take an accepted invitation for a refused one.
                 invite_timeout_.Reset();
                 MarryCtrl::SendInviteLoverReq(INVITE_LOVER_TYPE::PRESENT);
                 OpenDiceTab();
               },
           .on_cancel = decline,
           .on_close = decline});
      invite_timeout_ = GlobalTimerQuest::AddDelayTimer(
          [this] {
            // Silence for 5 seconds counts as a refusal. The alert goes before the answer is sent,
            // so that a late OK cannot contradict it.
            invite_alert_.Reset();
            MarryCtrl::SendInviteLoverReq(INVITE_LOVER_TYPE::DECLINE);
          },
          kInviteAlertSeconds);
      return;
    }
    case INVITE_LOVER_TYPE::PRESENT:
      // Status 1 marks the lover as present at the dice; OnCoupleDianChunCloseInfo sets it back to
      // 0. A DECLINE only shows words and leaves the status alone.
      dice_.SetFereDianChunStatus(1);
      return Window().Flush(MARRY_TAB_TYPE::DC, kFereStatusKey);
    case INVITE_LOVER_TYPE::DECLINE:
      return SysMsgCtrl::ErrorRemind(Lang(kModule, "CancelTips"));
    default:
      return;
  }
}

void MarryCoupleGames::OnCoupleDianChunCloseInfo() {
  dice_.SetFereDianChunStatus(0);
  Window().Flush(MARRY_TAB_TYPE::DC, kFereStatusKey);
}

// ---- The controller's part ----

void MarryCtrl::RegisterCoupleGames() {
  // The object has to exist before the handlers below are registered: each of them captures a
  // reference to it, so couple_games_ must not be replaced while they are connected.
  couple_games_ = std::make_unique<MarryCoupleGames>(data_);
  MarryCoupleGames& games = *couple_games_;
  // The five CS messages are only sent from here, so they are registered without a handler.
  RegisterProtocol<CSQingYuanFBChooseInfo>();
  RegisterProtocol<CSInviteLoverReq>();
  RegisterProtocol<CSDianChunReq>();
  RegisterProtocol<CSCoupleDianChunGetRewardReq>();
  RegisterProtocol<CSCoupleDianChunCloseReq>();
  // Dungeon state, dice state and dice reward are mirrored into the models, and the games hear of
  // them through Connect. The invitation and the close message are not kept, so they get direct
  // handlers further down.
  RegisterMirror(games.Fb().scene);
  scope_ +=
      games.Fb().scene.Connect([&games](const SCQingyuanFBInfo&) { games.OnQingyuanFBInfo(); });
  RegisterMirror(games.Dice().info, {RemindId::marry_dianchun});
  scope_ += games.Dice().info.Connect(
      [&games](const SCCoupleDianChunInfo& info) { games.OnCoupleDianChunInfo(info); });
  RegisterMirror(games.Dice().reward, {RemindId::marry_dianchun});
  scope_ += games.Dice().reward.Connect([&games](const SCCoupleDianChunGetRewardInfo& info) {
    games.OnCoupleDianChunGetRewardInfo(info);
  });
  RegisterProtocol<SCInviteLoverInfo>(
      [&games](const SCInviteLoverInfo& info) { games.OnInviteLoverInfo(info); });
  RegisterProtocol<SCCoupleDianChunCloseInfo>([&games] { games.OnCoupleDianChunCloseInfo(); });
}

void MarryCtrl::CloseSelf() {
  if (view_->IsOpen()) view_->Close();
}

void MarryCtrl::SendCSQingYuanFBChooseInfo(int choose_index) {
  Send(CSQingYuanFBChooseInfo{choose_index});
}

void MarryCtrl::SendInviteLoverReq(int type) { Send(CSInviteLoverReq{type}); }

void MarryCtrl::SendDianChunReq(int type, int param) { Send(CSDianChunReq{type, param}); }

void MarryCtrl::SendCoupleDianChunGetRewardReq() { Send(CSCoupleDianChunGetRewardReq{}); }

void MarryCtrl::SendCoupleDianChunCloseReq() { Send(CSCoupleDianChunCloseReq{}); }

}  // namespace corvanth
