#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "base/seam.h"
#include "base/singleton.h"
#include "protocol/scene_obj_type.h"
#include "protocol/scene_type.h"

namespace corvanth {

class Monster;
class Role;
class SceneObj;
struct GatherVo;
struct RoleVo;

enum class GUAI_JI_TYPE { NOT, MONSTER, ROLE };
enum class SelectType { All, Friend, Enemy };

// Yes, or no with perhaps a reason to show the player.
struct Verdict {
  bool yes = false;
  std::string reason = {};

  explicit operator bool() const { return yes; }
};

// One stretch of the text on a name board.
struct NameBoardEntry {
  Color color;
  std::string text;
  std::optional<int> sex = {};
};
using NameBoardText = std::vector<NameBoardEntry>;

// The rules that depend on the type of scene. One object lives for one scene.
class BaseSceneLogic {
 public:
  BaseSceneLogic() = default;
  BaseSceneLogic(const BaseSceneLogic&) = delete;
  virtual ~BaseSceneLogic() = default;

  void SetSceneType(SceneType type) { scene_type_ = type; }
  SceneType GetSceneType() const { return scene_type_; }

  // ---- Life ----

  virtual void Enter(SceneType /*old_type*/, SceneType /*new_type*/) {}
  virtual void Out(SceneType /*old_type*/, SceneType /*new_type*/) {}
  virtual void Update(double /*now*/, double /*elapsed*/) {}

  // ---- Friend and foe ----

  bool IsFriend(const SceneObj& object, const Role& self) const { return !IsEnemy(object, self); }
  virtual Verdict IsEnemy(const SceneObj& object, const Role& self) const;
  virtual bool IsRoleEnemy(const Role& other, const Role& self) const;
  virtual bool IsMonsterEnemy(const Monster&, const Role& /*self*/) const { return true; }
  SceneObj* SelectObj(SelectType type, const Role& self) const;
  // Reacts to a chosen object.
  virtual void SelectTargetObj(SceneObj&, bool /*is_auto*/) {}

  // ---- Permissions ----

  virtual bool CanMove() const { return true; }
  virtual bool CanUseHpDrug() const { return true; }
  bool IsCanEnterScene(int scene_id, bool show_tip) const;

  // ---- Boards and looks ----

  virtual NameBoardText GetRoleNameBoardText(const RoleVo& role) const;
  virtual NameBoardText GetGuildNameBoardText(const RoleVo& role) const;
  NameBoardText GetLoverNameBoardText(const RoleVo& role) const;
  virtual NameBoardText GetGatherSpecialText(const GatherVo&) const { return {}; }
  virtual std::optional<int> GetGatherSpecialRes(const GatherVo&) const { return {}; }
  // For an arena that stands soul boys in fixed places.
  virtual void SetSoulBoyPosition(Role&) {}

  // ---- Automatic movement and battle ----

  // Brings the main role to a tile of any scene, on foot or by flying shoe.
  virtual void FlyToPos(TilePos, int /*scene_id*/, SceneObjType /*target*/,
                        bool /*clear_operate*/) {}
  virtual bool GetIsInForbidFlyScene() const { return scene_type_ != SceneType::Common; }
  // Carries on with a pending movement, a moment later.
  void CheckOperateCahche() {}
  // Walks the main role to within `distance` tiles of the object, and acts on it there.
  virtual void MoveToObj(SceneObj&, bool /*is_auto*/, int /*distance*/) {}
  // The main role has reached the end of its path.
  virtual void ArriveOperate() {}
  GUAI_JI_TYPE GetGuaiJiType() const { return guai_ji_type_; }
  bool GetIsGuaiJiing() const { return guai_ji_type_ != GUAI_JI_TYPE::NOT; }
  virtual void SetGuaiJi(GUAI_JI_TYPE type) { guai_ji_type_ = type; }

 private:
  SceneType scene_type_ = SceneType::Common;
  GUAI_JI_TYPE guai_ji_type_ = GUAI_JI_TYPE::NOT;
};

// Which class of logic serves which type of scene. A type without one gets the base.
class SceneLogic : public Singleton<SceneLogic> {
 public:
  using Maker = std::function<std::unique_ptr<BaseSceneLogic>()>;

  // scope_ += SceneLogic::Register<TowerSceneLogic>(SceneType::Fb_Welkin);
  template <typename Logic>
  static Token Register(SceneType type) {
    return Instance().makers_.Register(type, [] { return std::make_unique<Logic>(); });
  }

  static std::unique_ptr<BaseSceneLogic> Create(SceneType type);

 private:
  Registry<SceneType, Maker> makers_;
};

}  // namespace corvanth
