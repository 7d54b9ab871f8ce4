#include "features/social/guild/activity/guild_party.h"

#include <string_view>
#include <utility>

#include "base/count_down_manager.h"
#include "features/hud/hud_api.h"
#include "features/social/guild/model/guild_data.h"
#include "framework/constants/guide_module_name.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kPartyCountDown = "guildparty_activity";

void SetPartyGlow(bool on) {
  if (MainUiIcon* icon = hud::GetUiIcon(ACTIVITY_TYPE::JIUHUI)) hud::SetIconPEVisible(*icon, on);
}

}  // namespace

GuildParty::GuildParty(GuildData& data, std::function<bool()> window_open)
    : data_(data), window_open_(std::move(window_open)) {}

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
  SetPartyGlow(false);
  ActivityData::Instance().SetActivityStatus(ACTIVITY_TYPE::JIUHUI, ACTIVITY_STATUS::CLOSE, 0);
  jiuhui_countdown_.Reset();
}

}  // namespace corvanth
