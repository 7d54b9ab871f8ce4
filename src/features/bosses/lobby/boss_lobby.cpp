/*
 * Owns the boss window and its small dialogs and ties them to routes, tabs, the tour and the HUD
 * icon. The constructor makes the windows first, since the registrations that follow hold
 * references to them, and gathers those registrations in one scope. An opening runs from the
 * route, which reads a boss id from its parameters, to Open, which turns that id into a tab and a
 * layer before it shows the window.
 */
#include "features/bosses/lobby/boss_lobby.h"

#include "base/text.h"
#include "features/bosses/boss_api.h"
#include "features/bosses/boss_data.h"
#include "features/bosses/lobby/boss_alert.h"
#include "features/bosses/lobby/boss_forenotice_view.h"
#include "features/bosses/lobby/boss_kill_record_view.h"
#include "features/bosses/lobby/boss_list_page.h"
#include "features/bosses/lobby/boss_lobby_tab.h"
#include "features/bosses/lobby/boss_view.h"
#include "features/bosses/lobby/dabao_enter_consum_view.h"
#include "features/bosses/lobby/vip_enter_consum_view.h"
#include "features/hud/hud.h"
#include "features/hud/mainui_icon_name.h"
#include "framework/constants/fun_name.h"
#include "framework/constants/guide_module_name.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

using Tab = std::optional<int>;

// A route names the boss to open at as "boss#boss_world#uin=open_boss_id,uip=3001".
constexpr std::string_view kOpenBossId = "open_boss_id";
constexpr int kHudOrder = 7;

// With the ui name open_boss_id and the parameter 3001 this gives 3001; another ui name gives
// none, and the route then opens by its tab alone.
std::optional<int> OpenBossId(const RouteParams& params) {
  if (params.to_ui_name != kOpenBossId) return std::nullopt;
  return ParseInt(params.to_ui_param);
}

// A kind without a tab among these three gives none, which makes Open fall back to the tab it was
// passed.
std::optional<int> TabOfKind(BossType kind) {
  switch (kind) {
    case BossType::WORLD_BOSS:
      return BossViewIndex::WorldBoss;
    case BossType::VIP_BOSS:
      return BossViewIndex::VipBoss;
    case BossType::DABAO_BOSS:
      return BossViewIndex::DabaoBoss;
    case BossType::PERSON_BOSS:
      return std::nullopt;
  }
  // Reached only by a value that matches no case. The switch has no default label, so a compiler
  // can warn when a new kind is left out.
  return std::nullopt;
}

}  // namespace

BossLobby::BossLobby(BossData& data)
    : data_(data),
      view_(std::make_unique<BossView>(data)),
      vip_gate_(std::make_unique<BossAlert>()),
      kill_record_(std::make_unique<BossKillRecordView>(data)),
      enter_consum_(std::make_unique<DabaoEnterConsumView>()),
      forenotice_(std::make_unique<BossForenoticeView>(data)),
      vip_enter_consum_(std::make_unique<VipEnterConsumView>()) {
  RegisterRoutes();
  RegisterPages();
  RegisterTour();
  scope_ += Hud::AddIcon({.name = MainuiIconName::Boss,
                          .order = kHudOrder,
                          .route = GuideModuleName::Boss,
                          .remind_ids = {RemindId::person_boss}});
}

BossLobby::~BossLobby() = default;

// On a cross server only the cross-server kinds are open, and the lobby opens on them.
void BossLobby::RegisterRoutes() {
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::Boss, [this](Tab tab, const RouteParams& params) {
        // Off a cross server the route's own tab and boss id count; past this line both are
        // ignored.
        if (!IS_ON_CROSSSERVER()) return Open(tab, OpenBossId(params));
        // With the cross-server kinds closed the player gets a message and no window opens.
        if (!FunOpen::Instance().GetFunIsOpened(FunName::KuafuBoss)) {
          return SysMsgCtrl::ErrorRemind(Lang("Common", "OnCrossServerTip"));
        }
        view_->Open(BossViewIndex::KFBoss);
      });
}

// The lobby draws the world, VIP and dabao tabs itself; the other kinds plug in their own pages.
void BossLobby::RegisterPages() {
  const std::string window(GuideModuleName::Boss);
  // The arguments are wrapped as references so that the pages share this lobby's window, model and
  // section table instead of copies. A page looks up its sections when it loads, so one plugged in
  // after this registration but before that is still found.
  const auto list_tab = [this](int index, std::string_view record) {
    return BossLobbyTab(
        index, PageOf<BossListPage>(std::ref(*view_), std::ref(data_), std::cref(sections_)),
        {{"boss_lobby_ui_cfg", std::string(record)}});
  };
  // The three tabs share one layout and one page class; the page tells them apart by its index
  // alone.
  scope_ += TabRegistry::AddPage(window, list_tab(BossViewIndex::WorldBoss, "layout_boss_list"));
  scope_ += TabRegistry::AddPage(window, list_tab(BossViewIndex::VipBoss, "layout_boss_list"));
  scope_ += TabRegistry::AddPage(window, list_tab(BossViewIndex::DabaoBoss, "layout_boss_list"));
}

// Each small window opens with a sample for the tour, and through the console by its route.
void BossLobby::RegisterTour() {
  scope_ += Tour::Add(*view_);
  // The opener is copied into the route's function, because the parameter itself is gone once this
  // helper returns. The route ignores its tab and parameters.
  const auto add = [this](ViewCore& view, std::string_view route, std::function<void()> open) {
    scope_ += Tour::Add(view, open);
    scope_ += FunOpen::Instance().RegisterRoute(route, [open](Tab, const RouteParams&) { open(); });
  };
  add(*kill_record_, "boss_kill_record", [] { boss::OpenKillRecordView(); });
  // The sample shows the real ticket and cost, but its confirm action is empty, so accepting it
  // sends no request to enter.
  add(*enter_consum_, "boss_enter_cost", [this] {
    boss::SetEnterBossComsunData(data_.GetDabaoBossTikyId(), data_.GetDaBaoBossEnterComsun(),
                                 Lang("Boss", "EnterDaBao"), Lang("Boss", "EnterBossConsum"),
                                 [] {});
  });
  add(*forenotice_, "boss_forenotice", [this] {
    const std::vector<BossListRow>& world = data_.GetWorldBossList();
    // The sample needs a real boss to show, so with an empty world list nothing opens.
    if (!world.empty()) Forenotice(BossSceneKind::kWorld, 1, world.front().boss_id());
  });
  add(*vip_enter_consum_, "boss_vip_enter_cost", [this] { vip_enter_consum_->Open(); });
  // The gate as a role without VIP meets it.
  add(*vip_gate_, "boss_vip_gate", [this] {
    vip_gate_->SetOkString(Lang("Boss", "BuyVip"));
    vip_gate_->SetLableString(Lang("Boss", "BeVipCanEnter"));
    vip_gate_->Open();
  });
}

// A boss that is found and has a tab overrides the tab passed in. For example, a VIP boss of layer
// 2 opens the VIP tab with a jump to layer 2, whatever tab the route named.
void BossLobby::Open(std::optional<int> tab, std::optional<int> open_boss_id) {
  const BossListRow* entry = open_boss_id ? data_.GetBossInfoByBossId(*open_boss_id) : nullptr;
  // A row without a kind counts as a person boss, which has no tab here.
  const std::optional<int> kind_tab =
      entry ? TabOfKind(entry->boss_type.value_or(BossType::PERSON_BOSS)) : std::nullopt;
  // Covers three cases alike: no boss asked for, an id the model does not know, and a kind without
  // a tab.
  if (!kind_tab) {
    boss::SendVipAllReq();
    return view_->Open(tab);
  }
  // Asked first, so that it comes with the redraw of the showing.
  view_->Flush(*kind_tab, kBossJumpInfo, {.boss_list_layer = entry->layer, .boss_list_index = 1});
  view_->Open(*kind_tab);
}

void BossLobby::Forenotice(int kind, int layer, int boss_id) {
  // The notice is told its boss before it opens, so its first drawing has the data.
  forenotice_->SetShowData(kind, layer, boss_id);
  forenotice_->Open();
}

void BossLobby::Flush(const TabList& tabs, bool kill_record) {
  view_->Flush(tabs);
  // The record window is redrawn only on request, as its content does not depend on the tabs
  // listed.
  if (kill_record) kill_record_->Flush();
}

}  // namespace corvanth
