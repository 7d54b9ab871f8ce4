/*
 * Opens, redraws and closes two HUD panels, one for bounty-type scenes and one for the lair. Each
 * open panel is held by a token: assigning an empty token takes the panel down, and the token's
 * state answers whether it is open. The panels get functions to read from rather than copies, so a
 * message is first stored in the hall data and the panel then told to redraw. The tour puts the
 * same panels up with made-up values, through the same tokens.
 */
#include "features/dungeons/hall/hall_scene_panels.h"

#include "features/dungeons/hall/bounty_task_panel.h"
#include "features/dungeons/hall/fu_ben_panel_data.h"
#include "features/dungeons/hall/simple_task_panel.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "framework/tables/fb_scene_config_table.h"
#include "framework/time_ctrl.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

namespace Panel = ScenePanelName;

HudPartSpec FollowSlot(std::vector<std::string> atlases) {
  return {.slot = HudSlot::kSceneFollow, .fills = true, .atlases = std::move(atlases)};
}

HudPartSpec BountySlot() { return FollowSlot({"res/xui/fubenpanel.png", "res/xui/mainui.png"}); }
HudPartSpec SimpleTaskSlot() { return FollowSlot({"res/xui/fubenpanel.png"}); }

// The scene type of the current scene's dungeon row; none in a scene without one.
std::optional<int> CurrentFbSceneType() {
  const Scene* scene = Scene::TryInstance();
  if (scene == nullptr) return std::nullopt;
  const SceneType type = scene->GetCurFbSceneCfg().scene_type;
  // A type of Common stands for having no dungeon row, so callers get an empty value instead of a
  // number.
  if (type == SceneType::Common) return std::nullopt;
  return static_cast<int>(type);
}

bool InLair() {
  const Scene* scene = Scene::TryInstance();
  return scene != nullptr && scene->GetSceneType() == SceneType::FIGHT_MOUNT_FB;
}

// What the tour shows: the demons dungeon at level 2, halfway through, with its skill; and a lair
// with one of two bosses down and a minute and a half to go.
constexpr int64_t kPreviewLimitSeconds = 90;
constexpr int kPreviewWordTip = 11262;
std::vector<std::string> PreviewGroup(int group) {
  static const std::vector<std::vector<std::string>> kGroups = {
      {"1", "2"}, {"14", "30"}, {"2"}, {"3"}, {"0"}, {"Flowing Step"}};
  // Groups count from 1, so group 2 gives 14 and 30, while 0 or 7 gives an empty list. The size is
  // cast to int to keep the comparison signed.
  if (group < 1 || group > static_cast<int>(kGroups.size())) return {};
  return kGroups[static_cast<size_t>(group - 1)];
}

SCNewFightMountFbSceneInfo PreviewLair() {
  SCNewFightMountFbSceneInfo info;
  info.level = 2;
  info.boss_count = 2;
  info.kill_boss_count = 1;
  info.kill_boss_time_stamp = TimeCtrl::GetServerSeconds() + kPreviewLimitSeconds;
  return info;
}

}  // namespace

HallScenePanels::HallScenePanels(FuBenPanelData& data) : data_(data) { AddTourStops(); }

// The callbacks hold this object's address, so it must stay in place while they are registered.
// scope_ keeps the registrations and, as the last member declared, is destroyed before the tokens
// and the data reference.
void HallScenePanels::PlugIntoRuntime() {
  ScenePanels& panels = dungeon::Panels();
  scope_ +=
      panels.Register(Panel::kBountyTask, {.open = [this] { OpenBountyTaskView(); },
                                           .close = [this] { CloseBountyTaskView(); },
                                           .is_open = [this] { return IsBountyTaskViewOpen(); }});
  scope_ +=
      panels.Register(Panel::kSimpleTask, {.open = [this] { OpenSimpleTaskView(); },
                                           .close = [this] { CloseSimpleTaskView(); },
                                           .flush = [this] { FlushSimpleTaskView(); },
                                           .is_open = [this] { return IsSimpleTaskViewOpen(); }});
  // The bounty panel registers no flush of its own above; its redraw comes through this seam,
  // which also carries the message to store.
  scope_ += dungeon::ResultSeams().flush_bounty_task.Provide(
      [this](const SCFBSceneLogicInfo& info) { FlushBountyTaskView(info); });
  scope_ += dungeon::Hall().vist_word_img.Provide([this](int tip_id) { VistWordImg(tip_id); });
}

void HallScenePanels::OpenBountyTaskView() {
  fuben_scene_panel_view_ = Hud::AddPart<BountyTaskPanel>(
      BountySlot(), BountySource{.scene_type = CurrentFbSceneType, .group = [this](int group) {
                                   return data_.GetFubenPanelData(group);
                                 }});
}

void HallScenePanels::CloseBountyTaskView() {
  // The picture is hidden first, because the call finds the panel through the HUD and does nothing
  // once the panel is gone.
  VistWordImg(0);
  fuben_scene_panel_view_ = {};
}

void HallScenePanels::FlushBountyTaskView(const SCFBSceneLogicInfo& info) {
  // Stored before the redraw, since the panel reads its groups back from the data. It is stored
  // even with no panel up, so one opened later finds the values.
  data_.SetFubenPanelData(info);
  if (BountyTaskPanel* panel = hud::GetPart<BountyTaskPanel>()) panel->OnFlush();
}

void HallScenePanels::VistWordImg(int tip_id) const {
  if (BountyTaskPanel* panel = hud::GetPart<BountyTaskPanel>()) panel->VistWordImg(tip_id);
}

void HallScenePanels::OpenSimpleTaskView() {
  simple_task_view_ = Hud::AddPart<SmipleTaskPanel>(
      SimpleTaskSlot(), SimpleTaskSource{.in_lair = InLair, .record = [this] {
                                           // Gives null while there is no lair record, so the
                                           // panel can be opened before the first one arrives.
                                           const auto& info = data_.GetNewFightMountSceneFbInfo();
                                           return info ? &*info : nullptr;
                                         }});
}

void HallScenePanels::FlushSimpleTaskView() const {
  if (SmipleTaskPanel* panel = hud::GetPart<SmipleTaskPanel>()) panel->OnFlush();
}

void HallScenePanels::AddTourStops() {
  const auto preview_bounty = [this] {
    fuben_scene_panel_view_ = Hud::AddPart<BountyTaskPanel>(
        BountySlot(),
        BountySource{
            .scene_type = [] { return std::optional(static_cast<int>(SceneType::DEMONS_FB)); },
            .group = PreviewGroup});
    // Must follow AddPart: with no panel in the HUD the word tip would be dropped.
    VistWordImg(kPreviewWordTip);
  };
  const auto preview_lair = [this] {
    // The panel gets a bare pointer, so the lambda shares ownership of the record to keep it alive
    // after this function returns. It is built anew on each opening, which starts the 90 seconds
    // from that moment.
    auto lair = std::make_shared<const SCNewFightMountFbSceneInfo>(PreviewLair());
    simple_task_view_ = Hud::AddPart<SmipleTaskPanel>(
        SimpleTaskSlot(),
        SimpleTaskSource{.in_lair = [] { return true; }, .record = [lair] { return lair.get(); }});
  };
  // The tour also gets a function that drops the token to end the preview; the routes below only
  // open it.
  scope_ += Tour::Add(std::string(Panel::kBountyTask), preview_bounty, 0,
                      [this] { fuben_scene_panel_view_ = {}; });
  scope_ += Tour::Add("SmipleTaskView", preview_lair, 0, [this] { simple_task_view_ = {}; });
  scope_ += FunOpen::Instance().RegisterRoute(Panel::kBountyTask, preview_bounty);
  scope_ += FunOpen::Instance().RegisterRoute("SmipleTaskView", preview_lair);
}

}  // namespace corvanth
