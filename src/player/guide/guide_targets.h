#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "base/seam.h"
#include "base/singleton.h"

namespace corvanth {

class Node;
class TabbedView;

// A window's answer when a tutorial asks for one of its controls.
struct GuideTarget {
  enum class Kind {
    kNode,
    NextGuideStepFlag,  // What the step asks for is done already.
    EndGuideFlag,       // The tutorial cannot go on.
  };

  Handle<Node> node = {};
  std::function<void()> action = {};  // In place of clicking the node.
  std::string drag_image = {};
  Kind kind = Kind::kNode;

  // Does what a tap on the control would.
  void Press() const;
};

// Where tutorials find the controls that they point at. Any open window answers for its tabs, its
// close button and its nodes by their own names, under its view_name; it needs a lookup only for
// what has no fixed name, such as a row of a list.
class GuideTargets : public Singleton<GuideTargets> {
 public:
  using Params = std::vector<std::string>;
  using Lookup = std::function<std::optional<GuideTarget>(std::string_view ui_name, const Params&)>;

  static Token RegisteGetGuideUi(std::string_view module_name, Lookup lookup);

  // Nothing while nobody knows the control.
  std::optional<GuideTarget> Find(std::string_view module_name, std::string_view ui_name,
                                  const Params& params = {}) const;

  // Whether a tutorial is running.
  Seam<bool()> is_guiding{"is_guiding"};

  // For the developer's report: "guide : <module>" and how many lookups answer under it now.
  std::map<std::string, int> GetRegisteGuideNum() const;

 private:
  KeyedLists<std::string, Lookup> lookups_{"lookups"};
  std::map<std::string, int, std::less<>> lookup_counts_;
};

// A step that points at a tab of the window: the tab's toggle, or done already when that tab is
// shown. Nothing for a tab the bar lacks.
std::optional<GuideTarget> TabGuideTarget(const TabbedView& view,
                                          const GuideTargets::Params& params);

}  // namespace corvanth
