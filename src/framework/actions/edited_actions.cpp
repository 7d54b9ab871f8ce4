/*
 * Builds engine actions from sequences written as text in a table. SequenceBuilder takes the steps
 * in order: a step either sets a variable or makes an action under a number, and later steps can
 * combine earlier actions by those numbers. The last action made is the result. As the table
 * loads, AfterRead tries each sequence with trial numbers and keeps the text of those that build;
 * GetAction builds from that text again with the caller's numbers.
 */
#include "framework/actions/edited_actions.h"

#include "base/log.h"
#include "base/maths.h"
#include "base/text.h"
#include "engine/actions/actions.h"
#include "framework/actions/step_expression.h"
#include "framework/tables/config_manager.h"

namespace corvanth::EditedActions {
namespace {

using namespace actions;
using Numbers = const std::vector<double>&;

// An action word whose arguments are numbers.
struct PlainWord {
  std::string_view word;
  // Part of the match, so one word can have several forms with different counts.
  size_t argument_count;
  Action (*make)(Numbers);
};

// ScaleTo is listed twice: with two numbers the second scales both axes, with three each axis has
// its own.
constexpr PlainWord kPlainWords[] = {
    {"DelayTime", 1, [](Numbers n) { return Delay(n[0]); }},
    {"FadeIn", 1, [](Numbers n) { return FadeIn(n[0]); }},
    {"FadeOut", 1, [](Numbers n) { return FadeOut(n[0]); }},
    {"MoveBy", 3, [](Numbers n) { return MoveBy(n[0], Vec2(n[1], n[2])); }},
    {"MoveTo", 3, [](Numbers n) { return MoveTo(n[0], Vec2(n[1], n[2])); }},
    {"Place", 2, [](Numbers n) { return Place(Vec2(n[0], n[1])); }},
    {"RotateBy", 2, [](Numbers n) { return RotateBy(n[0], static_cast<float>(n[1])); }},
    {"RotateTo", 2, [](Numbers n) { return RotateTo(n[0], static_cast<float>(n[1])); }},
    {"ScaleTo", 2, [](Numbers n) { return ScaleTo(n[0], Vec2(n[1], n[1])); }},
    {"ScaleTo", 3, [](Numbers n) { return ScaleTo(n[0], Vec2(n[1], n[2])); }},
    {"FlipX", 1, [](Numbers n) { return FlipX(n[0] != 0); }},
    {"Hide", 0, [](Numbers) { return Hide(); }},
    {"Show", 0, [](Numbers) { return Show(); }},
};

// Joins actions made by earlier steps. Sequence and Spawn take a list; the other words wrap
// exactly one action, and an unknown word or a wrong count gives nothing.
std::optional<Action> Compose(std::string_view word, std::vector<Action> parts) {
  if (word == "Sequence") return Sequence(std::move(parts));
  if (word == "Spawn") return Spawn(std::move(parts));
  if (parts.size() != 1) return std::nullopt;
  if (word == "RepeatForever") return RepeatForever(parts[0]);
  if (word == "EaseSineIn") return Ease(parts[0], easing::SineIn);
  if (word == "EaseSineOut") return Ease(parts[0], easing::SineOut);
  if (word == "EaseBackOut") return Ease(parts[0], easing::BackOut);
  if (word == "EaseExponentialOut") return Ease(parts[0], easing::ExponentialOut);
  return std::nullopt;
}

class SequenceBuilder {
 public:
  explicit SequenceBuilder(Numbers numbers) {
    // The caller's numbers become variables counted from one: {0.5, 20} gives dp1 = 0.5 and dp2 =
    // 20.
    for (size_t i = 0; i < numbers.size(); ++i) variables_[Format("dp%d", i + 1)] = numbers[i];
  }

  Result<> AddStep(std::string_view step) {
    return step.starts_with('_') ? SetVariable(step) : AddAction(step);
  }

  const std::optional<Action>& Last() const { return last_; }

 private:
  // The name keeps its underscore as the key. Setting it again replaces the value for later steps
  // only, as the arguments of earlier actions are already worked out.
  Result<> SetVariable(std::string_view step) {
    const std::vector<std::string> sides = Split(step, "=");
    if (sides.size() != 2) return Fail("expected name=value");
    const auto values = EvaluateStepArguments(sides[1], variables_);
    if (!values) return values.GetError();
    if (values->size() != 1) return Fail("expected one value");
    variables_[sides[0]] = values->front();
    return {};
  }

  Result<> AddAction(std::string_view step) {
    // In "4#DelayTime(0.5)" the hash is at 1 and the bracket at 11, so the id is 4, the word is
    // the 9 characters from 2, and the arguments are the 3 characters from 12.
    const size_t hash = step.find('#');
    const size_t open = step.find('(');
    const std::optional<int> id = ParseInt(step.substr(0, hash));
    if (!id || open == step.npos || !step.ends_with(')')) return Fail("expected id#Word(...)");

    const auto numbers =
        EvaluateStepArguments(step.substr(open + 1, step.size() - open - 2), variables_);
    if (!numbers) return numbers.GetError();
    // An id is never rebound, so a reference to it means the same action throughout the sequence.
    if (by_id_.contains(*id)) return Fail("the id %d is taken by an earlier step", *id);
    last_ = MakeAction(step.substr(hash + 1, open - hash - 1), *numbers);
    if (!last_) return Fail("no such action, or it cannot take these arguments");
    // Stored only once the action is made, so a step can refer to earlier steps but not to itself
    // or a later one.
    by_id_[*id] = *last_;
    return {};
  }

  // A plain word with the right count wins. Otherwise the numbers are read as ids of earlier
  // steps: Spawn with 1 and 2 joins the actions stored under 1 and 2, and an id not yet stored
  // fails the step.
  std::optional<Action> MakeAction(std::string_view word, Numbers numbers) const {
    for (const PlainWord& plain : kPlainWords) {
      if (plain.word == word && plain.argument_count == numbers.size()) return plain.make(numbers);
    }
    std::vector<Action> parts;
    for (const double id : numbers) {
      const Action* part = Find(by_id_, FloorToInt(id));
      if (!part) return std::nullopt;
      parts.push_back(*part);
    }
    return Compose(word, std::move(parts));
  }

  StepVariables variables_;
  std::map<int, Action> by_id_;
  std::optional<Action> last_;
};

}  // namespace

std::optional<Action> GetAction(std::string_view name, const std::vector<double>& numbers) {
  const Table<ActionEditTable> table;
  const std::vector<std::string>* steps = Find(table->action_list, name);
  const Result<Action> action = steps ? Build(*steps, numbers) : Fail("no such sequence");
  if (action) return *action;
  // A missing or broken sequence costs the caller its action and leaves a warning, so callers must
  // handle an empty result.
  WarningLog("[EditedActions] %s: %s", name, action.Message());
  return std::nullopt;
}

// Stops at the first bad step and quotes it in the error. Actions before the last one matter only
// if a later step refers to them.
Result<Action> Build(std::span<const std::string> steps, const std::vector<double>& numbers) {
  SequenceBuilder builder(numbers);
  for (const std::string& step : steps) {
    const Result<> added = builder.AddStep(step);
    if (!added) return Fail("\"%s\": %s", step, added.Message());
  }
  // Reached with no steps at all, or with steps that only set variables.
  if (!builder.Last()) return Fail("it has no action");
  return *builder.Last();
}

}  // namespace corvanth::EditedActions

namespace corvanth {
namespace {

// The numbers with which a sequence is tried as the table loads: as many as any caller gives.
const std::vector<double> kTrialNumbers = {0, 0, 0, 0};

Result<std::vector<std::string>> ReadSequence(const Json& written) {
  if (!written.IsArray()) return Fail("expected a list of steps");
  std::vector<std::string> steps;
  for (const Json& step : written.Elements()) {
    if (!step.IsString()) return Fail("expected a list of steps");
    steps.push_back(step.AsString());
  }
  // The built action serves as a check and is dropped. The text is what is kept, because each use
  // brings its own numbers.
  const Result<Action> built = EditedActions::Build(steps, kTrialNumbers);
  if (!built) return built.GetError();
  return steps;
}

}  // namespace

// A missing list is fine and a list of the wrong kind fails the read, but one bad sequence is
// merely left out with a warning, so the others stay usable.
Result<> ActionEditTable::AfterRead() {
  if (written.IsNull()) return {};
  if (!written.IsObject()) return Fail("action_list: expected an object");
  for (const auto& [name, steps] : written.Members()) {
    Result<std::vector<std::string>> read = ReadSequence(steps);
    if (read) {
      action_list.emplace(name, std::move(*read));
    } else {
      WarningLog("%s: action_list.%s: %s: the sequence is left out", kTable.name, name,
                 read.Message());
    }
  }
  // The parsed JSON is no longer needed once its steps are copied into action_list.
  written = Json();
  return {};
}

}  // namespace corvanth
