#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "engine/nodes/node.h"

namespace corvanth {

// Lets a node be dragged onto other such nodes, and be dropped on.
class UiDrag : public Trackable {
 public:
  // What the dragged side learns. `target` is null when nothing was hit.
  struct Completion {
    UiDrag* target = nullptr;
    std::any source;
    std::string area_name;
    bool is_week_drag = false;  // Let go so near the press that it was hardly a drag.
  };

  // What the side that was dropped on learns. The point is in its node's parent's space.
  struct Hit {
    Node* ui = nullptr;
    std::any source;
    std::string area_name;
    Vec2 point;
  };

  UiDrag();
  ~UiDrag();

  // A node without a source can be dropped on but not dragged.
  void SetUi(Node* ui, std::any source, std::string area_name);
  Node* GetUi() const { return ui_.Get(); }
  const std::any& GetSource() const { return source_; }
  const std::string& GetAreaName() const { return area_name_; }
  Vec2 GetUiOrginPos() const { return ui_orgin_pos_; }
  bool IsLock() const { return is_lock_; }
  void SetIsLock(bool locked);
  void SetIsFlybackOnHitNothing(bool flies) { is_fly_back_on_hitnothing_ = flies; }

  // May give a picture to follow the finger in place of the node itself.
  void BindTouchBegan(std::function<std::unique_ptr<Node>()> began) { began_ = std::move(began); }
  void BindTouchMove(std::function<void()> moved) { moved_ = std::move(moved); }
  void BindTouchEnd(std::function<void()> ended) { ended_ = std::move(ended); }
  void BindTouchCancle(std::function<void()> cancelled) { cancelled_ = std::move(cancelled); }
  void BindDragComplete(std::function<void(const Completion&)> complete) {
    complete_ = std::move(complete);
  }
  void BindOnHit(std::function<void(const Hit&)> on_hit) { on_hit_ = std::move(on_hit); }

 private:
  void Listen();
  void OnTouch(const Touch& touch);
  void Press(Vec2 point);
  void LetGo(Vec2 point);
  void Finish(UiDrag* target, Vec2 point);
  void PutBack();

  Handle<Node> ui_;
  std::any source_;
  std::string area_name_;
  bool is_lock_ = false;
  bool is_fly_back_on_hitnothing_ = true;
  bool is_draging_ = false;
  bool is_week_drag_ = false;
  Vec2 ui_orgin_pos_;
  Handle<Node> ui_orgin_parent_;
  Vec2 orgin_world_pos_;
  Handle<Node> drag_proxy_ui_;  // What follows the finger, until it has flown back.

  std::function<std::unique_ptr<Node>()> began_;
  std::function<void()> moved_;
  std::function<void()> ended_;
  std::function<void()> cancelled_;
  std::function<void(const Completion&)> complete_;
  std::function<void(const Hit&)> on_hit_;
};

// Knows every drag object, and finds the one under a point. It owns none of them: going, it
// would delete each one, but they belong to their windows, which would then delete them again;
// each takes itself off the list when its window lets it go.
class UiDragMgr : public Singleton<UiDragMgr> {
 public:
  // A second one logs this and is not reachable, rather than taking Instance: were it to, its end
  // would leave Instance empty while the first still holds every drag object's entry, and the
  // next drag object made would find no manager.
  static constexpr const char* kSecondCopyLog = "[UiDragMgr] Attemp to create a singleton twice !";

  struct Target {
    UiDrag* drag = nullptr;
    Vec2 point;  // In the space of its node's parent.
  };

  void AddUiDrag(UiDrag& drag) { uidrag_list_.push_back(&drag); }
  void RemoveUiDrag(UiDrag& drag) { std::erase(uidrag_list_, &drag); }
  // Of overlapping nodes, the one whose drag object was made first.
  std::optional<Target> GetHitUiDrag(const UiDrag& dragging, Vec2 screen_point) const;

 private:
  std::vector<UiDrag*> uidrag_list_;
};

}  // namespace corvanth
