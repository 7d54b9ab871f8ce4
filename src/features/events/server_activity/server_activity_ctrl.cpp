/*
 * Wires the operator's events into the client. The constructor registers the server's records, the
 * outgoing requests, red dots, routes, pages and the HUD icon, and holds most of those
 * registrations in scope_. Records land in ServerActivityData, and the handlers for the hall's own
 * records end in UpdataViewAndRemind, which redraws the hall and counts the red dots again. The
 * player's actions go the other way: a small method fills a request and sends it, and where the
 * caller knows only a client activity's id, SendActOpera first finds the random activity type that
 * the server understands.
 */
#include "features/events/server_activity/server_activity_ctrl.h"

#include <utility>

#include "features/events/server_activity/close_beta/act_close_beta_data.h"
#include "features/events/server_activity/close_beta/act_close_beta_view.h"
#include "features/events/server_activity/draws/act_iwant_gold_view.h"
#include "features/events/server_activity/hall/act_add_up_recharge_view.h"
#include "features/events/server_activity/hall/act_collect_items_view.h"
#include "features/events/server_activity/hall/act_common_views.h"
#include "features/events/server_activity/hall/act_discount_data.h"
#include "features/events/server_activity/hall/act_equip_views.h"
#include "features/events/server_activity/hall/act_evaluate_view.h"
#include "features/events/server_activity/hall/act_mi_gong_xun_bao.h"
#include "features/events/server_activity/hall/act_open_server_view.h"
#include "features/events/server_activity/hall/act_purchase_list_view.h"
#include "features/events/server_activity/hall/act_single_reward_view.h"
#include "features/events/server_activity/server_activity_data.h"
#include "features/events/server_activity/server_activity_seams.h"
#include "features/guidance/popups/open_server_menu_registry.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/activity/activity_sub_view_cfg.h"
#include "player/activity/operator_events.h"
#include "player/activity/server_act_client_id.h"
#include "player/items/item_catalogue.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/role/role_events.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "protocol/want_money.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr std::string_view kHallIcon = "btn_open_server_act";
constexpr int kHallIconOrder = 40;
constexpr int kOpeningWeekGroup = 1;  // The classify of the opening week's buttons.

// The character window's tab and the rank list of each line that an opening race can be about.
struct AdvancedPlace {
  ADVANCEDDATATYPE type;
  int role_tab;
  int rank_tab;
};
// Keyed by the view type that GetOpenServerAdvancedType returns. A line without a row here is
// treated by both routes as no race at all, so a new race needs its row as well as its case in the
// model.
constexpr AdvancedPlace kAdvancedPlaces[] = {
    {ADVANCEDDATATYPE::VIEW_TYPE_MOUNT, TabIndex::role_mount, TabIndex::rank_xingxiang_zuoqi},
    {ADVANCEDDATATYPE::VIEW_TYPE_WING, TabIndex::role_wing, TabIndex::rank_xingxiang_yuyi},
    {ADVANCEDDATATYPE::VIEW_TYPE_FABAO, TabIndex::role_fabao, TabIndex::rank_xingxiang_fabao},
    {ADVANCEDDATATYPE::VIEW_TYPE_LINGCHONG, TabIndex::role_lingchong,
     TabIndex::rank_lingchong_lingchong},
    {ADVANCEDDATATYPE::VIEW_TYPE_SHENWU, TabIndex::role_shenwu, TabIndex::rank_xingxiang_shengwu},
    {ADVANCEDDATATYPE::VIEW_TYPE_LINGGONG, TabIndex::role_linggong,
     TabIndex::rank_lingchong_linggong},
    {ADVANCEDDATATYPE::VIEW_TYPE_LINGQI, TabIndex::role_lingqi, TabIndex::rank_lingchong_lingqi},
    {ADVANCEDDATATYPE::VIEW_TYPE_LINGYI, TabIndex::role_lingyi, TabIndex::rank_lingchong_lingyi},
};

// Compares plain numbers because the model answers with an int. Its -1 for "no race" has no row
// and gives null, which each caller has to handle. The pointer leads into a static table, so it
// may be kept.
const AdvancedPlace* AdvancedPlaceOf(int type) {
  for (const AdvancedPlace& place : kAdvancedPlaces) {
    if (static_cast<int>(place.type) == type) return &place;
  }
  return nullptr;
}

}  // namespace

// The hall's view is built with *data_, so data_ must stay declared ahead of view_ in the class:
// members are made in the order of their declaration, whatever order is written here.
ServerActivityCtrl::ServerActivityCtrl()
    : data_(std::make_unique<ServerActivityData>()),
      view_(std::make_unique<ActOpenServerView>(*this, *data_)),
      add_up_view_(std::make_unique<ActAddUpRechargeView>(*this)) {
  // This record and the next two name no red dots for their mirrors, because their listeners run
  // UpdataViewAndRemind, which counts the hall's dots itself.
  RegisterMirror(data_->open_server_info);
  scope_ += data_->open_server_info.Connect(
      [this](const SCOpenGameActivityInfo&) { UpdataViewAndRemind(); });
  RegisterMirror(data_->convert_info);
  scope_ +=
      data_->convert_info.Connect([this](const SCActivityConvertInfo&) { UpdataViewAndRemind(); });
  RegisterMirror(data_->roll_money);
  scope_ += data_->roll_money.Connect([this](const SCRollMoneyInfo&) { UpdataViewAndRemind(); });
  // No listener of the hall is connected here. The mirror is given the red dots that hang on this
  // record and counts them again when it arrives; the plans' and the cornucopia's mirrors below
  // work the same way.
  RegisterMirror(
      data_->close_beta_info,
      {RemindId::fc_level_reward, RemindId::fc_online_reward, RemindId::fc_challenge_reward,
       RemindId::fc_activity_reward, RemindId::fc_join_guid_reward, RemindId::fc_marry_reward,
       RemindId::fc_login_reward});
  RegisterMirror(data_->invest_plan, {RemindId::recharge_tzjh});
  // A message that the client sends is registered by its type alone; one that it receives without
  // a mirror is registered with the method that takes it, as the roll result is below.
  RegisterProtocol<CSTouzijihuaActive>();
  RegisterProtocol<CSFetchTouZiJiHuaReward>();
  RegisterMirror(data_->cornucopia, {RemindId::recharge_jbp});
  RegisterProtocol(&ServerActivityCtrl::OnCornucopiaRollResult);
  RegisterMirror(data_->discount.info, {RemindId::act_hotsell});
  // The sale has a handler of its own because its record can also add or remove a button, which a
  // plain redraw would not do.
  scope_ += data_->discount.info.Connect([this](const SCDiscountBuyInfo&) { OnDiscountInfo(); });
  RegisterProtocol(&ServerActivityCtrl::OnRandActivityRewardInfo);
  RegisterProtocol<CSOpenGameActivityInfoReq>();
  RegisterProtocol<CSOpenGameActivityFetchReward>();
  RegisterProtocol<CSRollMoneyOperaReq>();
  RegisterProtocol<CSOpenGameExchangeReq>();
  RegisterProtocol<CSDiscountBuyReq>();
  RegisterProtocol<CSRandActivityOperaReq>();
  RegisterProtocol<CSCloseBetaActivityOperaReq>();
  RegisterReminders();
  RegisterPages();
  scope_ += ActivityData::Instance().NotifyActChangeCallback(
      [this](const ActivityChange& change) { OnActivityChange(change); });
  // A new day can start or end a phase of the sale: the list is read again.
  scope_ += Bind(OtherEventType::PASS_DAY2, [this] { UpdataViewAndRemind(); });
  // Common info comes in kinds told apart by info_type; the model takes one of them and the rest
  // pass by untouched.
  scope_ += Bind(RoleEventType::COMMON_INFO, [this](const SCCommonInfo& info) {
    if (info.info_type == SC_COMMON_INFO_TYPE::SCIT_RAND_ACT_ZHUANFU_INFO) {
      data_->SetServerSystemInfo(info);
    }
  });
  FunOpen& router = FunOpen::Instance();
  scope_ += router.RegisterRoute(GuideModuleName::OpenServer, [this] { OpenOpenserverView(); });
  scope_ +=
      router.RegisterRoute(GuideModuleName::CombineActivity, [this] { OpenOpenserverView(); });
  scope_ += router.RegisterRoute(GuideModuleName::Activity, [this] { OpenRandomActivities(); });
  // The condition is asked anew rather than stored: the icon is there while at least one event is
  // listed and goes with the last one. UpdataViewAndRemind calls Hud::Refresh for this reason.
  scope_ += Hud::AddIcon({.name = kHallIcon,
                          .area = HudIconArea::kTop,
                          .order = kHallIconOrder,
                          .on_click = [this] { OpenOpenserverView(); },
                          .remind_ids = {RemindId::act_hotsell, RemindId::act_collection},
                          .shown_if = [this] { return !data_->GetShowOpenActList().empty(); }});
  scope_ += router.RegisterRoute(GuideModuleName::ActAddUpRechargeView, *add_up_view_);
  RegisterAdvancedRoutes();
  RegisterMenuEntry();
  scope_ += Tour::Add(*view_, [this] { OpenOpenserverView(); });
  scope_ += Tour::Add(*add_up_view_);
  RegisterOpeningWeek();
  RegisterRaces();
  RegisterCornucopia();
  RegisterCombine();
  RegisterHallRecords();
  RegisterCloseBeta();
  RegisterRandPages();
  RegisterDoubleGain();
  RegisterDrawPages();
  RegisterLinkPages();
}

// The hall goes before the model that it reads.
ServerActivityCtrl::~ServerActivityCtrl() {
  // Must come first. The callbacks held here capture this and read data_ and the views, so one
  // that ran after the resets below would reach objects that are already gone.
  scope_.Clear();
  // These two tokens are kept outside scope_, so clearing it does not release them and they are
  // emptied by hand.
  plan_alert_ = {};
  word_triggers_ = {};
  combine_names_.reset();
  race_windows_.reset();
  cornucopia_view_.reset();
  // The closed test's window goes before its model, in the same order as the hall and its model
  // below.
  close_beta_view_.reset();
  close_beta_data_.reset();
  add_up_view_.reset();
  view_.reset();
  data_.reset();
}

// The counters differ in what they give: the cornucopia's and the plans' answer 1 or 0 however
// much is waiting, while act_collection gives the number of tiers that can be claimed.
void ServerActivityCtrl::RegisterReminders() {
  Remind& remind = Remind::Instance();
  scope_ += remind.RegisterOneRemind(RemindId::recharge_jbp,
                                     [this] { return data_->GetCounucopiaRemindNum(); });
  scope_ += remind.RegisterOneRemind(RemindId::recharge_tzjh,
                                     [this] { return data_->GetInvestPlanRemindNum(); });
  scope_ += remind.RegisterOneRemind(RemindId::act_hotsell,
                                     [this] { return data_->discount.GetDiscountRemindNum(); });
  scope_ +=
      remind.RegisterOneRemind(RemindId::act_collection, [this] { return CollectRemindNum(); });
  // A plan's rewards wait for levels, so each level gained may light the plan's dots.
  scope_ += RoleData::Instance().NotifyAttrChange(&RoleVo::level, [] {
    // Both are counted because they are read apart: the open-server menu's plan entry shows
    // invest_plan, and recharge_tzjh has its counter registered above.
    Remind::Instance().DoRemind(RemindId::invest_plan);
    Remind::Instance().DoRemind(RemindId::recharge_tzjh);
  });
}

// Registers factories, not pages: nothing is built until a page of that kind is asked for, and
// whoever asks owns the result through the unique_ptr. The lambdas capture nothing, so a page
// reaches this controller by other means than its factory.
void ServerActivityCtrl::RegisterPages() {
  OperatorEvents& events = OperatorEvents::Instance();
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_PURCHASE_LIST, [](const auto& args) {
    return std::make_unique<ActPurchaseListView>(args);
  });
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_COLLECT_ITEMS, [](const auto& args) {
    return std::make_unique<ActCollectItemsView>(args);
  });
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_EQUIP_EXCHANGE, [](const auto& args) {
    return std::make_unique<ActEquipExchangeView>(args);
  });
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_EQUIP_JIFEN, [](const auto& args) {
    return std::make_unique<ActEquipJifenView>(args);
  });
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_EQUIP_GIFT, [](const auto& args) {
    return std::make_unique<ActEquipGiftView>(args);
  });
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_MIGONG_XUNBAO, [](const auto& args) {
    return std::make_unique<ActMiGongXunBao>(args);
  });
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_EVALUATE, [](const auto& args) {
    return std::make_unique<ActEvaluateView>(args);
  });
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_BUTTON_REWARD, [](const auto& args) {
    return std::make_unique<ActButtonRewardView>(args);
  });
  scope_ += events.pages.Register(ActivitySubViewCfg::ACT_BOSS_ZD, [](const auto& args) {
    return std::make_unique<ActBossZdView>(args);
  });
}

// Without a race the character window opens nothing, and the rank window opens on its own list.
void ServerActivityCtrl::RegisterAdvancedRoutes() {
  FunOpen& router = FunOpen::Instance();
  scope_ += router.RegisterRoute(GuideModuleName::AdvancedSys, [this] {
    // The race is looked up when the route is followed, not when it is registered, since a later
    // record can name another race.
    if (const AdvancedPlace* place = AdvancedPlaceOf(data_->GetOpenServerAdvancedType())) {
      FunOpen::Instance().OpenViewByName(GuideModuleName::RoleView, place->role_tab);
    }
  });
  scope_ += router.RegisterRoute(GuideModuleName::AdvancedRank, [this] {
    const AdvancedPlace* place = AdvancedPlaceOf(data_->GetOpenServerAdvancedType());
    // An empty tab is passed on instead of a made-up one, which leaves the choice of list to the
    // rank window.
    FunOpen::Instance().OpenViewByName(GuideModuleName::Rank,
                                       place ? std::optional(place->rank_tab) : std::nullopt);
  });
}

// The open-server menu leads to the opening week's group while the week runs; its dot is lit at
// each login until the player follows it, and then shows what the week's events hold. The menu
// would sum a red-dot group of its own, but no group table names that group's members, so the
// entry counts the week's ids itself rather than keep a dot that could never light.
void ServerActivityCtrl::RegisterMenuEntry() {
  scope_ += OpenServerMenu::Entries().Register(
      OpenServerMenuIndex::kActivities,
      {.is_listed =
           [] { return ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::OPEN_SERVER); },
       .remind_num =
           [this] {
             // The login dot hides the real counts while it is lit: with one sale reward and two
             // tiers to collect the entry still shows 1, and shows 3 once the player has followed
             // it.
             if (data_->GetLoginRemind()) return 1;
             Remind& remind = Remind::Instance();
             return remind.GetRemidNum(RemindId::act_hotsell) +
                    remind.GetRemidNum(RemindId::act_collection);
           },
       .open =
           [this] {
             // From here on remind_num falls through to the events' own counts. The hall is then
             // opened at the first group, position 1.
             data_->SetLoginRemind(false);
             OpenOpenserverView(kOpeningWeekGroup, 1);
           }});
  // Always listed: the plans are bought in the recharge window, whose route opens its plan tab.
  scope_ += OpenServerMenu::Entries().Register(
      OpenServerMenuIndex::kInvestPlan,
      {.remind_num = [] { return Remind::Instance().GetRemidNum(RemindId::invest_plan); },
       .open = [] { FunOpen::Instance().OpenViewByName(GuideModuleName::InvestPlan); }});
}

// Counts tiers, not events. Without a reward record no tier is claimable and the sum is 0; with
// two tiers ready and a third already claimed it is 2.
int ServerActivityCtrl::CollectRemindNum() const {
  int count = 0;
  for (const ActRewardRecord& record :
       data_->GetActivityItemDataList(ServerActClientId::COLLECT_ITEMS)) {
    count += record.is_can_get ? 1 : 0;
  }
  return count;
}

// The operator's own events open only while the HUD shows their icon and one of them runs.
void ServerActivityCtrl::OpenRandomActivities() {
  // Two separate refusals with different words: first the HUD must show the icon of the operator's
  // events, then the hall must have at least one event to list. Calling OpenOpenserverView
  // directly passes both by.
  if (hud::GetUiIcon(ACTIVITY_TYPE::RAND_ACT) == nullptr) {
    return SysMsgCtrl::ErrorRemind(Lang("Activity", "HuoDongWeiKaiQi"));
  }
  if (data_->GetShowOpenActList().empty()) {
    return SysMsgCtrl::ErrorRemind(Lang("Activity", "HuoDongWeiKai"));
  }
  OpenOpenserverView();
}

// The selection is made before the window opens, and the group before the position in it. An
// argument left out changes nothing, so a plain call opens the hall at whatever was chosen before.
void ServerActivityCtrl::OpenOpenserverView(std::optional<int> classify, std::optional<int> index) {
  if (classify) view_->GetOpenServerBtnIndex(*classify);
  if (index) view_->SelectHandler(*index);
  view_->Open();
}

void ServerActivityCtrl::SendOpenGameActivityInfoReq() const { Send(CSOpenGameActivityInfoReq{}); }

void ServerActivityCtrl::SendRollMoneyOperaReq(int opera_type) const {
  Send(CSRollMoneyOperaReq{.opera_type = opera_type});
}

// A claim and an exchange differ only in the operation. For tier 2 the request carries the
// activity's open_type, FETCH_REWARD and 2, and SendConvertActivityRewardReq sends EXCHANGE in its
// place.
void ServerActivityCtrl::SendGetReward(int act_id, int reward_seq) const {
  SendActOpera(act_id, RandActOperaType::FETCH_REWARD, reward_seq);
}

void ServerActivityCtrl::SendRandActivityOperaReq(const CSRandActivityOperaReq& request) const {
  Send(request);
}

void ServerActivityCtrl::SendConvertActivityRewardReq(int act_id, int seq) const {
  SendActOpera(act_id, RandActOperaType::EXCHANGE, seq);
}

// Through the random activity of the client activity's row; an id without a row sends nothing.
void ServerActivityCtrl::SendActOpera(int act_id, int opera_type, int param) const {
  const ClientActivityRow* row = data_->GetClientActCfg(act_id);
  if (!row) return;
  SendRandActivityOperaReq(
      {.rand_activity_type = row->open_type, .opera_type = opera_type, .param_1 = param});
}

void ServerActivityCtrl::DiscountBuyReq(const DiscountGoods& goods) const {
  Send(CSDiscountBuyReq{.seq = goods.seq});
}

void ServerActivityCtrl::SendTotalChongzhiWantMoneyFetchInfo() const {
  SendRandActivityOperaReq({.rand_activity_type = HallDrawType::RAND_TOTAL_CHONGZHI_WANT_MONEY,
                            .opera_type = WANT_MONEY_OPERA_TYPE::QUERY_INFO});
}

// The tier to draw travels as param_1; it is the state that the server's own record named, so the
// query above has to be answered before this has a value to send.
void ServerActivityCtrl::SendTotalChongzhiWantMoneyFetchReward(int reward_state) const {
  SendRandActivityOperaReq({.rand_activity_type = HallDrawType::RAND_TOTAL_CHONGZHI_WANT_MONEY,
                            .opera_type = WANT_MONEY_OPERA_TYPE::FETCH_REWARD,
                            .param_1 = reward_state});
}

void ServerActivityCtrl::SendOpenGameActivityFetchReward(int reward_type, int param) const {
  Send(CSOpenGameActivityFetchReward{.reward_type = reward_type, .param = param});
}

void ServerActivityCtrl::OnCSOpenGameExchangeReq(int index) const {
  Send(CSOpenGameExchangeReq{.index = index});
}

void ServerActivityCtrl::SendCloseBetaActivityOperaReq(
    const CSCloseBetaActivityOperaReq& request) const {
  Send(request);
}

// The one place where a change of the model reaches the screen. The order matters: the dots are
// counted first and the buttons' marks are redrawn after them, or the buttons would show the
// counts from before the change.
void ServerActivityCtrl::UpdataViewAndRemind() {
  view_->RefreshView();
  RefreshRaceReminds();
  Remind& remind = Remind::Instance();
  remind.DoRemind(RemindId::act_hotsell);
  remind.DoRemind(RemindId::act_collection);
  RemindOpeningWeek();
  view_->RefreshButtonRemind();
  // Lets the HUD ask the hall icon's condition again, as the change may have opened the first
  // event or ended the last.
  Hud::Refresh();
  OpenTourCombinePage();
}

// The reward records arrive by activity type; the page of whichever client activity reads that
// type redraws from them.
void ServerActivityCtrl::OnRandActivityRewardInfo(const SCRandActivityRewardInfo& info) {
  // Stored before the refresh, because the tiers and the collection's red dot are worked out from
  // this cache.
  data_->SetCacheActRewardData(info);
  UpdataViewAndRemind();
}

// The mirror counts the sale's red dot after its listeners, but the buttons show it now. The
// buttons are built again only when the sale opens or closes: building them chooses a button,
// which asks for the records again, and the answer brings the sale's record once more.
void ServerActivityCtrl::OnDiscountInfo() {
  // An index chosen under the former record is dropped before the new record is read.
  data_->discount.cur_purchase_index.reset();
  const bool sale_open = data_->discount.GetIsDiscountOpen();
  // discount_open_ starts empty, and an empty optional differs from both true and false, so the
  // first record always builds the buttons. After that open to open changes nothing, while open to
  // closed builds them once more. The new state is stored before the buttons are built, so an
  // answer that arrives because of it finds no change and the round ends.
  if (std::exchange(discount_open_, sale_open) != sale_open) view_->UpdateBtnList();
  UpdataViewAndRemind();
}

// Decides whether a change touches the hall at all: it does for the opening week itself and for a
// type that some client activity runs on. The loop does not stop at the first match, since several
// client activities may share one type and each needs its mark.
void ServerActivityCtrl::OnActivityChange(const ActivityChange& change) {
  if (change.is_cross_rand) return;
  bool concerns_hall = change.activity_type == ACTIVITY_TYPE::OPEN_SERVER;
  for (const auto& [id, row] : data_->GetClientActList()) {
    if (row.open_type != change.activity_type) continue;
    // GetShowOpenActList goes on listing a marked id although its event has ended, so the marks
    // are set before the buttons are built again.
    concerns_hall = true;
    // A page that the player is looking at stays until the hall closes.
    if (change.status != ACTIVITY_STATUS::OPEN && view_->IsOpen()) data_->MarkClosing(id);
  }
  if (!concerns_hall) return;
  view_->UpdateBtnList();
  UpdataViewAndRemind();
}

void ServerActivityCtrl::SendTouzijihuaActive(int plan_type) const {
  Send(CSTouzijihuaActive{plan_type});
}

void ServerActivityCtrl::SetFetchTouZiJiHuaReward(int plan_type, int seq) const {
  Send(CSFetchTouZiJiHuaReward{.plan_type = plan_type, .seq = seq});
}

// Nothing is stored here: the index is handed to those connected at this moment, and the
// cornucopia's lasting state comes by its own record.
void ServerActivityCtrl::OnCornucopiaRollResult(const SCRACornucopiaRollResult& result) {
  data_->cornucopia_rolled.Emit(result.index);
}

REGISTER_CONTROLLER(ServerActivityCtrl);

}  // namespace corvanth
