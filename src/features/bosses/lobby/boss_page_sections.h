#pragma once

#include <functional>
#include <memory>

#include "base/seam.h"

namespace corvanth {

class Node;

// What a boss kind adds to its tab of the lobby's list page (world, VIP or dabao): a line or a
// button of its own. It builds in the area that the page keeps free for it, is redrawn after the
// page, and goes when the page goes.
class BossPageSection {
 public:
  virtual ~BossPageSection() = default;
  virtual void Load(Node& area) = 0;
  virtual void Flush() {}
};

using BossSectionFactory = std::function<std::unique_ptr<BossPageSection>()>;

// The sections by tab:
//   scope_ += BossCtrl::Instance().Lobby().Sections().Add(BossViewIndex::DabaoBoss,
//                                                         [] { return std::make_unique<X>(); });
// A page already built gets a new section the next time it is built.
class BossPageSections {
 public:
  [[nodiscard]] Token Add(int tab, BossSectionFactory factory) {
    return sections_.Add(tab, std::move(factory));
  }
  const PluggedList<BossSectionFactory>* Of(int tab) const { return sections_.Find(tab); }

 private:
  KeyedLists<int, BossSectionFactory> sections_{"boss_page_sections"};
};

}  // namespace corvanth
