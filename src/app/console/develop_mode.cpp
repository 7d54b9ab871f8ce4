#include "app/console/develop_mode.h"

#include "base/log.h"
#include "framework/global_config.h"
#include "ui/windows/view_core.h"

namespace corvanth {
namespace {

constexpr int kSuspiciousRises = 3;
constexpr int kLoadPair = 1;
constexpr int kOpenPair = 2;

using Kind = Registration::Kind;

// What each kind of registration asks of a window that kept one, and the letter of its counts.
struct Question {
  Kind kind;
  std::string_view key;
  std::string_view text;
};
constexpr Question kQuestions[] = {
    {Kind::kListener, "L:", "Do you remember unlisten ?"},
    {Kind::kTimer, "T:", "Do you remember remove timer from TimerQuest ?"},
    {Kind::kCountDown, "C:", "Do you remember remove timer from CountDownManager ?"},
    {Kind::kRunObj, "R:", "Do you remember remove timer from Runnner ?"},
};

// A count's key is the kind's letter, a colon and the owner, so that one map holds every kind.
std::map<std::string, int> TakeCounts() {
  std::map<std::string, int> counts;
  for (const Question& question : kQuestions) {
    for (const Census::Entry& entry : Census::ByOwner(question.kind)) {
      counts[std::string(question.key) + entry.owner] = entry.count;
    }
  }
  return counts;
}

std::string NameOf(const ViewCore& view) {
  const std::string name = view.Name();
  return name.empty() ? "undefind" : name;
}

// A token knows the file that made it rather than a call stack, so that file stands in the
// message where the plain rule writes the stack.
void Report(const ViewCore& view, const std::string& key) {
  const std::string owner = key.substr(2);
  for (const Question& question : kQuestions) {
    if (!key.starts_with(question.key)) continue;
    if (question.kind == Kind::kListener) {
      return WarningLog("%s view_name:%s  reason : %s", question.text, NameOf(view), owner);
    }
    return WarningLog("%s view_name:%s \n%s", question.text, NameOf(view), owner);
  }
}

}  // namespace

DevelopMode::DevelopMode() {
  if (!IsDeveloper()) return;
  ViewManager& manager = ViewManager::Instance();
  scope_ += manager.on_callback.Connect([this](ViewCore* view, ViewManager::Callback callback,
                                               bool done) { OnCallback(*view, callback, done); });
  scope_ += manager.on_released.Connect([this](ViewCore* view) { OnReleaseView(*view); });
}

// Off in every shipped client. It is a setting rather than a constant of the build so that the
// checks can be switched on in a developer's copy and in their tests without a second build.
bool DevelopMode::IsDeveloper() { return GLOBAL_CONFIG().settings.developer_mode; }

void DevelopMode::OnCallback(ViewCore& view, ViewManager::Callback callback, bool done) {
  using Callback = ViewManager::Callback;
  const int pair =
      callback == Callback::kLoad || callback == Callback::kRelease ? kLoadPair : kOpenPair;
  const bool first = callback == Callback::kLoad || callback == Callback::kOpen;
  if (!done) return Begin(view, !first, pair);
  if (first) return Grown(view, pair);
  Ended(view, pair);
}

void DevelopMode::OnReleaseView(ViewCore& view) {
  Ended(view, kLoadPair);
  for (const Question& question : kQuestions) Check(view.Name(), question.kind, question.text);
}

void DevelopMode::Begin(ViewCore& view, bool second, int pair) {
  // A second callback with nothing grown before it has nothing to check.
  if (second && !pairs_.contains({&view, pair})) return;
  pairs_[{&view, pair}].before = TakeCounts();
}

void DevelopMode::Grown(ViewCore& view, int pair) {
  PairState& state = pairs_[{&view, pair}];
  for (const auto& [key, count] : TakeCounts()) {
    const auto before = state.before.find(key);
    if (before == state.before.end() || count > before->second) state.grown.insert(key);
  }
}

void DevelopMode::Ended(ViewCore& view, int pair) {
  const auto found = pairs_.find({&view, pair});
  if (found == pairs_.end()) return;
  const PairState state = std::move(found->second);
  pairs_.erase(found);
  const Counts after = TakeCounts();
  for (const std::string& key : state.grown) {
    const auto before = state.before.find(key);
    const auto now = after.find(key);
    const bool fell =
        now == after.end() || (before != state.before.end() && now->second < before->second);
    if (!fell) Report(view, key);
  }
}

void DevelopMode::Check(const std::string& view_name, Registration::Kind kind,
                        std::string_view question) {
  for (const auto& [owner, count] : Census::ByOwner(kind)) {
    Trend& trend = trends_[Format("%s %d %s", view_name, kind, owner)];
    trend = {count, count > trend.count ? trend.rises + 1 : 0};
    if (trend.rises >= kSuspiciousRises) {
      WarningLog("%s view_name:%s  reason : %s holds %d", question, view_name, owner, count);
    }
  }
}

}  // namespace corvanth
