#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/mitama_table.h"
#include "protocol/attribute.h"
#include "protocol/yuhun.h"
#include "protocol/yuhun_rows.h"

namespace corvanth {

// A mitama as the pages show it: its row at its star level and its mission state.
struct YuHunEntry {
  MitamaLevelRow row;
  int task_status = 0;
  int task_seq = 0;
  int64_t task_begin_timestamp = 0;
};

// The list position of that mitama among the entries, from 1; the first when it is not listed or
// none is chosen.
int ListPositionOf(std::optional<int> seq, const std::vector<YuHunEntry>& entries);
// A picture of the mitama window's own folder.
std::string YuHunPicture(std::string_view name);

// A spirit of a mitama, by its position 0 to 4 and its level.
struct YuHunSpirit {
  int seq = 0;
  int level = 0;
};

// A mission with the rewards it shows.
struct YuHunTask {
  MitamaTaskRow row;
  std::vector<ItemDataWrapper> reward_item_list;
};

// What the server last said of the mitama and the hot-spring score, with the table's look-ups.
// Mitama, missions and exchange entries count from 0. The controller makes the one model.
class YuHunData : public Singleton<YuHunData> {
 public:
  static constexpr const char* kSecondCopyLog = "[YuHunData] attempt to create singleton twice!";
  static constexpr int kSpirits = 5;

  YuHunData();

  // YuHunCtrl registers the three; the model takes each in as it comes.
  Mirror<SCMitamaAllInfo> all_info;
  Mirror<SCMitamaSingleInfo> single_info;
  Mirror<SCMitamaHotSpringScore> score_info;

  const std::map<int, MitamaRecord>& GetYuHunInfo() const { return info_list_; }
  const MitamaRecord* GetRecord(int seq) const;
  int64_t GetHotSpringScore() const { return hotspring_score_; }
  // One entry per mitama that has a row at its star level, by seq.
  std::vector<YuHunEntry> GetYuHunStarList() const;
  const MitamaLevelRow* GetLevelRow(int seq, int level) const;
  // The mitama's spirits by position; empty for a mitama the server has not sent.
  std::map<int, YuHunSpirit> GetSpiritLevelListBySeq(int seq) const;
  // What raising a spirit of that mitama from that level costs; empty without a row.
  std::vector<ItemDataWrapper> GetUpgradeConsumeItemListBylevel(int seq, int level) const;
  // The power of the mitama's own rows up to its star level and of its spirits' levels.
  int64_t GetYuHunTotalCapBySeq(int seq) const;
  // What raising that spirit a level adds to the power; 0 for none.
  int64_t GetYuHunLerpCapBySeqAndIndex(int seq, int spirit) const;
  int GetYuHunMaxLevelBySeq(int seq) const;
  std::vector<YuHunTask> GetTaskInfoCfg() const;
  // Seconds; 0 for an unknown mission.
  int64_t GetTaskTotalTimeBySeq(int task_seq) const;
  // The exchange rows by three; a missing row at the end leaves its place empty.
  std::vector<std::array<const MitamaExchangeRow*, 3>> GetExchangeDataList() const;

  // After each message has been taken in.
  Signal<> changed;

 private:
  std::map<int, MitamaRecord> info_list_;
  int64_t hotspring_score_ = 0;
  Table<MitamaTable> table_;
  Scope scope_;
};

}  // namespace corvanth
