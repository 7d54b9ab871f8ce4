#include "features/arenas/kuafu_onevone/kf_field_head_panel.h"

#include <optional>

#include "base/timers.h"
#include "features/arenas/kuafu_onevone/kuafu_onevone_ctrl.h"
#include "framework/time_ctrl.h"
#include "world/actors/main_role.h"
#include "world/actors/role.h"
#include "world/scene/scene.h"

namespace corvanth {

// The older delay started the count-down without asking whether the panel was still open, so a
// panel closed in between still sent its ready. The start waits with the panel's close here.
void KfFieldHeadPanel::SetPrepareTime(double time) {
  if (time <= 0) return;
  prepare_time_ = time;
  prepare_count_down_ = {};
  const double delay = prepare_time_ - 5 - TimeCtrl::GetServerTime();
  prepare_start_ = {};
  UntilClose() += GlobalTimerQuest::AddDelayTimer(
      [this] { StartPrepareCountDown([this] { PrepareCompare(); }); }, std::max(0.0, delay));
}

void KfFieldHeadPanel::PrepareCompare() { KuafuOnevoneCtrl::SendCross1v1FightReady(); }

// The opponent is whichever other role stands in the scene.
void KfFieldHeadPanel::Update() {
  const Scene& scene = Scene::Instance();
  const int main_obj = scene.GetMainRole().GetObjId();
  for (size_t k = 0; k < user_list_.size() && k < kFighters; ++k) {
    const SceneObj* obj = scene.GetObjectByObjId(user_list_[k].obj_id);
    if (obj == nullptr) {
      for (Role& role : scene.GetRoleList()) {
        if (role.GetObjId() != main_obj) obj = &role;
      }
    }
    if (const std::optional<double> percent = LifeOf(obj)) SetLife(static_cast<int>(k), *percent);
  }
}

}  // namespace corvanth
