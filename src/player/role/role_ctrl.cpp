#include "player/role/role_ctrl.h"

#include "base/log.h"
#include "base/maths.h"
#include "framework/language.h"
#include "framework/login_event_type.h"
#include "framework/tables/scene_config.h"
#include "framework/time_ctrl.h"
#include "player/items/equip_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/task/task_data.h"
#include "protocol/config.h"
#include "ui/controls/alert.h"
#include "ui/notices/avatar_manager.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/notices/system_hint.h"

namespace corvanth {
namespace {

constexpr int kHeadRemindLevel = 53;
constexpr double kSecondsPerDay = 86400;

// Hundredths of a tile a second, to world pixels a second.
double ClientSpeed(double server_speed) { return server_speed / 100 * Config::SCENE_TILE_WIDTH; }

}  // namespace

RoleCtrl::RoleCtrl() {
  RegisterProtocol(&RoleCtrl::OnRoleInfoAck);
  RegisterProtocol(&RoleCtrl::OnChaExpChange);
  RegisterProtocol(&RoleCtrl::OnCapabilityChange);
  RegisterProtocol(&RoleCtrl::OnRoleExpExtraPer);
  RegisterProtocol(&RoleCtrl::OnCommonInfo);
  RegisterProtocol(&RoleCtrl::OnSeekRoleInfo);
  RegisterProtocol<SCMoneyChange>(
      [this](const SCMoneyChange& money) { money_.OnMoneyChange(money); });
  RegisterProtocol<SCOtherUserOnlineStatus>([](const SCOtherUserOnlineStatus& status) {
    Fire(OtherEventType::ROLE_ONLINE_CHANGE, status.role_id, status.is_online);
  });
  RegisterProtocol<SCRoleDayFirstLogin>([this](const SCRoleDayFirstLogin& login) {
    data_.SetDayFirstLoginFlag(login.day_first_login_flag == 1);
  });
  RegisterProtocol<SCRoleRecover>([](const SCRoleRecover& recovery) {
    Fire(RoleEventType::MAIN_ROLE_RECOVER, recovery.recover_value);
  });
  // Servers send it, and nothing shows it.
  RegisterProtocol<SCShuxingdanInfo>([] {});
  RegisterObjectMessages();
  RegisterEquipMessages();
}

void RoleCtrl::RegisterObjectMessages() {
  RegisterProtocol(&RoleCtrl::OnRoleAttributeValue);
  RegisterProtocol(&RoleCtrl::OnLevelChange);
  RegisterProtocol(&RoleCtrl::OnRoleChangeProf);
  RegisterProtocol(&RoleCtrl::OnRoleNameColorChange);
  RegisterProtocol(&RoleCtrl::OnRoleResetName);
  RegisterProtocol(&RoleCtrl::OnSpecialParamChange);
  RegisterProtocol(&RoleCtrl::OnRoleOwnBossInfoChange);
}

void RoleCtrl::RegisterEquipMessages() {
  RegisterProtocol<SCEquipList>([](const SCEquipList& list) {
    EquipData::Instance().SetDataList(list.equip_list, list.fabao_info);
    Remind::Instance().DoRemind(RemindId::tejie_tejie);
  });
  RegisterProtocol<SCEquipChange>([](const SCEquipChange& change) {
    EquipData::Instance().ChangeDataInGrid(change.equip_data);
  });
  RegisterProtocol(&RoleCtrl::OnImpGuardInfo);
}

// ---- The full information ----

void RoleCtrl::SendReqAllInfo() {
  if (all_info_vetoes.Any()) return;
  Log("RoleCtrl:SendReqAllInfo");
  is_all_info_asked_ = true;
  Send(CSAllInfoReq{});
}

Token RoleCtrl::RegisterDelayProtocol(Listener<> handle, Origin origin) {
  return is_has_roledata_ ? Token() : delay_protocol_list_.Connect(std::move(handle), origin);
}

void RoleCtrl::OnRoleInfoAck(const SCRoleInfoAck& ack) {
  Log("RoleCtrl:OnRoleInfoAck");
  StoreRecord(ack.attr_t);
  // The plain rule would recreate the main role, reopen the HUD and run the waiting functions on
  // every full information. A record that nobody asked for comes during play, as when a rider takes
  // or leaves a seat; entering the world again then would drop the role's place, followers and
  // marks in mid-move. So the role takes its new values, and the entry is made only when asked for.
  if (!std::exchange(is_all_info_asked_, false) && is_has_roledata_) return;
  Fire(RoleEventType::CREATE_MAIN_ROLE);
  Fire(RoleEventType::MAIN_ROLE_CREATED);
  DoDelayProtocolList();
  data_.RoleInfoOk();
  Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
}

void RoleCtrl::StoreRecord(RoleVo vo) {
  const RoleVo& known = data_.role_vo;
  if (vo.role_id == 0) vo.role_id = known.role_id;
  if (vo.server_id == 0) vo.server_id = known.server_id;
  vo.obj_id = known.obj_id;
  vo.scene_id = known.scene_id;
  vo.scene_key = known.scene_key;
  vo.pos_x = known.pos_x;
  vo.pos_y = known.pos_y;
  AvatarManager::Instance().SetAvatarKey(vo.role_id, vo.avatar_key_big, vo.avatar_key_small);
  data_.SetMainRoleVo(vo);
  // Listeners have heard the server's speeds. The record keeps them in world pixels, quietly.
  data_.role_vo.move_speed = ClientSpeed(vo.move_speed);
  data_.role_vo.base_move_speed = ClientSpeed(vo.base_move_speed);
}

// The list is kept: every full information that enters the world runs it again.
void RoleCtrl::DoDelayProtocolList() {
  is_has_roledata_ = true;
  delay_protocol_list_.Emit();
}

// ---- The main role alone ----

void RoleCtrl::OnChaExpChange(const SCChaExpChange& change) {
  data_.SetExpDelta(change.delta);
  data_.SetExpReason(change.reason);
  data_.SetMainRoleVoValue(&RoleVo::exp, change.exp);
  Fire(RoleEventType::MAIN_ROLE_EXP_GAIN, change);
  const bool is_kill = change.reason == EXP_ADD_REASON::EXP_ADD_REASON_KILL_MONSTER;
  SystemHint::FloatingWordart(change.delta, is_kill ? change.exp_add_per : 0);
}

void RoleCtrl::OnCapabilityChange(const SCCapabilityChange& change) {
  data_.SetCapabilityList(change.capability_list);
  data_.SetMainRoleVoValue(&RoleVo::capability, change.capability);
  Fire(RoleEventType::CAPABILITY_CHANGE);
}

void RoleCtrl::OnRoleExpExtraPer(const SCRoleExpExtraPer& bonus) {
  Log("RoleCtrl:OnRoleExpExtraPer type: %d", static_cast<int>(bonus.exp_extra_type));
  Log("   value %d", bonus.exp_extra_per);
  if (bonus.exp_extra_type == ExpExtraType::kOwn) data_.SetExpExtraPer(bonus.exp_extra_per);
  Fire(RoleEventType::EXP_EXTRA_CHANGE, bonus);
}

// The plain rule also redraws the profession-transfer window and its item and dragon-level tips
// on the two transfer kinds. That window is not part of this client; it would follow COMMON_INFO,
// as the meridians and the operator events follow their kinds of the message.
void RoleCtrl::OnCommonInfo(const SCCommonInfo& info) {
  using enum SC_COMMON_INFO_TYPE;
  if (info.info_type == SCIT_ZHUANZHI_TIANMING_INFO) {
    data_.SetRoleTianMingLevel(info.param1);
    Remind::Instance().DoRemind(RemindId::transfer_tianming);
  }
  if (info.info_type == SCIT_ZHUANZHI_CANGLONG_INFO) data_.SetRoleLongPoLevel(info.param1);
  Fire(RoleEventType::COMMON_INFO, info);
}

void RoleCtrl::OnSeekRoleInfo(const SCSeekRoleInfo& place) {
  if (place.scene_id <= 0) return SysMsgCtrl::ErrorRemind(Lang("Role", "TraceOutLine"));
  const auto scene = GetSceneConfig(place.scene_id);
  if (!scene || scene->scene_type != SceneType::Common) {
    return SysMsgCtrl::ErrorRemind(Lang("Role", "TraceOnFb"));
  }
  seek_question_ =
      Alert::Ask({.text = Lang("Role", "TraceReturnTxt", scene->name),
                  .on_ok = [place] { Fire(RoleEventType::FLY_TO_SOUGHT_ROLE, place); }});
}

void RoleCtrl::OnImpGuardInfo(const SCImpGuardInfo& info) {
  const ImpGuardInfo& old = EquipData::Instance().GetmpGuardInfo();
  const ItemDataWrapper& item = info.item_wrapper;
  // An imp without an end time (none worn yet, as at login) is never renewed.
  const bool is_renewed = old.item_wrapper.invalid_time != 0 &&
                          old.used_imp_type == info.used_imp_type &&
                          old.item_wrapper.invalid_time != item.invalid_time;
  if (is_renewed) {
    const ImpRow* imp = EquipData::GetXiaoGuiCfgType(info.used_imp_type);
    if (!imp) return;
    const double left = std::max(item.invalid_time - TimeCtrl::GetServerTime(), 0.0);
    const int days = FloorToInt(left / kSecondsPerDay);
    SysMsgCtrl::ErrorRemind(ItemData::GetIsUseBindGold(item.item_id)
                                ? Lang("Role", "SuccessBindXuFei", imp->bind_gold_price, days)
                                : Lang("Role", "SuccessXuFei", imp->gold_price, days));
  }
  EquipData::Instance().SetImpGuardInfo(info);
}

// ---- Any object in view ----

void RoleCtrl::OnRoleAttributeValue(const SCRoleAttributeValue& values) {
  Fire(RoleEventType::OBJ_ATTRIBUTE_VALUE, values);
  if (!IsMainRoleObj(values.obj_id)) return;
  for (const auto& [type, value] : values.attr_pair_list) {
    const std::optional<RoleField> field = RoleData::GetRoleAttrNameByType(type);
    if (field == &RoleVo::move_speed) {
      data_.SetMainRoleVoValue(&RoleVo::move_speed, ClientSpeed(value));
    } else if (field == &RoleVo::base_move_speed) {
      data_.SetMainRoleVoValue(&RoleVo::base_move_speed, ClientSpeed(value));
    } else if (field) {
      data_.SetMainRoleVoNumber(*field, value);
    }
  }
}

void RoleCtrl::OnLevelChange(const SCLevelChange& change) {
  const bool is_main_role = IsMainRoleObj(change.obj_id);
  if (is_main_role) {
    data_.SetMainRoleVoValue(&RoleVo::level, change.level);
    data_.SetMainRoleVoValue(&RoleVo::exp, change.exp);
    data_.SetMainRoleVoValue(&RoleVo::max_exp, change.max_exp);
  }
  Fire(RoleEventType::OBJ_LEVEL_CHANGE, change);
  // The plain rule also shows the super-transmit icon and window when the main role reaches that
  // function's level without the VIP flight right. This client has no super-transmit feature; one
  // would follow MAIN_ROLE_LEVEL_CHANGE, as the daily work, telemetry and channel reports do.
  if (is_main_role) Fire(RoleEventType::MAIN_ROLE_LEVEL_CHANGE);
}

void RoleCtrl::OnRoleChangeProf(const SCRoleChangeProf& change) {
  if (IsMainRoleObj(change.obj_id)) {
    data_.SetMainRoleVoValue(&RoleVo::prof, change.prof);
    data_.SetMainRoleVoValue(&RoleVo::max_hp, change.max_hp);
  }
  Fire(RoleEventType::OBJ_PROF_CHANGE, change);
}

void RoleCtrl::OnRoleNameColorChange(const SCRoleNameColorChange& change) {
  if (IsMainRoleObj(change.obj_id))
    data_.SetMainRoleVoValue(&RoleVo::name_color, change.name_color);
  Fire(RoleEventType::OBJ_NAME_COLOR_CHANGE, change);
}

// The plain rule also asks the character window to redraw its intro tab on every rename. The tab
// follows the main role's name by itself, and another player's name is not on it, so nothing asks.
void RoleCtrl::OnRoleResetName(const SCRoleResetName& change) {
  const bool is_main_role = IsMainRoleObj(change.obj_id);
  if (is_main_role) {
    data_.SetMainRoleVoValue(&RoleVo::name, change.game_name);
    data_.SetMainRoleVoValue(&RoleVo::role_name, change.game_name);
    SysMsgCtrl::ErrorRemind(Lang("Role", "ChangeNameSuc"));
  }
  Fire(RoleEventType::OBJ_NAME_CHANGE, change);
  if (is_main_role) Fire(RoleEventType::MAIN_ROLE_RENAMED);
}

void RoleCtrl::OnSpecialParamChange(const SCSpecialParamChange& change) {
  if (IsMainRoleObj(change.obj_id)) {
    data_.SetMainRoleVoValue(&RoleVo::special_param, change.special_param1);
    data_.SetMainRoleVoValue(&RoleVo::special_param2, change.special_param2);
  }
  Fire(RoleEventType::OBJ_SPECIAL_PARAM_CHANGE, change);
}

void RoleCtrl::OnRoleOwnBossInfoChange(const SCRoleOwnBossInfoChange& change) {
  std::vector<int>& owners = own_boss_list_[change.monster_obj_id];
  for (const int obj_id : std::exchange(owners, {})) mark_boss_owner(obj_id, false);
  for (const int obj_id : change.owner_obj_id_list) {
    if (mark_boss_owner(obj_id, true)) owners.push_back(obj_id);
  }
  Fire(RoleEventType::BOSS_OWNERS_CHANGE, change.monster_obj_id);
}

// ---- Questions ----

std::span<const int> RoleCtrl::GetOwnBossListByObjId(int boss_obj_id) const {
  const std::vector<int>* owners = Find(own_boss_list_, boss_obj_id);
  return owners ? std::span<const int>(*owners) : std::span<const int>();
}

int RoleCtrl::CheckRoleEquipRemind() {
  for (const auto& [index, worn] : EquipData::Instance().GetDataList()) {
    if (EquipData::IsHaveBetterEquipToUse(worn)) return 1;
  }
  return 0;
}

int RoleCtrl::GetRoleHeadRemind() {
  const bool is_done = TaskData::Instance().GetTaskIsCompleted(COMMON_CONSTS::CHANGE_HEAD_TASK);
  return RoleData::Level() >= kHeadRemindLevel && !is_done ? 1 : 0;
}

// ---- Requests ----

void RoleCtrl::ReqRoleExpExtraPer() { Send(CSGetExpExtraPer{}); }

void RoleCtrl::SendTakeOffEquip(int equip_index) { Send(CSTakeOffEquip{equip_index}); }

void RoleCtrl::SendRoleResetName(std::string new_name, int is_item_reset) {
  Send(CSRoleResetName{is_item_reset, std::move(new_name)});
}

void RoleCtrl::SendGuildResetName(std::string new_name, std::optional<int> guild_id) {
  Send(CSGuildResetName{guild_id.value_or(RoleData::Vo().guild_id), std::move(new_name)});
}

void RoleCtrl::SendRoleZhuanSheng() { Send(CSRoleZhuanSheng{}); }

void RoleCtrl::ReqCommonOpreate(COMMON_OPERATE_TYPE operate_type, int param1, int param2,
                                int param3, int param4) {
  Send(CSReqCommonOpreate{operate_type, param1, param2, param3, param4});
}

void RoleCtrl::SendSeekRoleWhere(std::string name) { Send(CSSeekRoleWhere{std::move(name)}); }

void RoleCtrl::SendImpGuardOperaReq(IMP_GUARD_REQ_TYPE opera_type, int param1, int param2) {
  Send(CSImpGuardOperaReq{opera_type, param1, param2});
}

void RoleCtrl::SendSetAvatarTimeStamp(int64_t big_key, int64_t small_key) {
  Send(CSSetAvatarTimeStamp{big_key, small_key});
}

REGISTER_CONTROLLER(RoleCtrl);

}  // namespace corvanth
