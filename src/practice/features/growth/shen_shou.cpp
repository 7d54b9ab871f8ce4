// Beast equipment: the beast pack, and synthesis of three pieces of one quality and star count
// into one with a star more. With the three pieces and the extra item it never fails.

#include <algorithm>
#include <set>

#include "framework/tables/shen_shou_table.h"
#include "practice/feature.h"
#include "practice/features/inventory/bag.h"
#include "protocol/operate_result.h"
#include "protocol/shen_shou.h"

namespace corvanth::practice {
namespace {

// Keeps a player's pack of beast pieces and turns three of them into one. OnOperate either sends
// the whole pack or hands over to Compose, which finds the pieces by index, checks them against
// the tables, takes the extra item and only then changes the pack. A piece is named by its index
// field and not by its position in the list, so indexes must stay unique within a pack.
constexpr int kPieces = 3;
// The veteran's pack: four amber pieces without stars, and two crimson ones with a star.
constexpr std::pair<int, int> kVeteranPack[] = {{40104, 0}, {40204, 0}, {40304, 0},
                                                {40404, 0}, {40105, 1}, {40505, 1}};

struct BeastPackState {
  static constexpr std::string_view kSaveName = "beast_pack";
  std::vector<ShenShouEquipItem> grid_list;
  FIELDS(grid_list)

  void Init(Role& role) {
    if (!role.is_veteran) return;
    for (const auto& [item_id, stars] : kVeteranPack) Add(item_id, stars);
  }

  void Add(int item_id, int stars) {
    int index = 0;
    // The new index is one above the highest in use, and gaps stay open. After pieces 0, 1 and 2
    // leave a pack of six, the next one gets 6. An empty pack starts at 0.
    for (const ShenShouEquipItem& piece : grid_list) index = std::max(index, piece.index + 1);
    grid_list.push_back({.index = index, .item_id = item_id, .star_level = stars});
  }
};

class ShenShou : public Feature {
 public:
  explicit ShenShou(Server& server) : Feature(server) { On(&ShenShou::OnOperate); }

  void OnEnter(Player& player) override { SendPack(player); }

 private:
  void SendPack(Player& player) {
    player.Send(SCShenshouBackpackInfo{player.State<BeastPackState>().grid_list});
  }

  void OnOperate(Player& player, const CSShenshouOperaReq& request) {
    switch (request.req_type) {
      case SHENSHOU_REQ_TYPE::SHENSHOU_REQ_TYPE_ALL_INFO:
        return SendPack(player);
      case SHENSHOU_REQ_TYPE::SHENSHOU_REQ_TYPE_COMPOSE:
        return Compose(player, request);
    }
  }

  const ShenShouEquipRow* Piece(int item_id) const {
    const auto& rows = Table<ShenShouTable>().equip_cfg;
    const auto found = std::ranges::find(rows, item_id, &ShenShouEquipRow::item_id);
    return found == rows.end() ? nullptr : &*found;
  }

  // The last recipe of that target whose pieces the three given meet.
  const ShenShouComposeRow* Recipe(int item_id, int stars, int quality) const {
    const ShenShouComposeRow* found = nullptr;
    for (const ShenShouComposeRow& row : Table<ShenShouTable>().compose_cfg) {
      if (row.v_item_id == item_id && row.need_start_num == stars && row.need_qualit == quality) {
        found = &row;
      }
    }
    return found;
  }

  void Compose(Player& player, const CSShenshouOperaReq& request) {
    BeastPackState& pack = player.State<BeastPackState>();
    // The set drops repeats, so naming one piece three times yields a single entry and fails the
    // count below. An index that is not in the pack fails it too.
    const std::set<int> indexes = {request.param_2, request.param_3, request.param_4};
    std::vector<const ShenShouEquipItem*> given;
    for (const int index : indexes) {
      const auto piece = std::ranges::find(pack.grid_list, index, &ShenShouEquipItem::index);
      if (piece != pack.grid_list.end()) given.push_back(&*piece);
    }
    if (std::ssize(given) != kPieces) return Result(player, false);
    const ShenShouEquipRow* first = Piece(given.front()->item_id);
    // The first piece sets the quality and star count that the others must share. Their item ids
    // may differ, since the recipe looks only at the target, stars and quality.
    const bool alike = first && std::ranges::all_of(given, [&](const ShenShouEquipItem* piece) {
                         const ShenShouEquipRow* row = Piece(piece->item_id);
                         return row && row->quality == first->quality &&
                                piece->star_level == given.front()->star_level;
                       });
    const ShenShouComposeRow* recipe =
        alike ? Recipe(request.param_1, given.front()->star_level, first->quality) : nullptr;
    if (!recipe) return Result(player, false);
    Bag& bag = Use<Bag>();
    // Taking the item is the last step that can fail, and it comes before the pieces are erased,
    // so a failure leaves the pack as it was. An item id of 0 means the recipe needs no extra
    // item.
    if (recipe->item_id != 0 && !bag.Take(player, recipe->item_id, recipe->item_num)) {
      return Result(player, false);
    }
    // Erasing moves the remaining pieces, so the pointers in given must not be used from here on.
    // The recipe points into the table and stays valid.
    std::erase_if(pack.grid_list, [&indexes](const ShenShouEquipItem& piece) {
      return indexes.contains(piece.index);
    });
    pack.Add(recipe->v_item_id, recipe->give_start_num);
    SendPack(player);
    Result(player, true);
  }

  // Success and failure share one message and differ in result, 1 or 0. Failures send no pack,
  // because it has not changed.
  static void Result(Player& player, bool made) {
    player.Send(SCOperateResult{.operate = MODULE_OPERATE_TYPE::OP_EQUIP_HECHENG_SUCC,
                                .result = made ? 1 : 0});
  }
};

}  // namespace

REGISTER_FEATURE(ShenShou);

}  // namespace corvanth::practice
