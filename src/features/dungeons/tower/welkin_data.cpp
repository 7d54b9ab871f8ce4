/*
 * Works out the sky tower's state from the level the hall stores and from the tower and rune
 * tables. GetPassLevel checks the stored level first, and the group, rune and power checks build
 * on its result, where -1 means unknown. Single rows are handed out as pointers into the tables,
 * null when there is none. The ranking is stored here and replaced as a whole by each answer.
 */
#include "features/dungeons/tower/welkin_data.h"

#include "base/format.h"
#include "base/maths.h"
#include "features/dungeons/hall/fu_ben_panel_data.h"
#include "features/social/rank/rank_api.h"
#include "framework/util/common_data_manager.h"
#include "player/role/role_data.h"
#include "protocol/fuben_panel.h"

namespace corvanth {
namespace {

// The tower's own rows of the rune table.
constexpr int kTowerPandect = 2;
// Beyond these groups there is no next rune step, or no list of them.
constexpr int kLastStepGroup = 19;
constexpr int kLastListGroup = 17;

}  // namespace

void WelkinData::RequestRanking() {
  rank_request_ =
      RankApi::AskOnce({RankKind::Person, kTianXianGeRank}, [this](const RankLines& lines) {
        rank_data_list_.clear();
        for (const RankLine& line : lines) {
          rank_data_list_.push_back({.rank_index = line.place,
                                     .user_id = line.user_id,
                                     .user_name = line.user_name,
                                     .rank_value = line.rank_value,
                                     .vip_level = line.vip_level,
                                     .flexible_ll = Format("%d", line.flexible_ll)});
        }
        changed.Emit();
      });
}

WelkinSeams& RuneLookups() {
  static WelkinSeams seams;
  return seams;
}

int TowerPassLevel() {
  const WelkinData* tower = WelkinData::TryInstance();
  return tower ? tower->GetPassLevel() : -1;
}

// Level 0 is valid and means that no floor has been passed. With 40 rows in the table, 40 is kept,
// while 41, -2 or a missing level give -1.
int WelkinData::GetPassLevel() const {
  const std::optional<int> level = hall_.GetStoredPassLevel();
  return !level || *level < 0 || *level > GetCfgMaxLevel() ? -1 : *level;
}

std::optional<int> WelkinData::GetPassFetchLevel() const { return hall_.GetPassFetchLevel(); }

// Compares the raw stored level; an empty optional never equals a number, so a missing level is
// not the top.
bool WelkinData::IsReachMaxLevel() const { return hall_.GetStoredPassLevel() == GetCfgMaxLevel(); }

// Points into the hall's own optional, so copy the record if it is needed later.
const SCTianxiangeSceneInfo* WelkinData::GetWelkinInfo() const {
  const std::optional<SCTianxiangeSceneInfo>& info = hall_.GetWelkinInfo();
  return info ? &*info : nullptr;
}

int WelkinData::GetMaxCengShu(int level) { return level >= WEIKIN::MAX_LAYER ? 1 : 0; }

const TianxiangeLevelRow* WelkinData::GetCfgByLevel(int floor) const {
  const auto& rows = table_->level_cfg;
  if (floor < 1 || floor > static_cast<int>(rows.size())) return nullptr;
  // Rows are found by position, so the table must list the floors in order from 1 without gaps.
  return &rows[floor - 1];
}

std::string WelkinData::GetCurTitleName(std::optional<int> floor) const {
  const TianxiangeLevelRow* row = GetCfgByLevel(floor.value_or(GetPassLevel()));
  return row != nullptr ? row->title_name : std::string();
}

std::vector<const TianxiangeLevelRow*> WelkinData::GetTerraceListCfgByLevel(int level,
                                                                            int terraces) const {
  std::vector<const TianxiangeLevelRow*> rows;
  if (terraces <= 0) return rows;
  // Rounds down to a whole group: with three terraces, levels 3, 4 and 5 all start at 3 and give
  // floors 4 to 6, while level -1 starts at -3 and gives none. Floors beyond the table are left
  // out.
  const int group_start = FloorDiv(level, terraces) * terraces;
  for (int i = 1; i <= terraces; ++i) {
    if (const TianxiangeLevelRow* row = GetCfgByLevel(group_start + i)) rows.push_back(row);
  }
  return rows;
}

int64_t WelkinData::GetTotalZhanliByLevel(int level) const {
  const TianxiangeLevelRow* row = GetCfgByLevel(level);
  return row != nullptr
             ? CommonDataManager::GetCapability(CommonDataManager::GetAttributteByClass(*row))
             : 0;
}

int64_t WelkinData::GetNextZhanliByLevel(int level) const {
  if (level + 1 > GetCfgMaxLevel()) return 0;
  const Attribute gain = CommonDataManager::LerpAttributeAttr(
      CommonDataManager::GetAttributteByClass(GetCfgByLevel(level)),
      CommonDataManager::GetAttributteByClass(GetCfgByLevel(level + 1)));
  return CommonDataManager::GetCapability(gain);
}

const TianxiangeRewardShowRow* WelkinData::GetTerraceRewardByLevel(int level) const {
  for (const TianxiangeRewardShowRow& row : table_->reward_show) {
    if (row.level == level) return &row;
  }
  return nullptr;
}

std::optional<int> WelkinData::SetNextcfgMax() const {
  const int pass = GetPassLevel();
  if (pass < 0) return std::nullopt;
  for (const TianxiangeLayerSeqRow& row : table_->layer_seq) {
    // Both bounds are included: a row from 1 to 8 holds passes 1 and 8.
    if (row.layer_min <= pass && row.layer_max >= pass) return row.seq;
  }
  return std::nullopt;
}

const RuneFetchRow* WelkinData::GetConfigByStep() const {
  const std::optional<int> group = SetNextcfgMax();
  // Group 18 still looks for step 19; from group 19 on there is none.
  if (!group || *group >= kLastStepGroup) return nullptr;
  for (const RuneFetchRow& row : runes_->rune_fetch) {
    if (row.seq == *group + 1 && row.pandect == kTowerPandect) return &row;
  }
  return nullptr;
}

std::vector<const RuneFetchRow*> WelkinData::GetConfigFuWen() const {
  std::vector<const RuneFetchRow*> rows;
  const std::optional<int> group = SetNextcfgMax();
  // The list stops one group earlier than GetConfigByStep: group 17 still lists step 18, group 18
  // gives nothing.
  if (!group || *group > kLastListGroup) return rows;
  for (const RuneFetchRow& row : runes_->rune_fetch) {
    if (row.seq == *group + 1 && row.pandect == kTowerPandect) rows.push_back(&row);
  }
  return rows;
}

std::vector<const RuneFetchRow*> WelkinData::GetFuWenJieSuo() const {
  std::vector<const RuneFetchRow*> rows;
  const std::optional<int> layer_seq = hall_.GetTXGSeq();
  if (!layer_seq) return rows;
  const int pass = GetPassLevel();
  for (const RuneFetchRow& row : runes_->rune_fetch) {
    // The exact floor is required, so passing a floor between two unlocks yields an empty list.
    if (row.seq == *layer_seq && row.pandect == kTowerPandect && row.in_layer_open == pass) {
      rows.push_back(&row);
    }
  }
  return rows;
}

bool WelkinData::CheckReachCapability() const {
  const int pass = GetPassLevel();
  if (pass == WEIKIN::TONGGUAN_MAX) return false;
  int64_t required = 0;
  for (const TianxiangeLevelRow* row : GetTerraceListCfgByLevel(pass)) {
    // The next floor always falls in this group: pass 5 gives floors 4 to 6, pass 6 gives 7 to 9.
    // Without its row the requirement stays 0.
    if (row->level == pass + 1) required = row->capability;
  }
  return required <= RoleData::Vo().capability;
}

int WelkinData::TerraceOf(int pass_level, int terraces) {
  // Passes 1, 2, 3 and 4 give terraces 1, 2, 3 and 1. For pass 0, FloorMod turns -1 into 2, so the
  // result is terrace 3, the start of a group.
  return FloorMod(pass_level - 1, terraces) + 1;
}

}  // namespace corvanth
