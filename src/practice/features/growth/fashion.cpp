#include <algorithm>
#include <map>
#include <optional>

#include "base/maths.h"
#include "framework/tables/fashion_table.h"
#include "framework/tables/title_table.h"
#include "practice/core/row_attributes.h"
#include "practice/feature.h"
#include "practice/features/character/roles.h"
#include "practice/features/character/titles.h"
#include "practice/features/growth/advanced.h"
#include "practice/features/growth/fashion.h"
#include "practice/features/growth/fashion_suit.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/world/place.h"
#include "practice/features/world/world.h"
#include "protocol/advance.h"
#include "protocol/fashion.h"
#include "protocol/scene_view.h"

// Fashion pieces and raisable titles: activation and stars take the pattern items, wearing a
// piece changes the role's look for everyone in sight, and owned titles are raised with seals.
// The wing, treasure, weapon and spirit-bow pieces are worn through their upgrade line's request,
// over the line's own look.

namespace corvanth::practice {
namespace {

namespace Kind = SHIZHUANG_TYPE;

constexpr int kHalf = 32;
constexpr int kMostPieces = 64;
constexpr int kProfCodesPerTransfer = 10;

struct Piece {
  int level = 0;  // 0 until activated.
  FIELDS(level)
};

struct FashionState {
  static constexpr std::string_view kSaveName = "fashion";
  std::map<int, std::map<int, Piece>> pieces;  // By kind, then index.
  std::map<int, int> used;                     // The index worn, by kind.
  std::map<int, int> title_levels;             // By seq.
  FIELDS(pieces, used, title_levels)

  // Every newcomer starts in the Moonlit Robe. The veteran wears the Nightshade Garb and has
  // three pieces of the Ember Festival suit, all but its dress.
  void Init(Role& role) {
    pieces[Kind::BODY] = {{0, {1}}};
    used = {{Kind::BODY, 0}};
    if (!role.is_veteran) return;
    pieces[Kind::WUQI] = {{0, {1}}, {1, {1}}};
    pieces[Kind::BODY] = {{0, {2}}, {1, {1}}};
    pieces[Kind::FOOT] = {{0, {1}}, {1, {1}}, {2, {1}}};
    pieces[Kind::GUANGHUAN] = {{0, {3}}};
    pieces[Kind::WING] = {{0, {1}}};
    used = {{Kind::BODY, 1}, {Kind::WING, 0}};
    title_levels = {{1, 1}, {2, 0}, {3, 2}, {4, 0}};
  }
};

// Where a worn piece goes in the look that others see.
int RoleAppearance::*LookField(int kind) {
  switch (kind) {
    case Kind::WUQI:
      return &RoleAppearance::fashion_wuqi;
    case Kind::BODY:
      return &RoleAppearance::fashion_body;
    case Kind::FOOT:
      return &RoleAppearance::fashion_foot;
    case Kind::GUANGHUAN:
      return &RoleAppearance::fashion_guanghuan;
    default:
      return nullptr;
  }
}

// The upgrade lines whose looks are also fashion pieces, and the kind of piece of each.
struct LineLook {
  int line = 0;  // An ADVANCED_UPGRADE_TYPE value.
  int kind = 0;
};

constexpr LineLook kLineLooks[] = {
    {ADVANCED_UPGRADE_TYPE::UPGRADE_TYPE_WING, Kind::WING},
    {ADVANCED_UPGRADE_TYPE::UPGRADE_TYPE_FABAO, Kind::FABAO},
    {ADVANCED_UPGRADE_TYPE::UPGRADE_TYPE_SHENBING, Kind::SHENBING},
    {ADVANCED_UPGRADE_TYPE::UPGRADE_TYPE_LINGGONG, Kind::LINGGONG},
};

const FashionPieceRow* FindPiece(const FashionTable& table, int kind, int index) {
  return FindIf(table.cfg, [&](const FashionPieceRow& row) {
    return row.part_type == kind && row.index == index;
  });
}

bool IsKnownKind(const FashionTable& table, int kind) {
  return FindBy(table.cfg, &FashionPieceRow::part_type, kind) != nullptr;
}

// The level of a piece the role holds, 0 when it holds none; asking adds nothing to the save.
int OwnedLevel(const FashionState& state, int kind, int index) {
  const auto pieces = state.pieces.find(kind);
  if (pieces == state.pieces.end()) return 0;
  const auto piece = pieces->second.find(index);
  return piece == pieces->second.end() ? 0 : piece->second.level;
}

}  // namespace

std::vector<int> ActiveFashionItems(Server& server, Player& player) {
  const FashionTable& table = server.Table<FashionTable>();
  std::vector<int> items;
  for (const auto& [kind, pieces] : player.State<FashionState>().pieces) {
    for (const auto& [index, piece] : pieces) {
      const FashionPieceRow* row = FindPiece(table, kind, index);
      if (row && piece.level > 0) items.push_back(row->item_id);
    }
  }
  return items;
}

class Fashion : public Feature {
 public:
  explicit Fashion(Server& server) : Feature(server) {
    Use<Bag>().AddVeteranKit(
        {{24203, 6}, {24204, 8}, {24210, 3}, {24213, 2}, {24216, 4}, {24219, 2}});
    On(&Fashion::OnOperate);
    On(&Fashion::OnTitleOperate);
    Use<Advanced>().AddUpgradeHandler(UPGRADE_REQ_TYPE::UPGRADE_REQ_TYPE_USE_IMAGE,
                                      [this](Player& player, const CSUpgradeReq& request) {
                                        return OnUseImage(player, request);
                                      });
    scope_ += Use<Roles>().AddPowerBonus(CapabilityType::kAppearance,
                                         [this](Player& player) { return Attributes(player); });
    Use<Advanced>().SetOverLooks({
        .worn = [this](Player& player, int line) { return WornLineLook(player, line); },
        .take_off = [this](Player& player, int line) { TakeOffLineLook(player, line); },
    });
  }

  // The lines' looks are the upgrade lines' to show: they put a worn piece over their own.
  void OnEnter(Player& player) override {
    Dress(player);
    SendTitles(player);
  }

 private:
  void OnOperate(Player& player, const CSShizhuangOperate& request) {
    if (request.operate == SHIZHUANG_OPERATE::SHIZHUANG_UPLEVEL) {
      Uplevel(player, request.param1, request.param2);
    } else if (request.operate == SHIZHUANG_OPERATE::SHIZHUANG_USE) {
      Wear(player, request.param1, request.param2);
    }
    SendInfo(player);
    Use<Roles>().Recalculate(player);
  }

  // Each piece held gives its level's attributes; the first level's are the piece's own.
  Attribute Attributes(Player& player) const {
    const FashionTable& table = Table<FashionTable>();
    Attribute total;
    for (const auto& [kind, pieces] : player.State<FashionState>().pieces) {
      for (const auto& [index, piece] : pieces) {
        const FashionPieceRow* row = FindPiece(table, kind, index);
        if (!row || piece.level <= 0) continue;
        const FashionLevelRow* level =
            FindIf(table.uplevel, [row, held = piece.level](const FashionLevelRow& up) {
              return up.part_type == row->part_type && up.index == row->index && up.level == held;
            });
        total += piece.level > 1 && level ? RowAttributes(*level) : RowAttributes(*row);
      }
    }
    return total;
  }

  const FashionPieceRow* Find(int kind, int index) const {
    return FindPiece(Table<FashionTable>(), kind, index);
  }

  void Uplevel(Player& player, int kind, int index) {
    const FashionPieceRow* row = Find(kind, index);
    if (!row) return player.Refuse("There is no such piece.");
    Piece& piece = player.State<FashionState>().pieces[kind][index];
    if (piece.level == 0) {
      if (row->zhuanzhi_level > player.role.prof / kProfCodesPerTransfer) {
        return player.Refuse("Change your profession first.");
      }
      if (!Use<Bag>().Take(player, row->active_stuff_id, 1)) return;
      piece.level = 1;
      Use<FashionSuit>().PieceActivated(player, row->item_id);
      return;
    }
    const FashionLevelRow* next = nullptr;
    for (const FashionLevelRow& level : Table<FashionTable>().uplevel) {
      if (level.part_type == kind && level.index == index && level.level == piece.level + 1) {
        next = &level;
        break;
      }
    }
    if (!next) return player.Refuse("That piece has all its stars.");
    if (!Use<Bag>().Take(player, next->stuff_id, next->stuff_num)) return;
    ++piece.level;
  }

  void Wear(Player& player, int kind, int index) {
    FashionState& state = player.State<FashionState>();
    if (!Find(kind, index) || OwnedLevel(state, kind, index) <= 0) {
      return player.Refuse("Activate that piece first.");
    }
    state.used[kind] = index;
    Dress(player);
  }

  // Puts the worn pieces on the role, and shows a changed look to all who see it.
  void Dress(Player& player) {
    RoleAppearance look = Use<Roles>().Vo(player).appearance;
    for (const auto& [kind, index] : player.State<FashionState>().used) {
      const FashionPieceRow* row = Find(kind, index);
      if (int RoleAppearance::*field = LookField(kind); field && row) look.*field = row->resouce;
    }
    RoleVo& vo = Use<Roles>().Vo(player);
    if (vo.appearance == look) return;
    vo.appearance = look;
    World::PlaceOf(player).Broadcast(
        SCRoleVisibleChange{.obj_id = World::ObjectOf(player).obj_id, .appearance = look});
  }

  // ---- The upgrade lines' looks ----

  // Takes a request to wear a line's look when the look is one of the line's pieces; any other
  // look is the line's to answer.
  bool OnUseImage(Player& player, const CSUpgradeReq& request) {
    const LineLook* line = FindBy(kLineLooks, &LineLook::line, request.param1);
    if (!line || !IsPieceLook(line->kind, request.param2)) return false;
    const std::optional<int> index = OwnedPieceWithLook(player, line->kind, request.param2);
    if (!index) {
      player.Refuse("Activate that look first.");
      return true;
    }
    player.State<FashionState>().used[line->kind] = *index;
    Use<Advanced>().ShowLook(player, line->line);
    SendInfo(player);
    return true;
  }

  bool IsPieceLook(int kind, int look) const {
    return std::ranges::any_of(Table<FashionTable>().cfg, [&](const FashionPieceRow& row) {
      return row.part_type == kind && row.resouce == look;
    });
  }

  std::optional<int> OwnedPieceWithLook(Player& player, int kind, int look) {
    const FashionState& state = player.State<FashionState>();
    const auto pieces = state.pieces.find(kind);
    if (pieces == state.pieces.end()) return std::nullopt;
    for (const auto& [index, piece] : pieces->second) {
      const FashionPieceRow* row = Find(kind, index);
      if (row && row->resouce == look && piece.level > 0) return index;
    }
    return std::nullopt;
  }

  // The look of the piece worn over the line; 0 when none is.
  int WornLineLook(Player& player, int line_type) {
    const LineLook* line = FindBy(kLineLooks, &LineLook::line, line_type);
    if (!line) return 0;
    FashionState& state = player.State<FashionState>();
    const auto worn = state.used.find(line->kind);
    if (worn == state.used.end()) return 0;
    const FashionPieceRow* row = Find(line->kind, worn->second);
    return row && OwnedLevel(state, line->kind, worn->second) > 0 ? row->resouce : 0;
  }

  void TakeOffLineLook(Player& player, int line_type) {
    const LineLook* line = FindBy(kLineLooks, &LineLook::line, line_type);
    if (!line || player.State<FashionState>().used.erase(line->kind) == 0) return;
    SendInfo(player);
  }

  void SendInfo(Player& player) {
    SCShizhuangInfo info;
    const FashionState& state = player.State<FashionState>();
    for (const auto& [kind, pieces] : state.pieces) {
      if (!IsKnownKind(Table<FashionTable>(), kind)) continue;  // Kept by an older save.
      ShizhuangItem& item = info.item_list[kind];
      const auto used = state.used.find(kind);
      item.use_idx = used == state.used.end() ? 0 : used->second;
      for (const auto& [index, piece] : pieces) {
        if (index < 0 || index >= kMostPieces || piece.level <= 0) continue;
        const uint64_t bit = uint64_t{1} << (index % kHalf);
        (index < kHalf ? item.active_flag : item.active_flag2) |= static_cast<int64_t>(bit);
        (index < kHalf ? item.level_list[index] : item.level_list2[index - kHalf]) = piece.level;
      }
    }
    player.Send(info);
  }

  // ---- Titles ----

  void OnTitleOperate(Player& player, const CSNewTitleOpearReq& request) {
    if (request.opera_type == kNewTitleUplevel) RaiseTitle(player, request.param1 + 1);
    SendTitles(player);
  }

  void RaiseTitle(Player& player, int seq) {
    std::map<int, int>& levels = player.State<FashionState>().title_levels;
    const std::vector<TitleUpgradeRow>& rows = Table<TitleTable>().title_upgrade;
    const auto* first = FindBy(rows, &TitleUpgradeRow::seq, seq);
    if (!first) return player.Refuse("There is no such title.");
    if (!Use<Titles>().Owns(player, first->title_id)) return player.Refuse("Gain the title first.");
    const int level = levels[seq];
    const auto next = std::ranges::find_if(rows, [&](const TitleUpgradeRow& row) {
      return row.seq == seq && row.title_level == level + 1;
    });
    if (next == rows.end()) return player.Refuse("That title is at its peak.");
    if (!Use<Bag>().Take(player, next->stuff_id, next->stuff_count)) return;
    ++levels[seq];
  }

  void SendTitles(Player& player) {
    SCNewTitleUpgradeAllInfo info;
    std::map<int, int>& levels = player.State<FashionState>().title_levels;
    for (const TitleUpgradeRow& row : Table<TitleTable>().title_upgrade) {
      info.new_title_upgrade_level_list[row.seq] = {.index = row.seq, .level = levels[row.seq]};
    }
    info.saved_title_list = Use<Titles>().SavedTitles(player);
    player.Send(info);
  }
};

REGISTER_FEATURE(Fashion);

}  // namespace corvanth::practice
