#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "ui/layout/xui.h"

namespace corvanth {

// What the bounty panel reads: the scene type of the current scene's dungeon row (none without a
// row), and the value groups of the last bounty or demons message, from 1.
struct BountySource {
  std::function<std::optional<int>()> scene_type;
  std::function<std::vector<std::string>(int group)> group;
};

// The panel of the bounty dungeons, the healing task dungeon and the demons dungeon: the
// dungeon's name picture, its goals in up to three lines, how it is played, and a word picture
// that the scene logic flashes when one of the dungeon's monsters shows itself.
class BountyTaskPanel : public LayoutPanel {
 public:
  // A kind's index is its scene type less this; the wording and pictures go by the index.
  static constexpr int FUBENSCENETYPEMIN = 84;
  static constexpr double kWordSeconds = 5;

  explicit BountyTaskPanel(BountySource source);

  void OnFlush();
  void FlushTopDes(int kind);
  void FlushBottomDes(int kind);
  // Above 0 shows the monster's word picture for five seconds from now; otherwise hides it.
  void VistWordImg(int tip_id);
  void HiddenWordImg();

 private:
  std::vector<std::string> Group(int group) const;
  void SetLine(int line, const std::string& text);
  void CentreWords();

  BountySource source_;
  Handle<LayoutPanel> word_;
  Token word_hide_;
};

}  // namespace corvanth
