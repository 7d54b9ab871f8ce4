#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/tables/table.h"
#include "player/unlock/guide_trigger_type.h"

namespace corvanth {

enum class GuideStepType {
  Arrow = 1,
  AutoOpenView = 2,
  AutoCloseView = 3,
  Gesture = 4,
  DragUi = 5,
  Introduce = 6,
  AutoOperate = 7,
  BelleGuidance = 8,
  CloseAllView = 9,
};

struct GuideStep {
  GuideStepType step_type = GuideStepType::Arrow;
  // The control, as GuideTargets knows it. The parameters are joined by "#".
  std::string module_name;
  std::string ui_name;
  std::string ui_param;
  std::string step_param;
  std::string arrow_dir;  // Where the arrow points: "up", "down_right" ...
  Json arrow_tip;         // The guide girl's words, or 1 for a bare arrow.
  bool is_modal = false;
  bool is_rect_effect = false;
  bool is_finger_effect = false;
  std::string offset_x;  // The name of a voice clip.
  std::string offset_y;
  Json unuseful;  // 1 or "".
  // These move the finger.
  float offest_x = 0;
  float offest_y = 0;
  // Only a finger is shown, and the player taps the real control.
  bool is_add_to_parent = false;
  FIELDS(step_type, module_name, ui_name, ui_param, step_param, arrow_dir, arrow_tip, is_modal,
         is_rect_effect, is_finger_effect, offset_x, offset_y, unuseful, offest_x, offest_y)

  bool IsSkipped() const { return unuseful.IsNumber() && unuseful.AsInteger() == 1; }
  std::string Words() const { return arrow_tip.IsString() ? arrow_tip.AsString() : ""; }
  bool HasArrow() const { return !arrow_dir.empty() && (arrow_tip.IsNumber() || !Words().empty()); }
};

struct GuideRow {
  int id = 0;
  std::string guide_name;
  // The window that it is about: the player's closing it ends the tutorial.
  std::string guide_main_module;
  GuideTriggerType trigger_type = GuideTriggerType::None;
  int trigger_param = 0;
  std::string with_param;  // For OutFb: a task that must be accepted.
  std::vector<GuideStep> step_list;
  FIELDS(id, guide_name, guide_main_module, trigger_type, trigger_param, with_param, step_list)

  // Counted from 1. Steps are found by position only: no window asks for the step that points at
  // one of its controls, so no lookup by control and parameter is kept.
  const GuideStep* GetGuideStepCfg(int position) const;
};

struct FunctionGuideTable {
  static constexpr TableName kTable{"function_guide_auto"};
  std::vector<GuideRow> guide_list;
  FIELDS(guide_list)
};

namespace GuideParams {
// The parts of "a#b#c". A text without "#" is its only part, and stands for any that is asked for.
std::vector<std::string> GetParam(std::string_view text);
std::optional<std::string> GetParam(std::string_view text, int position);
}  // namespace GuideParams

}  // namespace corvanth
