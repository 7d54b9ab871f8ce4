/*
 * Puts a dungeon's panels on the HUD and wires them to their records. The constructor registers
 * the scene logics, the panels' open, close and flush callbacks, the task follow's page builders,
 * and the tour stops and console routes, all held by scope_. An open call hands its panel a
 * callback that reads the record, and a flush finds the panel by type and lets it read again. The
 * panels share one HUD slot, and the token of each keeps it up until it is reset, so the previews
 * clear all of them before they open one.
 */
#include "features/dungeons/scene/dungeon_scene.h"

#include "base/timers.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/scene/copper_task_panel.h"
#include "features/dungeons/scene/counter_scene_logics.h"
#include "features/dungeons/scene/dungeon_scene_logics.h"
#include "features/dungeons/scene/god_tower_run.h"
#include "features/dungeons/scene/hud_counter.h"
#include "features/dungeons/scene/pet_task_panel.h"
#include "features/dungeons/scene/task_follow_panel.h"
#include "features/dungeons/scene/zhu_shen_ta_panel.h"
#include "features/events/daily_activity/daily_activity_data.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"
#include "world/logic/logic_seams.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

namespace Panel = ScenePanelName;

// What the tour shows: a layer half run, two stars left, and a floor with its boss up.
constexpr int64_t kPreviewStarSeconds = 95;
// The star block flies in and settles before the picture is taken.
constexpr double kPreviewSettleSeconds = 4;
// The console's preview of a HUD counter stays this long.
constexpr double kCounterPreviewSeconds = 10;
constexpr int64_t kPreviewNextFloorSeconds = 12;
constexpr int64_t kPreviewVigour = 1280;

const SCCoinFBInfo& PreviewCopperRecord() {
  // Static, because the panel gets a pointer to it. Each read fills it anew, so the rating's end
  // is 95 seconds after the moment of reading and not after the first preview.
  static SCCoinFBInfo record;
  record = {.cur_wave = 2, .cur_star_num = 2, .cur_layer = 2};
  record.next_star_timestamp = TimeCtrl::GetServerSeconds() + kPreviewStarSeconds;
  return record;
}

// The second level, the third of five waves coming, two stars left.
const SCNewPetFbSceneInfo& PreviewPetRecord() {
  constexpr int64_t kPreviewWaveSeconds = 4;
  static SCNewPetFbSceneInfo record;
  const int64_t now = TimeCtrl::GetServerSeconds();
  // Level and wave index count from 0 here, so 1 is the second level and 2 the third wave. The
  // assignment also clears the fields that it does not name.
  record = {.level = 1, .curr_wave_index = 2, .max_wave_count = 5, .pass_time_s = 70};
  record.cur_star_num = 2;
  record.next_wave_refresh_timestamp = now + kPreviewWaveSeconds;
  record.next_star_timestamp = now + kPreviewStarSeconds;
  return record;
}

const SCKillGodTwoerFBInfo& PreviewTowerRecord() {
  static SCKillGodTwoerFBInfo record;
  record = {.level = 4, .cur_star_num = 3, .monster_count = 5};
  record.next_star_timestamp = TimeCtrl::GetServerSeconds() + kPreviewStarSeconds;
  return record;
}

// The tour's goals, and a rank table of three columns beside them.
TaskFollowPages PreviewTaskFollow() {
  constexpr int64_t kPreviewTimeLeft = 300;
  TaskFollowPage goals;
  goals.text_t = {{.str = LangAt("FuBenPanel", "PreviewFollow", 1)},
                  {.str = LangAt("FuBenPanel", "PreviewFollow", 2)},
                  {.str = LangAt("FuBenPanel", "PreviewFollow", 3), .timer = kPreviewTimeLeft}};
  TaskFollowPage ranks;
  ranks.tab_img = "word_rank";
  const auto row = [](std::string str) {
    // A row's string holds three parts divided by @@, and the three offsets place them left,
    // middle and right: in the second row 1, Ayla and 340.
    return TaskFollowText{
        .str = std::move(str), .posx_t = {-90, 0, 90}, .alg_t = {3, RichHAlignment::HA_CENTER}};
  };
  ranks.text_t = {row("#@@Name@@Score"), row("1@@Ayla@@340"), row("2@@Borin@@215"),
                  row("--@@--@@--")};
  return {goals, ranks};
}

}  // namespace

DungeonScene::DungeonScene() : god_tower_(std::make_unique<GodTowerRun>()) {
  // The tokens of all these registrations go into scope_, so the callbacks that capture this end
  // with the object.
  RegisterDungeonSceneLogics(scope_);
  scope_ += copper_info.Register();
  // Every new copper record redraws the panel if it is open; with no panel up the flush does
  // nothing.
  scope_ += copper_info.Connect([this] { FlushCopperTaskView(); });
  ScenePanels& panels = dungeon::Panels();
  scope_ +=
      panels.Register(Panel::kCopperTask, {.open = [this] { OpenCopperTaskView(); },
                                           .close = [this] { CloseCopperTaskView(); },
                                           .flush = [this] { FlushCopperTaskView(); },
                                           .is_open = [this] { return copper_part_.Active(); }});
  scope_ += panels.Register(Panel::kPetTask, {.open = [this] { OpenPetTaskView(); },
                                              .close = [this] { ClosePetTaskView(); },
                                              .flush = [this] { FlushPetTaskView(); },
                                              .is_open = [this] { return pet_part_.Active(); }});
  scope_ +=
      panels.Register(Panel::kZhuShenTa, {.open = [this] { OpenZhuShenTaView(); },
                                          .close = [this] { CloseZhuShenTaView(); },
                                          .flush = [this] { FlushZhuShenTaView(); },
                                          .is_open = [this] { return tower_part_.Active(); }});
  AddDailyActivityPages();
  // A dungeon message may open the task follow in a scene whose logic never closes it.
  scope_ += LogicSeams::Instance().dungeon_left.Connect([] { dungeon::CloseTaskFollow(); });
  // The open world is where the HUD shows its own task follow, so the dungeon's gives way; and one
  // that a dungeon message opened there goes when the role leaves.
  scope_ +=
      LogicSeams::Instance().open_world_task_follow.Connect([] { dungeon::CloseTaskFollow(); });
  AddTourStops();
}

// Defined here, where the types behind the unique pointers are complete. Members go in reverse
// order of declaration, so scope_ ends first and no registered callback can reach a panel token or
// the tower run after it is gone. Keep scope_ the last member.
DungeonScene::~DungeonScene() = default;

const SCCoinFBInfo* DungeonScene::CopperRecord() const {
  // Null until the first message has come, which the panel takes as nothing to draw. Afterwards
  // the pointer leads into the mirror itself, so it must not outlive this object.
  return copper_info.Received() ? &*copper_info : nullptr;
}

void DungeonScene::OpenCopperTaskView(CopperRecordSource record) {
  // A caller's record, such as the tour's, takes the place of the live one. The lambda asks again
  // at each read, so the panel sees later messages without being opened anew.
  if (!record) record = [this] { return CopperRecord(); };
  copper_part_ = Hud::AddPart<CopperTaskPanel>(
      {.slot = HudSlot::kSceneFollow, .fills = true, .atlases = {"res/xui/fubenpanel.png"}}, record,
      DropChanceSource([this](int stars) { return copper_drop_probability(stars); }));
}

void DungeonScene::FlushCopperTaskView() const {
  // The panel is looked up by type and not kept as a pointer, since the HUD holds it and it may
  // not be up.
  if (CopperTaskPanel* panel = hud::GetPart<CopperTaskPanel>()) panel->OnFlush();
}

void DungeonScene::OpenPetTaskView(std::function<const SCNewPetFbSceneInfo*()> record) {
  // The hall's answer is taken once, when the panel opens. A record passed in replaces just that
  // member and leaves the rest of the hall's source in place; without a hall the source starts
  // empty.
  PetRunSource source = pet_run.Provided() ? pet_run() : PetRunSource{};
  if (record) source.record = std::move(record);
  pet_part_ = Hud::AddPart<PetTaskPanel>(
      {.slot = HudSlot::kSceneFollow, .fills = true, .atlases = {"res/xui/fubenpanel.png"}},
      source);
}

void DungeonScene::FlushPetTaskView() const {
  if (PetTaskPanel* panel = hud::GetPart<PetTaskPanel>()) panel->OnFlush();
}

void DungeonScene::OpenZhuShenTaView(TowerFloorSource record, TowerRowSource rows) {
  // Rows and record fall back separately, so a caller may replace one and keep the live other.
  if (!rows) rows = [this](int floor) { return god_tower_floor(floor); };
  if (!record) {
    record = [this]() -> const SCKillGodTwoerFBInfo* {
      // Bound by reference, so the returned pointer leads to the run's own record and not to a
      // local copy that ends with the lambda.
      const auto& info = god_tower_->GetZhushenTaFbInfo();
      return info ? &*info : nullptr;
    };
  }
  tower_part_ =
      Hud::AddPart<ZhuShenTaPanel>({.slot = HudSlot::kSceneFollow,
                                    .fills = true,
                                    .atlases = {"res/xui/fubenpanel.png", "res/xui/fuben.png"}},
                                   record, rows);
}

void DungeonScene::FlushZhuShenTaView() const {
  if (ZhuShenTaPanel* panel = hud::GetPart<ZhuShenTaPanel>()) panel->OnFlush();
}

void DungeonScene::OpenTaskFollow(std::function<std::vector<TaskFollowPage>()> pages) {
  // The default reads the pages of the current scene again at each call, where the tour passes
  // fixed ones.
  if (!pages) pages = [] { return dungeon::GetFormatTaskData(); };
  // The panel slides out and back by its own buttons, so the HUD's fold tab gives way to it.
  follow_part_ = Hud::AddPart<FuBenTaskFollow>(
      {.slot = HudSlot::kSceneFollow, .fills = true, .folds_itself = true}, pages);
}

void DungeonScene::FlushTaskFollow() const {
  if (FuBenTaskFollow* panel = hud::GetPart<FuBenTaskFollow>()) panel->OnFlush();
}

// The daily scene activities keep their records in their own model, and their pages come from it.
void DungeonScene::AddDailyActivityPages() {
  using Build = TaskFollowPages (DailyActivityData::*)() const;
  const auto add = [this](SceneType type, Build build) {
    // The model is looked up when the pages are built, not when the builder is registered, so it
    // may come later or go earlier than this object. Without it the scene has no pages. The build
    // member is copied into the lambda, as add's parameters end with the call.
    scope_ += dungeon::RegisterTaskFollowBuilder(type, [build] {
      const DailyActivityData* daily = DailyActivityData::TryInstance();
      return daily != nullptr ? (daily->*build)() : TaskFollowPages{};
    });
  };
  add(SceneType::YaoShouPlaza, &DailyActivityData::GetYaoShouPlazaData);
  add(SceneType::SuoYaoTa, &DailyActivityData::GetSuoYaoTaData);
  add(SceneType::ShuiJing, &DailyActivityData::GetShuiJingData);
  add(SceneType::ZhongKui, &DailyActivityData::GetZhongKuiSceneTaskInfo);
}

void DungeonScene::CloseScenePanels() {
  CloseCopperTaskView();
  ClosePetTaskView();
  CloseZhuShenTaView();
  CloseTaskFollow();
}

void DungeonScene::AddTourStops() {
  scope_ += Tour::Add(
      std::string(Panel::kCopperTask),
      [this] {
        // The stop may follow one that left another panel in the slot, or a live dungeon's panel,
        // so all four are closed first.
        CloseScenePanels();
        OpenCopperTaskView([] { return &PreviewCopperRecord(); });
      },
      kPreviewSettleSeconds, [this] { CloseScenePanels(); });
  scope_ += Tour::Add(
      std::string(Panel::kPetTask),
      [this] {
        CloseScenePanels();
        OpenPetTaskView([] { return &PreviewPetRecord(); });
      },
      kPreviewSettleSeconds, [this] { CloseScenePanels(); });
  scope_ += Tour::Add(
      std::string(Panel::kZhuShenTa),
      [this] {
        CloseScenePanels();
        OpenZhuShenTaView(
            [] { return &PreviewTowerRecord(); },
            [](int) {
              // The same row answers for any floor, so the preview does not depend on the tower's
              // table. The record has 5 monsters and the row 12 common ones and a boss, which
              // shows a floor partly cleared.
              return std::optional<KillGodFloorRow>({.boss_count = 1,
                                                     .com_monster_num = 12,
                                                     .fb_des = Lang("FuBenPanel", "PreviewFloor")});
            });
      },
      kPreviewSettleSeconds, [this] { CloseScenePanels(); });
  scope_ += Tour::Add(
      "FuBenTaskFollow",
      [this] {
        CloseScenePanels();
        // No settling time is needed here, hence the 0 below, while the panels with a star block
        // wait 4 seconds for it to fly in.
        OpenTaskFollow(PreviewTaskFollow);
      },
      0, [this] { CloseTaskFollow(); });
  scope_ += Tour::Add(
      "FuBenTaskFollowRanks",
      [this] {
        CloseScenePanels();
        OpenTaskFollow(PreviewTaskFollow);
        if (FuBenTaskFollow* panel = hud::GetPart<FuBenTaskFollow>()) {
          // The preview passes two pages, goals and then ranks, and button 2 brings up the ranks.
          // It can be pressed only once the panel is up, so this comes after the opening.
          panel->OnSelectTittleButton(2);
        }
      },
      0, [this] { CloseTaskFollow(); });
  // The console's routes show each panel over whatever scene the player is in.
  scope_ += FunOpen::Instance().RegisterRoute(Panel::kCopperTask, [this] { OpenCopperTaskView(); });
  scope_ += FunOpen::Instance().RegisterRoute(Panel::kZhuShenTa, [this] { OpenZhuShenTaView(); });
  scope_ += FunOpen::Instance().RegisterRoute(Panel::kPetTask, [this] { OpenPetTaskView(); });
  scope_ += FunOpen::Instance().RegisterRoute("FuBenTaskFollow", [this] {
    // Unlike the three routes above, this one clears the slot first and shows the preview pages
    // instead of live ones.
    CloseScenePanels();
    OpenTaskFollow(PreviewTaskFollow);
  });
  AddCounterStop("ZhuShenTaNextLevel", NextEnterLevelLook(), kPreviewNextFloorSeconds);
  AddCounterStop("ZhongKuiHuoLi", HuoLiLook(), kPreviewVigour);
}

void DungeonScene::AddCounterStop(std::string_view name, const HudCounterLook& look,
                                  int64_t number) {
  // The name is copied, because the view may end before the tour calls back. The look is held by
  // reference and so must live as long as the registration, which the static looks do.
  const auto show = [this, name = std::string(name), &look, number] {
    // Both counters share this one pointer, so showing the second takes down the first.
    preview_counter_ = std::make_unique<HudCounter>(name, look);
    preview_counter_->SetNumber(number);
    preview_counter_->SetVisible(true);
  };
  const auto hide = [this] {
    // Dropping the timer here keeps one that is still pending from closing a counter shown later.
    preview_end_.Reset();
    preview_counter_.reset();
  };
  scope_ += Tour::Add(std::string(name), show, 0, hide);
  scope_ += FunOpen::Instance().RegisterRoute(name, [this, show, hide] {
    show();
    // The tour calls hide itself when its stop ends, but a console route has no such end, so a
    // timer does it after 10 seconds. A second call replaces the pending timer, and the 10 seconds
    // start over.
    preview_end_ = GlobalTimerQuest::AddDelayTimer(hide, kCounterPreviewSeconds);
  });
}

}  // namespace corvanth
