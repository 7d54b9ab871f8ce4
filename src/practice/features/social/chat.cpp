#include "practice/features/social/chat.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/json.h"
#include "base/maths.h"
#include "engine/sound/wave.h"
#include "platform/digests.h"
#include "practice/features/character/roles.h"
#include "practice/features/social/society.h"
#include "practice/features/social/voice_store.h"
#include "practice/features/world/world.h"
#include "protocol/chat.h"
#include "protocol/copy_fields.h"
#include "protocol/game_enum.h"
#include "protocol/system.h"

namespace corvanth::practice {
namespace {

using enum CHANNEL_TYPE;

constexpr int kSignKeyBytes = 12;
constexpr double kAnswerSeconds = 1.5;
constexpr double kFirstTalkSeconds = 4;
constexpr double kLeastTalkGap = 20;
constexpr double kMostTalkGap = 45;

constexpr std::string_view kBannedWords[] = {"freegold", "scamlink"};
constexpr std::string_view kAnswers[] = {
    "There you are! I was hoping you would write. {face;04}",
    "Really? Tell me more when we meet.",
    "I am out gathering herbs. Shall we hunt later? {face;39}",
    "Ha! You always say that. {face;03}",
};
constexpr std::string_view kSmallTalk[] = {
    "Good day, all! {face;39}",
    "Anyone for a hunt? Meet me at {point;Willowmere;52;42;101}",
    "Three hours of fishing and all I caught was a boot. {face;12}",
    "Has anybody a spare {i;26918;}? My talents are a mess.",
    "The lanterns by the river are lovely tonight.",
    "New here? Follow your tasks, and the levels will follow you. {face;32}",
    "One more fight and then I am off to bed. I said that an hour ago.",
    // An invitation that only roles of its level hear: the third field of the tag.
    "Two seats left for the Ember Crypt, level 150 and up! {team;0;Ember Crypt;150}",
};

// Of every round of the crowd's turns, one rolls a piece of hearsay across the screen and one has
// the pen friend drop a line; the others are small talk in the world channel.
constexpr size_t kCrowdRound = 6;
constexpr size_t kHearsayTurn = 2;
constexpr size_t kPenFriendTurn = 4;
constexpr size_t kHornTurn = 5;
// Every other round, one turn of small talk is spoken rather than written: a short hum that the
// voice store keeps under the bot's name, so that a voice line of someone else can be heard.
constexpr size_t kVoiceTurn = 3;
constexpr size_t kVoiceRoundEvery = 2;
constexpr int kVoiceTenths = 15;
constexpr double kHumHertz = 330;
constexpr double kHumLoudness = 6000;
constexpr int64_t kBotBubbles = 5;
// Every other horn of the crowd comes from a bot of another server, by the cross-server horn; some
// wear a horn frame.
constexpr int kHomeServerId = 1;
constexpr int kOtherServerId = 7;
constexpr int64_t kHornFrames = 3;
constexpr std::string_view kHornCalls[] = {
    "Selling spare gems by the Willowmere well, at fair prices!",
    "Ember seeks brave fighters for the guild war. Whisper me!",
    "Who will race me to the top of the tower tonight?",
};
// Every third horn is the realm's own: it has no sender, and its words are the operator's, which
// the client shows as sent.
constexpr size_t kRealmHornEvery = 3;
constexpr std::string_view kRealmHorns[] = {
    "The Lantern Fair opens at dusk in Willowmere: bring your friends!",
    "Double experience in every dungeon for the next hour!",
};
constexpr int64_t kRankedBotEvery = 3;
// The bots' VIP marks: none, one digit, two digits, and the title icon of a high level.
constexpr int kBotVipLevels[] = {0, 4, 12, 21};
// Every fourth bot writes in a gold-text colour, the seven taking turns.
constexpr int64_t kGoldTextBotEvery = 4;
constexpr int64_t kGoldTextColors = 7;
constexpr std::string_view kHearsay[] = {
    "%s has slain the Ember Drake in the Ashen Vale!",
    "%s raised a mount to its fifth star.",
    "%s opened an old chest and found a flawless gem.",
};

// Hearsay kept in the system channel, hearsay that only rolls, and hearsay from a special scene.
constexpr SYS_MSG_TYPE kHearsayKinds[] = {SYS_MSG_TYPE::SYS_MSG_CENTER_AND_ROLL,
                                          SYS_MSG_TYPE::SYS_MSG_ROLL,
                                          SYS_MSG_TYPE::SYS_MSG_SPECIAL_SCENE_CENTER_AND_ROLL};
constexpr size_t kNoticeEvery = 3;
constexpr std::string_view kNotices[] = {
    "The realm rests for a short repair at dawn. Heroes, find a safe inn before then.",
    "The Lantern Fair opens in Willowmere this week: bring your friends!",
};

struct BlacklistState {
  static constexpr std::string_view kSaveName = "blacklist";
  std::vector<BlacklistEntry> entries;
  bool seeded = false;  // The veteran's first list has been given.
  FIELDS(entries, seeded)
};

// The veteran has long since blocked a few loud strangers, so that its list has rows to show.
const BlacklistEntry kVeteransBlocked[] = {
    {.user_id = 8'100'001,
     .gamename = "Gravelmouth",
     .sex = GameEnum::MALE,
     .prof = 1,
     .level = 212},
    {.user_id = 8'100'002,
     .gamename = "Mistwhisper",
     .sex = GameEnum::FEMALE,
     .prof = 3,
     .level = 187},
    {.user_id = 8'100'003, .gamename = "Copperhawk", .sex = GameEnum::MALE, .prof = 4, .level = 96},
};

// A channel line whose second piece, split on this, is the marker shows as a red packet's.
constexpr std::string_view kSeparator = "||";
constexpr std::string_view kPacketMarker = "red";

// The marked piece and its separator taken off, so that the line shows as words.
std::optional<std::string> Unmarked(const std::string& content) {
  const size_t first = content.find(kSeparator);
  if (first == std::string::npos) return std::nullopt;
  const size_t marker = first + kSeparator.size();
  const size_t end = content.find(kSeparator, marker);
  if (content.substr(marker, end == std::string::npos ? end : end - marker) != kPacketMarker) {
    return std::nullopt;
  }
  return content.substr(0, first) +
         (end == std::string::npos ? "" : content.substr(end + kSeparator.size()));
}

bool IsSayable(const std::string& content) {
  return !content.empty() && std::ssize(content) < COMMON_CONSTS::MAX_CHAT_MSG_LEN;
}

// A tone that swells and fades over the given tenths of a second.
std::string Hum(int tenths) {
  const size_t count = static_cast<size_t>(kWaveSampleRate) * tenths / 10;
  std::vector<int16_t> samples(count);
  for (size_t i = 0; i < count; ++i) {
    const double swell = std::sin(std::numbers::pi * static_cast<double>(i) / count);
    const double phase =
        2 * std::numbers::pi * kHumHertz * static_cast<double>(i) / kWaveSampleRate;
    samples[i] = static_cast<int16_t>(kHumLoudness * swell * std::sin(phase));
  }
  return EncodeWave(samples);
}

template <typename Source>
ChatSender SenderFrom(const Source& source, int64_t role_id, const std::string& name) {
  auto sender = WithFieldsOf<ChatSender>(source);
  sender.from_uid = role_id;
  sender.username = name;
  sender.personalize_window_bubble_type = -1;
  return sender;
}

}  // namespace

ChatRelay::ChatRelay(Server& server)
    : Feature(server), gate_(server), sign_key_(SecureRandomHex(kSignKeyBytes)) {
  On(&ChatRelay::OnChannelChat);
  // "smalltalk:0" hushes the crowd's small talk, "smalltalk:1" lets it talk again.
  OnGm("smalltalk", [this](Player&, const GmArguments& words) { hushed_ = words.Int(0) == 0; });
  On(&ChatRelay::OnAddBlack);
  On(&ChatRelay::OnDeleteBlack);
  On<CSSingleChatReq>([this](Player& player, const CSSingleChatReq& request) {
    player.Send(SCSingleChatUserNotExist{Whisper(player, request)});
  });
  On<CSChatNeed>([](Player& player) { player.Send(SCChatNeed{}); });
  OnHttp("/chat_words", [this](const HttpRequest& request) { return WordList(request); });
  scope_ += Use<Roles>().info_sent.Connect([](Player& player) {
    player.Send(SCSystemMsg{.msg_type = SYS_MSG_TYPE::SYS_MSG_ONLY_CHAT_SYSTEM,
                            .content = "Welcome to Corvanth. May your road be a long one."});
  });
}

void ChatRelay::FillSettings(ClientSettings& settings) {
  settings.param_list.chat_filter_url = server_.Url("/chat_words");
  settings.sign_keys["chat_filter"] = sign_key_;
}

HttpResponse ChatRelay::WordList(const HttpRequest& request) const {
  const std::string signed_text = request.Param("keyword") + request.Param("time");
  if (!IsSameSecret(request.Param("sign"), UtilEx::md5Data(signed_text + sign_key_.Reveal()))) {
    return {Json(Json::Object{{"ret", -1}}).Dump()};
  }
  Json rows;
  for (const std::string_view word : kBannedWords) {
    Json row;
    row.Append(std::string(word));
    rows.Append(std::move(row));
  }
  return {Json(Json::Object{{"ret", 0}, {"data", rows}}).Dump()};
}

void ChatRelay::OnEnter(Player& player) {
  BlacklistState& blacklist = player.State<BlacklistState>();
  if (player.role.is_veteran && !std::exchange(blacklist.seeded, true)) {
    blacklist.entries.assign(std::begin(kVeteransBlocked), std::end(kVeteransBlocked));
  }
  player.Send(SCBlacklistsACK{blacklist.entries});
  player.Send(gate_.LevelLimits(player));
  next_talk_time_ = server_.Now() + kFirstTalkSeconds;
}

ChatSender ChatRelay::SenderOf(Player& player) {
  ChatSender sender =
      SenderFrom(Use<Roles>().Vo(player), player.role.role_id, player.role.role_name);
  sender.city_name = Society::CityOf(player);
  decorate.CallAll(player, sender);
  return sender;
}

void ChatRelay::OnChannelChat(Player& player, const CSChannelChatReq& request) {
  if (!IsSayable(request.content) || !Hears(player, player, request.channel_type)) {
    return player.Refuse("You cannot say that here.");
  }
  if (const auto refusal = gate_.RefuseChannelLine(player, request)) {
    return player.Refuse(*refusal);
  }
  SCChannelChatAck line{.sender = SenderOf(player),
                        .channel_type = request.channel_type,
                        .content_type = request.content_type,
                        .content = request.content,
                        .msg_timestamp = Timestamp()};
  if (std::optional<std::string> words = Unmarked(line.content)) {
    const bool vouched = request.channel_type == GUILD && vouches_packet_line.Any(player);
    if (!vouched) line.content = std::move(*words);
  }
  for (Player* listener : server_.Players()) {
    if (Hears(*listener, player, request.channel_type)) listener->Send(line);
  }
}

bool ChatRelay::Hears(Player& listener, Player& speaker, CHANNEL_TYPE channel) const {
  const RoleVo& own = Use<Roles>().Vo(speaker);
  const RoleVo& other = Use<Roles>().Vo(listener);
  switch (channel) {
    case WORLD:
      return true;
    case CAMP:
      return own.camp == other.camp;
    case SCENE:
      return &World::PlaceOf(speaker) == &World::PlaceOf(listener);
    case TEAM:
      return Contains(Use<Society>().TeamOf(speaker), listener.role.role_id);
    case GUILD:
      return own.guild_id > 0 && own.guild_id == other.guild_id;
    default:
      return false;
  }
}

SingleChatResult ChatRelay::Whisper(Player& player, const CSSingleChatReq& request) {
  if (!IsSayable(request.content)) return SingleChatResult::kRefused;
  if (const auto refusal = gate_.RefuseWhisper(player, request)) {
    player.Refuse(*refusal);
    return SingleChatResult::kRefused;
  }
  const std::optional<FriendInfo> partner = Use<Society>().Describe(request.to_uid);
  if (!partner || !partner->is_online) return SingleChatResult::kOffline;

  if (Player* listener = server_.FindPlayer(request.to_uid)) {
    listener->Send(
        SCSingleChatAck{SenderOf(player), request.content_type, request.content, Timestamp()});
  } else {
    answers_.push_back({server_.Now() + kAnswerSeconds,
                        player.role.role_id,
                        {.sender = SenderFrom(*partner, partner->user_id, partner->gamename),
                         .content = std::string(small_talk_.Pick(kAnswers))}});
  }
  return SingleChatResult::kDelivered;
}

void ChatRelay::OnAddBlack(Player& player, const CSAddBlackReq& request) {
  std::vector<BlacklistEntry>& entries = player.State<BlacklistState>().entries;
  const std::optional<FriendInfo> other = Use<Society>().Describe(request.user_id);
  if (!other || other->user_id == player.role.role_id) return player.Refuse("Nobody is there.");
  if (FindBy(entries, &BlacklistEntry::user_id, other->user_id)) return;
  entries.push_back(WithFieldsOf<BlacklistEntry>(*other));
  player.Send(SCChangeBlacklist{BlacklistChange::kAdd, entries.back()});
  player.Notify("That player is blocked.");
}

void ChatRelay::OnDeleteBlack(Player& player, const CSDeleteBlackReq& request) {
  std::erase_if(player.State<BlacklistState>().entries,
                [&](const BlacklistEntry& entry) { return entry.user_id == request.user_id; });
  player.Send(SCChangeBlacklist{BlacklistChange::kRemove, {.user_id = request.user_id}});
  player.Send(SCSystemMsg{.msg_type = SYS_MSG_TYPE::SYS_MSG_CENTER_PERSONAL_NOTICE,
                          .content = "That player may speak to you again."});
}

void ChatRelay::OnTick(double) {
  for (; !answers_.empty() && answers_.front().time <= server_.Now(); answers_.pop_front()) {
    const Answer& answer = answers_.front();
    if (Player* player = server_.FindPlayer(answer.to_uid)) player->Send(answer.line);
  }
  if (hushed_ || server_.Now() < next_talk_time_) return;
  next_talk_time_ = server_.Now() + small_talk_.Real(kLeastTalkGap, kMostTalkGap);
  LetABotTalk();
}

void ChatRelay::LetABotTalk() {
  const std::vector<const RoleVo*> bots = Use<Society>().Bots();
  if (bots.empty()) return;
  const RoleVo& bot = *small_talk_.Pick(bots);
  ChatSender sender = SenderFrom(bot, bot.role_id, bot.role_name);
  // The bots wear a spread of bubbles, from the plain one up, and every third of them is ranked;
  // they show a spread of VIP marks, and some write in gold.
  sender.personalize_window_bubble_type = static_cast<int>(bot.role_id % kBotBubbles) - 1;
  sender.rank = bot.role_id % kRankedBotEvery == 0 ? 1 : 0;
  sender.vip_level = kBotVipLevels[bot.role_id % std::ssize(kBotVipLevels)];
  if (bot.role_id % kGoldTextBotEvery == 1) {
    sender.tuhaojin_color = static_cast<int>(1 + bot.role_id / kGoldTextBotEvery % kGoldTextColors);
  }
  const size_t turn = crowd_turns_++;
  switch (turn % kCrowdRound) {
    case kVoiceTurn:
      if (turn / kCrowdRound % kVoiceRoundEvery == 1) return SpeakByVoice(sender);
      break;
    case kHearsayTurn:
      return SpreadHearsay(bot);
    case kPenFriendTurn:
      return PenFriendWrites();
    case kHornTurn:
      return SoundAHorn(bot, sender);
    default:
      break;
  }
  server_.Broadcast(
      SCChannelChatAck{.sender = sender,
                       .content = std::string(kSmallTalk[lines_said_++ % std::size(kSmallTalk)]),
                       .msg_timestamp = Timestamp()});
}

// Hearsay rolls across the screen, and two pieces of every three are kept in the system channel
// as well.
// Every third turn the realm rolls a notice of its own in place of the hearsay.
void ChatRelay::SpreadHearsay(const RoleVo& bot) {
  using enum SYS_MSG_TYPE;
  const size_t turn = hearsay_spread_++;
  if (turn % kNoticeEvery == kNoticeEvery - 1) {
    return server_.Broadcast(SCSystemMsg{.msg_type = SYS_MSG_PUBLIC_NOTICE,
                                         .content = std::string(small_talk_.Pick(kNotices)),
                                         .send_time = Timestamp()});
  }
  const size_t piece = turn - turn / kNoticeEvery;
  server_.Broadcast(SCSystemMsg{.msg_type = kHearsayKinds[piece % std::size(kHearsayKinds)],
                                .content = Format(small_talk_.Pick(kHearsay), bot.role_name),
                                .send_time = Timestamp()});
}

void ChatRelay::SoundAHorn(const RoleVo& bot, ChatSender sender) {
  if (horns_sounded_ % kRealmHornEvery == kRealmHornEvery - 1) {
    ++horns_sounded_;
    return server_.Broadcast(SCSpeaker{.server_id = kHomeServerId,
                                       .speaker_type = SPEAKER_TYPE::SPEAKER_TYPE_LOCAL,
                                       .speaker_msg = std::string(small_talk_.Pick(kRealmHorns))});
  }
  const bool is_cross = horns_sounded_++ % 2 == 1;
  ++sender.personalize_window_bubble_type;  // A horn names its bubble by seq, and not by type.
  server_.Broadcast(
      SCSpeaker{.sender = sender,
                .server_id = is_cross ? kOtherServerId : kHomeServerId,
                .speaker_type =
                    is_cross ? SPEAKER_TYPE::SPEAKER_TYPE_CROSS : SPEAKER_TYPE::SPEAKER_TYPE_LOCAL,
                .personalize_window_type = static_cast<int>(bot.role_id % kHornFrames),
                .speaker_msg = std::string(small_talk_.Pick(kHornCalls))});
}

void ChatRelay::SpeakByVoice(const ChatSender& sender) {
  const std::string name = Format("sound_%d_%d_%d.amr", Timestamp(), sender.from_uid, kVoiceTenths);
  if (!Use<VoiceStore>().KeepBotVoice(sender.from_uid, name, Hum(kVoiceTenths))) return;
  server_.Broadcast(SCChannelChatAck{.sender = sender,
                                     .content_type = CHAT_CONTENT_TYPE::AUDIO,
                                     .content = name,
                                     .msg_timestamp = Timestamp()});
}

// The client words the pen friend's line itself; whoever has not befriended them hears nothing.
void ChatRelay::PenFriendWrites() {
  const std::optional<FriendInfo> pen_friend = Use<Society>().Describe(Society::kPenFriendId);
  if (!pen_friend) return;
  const SCFakePrivateChat line{SenderFrom(*pen_friend, pen_friend->user_id, pen_friend->gamename)};
  for (Player* player : server_.Players())
    if (Use<Society>().IsFriend(*player, pen_friend->user_id)) player->Send(line);
}

int64_t ChatRelay::Timestamp() const { return FloorToInt64(server_.Now()); }

REGISTER_FEATURE(ChatRelay);

}  // namespace corvanth::practice
