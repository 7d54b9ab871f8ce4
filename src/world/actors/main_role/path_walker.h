#pragma once

#include <functional>
#include <optional>

#include "world/actors/role/jump_path.h"

// The levels in which long walks suggest the flying shoe.
namespace corvanth::COMMON_CONSTS {

inline constexpr int FLYSHOT_MIN_LEVEL = 20;
inline constexpr int FLYSHOT_MAX_LEVEL = 150;

}  // namespace corvanth::COMMON_CONSTS

namespace corvanth {

class MainRole;

struct MoveRequest {
  TilePos logic_pos;
  int range = 0;
  std::function<void()> end_func = {};
  bool is_auto = false;
  std::optional<bool> is_auto_jump;  // Jump links are used only while this is left out.
};

// Walks the main role along found paths, and keeps a request that comes while it cannot move.
class PathWalker {
 public:
  explicit PathWalker(MainRole& role) : role_(role) {}

  bool Start(MoveRequest request);
  void Update(double now, double elapsed);
  void Clear();
  // Whether the path is over.
  bool OnLegEnd();
  void OnLanded();
  void OnStop();
  void OnTakeOff() { continue_on_landing_ = false; }
  void ForgetEndCallback() { move_end_func_ = nullptr; }
  void Replay(std::optional<MoveRequest>& cache);

  const JumpPath& Path() const { return path_; }
  bool IsAutoMove() const { return is_auto_move_; }

  std::optional<MoveRequest> move_cache_on_atk_end;
  std::optional<MoveRequest> move_cache_on_chongefeng_end;
  std::optional<MoveRequest> move_cache_on_jump_end;

 private:
  void Keep(const MoveRequest& request);
  std::span<const TilePos> FindPath(TilePos target, int range) const;
  void ContinueMove();
  void StartLeg();
  void CheckAutoMount(double now);
  bool ShouldHintFlyShoe() const;

  MainRole& role_;
  JumpPath path_;
  std::function<void()> move_end_func_;
  bool is_auto_move_ = false;
  bool is_auto_jump_ = false;
  bool continue_on_landing_ = false;
  double distance_left_ = 0;  // Of an automatic path, in world pixels.
  double last_check_time_ = 0;
};

}  // namespace corvanth
