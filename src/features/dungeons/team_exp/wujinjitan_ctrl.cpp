#include "features/dungeons/team_exp/wujinjitan_ctrl.h"

#include "base/timers.h"
#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/hall/fuben_tab_type.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/team_exp/team_exp_buy.h"
#include "features/dungeons/team_exp/team_exp_dialogs.h"
#include "features/dungeons/team_exp/team_exp_fb_info_view.h"
#include "features/dungeons/team_exp/team_exp_page.h"
#include "features/dungeons/team_exp/team_exp_results.h"
#include "framework/constants/guide_module_name.h"
#include "framework/time_ctrl.h"
#include "player/day_counter/day_counter_ctrl.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "protocol/fight.h"
#include "protocol/scene_type.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/tour.h"
#include "world/fight/fight_data.h"

namespace corvanth {
namespace {

// A run's end shows its result this long after the record that ends it.
constexpr double kResultDelaySeconds = 1.5;
constexpr std::string_view kResultDelay = "wujinjitan_result";
constexpr int kWinStars = 3;
constexpr int kWinCloseSeconds = 10;
constexpr int kLoseCloseSeconds = 10;

// The console's names of the windows that only the tour and the console open.
constexpr std::string_view kBuyRoute = "team_exp_buy";
constexpr std::string_view kInfoRoute = "team_exp_info";
constexpr std::string_view kMedicineRoute = "team_exp_medicine";
constexpr std::string_view kCheerRoute = "team_exp_cheer";
constexpr std::string_view kLoseRoute = "team_exp_lose";
constexpr std::string_view kRecordRoute = "team_exp_record";
// The tab's team entry, with its own checks; it waits for the tab's first redraw to count.
constexpr std::string_view kTeamEnterRoute = "team_exp_team_enter";
constexpr double kTeamEnterDelaySeconds = 0.1;
// The secret realm's board names the altar by its own module; it leads to the hall's tab.
constexpr std::string_view kAltarTab = "fubenpanel#fubenpanel_exp";

// What the tour and the console show in the two result panels that no run opens.
WuJinJiTanRoleData TourEndRecord() {
  return {.kill_monster_count = 86, .fetch_exp = 2'450'000, .pass_time = 412};
}

TeamExpEndData TourLoss() { return {.get_exp = 1'280'000, .get_coin = 36'500}; }

// A potion's bonus doubles with each step of its effect code from the first.
constexpr int64_t kFirstPotionBonus = 50;

bool IsPotionEffect(int type) {
  return type >= EFFECT_CLIENT_TYPE::ECT_ITEM_EXP1 && type <= EFFECT_CLIENT_TYPE::ECT_ITEM_EXP3;
}

}  // namespace

int64_t MedicineBonus(const std::vector<EffectInfo>& effects) {
  int64_t bonus = 0;
  for (const EffectInfo& effect : effects) {
    if (!IsPotionEffect(effect.client_effect_type)) continue;
    bonus = kFirstPotionBonus << (effect.client_effect_type - EFFECT_CLIENT_TYPE::ECT_ITEM_EXP1);
  }
  return bonus;
}

WujinjitanCtrl::WujinjitanCtrl()
    : buy_(std::make_unique<TeamExpBuy>(data_)),
      info_(std::make_unique<TeamExpFbInfoView>(data_)),
      medicine_(std::make_unique<TeamExpFbMedicineView>()),
      cheer_(std::make_unique<TeamFuBenCheerView>(data_)),
      lose_(std::make_unique<TeamExpFuBenLoseView>()),
      record_(std::make_unique<TeamExpRecordView>(data_)) {
  RegisterProtocol(&WujinjitanCtrl::OnSCWuJinJiTanAllInfo);
  RegisterProtocol(&WujinjitanCtrl::OnSCWuJinJiTanRoleInfo);
  WatchCounters();
  FuBenPanelCtrl& hall = FuBenPanelCtrl::Instance();
  scope_ += TabRegistry::AddPage(
      std::string(GuideModuleName::FuBenPanel),
      FuBenPanelTab(FUBEN_TAB_TYPE::DJ, PageOf<TeamExpPage>(std::ref(data_)),
                    {{"team_exp_fb_cfg", "layout_team_exp"}}, RemindId::fb_team_exp));
  scope_ += hall.RegisterTabCheck(RemindId::fb_team_exp, [this] { return CheckTeamExpCount(); });
  PlugIntoRuntime();
  RegisterTour();
}

WujinjitanCtrl::~WujinjitanCtrl() = default;

// The hall redraws itself on every counter; the buy dialog hears its own counter, and closes once
// no buy is left.
void WujinjitanCtrl::WatchCounters() {
  scope_ += DayCounterCtrl::WatchCounter(DAYCOUNT_ID_TEAM_WUJINJITAN_OPEN_TIMES, [this](int times) {
    data_.SetTeamExpFbEnterTimes(times);
    Remind::Instance().DoRemind(RemindId::fb_team_exp);
  });
  scope_ += DayCounterCtrl::WatchCounter(DAYCOUNT_ID_TEAM_WUJINJITAN_BUY_TIMES,
                                         [this](int times) { data_.SetTeamFbBuyTimes(times); });
  scope_ +=
      DayCounterCtrl::WatchCounter(DAYCOUNT_ID_TEAM_WUJINJITAN_USE_TICKET_TIMES,
                                   [this](int times) { data_.SetTeamExpUseTicketTimes(times); });
  scope_ += Bind(OtherEventType::DAY_COUNT_CHANGE, [this](int counter_id) {
    const bool is_full_list = counter_id == kAnyDayCounter;
    if (!is_full_list && counter_id != DAYCOUNT_ID_TEAM_WUJINJITAN_BUY_TIMES) return;
    // The plain rule re-counts the tab's dot only on the entries counter; a bought entry is one
    // more entry left, so a single buy update re-counts it too, or the dot would stay dark until
    // the next entry.
    if (!is_full_list) Remind::Instance().DoRemind(RemindId::fb_team_exp);
    if (buy_->IsOpen()) buy_->Flush(kEveryTab, TeamExpBuy::kBuyCountKey);
  });
}

void WujinjitanCtrl::PlugIntoRuntime() {
  ScenePanels& panels = dungeon::Panels();
  scope_ += panels.Register(ScenePanelName::kTeamExpInfo,
                            {.open = [this] { OpenTeamExpInfoView(); },
                             .close = [this] { CloseTeamExpInfoView(); },
                             .flush = [this] { info_->Flush(); },
                             .is_open = [this] { return info_->IsOpen(); }});
  scope_ += panels.Register(ScenePanelName::kTeamExpCheer,
                            {.open = [this] { OpenTeamExpCheerView(); },
                             .close = [this] { CloseTeamExpCheerView(); },
                             .is_open = [this] { return cheer_->IsOpen(); }});
  scope_ += panels.Register(ScenePanelName::kTeamExpMedicine,
                            {.open = [this] { OpenTeamExpMdeicineView(); },
                             .close = [this] { CloseTeamExpMdeicineView(); },
                             .is_open = [this] { return medicine_->IsOpen(); }});
  // Leaving the dungeon makes the next run a team's again, so its team bonus shows.
  scope_ += dungeon::Hall().enter_as_team.Provide(
      [] { FuBenPanelCtrl::Instance().Data().SetEnterType(FUBEN_ENTER_TYPE::TEAM); });
  CommonWinRule rule{.redraw = [this] {
    return CommonWinRedraw{.record_percent = data_.GetWuJinJiTanRoleInfo().exp_percent};
  }};
  scope_ += dungeon::RegisterCommonWinRule(SceneType::Wujinjitan, std::move(rule));
}

void WujinjitanCtrl::RegisterTour() {
  FunOpen& router = FunOpen::Instance();
  scope_ += Tour::Add(*buy_, [this] { OpenTeamExpBuyView(FBCT_WUJINJITAN); });
  scope_ += router.RegisterRoute(kBuyRoute, [this](std::optional<int>, const RouteParams&) {
    OpenTeamExpBuyView(FBCT_WUJINJITAN);
  });
  scope_ += Tour::Add(*info_, [this] { OpenTeamExpInfoView(); });
  scope_ += router.RegisterRoute(kInfoRoute, *info_);
  scope_ += Tour::Add(*medicine_, [this] { OpenTeamExpMdeicineView(); });
  scope_ += router.RegisterRoute(kMedicineRoute, *medicine_);
  scope_ += Tour::Add(*cheer_, [this] { OpenTeamExpCheerView(); });
  scope_ += router.RegisterRoute(kCheerRoute, *cheer_);
  scope_ += Tour::Add(*lose_, [this] { OpenTeamExpLoserView(TourLoss()); });
  scope_ += router.RegisterRoute(kLoseRoute, [this](std::optional<int>, const RouteParams&) {
    OpenTeamExpLoserView(TourLoss());
  });
  // The tour shows a run's record; the console's route shows whatever the last run left.
  scope_ += Tour::Add(*record_, [this] {
    data_.SetWuJinJiTanRoleInfo({.data = TourEndRecord()});
    OpenTeamExpRecordView();
  });
  scope_ += router.RegisterRoute(kRecordRoute, *record_);
  scope_ += router.RegisterRouteAlias(GuideModuleName::Wujinjitan, std::string(kAltarTab));
  scope_ += router.RegisterRoute(kTeamEnterRoute, [this](std::optional<int>, const RouteParams&) {
    FuBenPanelCtrl::Instance().Open(FUBEN_TAB_TYPE::DJ);
    route_entry_ = GlobalTimerQuest::AddDelayTimer(
        [this] {
          if (*team_entry_) (*team_entry_)();
        },
        kTeamEnterDelaySeconds);
  });
}

Token WujinjitanCtrl::LendTeamEntry(std::function<void()> entry) {
  *team_entry_ = std::move(entry);
  return Token::OnEnd([slot = std::weak_ptr(team_entry_)] {
    if (const auto shared = slot.lock()) *shared = {};
  });
}

void WujinjitanCtrl::SendEnter(int enter_type) {
  dungeon::SendEnterFB(FBCT_WUJINJITAN, enter_type, 0);
}

void WujinjitanCtrl::SendGuwu(bool gold) { dungeon::SendFbGuwu(gold ? 1 : 0); }

void WujinjitanCtrl::SendBuyEntry() { dungeon::SendWuJinJiTanReq(WUJINJITAN_REQ_TYPE_BUY_ONCE); }

void WujinjitanCtrl::OpenEnteredFBView() { dungeon::OpenEnteredFBView(); }

void WujinjitanCtrl::EnterWelkin() { dungeon::SendEnterWelkinFb(); }

int64_t WujinjitanCtrl::PotionBonus() {
  const FightData* fight = FightData::TryInstance();
  return fight ? MedicineBonus(fight->GetMainRoleShowEffect()) : 0;
}

void WujinjitanCtrl::OpenTeamExpBuyView(int fb_type) {
  buy_->SetFbType(fb_type);
  buy_->Open();
  buy_->Flush();
}

void WujinjitanCtrl::OpenTeamExpInfoView() { info_->Open(); }
void WujinjitanCtrl::CloseTeamExpInfoView() { info_->Close(); }
void WujinjitanCtrl::OpenTeamExpMdeicineView() { medicine_->Open(); }
void WujinjitanCtrl::CloseTeamExpMdeicineView() { medicine_->Close(); }
void WujinjitanCtrl::OpenTeamExpCheerView() { cheer_->Open(); }
void WujinjitanCtrl::CloseTeamExpCheerView() { cheer_->Close(); }

void WujinjitanCtrl::OpenTeamExpLoserView(const TeamExpEndData& end_data) {
  lose_->FbCloseTime(kLoseCloseSeconds);
  lose_->SetEndData(end_data);
  lose_->Open();
}

void WujinjitanCtrl::OpenTeamExpRecordView() { record_->Open(); }

void WujinjitanCtrl::SetTeamFbBubbleVisible(bool visible) { info_->SetAddHurtBubbleVisit(visible); }

void WujinjitanCtrl::OnSCWuJinJiTanAllInfo(const SCWuJinJiTanAllInfo& msg) {
  data_.SetWuJinJiTanAllInfo(msg);
  if (TimeCtrl::GetServerTime() > static_cast<double>(msg.data.prepare_end_timestamp)) {
    FuBenPanelCtrl::Instance().SetCountDowmTimer(msg.data.finish_timestamp);
  }
  if (info_->IsOpen()) info_->Flush();
  if (cheer_->IsOpen()) cheer_->Flush(kEveryTab, TeamFuBenCheerView::kCheerKey);
}

// The in-scene panels follow the whole team's record and the bag, not the role's record. A run
// ends in one result: a cleared altar in the win, with the experience and the reward of the last
// wave (the plain win carries no items: the reward was the wave record's star panel's to show,
// which a cleared run no longer opens); any other end in the wave record's account of how far the
// run came. The role's record of
// a short run does not open the lose view besides: both come for one run, and the lose view
// would stack a second result panel over the account, or lead out before it is read.
void WujinjitanCtrl::OnSCWuJinJiTanRoleInfo(const SCWuJinJiTanRoleInfo& msg) {
  data_.SetWuJinJiTanRoleInfo(msg);
  if (msg.data.is_leave_fb != 1 || msg.data.is_pass != 1) return;
  const CommonWinData win{.scene_type = static_cast<int>(SceneType::Wujinjitan),
                          .reward_items = dungeon::WujinjitanFinishReward(),
                          .exp = msg.data.fetch_exp,
                          .coin = 0,
                          .star = kWinStars,
                          .close_s = kWinCloseSeconds};
  dungeon::ArmDelay(kResultDelay, kResultDelaySeconds, [win] { dungeon::SetCommonWinData(win); });
}

REGISTER_CONTROLLER(WujinjitanCtrl);

}  // namespace corvanth
