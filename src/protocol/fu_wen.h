#pragma once

#include <cstdint>
#include <vector>

#include "protocol/message.h"
#include "protocol/message_blocks.h"

// Runes: nine slots fed from a rune bag, hunted for with an item, gold or a free daily hunt,
// decomposed into essence and crystals, composed in pairs and awakened on a wheel.

namespace corvanth {

enum class RUNE_SYSTEM_REQ_TYPE {
  RUNE_SYSTEM_REQ_TYPE_ALL_INFO = 0,
  RUNE_SYSTEM_REQ_TYPE_BAG_ALL_INFO = 1,
  RUNE_SYSTEM_REQ_TYPE_XUNBAO_ONE = 2,  // param1 1 to pay gold for missing hunt items.
  RUNE_SYSTEM_REQ_TYPE_XUNBAO_TEN = 3,  // As for one hunt.
  RUNE_SYSTEM_REQ_TYPE_SET_RUAN = 4,    // param1 bag position from 0, param2 slot.
  RUNE_SYSTEM_REQ_TYPE_UPLEVEL = 5,     // param1 slot.
  RUNE_SYSTEM_REQ_TYPE_CONVERT = 6,     // param1 the rune's item id.
  // param1/param3 slot or bag position, param2/param4 0 for a slot, 1 for the bag.
  RUNE_SYSTEM_REQ_TYPE_COMPOSE = 7,
  RUNE_SYSTEM_REQ_TYPE_AWAKEN = 8,  // param1 slot 0-7, param2 1 when gold is paid.
  RUNE_SYSTEM_REQ_TYPE_AWAKEN_CALC_REQ = 9,
};

enum class RUNE_SYSTEM_INFO_TYPE {
  RUNE_SYSTEM_INFO_TYPE_RUNE_XUNBAO_INFO = 0,
  RUNE_SYSTEM_INFO_TYPE_ALL_BAG_INFO = 1,
  RUNE_SYSTEM_INFO_TYPE_OPEN_BOX_INFO = 2,
  RUNE_SYSTEM_INFO_TYPE_CONVERT_INFO = 3,
  RUNE_SYSTEM_INFO_TYPE_OPEN_JINGHUA_BOX_INFO = 4,
};

struct CSRuneSystemReq {
  static constexpr MessageType kType = MessageBlock::kFuwen + 51;
  RUNE_SYSTEM_REQ_TYPE req_type = {};
  int param1 = 0;
  int param2 = 0;
  int param3 = 0;
  int param4 = 0;
  FIELDS(req_type, param1, param2, param3, param4)
};

struct CSRuneSystemOneKeyDisposeReq {
  static constexpr MessageType kType = MessageBlock::kFuwen + 52;
  int is_need_dispose = 0;  // 1 while more batches follow.
  std::vector<int> index_list;
  FIELDS(is_need_dispose, index_list)
};

// A rune in a slot; an empty slot has type -1 and level 0.
struct RuneGridRecord {
  int type = -1;
  int quality = 0;
  int level = 0;
  FIELDS(type, quality, level)
};

// What awakening has added to one slot.
struct RuneAwakenRecord {
  int64_t gongji = 0;
  int64_t fangyu = 0;
  int64_t maxhp = 0;
  int64_t add_per = 0;  // Hundredths of a percent.
  int64_t fa_fangyu = 0;
  int64_t po_jia = 0;
  FIELDS(gongji, fangyu, maxhp, add_per, fa_fangyu, po_jia)
};

struct SCRuneSystemRuneGridInfo {
  static constexpr MessageType kType = MessageBlock::kFuwen + 1;
  std::vector<RuneGridRecord> rune_grid;           // In slot order.
  std::vector<RuneAwakenRecord> rune_grid_awaken;  // Position = slot + 1.
  FIELDS(rune_grid, rune_grid_awaken)
};

struct SCRuneSystemOtherInfo {
  static constexpr MessageType kType = MessageBlock::kFuwen + 2;
  int pass_layer = 0;  // The highest sky-tower floor passed.
  int free_xunbao_time = 0;
  int64_t rune_jinghua = 0;
  int64_t rune_suipian = 0;
  int64_t magic_crystal = 0;
  std::vector<int64_t> suipian;
  int64_t next_free_xunbao_timestamp = 0;  // Server seconds.
  uint32_t rune_slot_open_flag = 0;        // Bit k: slot k is open.
  int rune_awaken_times = 0;
  FIELDS(pass_layer, free_xunbao_time, rune_jinghua, rune_suipian, magic_crystal, suipian,
         next_free_xunbao_timestamp, rune_slot_open_flag, rune_awaken_times)
};

// A record of the rune bag; type -1 is an empty place.
struct RuneBagRecord {
  int index = 0;
  int type = -1;
  int quality = 0;
  int level = 0;
  FIELDS(index, type, quality, level)
};

struct SCRuneSystemBagInfo {
  static constexpr MessageType kType = MessageBlock::kFuwen + 3;
  RUNE_SYSTEM_INFO_TYPE info_type = {};
  std::vector<RuneBagRecord> bag_list;
  int64_t hunjing_num = 0;  // Crystal a box gave.
  int item_id = 0;          // The box opened.
  FIELDS(info_type, bag_list, hunjing_num, item_id)
};

// The value of awaken_seq that stands for no draw.
inline constexpr int kRuneNoAwakenDraw = 999;

struct SCRuneSystemRuneGridAwakenInfo {
  static constexpr MessageType kType = MessageBlock::kFuwen + 4;
  int awaken_seq = 0;  // From 1 on the wheel.
  int is_need_recalc = 0;
  FIELDS(awaken_seq, is_need_recalc)
};

}  // namespace corvanth
