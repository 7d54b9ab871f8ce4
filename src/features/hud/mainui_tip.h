#pragma once

#include <any>
#include <functional>

#include "base/signal.h"

namespace corvanth {

class MainUiIcon;

// The kinds of tip icon. The picture of each is res/xui/mainui/tip_<number>.png.
enum class MAINUI_TIP_TYPE {
  TEAM_INVITE = 1,
  REDENVELOPES,
  BOSS_RED,
  JIEZHEN,
  YUAN,
  YUNSHI,
  GUILD,
  BUYFBCOUNT,
  INVITE,
  CLEAR_BAG,
  REDNAME,
  REDPOCKET,
  GUILDMERGE,
  XIONGSHOU,
  WABAO,
  MI_JING,
  LUANDOUBATTLE_TIP,
  YEZHANWANGCHENG_TIP,
  XIAOGUI_XUFEI_1,
  XIAOGUI_XUFEI_2,
  BONFIRE,
  FIELD1V1_FAIL,
};

// Takes the tapped icon, or nothing.
using TipCallback = Listener<MainUiIcon*>;

// What a tip icon carries: icon.GetData<TipRecord>().
struct TipRecord {
  MAINUI_TIP_TYPE tip_type = {};
  TipCallback callback = [] {};
  std::any param;
};

}  // namespace corvanth
