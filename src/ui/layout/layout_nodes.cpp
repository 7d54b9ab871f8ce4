/*
 * Keeps the trees built from layout records and looks up their nodes and descriptions by name.
 * AddTree stores a tree and enters its names in a map; lookups try that map, then the state set by
 * FallBackOn, and Get turns to StandIn when both fail. The state is shared, so a fallback outlives
 * the LayoutNodes it came from. Handles may have become empty, so they are tested before use.
 */
#include "ui/layout/layout_nodes.h"

#include <list>
#include <map>

#include "base/log.h"
#include "base/maths.h"
#include "base/type_name.h"
#include "ui/layout/arrangement.h"
#include "ui/layout/layout_node.h"

namespace corvanth {
namespace {

// Searches depth first, so a parent wins over its children. It also reaches templates, which have
// no built node.
const LayoutNode* FindSpec(const LayoutNode& spec, std::string_view name) {
  if (spec.name == name) return &spec;
  for (const LayoutNode& child : spec.children) {
    if (const LayoutNode* found = FindSpec(child, name)) return found;
  }
  return nullptr;
}

// The node must not be null, or it would match the first entry whose handle is empty.
const BuiltNode* FindBuilt(const BuiltNode& built, const Node* node) {
  if (built.node.Get() == node) return &built;
  for (const BuiltNode& child : built.children) {
    if (const BuiltNode* found = FindBuilt(child, node)) return found;
  }
  return nullptr;
}

}  // namespace

struct LayoutNodes::State {
  struct Tree {
    LayoutRef record;
    BuiltNode root;
  };

  void AddNames(const BuiltNode& built) {
    if (!built.spec->name.empty()) {
      Handle<Node>& slot = nodes[built.spec->name];
      // Even when first names are kept, a name whose node is gone passes to the new one.
      if (!keep_first_names || !slot) slot = built.node;
    }
    for (const BuiltNode& child : built.children) AddNames(child);
  }

  Node* FindNode(std::string_view name) const {
    const Handle<Node>* node = Find(nodes, name);
    // An empty handle counts as a missing name, so the search goes on to the fallback.
    if (node && *node) return node->Get();
    return fallback ? fallback->FindNode(name) : nullptr;
  }

  // Its own first.
  std::vector<const Tree*> AllTrees() const {
    std::vector<const Tree*> all;
    // The chain of fallbacks must not lead back to its start, or this would not end.
    for (const State* state = this; state; state = state->fallback.get()) {
      for (const Tree& tree : state->trees) all.push_back(&tree);
    }
    return all;
  }

  std::shared_ptr<const State> fallback;
  std::list<Tree> trees;
  std::map<std::string, Handle<Node>, std::less<>> nodes;
  std::map<std::string, std::unique_ptr<Node>> stand_ins;
  bool keep_first_names = false;
};

LayoutNodes::LayoutNodes() : state_(std::make_shared<State>()) {}

LayoutNodes::~LayoutNodes() = default;

void LayoutNodes::KeepFirstOfEachName() { state_->keep_first_names = true; }

Node* LayoutNodes::FindNode(std::string_view name) const {
  // Splits at the last slash, so "a/b/c" first finds "a/b" in the same way and then looks for "c"
  // under it.
  if (const size_t slash = name.rfind('/'); slash != std::string_view::npos) {
    const Node* parent = FindNode(name.substr(0, slash));
    return parent ? parent->FindByName(name.substr(slash + 1)) : nullptr;
  }
  return state_->FindNode(name);
}

void LayoutNodes::OnClick(std::string_view name, std::function<void()> on_click) const {
  Node& node = GetNode(name);
  if (auto* toggle = dynamic_cast<ToggleButton*>(&node)) {
    toggle->SetOnChange([on_click = std::move(on_click)](bool) { on_click(); });
  } else {
    node.SetOnClick(std::move(on_click));
  }
}

LayoutRef LayoutNodes::Template(std::string_view name) const {
  LayoutRef found = FindTemplate(name);
  if (!found) ErrorLog("layout: no template \"%s\"", name);
  return found;
}

LayoutRef LayoutNodes::FindTemplate(std::string_view name) const {
  const Node* node = FindNode(name);
  for (const State::Tree* tree : state_->AllTrees()) {
    const auto& [record, root] = *tree;
    // A living node is matched to the tree that built it, so the description fits what FindNode
    // gives. Descriptions are searched by name only when there is no such node.
    if (!node) {
      if (const LayoutNode* spec = FindSpec(*record, name)) return {record, spec};
    } else if (const BuiltNode* built = FindBuilt(root, node)) {
      return {record, built->spec};
    }
  }
  return nullptr;
}

void LayoutNodes::Arrange(std::string_view name) const {
  const Node& node = GetNode(name);
  for (const State::Tree* tree : state_->AllTrees()) {
    if (const BuiltNode* built = FindBuilt(tree->root, &node)) return Rearrange(*built);
  }
}

void LayoutNodes::ArrangeAll() const {
  for (const auto& [record, root] : state_->trees) {
    // Covers its own trees only, not the fallback's, and passes over roots that are gone or have
    // no parent.
    if (root.node && root.node->Parent()) ArrangeTree(root, root.node->Parent()->ContentSize());
  }
}

void LayoutNodes::FallBackOn(const LayoutNodes& other) { state_->fallback = other.state_; }

void LayoutNodes::ForgetNodes() {
  jobs_may_run_.reset();
  state_->trees.clear();
  state_->nodes.clear();
}

void LayoutNodes::FitToPlaceholder(Node& node, bool fills) {
  // The node must already have its parent.
  const Size room = node.Parent()->ContentSize();
  if (fills) return node.SetFrame({Vec2{}, room});
  const Size size = node.ContentSize();
  if (!size.Empty() && !room.Empty()) {
    // The tighter side decides: 100 by 50 in a room of 50 by 50 gives 0.5. A node that fits is not
    // enlarged.
    const float scale = std::min(room.width / size.width, room.height / size.height);
    if (scale < 1) node.SetScale(scale);
  }
  node.SetAnchor(kAnchorCenter);
  node.SetPosition(room.Center());
}

Node& LayoutNodes::StandIn(std::string_view name, const std::type_info& type,
                           std::unique_ptr<Node> node) const {
  const std::string wanted = Format("%s \"%s\"", TypeName(type), name);
  std::unique_ptr<Node>& stand_in = state_->stand_ins[wanted];
  // Kept by type and name, so asking again gives the same node and logs nothing more.
  if (stand_in) return *stand_in;

  std::string sources;
  for (const State::Tree& tree : state_->trees) sources += "; " + tree.record->source;
  ErrorLog("layout: no %s%s%s", wanted, FindNode(name) ? " (it is of another kind)" : "", sources);
  stand_in = std::move(node);
  return *stand_in;
}

void LayoutNodes::AddTree(LayoutRef record, BuiltNode tree) {
  // Trees whose root is gone are dropped first, so that building again and again does not pile
  // them up.
  state_->trees.remove_if([](const State::Tree& old) { return !old.root.node; });
  state_->trees.push_back({std::move(record), std::move(tree)});
  // The names are read from the stored tree, as the argument has been moved from.
  state_->AddNames(state_->trees.back().root);
}

}  // namespace corvanth
