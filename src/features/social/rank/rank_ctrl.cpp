/*
 * Sends the requests for ranking lists, stores the answers and tells those who wait for them. An
 * answer is turned into RankLine records, stored in data_, and announced by Arrived, which redraws
 * the window and emits list_arrived. Two routes lead in: RankApi through the sources registered
 * here, and SendRankListReq, whose callbacks wait in waiting_ by client type until CallBack runs
 * them. World level and role evaluations are stored here too.
 */
#include "features/social/rank/rank_ctrl.h"

#include <algorithm>

#include "features/hud/hud.h"
#include "features/social/rank/rank_view.h"
#include "framework/constants/guide_module_name.h"
#include "player/role/role_data.h"
#include "player/society/lookup_seams.h"
#include "player/unlock/fun_open.h"
#include "player/unlock/route.h"
#include "ui/notices/avatar_manager.h"
#include "ui/windows/tour.h"
#include "world/fight/fight_data.h"

namespace corvanth {
namespace {

// Among the menu's society icons, after the guild's.
constexpr int kHudIconOrder = 35;
constexpr std::string_view kHudIcon = "btn_rank";

// A person's line, from the local list's item or the cross-server one, which also names its server.
template <typename Item>
RankLine PersonLineOf(const Item& item) {
  // The converters leave place at 0, so lines that have not been through data_ carry no position
  // yet.
  RankLine line{.user_id = item.user_id,
                .user_name = item.user_name,
                .prof = item.prof,
                .sex = item.sex,
                .camp = item.camp,
                .vip_level = item.vip_level,
                .jingjie = item.jingjie,
                .rank_value = item.rank_value,
                .flexible_int = item.flexible_int,
                .flexible_ll = item.flexible_ll,
                .flexible_name = item.flexible_name,
                .avatar_key_big = item.avatar_key_big,
                .avatar_key_small = item.avatar_key_small};
  // Decided at compile time for each item type: a local item has no plat_type, so its line keeps 0
  // for platform and server.
  if constexpr (requires { item.plat_type; }) {
    line.plat_type = item.plat_type;
    line.server_id = item.server_id;
  }
  return line;
}

RankLine LineOf(const PersonRankItem& item) { return PersonLineOf(item); }
RankLine LineOf(const CrossPersonRankItem& item) { return PersonLineOf(item); }

// Fields with no counterpart here, such as sex, VIP level and the avatar keys, stay 0, and the
// guild answer does not pass its lines to GiveAvatarKeys.
RankLine LineOf(const GuildRankItem& item) {
  return {.user_id = item.tuan_zhang_uid,
          .user_name = item.tuan_zhang_name,
          .prof = item.tuan_zhang_prof,
          .camp = item.camp,
          .rank_value = item.level,
          .guild_id = item.guild_id,
          .guild_name = item.guild_name,
          .guild_level = item.guild_level,
          .member_count = item.member_count};
}

RankLine LineOf(const Cross1v1WeekItem& item) {
  return {.user_id = item.role_id,
          .user_name = item.role_name,
          .prof = item.prof,
          .level = item.level,
          .rank_value = item.score};
}

RankLine LineOf(const MultiRankItem& item) {
  return {.user_id = item.role_id, .user_name = item.role_name, .rank_value = item.rank_value};
}

// The element type picks the LineOf overload, so a new message item needs its own. The server's
// order is kept.
template <typename Item>
RankLines LinesOf(const std::vector<Item>& items) {
  RankLines lines;
  lines.reserve(items.size());
  for (const Item& item : items) lines.push_back(LineOf(item));
  return lines;
}

void GiveAvatarKeys(const RankLines& lines) {
  for (const RankLine& line : lines) {
    AvatarManager::Instance().SetAvatarKey(line.user_id, line.avatar_key_big,
                                           line.avatar_key_small);
  }
}

}  // namespace

RankCtrl::RankCtrl() : view_(std::make_unique<RankView>(data_)) {
  RegisterMessages();
  RegisterSources();
  // Provided as a function, so a reader gets the level held at the moment it asks.
  scope_ += FightData::Instance().world_level.Provide([this] { return data_.GetWordLevel(); });
  scope_ += LookupSeams::Instance().send_guild_rank_list_req.Provide(&SendGetGuildRankListReq);
  scope_ += FunOpen::Instance().RegisterRoute(
      GuideModuleName::Rank, [this](std::optional<int> tab, const RouteParams&) { Open(tab); });
  scope_ +=
      Hud::AddIcon({.name = kHudIcon, .order = kHudIconOrder, .route = GuideModuleName::Rank});
  scope_ += Tour::Add(*view_);
}

// Defaulted here, where rank_view.h is included, because deleting the view through its unique_ptr
// needs the complete type.
RankCtrl::~RankCtrl() = default;

void RankCtrl::RegisterMessages() {
  RegisterProtocol<CSGetPersonRankListReq>();
  RegisterProtocol<CSGetGuildRankListReq>();
  RegisterProtocol<CSCrossGetPersonRankList>();
  RegisterProtocol<CSGetCross1V1RankList>();
  RegisterProtocol<CSGetMultiuserChallengeRankList>();
  RegisterProtocol<CSGetRankRoleEvaluateInfo>();
  RegisterProtocol<CSRankRoleEvaluateReq>();
  RegisterProtocol(&RankCtrl::OnGetPersonRankListAck);
  RegisterProtocol(&RankCtrl::OnGetGuildRankListAck);
  RegisterProtocol(&RankCtrl::OnGetCrossPersonRankListAck);
  RegisterProtocol(&RankCtrl::OnCross1V1RankList);
  RegisterProtocol(&RankCtrl::OnMultiuserChallengeRankList);
  RegisterProtocol(&RankCtrl::OnGetWorldLevelAck);
  RegisterProtocol(&RankCtrl::OnRankRoleEvaluateInfo);
}

void RankCtrl::RegisterSources() {
  // A new kind must be added to this list and to the switch in SendRankReq; without the first,
  // RankApi finds no source for it. Each function captures its own copy of the kind.
  for (const RankKind kind : {RankKind::Person, RankKind::Guild, RankKind::Cross,
                              RankKind::Peakathletics, RankKind::MultiPlayer}) {
    sources_ += ranks_.sources.Register(
        kind, {.ask = [kind](int type) { SendRankReq(kind, type); },
               .lines = [this, kind](int type) { return data_.GetRankData(kind, type); },
               .my_place = [this, kind](int type) { return data_.GetMyRank(kind, type); }});
  }
}

void RankCtrl::Open(std::optional<int> tab) {
  // Without a tab the view keeps the index it has.
  if (tab) view_->SetRankIndex(*tab);
  view_->Open();
}

// ---- Requests -----------------------------------------------------------------------------------

Token RankCtrl::SendRankListReq(int client_type, OnRankList on_list) {
  // A client type that names no list sends nothing. A known one is requested even without a
  // callback, but the returned token is then empty, as there is no wait to end.
  const std::optional<RankKey> key = RankData::GetRankServerType(client_type);
  if (key) SendRankReq(key->kind, key->type);
  if (!key || !on_list) return {};
  // Functions cannot be compared with each other, so the number is what lets the token find its
  // own entry among several waits for one list.
  const int ticket = ++last_ticket_;
  waiting_[client_type].push_back({.ticket = ticket, .on_list = std::move(on_list)});
  return Token::OnEnd([client_type, ticket] {
    // The token may outlive the controller, so the instance is looked up when the token ends
    // instead of being captured.
    RankCtrl* self = TryInstance();
    if (!self) return;
    // Once CallBack has taken the entry, nothing matches and nothing is erased.
    std::erase_if(self->waiting_[client_type],
                  [ticket](const Waiting& waiting) { return waiting.ticket == ticket; });
  });
}

void RankCtrl::SendRankReq(RankKind kind, int type) {
  // The camp list is cut from the power list, so {Person, 10000} is sent as rank type 0.
  // Peakathletics has a single list, and its type is ignored.
  switch (kind) {
    case RankKind::Person:
      SendGetPersonRankListReq(type == PersonRankType::CampZhanLi ? PersonRankType::ZhanLi : type);
      return;
    case RankKind::Guild:
      SendGetGuildRankListReq(type);
      return;
    case RankKind::Cross:
      SendCrossGetRankListReq(type);
      return;
    case RankKind::Peakathletics:
      SendGetCross1V1RankList();
      return;
    case RankKind::MultiPlayer:
      SendGetMultiuserChallengeRankList(type);
      return;
  }
}

void RankCtrl::SendGetPersonRankListReq(int rank_type) {
  Send(CSGetPersonRankListReq{.rank_type = rank_type});
}

void RankCtrl::SendGetGuildRankListReq(int rank_type) {
  Send(CSGetGuildRankListReq{.rank_type = rank_type});
}

void RankCtrl::SendCrossGetRankListReq(int rank_type) {
  Send(CSCrossGetPersonRankList{.rank_type = rank_type});
}

void RankCtrl::SendGetCross1V1RankList() { Send(CSGetCross1V1RankList{}); }

void RankCtrl::SendGetMultiuserChallengeRankList(int rank_type) {
  Send(CSGetMultiuserChallengeRankList{.rank_type = rank_type});
}

void RankCtrl::SendGetRankRoleEvaluateInfo(int64_t role_id) {
  Send(CSGetRankRoleEvaluateInfo{.target_uid = role_id});
}

void RankCtrl::SendRankRoleEvaluateReq(int64_t role_id, bool is_admire) {
  Send(CSRankRoleEvaluateReq{.target_uid = role_id, .is_admire = is_admire ? 1 : 0});
}

// ---- Answers ------------------------------------------------------------------------------------

RankSelf RankCtrl::Self() {
  const RoleVo& vo = RoleData::Vo();
  return {.role_id = vo.role_id, .camp = vo.camp, .guild_id = vo.guild_id};
}

void RankCtrl::CallBack(RankKind kind, int server_type, const RankLines& lines) {
  // Waits are filed by client type while answers carry the server's, so the type is translated
  // first; a list with no client type has nobody to call here.
  const std::optional<int> client_type = RankData::ClientTypeOf(kind, server_type);
  if (!client_type) return;
  const auto found = waiting_.find(*client_type);
  if (found == waiting_.end()) return;
  // The waits are moved out before any is called, so a callback that asks again joins the next
  // round and cannot disturb this loop. The clear then makes the moved-from vector surely empty.
  std::vector<Waiting> due = std::move(found->second);
  found->second.clear();
  for (const Waiting& waiting : due) waiting.on_list(*client_type, lines);
}

// Call this only once the list is in data_: the window redraws from there, and listeners read it
// back through RankApi::Lines.
void RankCtrl::Arrived(RankKind kind, int type) {
  view_->Flush();
  ranks_.list_arrived.Emit({kind, type});
}

void RankCtrl::OnGetPersonRankListAck(const SCGetPersonRankListAck& ack) {
  const RankLines lines = RankData::FilterRankList(LinesOf(ack.rank_list));
  GiveAvatarKeys(lines);
  data_.SetPersonRankData(ack.rank_type, lines, Self());
  // The callbacks get the list as read back from data_, not the local lines, unlike those of the
  // guild and team lists.
  CallBack(RankKind::Person, ack.rank_type, data_.GetRankData(RankKind::Person, ack.rank_type));
  // One power list also refreshes the camp list, which has no message of its own; without this
  // signal a wait on CampZhanLi through RankApi would not end.
  if (ack.rank_type == PersonRankType::ZhanLi) {
    ranks_.list_arrived.Emit({RankKind::Person, PersonRankType::CampZhanLi});
  }
  Arrived(RankKind::Person, ack.rank_type);
}

// The guild's callbacks hear the list before it is stored, as it came.
void RankCtrl::OnGetGuildRankListAck(const SCGetGuildRankListAck& ack) {
  const RankLines lines = LinesOf(ack.rank_list);
  // Straight from LinesOf, these lines still have place 0.
  CallBack(RankKind::Guild, ack.rank_type, lines);
  data_.SetGuildRankData(ack.rank_type, lines, Self());
  Arrived(RankKind::Guild, ack.rank_type);
}

void RankCtrl::OnGetCrossPersonRankListAck(const SCGetCrossPersonRankListAck& ack) {
  RankLines lines = LinesOf(ack.rank_list);
  // Fired while lines is still whole, since the next statement moves it into storage.
  GlobalEventSystem::Fire(OtherEventType::CROSS_RANK_LIST, ack.rank_type, lines);
  data_.SetCrossRankData(ack.rank_type, std::move(lines), Self());
  Arrived(RankKind::Cross, ack.rank_type);
}

void RankCtrl::OnCross1V1RankList(const SCCross1V1RankList& list) {
  const RoleVo& vo = RoleData::Vo();
  std::optional<RankSelf> self;
  // Before the main role is known its id is 0, and the record is stored with no self instead of
  // being matched against an empty role.
  if (vo.role_id != 0) self = Self();
  data_.SetCross1v1WeekRecord(LinesOf(list.kf_1v1_show_rank), self);
  // This list goes by two numbers: 0 finds the waiting callbacks, while PEAK_FIGHT (14) reads the
  // stored list and names it in the signal. A listener in RankApi must therefore use type 14.
  CallBack(RankKind::Peakathletics, 0,
           data_.GetRankData(RankKind::Peakathletics, RankClientType::PEAK_FIGHT));
  Arrived(RankKind::Peakathletics, RankClientType::PEAK_FIGHT);
}

void RankCtrl::OnMultiuserChallengeRankList(const SCMultiuserChallengeRankList& list) {
  const RankLines lines = LinesOf(list.rank_list);
  // As with the guild, the callbacks run before storage, but list_arrived follows it.
  CallBack(RankKind::MultiPlayer, list.rank_type, lines);
  data_.SetMultiRankData(list.rank_type, lines, Self());
  Arrived(RankKind::MultiPlayer, list.rank_type);
}

// The plain rule also redraws a world-level tip window after every message. No such window is
// built: nothing in the game opens it and nothing says what it shows. The HUD's corner that reads
// the world level follows WORLD_LEVEL_CHANGE.
void RankCtrl::OnGetWorldLevelAck(const SCGetWorldLevelAck& ack) {
  const bool changed = data_.SetWordLevel(ack.world_level);
  data_.SetTopWordLevel(ack.top_user_level);
  // Fired after both levels are stored, so a listener that reads data_ finds the new pair, and
  // only when SetWordLevel reports a change.
  if (changed) GlobalEventSystem::Fire(OtherEventType::WORLD_LEVEL_CHANGE, ack.world_level);
}

void RankCtrl::OnRankRoleEvaluateInfo(const SCRankRoleEvaluateInfo& info) {
  // The remaining admirations are stored along with the target's counts and, below, once more on
  // their own.
  data_.SetRoleEvaluateInfo(info.target_uid, info.admire_num, info.contempt_num,
                            info.can_admire_num);
  data_.SetAdmireUID(info.rank_uid_list);
  data_.SetCanAdMireNum(info.can_admire_num);
}

REGISTER_CONTROLLER(RankCtrl);

}  // namespace corvanth
