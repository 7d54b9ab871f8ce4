/*
 * Resolves a module name and a control name to something a tutorial can point at or press. Find
 * asks the lookups registered under the module first, then the open windows of that name, which
 * answer through OwnTarget. A lookup counts as registered until the token from RegisteGetGuideUi
 * ends, and `lookup_counts_` follows the same lifetime for the report.
 */
#include "player/guide/guide_targets.h"

#include "base/maths.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/constants/tab_index.h"
#include "ui/windows/tabbed_view.h"
#include "ui/windows/view_manager.h"

namespace corvanth {
namespace {

// A missing node and a hidden one give the same answer, nothing, so a tutorial never points at a
// control that the player cannot see.
std::optional<GuideTarget> ShownTarget(Node* node) {
  return node && node->IsShown() ? std::optional(GuideTarget{node}) : std::nullopt;
}

std::optional<GuideTarget> TabTarget(ViewCore& view, const GuideTargets::Params& params) {
  const auto* tabbed = dynamic_cast<TabbedView*>(&view);
  if (!tabbed) return std::nullopt;
  std::optional<GuideTarget> target = TabGuideTarget(*tabbed, params);
  // A tab that is already shown comes back without a node, so this test lets that answer through
  // and drops only hidden toggles.
  if (target && target->node && !target->node.Get()->IsShown()) return std::nullopt;
  return target;
}

std::optional<GuideTarget> OwnTarget(ViewCore& view, std::string_view ui_name,
                                     const GuideTargets::Params& params) {
  // The two reserved names are tried before the node names, so a node that bears one of them is
  // not found by name.
  if (ui_name == GuideUIName::Tab) return TabTarget(view, params);
  if (ui_name == GuideUIName::CloseBtn) return ShownTarget(view.GetCloseBtn());
  return ShownTarget(view.GetRealRootNode()->FindByName(ui_name));
}

}  // namespace

std::optional<GuideTarget> TabGuideTarget(const TabbedView& view,
                                          const GuideTargets::Params& params) {
  // The first parameter names the tab; with no parameters or an unknown name there is no target.
  const std::optional<int> value = params.empty() ? std::nullopt : TabIndex::ByName(params.front());
  if (!view.GetTabbar() || !value) return std::nullopt;
  const int tab = TabIndex::TabOf(*value);
  // Tested before the toggle is fetched, so a step whose tab is already open counts as done.
  if (view.GetShowIndex() == tab) return GuideTarget{.kind = GuideTarget::Kind::NextGuideStepFlag};
  Node* toggle = view.GetTabbar()->GetToggleByIndex(tab);
  if (!toggle) return std::nullopt;
  return GuideTarget{.node = *toggle};
}

void GuideTarget::Press() const {
  // The action replaces the click; with neither an action nor a node, the press does nothing.
  if (action) return action();
  if (node) node->Click();
}

Token GuideTargets::RegisteGetGuideUi(std::string_view module_name, Lookup lookup) {
  GuideTargets& targets = Instance();
  auto added =
      std::make_shared<Token>(targets.lookups_.Add(std::string(module_name), std::move(lookup)));
  ++targets.lookup_counts_[std::string(module_name)];
  return Token::OnEnd([added, key = std::string(module_name)] {
    added->Reset();
    // The token may outlive the singleton, so the count is touched only while an instance exists.
    GuideTargets* still = TryInstance();
    if (!still) return;
    const auto count = still->lookup_counts_.find(key);
    // Two lookups under one module leave a count of 1 when the first ends; the last one erases the
    // key, so the report lists no module at 0.
    if (count != still->lookup_counts_.end() && --count->second <= 0) {
      still->lookup_counts_.erase(count);
    }
  });
}

std::map<std::string, int> GuideTargets::GetRegisteGuideNum() const {
  std::map<std::string, int> report;
  for (const auto& [key, count] : lookup_counts_) report["guide : " + key] = count;
  return report;
}

std::optional<GuideTarget> GuideTargets::Find(std::string_view module_name,
                                              std::string_view ui_name,
                                              const Params& params) const {
  std::optional<GuideTarget> target;
  if (const PluggedList<Lookup>* lookups = lookups_.Find(module_name)) {
    // Each call overwrites `target`, so it ends up holding the first answer found, or nothing if
    // every lookup declines.
    lookups->FindIf([&](Lookup& lookup) { return (target = lookup(ui_name, params)).has_value(); });
  }
  for (const Handle<ViewCore>& view : ViewManager::Instance().AllViews()) {
    if (target) break;
    if (view && view->IsOpen() && view->GetViewName() == module_name) {
      target = OwnTarget(*view, ui_name, params);
    }
  }
  return target;
}

}  // namespace corvanth
