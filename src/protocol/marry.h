#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/common_struct.h"
#include "protocol/message.h"
#include "protocol/message_blocks.h"

namespace corvanth {

// What a marriage operation asks for; the parameters of each are given beside it.
namespace QINGYUAN_OPERA_TYPE {
inline constexpr int QINGYUAN_OPERA_TYPE_WEDDING_YUYUE = 0;  // Slot seq.
// Slot seq, 1: the lover agrees to the slot booked.
inline constexpr int QINGYUAN_OPERA_TYPE_WEDDING_YUYUE_RESULT = 1;
inline constexpr int QINGYUAN_OPERA_TYPE_WEDDING_INVITE_GUEST = 2;  // Guest role id.
inline constexpr int QINGYUAN_OPERA_TYPE_WEDDING_REMOVE_GUEST = 3;  // Guest role id.
inline constexpr int QINGYUAN_OPERA_TYPE_WEDDING_BUY_GUEST_NUM = 4;
inline constexpr int QINGYUAN_OPERA_TYPE_WEDDING_GET_YUYUE_INFO = 5;
inline constexpr int QINGYUAN_OPERA_TYPE_WEDDING_GET_ROLE_INFO = 6;
inline constexpr int QINGYUAN_OPERA_TYPE_WEDDING_YUYUE_FLAG = 7;
inline constexpr int QINGYUAN_OPERA_TYPE_LOVER_INFO_REQ = 8;
inline constexpr int QINGYUAN_OPERA_TYPE_LOVER_TITLE_INFO = 9;
inline constexpr int QINGYUAN_OPERA_TYPE_FETCH_LOVER_TITLE = 10;  // Title row index.
inline constexpr int QINGYUAN_OPERA_TYPE_BUY_AND_PUTON_EQUIP = 11;
// param1: the lover whose ask it answers; 0 for an entry of the player's own.
inline constexpr int QINGYUAN_OPERA_TYPE_BUY_QINGYUAN_FB = 12;
inline constexpr int QINGYUAN_OPERA_TYPE_BUY_QINGYUAN_FB_REQ = 13;
}  // namespace QINGYUAN_OPERA_TYPE

// What an SCQingYuanAllInfo tells.
namespace QINGYUAN_INFO_TYPE {
// param_ch1 marriage type, param_ch2 weddings left, param_ch3 state, param_ch4 booked slot or -1.
inline constexpr int QINGYUAN_INFO_TYPE_ROLE_INFO = 0;
inline constexpr int QINGYUAN_INFO_TYPE_GET_BLESSING = 1;        // param2: the blessing item.
inline constexpr int QINGYUAN_INFO_TYPE_BAITANG_RET = 2;         // The lover asks to bow.
inline constexpr int QINGYUAN_INFO_TYPE_WEDDING_YUYUE_FLAG = 3;  // param2: a bit per slot booked.
inline constexpr int QINGYUAN_INFO_TYPE_YUYUE_RET = 4;  // param_ch1: the slot the lover booked.
inline constexpr int QINGYUAN_INFO_TYPE_YUYUE_POPUP = 5;
inline constexpr int QINGYUAN_OPERA_TYPE_BUY_QINGYUAN_FB_RET = 6;  // param2: the lover who asks.
inline constexpr int QINGYUAN_INFO_TYPE_YUYUE_SUCC = 7;
inline constexpr int QINGYUAN_INFO_TYPE_LOVER_INFO = 8;        // param_ch1: the lover's prof.
inline constexpr int QINGYUAN_INFO_TYPE_LOVER_TITLE_INFO = 9;  // param2: a bit per title fetched.
inline constexpr int QINGYUAN_INFO_TYPE_REQ_LOVER_BUY_LOVE_BOX = 10;
inline constexpr int QINGYUAN_INFO_TYPE_WEDDING_BEGIN_NOTICE = 11;
}  // namespace QINGYUAN_INFO_TYPE

// The steps of the road to a wedding, in `param_ch3` of the role information.
namespace MARRY_STATE {
inline constexpr int PROPOSE = 0;
inline constexpr int BOOK = 1;
inline constexpr int INVITE = 2;
inline constexpr int BANQUET = 3;
}  // namespace MARRY_STATE

namespace MarriageSeekingType {
inline constexpr int MARRIAGE_SEEKING_TYPE_INFO = 1;
inline constexpr int MARRIAGE_SEEKING_TYPE_INSERT = 2;
}  // namespace MarriageSeekingType

struct CSMarryReq {
  static constexpr MessageType kType = MessageBlock::kMarry + 1;
  int marry_type = 0;
  int64_t target_uid = 0;
  FIELDS(marry_type, target_uid)
};

// The answer to a proposal: the proposal's type and proposer, and 1 to accept.
struct CSMarryRet {
  static constexpr MessageType kType = MessageBlock::kMarry + 2;
  int marry_type = 0;
  int64_t req_uid = 0;
  int is_accept = 0;
  FIELDS(marry_type, req_uid, is_accept)
};

struct CSQingyuanReqEquipInfo {
  static constexpr MessageType kType = MessageBlock::kMarry + 3;
  FIELDS()
};

struct CSQingyuanReqInfo {
  static constexpr MessageType kType = MessageBlock::kMarry + 4;
  FIELDS()
};

struct CSQingyuanDivorceReqCS {
  static constexpr MessageType kType = MessageBlock::kMarry + 5;
  FIELDS()
};

// Tells the server that the player seeks a spouse.
struct CSMarrySeekingReq {
  static constexpr MessageType kType = MessageBlock::kMarry + 6;
  FIELDS()
};

struct CSQingYuanOperaReq {
  static constexpr MessageType kType = MessageBlock::kMarry + 7;
  int opera_type = 0;
  int64_t param1 = 0;
  int64_t param2 = 0;
  FIELDS(opera_type, param1, param2)
};

// To the role proposed to.
struct SCMarryReqRoute {
  static constexpr MessageType kType = MessageBlock::kMarry + 51;
  int marry_type = 0;
  int64_t req_uid = 0;
  std::string GameName;
  FIELDS(marry_type, req_uid, GameName)
};

// To everyone near a couple just married: the flowers that fall.
struct SCMarrySpecialEffect {
  static constexpr MessageType kType = MessageBlock::kMarry + 52;
  int marry_type = 0;
  FIELDS(marry_type)
};

// A ring of the lover's: only its item id shows.
struct LoverRing {
  int equip_id = 0;
  FIELDS(equip_id)
};

// The rings by slot 0 to 3; `param.param1` of one is its experience toward the next star.
struct SCQingyuanEquipInfo {
  static constexpr MessageType kType = MessageBlock::kMarry + 53;
  std::vector<ItemDataWrapper> equip_data_list;
  int64_t need_cost_gold = 0;
  std::vector<LoverRing> equip_lover_data_list;
  FIELDS(equip_data_list, need_cost_gold, equip_lover_data_list)
};

// The couple dungeon's entries used and bought today.
struct SCQingyuanInfo {
  static constexpr MessageType kType = MessageBlock::kMarry + 54;
  int join_fb_times = 0;
  int buy_fb_join_times = 0;
  int self_buy_jion_fb_times = 0;
  int lover_buy_fb_times = 0;
  FIELDS(join_fb_times, buy_fb_join_times, self_buy_jion_fb_times, lover_buy_fb_times)
};

// A role's lover changed; `lover_uid` 0 after a divorce.
struct SCRoleMarryInfoChange {
  static constexpr MessageType kType = MessageBlock::kMarry + 55;
  int obj_id = 0;
  int64_t lover_uid = 0;
  std::string lover_name;
  int64_t last_marry_time = 0;
  FIELDS(obj_id, lover_uid, lover_name, last_marry_time)
};

// When the next spouse-seeking notice is allowed, in server seconds.
struct SCMarrySeekingReq {
  static constexpr MessageType kType = MessageBlock::kMarry + 56;
  int64_t cd_end_time = 0;
  FIELDS(cd_end_time)
};

// One message for many small things, told apart by `info_type` (QINGYUAN_INFO_TYPE).
struct SCQingYuanAllInfo {
  static constexpr MessageType kType = MessageBlock::kMarry + 57;
  int info_type = 0;
  int param_ch1 = 0;
  int param_ch2 = 0;
  int param_ch3 = 0;
  int param_ch4 = 0;
  int64_t param2 = 0;
  std::string role_name;
  FIELDS(info_type, param_ch1, param_ch2, param_ch3, param_ch4, param2, role_name)
};

struct WeddingGuest {
  std::string name;
  int64_t user_id = 0;
  FIELDS(name, user_id)
};

// The couple's own wedding: its type, slot and guests.
struct SCQingYuanWeddingAllInfo {
  static constexpr MessageType kType = MessageBlock::kMarry + 58;
  int64_t role_id = 0;
  int64_t lover_role_id = 0;
  int wedding_type = 0;
  int has_invite_guests_num = 0;
  int can_invite_guest_num = 0;
  int wedding_yuyue_seq = -1;
  int count = 0;
  std::vector<WeddingGuest> guests_list;
  FIELDS(role_id, lover_role_id, wedding_type, has_invite_guests_num, can_invite_guest_num,
         wedding_yuyue_seq, count, guests_list)
};

// The banquet being held now.
struct SCHunYanCurWeddingAllInfo {
  static constexpr MessageType kType = MessageBlock::kMarry + 59;
  int64_t role_id = 0;
  std::string role_name;
  int64_t lover_role_id = 0;
  std::string lover_role_name;
  int role_prof = 0;
  int lover_role_prof = 0;
  int cur_wedding_seq = -1;
  int wedding_index = 0;
  int count = 0;
  std::vector<int64_t> guests_uid;
  FIELDS(role_id, role_name, lover_role_id, lover_role_name, role_prof, lover_role_prof,
         cur_wedding_seq, wedding_index, count, guests_uid)
};

// Those who ask the couple for a place at their banquet.
struct SCWeddingApplicantInfo {
  static constexpr MessageType kType = MessageBlock::kMarry + 60;
  std::vector<WeddingGuest> applicant_list;
  FIELDS(applicant_list)
};

// The player at the banquet. `is_baitang` 1 while the couple bows.
struct SCWeddingRoleInfo {
  static constexpr MessageType kType = MessageBlock::kMarry + 61;
  int wedding_liveness = 0;
  int is_baitang = 0;
  int is_in_red_bag_fulsh_time = 0;
  int has_gather_num = 0;
  int has_gather_red_bag = 0;
  int64_t total_exp = 0;
  FIELDS(wedding_liveness, is_baitang, is_in_red_bag_fulsh_time, has_gather_num, has_gather_red_bag,
         total_exp)
};

// ---- Keepsakes, entries and spouse seeking that no window of the client asks for yet ----

// Takes the ring off a slot (0 to 3).
struct CSQingyuanTakeOffEquip {
  static constexpr MessageType kType = MessageBlock::kMarry + 90;
  int equip_index = 0;
  FIELDS(equip_index)
};

// Buys one more entry to the couple dungeon today.
struct CSQingyuanBuyJoinTimes {
  static constexpr MessageType kType = MessageBlock::kMarry + 91;
  FIELDS()
};

// Asks for the lover's love value.
struct CSQingyuanMateValueQuery {
  static constexpr MessageType kType = MessageBlock::kMarry + 92;
  FIELDS()
};

// `type` of MarriageSeekingType: INFO asks for the board, INSERT puts the player on it with the
// notice.
struct CSMarriageSeekingInfo {
  static constexpr MessageType kType = MessageBlock::kMarry + 93;
  int type = MarriageSeekingType::MARRIAGE_SEEKING_TYPE_INFO;
  std::string marriage_seeking_notice;
  FIELDS(type, marriage_seeking_notice)
};

// A message without the value leaves the one known before.
struct SCQingyuanMateValueSend {
  static constexpr MessageType kType = MessageBlock::kMarry + 95;
  std::optional<int64_t> mate_qingyuan_value;
  FIELDS(mate_qingyuan_value)
};

// One who seeks a spouse; `time_stamp` is when the notice went up, in server seconds.
struct MarriageSeekingEntry {
  int64_t role_id = 0;
  std::string gamename;
  int sex = 0;
  int level = 0;
  int is_online = 0;
  int64_t time_stamp = 0;
  std::string marriage_seeking_notice;
  FIELDS(role_id, gamename, sex, level, is_online, time_stamp, marriage_seeking_notice)
};

// The spouse-seeking board.
struct SCMarriageSeekingInfo {
  static constexpr MessageType kType = MessageBlock::kMarry + 96;
  std::vector<MarriageSeekingEntry> marriage_seeking_list;
  FIELDS(marriage_seeking_list)
};

}  // namespace corvanth
