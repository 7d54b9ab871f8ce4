#pragma once

#include "base/handle.h"
#include "features/growth/appearance/appearance_data.h"
#include "ui/lists/base_render.h"

namespace corvanth {

class BaseCell;

// A row of the image list: the activation item, the name, the grade or "not active", a red dot
// while the bag can activate or raise it, and a mark on the look in use.
class MountLingChongImageRender : public UnmarkedRender<AppearanceImage> {
 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  // The row's background shows the choice.

 private:
  void ShowSelectedLook(bool selected);

  Handle<BaseCell> cell_;
};

// One of an image's five skill places: the skill's icon, grey while shut, or a lock where the
// image has no skill. A tap on a skill shows what it does and when it opens.
class MountlingChoneImageSkillItem : public BaseRender<AppearanceImageSkill> {
 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnTap() override;
};

}  // namespace corvanth
