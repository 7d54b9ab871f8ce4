#pragma once

#include "ui/lists/list_core.h"

namespace corvanth {

// A group's header, or one of its children. Both count from 1; a header's `child` is 0.
struct AccordionPlace {
  int group = 0;
  int child = 0;

  bool operator==(const AccordionPlace&) const = default;
};

// An accordion without its data: which group is open, and which child is chosen. The placeholder
// holds the header's template and then the child's. Rows are named "ph_tree_2" and "ph_tree_2_1".
class AccordionCore : public ListCore {
 public:
  // 0 while no group is open.
  int GetExpandIndex() const { return open_group_; }
  // Opens the group and runs the expand callback. 0 closes the open one.
  void SetExpandByIndex(int group);
  // As a tap does, opening the group first; 0 means the open group. Child 0 clears the selection.
  void SetSelectChildIndex(int child, int group = 0);
  void CancelSelectState();
  // {0, 0} when there is none.
  AccordionPlace GetSelectPlace() const { return chosen_; }

 protected:
  AccordionCore();

  virtual void OnExpanded(int group) = 0;
  virtual bool MayChoose(AccordionPlace place) = 0;
  virtual void OnChosen(AccordionPlace place) = 0;

  // The open group and the chosen child stay, if they still exist.
  void SetChildCounts(std::vector<int> counts);
  AccordionPlace PlaceOf(int item) const;
  // -1 for a place that is folded away or does not exist.
  int ItemOf(AccordionPlace place) const;

 private:
  size_t KindOf(int item) const override { return PlaceOf(item).child > 0 ? 1 : 0; }
  std::string RowName(int item) const override;
  void OnTap(int item) override;
  int ChildCount(int group) const;
  int GroupCount() const { return static_cast<int>(child_counts_.size()); }
  void Refold();
  bool IsCut(int item, float offset) const;
  void KeepHeadersWhole(int shown_item);

  std::vector<int> child_counts_;
  int open_group_ = 0;
  AccordionPlace chosen_;
};

}  // namespace corvanth
