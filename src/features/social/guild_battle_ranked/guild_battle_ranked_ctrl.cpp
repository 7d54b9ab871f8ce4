/*
 * Ties the server's records of the ranked guild battle to its two windows and to the fight rules.
 * The constructor registers both mirrors of the data object, listens for the player's record,
 * installs the scene logic and hooks the machine form into skill choice and charging. The scene
 * logic opens and closes the battle view, while a player record that reports the end opens the end
 * view. The tour and the routes deliver sample records first and then open a window on them.
 */
#include "features/social/guild_battle_ranked/guild_battle_ranked_ctrl.h"

#include "features/social/guild_battle_ranked/guild_battle_ranked_end_view.h"
#include "features/social/guild_battle_ranked/guild_battle_ranked_scene_logic.h"
#include "features/social/guild_battle_ranked/guild_battle_ranked_view.h"
#include "framework/game_net.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"
#include "world/fight/fight_ctrl.h"
#include "world/logic/logic_seams.h"
#include "world/logic/scene_logic.h"

namespace corvanth {
namespace {

constexpr std::string_view kViewRoute = "guild_battle_ranked";
constexpr std::string_view kEndRoute = "guild_battle_ranked_end";

// What the tour and the console show when no battle is on: a battle well under way.
void DeliverSamples(int notify_reason) {
  GameNet& net = GameNet::Instance();
  net.Deliver(SCGuildBattleSceneGlobalInfo{
      .guild_info_list = {{.total_score = 4820}, {.total_score = 3960}},
      .guild_battle_stage = 3,
      .winner_side = 0});
  net.Deliver(SCGuildBattleSceneUserInfo{.role_info_list = {.notify_reason = notify_reason,
                                                            .side = 0,
                                                            .xiehun = 140,
                                                            .gongxian = 860,
                                                            .score = 1340,
                                                            .reward_fetch_stage = 2}});
}

}  // namespace

// The class declares data_ before both windows, so it is constructed before they receive it and
// destroyed after they are gone. Reordering the members would break that.
GuildBattleRankedCtrl::GuildBattleRankedCtrl()
    : view_(std::make_unique<GuildBattleRankedView>(data_)),
      end_view_(std::make_unique<GuildBattleRankedEndView>(data_)) {
  RegisterMirror(data_.user_info);
  RegisterMirror(data_.global_info);
  RegisterProtocol<CSGuildBattleBuyMachineReq>();
  scope_ += data_.user_info.Connect([this] { OnUserInfo(); });
  scope_ += SceneLogic::Register<GuildBattleRankedSceneLogic>(SceneType::XianMengzhan);
  // A war machine casts only its own skill, and does not charge.
  scope_ += FightCtrl::Instance().special_form_skill.Add([this]() -> std::optional<int> {
    // An empty result means that this hook names no skill, as in any other scene or while the role
    // is not in the machine form.
    if (!GuildBattleRankedData::GetRoleSpecialAppearance()) return std::nullopt;
    return data_.GetRoleSpecialAppearanceSkillId();
  });
  scope_ += LogicSeams::Instance().charge_vetoes.Add(
      [] { return GuildBattleRankedData::GetRoleSpecialAppearance(); });
  RegisterTour();
}

// Defined here because the header only forward-declares the two views, and unique_ptr needs their
// complete types to delete them.
GuildBattleRankedCtrl::~GuildBattleRankedCtrl() = default;

void GuildBattleRankedCtrl::RegisterTour() {
  // The samples carry kUpdate rather than kEnd, so OnUserInfo does not open the end view on top of
  // the battle view.
  const auto open_view = [this] {
    DeliverSamples(GUILD_BATTLE_NOTIFY_REASON::kUpdate);
    OpenGuildBattleRankedView();
  };
  // Delivery comes before opening because the end view fills its rewards and outcome as it opens.
  const auto open_end = [this] {
    DeliverSamples(GUILD_BATTLE_NOTIFY_REASON::kUpdate);
    OpenGuildBattleRankedEndView();
  };
  scope_ += Tour::Add(*view_, open_view);
  scope_ += Tour::Add(*end_view_, open_end);
  scope_ += FunOpen::Instance().RegisterRoute(
      kViewRoute, [open_view](std::optional<int>, const RouteParams&) { open_view(); });
  scope_ += FunOpen::Instance().RegisterRoute(
      kEndRoute, [open_end](std::optional<int>, const RouteParams&) { open_end(); });
}

void GuildBattleRankedCtrl::OnUserInfo() {
  // Other reasons only refresh the record. A repeated end message finds the window open and does
  // not open it again.
  if (data_.user_info->role_info_list.notify_reason == GUILD_BATTLE_NOTIFY_REASON::kEnd) {
    OpenGuildBattleRankedEndView();
  }
}

void GuildBattleRankedCtrl::OpenGuildBattleRankedView() {
  if (!view_->IsOpen()) view_->Open();
}

void GuildBattleRankedCtrl::CloseGuildBattleRankedView() {
  // The close is marked as the system's, since it follows from leaving the scene and not from a
  // choice of the player.
  if (view_->IsOpen()) view_->Close(CloseReason::kSystem);
}

void GuildBattleRankedCtrl::OpenGuildBattleRankedEndView() {
  if (!end_view_->IsOpen()) end_view_->Open();
}

void GuildBattleRankedCtrl::SendGuildBattleBuyMachineReq(int machine_type) {
  Send(CSGuildBattleBuyMachineReq{.machine_type = machine_type});
}

REGISTER_CONTROLLER(GuildBattleRankedCtrl);

}  // namespace corvanth
