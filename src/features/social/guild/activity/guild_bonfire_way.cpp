/*
 * Runs the window opened on one bonfire, where the player adds wood or starts gathering. Opening
 * stores the bonfire in a handle, which later steps look up again each time instead of holding a
 * pointer. Loading hooks up the buttons and two global events, one that closes the window and one
 * that redraws it, both bound until release. The buttons only send requests; the count shown is
 * redrawn when a bonfire day counter changes.
 */
#include "features/social/guild/activity/guild_bonfire_way.h"

#include "features/social/guild/activity/guild_activities.h"
#include "features/social/guild/model/guild_data.h"
#include "framework/language.h"
#include "player/day_counter/day_counter_data.h"
#include "player/items/item_data.h"
#include "ui/controls/num_keypad.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "world/objects/gather.h"
#include "world/scene/scene.h"
#include "world/scene/world_events.h"

namespace corvanth {
namespace {

bool IsBonfireCounter(int counter_id) {
  return counter_id == DAYCOUNT_ID_GATHER_SELF_BONFIRE || counter_id == DAYCOUNT_ID_BONFIRE_TOTAl;
}

// Without a counter store the count reads as 0, so the window can still be drawn.
int DayCount(int counter_id) {
  const DayCounterData* counters = DayCounterData::TryInstance();
  return counters ? counters->GetDayCount(counter_id) : 0;
}

}  // namespace

GuildBonfireWay::GuildBonfireWay(GuildData& data)
    : XuiBaseView({.name = "GuildBonfireWay",
                   .config_tab = {{"guild_boss_ui_cfg", "layout_bonfire_way"}},
                   .texture_path_list = {"res/xui/guild.png"},
                   .is_any_click_close = true}),
      data_(data) {}

void GuildBonfireWay::OpenOn(SceneObj* bonfire) {
  if (bonfire == nullptr) return;
  target_ = *bonfire;
  Open();
}

void GuildBonfireWay::OpenForTour() {
  for (Gather& gather : Scene::Instance().GetGatherList()) {
    if (data_.IsGatherBonfire(gather.GetVo().gather_id)) return OpenOn(&gather);
  }
  Open();
}

void GuildBonfireWay::LoadCallBack(int, int) {
  Text("text_left").Set(Lang("Guild", "AddMuCai"));
  OnClick("btn_bonfire_left", [this] { OnClickAddWood(); });
  OnClick("btn_bonfire_right", [this] { OnClickGather(); });
  UntilRelease() += GlobalEventSystem::Bind(ObjectEventType::OBJ_DELETE, [this](SceneObj* object) {
    // The deletion of another object must not close the window, so the ids have to match.
    const SceneObj* target = target_.Get();
    if (object && target && object->GetObjId() == target->GetObjId()) Close();
  });
  UntilRelease() += GlobalEventSystem::Bind(OtherEventType::DAY_COUNT_CHANGE, [this](int counter) {
    if (IsBonfireCounter(counter)) Flush();
  });
}

void GuildBonfireWay::ShowIndexCallBack(int) { Flush(); }

void GuildBonfireWay::ReleaseCallBack() { keypad_.Reset(); }

std::optional<int> GuildBonfireWay::Vigour() const {
  // The cast also gives null for a null target, so a lost bonfire and an object that is no Gather
  // both end as an empty result.
  const auto* gather = dynamic_cast<const Gather*>(target_.Get());
  if (gather == nullptr) return std::nullopt;
  return gather->GetVo().param;
}

void GuildBonfireWay::OnFlush(const FlushRequests&, int) {
  if (!Vigour()) return;
  Text("text_wangshengdu").Set("");
  Text("text_right")
      .Set(Lang("Guild", "GatherBonfire", DayCount(DAYCOUNT_ID_BONFIRE_TOTAl),
                data_.GetBonfireOtherCfg().gathar_max));
}

void GuildBonfireWay::OnClickAddWood() {
  const GuildBonfireOtherRow& config = data_.GetBonfireOtherCfg();
  // An empty optional equals no number, so this check stops nobody while the bonfire has no
  // record.
  if (Vigour() == config.max_wangshengdu) {
    return SysMsgCtrl::ErrorRemind(Lang("Guild", "CurWangShengDuHasMax"));
  }
  const int64_t wood = ItemData::Instance().GetItemNumInBagById(config.mucai_itemid);
  // Zero has to stop here because the keypad's range starts at 1. With 30 pieces in the bag it
  // starts at 30 and takes 1 to 30.
  if (wood == 0) return SysMsgCtrl::ErrorRemind(Lang("Guild", "NoMuCai"));
  keypad_ = NumKeypad::Ask({.value = wood, .min = 1, .max = wood, .on_ok = [](int64_t count) {
                              GuildActivities::SendGuildBonfireAddMucaiReq(static_cast<int>(count));
                            }});
}

void GuildBonfireWay::OnClickGather() const {
  if (const SceneObj* target = target_.Get()) Scene::SendStartGatherReq(target->GetObjId(), 1);
}

}  // namespace corvanth
