#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "base/seam.h"
#include "protocol/role_vo.h"
#include "protocol/scene_vo.h"
#include "world/scene/scene_registry.h"

namespace corvanth {

class Monster;
class Robert;
class Role;
class Scene;

// Makes the scene's objects from their records. Each creation answers null when nothing was made,
// as when the id is taken.
class ObjectFactory {
 public:
  using Maker = std::function<std::unique_ptr<SceneObj>(std::shared_ptr<BaseVo>)>;

  explicit ObjectFactory(Scene& scene);

  // Names the class of a kind, and the record that its constructor takes.
  template <typename T, typename Vo>
  Token RegisterClass(SceneObjType type) {
    return RegisterMaker(type, [](std::shared_ptr<BaseVo> vo) -> std::unique_ptr<SceneObj> {
      if constexpr (std::is_constructible_v<T, Vo>) {
        return std::make_unique<T>(std::move(static_cast<Vo&>(*vo)));
      } else {
        return std::make_unique<T>(std::static_pointer_cast<Vo>(std::move(vo)));
      }
    });
  }
  Token RegisterMaker(SceneObjType type, Maker make) { return makers_.Register(type, make); }

  // The record must be of the kind's own type. A client record without an id is given one.
  SceneObj* CreateObj(std::shared_ptr<BaseVo> vo, SceneObjType type);
  SceneObj* CreateClientObj(std::shared_ptr<BaseVo> vo, SceneObjType type);

  Role* CreateRole(const RoleVo& vo);
  Robert* CreateRobert(const RoleVo& vo);
  Monster* CreateMonster(const MonsterVo& vo);
  SceneObj* CreateGather(const GatherVo& vo);
  SceneObj* CreateServerEffect(const ServerEffectVo& vo);
  SceneObj* CreateEventObj(const EventVo& vo);
  SceneObj* CreateNpc(const NpcVo& vo);
  SceneObj* CreateDoor(const DoorVo& vo);
  SceneObj* CreateDecoration(const DecorationVo& vo);
  // Refused while the deliverer's effects are shielded, or another's while memory is short.
  SceneObj* CreateEffectObj(std::shared_ptr<BaseVo> vo, int deliverer_obj_id);

  // Drops wait their turn, so that a shower of loot does not stall a frame.
  void CreateFallItem(const FallItemVo& vo);
  void DeleteNotCreatedFallObj(int obj_id);
  void ForgetWaitingDrops();

  // Gives a role the icons that its record means in this type of scene.
  void SceneSpecialHandler(Role& role);

 private:
  SceneObj* Create(ObjSide side, std::shared_ptr<BaseVo> vo, SceneObjType type);
  void Welcome(Role& role);
  void CreateNextFallItem();

  Scene& scene_;
  Registry<SceneObjType, Maker> makers_{"makers"};
  std::deque<FallItemVo> fallitem_vo_list_;
  Token drop_timer_;
  Scope scope_;
};

}  // namespace corvanth
