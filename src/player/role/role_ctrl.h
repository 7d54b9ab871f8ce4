#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/seam.h"
#include "framework/base_controller.h"
#include "player/role/money_display.h"
#include "player/role/role_counters.h"
#include "player/role/role_data.h"
#include "player/role/role_events.h"
#include "protocol/equip.h"

// The task after which the avatar-change reminder stops.
namespace corvanth::COMMON_CONSTS {

inline constexpr int CHANGE_HEAD_TASK = 3500;

}  // namespace corvanth::COMMON_CONSTS

namespace corvanth {

// Keeps RoleData and EquipData in step with the server. What the scene, the HUD and the windows do
// about it, they do on the events of role_events.h.
class RoleCtrl : public BaseController, public Singleton<RoleCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[RoleCtrl] Attemp to create a singleton twice !";

  RoleCtrl();

  // ---- The full information ----

  // Sends nothing while a veto holds, and does not retry: whoever lifts a veto calls it again.
  void SendReqAllInfo();
  // True while the scene or the HUD is not ready for the main role.
  Hooks<bool()> all_info_vetoes{"all_info_vetoes"};

  bool GetIsHasRoleData() const { return is_has_roledata_; }
  // Runs `handle` each time a full information enters the world; dropped if one has already.
  Token RegisterDelayProtocol(Listener<> handle, Origin origin = Origin::current());

  // ---- Questions ----

  bool GetHasDelayShowMoney() const { return money_.IsHeldBack(); }
  // Holds new balances back, for five seconds at most, while a reward is being animated.
  void SetHasDelayShowMoney(bool holds) { money_.HoldBack(holds); }

  // The roles that hold the right to a boss's drops, and were in view when it was announced.
  std::span<const int> GetOwnBossListByObjId(int boss_obj_id) const;
  // The scene marks or unmarks a role as an owner, and says whether there is such a role.
  Seam<bool(int obj_id, bool is_owner)> mark_boss_owner{"mark_boss_owner"};

  // Reminder counts: a better piece lies in the bag; the head picture has yet to be changed.
  static int CheckRoleEquipRemind();
  static int GetRoleHeadRemind();

  // ---- Requests ----

  static void ReqRoleExpExtraPer();
  static void SendTakeOffEquip(int equip_index);
  static void SendRoleResetName(std::string new_name, int is_item_reset);
  static void SendGuildResetName(std::string new_name, std::optional<int> guild_id = {});
  static void SendRoleZhuanSheng();
  static void ReqCommonOpreate(COMMON_OPERATE_TYPE operate_type, int param1 = 0, int param2 = 0,
                               int param3 = 0, int param4 = 0);
  static void SendSeekRoleWhere(std::string name);
  static void SendImpGuardOperaReq(IMP_GUARD_REQ_TYPE opera_type, int param1 = 0, int param2 = 0);
  static void SendSetAvatarTimeStamp(int64_t big_key, int64_t small_key);

 private:
  void RegisterObjectMessages();
  void RegisterEquipMessages();
  bool IsMainRoleObj(int obj_id) const { return obj_id == data_.role_vo.obj_id; }

  void OnRoleInfoAck(const SCRoleInfoAck& ack);
  void StoreRecord(RoleVo vo);
  void DoDelayProtocolList();
  void OnChaExpChange(const SCChaExpChange& change);
  void OnCapabilityChange(const SCCapabilityChange& change);
  void OnRoleExpExtraPer(const SCRoleExpExtraPer& bonus);
  void OnCommonInfo(const SCCommonInfo& info);
  void OnSeekRoleInfo(const SCSeekRoleInfo& place);
  void OnImpGuardInfo(const SCImpGuardInfo& info);

  void OnRoleAttributeValue(const SCRoleAttributeValue& values);
  void OnLevelChange(const SCLevelChange& change);
  void OnRoleChangeProf(const SCRoleChangeProf& change);
  void OnRoleNameColorChange(const SCRoleNameColorChange& change);
  void OnRoleResetName(const SCRoleResetName& change);
  void OnSpecialParamChange(const SCSpecialParamChange& change);
  void OnRoleOwnBossInfoChange(const SCRoleOwnBossInfoChange& change);

  RoleData data_;
  RoleCounters counters_;
  MoneyDisplay money_;
  bool is_has_roledata_ = false;
  // The scene's request for the full information is out; its answer makes the main role.
  bool is_all_info_asked_ = false;
  Signal<> delay_protocol_list_;
  std::map<int, std::vector<int>> own_boss_list_;
  Token seek_question_;
};

}  // namespace corvanth
