/*
 * Joins the new-player dungeon's run record to its HUD panel, its scene logic and its entry
 * portal. The constructor hooks up the ways in: the server message, the door, the tour, the unlock
 * route and the panel registry. Each message replaces the record and flushes the panel, which
 * reads the record through the source it was opened with. The tour's preview and the real panel
 * share one token, so opening either takes the other's place.
 */
#include "features/dungeons/scene/new_player_fb.h"

#include "base/maths.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/scene/new_player_fb_logic.h"
#include "features/dungeons/scene/new_player_panel.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "framework/tables/config_manager.h"
#include "framework/time_ctrl.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"
#include "world/actors/main_role.h"
#include "world/logic/scene_logic.h"
#include "world/scene/place_seams.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kPanelName = "FuBenNewPlayerView";

// What the tour shows: the second of three waves, with two minutes to go.
constexpr int64_t kPreviewSeconds = 120;
// The end time is taken from the server clock at each call: asked at second 1000 it gives 1120,
// asked at 1060 it gives 1180. The preview's time left therefore starts afresh whenever the panel
// reads its source.
NewPlayerFbData PreviewRecord() {
  return {.fb_type = 0,
          .fb_finish_timestamp = TimeCtrl::GetServerSeconds() + kPreviewSeconds,
          .cur_wave_index = 2,
          .max_wave_count = 3};
}

}  // namespace

NewPlayerFb::NewPlayerFb() {
  RegisterProtocol(&NewPlayerFb::OnSCNewPlayerFBInfo);
  scope_ += SceneLogic::Register<NewPlayerFbSceneLogic>(SceneType::FBCT_NEWPLAYERFB);
  scope_ += PlaceSeams::Instance().door_actions.Register(kTrialDoorType,
                                                         [this](int) { EnterThroughDoor(); });
  scope_ += Tour::Add(
      std::string(kPanelName),
      [this] {
        // This source sets no set_out_time, so the invented end time is not passed on as the
        // dungeon's exit time.
        fuben_new_player_view_ = Hud::AddPart<FuBenNewPlayerPanel>(
            {.slot = HudSlot::kSceneFollow, .fills = true, .atlases = {"res/xui/fuben.png"}},
            NewPlayerSource{.record = [] { return std::optional(PreviewRecord()); }});
      },
      0, [this] { fuben_new_player_view_ = {}; });
  scope_ += FunOpen::Instance().RegisterRoute(kPanelName, [this] { OpenNewPlayerView(); });
  scope_ += dungeon::Panels().Register(ScenePanelName::kNewPlayer,
                                       {.open = [this] { OpenNewPlayerView(); },
                                        .close = [this] { CloseNewPlayerView(); },
                                        .flush = [this] { FlushNewPlayerView(); },
                                        .is_open = [this] { return IsNewPlayerViewOpen(); }});
}

std::optional<NewPlayerFbTable::Variant> NewPlayerFb::GetNewPlayerFbCfg(int fb_type) {
  const std::shared_ptr<const NewPlayerFbTable> table =
      ConfigManager::GetAutoConfig<NewPlayerFbTable>();
  const NewPlayerFbTable::Variant* row =
      FindBy(table->fb_type, &NewPlayerFbTable::Variant::fb_type, fb_type);
  // Copied out, because row points into the table and this function's hold on the table ends as it
  // returns.
  return row != nullptr ? std::optional(*row) : std::nullopt;
}

void NewPlayerFb::OnSCNewPlayerFBInfo(const SCNewPlayerFBInfo& msg) {
  const NewPlayerFbData& data = msg.new_player_data;
  // Stored before the flush, since the panel's source reads record_; the other order would show
  // the previous record.
  record_ = data;
  dungeon::Panels().Flush(ScenePanelName::kNewPlayer);
  if (data.kick_out_timestamp != 0) {
    dungeon::SetOutFbTime(data.kick_out_timestamp);
    dungeon::ResultSeams().close_count_down_view();
  }
  if (data.is_pass != 1) return;
  Scene* scene = Scene::TryInstance();
  // A pass that arrives with no scene, or while another kind of scene logic is current, adds no
  // end figure, though the record is already kept.
  auto* logic = scene ? dynamic_cast<NewPlayerFbSceneLogic*>(&scene->GetSceneLogic()) : nullptr;
  if (logic != nullptr) logic->AddSceneEffect(data.fb_type);
}

void NewPlayerFb::OpenNewPlayerView() {
  // The source reads record_ anew at each call, so a panel opened before the first message gets
  // nothing at first and the record once it has come.
  NewPlayerSource source{.record = [this] { return record_; },
                         .set_out_time = [](int64_t end_time) { dungeon::SetOutFbTime(end_time); }};
  fuben_new_player_view_ = Hud::AddPart<FuBenNewPlayerPanel>(
      {.slot = HudSlot::kSceneFollow, .fills = true, .atlases = {"res/xui/fuben.png"}},
      std::move(source));
}

void NewPlayerFb::CloseNewPlayerView() {
  fuben_new_player_view_ = {};
  // The dungeon's count-down at the top of the screen goes with the panel.
  dungeon::Panels().Close(ScenePanelName::kHallCountDown);
}

void NewPlayerFb::FlushNewPlayerView() const {
  // Found by its type and not through the token; with no panel up, the flush does nothing.
  if (FuBenNewPlayerPanel* panel = hud::GetPart<FuBenNewPlayerPanel>()) panel->OnFlush();
}

// A newcomer steps into the portal: the role leaps, and asks to enter as the leap ends.
void NewPlayerFb::EnterThroughDoor() {
  Scene* scene = Scene::TryInstance();
  // Without a main role there is nobody to leap, so the request goes out at once.
  if (scene == nullptr || !scene->HasMainRole()) return dungeon::SendEnterFB(FBCT_NEWPLAYERFB);
  // Captures nothing and looks the scene up again, as the one found at the door may be gone when
  // the leap ends.
  const auto enter = [] {
    if (Scene* now = Scene::TryInstance()) now->SetRoleChangeSceneEff(true);
    dungeon::SendEnterFB(FBCT_NEWPLAYERFB);
  };
  MainRole& role = scene->GetMainRole();
  role.SpecialJumpUpSceneEffect(FBCT_NEWPLAYERFB);
  role.JumpUpToFuBenSceneChange(enter);
}

}  // namespace corvanth
