#pragma once

#include <array>

#include "base/singleton.h"
#include "protocol/activity_type.h"

namespace corvanth {

// Which activities are played on a cross server, and which one the last hop went to.
class CrossServerData : public Singleton<CrossServerData> {
 public:
  // The activities that count as cross-server ones. Some others hop too (the sacred bosses, the
  // guild hunting ground, the one-against-many lobby) without being counted here.
  static constexpr std::array CS_TYPE_T = {
      ACTIVITY_TYPE::KF_HONORHALLS, ACTIVITY_TYPE::KF_ONEVONE,     ACTIVITY_TYPE::KF_PVP,
      ACTIVITY_TYPE::KF_SHUIJING,   ACTIVITY_TYPE::KF_FARMHUNTING, ACTIVITY_TYPE::KF_FUNNY_FARM,
      ACTIVITY_TYPE::KF_BOSS,       ACTIVITY_TYPE::KF_GUILDBATTLE, ACTIVITY_TYPE::KF_HOTSPRING,
      ACTIVITY_TYPE::KF_ANSWER,     ACTIVITY_TYPE::kf_FISHING,     ACTIVITY_TYPE::KUAFU_LUANDOU,
  };

  static bool CheckIsKfType(int activity_type);
  // Whether any of them is open now; one with no status yet is not.
  static bool HasKfOpen();
  // Whether a scene of the cross server may be stayed in: one of the listed activities is open, or
  // the one that the last hop went to is. The hunting ground and others that hop without being
  // listed would otherwise send the player home as soon as their ground is entered.
  bool HasStayOpen() const;

  // The activity of the most recent hop request; 0 before any. Nothing resets it.
  int LAST_CROSS_TYPE = 0;
};

}  // namespace corvanth
