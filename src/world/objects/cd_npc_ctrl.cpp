#include "world/objects/cd_npc_ctrl.h"

#include "base/timers.h"
#include "engine/nodes/sprite.h"
#include "framework/resources/res_path.h"
#include "world/actors/actor_services.h"
#include "world/actors/scene_obj.h"

namespace corvanth {
namespace {

std::string PaintingPath(int number) {
  return ResPath::GetPainting(Format("advertisement_%d", number), true);
}

}  // namespace

void CdNpcCtrl::AddModel(SceneObj& board) {
  DrawObj& model = board.GetModel();
  // The painting hangs on the front of the board, so it takes the layer just over the board's
  // animation: layer 0 lies under every piece of a figure here and would hide it behind the board.
  Sprite& painting = model.AttachNode(std::make_unique<Sprite>(PaintingPath(1)), {0, 65},
                                      GRQ_SCENE_OBJ, InnerLayerType::Main + 1);
  painting.SetName("advertisement");
  if (const int count = table_->other.ad_number; count > 1) {
    auto show_next = [&painting, count, ad_img_id = 1]() mutable {
      ad_img_id = ad_img_id % count + 1;
      painting.SetPicture(PaintingPath(ad_img_id));
    };
    painting.GetScope() += GlobalTimerQuest::AddRunQuest(show_next, table_->other.play_time);
  }
  model.SetVisible(!ActorServices::Instance().is_story_playing());
}

REGISTER_CONTROLLER(CdNpcCtrl);

}  // namespace corvanth
