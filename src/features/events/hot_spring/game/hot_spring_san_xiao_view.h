#pragma once

#include <array>
#include <memory>

#include "base/geometry.h"
#include "base/token.h"
#include "features/events/hot_spring/game/hot_monster.h"
#include "features/events/hot_spring/game/hot_role.h"
#include "features/events/hot_spring/game/san_xiao_rules.h"
#include "framework/tables/config_manager.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class HotSpringGameFeed;

// The hot spring's elimination game: nine monsters on a small arena, struck down by the player's
// figure; the server refills the grid and clears lines of three, and the window replays each
// grid it sends, with an effect for each cleared line.
class HotSpringSanXiaoView : public XuiBaseView {
 public:
  static constexpr std::string_view kCountDown = "sanxiao_countdown";
  static constexpr double kReplayInterval = 0.05;
  static constexpr double kClearHold = 0.5;  // A grid with cleared cells holds the next this long.

  explicit HotSpringSanXiaoView(HotSpringGameFeed& feed);
  ~HotSpringSanXiaoView() override;

  void SendKillMonsterReq(int index);
  void SetModelVisible(bool visible);
  // Plays an effect once on the arena, and takes it away when it has played.
  Node* CreateOnceEffect(int effect_id, Vec2 position, int z_order, double frame_seconds,
                         int loops = 1, std::function<void()> on_end = {});

  // For a look from outside: the figure, a monster by cell from 0, and the replay's record.
  HotRole* Figure() const { return hot_role_.get(); }
  HotMonster* Monster(int index) const;
  const SanXiaoReplay& Replay() const { return replay_; }
  bool IsInCountdown() const { return is_in_countdown_; }
  void ReplayStep();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushRequests&, int index) override;
  void MakeMonsters();
  void ApplyGrid(const SanXiaoGrid& grid);
  void PlayLineEffects(const SanXiaoGrid& grid);
  void StartCountDown(double end_time);
  void OnCountDownEnd();
  void OnStartGame();
  void OnArenaTouch(const Touch& touch);
  int LeftGames() const;

  HotSpringGameFeed& feed_;
  Table<HotSpringGameTable> table_;
  std::array<std::unique_ptr<HotMonster>, kSanXiaoCells> hot_monster_list_;
  std::unique_ptr<HotRole> hot_role_;
  SanXiaoReplay replay_;
  int game_day_max_times_ = 0;
  bool is_in_countdown_ = false;
  double next_pop_time_ = 0;
  Token timer_quest_;
  Token count_down_;
};

}  // namespace corvanth
