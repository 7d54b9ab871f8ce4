/*
 * Holds the chat cosmetics a player has raised or wears, and turns them into client messages,
 * attribute bonuses and marks on the player's chat lines. Requests change CosmeticsState, and each
 * accepted change ends in SendAll, which sends the whole state afresh. Changes that can move
 * attributes also call Recalculate first, which relies on the Bonus callback registered with
 * Roles. ChatRelay reaches the same state through Decorate whenever it builds a player's sender.
 * What is unlocked is not stored but worked out from levels, item counts and the tables.
 */
#include "practice/features/social/chat_cosmetics.h"
#include "base/maths.h"
#include "framework/tables/chat_cosmetic_tables.h"
#include "practice/features/character/roles.h"
#include "practice/features/growth/appearance_suits.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/chat.h"
#include "protocol/chat_cosmetic.h"
#include "protocol/chat_cosmetic_rows.h"

namespace corvanth::practice {
namespace {

using enum CHAT_WIN_REQ_TYPE;

// Both maps hold only what has been touched, and a missing bubble reads as level 0. frame_items
// counts the items fed to a frame, so whether the frame is active depends on the table's threshold
// as well.
struct CosmeticsState {
  static constexpr std::string_view kSaveName = "chat_cosmetics";
  int text_level = 0;
  int text_color = 0;
  int face_level = 0;
  int bubble_type = kNoBubbleType;
  std::map<int, int> bubble_levels;  // By type.
  int frame_seq = 0;
  std::map<int, int> frame_items;  // By seq.
  FIELDS(text_level, text_color, face_level, bubble_type, bubble_levels, frame_seq, frame_items)

  void Init(Role& role) {
    // A newcomer keeps the defaults above. The veteran's frame_seq is not named below and stays 0,
    // so items have gone into frames 1 and 3 but neither is worn.
    if (!role.is_veteran) return;
    *this = {.text_level = 9,
             .text_color = 1,
             .face_level = 5,
             .bubble_type = 2,
             .bubble_levels = {{0, 2}, {1, 1}, {2, 3}},
             .frame_items = {{1, 1}, {3, 1}}};
  }
};

CosmeticsState& StateOf(Player& player) { return player.State<CosmeticsState>(); }

// Gold text, big faces, bubbles and bubble frames.
class ChatCosmetics : public Feature {
 public:
  explicit ChatCosmetics(Server& server) : Feature(server) {
    Use<Bag>().AddVeteranKit(
        {{26934, 99}, {26935, 99}, {26936, 60}, {26969, 3}, {27108, 2}, {27109, 1}});
    On(&ChatCosmetics::OnUseColor);
    On(&ChatCosmetics::OnRaiseText);
    On(&ChatCosmetics::OnRaiseFaces);
    On(&ChatCosmetics::OnOperate);
    scope_ += Use<Roles>().info_sent.Connect([this](Player& player) { SendAll(player); });
    scope_ += Use<Roles>().AddBonus(CapabilityType::kOther,
                                    [this](Player& player) { return Bonus(player); });
    scope_ += Use<ChatRelay>().decorate.Add(Decorate);
  }

  // Puts on the type as given and leaves the choice to the caller; the test against the bubble's
  // level is in UseBubble.
  void WearBubble(Player& player, int type) {
    StateOf(player).bubble_type = type;
    SendAll(player);
  }

 private:
  // Runs from ChatRelay::SenderOf and replaces the bubble type of -1 that the relay fills in
  // beforehand. The crowd's bots do not pass through there and keep the marks the relay picks for
  // them.
  static void Decorate(Player& player, ChatSender& sender) {
    sender.tuhaojin_color = StateOf(player).text_color;
    sender.bigchatface_status = StateOf(player).face_level;
    sender.personalize_window_bubble_type = StateOf(player).bubble_type;
  }

  void SendAll(Player& player) {
    const CosmeticsState& state = StateOf(player);
    player.Send(SCTuHaoJinInfo{state.text_level, state.text_color, HighestColor(player)});
    player.Send(SCBigChatFaceAllInfo{state.face_level});

    SCBubbleWindowInfo bubbles{state.bubble_type};
    SCPersonalizeWindowBubbleRimInfo frames{.rim_suit_active_count = WholeBubbleSuits(player),
                                            .cur_use_seq = state.frame_seq,
                                            .consume_list = state.frame_items};
    // One pass over the frame rows fills both messages. Frames count from 1 and bubble types from
    // 0, so the row with seq 1 reports the level of bubble 0, and the levels go out in the order
    // of the rows.
    for (const ChatFrameRow& row : Table<PersonalizeWindowTable>().bubble_rim) {
      bubbles.bubble_level.push_back(BubbleLevel(player, row.seq - 1));
      // The seq itself is the bit position: active frames 1 and 3 give 2 + 8 = 10. The one is
      // widened before the shift so that a seq above 31 still fits.
      if (HasFrame(player, row)) frames.rim_active_flag |= int64_t{1} << row.seq;
    }
    player.Send(bubbles);
    player.Send(frames);
  }

  // Gold text and faces give only the row of the current level, so those rows must hold full
  // totals. Bubbles add up instead: a bubble at level 3 counts its rows for levels 0, 1, 2 and 3.
  // Since an untouched bubble reads as 0, any level 0 row counts for everyone.
  Attribute Bonus(Player& player) const {
    Attribute bonus;
    if (const auto* row = At(Table<GoldTextTable>().level_cfg, StateOf(player).text_level)) {
      bonus += {.max_hp = row->maxhp, .gong_ji = row->gongji};
    }
    if (const auto* row = At(Table<BigFaceTable>().level_cfg, StateOf(player).face_level)) {
      bonus += {.fang_yu = row->fangyu, .po_jia = row->pojia, .fa_fang_yu = row->fa_fangyu};
    }
    for (const BubbleLevelRow& row : Table<PersonalizeWindowTable>().bubble_level_cfg) {
      if (row.bubble_level <= BubbleLevel(player, row.bubble_type)) bonus.bao_ji += row.baoji;
    }
    for (const ChatFrameRow& row : Table<PersonalizeWindowTable>().bubble_rim) {
      if (!HasFrame(player, row)) continue;
      bonus += {.max_hp = row.maxhp, .gong_ji = row.gongji, .fang_yu = row.fangyu};
    }
    return bonus;
  }

  // Shared by text, faces and bubbles. The level is a reference into the player's state, and the
  // row of the current level holds the price of the next step. A missing row on either side
  // refuses before anything is paid.
  void Raise(Player& player, int& level, const CosmeticCosts* current, bool has_next) {
    if (!current || !has_next) return player.Refuse("It is at its highest level.");
    // The cost goes by the last digit of the profession number, so 23 pays as 3.
    const ItemDataWrapper& cost = current->CostFor(player.role.prof % 10);
    // Payment comes before the raise, so a failed Take leaves the level as it was. The raise in
    // turn must come before Recalculate, because Bonus reads the new level.
    if (!Use<Bag>().Take(player, cost.item_id, cost.num)) return;
    ++level;
    Use<Roles>().Recalculate(player);
    SendAll(player);
  }

  // ---- Gold text and big faces. Their rows stand in the order of their levels, from 0. ----

  int HighestColor(Player& player) const {
    int highest = 0;
    for (const GoldTextLevelRow& row : Table<GoldTextTable>().level_cfg) {
      // Stopping here relies on the rows being in rising order; a row out of place would hide the
      // colours after it.
      if (row.tuhaojin_level > StateOf(player).text_level) break;
      highest = std::max(highest, row.tuhaojin_color_id);
    }
    return highest;
  }

  void OnUseColor(Player& player, const CSUseTuHaoJinReq& request) {
    const int color = request.use_tuhaojin_color;
    // Colour 0 passes at any level, because HighestColor starts from 0.
    if (color < 0 || color > HighestColor(player)) return player.Refuse("That colour is locked.");
    StateOf(player).text_color = color;
    SendAll(player);
  }

  void OnRaiseText(Player& player, const CSTuhaojinUpLevelReq&) {
    const auto& rows = Table<GoldTextTable>().level_cfg;
    int& level = StateOf(player).text_level;
    Raise(player, level, At(rows, level), At(rows, level + 1));
  }

  void OnRaiseFaces(Player& player, const CSBigChatFaceUpLevelReq&) {
    const auto& rows = Table<BigFaceTable>().level_cfg;
    int& level = StateOf(player).face_level;
    Raise(player, level, At(rows, level), At(rows, level + 1));
  }

  // ---- Bubbles and their frames ----

  void OnOperate(Player& player, const CSPersonalizeWindowOperaReq& request) {
    // The first parameter is a bubble type for raising and using a bubble, but a frame's seq for
    // feeding and using a frame, where feeding takes the item id as the second.
    switch (request.req_type) {
      case PERSONALIZE_WINDOW_BUBBLE_INFO:
        return SendAll(player);
      case PERSONALIZE_WINDOW_BUBBLE_UP_LEVEL:
        return RaiseBubble(player, request.param_1);
      case PERSONALIZE_WINDOW_BUBBLE_USE:
        return UseBubble(player, request.param_1);
      case PERSONALIZE_WINDOW_BUBBLE_ITEM:
        return FeedFrame(player, request.param_1, request.param_2);
      case PERSONALIZE_WINDOW_USE_BUBBLE_RIM:
        return UseFrame(player, request.param_1);
      case PERSONALIZE_WINDOW_CONSUME_ITEM:
      case PERSONALIZE_WINDOW_USE_RIM:
        return player.Refuse("This server has only bubble frames.");
      default:
        return;
    }
  }

  // Looks the type up without the index operator, so that reading a level adds no entry to the
  // saved map.
  static int BubbleLevel(Player& player, int type) {
    const int* level = Find(StateOf(player).bubble_levels, type);
    return level ? *level : 0;
  }

  const BubbleLevelRow* BubbleRow(int type, int level) const {
    return FindIf(Table<PersonalizeWindowTable>().bubble_level_cfg, [=](const BubbleLevelRow& row) {
      return row.bubble_type == type && row.bubble_level == level;
    });
  }

  void RaiseBubble(Player& player, int type) {
    // Each known type needs a level 0 row. The test stands before the index below, which would
    // otherwise add an entry to the saved map for any number a client sends.
    if (!BubbleRow(type, 0)) return;
    int& level = StateOf(player).bubble_levels[type];
    Raise(player, level, BubbleRow(type, level), BubbleRow(type, level + 1));
  }

  // One activating row at or below the current level is enough, so a bubble stays wearable as it
  // is raised further. Taking the bubble off skips the test.
  void UseBubble(Player& player, int type) {
    const auto activates = [&](const BubbleLevelRow& row) {
      return row.bubble_type == type && row.is_active == 1 &&
             row.bubble_level <= BubbleLevel(player, type);
    };
    if (type != kNoBubbleType &&
        !FindIf(Table<PersonalizeWindowTable>().bubble_level_cfg, activates)) {
      return player.Refuse("Raise that bubble further first.");
    }
    StateOf(player).bubble_type = type;
    SendAll(player);
  }

  // A frame that was never fed is inactive whatever its threshold, as it has no entry.
  static bool HasFrame(Player& player, const ChatFrameRow& frame) {
    const int* given = Find(StateOf(player).frame_items, frame.seq);
    return given && *given >= frame.active_consume_item_count;
  }

  // Takes one item per request. Any item in the table's list suits any frame, and only the total
  // is kept, not which items made it up.
  void FeedFrame(Player& player, int seq, int item_id) {
    const PersonalizeWindowTable& table = Table<PersonalizeWindowTable>();
    const ChatFrameRow* frame = FindBy(table.bubble_rim, &ChatFrameRow::seq, seq);
    if (!frame || !FindBy(table.comsume_item, &ChatFashionRow::consume_item_id, item_id)) return;
    // Tested before Take, so that no item is spent on a frame that needs none.
    if (HasFrame(player, *frame)) return player.Refuse("That frame is active already.");
    if (!Use<Bag>().Take(player, item_id, 1)) return;
    ++StateOf(player).frame_items[seq];
    Use<Roles>().Recalculate(player);
    SendAll(player);
  }

  void UseFrame(Player& player, int seq) {
    const ChatFrameRow* frame =
        FindBy(Table<PersonalizeWindowTable>().bubble_rim, &ChatFrameRow::seq, seq);
    // Seq 0 takes the frame off and needs no row; an unknown or inactive frame is ignored without
    // a message.
    if (seq != 0 && !(frame && HasFrame(player, *frame))) return;
    StateOf(player).frame_seq = seq;
    SendAll(player);
  }
};

}  // namespace

// The way in for other features, which cannot name ChatCosmetics because it lies in an unnamed
// namespace.
void PutOnChatBubble(Server& server, Player& player, int bubble_type) {
  server.Use<ChatCosmetics>().WearBubble(player, bubble_type);
}

REGISTER_FEATURE(ChatCosmetics);

}  // namespace corvanth::practice
