/*
 * Fills the rows of two record lists and tells the list window they share which layout, list node,
 * request and rows each one uses. CreateChild places a row's cells and keeps handles to them;
 * OnFlush then writes one record into those cells and into the row's labels. A window sends its
 * request when it shows and reads the rows from the zone data at each flush, so the first flush
 * shows the records already held.
 */
#include "features/events/neutral_zone/neutral_zone_log_views.h"

#include "features/events/neutral_zone/neutral_zone_ctrl.h"
#include "features/growth/equip_shen/equipment_shen_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/tables/monster_table.h"
#include "framework/tables/table.h"
#include "player/role/role_data.h"

namespace corvanth {
namespace {

constexpr float kSmallScale = 0.75F;

RoleHeadCell& PlaceHead(RenderNode& row, std::string_view placeholder) {
  RoleHeadCell& head = row.Place<RoleHeadCell>(placeholder);
  head.SetScale(kSmallScale);
  head.SetIsCanOpenMenu(true);
  return head;
}

// The player's own name reads green and everyone else's red, so own entries stand out in the list.
Color NameColor(int64_t role_id) {
  return RoleData::Instance().GetIsMainRole(role_id) ? COLOR3B::GREEN : COLOR3B::RED;
}

}  // namespace

void NeutralLogItemRender::CreateChild() {
  getter_head_ = PlaceHead(*this, "ph_head_getter");
  misser_head_ = PlaceHead(*this, "ph_head_misser");
  BaseCell& cell = Place<BaseCell>("ph_item");
  cell.SetScale(kSmallScale);
  cell.SetIsShowTips(true);
  item_cell_ = cell;
}

void NeutralLogItemRender::OnFlush() {
  // GetData is read only past this check; a row without data is left as it is.
  if (!HasData()) return;
  const ShenZhuangDropRecordItem& record = GetData();
  if (RoleHeadCell* head = getter_head_.Get()) {
    head->SetRoleInfo(record.getter_role_id, record.getter_name, record.getter_prof, true);
  }
  if (RoleHeadCell* head = misser_head_.Get()) {
    head->SetRoleInfo(record.misser_role_id, record.misser_name, record.misser_prof, true);
  }
  Text("lbl_getter_name").Set(record.getter_name, NameColor(record.getter_role_id));
  Text("lbl_misser_name").Set(record.misser_name, NameColor(record.misser_role_id));
  Text("lbl_tip").Set(Lang("NeutralZone", "GetItem", record.item_num));
  if (BaseCell* cell = item_cell_.Get()) cell->SetData({.item_id = record.item_id});
}

void NeutralGoldLogItemRender::CreateChild() { head_ = PlaceHead(*this, "ph_head"); }

void NeutralGoldLogItemRender::OnFlush() {
  if (!HasData()) return;
  const NeutralKillBossNews& news = GetData();
  if (RoleHeadCell* head = head_.Get())
    head->SetRoleInfo(news.uid, news.user_name, news.prof, true);
  Text("lbl_name").Set(news.user_name, NameColor(news.uid));
  const Table<MonsterTable> monsters;
  // The news carries just the monster's id, so its name is looked up in the monster table.
  const auto monster = monsters->monster_list.find(news.kill_monster_id);
  if (monster != monsters->monster_list.end()) Text("lbl_monster").Set(monster->second.name);
  Text("lbl_tip").Set(Lang("NeutralZone", "GetItem", news.get_gold));
}

// The rows lambda captures data by reference, so data must outlive the window. Its reference
// return type matters too: with a plain auto the lambda would return a copy, and the reference
// passed on to the list would dangle.
NeutralZoneLogView::NeutralZoneLogView(const NeutralZoneData& data)
    : NeutralRecordsView(
          {.name = "NeutralZoneLogView",
           .layout_record = 2,
           .list_node = "ph_log_list",
           .ask =
               [] {
                 EquipmentShenCtrl::SendShenZhuangOperate(
                     SHEN_OPERA_TYPE::SHENZHUANG_REQ_DROP_RECORD);
               },
           .rows = [&data]() -> const auto& { return data.GetShenZhuangDropRecord(); }}) {}

// Differs from the drop-record window in its layout, list and rows, and in that the zone's own
// controller sends the request. The same lifetime rule holds for data.
NeutralZoneGoldLogView::NeutralZoneGoldLogView(const NeutralZoneData& data)
    : NeutralRecordsView(
          {.name = "NeutralZoneGoldLogView",
           .layout_record = 3,
           .list_node = "ph_gold_log_list",
           .ask = [] { NeutralZoneCtrl::SendNeutralKillBossNewsReq(); },
           .rows = [&data]() -> const auto& { return data.GetNeutralKillBossNewsList(); }}) {}

}  // namespace corvanth
