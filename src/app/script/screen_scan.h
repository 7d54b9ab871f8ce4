#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/script/reach_controls.h"
#include "base/geometry.h"
#include "base/handle.h"

namespace corvanth {

class Driver;
class Node;
class ScrollView;
class ViewCore;

// What the screen shows, looked at once for each frame: the open windows, the controls of each
// that a finger reaches, the shown nodes by name and where a touch lands. Until the client runs
// another frame nothing of it can change, so the crawler asks as often as it likes for the price
// of one look. Whoever changes the tree between frames (closing a window by code) says so with
// `Forget`.
class ScreenScan {
 public:
  explicit ScreenScan(const Driver& driver) : driver_(driver) {}

  void Forget();

  // Every window that the client made, open or not, and every page that no tab of its window
  // shows ("MarryView.page_9").
  static std::set<std::string> AllWindowNames();
  // The name of the page that the window shows, if no tab of its bar shows it.
  static std::optional<std::string> PageOffTheBar(const ViewCore& view);
  static const Node& RootOf(const ViewCore& view);

  // The open windows that show, in the order the window manager keeps them.
  const std::vector<Handle<ViewCore>>& Views();
  const std::set<std::string>& Names();
  // The window in front that offers a finger something: a bar that only shows progress is not
  // one. Of windows level with each other, the later one lies in front.
  ViewCore* Top();
  // Every control of the window that a finger reaches, in the order of its tree.
  const std::vector<Control>& ReachableIn(const ViewCore& view);
  // The paths of every control of the window, reached or not.
  const std::vector<std::string>& ControlPathsIn(const ViewCore& view);
  // The first of each kind, the tabs first, cut as a crowded window is; past the cut, those whose
  // names are neither among the ones kept nor known already.
  std::vector<Control> ControlsOf(const ViewCore* view,
                                  const std::set<std::string>* known_names = nullptr);
  // Those of every open window, the front one first.
  std::vector<Control> ControlsOfAll();
  // The controls of the window in front, as `Control::Text`.
  const std::set<std::string>& ReachablePaths();
  // What the windows show: a tap that changes none of it did nothing to be seen.
  const std::string& Looks();
  // The words of the passing notices, each as often as it shows.
  const std::multiset<std::string>& Notices();

  // The shown nodes that the path names, topmost first, as `FindShownNodes` finds them.
  const std::vector<Node*>& Namesakes(const std::string& path);
  // The topmost of them, or null.
  Node* ShownNode(const std::string& path);
  Node* NodeOf(const Control& control);
  bool IsReachable(const Control& control);
  // Where a finger reaches the node, as `TapPointOf` finds it.
  std::optional<Vec2> TapPointOf(const Node& node);
  // The node that a touch at the point goes to, as the input's own dispatch finds it.
  const Node* NodeAt(Vec2 point);
  // Whether a touch at the point goes to an open window, such as an icon of the HUD that stands
  // over a figure of the scene, rather than to the scene below.
  bool IsWindowAt(Vec2 point);
  // The shown list inside the node that the path names, if any.
  ScrollView* ShownList(const std::string& path);

 private:
  // A node that takes touches or clips what lies below it, with the transform from the screen to
  // its own space and the nearest clipping node around it (itself included).
  struct HitEntry {
    const Node* node = nullptr;
    Transform to_local;
    int clip = -1;
    int outer_clip = -1;
  };

  void Refresh();
  void IndexNames(Node& node);
  void MapHits(const Node& node, const Transform& to_parent_space, int clip);
  bool IsInsideClips(int clip, Vec2 point) const;

  const Driver& driver_;
  long frame_ = -1;
  std::optional<std::vector<Handle<ViewCore>>> views_;
  std::optional<std::set<std::string>> names_;
  std::optional<ViewCore*> top_;
  std::map<const ViewCore*, std::vector<Control>> reachable_;
  std::map<const ViewCore*, std::vector<std::string>> control_paths_;
  std::optional<std::set<std::string>> reachable_paths_;
  std::optional<std::string> looks_;
  std::optional<std::multiset<std::string>> notices_;
  bool names_indexed_ = false;
  std::unordered_map<std::string_view, std::vector<Node*>> by_name_;
  std::map<std::string, std::vector<Node*>, std::less<>> namesakes_;
  std::optional<std::vector<HitEntry>> hits_;
};

}  // namespace corvanth
