#pragma once

#include <memory>
#include <string>

#include "base/handle.h"
#include "protocol/base_vo.h"
#include "protocol/scene_obj_type.h"
#include "world/scene/draw_obj.h"

namespace corvanth {

class NameBoard;
class Scene;
class Sprite;

// The base of everything that stands in a scene. The scene makes it, calls Init once and Update
// every frame, and deletes it; anyone else keeps a Handle or the object id.
class SceneObj : public Trackable {
 public:
  // The object id is the record's. A subclass hides GetVo with one that has its record's type.
  SceneObj(SceneObjType type, std::shared_ptr<BaseVo> vo);
  virtual ~SceneObj();

  // LoadInfoFromVo, CreateBoard and InitAnimation, in that order.
  void Init(Scene& scene);
  virtual void Update(double /*now*/, double /*elapsed*/) {}

  SceneObjType GetType() const { return obj_type_; }
  int GetObjId() const { return obj_id_; }
  void SetObjId(int obj_id) { obj_id_ = obj_id; }
  const std::string& GetName() const { return name_; }
  BaseVo& GetVo() const { return *vo_; }
  DrawObj& GetModel() { return model_; }
  const DrawObj& GetModel() const { return model_; }
  // Null before Init.
  Scene* GetParentScene() const { return parent_scene_; }
  // Bindings and timers that end with the object.
  Scope& GetScope() { return scope_; }

  virtual bool IsCharacter() const { return false; }
  virtual bool IsRole() const { return false; }
  virtual bool IsMainRole() const { return false; }
  virtual bool IsMonster() const { return false; }
  virtual bool IsBoss() const { return false; }
  // The effect to play where the object is deleted; 0 for none.
  virtual int GetDeleteEffectResId() const { return 0; }

  // ---- Place ----

  TilePos GetLogicPos() const { return logic_pos_; }
  Vec2 GetRealPos() const { return real_pos_; }
  // At the tile's centre. The plain rule would keep a fractional tile as it was given; tiles here
  // are whole, because every tile that reaches an object (messages, tables, paths) is whole, and a
  // caller with a fraction floors it first, which puts the object on the same centre.
  void SetLogicPos(TilePos tile);
  void SetRealPos(Vec2 world);
  int GetLocalZOrder() const { return model_.GetLocalZOrder(); }
  bool IsInBlock() const;
  // The zone code of its tile; 0 without a map.
  int GetZone() const;

  // ---- Look ----

  NameBoard* GetNameBoard() const { return name_board_.Get(); }
  NameBoard& SetNameBoard(std::unique_ptr<NameBoard> board);
  // The height of the model, which the boards stand on.
  virtual void SetHeight(float height);
  float GetHeight() const { return height_; }
  void SetScale(float scale, bool all_layers = false);
  void SetOpacity(int opacity) { model_.SetOpacity(opacity); }

  void CreateShadow();
  Sprite* GetShadow() const { return shadow_.Get(); }
  void SetShadowVisible(bool visible);
  // An object in a shadow zone of the map is half transparent.
  void CheckShadow();
  void ShadowChange(bool in_shadow);
  bool GetIsInShadow() const { return is_shadow_; }
  int GetZoneOpacity() const { return is_shadow_ ? 127 : 255; }

  // ---- Taps ----

  virtual bool CanClick() const { return true; }
  virtual bool IsClick(Vec2 world) const { return CanClick() && model_.IsClick(world); }
  virtual void OnClick() {}
  virtual void CancelSelect();

  void OnMainAnimateCallback(AnimateSprite* sprite, AnimateEventType event, int frame = 0);

 protected:
  virtual void LoadInfoFromVo() {}
  virtual void CreateBoard() {}
  virtual void InitAnimation() {}
  virtual void OnMainAnimateStart() { SetHeight(model_.GetHeight()); }
  virtual void OnMainAnimateStop() {}
  virtual void UpdateModelPos();
  // Not for the placing that Init does.
  virtual void OnLogicPosChange() {}
  virtual bool IsNeedCheckShadow() const { return false; }

  void ShowSelectRing(int effect_id);

  std::string name_;
  float name_board_offy_ = 38;
  float object_height_offset_y_ = 0;  // Lifts every board.

 private:
  void Place(TilePos tile, Vec2 world);

  SceneObjType obj_type_;
  int obj_id_;
  std::shared_ptr<BaseVo> vo_;
  Scene* parent_scene_ = nullptr;
  TilePos logic_pos_;
  Vec2 real_pos_;
  float height_ = 0;
  bool is_shadow_ = false;
  bool is_initialised_ = false;
  DrawObj model_;
  Handle<NameBoard> name_board_;
  Handle<Sprite> shadow_;
  Scope scope_;
};

}  // namespace corvanth
