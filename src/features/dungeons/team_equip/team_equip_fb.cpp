/*
 * Connects two party dungeons to the server's messages, the dungeon runtime, the hall and the HUD.
 * The constructor registers handlers, scene logic, panel callbacks, hall tabs and tour stops. Each
 * handler stores its record in the shared model, then refreshes what is open, sets the exit clock
 * or arms a delayed result window. An in-scene panel stands as long as its token is held, so
 * closing one means emptying the token. To enter, the player goes through the team finder or, when
 * that declines, through a confirmation that sends the request for one.
 */
#include "features/dungeons/team_equip/team_equip_fb.h"

#include "base/timers.h"
#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/hall/fuben_tab_type.h"
#include "features/dungeons/hall/pet_dialogs.h"
#include "features/dungeons/hall/pet_fb_hall.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/team_equip/equip_task_view.h"
#include "features/dungeons/team_equip/high_team_equip_page.h"
#include "features/dungeons/team_equip/hte_fuben_panel.h"
#include "features/dungeons/team_equip/team_equip_fb_scene_logic.h"
#include "features/dungeons/team_equip/team_equip_page.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/day_counter/day_counter_ctrl.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/society/team_finder_seams.h"
#include "player/unlock/fun_open.h"
#include "protocol/day_counter.h"
#include "protocol/fuben.h"
#include "protocol/scene_type.h"
#include "ui/controls/alert.h"
#include "ui/windows/base_view.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/tour.h"
#include "ui/windows/view_manager.h"
#include "world/logic/scene_logic.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

namespace Panel = ScenePanelName;

// A run's result opens this long after the message that ends it.
constexpr double kResultDelaySeconds = 1.5;
constexpr int kWinCloseSeconds = 10;
// The high dungeon's role record is shown with this fixed count, while the other dungeon's win
// shows the stars of its message.
constexpr int kFullStars = 3;
// One pending result of each kind: a later message replaces it. Both dungeons share the win.
constexpr std::string_view kWinDelay = "team_equip_win_delay";
constexpr std::string_view kLoseDelay = "team_equip_loser_delay";

constexpr std::string_view kTaskViewRoute = "team_equip_task_view";
constexpr std::string_view kHtePanelRoute = "hte_fuben_panel";
constexpr std::string_view kEnterRoute = "team_equip_enter";

// With no scene yet the answer is Common, so a test for one dungeon's scene type fails instead of
// reading through null.
SceneType CurrentSceneType() {
  const Scene* scene = Scene::TryInstance();
  return scene != nullptr ? scene->GetSceneType() : SceneType::Common;
}

// What the tour and the console show of a run in full swing.
const SCTeamEquipFBInfo& PreviewTeamEquipRecord() {
  // Static because a record source hands out a pointer, which must stay valid after the call. Each
  // call overwrites the same object, with its times set anew from the server clock.
  static SCTeamEquipFBInfo record;
  const int64_t now = TimeCtrl::GetServerSeconds();
  record = {.level = 1,
            .curr_wave_index = 1,
            .max_wave_count = 3,
            .cur_star_num = 2,
            .finish_timestamp = now + 600,
            .next_star_timestamp = now + 75,
            .kill_monster_num = 4,
            .cur_wave_monster_num = 10};
  return record;
}

// Returned by value, unlike the record above: the high panel takes a record and keeps it, so
// nothing here has to outlive the call. Grade 1 makes 2 the grade that rises next.
SCYuanGuFBInfo PreviewHighRecord() {
  const int64_t now = TimeCtrl::GetServerSeconds();
  return {.level = 1,
          .curr_wave_index = 0,
          .max_wave_count = 1,
          .cur_level_num = 1,
          .finish_timestamp = now + 600,
          .next_level_timestamp = now + 95};
}

}  // namespace

TeamEquipFb::TeamEquipFb() {
  // The callbacks registered from here on capture this, and all but the message handlers are
  // collected in scope_, so they have to end before data_ and the panel tokens are destroyed.
  RegisterProtocol(&TeamEquipFb::OnSCTeamEquipFBInfo);
  RegisterProtocol(&TeamEquipFb::OnSCTeamEquipFBRoleInfo);
  RegisterProtocol(&TeamEquipFb::OnYuanGuFBInfo);
  RegisterProtocol(&TeamEquipFb::OnYuanGuFBRoleInfo);
  scope_ += SceneLogic::Register<TeamEquipFbSceneLogic>(SceneType::TEAM_EQUIP_FB);
  ScenePanels& panels = dungeon::Panels();
  scope_ += panels.Register(Panel::kTeamEquipTask,
                            {.open = [this] { OpenTeamEquipTaskView(); },
                             .close = [this] { CloseTeamEquipTaskView(); },
                             .flush = [this] { FlushTeamEquipTaskView(); },
                             .is_open = [this] { return IsTeamEquipTaskViewOpen(); }});
  // No open or flush callback is given: this panel cannot be drawn without a record, so
  // SetHtePanelData both opens and redraws it when one arrives.
  scope_ += panels.Register(
      Panel::kHighTeamEquip,
      {.close = [this] { CloseHtePanel(); }, .is_open = [this] { return IsHtePanelOpen(); }});
  // The count of bought entries comes from the day counter, not from the dungeon's own messages.
  // It is stored before the hall redraws, because the total of the day's entries is computed from
  // it.
  scope_ += DayCounterCtrl::WatchCounter(DAYCOUNT_ID_TEAM_YUANGU_XIANDIAN_VIP_BUY_TIME,
                                         [this](int bought) {
                                           data_.SetHTEFbVipBuyTimes(bought);
                                           if (auto* hall = FuBenPanelCtrl::TryInstance()) {
                                             hall->Flush();
                                           }
                                         });
  // The tabs are added only if the hall already exists at this moment; nothing here tries again
  // later, so the hall has to be constructed first.
  if (FuBenPanelCtrl* hall = FuBenPanelCtrl::TryInstance()) PlugIntoHall(*hall);
  alone_alert_ = std::make_unique<Alert>(AlertOptions{.text = Lang("NewTeam", "EnterTip")});
  AddTourStops();
}

// Ends the registrations in the destructor's body, while the members are still alive. Members die
// before the base class does, so a callback that lasted until then could reach a destroyed data_
// or token.
TeamEquipFb::~TeamEquipFb() { EndRegistrations(); }

// The pages receive references to this object and its model, not copies, so the tabs may not
// outlive the controller. Holding the registrations in scope_ ties the two together.
void TeamEquipFb::PlugIntoHall(FuBenPanelCtrl& hall) {
  const std::string hall_name(GuideModuleName::FuBenPanel);
  scope_ += TabRegistry::AddPage(
      hall_name,
      FuBenPanelTab(FUBEN_TAB_TYPE::DZ, PageOf<TeamEquipPage>(std::ref(*this), std::ref(data_)),
                    {{"team_equip_fb_cfg", "layout_team_equip"}}, RemindId::fb_team_equip));
  scope_ += TabRegistry::AddPage(
      hall_name, FuBenPanelTab(FUBEN_TAB_TYPE::DZH,
                               PageOf<HighTeamEquipPage>(std::ref(*this), std::ref(data_)),
                               {{"team_equip_fb_cfg", "layout_high_team_equip"}}, {}));
  // The reminder asks the model each time it is checked, so it follows the role record without
  // being told of a change: it is on while at least one of the day's entries is left.
  scope_ += hall.RegisterTabCheck(RemindId::fb_team_equip,
                                  [this] { return data_.CheckTeamEquipCount(); });
  // The facts are gathered when the buy dialog asks for them, so the price and the number bought
  // today are current at that moment and not those of registration.
  scope_ += hall.Pet().high_team_equip_buy.Provide([this] {
    return std::optional(
        HighTeamEquipBuyFacts{.price = data_.GetHighTeamEquipFbOther().buy_times_need_gold,
                              .row = TeamEquipFbData::GetHTEVipCfg(),
                              .bought_today = data_.GetHTEFbVipBuyTimes()});
  });
}

// ---- In-scene panels --------------------------------------------------------------------------

void TeamEquipFb::OpenTeamEquipTaskView(EquipTaskView::RecordSource record) {
  // An empty source means the live model. The source is a function and not a record, so the view
  // can read again at each flush; it returns null until the first record arrives.
  if (!record) record = [this] { return data_.GetTeamEquipFBInfo(); };
  task_view_ = Hud::AddPart<EquipTaskView>(
      {.slot = HudSlot::kSceneFollow,
       .fills = true,
       .atlases = {"res/xui/fubenpanel.png", "res/xui/fuben.png"}},
      record, EquipTaskView::ChanceSource([this] { return data_.GetTeamEquipProbability(); }));
}

// Emptying the token takes the part off the HUD. Closing a panel that is not open has no effect,
// so callers need not test first.
void TeamEquipFb::CloseTeamEquipTaskView() { task_view_ = {}; }

bool TeamEquipFb::IsTeamEquipTaskViewOpen() const { return task_view_.Active(); }

void TeamEquipFb::FlushTeamEquipTaskView() const {
  // The part is looked up at each call, because the HUD owns it and this class holds only a token.
  // With no such part the flush does nothing.
  if (EquipTaskView* view = hud::GetPart<EquipTaskView>()) view->OnFlush();
}

void TeamEquipFb::SetHtePanelData(const SCYuanGuFBInfo& info) {
  // Only the first record creates the part; later ones reach the same panel, so a banner or
  // countdown in progress is not torn down by each message.
  if (!hte_panel_.Active()) {
    hte_panel_ = Hud::AddPart<HteFubenPanel>(
        {.slot = HudSlot::kSceneFollow,
         .fills = true,
         .atlases = {"res/xui/fubenpanel.png", "res/xui/mainui.png", "res/xui/boss_two.png"}},
        HteFubenPanel::BossSource([this](int layer) { return data_.GetBossByLayer(layer); }));
  }
  if (HteFubenPanel* panel = hud::GetPart<HteFubenPanel>()) panel->SetData(info);
}

void TeamEquipFb::CloseHtePanel() { hte_panel_ = {}; }

bool TeamEquipFb::IsHtePanelOpen() const { return hte_panel_.Active(); }

void TeamEquipFb::ShowLevelTips(int grade) {
  if (!IsHtePanelOpen()) return;
  if (HteFubenPanel* panel = hud::GetPart<HteFubenPanel>()) panel->ShowLevelTips(grade);
}

// ---- Handlers ---------------------------------------------------------------------------------

void TeamEquipFb::OnSCTeamEquipFBInfo(const SCTeamEquipFBInfo& info) {
  data_.SetTeamEquipFBInfo(info);
  if (IsTeamEquipTaskViewOpen()) FlushTeamEquipTaskView();
  // The run's end is set first and the kick-out time, when there is one, after it, so the latter
  // is the last value given. Zero means that no kick-out is set.
  dungeon::SetOutFbTime(info.finish_timestamp);
  if (info.kick_out_timestamp != 0) dungeon::SetOutFbTime(info.kick_out_timestamp);
}

void TeamEquipFb::OnSCTeamEquipFBRoleInfo(const SCTeamEquipFBRoleInfo& info) {
  // Stored before anything else, since the reminder at the end counts the day's entries from this
  // record.
  data_.SetTeamEquipRoleInfo(info);
  // A record with is_fb_info 1 reports a run that has ended, so is_pass 0 there is a loss. With
  // is_fb_info 0 the same is_pass only brings new counts and opens no window.
  if (info.is_fb_info == 1 && info.is_pass == 0) {
    dungeon::ArmDelay(kLoseDelay, kResultDelaySeconds, [] { dungeon::OpenFuBenLoseView(); });
    return;
  }
  if (info.is_pass == 1) {
    // Copied into the delayed callback by value: the message is a reference that need not last
    // until the delay has run out.
    const CommonWinData win{.scene_type = static_cast<int>(SceneType::TEAM_EQUIP_FB),
                            .reward_items = info.reward_item_list,
                            .exp = info.get_exp,
                            .coin = info.get_coin,
                            .star = info.star_num,
                            .close_s = kWinCloseSeconds};
    dungeon::ArmDelay(kWinDelay, kResultDelaySeconds, [win] { dungeon::SetCommonWinData(win); });
  }
  Remind::Instance().DoRemind(RemindId::fb_team_equip);
}

// The panel stands in its own scene only: a record that comes after the party has left opens
// nothing that no logic would close.
void TeamEquipFb::OnYuanGuFBInfo(const SCYuanGuFBInfo& info) {
  // Compared before the new record is stored, or the two grades would always be equal and no
  // banner would show. With grade 1 stored, a record of grade 2 shows the banner and a second
  // record of grade 2 does not. Before any record the stored grade counts as 0.
  if (data_.GetHteFbLevelNum() != info.cur_level_num) ShowLevelTips(info.cur_level_num);
  data_.SetHTEFbInfo(info);
  if (CurrentSceneType() == SceneType::HIGH_TEAM_EQUIP_FB) SetHtePanelData(info);
  const double now = TimeCtrl::GetServerTime();
  // The icon counts down only for a finished run whose kick-out still lies ahead; a time of 0 or
  // one already past starts nothing.
  if (info.is_finish == 1 && static_cast<double>(info.kick_out_timestamp) > now) {
    Hud::CountDownDungeonIcon(static_cast<double>(info.kick_out_timestamp));
  }
}

void TeamEquipFb::OnYuanGuFBRoleInfo(const SCYuanGuFBRoleInfo& info) {
  // The count is stored before the flush, so the high tab redraws with the new number of entries
  // left. This happens for each role record, also for those that report no run.
  data_.SetHTEFbTimes(info.have_got_reward_times);
  if (auto* hall = FuBenPanelCtrl::TryInstance()) hall->Flush(FUBEN_TAB_TYPE::DZH);
  if (info.is_fb_info != 1) return;
  const bool passed = info.is_pass == 1;
  const CommonWinData win{.scene_type = static_cast<int>(SceneType::HIGH_TEAM_EQUIP_FB),
                          .reward_items = info.reward_item_list,
                          .exp = info.get_exp,
                          .coin = info.get_coin,
                          .star = kFullStars,
                          .close_s = kWinCloseSeconds};
  // Win and loss share one delay key here, so whichever result comes later replaces the one
  // pending and a single window opens.
  dungeon::ArmDelay(kWinDelay, kResultDelaySeconds, [passed, win] {
    passed ? dungeon::SetCommonWinData(win) : dungeon::OpenFuBenLoseView();
  });
}

// ---- Parties ----------------------------------------------------------------------------------

void TeamEquipFb::MatchTeamEquip(int fb_mode, bool is_match) {
  // A party is sought first. Only when the finder returns false is the player asked about going in
  // alone, so the two ways never both start.
  if (!OpenTeamFinder(TeamDataConst::GoalType::TeamEquipFb, fb_mode, is_match))
    EnterAlone(TEAM_EQUIP, fb_mode);
}

void TeamEquipFb::MatchHighTeamEquip(int layer) {
  if (!OpenTeamFinder(TeamDataConst::GoalType::HighTeamEquipFb, layer, true))
    EnterAlone(HIGH_TEAM_EQUIP, layer);
}

void TeamEquipFb::EnterTeamEquip(int fb_mode) { dungeon::SendEnterFB(TEAM_EQUIP, 1, fb_mode); }

// False while no team finder answers.
bool TeamEquipFb::OpenTeamFinder(int goal, int fb_mode, bool is_match) {
  return TeamFinderSeams::Instance().open_team_finder(
      {.team_type = goal, .fb_mode = fb_mode, .is_match = is_match});
}

// As the finder's leader would: a party of one is asked first.
void TeamEquipFb::EnterAlone(int fb_type, int fb_mode) {
  // One dialog serves both dungeons, so its action is set again at each opening. The type and mode
  // are captured by value and stay those of the request that opened it.
  alone_alert_->SetOkFunc([fb_type, fb_mode] { dungeon::SendEnterFB(fb_type, 1, fb_mode); });
  alone_alert_->Open();
}

// ---- The scene --------------------------------------------------------------------------------

void TeamEquipFbSceneLogic::Enter(SceneType old_type, SceneType new_type) {
  // The common logic runs first and this dungeon's steps build on it. The panel is opened through
  // the runtime's registry, which leads back to the callbacks the controller registered.
  CommonFbLogic::Enter(old_type, new_type);
  dungeon::Panels().Open(ScenePanelName::kTeamEquipTask);
  BaseView::CloseAllView();
  ViewManager::Instance().CloseAllView();
  dungeon::SetEnterFb(TEAM_EQUIP);
}

void TeamEquipFbSceneLogic::Out(SceneType old_type, SceneType new_type) {
  CommonFbLogic::Out(old_type, new_type);
  // Pairs with the opening in Enter; without it the task view would remain on the HUD in the next
  // scene.
  dungeon::Panels().Close(ScenePanelName::kTeamEquipTask);
}

Token TeamEquipFb::LendTabEntry(std::function<void()> entry) {
  *tab_entry_ = std::move(entry);
  // The token holds only a weak reference to the slot. If the controller is gone when the tab
  // releases the loan, lock() gives null and nothing is written; otherwise the slot is emptied, so
  // the route cannot call into a released tab.
  return Token::OnEnd([slot = std::weak_ptr(tab_entry_)] {
    if (const auto shared = slot.lock()) *shared = {};
  });
}

// ---- Tour -------------------------------------------------------------------------------------

void TeamEquipFb::AddTourStops() {
  // Both previews use the same HUD slot, so each closes the other's panel before opening its own.
  // They are lambdas because a tour stop and a console route both play them.
  const auto preview_task = [this] {
    CloseHtePanel();
    OpenTeamEquipTaskView([] { return &PreviewTeamEquipRecord(); });
  };
  const auto preview_high = [this] {
    CloseTeamEquipTaskView();
    const SCYuanGuFBInfo record = PreviewHighRecord();
    SetHtePanelData(record);
    // Comes after the record is set, since the banner is ignored while the panel is closed.
    ShowLevelTips(record.cur_level_num);
  };
  constexpr double kSettleSeconds = 4;
  scope_ += Tour::Add("EquipTaskView", preview_task, kSettleSeconds,
                      [this] { CloseTeamEquipTaskView(); });
  scope_ += Tour::Add("HteFubenPanel", preview_high, 1, [this] { CloseHtePanel(); });
  FunOpen& router = FunOpen::Instance();
  scope_ += router.RegisterRoute(
      kTaskViewRoute, [preview_task](std::optional<int>, const RouteParams&) { preview_task(); });
  scope_ += router.RegisterRoute(
      kHtePanelRoute, [preview_high](std::optional<int>, const RouteParams&) { preview_high(); });
  // The tab's own entry, with its checks, which no control of the tab calls.
  // It enters once the tab has chosen the role's layer.
  scope_ += router.RegisterRoute(kEnterRoute, [this](std::optional<int>, const RouteParams&) {
    if (auto* hall = FuBenPanelCtrl::TryInstance()) hall->Open(FUBEN_TAB_TYPE::DZ);
    // The tab selects its layer one select delay after it is flushed, so waiting twice that long
    // lets the selection come first. Holding the timer in a member lets a repeated route replace
    // the pending entry, and ends it with the controller.
    route_entry_ = GlobalTimerQuest::AddDelayTimer(
        [this] {
          // The slot is empty if the tab never loaded or was released during the wait; calling an
          // empty function would throw.
          if (*tab_entry_) (*tab_entry_)();
        },
        2 * TeamEquipPage::kSelectDelaySeconds);
  });
  scope_ += Tour::Add(
      "PetBuyViewHighTeamEquip",
      [] {
        if (auto* hall = FuBenPanelCtrl::TryInstance()) {
          hall->Pet().OpenPetBuy(false, PetFbRules::BuyKind::kHighTeamEquip);
        }
      },
      0,
      [] {
        if (auto* hall = FuBenPanelCtrl::TryInstance()) hall->Pet().BuyView().Close();
      });
}

}  // namespace corvanth
