#pragma once

#include <map>
#include <utility>

#include "base/handle.h"
#include "framework/base_controller.h"

namespace corvanth {

class Node;
class Role;
class Scene;
struct SCQingyuanCoupleHaloTrigger;

// The halos between married players. One lasts while both are in view.
class CoupleHalos : public BaseController {
 public:
  explicit CoupleHalos(Scene& scene);
  ~CoupleHalos() override { Clear(); }

  // Replaces the couple's earlier halo.
  void AddCoupleEffect(Role& first, Role& second, int halo_type);
  void VisibleObjEnterRoleToAddCoupleEffect(Role& role);
  // Moves, shows and hides the halos, and drops those that have lost a player.
  void RefreshCoupleEffect();
  int Count() const { return static_cast<int>(couple_halo_map_.size()); }
  void Clear();

 private:
  using Key = std::pair<int64_t, int64_t>;

  struct Halo {
    Handle<Role> obj1;
    Handle<Role> obj2;
    int halo_type = 0;
    Handle<Node> sprite = {};
  };

  static Key GetTwoObjUniqueKey(int64_t a, int64_t b) { return {std::min(a, b), std::max(a, b)}; }
  void OnQingyuanCoupleHaloTrigger(const SCQingyuanCoupleHaloTrigger& trigger);
  void Draw(Halo& halo) const;
  void RemoveIf(const std::function<bool(const Key&, const Halo&)>& matches);

  Scene& scene_;
  std::map<Key, Halo> couple_halo_map_;
};

}  // namespace corvanth
