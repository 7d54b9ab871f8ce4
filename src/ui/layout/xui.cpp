/*
 * Builds a record's tree of nodes, at once or over several frames. Both ways run a LayoutJob:
 * MakeNodes works through a queue, parents before children, and Finish then adds the root to its
 * parent, arranges the tree, groups the toggles and hands the tree to the names. Until Finish, the
 * job owns all the nodes.
 */
#include "ui/layout/xui.h"

#include <deque>

#include "base/timers.h"
#include "ui/layout/arrangement.h"
#include "ui/layout/layout_node.h"
#include "ui/layout/node_factory.h"

namespace corvanth {
namespace {

constexpr int kNodesPerFrame = 80;

// A placeholder's children are templates, not nodes to build. Counting and making both go through
// here, so that the count matches the queue.
std::span<const LayoutNode> BuiltChildren(const LayoutNode& spec) {
  if (spec.Kind() == NodeKind::kPlaceholder) return {};
  return spec.children;
}

int CountNodes(const LayoutNode& spec) {
  int count = 1;
  for (const LayoutNode& child : BuiltChildren(spec)) count += CountNodes(child);
  return count;
}

void GroupToggles(const BuiltNode& built) {
  std::vector<ToggleButton*> toggles;
  for (const BuiltNode& child : built.children) {
    // A group gets the toggles directly below it. Deeper ones go only to a group that is their own
    // parent.
    GroupToggles(child);
    if (auto* toggle = dynamic_cast<ToggleButton*>(child.node.Get())) toggles.push_back(toggle);
  }
  if (auto* group = dynamic_cast<RadioButton*>(built.node.Get())) group->SetToggleList(toggles);
}

}  // namespace

// Makes a record's nodes outside the tree, any number at a time, and then puts them in at once.
class LayoutJob {
 public:
  // The queue points at tree_, so a job must stay where it was made. The members depend on each
  // other in the order of their declaration.
  explicit LayoutJob(LayoutRef record)
      : record_(record ? std::move(record) : std::make_shared<const LayoutNode>()),
        tree_{.spec = record_.get()},
        waiting_{{&tree_, nullptr}} {}

  // Only the flag's existence counts, not its value. The names hold the one lasting reference, so
  // a reset or their end stops all their jobs, while later jobs get a new flag.
  static std::weak_ptr<bool> Permit(LayoutNodes& names) {
    if (!names.jobs_may_run_) names.jobs_may_run_ = std::make_shared<bool>();
    return names.jobs_may_run_;
  }
  static void CancelAll(LayoutNodes& names) { names.jobs_may_run_.reset(); }

  int NodeCount() const { return CountNodes(*record_); }

  // True once every node is made.
  bool MakeNodes(int count) {
    for (; count > 0 && !waiting_.empty(); --count) {
      Make(*waiting_.front().first, waiting_.front().second);
      waiting_.pop_front();
    }
    return waiting_.empty();
  }

  Node& Finish(Node& parent, LayoutNodes& names) {
    Node& root = parent.AddChild(std::move(root_));
    ArrangeTree(tree_, parent.ContentSize());
    GroupToggles(tree_);
    // Moves the tree out, so it comes after the steps that read it, and Finish can run only once.
    names.AddTree(record_, std::move(tree_));
    return root;
  }

 private:
  void Make(BuiltNode& built, Node* parent) {
    std::unique_ptr<Node> node = MakeLayoutNode(*built.spec);
    built.node = node.get();
    // Noted before ArrangeTree can change the size.
    built.natural = node->ContentSize();
    auto* scroll = dynamic_cast<ScrollView*>(node.get());
    Node* holder = scroll ? &scroll->Inner() : node.get();
    if (parent) {
      parent->AddChild(std::move(node));
    } else {
      root_ = std::move(node);
    }
    for (const LayoutNode& child : BuiltChildren(*built.spec)) built.children.push_back({&child});
    // A loop of its own, because the queue keeps pointers to the children, and adding another to
    // the vector could move them.
    for (BuiltNode& child : built.children) waiting_.emplace_back(&child, holder);
  }

  LayoutRef record_;
  BuiltNode tree_;
  std::unique_ptr<Node> root_;
  std::deque<std::pair<BuiltNode*, Node*>> waiting_;  // Each with its parent.
};

Node& XUI::GeneratorUI(const LayoutRef& record, Node& parent, LayoutNodes& names) {
  LayoutJob job(record);
  job.MakeNodes(job.NodeCount());
  return job.Finish(parent, names);
}

Token XUI::AsyncGeneratorUI(const LayoutRef& record, Node& parent, LayoutNodes& names,
                            std::function<void(Node&)> done) {
  auto job = std::make_shared<LayoutJob>(record);
  // Rounds up: 81 nodes take 2 frames. The timer runs just often enough for its last run to make
  // the last nodes.
  const int frames = (job->NodeCount() + kNodesPerFrame - 1) / kNodesPerFrame;
  const auto step = [job, holder = Handle(parent), permit = LayoutJob::Permit(names), &names,
                     done = std::move(done)] {
    // The permit is checked before `names` is touched, as that reference may be dead by then.
    if (!holder || permit.expired() || !job->MakeNodes(kNodesPerFrame)) return;
    Node& root = job->Finish(*holder, names);
    if (done) done(root);
  };
  return GlobalTimerQuest::AddTimesTimer(step, 0, frames);
}

void XUI::cancelAsyncByKey(LayoutNodes& names) { LayoutJob::CancelAll(names); }

Node& LayoutPanel::Build(const LayoutRef& record) {
  Node& root = XUI::GeneratorUI(record, *this, *this);
  SetContentSize(root.ContentSize());
  // Undoes the place that the record gave its root, so that the root covers the panel exactly.
  root.SetAnchor(kAnchorBottomLeft);
  root.SetPosition({});
  return root;
}

}  // namespace corvanth
