#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "ui/layout/layout_ref.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"
#include "ui/widgets/edit_box.h"
#include "ui/widgets/radio_button.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/slider.h"

namespace corvanth {

struct BuiltNode;

// The named nodes of the layouts that were built for a window, a tab page or a list row.
//
// A name may be a path, "layout_left/lbl_name", to tell apart nodes of one name in several records.
// A missing node, or one of another kind, is logged and stood in for by one that is never drawn.
class LayoutNodes {
 public:
  LayoutNodes();
  LayoutNodes(const LayoutNodes&) = delete;
  LayoutNodes& operator=(const LayoutNodes&) = delete;
  ~LayoutNodes();

  Label& Text(std::string_view name) const { return Get<Label>(name); }
  RichText& Rich(std::string_view name) const { return Get<RichText>(name); }
  Sprite& Image(std::string_view name) const { return Get<Sprite>(name); }
  PushButton& Button(std::string_view name) const { return Get<PushButton>(name); }
  ToggleButton& Toggle(std::string_view name) const { return Get<ToggleButton>(name); }
  RadioButton& Radio(std::string_view name) const { return Get<RadioButton>(name); }
  EditBox& Edit(std::string_view name) const { return Get<EditBox>(name); }
  ScrollView& Scroll(std::string_view name) const { return Get<ScrollView>(name); }
  Node& GetNode(std::string_view name) const { return Get<Node>(name); }

  template <typename T>
  T& Get(std::string_view name) const {
    if (T* node = dynamic_cast<T*>(FindNode(name))) return *node;
    return static_cast<T&>(StandIn(name, typeid(T), std::make_unique<T>()));
  }

  // Null, and no complaint, when there is none.
  Node* FindNode(std::string_view name) const;

  // Any node can take clicks. On a toggle it runs after the flip.
  void OnClick(std::string_view name, std::function<void()> on_click) const;
  void Show(std::string_view name, bool shown = true) const { GetNode(name).SetVisible(shown); }

  // Makes a T inside a placeholder, centred, and scaled down if it is too large. A T that has
  // kFillsPlaceholder takes the placeholder's size instead, and one that has
  // OnPlaced(const LayoutRef&) is then given the placeholder's description.
  template <typename T, typename... Args>
  T& Place(std::string_view placeholder, Args&&... args) const {
    T& node = GetNode(placeholder).template Add<T>(std::forward<Args>(args)...);
    FitToPlaceholder(
        node, requires { T::kFillsPlaceholder; });
    if constexpr (requires { node.OnPlaced(LayoutRef{}); })
      node.OnPlaced(FindTemplate(placeholder));
    return node;
  }

  // The description of a node, such as a row template inside a placeholder.
  LayoutRef Template(std::string_view name) const;
  // Lays a node's children out again after their texts, their visibility or its size changed.
  // Rows and columns close up over hidden children.
  void Arrange(std::string_view name) const;

  // Places every record in its parent again, after the screen's size changed.
  void ArrangeAll() const;

  // Names that this one lacks are looked up there: a tab page falls back on its window.
  void FallBackOn(const LayoutNodes& other);
  // Forgets every node, without removing any, and cancels what is still being generated.
  void ForgetNodes();
  // A name then keeps the first living node built under it, instead of the last.
  void KeepFirstOfEachName();

 private:
  friend class LayoutJob;
  struct State;

  static void FitToPlaceholder(Node& node, bool fills);
  Node& StandIn(std::string_view name, const std::type_info& type,
                std::unique_ptr<Node> node) const;
  LayoutRef FindTemplate(std::string_view name) const;
  void AddTree(LayoutRef record, BuiltNode tree);

  std::shared_ptr<State> state_;
  std::shared_ptr<bool> jobs_may_run_;  // Jobs watch it weakly.
};

}  // namespace corvanth
