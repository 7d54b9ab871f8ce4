#include "features/dungeons/results/result_painting.h"

#include <algorithm>

#include "features/common/model_animate.h"
#include "framework/constants/frame_time.h"
#include "framework/resources/res_path.h"
#include "player/role/role_data.h"

namespace corvanth {

// The paintings of the base professions follow one another from here.
constexpr int kFirstRolePainting = 20000;
// The figure stands on the placeholder's floor, this far above its bottom edge.
constexpr float kFloor = 16;

ModelAnimate& ShowRolePainting(Node& placeholder, float scale) {
  ModelAnimate* painting = nullptr;
  for (const std::unique_ptr<Node>& child : placeholder.Children()) {
    if ((painting = dynamic_cast<ModelAnimate*>(child.get()))) break;
  }
  if (painting == nullptr) {
    painting = &placeholder.Add<ModelAnimate>(ResPath::GetEffectAnimPath);
    painting->SetPosition({placeholder.ContentSize().width / 2, kFloor});
    painting->SetFrameInterval(FrameTime::RoleCreateEffect);
  }
  painting->SetScale(scale);
  // A role not yet told its profession stands as the first.
  painting->Show(kFirstRolePainting + std::max(RoleData::BaseProf(), 1) - 1);
  return *painting;
}

}  // namespace corvanth
