#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "player/activity/operator_events.h"
#include "ui/layout/layout_nodes.h"

namespace corvanth {

class ServerActivityData;

// The plain page of the events hall: its own nodes under the hall's content node, shown and hidden
// as its button is chosen. The nodes go with the content node, not with the page.
class ActBaseView : public OperatorEventPage, public LayoutNodes {
 public:
  void SetVisible(bool visible) override;
  virtual void RefreshData() {}

 protected:
  ActBaseView(const OperatorPageArgs& args);
  // Generates the record under the content node at the order act_id + 100.
  Node& Generate(const LayoutRef& record);
  Node* Root() const { return root_.Get(); }

  OperatorEventHost& view_;
  Node& content_;
  int act_id_ = 0;
  ServerActivityData& data_;

 private:
  Handle<Node> root_;
};

// The list page: a description, a time line, a state line, a top button and a list, over a
// painting chosen by the activity.
class ActBaseListView : public ActBaseView {
 public:
  static constexpr std::string_view kLayout = "layout_act_list_view";

  explicit ActBaseListView(const OperatorPageArgs& args);

  // The painting for the activity: the second for the four ranked events, else the first.
  static std::string PaintingFor(int act_id);

 protected:
  // The fields of a "title#module#tab" text; the button shows the title, or hides without one.
  void BindTopButton(const std::string& top_btn);
  void OnClickTopButton() const;

  std::vector<std::string> open_param_;
};

}  // namespace corvanth
