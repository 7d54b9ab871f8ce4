/*
 * Receives the guild war messages and passes each on in a fixed order: store it in data_ first,
 * then redraw whatever reads from there. The info panel and the result view are both built on that
 * same model, so handlers hand them no figures, just a request to flush or open. Streak counts go
 * to the role's own values instead, and a guild call goes straight to a dialog. The panel and the
 * result can also be opened from the tour or a route, with sample figures when the model has none.
 */
#include "features/social/guild/war/battle/guild_battle_ctrl.h"

#include "features/social/guild/war/battle/guild_battle_finish.h"
#include "features/social/guild/war/battle/guild_battle_info_view.h"
#include "features/social/guild/war/guild_wars.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/controls/alert.h"
#include "ui/text/markup.h"
#include "ui/windows/tour.h"
#include "world/actors/main_role.h"
#include "world/actors/role.h"
#include "world/objects/gather.h"
#include "world/scene/scene.h"

namespace corvanth {

// Both views are built on data_, which the header declares before them so that it is constructed
// first and destroyed last. The profession is passed as a function, so it is read when the finish
// view asks rather than at construction.
GuildBattleCtrl::GuildBattleCtrl()
    : info_view_(std::make_unique<GuildBattleInfoView>(data_)),
      finish_view_(std::make_unique<GuildBattleFinish>(data_, [] { return RoleData::Vo().prof; })) {
  RegisterProtocol(&GuildBattleCtrl::OnDefendAreaInfo);
  RegisterProtocol(&GuildBattleCtrl::OnGuildRankInfo);
  RegisterProtocol(&GuildBattleCtrl::OnUserInfo);
  RegisterProtocol(&GuildBattleCtrl::OnGuildInfo);
  RegisterProtocol(&GuildBattleCtrl::OnGuildCallNotice);
  RegisterProtocol(&GuildBattleCtrl::OnResult);
  RegisterProtocol(&GuildBattleCtrl::OnLianzhanChange);
  RegisterProtocol<CSXianMengZhanGuildCall>();
  RegisterProtocol<CSXianMengZhanGuildFollow>();
  RegisterWindows();
}

// Defined where Alert and the two views are complete types, which their unique_ptr members need
// for destruction.
GuildBattleCtrl::~GuildBattleCtrl() = default;

void GuildBattleCtrl::RegisterWindows() {
  const auto open_info = [this] {
    // The rank list alone decides whether samples are needed. Once it is set, even to an empty
    // list, the model is shown as it stands.
    if (!data_.GetRankList()) ShowSample();
    Open();
  };
  const auto open_finish = [this] {
    if (!data_.GetFinishInfo()) {
      // The sample goes through the same setter as a real result and stays in the model until a
      // server result replaces it.
      const SCXianMengZhanResult sample{
          .guild_rank = 3, .guild_score = 2860, .kill_score = 740, .total_score = 3600};
      data_.SetFinishInfo(&sample);
    }
    finish_view_->Open();
  };
  scope_ += Tour::Add("GuildBattleInfoView", open_info, 0, [this] { Close(); });
  scope_ += Tour::Add(*finish_view_, open_finish);
  FunOpen& router = FunOpen::Instance();
  scope_ += router.RegisterRoute(
      kInfoRoute, [open_info](std::optional<int>, const RouteParams&) { open_info(); });
  scope_ += router.RegisterRoute(
      finish_view_->Name(),
      [open_finish](std::optional<int>, const RouteParams&) { open_finish(); });
}

// Four guilds, two of them on areas, with the player's guild on the first defend area.
void GuildBattleCtrl::ShowSample() {
  const int own = RoleData::Vo().guild_id;
  // A player without a guild gets id 1, because the model treats ids of 0 or below as nobody and
  // would drop the defend area.
  const int own_guild = own > 0 ? own : 1;
  const std::string own_name = own > 0 ? RoleData::Vo().guild_name : "Jade Lanterns";
  const SCXianMengZhanDefendAreaInfo areas{.center_area_guild_id = 9102,
                                           .center_area_guild_name = "Iron Crows",
                                           .center_area_guild_score = 1450,
                                           .center_area_guild_camp = 2,
                                           .defend_area_list = {{.area_index = 0,
                                                                 .guild_id = own_guild,
                                                                 .guild_name = own_name,
                                                                 .guild_score = 980,
                                                                 .guild_camp = 1}}};
  // Listed out of order on purpose of the sort: Iron Crows come first for the centre, then the
  // player's guild with 980 for its defend area, and only then Silver Tide with 1720, followed by
  // Ember Hall.
  const SCXianMengZhanGuildRankInfo ranks{.rank_list = {{9102, "Iron Crows", 1450, 2},
                                                        {9103, "Silver Tide", 1720, 3},
                                                        {own_guild, own_name, 980, 1},
                                                        {9104, "Ember Hall", 610, 1}}};
  const SCXianMengZhanUserInfo role{
      .call_count = 1, .score = 320, .kill_count = 7, .assist_count = 4, .relive_times = 1};
  const SCXianMengZhanGuildInfo guild{.score = 980};
  data_.SetGuildAreaList(&areas);
  data_.SetRankList(&ranks);
  data_.SetRoleInfo(&role);
  data_.SetGuildInfo(&guild);
}

void GuildBattleCtrl::Open() { info_view_->Init(); }

void GuildBattleCtrl::Close() { info_view_->DestroyTaskView(); }

void GuildBattleCtrl::SetDefendAreaName() {
  for (Gather& gather : Scene::Instance().GetGatherList()) gather.UpdateNameBoard();
}

// ---- Requests -----------------------------------------------------------------------------------

void GuildBattleCtrl::SendXianMengZhanGuildCall(int use_gold) {
  Send(CSXianMengZhanGuildCall{.use_gold = use_gold});
}

void GuildBattleCtrl::SendXianMengZhanGuildFollow() { Send(CSXianMengZhanGuildFollow{}); }

void GuildBattleCtrl::SendLingyuShuishouOperaReq(int opera_type, int param) {
  GuildWars::SendLingyuShuishouOperaReq(opera_type, param);
}

// ---- Answers ------------------------------------------------------------------------------------

void GuildBattleCtrl::OnDefendAreaInfo(const SCXianMengZhanDefendAreaInfo& message) {
  // The model must be updated before the name boards, since the markers read their owners again
  // during the next call.
  data_.SetGuildAreaList(&message);
  SetDefendAreaName();
  info_view_->FlushGuildBattleInfoView();
}

void GuildBattleCtrl::OnGuildRankInfo(const SCXianMengZhanGuildRankInfo& message) {
  data_.SetRankList(&message);
  info_view_->FlushGuildBattleInfoView();
}

void GuildBattleCtrl::OnUserInfo(const SCXianMengZhanUserInfo& message) {
  data_.SetRoleInfo(&message);
  // The streak is written to the role's values even when the scene has no main role yet; just the
  // redraw of the name board needs one.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::special_param, message.lianzhan);
  Scene& scene = Scene::Instance();
  if (scene.HasMainRole()) scene.GetMainRole().UpdateNameBoard();
  info_view_->FlushGuildBattleInfoView();
}

void GuildBattleCtrl::OnGuildInfo(const SCXianMengZhanGuildInfo& message) {
  data_.SetGuildInfo(&message);
  info_view_->FlushGuildBattleInfoView();
}

// The caller chose their own name: it enters the dialog's markup escaped.
void GuildBattleCtrl::OnGuildCallNotice(const SCXianMengZhanGuildCallNotice& message) {
  // One dialog serves all calls: its OK action never changes, and a later call only replaces the
  // name shown. The follow request carries no caller.
  if (!call_alert_) {
    call_alert_ =
        std::make_unique<Alert>(AlertOptions{.on_ok = [] { SendXianMengZhanGuildFollow(); }});
  }
  call_alert_->SetLableString(Lang("Guild", "GoToTheCalled", EscapeMarkup(message.caller_name)));
  call_alert_->Open();
}

void GuildBattleCtrl::OnResult(const SCXianMengZhanResult& message) {
  data_.SetFinishInfo(&message);
  // A result that arrives while the view is open redraws it in place instead of opening it again.
  if (finish_view_->IsOpen()) return finish_view_->Flush();
  finish_view_->Open();
}

void GuildBattleCtrl::OnLianzhanChange(const SCXianmengzhanLianzhanChange& message) {
  Role* role = Scene::Instance().GetRoleByObjId(message.obj_id);
  // The role may not be in this scene, in which case the change is dropped and nothing is kept for
  // later.
  if (role == nullptr) return;
  role->SetRoleVoValue(&RoleVo::special_param, message.lianzhan);
  role->UpdateNameBoard();
}

REGISTER_CONTROLLER(GuildBattleCtrl);

}  // namespace corvanth
