#include <algorithm>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "base/maths.h"
#include "framework/tables/marry_tables.h"
#include "practice/feature.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/guild/guild.h"
#include "practice/features/social/marriage/banquet_place.h"
#include "practice/features/social/marriage/couple_dungeon.h"
#include "practice/features/social/marriage/couple_rings.h"
#include "practice/features/social/marriage/love_boxes.h"
#include "practice/features/social/marriage/marry_state.h"
#include "practice/features/social/society.h"
#include "practice/features/world/world.h"
#include "protocol/game_enum.h"
#include "protocol/marry.h"
#include "protocol/scene.h"
#include "protocol/society.h"
#include "protocol/wedding.h"

namespace corvanth::practice {
namespace {

namespace Opera = QINGYUAN_OPERA_TYPE;
namespace Info = QINGYUAN_INFO_TYPE;

constexpr int64_t kBrideId = MarryState::kBrideId;
constexpr int kBrideProf = 2;
constexpr int kBrideIntimacy = 5200;
// A stranger who proposes by GM, of whichever sex the player is not.
constexpr int64_t kSuitorId = 8'000'101;
constexpr const char* kSuitorNames[] = {"Corin", "Maris"};  // By the player's sex: to her, to him.
// Who asks for a place at a booked wedding.
constexpr int64_t kApplicantId = 8'000'102;
constexpr const char* kApplicantName = "Tamsin";
// A slot that another couple holds today.
constexpr int kTakenSlot = 5;
constexpr int64_t kSeekingSeconds = 60;
constexpr int kHhmm = 100;

// Only what the server judges: the limits, the prices and the slots.
struct MarryRules : MarryTable {
  using Other = MarryOtherRow;
  using Kind = MarryTypeRow;
  using Slot = WeddingSlotRow;
  using Title = LoverTitleRow;
};

// The couple titles claimed: bit n for the title at table position n, from 0.
struct CoupleTitleState {
  static constexpr std::string_view kSaveName = "couple_titles";
  int64_t claimed = 0;
  FIELDS(claimed)
};

// The proposals that wait for an answer, by the one asked: who asked, and for which kind.
struct PendingProposal {
  int64_t from = 0;
  int marry_type = 0;
};

int MinutesOfDay(int hhmm) { return hhmm / kHhmm * 60 + hhmm % kHhmm; }

int LocalMinutesNow(double now) {
  const std::time_t seconds = static_cast<std::time_t>(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  return local.tm_hour * 60 + local.tm_min;
}

}  // namespace

// Marriage: proposals to the friend bot, who accepts, or to another player, who answers; the
// stranger who proposes by GM; divorce; the call for a spouse; booking a slot of the day, which the
// bot agrees to, or which the spouse books by GM for the player to agree to; the guests, the
// applicant and the places bought. Only a married couple books, and only at a slot still open; the
// price of a marriage is taken from the one who proposed.
class Marry : public Feature {
 public:
  explicit Marry(Server& server) : Feature(server) {
    Use<Society>().friend_details.push_back([this](Player& player, FriendInfo& role) {
      if (role.user_id == kBrideId) role.intimacy = IntimacyWith(player, kBrideId);
    });
    On(&Marry::OnMarryReq);
    On(&Marry::OnMarryRet);
    On<CSQingyuanReqEquipInfo>([this](Player& player) { SendRings(player); });
    scope_ += Use<Roles>().AddPowerBonus(CapabilityType::kMarriage, [this](Player& player) {
      return rings_.Attributes(player, player.State<MarryState>().lover_uid);
    });
    On<CSQingyuanUpLevel>([this](Player& player, const CSQingyuanUpLevel& request) {
      rings_.OnUpLevel(player, request, player.State<MarryState>().lover_uid);
    });
    On<CSLoveboxBuyReq>([this](Player& player, const CSLoveboxBuyReq& request) {
      const int64_t lover = player.State<MarryState>().lover_uid;
      love_boxes_.OnBuy(player, request, lover, lover == kBrideId);
    });
    On<CSLoveboxFetchReward>([this](Player& player, const CSLoveboxFetchReward& request) {
      love_boxes_.OnFetch(player, request);
    });
    // Silver Thread, which the rings are fed.
    Use<Bag>().AddVeteranKit({{26149, 60}});
    On<CSQingyuanReqInfo>([this](Player& player) { Use<CoupleDungeon>().SendCounts(player); });
    On<CSQingyuanDivorceReqCS>([this](Player& player) { OnDivorce(player); });
    On<CSMarrySeekingReq>([this](Player& player) { OnSeeking(player); });
    // A ring is bound to the marriage: it comes off with a divorce only.
    On<CSQingyuanTakeOffEquip>(
        [](Player& player) { player.Refuse("A wedding ring stays on while you are married."); });
    On(&Marry::OnOpera);
    On(&Marry::OnHunyanOpera);
    // "marrypropose" or "marrypropose:KIND": a stranger of the other sex proposes.
    // "weddingbow": the lover asks the married player to bow. "weddingbowed": the lover has
    // bowed already.
    OnGm("weddingbow", [](Player& player, const GmArguments&) { AskToBow(player, 0); });
    OnGm("weddingbowed", [](Player& player, const GmArguments&) { AskToBow(player, 1); });
    // "loveboxask": the spouse asks the married player to buy her a love box.
    OnGm("loveboxask", [](Player& player, const GmArguments&) {
      if (player.State<MarryState>().lover_uid == 0) return player.Refuse("You are not married.");
      player.Send(SCQingYuanAllInfo{.info_type = Info::QINGYUAN_INFO_TYPE_REQ_LOVER_BUY_LOVE_BOX});
    });
    // "weddingask" or "weddingask:SEQ": the spouse books slot SEQ, the first still open unless
    // told, and waits for the player's word.
    OnGm("weddingask", [this](Player& player, const GmArguments& arguments) {
      AskToBook(player, arguments.Int(0, FirstOpenSlot()));
    });
    OnGm("marrypropose", [this](Player& player, const GmArguments& arguments) {
      const int kind = std::clamp(arguments.Int(0, 1), 0, 2);
      pending_[player.role.role_id] = {.from = kSuitorId, .marry_type = kind};
      player.Send(SCMarryReqRoute{kind, kSuitorId, SuitorName(player)});
    });
  }

  static void AskToBow(Player& player, int bowed) {
    if (player.State<MarryState>().lover_uid == 0) return player.Refuse("You are not married.");
    player.Send(
        SCQingYuanAllInfo{.info_type = Info::QINGYUAN_INFO_TYPE_BAITANG_RET, .param_ch1 = bowed});
  }

  void OnEnter(Player& player) override {
    // One whose spouse's record names somebody else was left behind by a divorce.
    Role* lover = server_.Db().FindRole(player.State<MarryState>().lover_uid);
    if (lover && StateOf<MarryState>(*lover, server_).lover_uid != player.role.role_id) {
      Unmarry(player.role);
    }
    MarryState& state = player.State<MarryState>();
    RoleVo& vo = Use<Roles>().Vo(player);
    vo.lover_uid = state.lover_uid;
    vo.lover_name = state.lover_name;
    vo.last_marry_time = state.last_marry_time;
    SendRings(player);
    love_boxes_.Send(player);
    Use<CoupleDungeon>().SendCounts(player);
    player.Send(SCMarrySeekingReq{state.seeking_cd_end});
    SendTitles(player);
  }

  void OnLeave(Player& player) override {
    pending_.erase(player.role.role_id);
    asked_slots_.erase(player.role.role_id);
  }

  void OnTick(double) override {
    for (Player* player : server_.Players()) {
      BanquetPlace& place = player->Temporary<BanquetPlace>();
      if (place.info.is_baitang != 1 || server_.Now() < place.bow_ends) continue;
      place.info.is_baitang = 2;
      player->Send(place.info);
    }
  }

 private:
  void SendRings(Player& player) {
    player.Send(rings_.Info(player, player.State<MarryState>().lover_uid));
  }

  std::string SuitorName(Player& player) const {
    return kSuitorNames[player.role.sex == GameEnum::FEMALE ? 0 : 1];
  }

  const MarryRules::Kind* KindOf(int marry_type) const {
    for (const MarryRules::Kind& kind : Table<MarryRules>().marry_cfg) {
      if (kind.marry_type == marry_type) return &kind;
    }
    return nullptr;
  }

  void SendRoleInfo(Player& player) {
    const MarryState& state = player.State<MarryState>();
    player.Send(SCQingYuanAllInfo{.info_type = Info::QINGYUAN_INFO_TYPE_ROLE_INFO,
                                  .param_ch1 = state.marry_type,
                                  .param_ch2 = state.weddings_left,
                                  .param_ch3 = state.marry_state,
                                  .param_ch4 = state.booked_seq});
  }

  // Whether a role of that level and sex may marry the player; a refusal tells why.
  bool MayMarry(Player& player, int other_level, int other_sex) {
    const int limit = Table<MarryRules>().OtherRow().marry_limit_level;
    if (player.State<MarryState>().lover_uid != 0) {
      player.Refuse("You are married already.");
      return false;
    }
    if (Use<Roles>().Vo(player).level < limit || other_level < limit) {
      player.Refuse("You are both too young to marry.");
      return false;
    }
    if (other_sex == player.role.sex) {
      player.Refuse("Only a couple of two sexes can marry.");
      return false;
    }
    return true;
  }

  void OnMarryReq(Player& player, const CSMarryReq& request) {
    const MarryRules::Kind* kind = KindOf(request.marry_type);
    if (!kind) return player.Refuse("There is no such wedding.");
    if (request.target_uid == player.role.role_id) return player.Refuse("Not to yourself.");
    const std::optional<FriendInfo> target = Use<Society>().Describe(request.target_uid);
    if (!target) return player.Refuse("Nobody is there.");
    if (!MayMarry(player, target->level, target->sex)) return;
    if (!CloseEnough(player, request.target_uid)) return;
    if (Player* other = server_.FindPlayer(request.target_uid)) {
      if (other->State<MarryState>().lover_uid != 0) return player.Refuse("They are married.");
      pending_[other->role.role_id] = {.from = player.role.role_id, .marry_type = kind->marry_type};
      other->Send(SCMarryReqRoute{kind->marry_type, player.role.role_id, player.role.role_name});
      return player.Tell("Your proposal is on its way.");
    }
    // Only the bride answers for herself while away: anyone else must be there to say yes.
    if (request.target_uid != kBrideId) return player.Refuse("They are not online.");
    if (!TakePrice(player, *kind)) return;
    Wed(player, request.target_uid, target->gamename, *kind);
  }

  // The bride is as close to a role as its flowers have brought her, like any friend; her husband
  // the veteran starts close to her.
  int IntimacyWith(const Player& player, int64_t other) const {
    const int earned = Use<Society>().IntimacyOf(player.role.role_id, other);
    if (other == kBrideId && player.role.is_veteran) return std::max(earned, kBrideIntimacy);
    return earned;
  }

  // Whether the two are close enough to marry; a refusal tells the player otherwise.
  bool CloseEnough(Player& player, int64_t other) {
    if (IntimacyWith(player, other) >= Table<MarryRules>().OtherRow().marry_limit_intimacy)
      return true;
    player.Refuse("You are not close enough yet.");
    return false;
  }

  bool TakePrice(Player& player, const MarryRules::Kind& kind) {
    const bool gold = kind.need_gold > 0;
    const int currency = gold ? Money::kGold : Money::kBindGold;
    if (Use<Roles>().Spend(player, currency, gold ? kind.need_gold : kind.need_gold_bind))
      return true;
    player.Refuse("You cannot pay for that wedding.");
    return false;
  }

  // Answers only the proposal that waits: its proposer and its kind.
  void OnMarryRet(Player& player, const CSMarryRet& answer) {
    const auto found = pending_.find(player.role.role_id);
    if (found == pending_.end() || found->second.from != answer.req_uid ||
        found->second.marry_type != answer.marry_type) {
      return player.Refuse("That proposal is no longer there.");
    }
    const PendingProposal proposal = found->second;
    pending_.erase(found);
    const MarryRules::Kind* kind = KindOf(proposal.marry_type);
    if (!kind) return;
    if (proposal.from == kSuitorId) {
      if (answer.is_accept != 1) return;
      const int suitor_sex =
          player.role.sex == GameEnum::FEMALE ? GameEnum::MALE : GameEnum::FEMALE;
      if (!MayMarry(player, Table<MarryRules>().OtherRow().marry_limit_level, suitor_sex)) return;
      return Wed(player, kSuitorId, SuitorName(player), *kind);
    }
    Player* proposer = server_.FindPlayer(proposal.from);
    if (!proposer) return player.Refuse("They have gone.");
    if (answer.is_accept != 1) return proposer->Refuse("Your proposal was declined.");
    if (!MayMarry(player, Use<Roles>().Vo(*proposer).level, proposer->role.sex)) return;
    if (proposer->State<MarryState>().lover_uid != 0) return player.Refuse("They are married.");
    if (!CloseEnough(player, proposer->role.role_id))
      return proposer->Refuse("You are not close enough yet.");
    if (!TakePrice(*proposer, *kind)) return;
    Wed(*proposer, player.role.role_id, player.role.role_name, *kind);
    Wed(player, proposer->role.role_id, proposer->role.role_name, *kind);
  }

  void Wed(Player& player, int64_t lover_uid, const std::string& lover_name,
           const MarryRules::Kind& kind) {
    MarryState& state = player.State<MarryState>();
    state = {.lover_uid = lover_uid,
             .lover_name = lover_name,
             .last_marry_time = static_cast<int64_t>(server_.Now()),
             .marry_type = kind.marry_type,
             .weddings_left = kind.wedding_times,
             .marry_state = MARRY_STATE::BOOK,
             .seeking_cd_end = state.seeking_cd_end};
    rings_.GiveFirstRing(player);
    TellCouple(player);
    SendRings(player);
    player.Send(SCMarrySpecialEffect{kind.marry_type});
    SendRoleInfo(player);
  }

  void TellCouple(Player& player) {
    const MarryState& state = player.State<MarryState>();
    RoleVo& vo = Use<Roles>().Vo(player);
    vo.lover_uid = state.lover_uid;
    vo.lover_name = state.lover_name;
    vo.last_marry_time = state.last_marry_time;
    player.Send(
        SCRoleMarryInfoChange{vo.obj_id, state.lover_uid, state.lover_name, state.last_marry_time});
  }

  void OnDivorce(Player& player) {
    MarryState& state = player.State<MarryState>();
    if (state.lover_uid == 0) return player.Refuse("You are not married.");
    const int64_t cost = Table<MarryRules>().OtherRow().divorce_coin_cost;
    if (!Use<Roles>().Spend(player, Money::kCoin, cost)) return player.Refuse("Not enough coins.");
    const int64_t former = state.lover_uid;
    Use<Society>().AddIntimacy(player.role.role_id, former,
                               -Table<MarryRules>().OtherRow().divorce_intimacy_dec);
    Use<CoupleDungeon>().ForgetAsks(player.role.role_id);
    Use<CoupleDungeon>().ForgetAsks(former);
    Unmarry(player.role);
    EndHalo(player);
    TellCouple(player);
    SendRoleInfo(player);
    // The rings count only while married: they leave the windows and the Power together.
    SendRings(player);
    Use<Roles>().Recalculate(player);
    // The spouse's record changes in the same step, online or not, so that neither is left
    // naming the other.
    Role* other_role = server_.Db().FindRole(former);
    if (!other_role) return;
    if (StateOf<MarryState>(*other_role, server_).lover_uid == player.role.role_id) {
      Unmarry(*other_role);
    }
    if (Player* other = server_.FindPlayer(former)) {
      if (&World::PlaceOf(*other) != &World::PlaceOf(player)) EndHalo(*other);
      TellCouple(*other);
      SendRoleInfo(*other);
      SendRings(*other);
      Use<Roles>().Recalculate(*other);
    }
  }

  // Whoever sees the couple sees their halo go out: a trigger without a halo and with one id only
  // ends the halo of that one's couple.
  static void EndHalo(Player& player) {
    World::PlaceOf(player).Broadcast(SCQingyuanCoupleHaloTrigger{.role2_uid = player.role.role_id});
  }

  void Unmarry(Role& role) {
    MarryState& state = StateOf<MarryState>(role, server_);
    state = {.seeking_cd_end = state.seeking_cd_end};
  }

  void OnSeeking(Player& player) {
    MarryState& state = player.State<MarryState>();
    const auto now = static_cast<int64_t>(server_.Now());
    if (state.lover_uid != 0) return player.Refuse("You are married.");
    if (state.seeking_cd_end > now) return player.Refuse("You have just called for a spouse.");
    state.seeking_cd_end = now + kSeekingSeconds;
    player.Send(SCMarrySeekingReq{state.seeking_cd_end});
    player.Tell("Your call for a spouse went out.");
  }

  static int64_t BookedWord(Player& player) {
    int64_t word = int64_t{1} << kTakenSlot;
    const int seq = player.State<MarryState>().booked_seq;
    if (seq >= 0 && seq < 32) word |= int64_t{1} << seq;
    return word;
  }

  void OnOpera(Player& player, const CSQingYuanOperaReq& request) {
    MarryState& state = player.State<MarryState>();
    switch (request.opera_type) {
      case Opera::QINGYUAN_OPERA_TYPE_WEDDING_GET_ROLE_INFO:
        return SendRoleInfo(player);
      case Opera::QINGYUAN_OPERA_TYPE_WEDDING_YUYUE_FLAG:
        return player.Send(
            SCQingYuanAllInfo{.info_type = Info::QINGYUAN_INFO_TYPE_WEDDING_YUYUE_FLAG,
                              .param2 = BookedWord(player)});
      case Opera::QINGYUAN_OPERA_TYPE_WEDDING_YUYUE:
        return Book(player, request.param1);
      case Opera::QINGYUAN_OPERA_TYPE_WEDDING_YUYUE_RESULT:
        return OnBookingAnswer(player, request.param1, request.param2);
      case Opera::QINGYUAN_OPERA_TYPE_WEDDING_GET_YUYUE_INFO:
        return SendWedding(player);
      case Opera::QINGYUAN_OPERA_TYPE_WEDDING_INVITE_GUEST:
        return Invite(player, request.param1);
      case Opera::QINGYUAN_OPERA_TYPE_WEDDING_BUY_GUEST_NUM:
        if (state.marry_state < MARRY_STATE::INVITE) return player.Refuse("Book a wedding first.");
        if (!Use<Roles>().Spend(player, Money::kGold,
                                Table<MarryRules>().OtherRow().wedding_buy_guest_price)) {
          return player.Refuse("Not enough gold.");
        }
        ++state.guest_places;
        return SendWedding(player);
      case Opera::QINGYUAN_OPERA_TYPE_LOVER_INFO_REQ:
        return player.Send(
            SCQingYuanAllInfo{.info_type = Info::QINGYUAN_INFO_TYPE_LOVER_INFO,
                              .param_ch1 = state.lover_uid == kBrideId ? kBrideProf : 1});
      case Opera::QINGYUAN_OPERA_TYPE_BUY_AND_PUTON_EQUIP:
        return rings_.BuyAndPutOn(player, request.param1, state.lover_uid);
      case Opera::QINGYUAN_OPERA_TYPE_BUY_QINGYUAN_FB:
        return Use<CoupleDungeon>().Buy(player, request.param1);
      case Opera::QINGYUAN_OPERA_TYPE_BUY_QINGYUAN_FB_REQ:
        return Use<CoupleDungeon>().AskLover(player);
      case Opera::QINGYUAN_OPERA_TYPE_LOVER_TITLE_INFO:
        return SendTitles(player);
      case Opera::QINGYUAN_OPERA_TYPE_FETCH_LOVER_TITLE:
        return ClaimTitle(player, request.param1);
      default:
        return;
    }
  }

  static void SendTitles(Player& player) {
    player.Send(SCQingYuanAllInfo{.info_type = Info::QINGYUAN_INFO_TYPE_LOVER_TITLE_INFO,
                                  .param2 = player.State<CoupleTitleState>().claimed});
  }

  // A married player claims a title once, close enough to the lover and with the baby it asks for.
  void ClaimTitle(Player& player, int64_t index) {
    const MarryState& state = player.State<MarryState>();
    if (state.lover_uid == 0) return player.Refuse("Only the married claim couple titles.");
    const std::vector<MarryRules::Title>& titles = Table<MarryRules>().lover_title;
    const auto title = std::ranges::find(titles, index, &MarryRules::Title::index);
    if (title == titles.end()) return player.Refuse("There is no such title.");
    const auto position = static_cast<int>(title - titles.begin());
    int64_t& claimed = player.State<CoupleTitleState>().claimed;
    if (position >= 63 || HasBit(static_cast<uint64_t>(claimed), position)) {
      return player.Refuse("That title is yours already.");
    }
    if (IntimacyWith(player, state.lover_uid) < title->need_intimacy)
      return player.Refuse("You are not close enough yet.");
    if (title->baby_limit != 2 && !HasBaby(player, title->baby_limit, title->baby_id)) {
      return player.Refuse("That title asks for a baby.");
    }
    claimed |= int64_t{1} << position;
    SendTitles(player);
  }

  static bool HasBaby(Player& player, int type, int id) {
    const BabyTypeInfo* line = At(player.State<BabyState>().info.baby_type_list, type);
    return line && id >= 0 && id < 63 && HasBit(static_cast<uint64_t>(line->baby_act_flag), id);
  }

  // Only the couple books, a slot that is free and not past; the bot agrees at once.
  void Book(Player& player, int64_t seq) {
    MarryState& state = player.State<MarryState>();
    if (state.lover_uid == 0) return player.Refuse("Only a married couple books a wedding.");
    if (state.weddings_left < 1) return player.Refuse("You have no wedding left.");
    if (state.booked_seq >= 0) return player.Refuse("Your wedding is booked already.");
    const auto& slots = Table<MarryRules>().wedding_yuyue_time;
    const auto slot = std::ranges::find(slots, seq, &MarryRules::Slot::seq);
    if (slot == slots.end() || seq == kTakenSlot) return player.Refuse("That time is taken.");
    if (MinutesOfDay(slot->apply_time) < LocalMinutesNow(server_.Now())) {
      return player.Refuse("That time can no longer be booked.");
    }
    state.booked_seq = slot->seq;
    --state.weddings_left;
    state.marry_state = MARRY_STATE::INVITE;
    SendRoleInfo(player);
    SendWedding(player);
    player.Send(SCQingYuanAllInfo{.info_type = Info::QINGYUAN_INFO_TYPE_YUYUE_SUCC,
                                  .param_ch1 = state.booked_seq});
  }

  // The first slot of the day that nobody holds and that can still be booked; the first slot when
  // none is left, which the booking then refuses.
  int FirstOpenSlot() {
    const auto& slots = Table<MarryRules>().wedding_yuyue_time;
    const int now = LocalMinutesNow(server_.Now());
    const auto open = std::ranges::find_if(slots, [&](const MarryRules::Slot& slot) {
      return slot.seq != kTakenSlot && MinutesOfDay(slot.apply_time) >= now;
    });
    if (open != slots.end()) return open->seq;
    return slots.empty() ? 0 : slots.front().seq;
  }

  // The spouse books and asks the player: the booking window asks for the slots again, and the
  // question names the slot.
  void AskToBook(Player& player, int seq) {
    const MarryState& state = player.State<MarryState>();
    if (state.lover_uid == 0) return player.Refuse("You are not married.");
    if (state.weddings_left < 1) return player.Refuse("You have no wedding left.");
    if (state.booked_seq >= 0) return player.Refuse("Your wedding is booked already.");
    asked_slots_[player.role.role_id] = seq;
    player.Send(SCQingYuanAllInfo{.info_type = Info::QINGYUAN_INFO_TYPE_YUYUE_POPUP});
    player.Send(
        SCQingYuanAllInfo{.info_type = Info::QINGYUAN_INFO_TYPE_YUYUE_RET, .param_ch1 = seq});
  }

  // Only the slot asked about is answered, once; a yes books it with the booking's own checks.
  void OnBookingAnswer(Player& player, int64_t seq, int64_t agreed) {
    const auto asked = asked_slots_.find(player.role.role_id);
    if (asked == asked_slots_.end() || asked->second != seq) {
      return player.Refuse("Your spouse asked you about no such time.");
    }
    asked_slots_.erase(asked);
    if (agreed == 1) Book(player, seq);
  }

  void SendWedding(Player& player) {
    const MarryState& state = player.State<MarryState>();
    player.Send(
        SCQingYuanWeddingAllInfo{.role_id = player.role.role_id,
                                 .lover_role_id = state.lover_uid,
                                 .wedding_type = state.marry_type,
                                 .has_invite_guests_num = static_cast<int>(state.guests.size()),
                                 .can_invite_guest_num = state.guest_places,
                                 .wedding_yuyue_seq = state.booked_seq,
                                 .count = static_cast<int>(state.guests.size()),
                                 .guests_list = state.guests});
  }

  void Invite(Player& player, int64_t guest_id) {
    MarryState& state = player.State<MarryState>();
    if (state.marry_state < MARRY_STATE::INVITE) return player.Refuse("Book a wedding first.");
    if (std::ssize(state.guests) >= state.guest_places) return player.Refuse("No place is left.");
    if (guest_id == state.lover_uid) return player.Refuse("Your spouse needs no invitation.");
    if (std::ranges::any_of(state.guests,
                            [&](const WeddingGuest& g) { return g.user_id == guest_id; })) {
      return player.Refuse("Invited already.");
    }
    const std::optional<std::string> name = GuestName(player, guest_id);
    if (!name) return player.Refuse("Nobody is there.");
    state.guests.push_back({*name, guest_id});
    SendWedding(player);
  }

  // A role the server knows, or a mate of the player's guild.
  std::optional<std::string> GuestName(Player& player, int64_t guest_id) {
    if (const std::optional<FriendInfo> known = Use<Society>().Describe(guest_id)) {
      return known->gamename;
    }
    const GuildRecord* guild = Use<Guild>().GuildOf(player.role.role_id);
    const GuildMemberEntry* mate =
        guild ? FindBy(guild->members, &GuildMemberEntry::uid, guest_id) : nullptr;
    if (!mate) return std::nullopt;
    return mate->role_name;
  }

  void SendApplicants(Player& player) {
    const MarryState& state = player.State<MarryState>();
    SCWeddingApplicantInfo info;
    if (state.marry_state >= MARRY_STATE::INVITE && state.applicant_waits) {
      info.applicant_list.push_back({kApplicantName, kApplicantId});
    }
    player.Send(info);
  }

  void OnHunyanOpera(Player& player, const CSMarryHunyanOpera& request) {
    MarryState& state = player.State<MarryState>();
    if (request.opera_type == HUNYAN_OPERA_TYPE::HUNYAN_GET_APPLICANT_INFO) {
      return SendApplicants(player);
    }
    BanquetPlace& place = player.Temporary<BanquetPlace>();
    if (request.opera_type == HUNYAN_OPERA_TYPE::HUNYAN_GET_WEDDING_ROLE_INFO) {
      return player.Send(place.info);
    }
    // The couple bow together for a few seconds, once.
    if (request.opera_type == HUNYAN_OPERA_TYPE::HUNUAN_OPERA_TYPE_BAITANG_RET) {
      if (state.lover_uid == 0 || request.param1 != 1 || place.info.is_baitang != 0) return;
      place.info.is_baitang = 1;
      place.bow_ends = server_.Now() + BanquetPlace::kBowSeconds;
      return player.Send(place.info);
    }
    if (request.opera_type != HUNYAN_OPERA_TYPE::HUNYAN_OPERA_APPLICANT_OPERA) return;
    if (request.param1 != kApplicantId || !state.applicant_waits) {
      return player.Refuse("Nobody asks for that place.");
    }
    if (request.param2 == 1) {
      if (std::ssize(state.guests) >= state.guest_places) return player.Refuse("No place is left.");
      state.guests.push_back({kApplicantName, kApplicantId});
    }
    state.applicant_waits = false;
    SendApplicants(player);
    SendWedding(player);
  }

  std::map<int64_t, PendingProposal> pending_;
  // The slot each player's spouse booked and waits for the player to agree to.
  std::map<int64_t, int> asked_slots_;
  CoupleRings rings_{server_};
  LoveBoxes love_boxes_{server_};
};

REGISTER_FEATURE(Marry);

}  // namespace corvanth::practice
