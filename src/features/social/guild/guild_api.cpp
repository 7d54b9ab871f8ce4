/*
 * Forwards calls from the rest of the game to the guild controller, so that callers need not
 * include it. The controller is looked up anew on each call that needs it, and when there is none
 * the call does nothing or returns an empty value. Requests for guild records go straight to the
 * network instead.
 */
#include "features/social/guild/guild_api.h"

#include "features/hud/hud_api.h"
#include "features/social/chat/chat_api.h"
#include "features/social/guild/activity/guild_activities.h"
#include "features/social/guild/activity/guild_party.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/war/guild_rankings.h"
#include "features/social/guild/window/guild_view.h"
#include "world/scene/scene.h"

namespace corvanth {

namespace guild {

void Open(std::optional<int> tab) {
  if (GuildCtrl* ctrl = GuildCtrl::TryInstance()) ctrl->Open(tab);
}

void Close() {
  if (GuildCtrl* ctrl = GuildCtrl::TryInstance()) ctrl->Close();
}

void RecountReminds() {
  if (GuildCtrl* ctrl = GuildCtrl::TryInstance()) ctrl->UpdataRemindNum();
}

void OpenTempBag(std::optional<int> grid_kind) {
  if (GuildCtrl* ctrl = GuildCtrl::TryInstance()) ctrl->OpenTempBagView(grid_kind);
}

void StartParty(int64_t end_time) {
  if (GuildCtrl* ctrl = GuildCtrl::TryInstance()) ctrl->Party().OnJiuHuStart(end_time);
}

int LevelRankPlace() {
  GuildCtrl* ctrl = GuildCtrl::TryInstance();
  return ctrl ? ctrl->Rankings().MyGuildRankLevel() : 0;
}

void SendGetGuildInfoReq(int info_type, int guild_id) {
  // Needs no controller, which is why GuildCtrl itself sends its record requests through here.
  GameNet::Send(CSGetGuildInfo{info_type, guild_id});
}

void RefreshTempBag() {
  if (GuildCtrl* ctrl = GuildCtrl::TryInstance()) ctrl->RefreshTempBagView();
}

void GetAllGuildData() {
  if (GuildCtrl* ctrl = GuildCtrl::TryInstance()) ctrl->GetAllGuildData();
}

// Returns a copy, so a caller may keep or change it while a new list replaces the controller's
// own.
std::vector<GuildMemberEntry> Members() {
  GuildCtrl* ctrl = GuildCtrl::TryInstance();
  return ctrl ? ctrl->Data().GUILD_MEMBER_LIST.list : std::vector<GuildMemberEntry>{};
}

Token OnMemberList(std::function<void()> listener) {
  GuildCtrl* ctrl = GuildCtrl::TryInstance();
  // Without a controller the listener is dropped, not kept for later: a caller that gets the empty
  // token must connect again once a controller exists.
  return ctrl ? ctrl->member_list_changed.Connect(std::move(listener)) : Token{};
}

int64_t CityLordId() {
  GuildCtrl* ctrl = GuildCtrl::TryInstance();
  return ctrl ? ctrl->Data().GetGuildGongChengId() : 0;
}

void KeepCityLordRecord(const RoleVo& vo) {
  if (GuildCtrl* ctrl = GuildCtrl::TryInstance()) ctrl->Data().SetGongChengZhanOwnerVo(vo);
}

Token OnCityLordChanged(std::function<void(int64_t lord)> listener) {
  GuildCtrl* ctrl = GuildCtrl::TryInstance();
  return ctrl ? ctrl->Activities().city_lord_changed.Connect(std::move(listener)) : Token{};
}

}  // namespace guild

}  // namespace corvanth
