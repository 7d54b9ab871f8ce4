#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/seam.h"
#include "base/signal.h"
#include "base/singleton.h"
#include "ui/controls/popup_menu.h"
#include "ui/notices/scene_badges.h"
#include "ui/notices/screen_layer.h"

namespace corvanth {

// How a dungeon dresses its kick-out count-down: its digits over a picture of its own.
struct FbLeaveLook {
  std::string background;    // A full picture path.
  Vec2 offset;               // Of the digits from the picture's centre.
  std::string digit_prefix;  // A digit set among the common pictures, such as "num_125_".
};

// What a scene's ordinary count-down counts down to.
enum class SCENE_NOR_CD_TYPE { MONSTER_INVADE = 1, TIME_LEFT = 2, KF_h = 3, YEZHANWANGCHENG = 4 };

// The shared pieces that lie over the scene and under the windows. There is at most one of each:
// showing it again replaces it.
class UiInstanceMgr : public Singleton<UiInstanceMgr> {
 public:
  UiInstanceMgr();
  ~UiInstanceMgr();

  // ---- Count-downs. Each goes by itself at zero. ----

  void ShowSceneNormalCountDown(double seconds, SCENE_NOR_CD_TYPE type);
  void CloseSceneNormalCountDown() { Remove(Slot::kNormalCountDown); }
  // Until the server sends the player out of the scene.
  void OpenLeaveSceneCountDown(double seconds);
  void ShowFBLeaveCountDown(double seconds) { OpenLeaveSceneCountDown(seconds); }
  void ShowFBLeaveCountDown(double seconds, const FbLeaveLook& look);
  void HideFBLeaveCountDown() { Remove(Slot::kLeaveCountDown); }
  // The last seconds before a dungeon starts.
  void ShoWFBUpdateCountDown(double seconds);
  // Closes the count-downs to the start and to leaving.
  void CloseSceneCountDown();
  void SetAnswerRefreshTime(double seconds);
  void CloseAnswerCountDown() { Remove(Slot::kWaveCountDown); }
  void SetMammonBlessRefreshTime(double seconds);

  // ---- Counters: a picture and a number. ----

  void OpenRewardAction(std::string_view picture);
  void SetRewardActionNum(int64_t number) { SetCounter(Slot::kReward, number); }
  void CloseRewardAction() { Remove(Slot::kReward); }
  void OpenHuiZhanAction(std::string_view picture);
  void SetHuiZhanActionNum(int64_t number) { SetCounter(Slot::kMelee, number); }
  void CloseHuiZhanAction() { Remove(Slot::kMelee); }

  // ---- Banners that pass ----

  void ShowSceneTips(std::string_view picture, double seconds);
  void ShowFloorChangeAction(bool is_rise);
  void AdvancedSkillTipShow(std::string_view skill_name);
  void CloseSceneEffect();

  // ---- The HUD's guild-chat button ----

  // False hides it until the chat strip next weighs it (a guild joined, a scene changed); true has
  // the strip weigh it now.
  void ShowGuildChatBtn(bool visible) { guild_chat_btn_asked.Emit(visible); }
  Signal<bool> guild_chat_btn_asked;

  // ---- What the main role is doing by itself. Finding the way shows in place of battle. ----

  void ShowXunLuUi(bool shown = true);
  void HideXunLuUi() { ShowXunLuUi(false); }
  void ShowGuaiJiUi(bool shown = true);
  void HideGuaiJiUi() { ShowGuaiJiUi(false); }
  // It goes with the path-finding indicator.
  void SetFlyShopEffectVisible(bool shown);
  void SetGuaJiEfficiencyVisible(bool shown);
  void FlushGuaJiEfficiency();
  void ShowGuaJiTipsAction();
  void StopGuaJiTipsAction() { Remove(Slot::kHangUpTip); }

  // ---- Dialogs ----

  // Offers to top up.
  void ShowChongZhiView();
  static Token OpenCustomMenu(std::vector<MenuEntry> entries, std::optional<Vec2> position = {}) {
    return PopupMenu::Ask(std::move(entries), position);
  }

  Seam<void()> open_recharge{"open_recharge"};
  // The fly-shoe hint was tapped.
  Seam<void()> fly_to_path_end{"fly_to_path_end"};
  // The hang-up rate that may be shown now; 0 while there is none to show.
  Seam<int64_t()> exp_per_minute{"exp_per_minute"};

 private:
  enum class Slot {
    kNormalCountDown,
    kLeaveCountDown,
    kStartCountDown,
    kWaveCountDown,
    kReward,
    kMelee,
    kSceneTip,
    kFloorChange,
    kSkillBanner,
    kAutoState,
    kFlyHint,
    kEfficiency,
    kHangUpTip,
  };

  template <typename T, typename... Args>
  T& Put(Slot slot, Args&&... args);
  Node* Get(Slot slot) const;
  void Remove(Slot slot);
  void PutCountDown(Slot slot, std::string_view caption, double seconds, CountDownBadge::Look look);
  void SetCounter(Slot slot, int64_t number);
  void RedrawAutoState();
  void ShowClickEffect(Vec2 point);

  ScreenLayer layer_;
  std::map<Slot, Handle<Node>> pieces_;
  Handle<Node> click_effect_;
  bool finding_way_ = false;
  bool auto_battle_ = false;
  Token recharge_alert_;
  Scope scope_;
};

}  // namespace corvanth
