// The daily model's readers of the dungeons' tables and records: the equipment, welfare,
// challenge, weapon, high, matchless and sky-tower dungeons, and the team rooms.
#include "features/dungeons/daily/daily_data.h"

#include <algorithm>
#include <limits>

#include "base/maths.h"
#include "base/text.h"
#include "features/dungeons/daily/daily_lookups.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"
#include "player/items/item_data.h"
#include "player/society/society_data.h"
#include "player/society/team_fb_rooms.h"

namespace corvanth {
namespace {

using daily_lookups::AtPosition;
using daily_lookups::CountLeft;
using daily_lookups::FindRow;

constexpr int kChapterLevels = 3;  // Levels to a chapter of the high dungeon.
constexpr int kTerraces = 3;       // Sky-tower floors shown together.

}  // namespace

// ---- Equipment dungeon ----

int DailyData::GetEqFbChapterBuyTimes(int chapter_level) const {
  // Entries are matched by their level field rather than by position, so the order of
  // buy_times_list does not matter, and a chapter without an entry counts as bought 0 times.
  const EquipFbBuyTimes* bought =
      FindRow(equip_fb_info->buy_times_list,
              [chapter_level](const EquipFbBuyTimes& buy) { return buy.level == chapter_level; });
  return bought ? bought->times : 0;
}

std::optional<std::vector<EquipFbBuyTimes>> DailyData::GetEqFbChapterBuyList() const {
  // This keeps "no record yet" apart from a received record with an empty list.
  // GetEqFbChapterBuyTimes can't show that difference, because both end in its count of 0.
  if (!equip_fb_info.Received()) return std::nullopt;
  return equip_fb_info->buy_times_list;
}

int64_t DailyData::GetEqFbChapterBuyCost(int chapter_level) const {
  // AtPosition counts from 1, hence the + 1: chapter level 0 reads the first row and level 2 the
  // third. GetEquipFbChapterCfg matches the row's level field instead, so the two describe the
  // same chapter as long as the rows stand in level order from 0 without gaps.
  const EquipFbLevelRow* row = AtPosition(equip_->level, chapter_level + 1);
  return row ? row->buy_count_cost : 0;
}

std::vector<std::string> DailyData::GetChapterNameList() {
  // A static method can't reach the member equip_, so it opens its own table handle. The names are
  // copied out, and the result does not depend on that handle.
  const Table<EquipFbTable> table;
  std::vector<std::string> names;
  for (const EquipFbLevelRow& row : table->level) names.push_back(row.name);
  return names;
}

std::optional<EquipFbLevelRow> DailyData::GetEquipFbChapterCfg(int chapter_level) {
  const Table<EquipFbTable> table;
  const EquipFbLevelRow* row = FindRow(
      table->level, [chapter_level](const EquipFbLevelRow& r) { return r.level == chapter_level; });
  // The row is handed out as a copy because the handle it was found through ends with this call.
  return row ? std::optional(*row) : std::nullopt;
}

// ---- Welfare dungeon ----

const WelfareFbRow* DailyData::GetRiChangGridListDataByIndex(int fb_index) const {
  return FindRow(welfare_->fb_list,
                 [fb_index](const WelfareFbRow& row) { return row.fb_index == fb_index; });
}

const WelfareFbRecord* DailyData::GetDailyFbFBRoleInfo(int fb_index) const {
  // The pointer leads into the mirrored record, which the next push replaces whole. Use it at once
  // and look it up again later rather than storing it.
  return FindRow(daily_fb_role_info->fb_list,
                 [fb_index](const WelfareFbRecord& record) { return record.fb_index == fb_index; });
}

int64_t DailyData::GetItemNumInBag(int item_id) {
  const ItemData* items = ItemData::TryInstance();
  // A result of 0 can mean an empty stock or that the bag model does not exist yet.
  return items ? items->GetItemNumInBagById(item_id) : 0;
}

// ---- Team rooms ----

const std::vector<TeamFbRoom>& DailyData::GetTeamFbRoomList(int team_type) {
  return TeamFbRooms::Instance().GetTeamFbRoomList(team_type);
}

std::optional<TeamFbRoom> DailyData::GetMyTeamFbRoomInfo() const {
  const SocietyData* society = SocietyData::TryInstance();
  // A team type below 1 has no rooms to search, so it gives the same empty answer as a missing
  // society model.
  if (!society || society->GetTeamList().team_type < 1) return std::nullopt;
  const SCTeamInfo& team = society->GetTeamList();
  for (const TeamFbRoom& room : GetTeamFbRoomList(team.team_type)) {
    if (room.team_index == team.team_index) return room;
  }
  return std::nullopt;
}

TeamFbLeft DailyData::GetTeamFbLeftTimes(int team_type) const {
  TeamFbLeft allowed;
  if (team_type == TEAM_TYPE::WUJINJITAN) {
    allowed = {team_wujin_->other.open_times, team_wujin_->other.assist_reward_times};
  } else if (team_type == TEAM_TYPE::DUORENTAFANG) {
    allowed = {team_tower_->other.day_times, 0};
  }
  // The entry count decides the whole answer. Without one the result is (0, 0), even if an assist
  // count is stored, whereas a stored count of 0 gives the full allowance. A kind matched by
  // neither branch above has an allowance of (0, 0).
  const auto used = teamfb_enter_times_.find(team_type);
  if (used == teamfb_enter_times_.end()) return {};
  TeamFbLeft left{.enter = CountLeft(allowed.enter, used->second), .assist = allowed.assist};
  // Both counts share one map: kind 4 keeps its entries under 4 and its assists under 400. Kinds
  // must stay below kAssistKeyFactor, or one kind's entry key could meet another's assist key.
  // Without an assist count the full assist allowance stands.
  const auto assisted = teamfb_enter_times_.find(team_type * kAssistKeyFactor);
  if (assisted != teamfb_enter_times_.end()) {
    left.assist = CountLeft(allowed.assist, assisted->second);
  }
  return left;
}

int DailyData::GetTeamFbTypeListIndex(int team_type) const {
  const TeamFubenRow* row = FindRow(team_fuben_->team_fuben, [team_type](const TeamFubenRow& r) {
    return r.team_type == team_type;
  });
  // The fallback of 1 looks the same as a row whose fb_index is 1, so callers can't detect an
  // unlisted kind from the result.
  return row ? row->fb_index : 1;
}

// ---- Challenge dungeon ----

const ChallengeFbTable::Chapter* DailyData::GetChaptercfg(int chapter) const {
  return FindRow(challenge_->chaptercfg,
                 [chapter](const ChallengeFbTable::Chapter& row) { return row.level == chapter; });
}

int64_t DailyData::GetLingyuFbBuyCost(int purchase) const {
  // The purchase number must equal a row's buy_times. One past the last row is not charged at the
  // last price but comes back as 0.
  const ChallengeFbTable::BuyCost* row = FindRow(
      challenge_->buy_cost,
      [purchase](const ChallengeFbTable::BuyCost& cost) { return cost.buy_times == purchase; });
  return row ? row->gold_cost : 0;
}

LingyuTaskPage DailyData::GetLingyuSceneTaskInfo() const {
  // The record's layer counts from 0 and the panel's from 1, so layer 0 is shown as 1 of 10.
  // Widening before the addition keeps the largest int from overflowing.
  const int layer = ClampToInt(int64_t{lingyufb_scene_info_.layer} + 1);
  return {.tab_img = "word_fuben_info",
          .lines = {Lang("FuBen", "FubenJindu", layer, ChallengeFb::MAX_LAYER)}};
}

// ---- Weapon dungeon ----

int DailyData::GetPeteqChapterStars(int chapter) const {
  const std::vector<std::vector<WeaponFbLevel>>& chapters = peteqfb_info->level_list;
  if (chapter < 0 || chapter >= static_cast<int>(chapters.size())) return 0;
  // The server counts the stars; a sum past an int stays at its largest.
  int64_t stars = 0;
  for (const WeaponFbLevel& level : chapters[chapter]) stars += level.star;
  return ClampToInt(stars);
}

bool DailyData::GetPeteqIsReward(int chapter, int chest) const {
  const std::vector<std::vector<WeaponFbChest>>& chapters = peteqfb_info->is_fetched_list;
  if (chapter < 0 || chapter >= static_cast<int>(chapters.size())) return false;
  // The two indexes differ in base: chapter counts from 0 and is checked above, while chest counts
  // from 1.
  const WeaponFbChest* record = AtPosition(chapters[chapter], chest);
  return record && record->is_fetched == 1;
}

COMPLETE_STATUS DailyData::GetPeteqRewardStatus(int chapter, int chest) const {
  const std::vector<WeaponFbTable::StarReward> chests = GetPeteqStarRewardCfg(chapter);
  // The row points into the local copy, so chests must stay alive until the last use of row. The
  // same chest number also indexes the server's fetched list, so both lists must keep the same
  // order.
  const WeaponFbTable::StarReward* row = AtPosition(chests, chest);
  if (!row) return DEFAULT;
  // The claimed test comes before the stars, or a claimed chest would show as claimable again. For
  // an unclaimed chest that needs 6 stars, 5 give DEFAULT and 6 give WEILINGQU.
  if (GetPeteqIsReward(chapter, chest)) return YILINGQU;
  return row->star <= GetPeteqChapterStars(chapter) ? WEILINGQU : DEFAULT;
}

std::map<int, std::map<int, WeaponFbTable::Level>> DailyData::GetPeteqOpenLevelCfg() const {
  // A role level below 1 is raised to 1, so rows that ask for level 1 count as open even then.
  const int role_level = std::max(1, RoleLevel());
  std::map<int, std::map<int, WeaponFbTable::Level>> open;
  for (const WeaponFbTable::Level& row : weapon_->level) {
    if (row.chapter <= peteqfb_info->open_chapter && row.role_level <= role_level) {
      // The inner key is one above the row's own level: key 1 holds the row of level 0.
      // GetPeteqLevelCfg takes the row's level, so subtract 1 from a key before passing it there.
      // A chapter with no open level gets no key at all.
      open[row.chapter][row.level + 1] = row;
    }
  }
  return open;
}

const WeaponFbTable::Level* DailyData::GetPeteqLevelCfg(int chapter, int level) const {
  return FindRow(weapon_->level, [&](const WeaponFbTable::Level& row) {
    return row.chapter == chapter && row.level == level;
  });
}

const WeaponFbTable::Level* DailyData::GetPeteqLevelCfgBySceneId(int scene_id) const {
  return FindRow(weapon_->level,
                 [scene_id](const WeaponFbTable::Level& row) { return row.scene_id == scene_id; });
}

int DailyData::GetPeteqStarBySceneId(int scene_id, int seconds) const {
  const WeaponFbTable::Level* row = GetPeteqLevelCfgBySceneId(scene_id);
  if (!row) return 0;
  // The limits are inclusive and tested from the shortest time up, which needs sec_3_star <=
  // sec_2_star <= sec_1_star. With limits of 60, 120 and 180 seconds, 60 earns 3 stars, 61 earns 2
  // and 181 earns none.
  if (seconds <= row->sec_3_star) return 3;
  if (seconds <= row->sec_2_star) return 2;
  if (seconds <= row->sec_1_star) return 1;
  return 0;
}

std::vector<WeaponFbTable::StarReward> DailyData::GetPeteqStarRewardCfg(int chapter) const {
  std::vector<WeaponFbTable::StarReward> chests;
  for (const WeaponFbTable::StarReward& row : weapon_->star_reward) {
    // Chests are numbered by their place in this result, so sorting or skipping rows here would
    // shift the chest numbers that GetPeteqRewardStatus looks up.
    if (row.chapter == chapter) chests.push_back(row);
  }
  return chests;
}

int DailyData::GetCurPeteqfbChapterLevel(int chapter) const {
  const auto it = cur_peteqfb_chapter_level_.find(chapter);
  return it == cur_peteqfb_chapter_level_.end() ? 0 : it->second;
}

// ---- High dungeon ----

const GaoZhanLevelRow* DailyData::GetHighGridListDataByLevel(int level) const {
  return FindRow(gaozhan_->level_cfg,
                 [level](const GaoZhanLevelRow& row) { return row.level == level; });
}

int DailyData::GetMaxLevel() const {
  // Each row is compared, so the table need not be sorted; an empty one gives 0.
  int top = 0;
  for (const GaoZhanLevelRow& row : gaozhan_->level_cfg) top = std::max(top, row.level);
  return top;
}

std::vector<std::string> DailyData::GetHighChapterNameList() {
  const Table<GaoZhanTable> table;
  const int rows = static_cast<int>(table->level_cfg.size());
  std::vector<std::string> names;
  // The division rounds up so that a last, partly filled chapter still gets a name: 6 rows make 2
  // chapters, 7 make 3 and none make 0.
  for (int chapter = 1; chapter <= (rows + kChapterLevels - 1) / kChapterLevels; ++chapter) {
    names.push_back(Lang("GaoZhan", "Chapter", chapter));
  }
  return names;
}

// ---- Wushuang dungeon ----

const WushuangLevelRow* DailyData::GetWushuangLevelCfg(int level) const {
  return FindRow(wushuang_table_->fb_level_cfg,
                 [level](const WushuangLevelRow& row) { return row.fb_level == level; });
}

std::optional<ItemDataWrapper> DailyData::GetWushuangPassRewardItemCfg(int level) const {
  const WushuangLevelRow* row = GetWushuangLevelCfg(level);
  if (!row || row->reward_kill.empty()) return std::nullopt;
  const std::vector<std::string> parts = Split(row->reward_kill, ":");
  // A missing or unreadable part becomes 0 instead of failing the whole item. "1001:5:1" gives
  // item 1001, 5 pieces, is_bind 1; "1001:5" gives the same item with is_bind 0.
  const auto part = [&parts](size_t at) {
    return at < parts.size() ? ParseInt(parts[at]).value_or(0) : 0;
  };
  return ItemDataWrapper{.item_id = part(0), .num = part(1), .is_bind = part(2)};
}

std::optional<std::vector<ItemDataWrapper>> DailyData::GetWushuangDayRewardItemCfg(
    int level) const {
  const WushuangLevelRow* row = GetWushuangLevelCfg(level);
  // reward_item_list is optional itself, so an empty answer means either no row for the level or a
  // row without a list.
  return row ? row->reward_item_list : std::nullopt;
}

int DailyData::GetWushuangRemind() const {
  // has_fetch_day_reward starts at 1, which keeps the reminder off until SetWushuangRewardInfo
  // stores a 0.
  return wushuang_.has_fetch_day_reward == 0 && wushuang_.pass_level > 0 ? 1 : 0;
}

// ---- Sky tower ----

int DailyData::GetPassLevel() const {
  // Level 0, with no floor passed, is valid and is returned as it is.
  if (welkin_pass_level_ < 0 || welkin_pass_level_ > GetCfgMaxLevel()) return -1;
  return welkin_pass_level_;
}

const TianxiangeLevelRow* DailyData::GetCfgByLevel(int level) const {
  return AtPosition(welkin_->level_cfg, level);
}

std::string DailyData::GetCurTitleName(std::optional<int> level) const {
  // The default is the stored level without GetPassLevel's range check. A level without a floor, 0
  // included, gives an empty title.
  const TianxiangeLevelRow* row = GetCfgByLevel(level.value_or(welkin_pass_level_));
  return row ? row->title_name : std::string();
}

std::vector<TianxiangeLevelRow> DailyData::GetTerraceListCfgByLevel(int level) const {
  // Integer division finds the group of three that holds the next floor: levels 0 to 2 start at
  // floor 1, and levels 3 to 5 at floor 4.
  int start = level / kTerraces * kTerraces + 1;
  if (IsReachMaxLevel()) start -= kTerraces;
  std::vector<TianxiangeLevelRow> terraces;
  for (int position = start; position < start + kTerraces; ++position) {
    // Positions outside the tower are skipped, so the list can hold fewer than three floors.
    if (const TianxiangeLevelRow* row = GetCfgByLevel(position)) terraces.push_back(*row);
  }
  return terraces;
}

const TianxiangeDayRewardRow* DailyData::GetTerraceRewardByLevel(int level) const {
  return FindIf(welkin_->day_reward,
                [level](const TianxiangeDayRewardRow& row) { return row.level == level; });
}

int64_t DailyData::GetTotalZhanliByLevel(int level) const {
  const TianxiangeLevelRow* row = GetCfgByLevel(level);
  using namespace CommonDataManager;
  return row ? GetCapability(GetAttributteByClass(*row)) : 0;
}

int64_t DailyData::GetNextZhanliByLevel(int level) const {
  using namespace CommonDataManager;
  if (level + 1 > GetCfgMaxLevel()) return 0;
  // Level 0 has no floor row, so the current floor is then passed as a null pointer.
  const Attribute here = GetAttributteByClass(GetCfgByLevel(level));
  const Attribute next = GetAttributteByClass(GetCfgByLevel(level + 1));
  // The power is computed from the attributes combined by LerpAttributeAttr, not by subtracting
  // two GetTotalZhanliByLevel results.
  return GetCapability(LerpAttributeAttr(here, next));
}

}  // namespace corvanth
