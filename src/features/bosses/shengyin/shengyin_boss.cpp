/*
 * Ties the boss lobby's tab to a ticket window and an in-scene panel, and passes calls from
 * elsewhere on to them. The constructor builds both windows before it registers the tab page, tour
 * stops and console routes, whose callbacks reach back into this object; scope_ holds those
 * registrations. The totem count-down stands apart: it works on labels that its caller lends it,
 * under one shared key, so a new run replaces the one before.
 */
#include "features/bosses/shengyin/shengyin_boss.h"

#include "base/count_down_manager.h"
#include "base/handle.h"
#include "engine/nodes/label.h"
#include "features/bosses/boss_api.h"
#include "features/bosses/boss_data.h"
#include "features/bosses/lobby/boss_lobby_tab.h"
#include "features/bosses/shengyin/shengyin_boss_page.h"
#include "features/bosses/shengyin/shenyin_boss_view.h"
#include "features/bosses/shengyin/sy_ticket_view.h"
#include "features/hud/mainui_multi_layout.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/activity/activity_seams.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

constexpr std::string_view kTicketRoute = "boss_sy_ticket";
constexpr std::string_view kEnergyRoute = "boss_sy_energy";
constexpr std::string_view kScenePanelRoute = "boss_sy_scene";
constexpr std::string_view kScenePanelStop = "ShenYinBossView";
// The label that says no totem time is known, or that it has passed.
constexpr std::string_view kNoTime = "0";

}  // namespace

ShengYinBoss::ShengYinBoss(BossData& data)
    : data_(data),
      ticket_view_(std::make_unique<SYTicketView>()),
      scene_view_(std::make_unique<ShenYinBossView>(data)) {
  // The page is handed references to the data and to this object, not copies, so both must outlive
  // it.
  scope_ += TabRegistry::AddPage(
      std::string(GuideModuleName::Boss),
      BossLobbyTab(BossViewIndex::SYBOSS, PageOf<ShengYinBossPage>(std::ref(data), std::ref(*this)),
                   {{"boss_shengyin_ui_cfg", "layout_sy_boss_page"}}));
  RegisterTour();
}

// Defined here, where both window types are complete, because their owning pointers need that to
// delete them.
ShengYinBoss::~ShengYinBoss() = default;

void ShengYinBoss::SetSYBossComsunData(int mode, int item_id, int need, std::string text,
                                       std::string cost_text, std::function<void()> ok_func) {
  // The cast doesn't check the number, so callers must pass a value of SYTicketView::Mode.
  ticket_view_->SetSYBossComsunData(static_cast<SYTicketView::Mode>(mode), item_id, need,
                                    std::move(text), std::move(cost_text), std::move(ok_func));
}

void ShengYinBoss::CloseTicket() { ticket_view_->Close(); }

void ShengYinBoss::FlushPageInfo() {
  // With no live page the call does nothing.
  if (live_page_ != nullptr) live_page_->OnFlushSYBossInfo();
}

// Opening and closing work on the same view object, which is made once in the constructor and kept
// between visits.
void ShengYinBoss::OpenScenePanel() { scene_view_->Init(); }

void ShengYinBoss::CloseScenePanel() { scene_view_->DestroyTaskView(); }

void ShengYinBoss::FlushScenePanel() { scene_view_->FlushShenYuView(); }

// The hop across servers comes with the cross-server feature; until it answers, the player is told.
void ShengYinBoss::HopToGround(int layer) {
  ActivitySeams& seams = ActivitySeams::Instance();
  if (!seams.cross_start.Provided()) return SysMsgCtrl::ErrorRemind(Lang("Boss", "SYNoHop"));
  seams.cross_start(ACTIVITY_TYPE::KF_SHENYIN, layer);
}

// Sets both labels at once, then keeps the time label running. The token is empty when the time
// has already passed, as there is nothing left to count.
Token ShengYinBoss::RunTotemCountDown(const BossData& data, Label& state, Label& time) {
  // Comes before the early return below, since an older count would otherwise go on writing over
  // the "0" set there.
  CountDownManager::RemoveCountDown(kCountDownKey);
  state.Set(Lang("Boss", data.GetSYTiemStatus() == 0 ? "TeTengXiaoShi" : "TuTengShuaXin"));
  const double remaining = static_cast<double>(data.GetSYFulshTime()) - TimeCtrl::GetServerTime();
  if (remaining <= 0) {
    time.Set(kNoTime);
    return {};
  }
  // Counts one second less than remains: with 10 seconds left the label starts at 9, and turns to
  // "0" a second before the server's time.
  const double shown = remaining - 1;
  time.Set(TimeUtil::FormatSecond(shown, TimeUtil::SecondStyle::kFullClock));
  // The label may be destroyed while the count runs, so the callbacks hold a handle and test it
  // before each write instead of keeping the reference.
  Handle<Label> target(time);
  return CountDownManager::AddCountDown(
      kCountDownKey,
      {.total_time = shown,
       .interval = 1,
       .on_update =
           [target](double elapsed, double total) {
             const double left = total - elapsed;
             // A tick with nothing left writes nothing and leaves the final "0" to on_complete.
             if (left > 0 && target) {
               target->Set(TimeUtil::FormatSecond(left, TimeUtil::SecondStyle::kFullClock));
             }
           },
       .on_complete =
           [target] {
             if (target) target->Set(kNoTime);
           }});
}

// Each window opens with a sample for the tour, and through the console by its route.
void ShengYinBoss::RegisterTour() {
  const auto enter_sample = [this] {
    // The sample asks for one ticket when no price row is found, and its confirm callback is
    // empty, so agreeing to it runs no entry code.
    const ShengYinTicketRow* row = data_.GetTicketNeed();
    SetSYBossComsunData(static_cast<int>(SYTicketView::Mode::kEnter), data_.GetShenYunTicketID(),
                        row != nullptr ? row->need_ticket : 1, Lang("Boss", "EnterSYBoss"),
                        Lang("Boss", "EnterBossConsum"), [] {});
  };
  const auto energy_sample = [] { boss::GetXuShiCallback(); };
  FunOpen& router = FunOpen::Instance();
  scope_ += Tour::Add(*ticket_view_, enter_sample);
  scope_ += router.RegisterRoute(
      kTicketRoute, [enter_sample](std::optional<int>, RouteParams) { enter_sample(); });
  // This one gets a route but no tour stop of its own.
  scope_ += router.RegisterRoute(
      kEnergyRoute, [energy_sample](std::optional<int>, RouteParams) { energy_sample(); });
  const auto panel_sample = [this] { scene_view_->ShowSample(); };
  // The scene panel is registered by name with its own closing step, unlike the ticket window,
  // which is handed to the tour as a view.
  scope_ += Tour::Add(std::string(kScenePanelStop), panel_sample, 0,
                      [this] { scene_view_->DestroyTaskView(); });
  scope_ += router.RegisterRoute(
      kScenePanelRoute, [panel_sample](std::optional<int>, RouteParams) { panel_sample(); });
}

}  // namespace corvanth
