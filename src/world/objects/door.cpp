/*
 * Draws a portal from its DoorVo, with a name board above it when the door has a name.
 */
#include "world/objects/door.h"

#include "framework/constants/frame_time.h"
#include "framework/resources/res_path.h"
#include "world/actors/boards/name_board.h"

namespace corvanth {
namespace {

// One below the value other scene objects are drawn with, so that figures walking over the portal
// appear on top of it.
constexpr int kUnderWalkers = GRQ_SCENE_OBJ - 1;
constexpr float kPortalScale = 2;
constexpr float kNameHeight = 80;

}  // namespace

Door::Door(std::shared_ptr<DoorVo> vo) : SceneObj(SceneObjType::Door, std::move(vo)) {}

void Door::LoadInfoFromVo() {
  SetLogicPos(GetVo().Tile());
  name_ = GetVo().name;
}

void Door::CreateBoard() {
  // A door with an empty name gets no board at all.
  if (!name_.empty()) SetNameBoard(std::make_unique<NameBoard>(name_)).SetHeight(kNameHeight);
}

void Door::InitAnimation() {
  GetModel().ChangeLayerResFrameAnim(kUnderWalkers, InnerLayerType::Main,
                                     ResPath::GetDoorAnimPath(),
                                     {.frame_interval = FrameTime::Door, .scale = kPortalScale});
}

}  // namespace corvanth
