#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// What a couple asks of their halos.
namespace QINGYUAN_COUPLE_HALO_REQ_TYPE {
inline constexpr int QINGYUAN_COUPLE_REQ_TYPE_INFO = 0;
inline constexpr int QINGYUAN_COUPLE_REQ_TYPE_EQUIP = 1;  // param_1: the halo type.
// param_1: the halo type; param_2: the icon, from 0.
inline constexpr int QINGYUAN_COUPLE_REQ_TYPE_ACTIVITE_ICON = 2;
}  // namespace QINGYUAN_COUPLE_HALO_REQ_TYPE

// Icons that each halo is made of.
inline constexpr int QINGYUAN_COUPLE_HALO_MAX_ACTIVE_LIMIT = 4;

struct CSQingyuanCoupleHaloOperaReq {
  static constexpr MessageType kType = MessageBlock::kMarry + 30;
  int req_type = QINGYUAN_COUPLE_HALO_REQ_TYPE::QINGYUAN_COUPLE_REQ_TYPE_INFO;
  int param_1 = 0;
  int param_2 = 0;
  int param_3 = 0;
  FIELDS(req_type, param_1, param_2, param_3)
};

struct SCQingyuanCoupleHaloInfo {
  static constexpr MessageType kType = MessageBlock::kMarry + 130;
  int equiped_couple_halo_type = 1;
  int couple_halo_max_type = 0;
  // By halo type from 1: one flag per icon, 1 active.
  std::vector<std::vector<int>> couple_halo_activate_status_list;
  FIELDS(equiped_couple_halo_type, couple_halo_max_type, couple_halo_activate_status_list)
};

// One icon of a halo: what activates it and what it gives.
struct CoupleHaloRow {
  int halo_type = 0;   // From 1.
  int icon_index = 0;  // From 0.
  std::string halo_name;
  int stuff_id = 0;
  int stuff_count = 0;
  int per_zhanli = 0;
  int res_id = 0;  // The effect drawn between the partners; read from the halo's first row.
  int64_t maxhp = 0;
  int64_t gongji = 0;
  int64_t fangyu = 0;
  FIELDS(halo_type, icon_index, halo_name, stuff_id, stuff_count, per_zhanli, res_id, maxhp, gongji,
         fangyu)
};

struct CoupleHaloSheets {
  std::vector<CoupleHaloRow> couple_halo;
  FIELDS(couple_halo)
};

}  // namespace corvanth
