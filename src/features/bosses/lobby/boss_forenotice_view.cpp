#include "features/bosses/lobby/boss_forenotice_view.h"

#include <optional>

#include "base/format.h"
#include "features/bosses/boss_api.h"
#include "features/bosses/boss_data.h"
#include "features/bosses/boss_follow.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/activity/activity_seams.h"
#include "protocol/activity_type.h"
#include "world/scene/scene.h"

namespace corvanth {

BossForenoticeView::BossForenoticeView(BossData& data)
    : XuiBaseView(
          {.config_tab = {{"boss_lobby_ui_cfg", "layout_forenotice"}},
           .texture_path_list = {"res/xui/boss.png", "res/xui/guide.png", "res/xui/boss_two.png"},
           .is_modal = true,
           .is_any_click_close = true,
           .align = {1, 0.58},
           .offset = {-20, 0}}),
      data_(data) {}

BossForenoticeView::~BossForenoticeView() = default;

void BossForenoticeView::SetShowData(int kind, int layer, int boss_id) {
  kind_ = kind;
  layer_ = layer;
  boss_id_ = boss_id;
  big_icon_ = 0;
  boss_level_ = 0;
  boss_name_.clear();
  if (const BossListRow* entry = Lookup()) {
    big_icon_ = entry->row.big_icon;
    boss_level_ = entry->boss_level;
    boss_name_ = entry->boss_name;
  }
  Flush();
}

// The boss of a notice may stand in any of the three lists.
const BossListRow* BossForenoticeView::Lookup() const {
  if (const BossListRow* entry = data_.GetBossInfoByBossId(boss_id_)) return entry;
  if (const BossListRow* entry = data_.GetCrossBossInfoByBossId(boss_id_)) return entry;
  return data_.GetSGAllBossByBossId(boss_id_);
}

void BossForenoticeView::LoadCallBack(int, int) {
  OnClick("btn_forenotice_go", [this] { OnGo(); });
}

void BossForenoticeView::OnFlush(const FlushRequests&, int) {
  const bool known = !boss_name_.empty();
  Text("lbl_boss_name").Set(known ? BossNameWithLevel(boss_name_, boss_level_) : "");
  Show("img_boss_head", known);
  if (const MonsterRow* monster = BossData::GetMonsterInfo(boss_id_)) {
    Image("img_boss_head").SetPicture(ResPath::GetBoss(Format("boss_%d", monster->small_icon)));
  }
}

// In a ground of the notice's kind the role walks to the boss's spot; from anywhere else it enters
// the boss's ground. The spot is the boss's only in the boss's own scene: in another layer of the
// same kind the walk would end on an empty place, so there the role stays where it is and the
// notice closes. A boss that no list knows leaves the notice open.
void BossForenoticeView::OnGo() {
  const BossListRow* entry = Lookup();
  if (entry == nullptr) return;
  const int boss_id = boss_id_;
  const std::optional<SceneType> ground = BossData::GetSceneTypeOfKind(kind_);
  if (ground && Scene::Instance().GetSceneType() == *ground) {
    boss::MoveToBoss(boss_id);
  } else {
    switch (kind_) {
      case BossSceneKind::kWorld:
        boss::SendWorldBossReq(BossReqType::ENTER, boss_id);
        break;
      case BossSceneKind::kDabao:
        boss::SendDongKuBossReq(BossReqType::ENTER, entry->layer, boss_id);
        break;
      case BossSceneKind::kVip:
        boss::SendVipBossReq(BossReqType::ENTER, entry->layer, boss_id);
        break;
      case BossSceneKind::kCross:
        ActivitySeams::Instance().cross_start(ACTIVITY_TYPE::KF_BOSS, layer_);
        break;
      case BossSceneKind::kShangGu:
        boss::SendShangGuBossReq(BossReqType::ENTER, layer_, boss_id);
        break;
      default:
        break;  // The sacred grounds are entered from their page.
    }
  }
  Close();
}

// A released notice is forgotten: the next one is told in full before the window shows again.
void BossForenoticeView::ReleaseCallBack() {
  kind_ = -1;
  layer_ = 0;
  boss_id_ = 0;
  big_icon_ = 0;
  boss_level_ = 0;
  boss_name_.clear();
}

}  // namespace corvanth
