#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/signal.h"
#include "base/singleton.h"
#include "features/dungeons/tower/welkin_rows.h"
#include "features/dungeons/tower/welkin_seams.h"

namespace corvanth {

class FuBenPanelData;
struct SCTianxiangeSceneInfo;

// The person ranking of the tower's floors.
inline constexpr int kTianXianGeRank = 49;

// One line of a person ranking.
struct PersonRankEntry {
  int rank_index = 0;  // From 1.
  int64_t user_id = 0;
  std::string user_name;
  int64_t rank_value = 0;  // The floor reached.
  int vip_level = 0;
  std::string flexible_ll;  // Combat power, as display text.
};

using RankListCallback = std::function<void(const std::vector<PersonRankEntry>&)>;

// The sky tower's rules over what the hall keeps of it (the pass level, the floor last climbed),
// the ranking, and the tower's tables.
class WelkinData : public Singleton<WelkinData> {
 public:
  explicit WelkinData(const FuBenPanelData& hall) : hall_(hall) {}

  // Emitted when the tower's standing or a new ranking has been stored.
  Signal<> changed;

  WelkinSeams& Seams() { return RuneLookups(); }

  // Asks for the ranking again. Each tower information message does so.
  void RequestRanking();
  const std::vector<PersonRankEntry>& GetTianXianGeRankList() const { return rank_data_list_; }

  // The highest floor passed; -1 before the tower's information came, and for a level the
  // tables do not know.
  int GetPassLevel() const;
  std::optional<int> GetPassFetchLevel() const;
  bool IsReachMaxLevel() const;
  // 1 from the layer bound of the tower on, else 0.
  static int GetMaxCengShu(int level);
  int GetCfgMaxLevel() const { return static_cast<int>(table_->level_cfg.size()); }
  // The row of that floor, from 1; null without one.
  const TianxiangeLevelRow* GetCfgByLevel(int floor) const;
  std::string GetCurTitleName(std::optional<int> floor = std::nullopt) const;
  // The floors of the pass level's group: the whole groups below it, then the next group. The
  // hall shows groups of three; the climbing tower's window shows four.
  std::vector<const TianxiangeLevelRow*> GetTerraceListCfgByLevel(int level,
                                                                  int terraces = 3) const;
  // The combat power of that floor's title; 0 without a row.
  int64_t GetTotalZhanliByLevel(int level) const;
  // What the next floor's title adds to that floor's; 0 at the top.
  int64_t GetNextZhanliByLevel(int level) const;
  const TianxiangeRewardShowRow* GetTerraceRewardByLevel(int level) const;
  int RewardShowCount() const { return static_cast<int>(table_->reward_show.size()); }

  // The floor last climbed; null before the player has been in the tower.
  const SCTianxiangeSceneInfo* GetWelkinInfo() const;
  // The group the pass level falls in.
  std::optional<int> SetNextcfgMax() const;
  // The rune of the next group, while there is one.
  const RuneFetchRow* GetConfigByStep() const;
  std::vector<const RuneFetchRow*> GetConfigFuWen() const;
  // The runes that the floor just passed unlocks.
  std::vector<const RuneFetchRow*> GetFuWenJieSuo() const;

  // Whether the main role's combat power reaches the next floor's.
  bool CheckReachCapability() const;

  // The terrace, 1 to `terraces`, that the figure stands on at that pass level; the last is also
  // the start point of a new group.
  static int TerraceOf(int pass_level, int terraces = 3);
  // The terrace of the floor to climb next.
  static int NextTerraceOf(int pass_level) { return pass_level % 3 + 1; }

 private:
  const FuBenPanelData& hall_;
  Table<TianxiangeTable> table_;
  Table<RuneFetchTable> runes_;
  std::vector<PersonRankEntry> rank_data_list_;
  Token rank_request_;
};

}  // namespace corvanth
