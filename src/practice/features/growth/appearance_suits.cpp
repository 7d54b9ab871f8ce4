// The suits of bubble rims: which parts each suit has, and their activation by an item.

#include <bit>
#include <set>

#include "base/maths.h"
#include "framework/tables/chat_cosmetic_tables.h"
#include "practice/features/character/roles.h"
#include "practice/features/growth/appearance_suits.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/chat_cosmetics.h"
#include "protocol/bubble_suit.h"
#include "protocol/chat_cosmetic.h"

namespace corvanth::practice {
namespace {

constexpr int kWholeSuit = (1 << kBubbleSuitParts) - 1;

// A suit made whole dresses the player's chat lines in its own bubble, by the suit's seq.
constexpr int kSuitBubbles[] = {4, 5, 6};

struct SuitState {
  static constexpr std::string_view kSaveName = "bubble_suits";
  std::map<int, int> parts;  // A bit for each active part, by suit.
  FIELDS(parts)

  // The veteran has the first suit whole and all but the last part of the second.
  void Init(Role& role) {
    if (role.is_veteran) parts = {{0, 0b1111}, {1, 0b0111}};
  }
};

class AppearanceSuits : public Feature {
 public:
  explicit AppearanceSuits(Server& server) : Feature(server) {
    On(&AppearanceSuits::OnOperate);
    scope_ += Use<Roles>().info_sent.Connect([this](Player& player) { SendAll(player); });
  }

 private:
  std::set<int> Suits() const {
    std::set<int> suits;
    for (const BubbleRimSuitRow& row : Table<PersonalizeWindowTable>().bubble_rim_suit)
      suits.insert(row.seq);
    return suits;
  }

  static void SendSuit(Player& player, int seq) {
    const int* set = Find(player.State<SuitState>().parts, seq);
    const int parts = set ? *set : 0;
    player.Send(SCPersonalizeWindowBubbleSuitSingleInfo{
        .seq = seq,
        .has_active_count = std::popcount(static_cast<unsigned>(parts)),
        .suit_active_flag = parts});
  }

  void SendAll(Player& player) const {
    for (const int seq : Suits()) SendSuit(player, seq);
  }

  void OnOperate(Player& player, const CSPersonalizeWindowOperaReq& request) {
    if (request.req_type != CHAT_WIN_REQ_TYPE::PERSONALIZE_WINDOW_ACTIVE_BUBBLE_RIM_SUIT) return;
    const int seq = request.param_1;
    const int part = request.param_2;
    const BubbleRimSuitRow* row =
        FindIf(Table<PersonalizeWindowTable>().bubble_rim_suit,
               [&](const auto& each) { return each.seq == seq && each.part == part; });
    if (!row || part < 0 || part >= kBubbleSuitParts) return player.Refuse("No such suit part.");
    int& parts = player.State<SuitState>().parts[seq];
    const int bit = 1 << part;
    if ((parts & bit) != 0) return player.Refuse("That part is active already.");
    if (!Use<Bag>().Take(player, row->active_stuff, 1)) return;
    parts |= bit;
    SendSuit(player, seq);
    const int* bubble = At(kSuitBubbles, seq);
    if (parts == kWholeSuit && bubble) PutOnChatBubble(server_, player, *bubble);
  }
};

}  // namespace

int WholeBubbleSuits(Player& player) {
  const auto is_whole = [](const auto& suit) { return suit.second == kWholeSuit; };
  return static_cast<int>(std::ranges::count_if(player.State<SuitState>().parts, is_whole));
}

REGISTER_FEATURE(AppearanceSuits);

}  // namespace corvanth::practice
