#pragma once

#include <string_view>

#include "framework/constants/tab_index.h"
#include "ui/windows/flush_requests.h"

namespace corvanth {

// The boss lobby's tabs, by which it is opened on a kind and its pages are flushed.
namespace BossViewIndex {
inline constexpr int WorldBoss = TabIndex::TabOf(TabIndex::boss_world);
inline constexpr int VipBoss = TabIndex::TabOf(TabIndex::boss_vip);
inline constexpr int DabaoBoss = TabIndex::TabOf(TabIndex::boss_dabao);
inline constexpr int PersonalBoss = TabIndex::TabOf(TabIndex::boss_personal);
inline constexpr int DropRecord = TabIndex::TabOf(TabIndex::boss_drop_record);
inline constexpr int SGBOSS = TabIndex::TabOf(TabIndex::boss_shanggu);
inline constexpr int SYBOSS = TabIndex::TabOf(TabIndex::boss_shenyun);
inline constexpr int KFBoss = TabIndex::TabOf(TabIndex::boss_kuafu);
inline constexpr int ShengYuBoss = TabIndex::TabOf(TabIndex::boss_shengyu);
inline constexpr int KFDropRecord = TabIndex::TabOf(TabIndex::kuafu_drop_record);
}  // namespace BossViewIndex

// The operations of CSCrossBossReq.
namespace KfReqType {
inline constexpr int ALLINFO = 0;
inline constexpr int KILLRECORD = 1;
inline constexpr int DROPRECORD = 2;
inline constexpr int CONCERN = 3;
inline constexpr int UNCONCERN = 4;
}  // namespace KfReqType

// The operations of CSShangGuBossEnterReq.
namespace SgReqType {
inline constexpr int ENTER = 0;
inline constexpr int ALLINFO = 1;
inline constexpr int SINGLEINFO = 2;
inline constexpr int CONCERN = 3;
}  // namespace SgReqType

// The lobby's flush keys besides "all". "jum_info" carries where to go.
struct BossJumpInfo {
  int boss_list_layer = 1;
  int boss_list_index = 1;
};
inline constexpr FlushKey<BossJumpInfo> kBossJumpInfo{"jum_info"};
inline constexpr std::string_view kBossKfScene = "kf_scene";

// Whether a cross server lets the player see the tab.
bool BossTabAllowedOnCrossServer(int index);

}  // namespace corvanth
