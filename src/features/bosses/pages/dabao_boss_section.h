#pragma once

#include "features/bosses/lobby/boss_page_sections.h"
#include "ui/layout/layout_nodes.h"

namespace corvanth {

class BossData;

// What the dabao tab adds to the lobby's list page: the entries left today and the caverns'
// rules.
class DabaoBossSection : public BossPageSection {
 public:
  explicit DabaoBossSection(const BossData& data) : data_(data) {}

  void Load(Node& area) override;
  void Flush() override;

 private:
  static void DaBaoTipInfo();

  const BossData& data_;
  LayoutNodes nodes_;
};

}  // namespace corvanth
