#pragma once

#include <functional>
#include <optional>

#include "base/geometry.h"

namespace corvanth {

// The kinds of tip icon. The picture of each is res/xui/mainui/tip_<number>.png, and its node is
// named tip_<number>.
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

// A small notice above the chat strip, up while its token lives (Hud::AddTip). On a cross server
// only the two battles' tips answer a tap.
struct HudTipSpec {
  static constexpr int kDefaultEffect = 97;

  MAINUI_TIP_TYPE type = {};
  // Of its type at most this many stand at once; one more is refused with an ended token.
  int most = 1;
  // A tap. Ending the tip's token here takes it down.
  std::function<void()> on_click = [] {};
  int effect_id = kDefaultEffect;
  // Where on the icon the effect plays, from its bottom-left corner; none for its centre.
  std::optional<Vec2> effect_position;
};

}  // namespace corvanth
