#pragma once

#include "framework/tables/table.h"
#include "protocol/mount_lines_rows.h"

namespace corvanth {

// The growth lines' tables. The fight mount, the spirit steed and the spirit wing share one form
// under three names; MountLingChongData reads each by its line.
namespace MountLineTableName {
inline constexpr TableName kMount{"mount_auto"};
inline constexpr TableName kLingChong{"lingchong_auto"};
inline constexpr TableName kFightMount{"fightmount_auto"};
inline constexpr TableName kLingQi{"lingqi_mount_cfg_auto"};
inline constexpr TableName kLingYi{"lingyi_cfg_auto"};
}  // namespace MountLineTableName

struct MountTable : MountSheets {
  static constexpr TableName kTable = MountLineTableName::kMount;
};

struct LingChongTable : LingChongSheets {
  static constexpr TableName kTable = MountLineTableName::kLingChong;
};

}  // namespace corvanth
