#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/singleton.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/wu_jin_shen_yu_table.h"
#include "protocol/common_struct.h"
#include "protocol/infinite_hell.h"

namespace corvanth {

// The layer the player last stood in, which survives changes of scene, and the realm's table.
class InfiniteHellData : public Singleton<InfiniteHellData> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[InfiniteHellData] Attempt to create singleton twice!";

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
