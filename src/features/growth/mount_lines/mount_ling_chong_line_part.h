#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "features/growth/mount_lines/mount_ling_chong_data.h"

namespace corvanth {

class LayoutNodes;
class Node;
class ProgressBar;

// What the lower part of a growth tab needs of the body above it.
class GrowthBodyAccess {
 public:
  virtual ~GrowthBodyAccess() = default;

  // The chosen consume cell, from 0.
  virtual std::optional<int> SelectedCell() const = 0;
  // Moves the choice to that cell as a tap would, but without stopping a running loop.
  virtual void MoveCellChoice(int cell) = 0;
  // While the star flies to its place, raising waits.
  virtual bool IsStarFlying() const = 0;
  // The window still shows this tab.
  virtual bool IsTabShown() const = 0;
  // Where a step's blessing floats.
  virtual Node& StarBar() const = 0;
};

// How one line's one-key raising differs from the others'.
struct OneKeyMember {
  std::string_view button;
  std::string_view remind;
  std::string_view texts_module;  // Whose OneKeyBtnText titles the button.
  std::vector<int> refused_stars;
  int upstar_req = 0;
  int64_t recharge_threshold = 0;  // Below it the no-recharge purchase view is offered.
};

// The lower part of a growth tab: the one-key star raising of its line, and for the mount and the
// spirit pet the rebirth area, for the spirit pet also its level bar and the way to devouring.
class MountLingChongLinePart {
 public:
  MountLingChongLinePart(const LayoutNodes& nodes, GrowthBodyAccess& body, MountLingChongData& data,
                         int line);
  ~MountLingChongLinePart();

  static const OneKeyMember& MemberOf(int line);

  // A step of the loop: the larger of 1 / rate and the shortest step, one a second for a rate of 0
  // or less.
  double StepSeconds() const;
  bool IsRunning() const { return running_; }

  // Called by the body: after its flush, at each show and when the level pill applies.
  void Flush();
  void ResetSentinels();
  void StartUpstar();
  void StopUpstar();
  // Ends a pending step and leaves the button's title alone, as a tab change does.
  void CancelStep() { pending_.Reset(); }

  // Touches.
  void OnUpstar();
  void OnZhuanSheng();
  void OnlingChongOpenDevour();

 private:
  void Bind();
  void OneKeyUpstar(int cell, double interval);
  void ArmStep(int cell, double interval);
  void ReportEmpty(int cell, int item_id);
  void ShowTitle(bool running);
  void FlushRemind(const MountLineRecord& record);
  void FlushMountPart(const MountLineRecord& record);
  void FlushLingchongPart(const MountLineRecord& record);
  void FlushPetRebirth(const MountLineRecord& record);
  void ShowRebirth(std::string_view text_key, bool shown);
  bool RoleReaches(int rebirth_row) const;
  const MountLineItemRow* CellRow(int cell) const;

  const LayoutNodes& nodes_;
  GrowthBodyAccess& body_;
  MountLingChongData& data_;
  int line_;
  const OneKeyMember& member_;
  Token pending_;
  bool running_ = false;
  Handle<ProgressBar> level_bar_;
  int64_t old_uplevel_exp_val_ = 0;
  int old_lingchong_level_ = 0;
};

}  // namespace corvanth
