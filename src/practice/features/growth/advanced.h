#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "practice/feature.h"
#include "protocol/advance.h"
#include "protocol/attribute.h"
#include "protocol/common_struct.h"

namespace corvanth::practice {

// One upgrade line of a role, by ADVANCED_UPGRADE_TYPE.
struct UpgradeLine {
  int level = 0;
  int64_t exp = 0;
  int use_image_id = 0;
  std::vector<int> pills;  // By slot.
  FIELDS(level, exp, use_image_id, pills)
};

struct UpgradeLinesState {
  static constexpr std::string_view kSaveName = "upgrade_lines";
  std::map<int, UpgradeLine> lines;
  bool stocked = false;                       // The veteran's items have been given.
  std::map<int, ItemDataWrapper> mount_gear;  // What the mount wears, by slot.
  FIELDS(lines, stocked, mount_gear)

  void Init(Role& role);
};

// Looks that another feature puts on over a line's own, such as fashion pieces.
struct OverLooks {
  // What the role wears over the line, by ADVANCED_UPGRADE_TYPE; 0 when nothing.
  std::function<int(Player&, int type)> worn;
  // Called when the line's own look is worn in its place.
  std::function<void(Player&, int type)> take_off;
};

// The upgrade lines: their records on entry, raising with items, wearing a line's look and its
// pills. Every kind of CSUpgradeReq goes through one table, to which other features add rows: a
// row that does not take a request leaves it to the next. The lines' own rows come first, and leave
// a look to the next row while the line is not raised: a fashion piece may draw the same look.
class Advanced : public Feature {
 public:
  // True when it took the request.
  using UpgradeHandler = std::function<bool(Player&, const CSUpgradeReq&)>;

  explicit Advanced(Server& server);

  void OnEnter(Player& player) override;

  void AddUpgradeHandler(int opera_type, UpgradeHandler handler);
  void SetOverLooks(OverLooks over_looks) { over_looks_ = std::move(over_looks); }
  // Puts the line's look on the role, a look worn over it first, and tells the scene of a change.
  void ShowLook(Player& player, int type);
  void SendInfo(Player& player);

 private:
  void OnUpgradeReq(Player& player, const CSUpgradeReq& request);
  bool UpLevel(Player& player, int type, int item_id);
  bool UseImage(Player& player, int type, int image_id);
  bool UsePills(Player& player, int type, int slot, int count);
  void Stock(Player& player);
  int64_t SkillFlags(int type, int level) const;
  Attribute Attributes(Player& player) const;
  void ChainStrike(Player& player);
  // The mount's grade and the gear it wears.
  void SendGear(Player& player);
  ItemDataWrapper WearGear(Player& player, const ItemDataWrapper& piece);

  std::map<int, std::vector<UpgradeHandler>> upgrade_handlers_;
  OverLooks over_looks_;
  Token grade_watch_;
};

}  // namespace corvanth::practice
