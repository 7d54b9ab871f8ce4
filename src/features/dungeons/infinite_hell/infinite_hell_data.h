#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "protocol/common_struct.h"
#include "protocol/infinite_hell.h"

namespace corvanth {

struct WuJinShenYuOtherRow {
  int ticket_id = 0;  // The item that entering a layer takes.
  FIELDS(ticket_id)
};

// One layer of the endless realm.
struct WuJinBossSceneRow {
  int boss_layer = 0;
  std::string scene_name;
  std::vector<ItemDataWrapper> reward_item;  // From 0; at most three.
  int consum_tickets_num = 0;
  int boss_pos_x = 0;  // Logic tiles.
  int boss_pos_y = 0;
  FIELDS(boss_layer, scene_name, reward_item, consum_tickets_num, boss_pos_x, boss_pos_y)
};

struct WuJinShenYuTable {
  static constexpr TableName kTable{"wujinshenyu_auto"};
  std::vector<WuJinShenYuOtherRow> other;
  std::vector<WuJinBossSceneRow> wujin_boss_scene_cfg;
  FIELDS(other, wujin_boss_scene_cfg)
};

// The layer the player last stood in, which survives changes of scene, and the realm's table.
class InfiniteHellData : public Singleton<InfiniteHellData> {
 public:
  // The record: empty until the first message, then the last one's three fields.
  struct SceneInfo {
    std::optional<int> cur_level;
    int boss_status = 0;  // 1 while the boss lives.
    int boss_id = 0;
  };

  void SetWuJinShenYuSceneInfo(const SCWuJinShenYuSceneInfo& info);
  const SceneInfo& GetWuJinShenYuSceneInfo() const { return scene_info_; }
  // Row 1 of the other sheet, or null.
  const WuJinShenYuOtherRow* GetWuJinShenYuOtherCfg() const;
  const WuJinBossSceneRow* GetWuJinShenYuCfgByBossLayer(int layer) const;

 private:
  SceneInfo scene_info_;
  Table<WuJinShenYuTable> table_;
};

}  // namespace corvanth
