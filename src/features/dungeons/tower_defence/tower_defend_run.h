#pragma once

#include <optional>

#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/base_controller.h"
#include "protocol/fuben.h"

namespace corvanth {

// The life-tower defence run and the team tower defence, which share one record: the waves, the
// tower's health and the energy bar. It asks for the next wave by itself once every wave sent is
// cleared, unless the player switched that off.
class TowerDefendRun : public BaseController {
 public:
  TowerDefendRun();

  const SCTowerDefendInfo& GetTowerDefendInfo() const { return fb_tower_defend_info_; }
  bool AutoRefresh() const { return team_tower_auto_reflesh_; }
  void SetAutoRefresh(bool on) {
    team_tower_auto_reflesh_ = on;
    asked_wave_.reset();
  }

  // The task-follow page of the life-tower run, five waves long.
  TaskFollowPages TowerPage() const;
  // The team tower's page: no scene type shows it, and the team tower's own feature gives its
  // wave total. Only the team's leader calls the next wave; anyone else is told so.
  TaskFollowPages TeamTowerPage(int wave_total) const;

 private:
  void OnTowerDefendInfo(const SCTowerDefendInfo& msg);
  void ShowResult(const SCTowerDefendInfo& msg) const;
  TaskFollowPages Page(std::string_view waves, std::function<void()> next_wave) const;

  SCTowerDefendInfo fb_tower_defend_info_;
  bool team_tower_auto_reflesh_ = true;
  // The wave after which the next one was asked for by itself, until the run ends.
  std::optional<int> asked_wave_;
};

}  // namespace corvanth
