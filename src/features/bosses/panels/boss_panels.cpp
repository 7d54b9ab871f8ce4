#include "features/bosses/panels/boss_panels.h"

#include "features/bosses/boss_data.h"
#include "features/bosses/panels/boss_ascription_panel.h"
#include "features/hud/hud.h"
#include "features/hud/hud_api.h"
#include "features/hud/revive/fuhuo_ctrl.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

using enum SceneType;

// The grounds whose deaths these panels take.
constexpr SceneType kBossMaps[] = {WorldBoss, KF_BOSS};
constexpr SceneType kTimedGrounds[] = {VIP_BOSS, DABAO_BOSS, TEAM_EQUIP_FB, JIUSHEDAO_FB};

// What the tour and the developer routes show: a cavern anger near the full, a death with a full
// minute to wait.
constexpr int kSampleAnger = 80;
constexpr double kSampleSeconds = 60;
constexpr std::string_view kAscriptionStop = "BossAscription";

}  // namespace

BossPanels::BossPanels(BossData& data) : be_killed(data), fatigue(data), angry(data), data_(data) {
  RegisterRevivePanels();
  RegisterSamples();
}

void BossPanels::RegisterRevivePanels() {
  FuhuoCtrl& revive = FuhuoCtrl::Instance();
  for (const SceneType type : kBossMaps) scope_ += revive.RegisterPanel(type, be_killed);
  for (const SceneType type : kTimedGrounds) scope_ += revive.RegisterPanel(type, vip_killed);
  scope_ += revive.RegisterPanel(SHENGYU_BOSS, fatigue);
}

// Two players fighting over the boss, while no sacred ground has said who does.
void BossPanels::ShowSampleAscription() {
  if (data_.GetSacredBossOwnBossInfoChange().front().hurt_per == 0) {
    data_.SetSampleHurt(
        {.hurter_list = {{.index = 1, .hurt_per = 46, .user_name = "Moonlit Wanderer"},
                         {.index = 2, .hurt_per = 21, .user_name = "Ironbrook"}}});
  }
  sample_ascription_ = CreateAscriptionView();
}

void BossPanels::OpenDrive(SceneType scene_type) {
  if (drive.IsOpen()) return;  // Its count-down goes on.
  drive.setFromBossType(scene_type);
  drive.Open();
}

Token BossPanels::CreateAscriptionView() const {
  return Hud::AddPart<BossAscriptionPanel>({.slot = HudSlot::kSceneFollow, .fills = true},
                                           std::cref(data_));
}

void BossPanels::UpdateAscription() const {
  if (auto* panel = hud::GetPart<BossAscriptionPanel>()) panel->ShengyuAscriptionUpdate();
}

// Each panel opens from the console by its own route, as the tour opens it.
void BossPanels::RegisterSamples() {
  const auto revive_sample = [](ReviveWindow& panel) {
    return [&panel] {
      panel.Open();
      panel.Flush(kEveryTab, kReviveCountDown, {.time = kSampleSeconds});
    };
  };
  const auto angry_sample = [this] {
    // Only while no cavern has said how angry the player is.
    if (!data_.GetDabaoBossAngryValue().second) data_.SetDabaoBossAngryValue(kSampleAnger, {});
    angry.Open();
  };
  const auto fatigue_sample = [this] {
    fatigue.Open();
    fatigue.Flush(kEveryTab, kFatigueCountDown, kSampleSeconds);
  };
  struct Stop {
    XuiBaseView* view;
    std::string_view route;
    std::function<void()> open;
  };
  const Stop stops[] = {
      {&be_killed, "boss_be_killed", revive_sample(be_killed)},
      {&vip_killed, "boss_vip_killed", revive_sample(vip_killed)},
      {&fatigue, "boss_fatigue", fatigue_sample},
      {&angry, "boss_angry", angry_sample},
      {&drive, "boss_drive", [this] { OpenDrive(DABAO_BOSS); }},
      {&elite, "boss_elite", [this] { elite.Open(); }},
  };
  FunOpen& router = FunOpen::Instance();
  scope_ += Tour::Add(
      std::string(kAscriptionStop), [this] { ShowSampleAscription(); }, 0,
      [this] { sample_ascription_.Reset(); });
  scope_ += router.RegisterRoute("boss_ascription", [this](std::optional<int>, const RouteParams&) {
    ShowSampleAscription();
  });
  for (const Stop& stop : stops) {
    scope_ += Tour::Add(*stop.view, stop.open);
    scope_ += router.RegisterRoute(
        stop.route, [open = stop.open](std::optional<int>, const RouteParams&) { open(); });
  }
}

}  // namespace corvanth
