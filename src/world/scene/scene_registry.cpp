/*
 * Owns each object through an id map per side, and lists the same object by raw pointer in order
 * of arrival and by type. All three must change together, which Add and Release see to. Deletes
 * asked for during the update pass are queued until it ends, so the lists are not altered by them
 * while being walked.
 */
#include "world/scene/scene_registry.h"

#include "base/log.h"
#include "base/maths.h"
#include "world/actors/scene_obj.h"

namespace corvanth {

SceneRegistry::SceneRegistry() = default;
SceneRegistry::~SceneRegistry() { Clear(); }

SceneObj* SceneRegistry::Find(ObjSide side, int obj_id) const {
  const auto* object = corvanth::Find(Of(side).by_id, obj_id);
  return object ? object->get() : nullptr;
}

SceneObj& SceneRegistry::Add(ObjSide side, std::unique_ptr<SceneObj> object) {
  SceneObj& added = *object;
  // With a taken id, emplace would keep the old object and the new one would be destroyed while
  // the lists below still point at it, hence the need for a free id.
  Of(side).by_id.emplace(added.GetObjId(), std::move(object));
  Of(side).in_order.push_back(&added);
  kinds_[static_cast<size_t>(added.GetType())].push_back(&added);
  return added;
}

void SceneRegistry::Delete(ObjSide side, int obj_id) {
  const SceneObj* object = Find(side, obj_id);
  if (!object) return;
  if (object->IsMainRole()) {
    WarningLog(side == ObjSide::kClient ? "Scene:DeleteClientObj warning: try to remove mainrole"
                                        : "Scene:DeleteObj warning: try to remove mainrole");
  } else if (is_in_update_) {
    delay_handle_funcs_.emplace_back(side, obj_id);
  } else {
    DeleteNow(side, obj_id);
  }
}

void SceneRegistry::DeleteNow(ObjSide side, int obj_id) {
  // Held until the function returns, so listeners get a live object that can no longer be found
  // here. An id queued twice finds nothing the second time and sends no second signal.
  const std::unique_ptr<SceneObj> object = Release(side, obj_id);
  if (!object) return;
  obj_move_info_list_.erase(obj_id);
  deleting.Emit(object.get());
}

std::unique_ptr<SceneObj> SceneRegistry::Release(ObjSide side, int obj_id) {
  auto entry = Of(side).by_id.extract(obj_id);
  if (!entry) return nullptr;
  SceneObj* object = entry.mapped().get();
  std::erase(Of(side).in_order, object);
  // Every kind list lets go of its object here, a boss's tomb stone too: a stone kept listed
  // until the scene is cleared would leave the list pointing at a freed object.
  std::erase(kinds_[static_cast<size_t>(object->GetType())], object);
  return std::move(entry.mapped());
}

void SceneRegistry::Clear() {
  // The lists are emptied first, so that no destructor finds a half-destroyed neighbour.
  std::array<Side, 2> old = std::exchange(sides_, {});
  for (auto& kind : kinds_) kind.clear();
  old = {};
  obj_move_info_list_.clear();
  delay_handle_funcs_.clear();
  delay_create_del_func_list_.clear();
  is_in_update_ = false;
  // The next client id is 65536 again, just above the server's range.
  client_obj_id_inc_ = kMaxServerObjId;
}

void SceneRegistry::Postpone(std::function<void()> task) {
  delay_create_del_func_list_.push_back(std::move(task));
}

void SceneRegistry::Update(double now, double elapsed, const std::function<void()>& first) {
  is_in_update_ = true;
  // Runs inside the pass, so the deletes it asks for wait as well.
  first();
  for (const Side& side : sides_) {
    for (SceneObj& object : ObjList<SceneObj>(side.in_order)) object.Update(now, elapsed);
  }
  for (auto& [obj_id, record] : obj_move_info_list_) record.Update(now);
  is_in_update_ = false;

  if (!delay_create_del_func_list_.empty()) {
    // Taken out of the queue before it runs, since the task may postpone another or clear the
    // registry.
    const std::function<void()> task = std::move(delay_create_del_func_list_.front());
    delay_create_del_func_list_.pop_front();
    task();
  }
  // The deletes come after the task, which can still find these objects.
  for (const auto& [side, obj_id] : std::exchange(delay_handle_funcs_, {})) DeleteNow(side, obj_id);
}

}  // namespace corvanth
