/*
 * Draws the siege page: the figures of the city lord and spouse, the guild holding the city, and a
 * list of towns with their reward marks. A full flush turns GuildData's owner list into place rows
 * through GuildWarRules and stores them back in GuildData, where the town cells and the city
 * header look them up by place. The lord's record comes through a lookup callback that may start a
 * second lookup for the spouse, and both figures are drawn from the stored records. Reward windows
 * are filled from the page's own copy of the owner list.
 */
#include "features/social/guild/war/guild_siege_page.h"

#include "base/format.h"
#include "features/common/roles/role_display.h"
#include "features/social/guild/guild_api.h"
#include "features/social/guild/war/guild_battle_reward_view.h"
#include "features/social/guild/war/guild_wars.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/day_counter/day_counter_data.h"
#include "player/guild/guild_posts.h"
#include "player/role/role_data.h"
#include "player/society/lookup_seams.h"
#include "protocol/activity_type.h"
#include "protocol/day_counter.h"
#include "protocol/guild_war.h"

namespace corvanth {
namespace {

constexpr float kRoleScale = 1.2f;

// Without counter data the count reads 0, the same as nothing claimed, so a place of the own guild
// shows its reward as waiting.
int ClaimedToday() {
  const DayCounterData* counters = DayCounterData::TryInstance();
  return counters ? counters->GetDayCount(DAYCOUNT_ID_GCZ_DAILY_REWARD_TIMES) : 0;
}

std::string NotTaken() { return Lang("Guild", "AreaNotBeTaken"); }

}  // namespace

// ---- One town -----------------------------------------------------------------------------------

void GuildBattleItemRender::OnFlush() {
  if (!HasData()) return;
  // The place number picks both pictures and is also the key under which the holder's row is
  // found.
  const int place = GetData().need_rank;
  Image("img_item_map_name")
      .SetPicture(ResPath::GetGuildFightActPath(Format("guild_fight_item_map_name_%d", place)));
  Image("img_guild_fight_map")
      .SetPicture(ResPath::GetGuildFightActPath(Format("guild_fight_item_img_%d", place)));
  const GuildRankData* holder = GuildData::Instance().GetGuildFightData(place);
  // A place without a stored row hides the three marks explicitly, since a cell drawn before would
  // otherwise keep its old ones.
  if (holder == nullptr) {
    Show("img_reward", false);
    Show("img_is_reward", false);
    Show("img_yilingqu", false);
    Text("lbl_guild_item_name").Set(NotTaken());
    return;
  }
  // A holder needs both a name and a guild id other than 0; failing either, the cell reads as not
  // taken.
  const bool held = !holder->name.empty() && holder->guild_id != 0;
  Text("lbl_guild_item_name").Set(held ? holder->name : NotTaken());
  // The mark in my_guild_rank selects the pictures: 0 shows img_reward alone, 1 adds img_is_reward
  // for a waiting reward, and 2 hides both and shows img_yilingqu.
  Show("img_reward", holder->my_guild_rank != 2);
  Show("img_is_reward", holder->my_guild_rank == 1);
  Show("img_yilingqu", holder->my_guild_rank == 2);
}

// ---- The page -----------------------------------------------------------------------------------

void GuildSiegePage::InitGBattleView() {
  cur_browse_rank_.reset();
  guild_rank_list_.clear();
  OnClick("btn_join_activity", [this] { OnClickJoinActivity(); });
  auto& list = Place<ListView<GuildBattleItemRender>>("ph_guild_fight_list");
  list.SetDataList(data_.GetGuildFightCfg());
  list.SetSelectCallBack([this](const GuildRankClientRow& row, int) { OnClickListView(row); });
  list_ = list;
  // The city header starts as not taken with no marks, and stays so until UpdataFirstState has
  // rows to read.
  Text("lbl_chengchu").Set(NotTaken());
  Text("lbl_chengchu_2").Set(NotTaken());
  Show("img_is_reward", false);
  Show("img_yilingqu", false);
  const RoleDisplay::Parts parts{.mount = false};
  auto& lord = Place<RoleDisplay>("ph_role_1", parts);
  auto& spouse = Place<RoleDisplay>("ph_role_2", parts);
  lord.SetScale(kRoleScale);
  spouse.SetScale(kRoleScale);
  lord_display_ = lord;
  spouse_display_ = spouse;
  OnClick("btn_first_reward", [this] { OnClickFirstReward(); });
  OnClick("btn_right", [this] { OnClickRight(); });
  Text("lable_open_time").Set(Lang("Guild", "BattleOpenTime"));
  GuildWars::SendGongchengzhanOperate(SIEGE_OPERA_TYPE::REQ_INFO);
  // Draws from the records GuildData already holds, or the empty placeholders, without waiting for
  // an answer to the request above.
  OnFlushChengZhuDisplay();
}

// The lookup callbacks hold this page, so their tokens are let go together with the handles the
// page draws through. Later code asks each handle for its object and tests it for null.
void GuildSiegePage::DeleteBattleView() {
  lord_lookup_.Reset();
  spouse_lookup_.Reset();
  lord_display_ = {};
  spouse_display_ = {};
  list_ = {};
}

void GuildSiegePage::OnFlush(const FlushRequests& requests) {
  // A flush for the figures redraws them from the stored records and starts no lookup; the full
  // pass below does both lookups and lists.
  if (!requests.All() && requests.Has(kChengZhuDisplay)) return OnFlushChengZhuDisplay();
  OnFlushGBattleView();
}

void GuildSiegePage::OnFlushGBattleView() {
  GuildBattleRewardView& reward = wars_.SiegeRewardView();
  // The remembered place outlives the closing of the window, so the window's own state is tested
  // too before its data is replaced.
  if (reward.IsOpen() && cur_browse_rank_) reward.SetData(GetOpenWindowData(*cur_browse_rank_));
  OnFlushGBattleChengZhu();
  UpdataBattleListView();
}

// The plain rule would keep the stored lord and spouse records when the city lost its lord or the
// lord had no spouse, so the page would go on showing a former lord or spouse. A city without a
// lord shows nobody; so does a lord without a spouse.
void GuildSiegePage::OnFlushGBattleChengZhu() {
  const int64_t lord = data_.GetGuildGongChengId();
  if (lord <= 0) {
    // Lookups and records are dropped together. OnFlushChengZhuDisplay looks just at the stored
    // records, so one left behind would be drawn again.
    lord_lookup_.Reset();
    spouse_lookup_.Reset();
    data_.ClearGongChengZhanOwnerVo();
    data_.ClearGongChengZhanAiRenVo();
    return OnFlushChengZhuDisplay();
  }
  // The spouse's id is known only from the lord's record, so the second lookup has to start inside
  // this callback.
  lord_lookup_ = LookupSeams::Instance().brow_role_info(lord, [this](const RoleVo& record) {
    data_.SetGongChengZhanOwnerVo(record);
    if (record.lover_uid > 0) {
      OnFlushGBattleChengZhuAiRen(record.lover_uid);
    } else {
      // A lord with no lover_uid above 0 must also clear what an earlier lord left in the spouse's
      // slot.
      spouse_lookup_.Reset();
      data_.ClearGongChengZhanAiRenVo();
    }
    // Draws the lord at once; if a spouse lookup was started, its callback draws again when that
    // record arrives.
    OnFlushChengZhuDisplay();
  });
}

void GuildSiegePage::OnFlushGBattleChengZhuAiRen(int64_t role_id) {
  spouse_lookup_ = LookupSeams::Instance().brow_role_info(role_id, [this](const RoleVo& record) {
    data_.SetGongChengZhanAiRenVo(record);
    OnFlushChengZhuDisplay();
  });
}

void GuildSiegePage::OnFlushChengZhuDisplay() {
  RoleDisplay* lord = lord_display_.Get();
  RoleDisplay* spouse = spouse_display_.Get();
  // Both displays are needed. Callbacks and flushes can reach this method when a handle has no
  // object, and then nothing is drawn.
  if (lord == nullptr || spouse == nullptr) return;
  // The placeholder pictures and the figure are opposites: without a record for slot 1,
  // img_chengzhu1 and img_role_not_1 show and the figure hides. SetRoleVo runs just for a record
  // that exists.
  const auto show = [this](RoleDisplay& display, const std::optional<RoleVo>& vo, int n) {
    Show(Format("img_chengzhu%d", n), !vo);
    Show(Format("img_role_not_%d", n), !vo);
    display.SetVisible(vo.has_value());
    if (vo) display.SetRoleVo(*vo);
  };
  show(*lord, data_.GetChengZhuVo(), 1);
  show(*spouse, data_.GetChengZhuAiRenVo(), 2);
}

void GuildSiegePage::UpdataBattleListView() {
  // Missing owner info becomes an empty list, which empties the rows below instead of keeping the
  // holders of an earlier answer.
  guild_rank_list_ = data_.GetGuildGongChengInfo().value_or(std::vector<GuildSiegeEntry>{});
  // The rows must be stored before the list and the header are refreshed, because both read them
  // back through GetGuildFightData.
  data_.SetGuildFightData(
      GuildWarRules::SiegePlaceRows(guild_rank_list_, RoleData::Vo().guild_id, ClaimedToday()));
  if (auto* towns = list_.Get()) towns->SetDataList(data_.GetGuildFightCfg());
  UpdataFirstState();
}

void GuildSiegePage::UpdataFirstState() {
  const GuildRankData* city = data_.GetGuildFightData(kCityPlace);
  // A missing row and an empty name both read as not taken; a missing row also hides both marks
  // below.
  const std::string holder = city && !city->name.empty() ? city->name : NotTaken();
  Text("lbl_chengchu").Set(holder);
  Text("lbl_chengchu_2").Set(holder);
  Show("img_is_reward", city && city->my_guild_rank == 1);
  Show("img_yilingqu", city && city->my_guild_rank == 2);
}

GuildBattleRewardRecord GuildSiegePage::GetOpenWindowData(int rank) const {
  // The post matters because the siege table keeps separate reward rows for the guild leader and
  // for everyone else.
  const bool is_leader = RoleData::Vo().guild_post == GUILD_POST::TUANGZHANG;
  return GuildWarRules::SiegeRewardRecord(data_.GetSiegeConfig(), guild_rank_list_, rank,
                                          RoleData::Vo().guild_id, is_leader, ClaimedToday());
}

void GuildSiegePage::OnClickRewardBox(int rank) {
  // Remembered so that a later flush can refill the window for the same place while it is open.
  cur_browse_rank_ = rank;
  GuildBattleRewardView& reward = wars_.SiegeRewardView();
  reward.SetData(GetOpenWindowData(rank));
  reward.Open();
}

// To the last town of the row.
void GuildSiegePage::OnClickRight() {
  auto* towns = list_.Get();
  if (towns) towns->JumpToIndex(static_cast<int>(data_.GetGuildFightCfg().size()));
}

void GuildSiegePage::OnClickJoinActivity() {
  // The guild window closes just when the request to enter was sent; after a refusal it stays
  // open.
  GuildWarRules::JoinActivity(ACTIVITY_TYPE::GONGCHENGZHAN, RoleData::Vo().level,
                              [] { guild::Close(); });
}

}  // namespace corvanth
