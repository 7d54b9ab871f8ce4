#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/maths.h"
#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/shen_zhuang_table.h"
#include "protocol/equip_shen.h"
#include "protocol/equip_shen_rows.h"

namespace corvanth {

struct HuiZhanRewardItem {
  int item_id = 0;
  int num = 0;
  int is_bind = 0;
  FIELDS(item_id, num, is_bind)
};

// A place or a range of places of the melee's damage ranking, and what it pays.
struct HuiZhanRewardRow {
  int seq = 0;
  Json rank;  // A place as a number, 1, or places as a text such as "2-5" or "11+".
  std::vector<HuiZhanRewardItem> reward_item;
  FIELDS(seq, rank, reward_item)

  // The place or places as players read them; empty for a rank of neither kind.
  std::string RankText() const;
};

// What the server pays from a place down to the next row's place.
struct HuiZhanRankRewardRow {
  int rank = 0;
  std::vector<HuiZhanRewardItem> reward_item;
  FIELDS(rank, reward_item)
};

// A wave of monsters.
struct HuiZhanRefreshRow {
  int monsterid = 0;
  int num = 0;
  FIELDS(monsterid, num)
};

// A tile at which the server may put a monster of a wave.
struct HuiZhanPosRow {
  int posx = 0;
  int posy = 0;
  FIELDS(posx, posy)
};

// The melee's scene, and the five points at which a player enters it.
struct HuiZhanOtherRow {
  int pos1_x = 0;
  int pos1_y = 0;
  int pos2_x = 0;
  int pos2_y = 0;
  int pos3_x = 0;
  int pos3_y = 0;
  int pos4_x = 0;
  int pos4_y = 0;
  int pos5_x = 0;
  int pos5_y = 0;
  int scene_id = 0;
  int time = 0;
  FIELDS(pos1_x, pos1_y, pos2_x, pos2_y, pos3_x, pos3_y, pos4_x, pos4_y, pos5_x, pos5_y, scene_id,
         time)
};

// The rewards window reads only the shown bands; the rest belongs to the server and the hall.
struct HuangChengHuiZhanTable {
  static constexpr TableName kTable{"huangchenghuizhancfg_auto"};
  std::vector<HuiZhanRewardRow> hurt_rank_show;
  std::vector<HuiZhanRankRewardRow> hurt_rank_reward;
  std::vector<HuiZhanRefreshRow> refresh;
  std::vector<HuiZhanPosRow> pos;
  HuiZhanOtherRow other;
  FIELDS(hurt_rank_show, hurt_rank_reward, refresh, pos, other)
};

// One line of the infusion attributes: the value now and what the next level adds.
struct ShenZhuAttrLine {
  std::string attr_name;
  int64_t attr_value = 0;
  int64_t attr_add = 0;
};

enum class AutoBuy { NO = 0, YES = 1 };

// The level or grade after `value`; the top of the type has none, so its lookups find no row.
inline int ShenNextOf(int value) { return ClampToInt(int64_t{value} + 1); }

// The thirteen divine parts as the server last sent them, and the melee's state.
class EquipmentShenData : public Singleton<EquipmentShenData> {
 public:
  static constexpr int SHEN_EQUIP_NUM = 13;

  // EquipmentShenCtrl registers both.
  Mirror<SCShenZhuangInfo> parts;
  Mirror<SCHuangChengHuiZhanInfo> huizhan;
  // The melee's monsters still standing, as the last report gave them; no window asks for it.
  int GetIsOpenActivityType() const { return huizhan->monster_num; }

  // Every part, in index order; a part the server left out stands at zero.
  std::vector<ShenZhuangPart> GetPartList() const;
  // Zeros for a part the server has not named; nothing outside 0 to 12.
  std::optional<ShenZhuangPart> GetEquipData(int part) const;

  const ShenUplevelRow* GetShenzhuangCfg(int part, int level) const;
  const ShenJinjieRow* GetShenzhuangJinJieCfg(int part, int grade) const;
  bool GetIsJinJieMaxLevel(int part, int grade) const;
  const ShenShenzhuRow* GetShenzhuangShenZhuCfg(int part, int level) const;
  std::vector<ShenZhuAttrLine> GetSzAttrListData(int part, int level) const;
  // With `next`, the suit after `suit_id`; suit id 0 then means the first.
  const ShenSuitRow* GetShenSuitCfg(int suit_id, bool next) const;
  // The last suit whose total level the parts' levels reach; 0 for none.
  int GetActSuitId() const;

  // The share of the next grade's blessing gathered, 0 to 1. A zero limit is an empty bar.
  double GetJinJieProgress(int part) const;
  // Attempts in one advance request: the next grade's pack size for an automatic auto-buy.
  int GetJinJieRepeatTimes(int part, AutoBuy auto_buy, bool is_auto) const;

  // 1 when some part can be levelled with what the bag holds.
  int GetEquipWuShuangRemindNum() const;

  const std::vector<HuiZhanRewardRow>& GetHuiZhanReWardAout() const;

 private:
  Table<ShenZhuangTable> table_;
  Table<HuangChengHuiZhanTable> huizhan_table_;
};

}  // namespace corvanth
