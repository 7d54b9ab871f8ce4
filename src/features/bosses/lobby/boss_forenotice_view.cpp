#include "features/bosses/lobby/boss_forenotice_view.h"

#include "base/format.h"
#include "features/bosses/boss_ctrl.h"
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

const BossListRow* BossForenoticeView::Lookup() const {
  return data_.GetBossInfoByBossId(boss_id_);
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

// In the boss's own ground the role walks; from anywhere else it enters the boss's ground.
void BossForenoticeView::OnGo() {
  // The cross-server and ancient bosses are kept by their own kinds, and need no entry here.
  const BossListRow* entry = Lookup();
  const bool elsewhere = kind_ == BossSceneKind::kCross || kind_ == BossSceneKind::kShangGu;
  if (entry == nullptr && !elsewhere) return;
  const int boss_id = boss_id_;
  if (entry != nullptr && Scene::Instance().GetSceneId() == entry->scene_id()) {
    BossCtrl::Instance().MoveToBoss(boss_id);
  } else {
    switch (kind_) {
      case BossSceneKind::kWorld:
        BossCtrl::SendWorldBossReq(BossReqType::ENTER, boss_id);
        break;
      case BossSceneKind::kDabao:
        if (entry) BossCtrl::SendDongKuBossReq(BossReqType::ENTER, entry->layer, boss_id);
        break;
      case BossSceneKind::kVip:
        if (entry) BossCtrl::SendVipBossReq(BossReqType::ENTER, entry->layer, boss_id);
        break;
      case BossSceneKind::kCross:
        ActivitySeams::Instance().cross_start(ACTIVITY_TYPE::KF_BOSS, layer_);
        break;
      case BossSceneKind::kShangGu:
        BossCtrl::SendShangGuBossReq(BossReqType::ENTER, layer_, boss_id);
        break;
      default:
        break;  // The sacred grounds are entered from their page.
    }
  }
  Close();
}

void BossForenoticeView::ReleaseCallBack() {}

}  // namespace corvanth
