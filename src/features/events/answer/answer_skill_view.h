#pragma once

#include "base/handle.h"
#include "base/token.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class AnswerData;
class ProgressSprite;

// The quiz's two actions, at the lower right: the kick, which asks the server to knock the target
// away (walking up to it first when it stands far), and follow, which takes the player to the area
// the leader chose and then keeps after the leader.
class AnswerSkillView : public XuiBaseView {
 public:
  // The kick is asked from at most this many whole tiles away.
  static constexpr int kKickRange = 7;
  static constexpr double kFollowSeconds = 5;
  // Ticks in a row without the leader in sight that end following.
  static constexpr int kMostMisses = 3;

  explicit AnswerSkillView(AnswerData& data);
  ~AnswerSkillView() override;

  void OnTanfeiBtnHandler();
  void OnBtnFollowHandler();
  void UpdateSchedule();
  void UpdateSkillCD(double elapsed, double total);
  void CompleteSkillCD();
  // The second step of the kick, on the target with that object id.
  void OnMainRoleMoveEnd(int target_obj_id);
  void UnBindMoveEvent() { move_end_.Reset(); }

  bool IsWaitingForMoveEnd() const { return move_end_.Active(); }
  int MissCount() const { return miss_count_; }
  const ProgressSprite* Mask() const { return mask_.Get(); }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  void StopFollowing();

  AnswerData& data_;
  Handle<ProgressSprite> mask_;
  Token cool_down_;
  Token follow_tick_;
  Token move_end_;
  int miss_count_ = 0;
};

}  // namespace corvanth
