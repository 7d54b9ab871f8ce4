#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "base/signal.h"
#include "base/singleton.h"
#include "framework/mirror.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/hua_shen_table.h"
#include "protocol/attribute.h"
#include "protocol/game_enum.h"
#include "protocol/huashen.h"
#include "protocol/huashen_rows.h"

namespace corvanth {

// What the server last said of the transformations and their guardian spirits, with the table's
// look-ups. Transformation ids and spirit ids count from 0.
class HuaShenData : public Singleton<HuaShenData> {
 public:
  static constexpr const char* kSecondCopyLog = "[HuaShenData] attempt to create singleton twice!";
  static constexpr int kSpirits = GameEnum::HUASHEN_SPIRIT_MAX_ID_LIMIT + 1;

  HuaShenData();

  Mirror<SCHuaShenAllInfo> info;            // HuaShenCtrl registers both.
  Mirror<SCHuaShenSpiritInfo> spirit_info;  // The last transformation whose spirits came.

  // Whether levels and activation flags have come.
  bool HasLevelInfo() const;
  const std::vector<HuaShenInfoRow>& GetHuaShenInfoList() const;
  const HuaShenInfoRow* GetInfoRow(int id) const;
  // The model's resource id, from the transformation's monster; 0 for none.
  int GetModelResId(int id) const;
  // The highest id of the table's transformations; -1 when it has none.
  int HighestId() const;
  bool IsActive(int id) const;
  int GetCurHuashenId() const { return info->cur_huashen_id; }
  std::optional<HuaShenLevelInfo> GetLevelInfo(int id) const;
  // The highest level among that transformation's rows; 0 when it has none.
  int GetMaxLevel(int id) const;
  const HuaShenLevelRow* GetCfgByIdAndLevel(int id, int level) const;
  // All 0 when no row matches.
  Attribute GetAttrByIdAndLevel(int id, int level) const;
  // Every transformation's attributes at its current level, added up.
  Attribute GetTotalAttrByIdAndLevel() const;
  // The progress last shown of that transformation, which the level page keeps.
  int GetLevelJinHuaVal(int id) const;
  void SetLevelJinHuaVal(int id, int value);

  // Null until that transformation's spirits have come.
  const HuaShenSpiritRecord* GetHuaShenSpriteCurInfo(int id, int spirit) const;
  const HuaShenSpiritRow* GetHuaShenSpriteCfg(int spirit, int level) const;
  // Every level row of that spirit, in table order.
  std::vector<const HuaShenSpiritRow*> GetHuaShenSpriteAllCfg(int spirit) const;
  // The level past which a spirit has no upgrade: one less than its rows.
  int GetSpiritTopLevel(int spirit) const;

  // After the model has taken in each message.
  Signal<> all_info_changed;
  Signal<> spirit_changed;

 private:
  void SetHuaShenAllInfo(const SCHuaShenAllInfo& msg);
  void SetHuaShenSpritesInfo(const SCHuaShenSpiritInfo& msg);

  static bool IsId(int id) { return id >= 0 && id < GameEnum::HUASHEN_MAX_ID; }

  bool is_init_ = false;  // Whether level_jinhua_val_ was filled from the server.
  std::array<int, GameEnum::HUASHEN_MAX_ID> level_jinhua_val_{};
  std::map<int, std::array<HuaShenSpiritRecord, kSpirits>> spirits_;
  Table<HuaShenTable> table_;
  Scope scope_;
};

}  // namespace corvanth
