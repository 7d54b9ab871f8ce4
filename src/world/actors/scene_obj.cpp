#include "world/actors/scene_obj.h"

#include "engine/nodes/sprite.h"
#include "framework/resources/res_path.h"
#include "ui/render_unit.h"
#include "world/actors/boards/name_board.h"
#include "world/scene/game_map_helper.h"

namespace corvanth {

SceneObj::SceneObj(SceneObjType type, std::shared_ptr<BaseVo> vo)
    : obj_type_(type),
      obj_id_(vo->obj_id),
      vo_(std::move(vo)),
      model_([this](AnimateSprite* sprite, AnimateEventType event, int frame) {
        OnMainAnimateCallback(sprite, event, frame);
      }) {}

SceneObj::~SceneObj() { ExpireHandles(); }

void SceneObj::Init(Scene& scene) {
  parent_scene_ = &scene;
  LoadInfoFromVo();
  CreateBoard();
  InitAnimation();
  is_initialised_ = true;
}

void SceneObj::SetLogicPos(TilePos tile) { Place(tile, RenderUnit::LogicToWorld(tile)); }

void SceneObj::SetRealPos(Vec2 world) { Place(RenderUnit::WorldToLogic(world), world); }

// The zone is tested only when the tile changes, so a move inside one tile keeps the look it has;
// then the model follows.
void SceneObj::Place(TilePos tile, Vec2 world) {
  const bool is_new_tile = tile != logic_pos_;
  logic_pos_ = tile;
  real_pos_ = world;
  if (is_new_tile) CheckShadow();
  UpdateModelPos();
  if (is_new_tile && is_initialised_) OnLogicPosChange();
}

// On whole pixels, as the camera is: a fraction would make figures tremble against the screen.
void SceneObj::UpdateModelPos() {
  model_.SetPos({std::round(real_pos_.x), std::round(real_pos_.y)});
}

int SceneObj::GetZone() const {
  const GameMap* map = HandleGameMapHandler().GetGameMap();
  return map ? map->getZoneInfo(logic_pos_.x, logic_pos_.y) : ZONE_TYPE_OPEN;
}

bool SceneObj::IsInBlock() const { return GetZone() == ZONE_TYPE_BLOCK; }

// The plain rule attaches the new board at the model's origin and lifts it only at the next start
// of the main animation; a board swapped while an animation plays would sit on the figure's feet
// until then, so it takes the height the model already has at once.
NameBoard& SceneObj::SetNameBoard(std::unique_ptr<NameBoard> board) {
  if (name_board_) name_board_->RemoveFromParent();
  name_board_ = model_.AttachNode(std::move(board), {}, GRQ_SCENE_OBJ, InnerLayerType::Name);
  SceneObj::SetHeight(height_);
  return *name_board_;
}

// The height is kept as the model gives it; the board alone goes to a whole pixel, as the model
// does, so that its words do not blur between two rows of pixels.
void SceneObj::SetHeight(float height) {
  height_ = height;
  if (name_board_) {
    name_board_->SetHeight(std::round(height_ + name_board_offy_ + object_height_offset_y_));
  }
}

void SceneObj::SetScale(float scale, bool all_layers) {
  if (scale == model_.GetScale()) return;
  model_.SetScale(scale, all_layers);
  SetHeight(model_.GetHeight());
}

void SceneObj::CreateShadow() {
  if (shadow_) return;
  shadow_ = model_.AttachNode(std::make_unique<Sprite>(ResPath::GetScene("shadow")), {}, GRQ_SHADOW,
                              InnerLayerType::Shadow);
}

void SceneObj::SetShadowVisible(bool visible) {
  if (shadow_) shadow_->SetVisible(visible);
}

void SceneObj::CheckShadow() {
  if (!IsNeedCheckShadow() || !HandleGameMapHandler().GetGameMap()) return;
  ShadowChange(GetZone() >= ZoneType::ShadowBegin);
}

void SceneObj::ShadowChange(bool in_shadow) {
  if (in_shadow == is_shadow_) return;
  is_shadow_ = in_shadow;
  SetOpacity(GetZoneOpacity());
}

void SceneObj::ShowSelectRing(int effect_id) {
  model_.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Select,
                                 ResPath::GetEffectAnimPath(effect_id),
                                 {.frame_interval = FrameTime::Effect});
}

void SceneObj::CancelSelect() {
  model_.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Select, {});
}

void SceneObj::OnMainAnimateCallback(AnimateSprite*, AnimateEventType event, int) {
  if (event == AnimateEventType::Start) OnMainAnimateStart();
  if (event == AnimateEventType::Stop) OnMainAnimateStop();
}

}  // namespace corvanth
