#pragma once

#include <optional>
#include <string>

#include "base/event_bus.h"
#include "base/singleton.h"
#include "framework/mirror.h"
#include "protocol/exchange.h"
#include "protocol/mainui.h"
#include "protocol/scene_type.h"
#include "ui/windows/activity_base_view.h"

// NPCs that the main screen's shortcuts walk to.
namespace corvanth::COMMON_CONSTS {

inline constexpr int NPC_STORAGE_ID = 10301;

}  // namespace corvanth::COMMON_CONSTS

namespace corvanth::MainUIEventType {

// The HUD's main buttons came or went: MainuiData::is_mianui_showbtn_on changed.
inline constexpr Event<> MAIN_BTN_STATE{"MAIN_BTN_STATE"};

}  // namespace corvanth::MainUIEventType

namespace corvanth {

struct FbSceneCfg;
class SceneObj;
struct Verdict;

// The HUD's state, and its rules for what each kind of scene shows.
class MainuiData : public Singleton<MainuiData> {
 public:
  // ---- The target ----
  static SceneObj* GetTargetObj();
  // COMMON_CONSTS::INVALID_OBJID without one.
  static int GetTargetObjId();

  // ---- State ----
  // The skill wheel, the chat strip and the tips are up. They give way to the open menu.
  bool GetMianUiBottomBtnVisible() const { return is_mianui_bottom_btn; }
  // The rewards of the module preview that have been claimed. MainuiCtrl registers it.
  Mirror<SCModulePreviewRewardInfo> module_preview;
  uint64_t GetModulePreviewRewardInfo() const { return module_preview->fetch_reward_flag; }
  // The bound gold that monsters have dropped for the role. MainuiCtrl registers it.
  Mirror<SCKillMonsterDropGoldBindInfo> drop_gold;
  int64_t GetDropGold() const { return drop_gold->drop_gold_bind; }

  // Whether the mode may be chosen now, and if not, why.
  static Verdict CanChangeModes(int mode);
  // The highest VIP levels have badges of their own.
  static std::optional<std::string> GetVipLevelRes(int vip_level);
  // The bounty's monster, chosen once among those whose band of levels lies within the two, and
  // kept in the task model until it clears it. 0 while no band fits.
  static int GetRandomMonstID(int lowest_level, int highest_level);

  // ---- The current scene ----
  static SceneType CurSceneType();
  static bool IsInDabaoScene();
  static bool IsInBossHomeScene();
  static bool IsInWorldBossScene(std::optional<int> scene_id = {});
  static bool IsInBossVipScene(std::optional<int> scene_id = {});
  static bool IsInBossCaveScene(std::optional<int> scene_id = {});
  static bool IsInShituBossScene();
  // Bosses of two kinds that this game's scenes never hold.
  static bool IsInXianTongBossScene() { return false; }
  static bool IsInManHuangBossScene() { return false; }

  // ---- What it shows ----
  static bool CanShowMainRoleHead() { return !IsInDuel(); }
  static bool CanShowTargetHead() { return !IsInDuel(); }
  static bool CanShowPartsTopLeft() { return !IsInDuel(); }
  static bool CanShowPartsMap() { return !IsInDuel(); }
  static bool CanShowIconbarTop1() { return !IsInDuel(); }
  static bool CanShowIconbarTop2() { return !IsInDuel(); }
  static bool CanShowbtnleft() { return !IsInDuel(); }
  static bool CanShowPartsTop();
  static bool CanShowIconbarTop2Icon();
  static bool CanShowIconbarTop3();
  static bool CanShowIconbarTop3Icon();
  static bool CanShowIconbarFb();
  static bool CanShowRightBtn() { return CanShowIconbarTop3(); }
  static bool CanShowTaskFollow();
  static bool CanShowNotice();
  static bool CanShowSkillBar();
  static bool CanShowMainuiSkillBar() { return CurSceneType() != SceneType::PAOKU; }
  static bool CanMoveMainuiTopBar() { return CurSceneType() != SceneType::Common; }
  static bool CanAlwaysShowFBBtn() { return true; }
  static bool CanShowActInfoPanel();
  static bool CanShowSmallParts();
  static bool CanShowNearby();
  static bool CanPickAttackMode();
  // In the capital during its events, the preview goes with the task panel.
  bool GetMoJieRuQinTask() const;

  bool is_mianui_bottom_btn = true;
  bool is_mianui_right_top_btn = true;  // The top rows of icons are unfolded.
  bool is_mianui_right_btn = true;      // The right column of buttons is up.
  bool is_show_right_icon = false;      // The right column of icons is up.
  // The HUD is up and shows its main buttons: the menu is folded away. MainuiCtrl keeps it.
  bool is_mianui_showbtn_on = false;
  bool is_npc_dialog_open = false;
  bool is_skill_bar_replaced = false;  // By a scene's own panel.
  bool is_task_follow_wanted = true;
  TaskSlideInfo task_info;

 private:
  static bool IsInDuel();
};

}  // namespace corvanth
