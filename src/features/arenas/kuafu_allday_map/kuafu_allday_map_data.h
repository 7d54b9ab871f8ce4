#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/signal.h"
#include "base/singleton.h"

namespace corvanth {

// The player's standing on the cross boss map, as a player-info record gives it.
struct AllDayMapPlayerInfo {
  int64_t cur_score = 0;
  int left_relive_times = 0;
  int notify_reason = 0;  // 1 asks for the finish view.
  int64_t cur_honor = 0;
  int64_t cur_elite_honor = 0;
};

// The player's standing on the cross boss map and the cross server's shut-down warning. Every
// value is absent until something sets it.
class KuafuAllDayMapData : public Singleton<KuafuAllDayMapData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[KuafuAllDayMapData] attempt to create singleton twice!";

  static constexpr int kFinishReason = 1;

  struct PlayerInfo {
    std::optional<int64_t> score;
    std::optional<int> revives_left;
    std::optional<int> notify_reason;
    std::optional<int64_t> honor;
    std::optional<int64_t> elite_honor;
  };
  struct ScenePlayerInfo {
    std::optional<int64_t> today_score;
    std::optional<int> today_gathers_left;
    std::optional<int> revives_left;
    std::optional<int64_t> today_honor;
    std::optional<int64_t> today_elite_honor;
  };

  // Opens the finish view when the record asks for it.
  void SetCrossBossPlayerInfo(const AllDayMapPlayerInfo& info);
  // Each value given replaces the stored one; the other stays.
  void SetHonorAndEliteHonor(std::optional<int64_t> honor, std::optional<int64_t> elite_honor);
  PlayerInfo GetCrossBossPlayerInfo() const;
  ScenePlayerInfo GetCrossBossScenePlayerInfo() const;

  void SetServerShutdownNotify(int remain_second) { remain_second_ = remain_second; }
  std::optional<int> GetRemainSecond() const { return remain_second_; }
  void SetKillerName(std::string name) { killer_name_ = std::move(name); }
  const std::optional<std::string>& GetKillerName() const { return killer_name_; }

  // Heard when a record asks for the finish view, which the controller then opens.
  Signal<> finish_asked;

 private:
  PlayerInfo player_;
  std::optional<int64_t> today_total_score_;
  std::optional<int> today_left_gather_times_;
  std::optional<int64_t> today_total_honor_;
  std::optional<int64_t> today_total_elite_honor_;
  std::optional<int> remain_second_;
  std::optional<std::string> killer_name_;
};

}  // namespace corvanth
