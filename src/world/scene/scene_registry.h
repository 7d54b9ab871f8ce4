#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/signal.h"
#include "protocol/scene_obj_type.h"
#include "world/scene/map_move_obj.h"
#include "world/scene/obj_list.h"

namespace corvanth {

// Server objects are those that messages name. A few objects with client ids count among them.
enum class ObjSide { kServer, kClient };

// Owns the objects of the scene.
class SceneRegistry {
 public:
  static constexpr int kMaxServerObjId = 65535;
  using MoveInfoList = std::map<int, MapMoveObj>;

  SceneRegistry();
  ~SceneRegistry();

  int GetClientObjId() { return ++client_obj_id_inc_; }

  SceneObj* Find(ObjSide side, int obj_id) const;
  ObjList<SceneObj> All(ObjSide side) const { return ObjList<SceneObj>(Of(side).in_order); }
  template <typename T = SceneObj>
  ObjList<T> OfKind(SceneObjType type) const {
    return ObjList<T>(kinds_[static_cast<size_t>(type)]);
  }

  // The id must be free.
  SceneObj& Add(ObjSide side, std::unique_ptr<SceneObj> object);
  // During the update pass it waits for the pass to end. The main role is refused.
  void Delete(ObjSide side, int obj_id);
  // Takes an object out without a word to anyone.
  std::unique_ptr<SceneObj> Release(ObjSide side, int obj_id);
  // The same for all of them, which are destroyed; client ids start again.
  void Clear();
  // An object has been taken out by Delete, and is about to be destroyed.
  Signal<SceneObj*> deleting;

  MoveInfoList& MoveRecords() { return obj_move_info_list_; }
  // Runs after the objects of some later frame, one task a frame.
  void Postpone(std::function<void()> task);

  // Runs `first`, updates every object, and then does what had to wait for them.
  void Update(double now, double elapsed, const std::function<void()>& first);

 private:
  struct Side {
    std::unordered_map<int, std::unique_ptr<SceneObj>> by_id;
    std::vector<SceneObj*> in_order;
  };

  static constexpr size_t kKinds = static_cast<size_t>(SceneObjType::XiaoGuiObj) + 1;

  Side& Of(ObjSide side) { return sides_[static_cast<size_t>(side)]; }
  const Side& Of(ObjSide side) const { return sides_[static_cast<size_t>(side)]; }
  void DeleteNow(ObjSide side, int obj_id);

  std::array<Side, 2> sides_;
  std::array<std::vector<SceneObj*>, kKinds> kinds_;
  MoveInfoList obj_move_info_list_;
  int client_obj_id_inc_ = kMaxServerObjId;
  bool is_in_update_ = false;
  std::vector<std::pair<ObjSide, int>> delay_handle_funcs_;
  std::deque<std::function<void()>> delay_create_del_func_list_;
};

}  // namespace corvanth
