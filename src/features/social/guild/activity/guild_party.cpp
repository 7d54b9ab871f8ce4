#include "features/social/guild/activity/guild_party.h"

#include <string_view>
#include <utility>

#include "base/count_down_manager.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "features/hud/hud_api.h"
#include "features/social/guild/model/guild_data.h"
#include "framework/constants/guide_module_name.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/render_unit.h"
#include "world/objects/gather.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kPartyCountDown = "guildparty_activity";

// The wine pot stands up and to the right of its gather, below the windows, with a haze over it.
constexpr Vec2 kWinePotOffset{90, 168};
constexpr int kWinePotZOrder = -1;
constexpr int kWinePotHaze = 3100;
constexpr float kHazeLeft = 18;
constexpr float kHazeScale = 0.7F;
constexpr double kHazeFrameSeconds = 0.15;

// Where the gather of the last gather request stands on the screen; the map's corner when that
// gather is gone.
Vec2 LastGatherOnScreen() {
  const Scene& scene = Scene::Instance();
  const Gather* gather = scene.GetGatherList().FindIf(
      [&scene](const Gather& each) { return each.GetObjId() == scene.LastGatherReqObjId(); });
  const TilePos tile = gather != nullptr ? gather->GetLogicPos() : TilePos{0, 0};
  const RenderUnit& stage = RenderUnit::Instance();
  return stage.WorldToScreen(RenderUnit::LogicToWorld(tile));
}

void SetPartyGlow(bool on) {
  if (MainUiIcon* icon = hud::GetUiIcon(ACTIVITY_TYPE::JIUHUI)) hud::SetIconPEVisible(*icon, on);
}

}  // namespace

GuildParty::GuildParty(GuildData& data, std::function<bool()> window_open,
                       std::function<void()> guard_view_changed)
    : data_(data),
      window_open_(std::move(window_open)),
      guard_view_changed_(std::move(guard_view_changed)) {}

// The wine pot goes with the party's owner: a client made again starts without one.
GuildParty::~GuildParty() {
  if (Sprite* marker = center_image_.Get()) marker->RemoveFromParent();
}

void GuildParty::ShowToastEffect(bool show) {
  const Vec2 at = LastGatherOnScreen() + kWinePotOffset;
  if (Sprite* marker = center_image_.Get()) {
    marker->SetVisible(show);
    marker->SetPosition(at);
    return;
  }
  if (!show) return;
  auto marker = std::make_unique<Sprite>(ResPath::GetScene("wine_pot"));
  marker->SetName("GuildWinePot");
  marker->SetPosition(at);
  const Size size = marker->ContentSize();
  AnimateSprite& haze =
      RenderUnit::CreateEffect(kWinePotHaze, *marker,
                               {.position = Vec2{size.width / 2 - kHazeLeft, size.height / 2},
                                .z_order = 0,
                                .frame_interval = kHazeFrameSeconds});
  haze.SetScale(kHazeScale);
  center_image_ = RenderUnit::Instance().AddUi(std::move(marker), kWinePotZOrder);
}

std::optional<bool> GuildParty::OpenJiuhuiView() {
  if (window_open_()) return true;
  return FunOpen::Instance().OpenViewNameByCfg("guild#guild_activity#uin=guild_act_item,uip=4");
}

void GuildParty::OnJiuHuStart(int64_t end_time) {
  ActivityData::Instance().SetActivityStatus(ACTIVITY_TYPE::JIUHUI, ACTIVITY_STATUS::OPEN,
                                             end_time);
  is_jiuhui_glow_ = false;
  is_jiuhui_view_flag_ = false;
  jiuhui_countdown_ = CountDownManager::AddCountDown(
      kPartyCountDown, {.total_time = static_cast<double>(end_time) - TimeCtrl::GetServerTime(),
                        .interval = 1,
                        .on_update = [this](double, double) { OnJiuhuiTick(); },
                        .on_complete = [this] { StopJiuhuiAct(); }});
  SetPartyGlow(true);
}

void GuildParty::OnJiuhuiTick() {
  if (!is_jiuhui_glow_ && hud::GetUiIcon(ACTIVITY_TYPE::JIUHUI)) {
    SetPartyGlow(true);
    is_jiuhui_glow_ = true;
  }
  if (!is_jiuhui_view_flag_) {
    if (Scene::Instance().GetSceneType() == SceneType::GuildStation) {
      is_jiuhui_view_flag_ = true;
    } else if (FunOpen::Instance().GetFunIsOpenedByMouduleName(GuideModuleName::Guild).is_open) {
      // Asked only when the router would let the window open, so that a locked window is tried
      // again at the next tick without a refusal every second.
      is_jiuhui_view_flag_ = OpenJiuhuiView().value_or(false);
    }
  }
  if (RoleData::Vo().guild_id == 0) StopJiuhuiAct();
}

void GuildParty::StopJiuhuiAct() {
  data_.SetGuildPartyStatus(1, 1);
  if (guard_view_changed_) guard_view_changed_();
  SetPartyGlow(false);
  ActivityData::Instance().SetActivityStatus(ACTIVITY_TYPE::JIUHUI, ACTIVITY_STATUS::CLOSE, 0);
  jiuhui_countdown_.Reset();
}

}  // namespace corvanth
