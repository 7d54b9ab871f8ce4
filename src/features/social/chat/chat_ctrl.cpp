#include "features/social/chat/chat_ctrl.h"

#include "base/log.h"
#include "base/maths.h"
#include "features/common/roles/role_menu.h"
#include "features/login/channels/agent_adapter.h"
#include "features/login/main_prober.h"
#include "features/social/chat/chat_data.h"
#include "features/social/chat/chat_markup.h"
#include "features/social/chat/chat_rules.h"
#include "features/social/chat/windows/chat_windows.h"
#include "framework/language.h"
#include "framework/login_seams.h"
#include "framework/scene_events.h"
#include "platform/digests.h"
#include "player/role/role_data.h"
#include "player/society/society_ctrl.h"
#include "protocol/copy_fields.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "world/logic/logic_seams.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using enum CHANNEL_TYPE;
using ChatRules::Refuse;

enum MenuOrder { kWhisperOrder = 20, kAddFriendOrder = 30, kBlockOrder = 90 };

void ReportForMonitoring(CHANNEL_TYPE channel, const std::string& text,
                         std::optional<int64_t> partner = {}) {
  const MainProber& prober = MainProber::Instance();
  const RoleVo& role = RoleData::Vo();
  const int64_t gold = RoleData::Instance().GetRoleInfo().gold;
  const int number = static_cast<int>(channel);
  const std::string to = partner ? std::to_string(*partner) : "";
  prober.Step2(MainProber::Milestone::kChat,
               {prober.user_id, prober.server_id, prober.role_name, prober.role_id, role.level,
                gold, number + 1, Base64(text), to});
  prober.Step3({AgentAdapter::Instance().GetSpid() + "_" + prober.user_id, prober.server_id,
                prober.role_id, role.role_name, role.level, gold, number, text, to,
                role.vip_level});
}

bool IsQuizAnswer(CHANNEL_TYPE channel) {
  return channel == GUILD && Scene::Instance().GetSceneType() == SceneType::GUILD_ANSWER_FB &&
         ChatSeams::Instance().is_guild_quiz_open();
}

// The plain rule filters whatever a line holds. A voice line holds its recording's file name, which
// a banned word inside it would turn into a name that no file has: only text is filtered.
std::string Filtered(const std::string& content, CHAT_CONTENT_TYPE type) {
  return type == CHAT_CONTENT_TYPE::TEXT ? ChatFilter::Instance().Filter(content) : content;
}

ChatMsgInfo OwnPrivateLine(const std::string& content, CHAT_CONTENT_TYPE type) {
  const RoleVo& role = RoleData::Vo();
  ChatMsgInfo info{WithFieldsOf<ChatSender>(role)};
  info.from_uid = role.role_id;
  info.username = role.role_name;
  info.city_name = Location::Instance().City().city_name;
  info.channel_type = PRIVATE;
  info.content_type = type;
  info.content = Filtered(SanitizeChatContent(content), type);
  info.channel_window_bubble_type = ChatSeams::Instance().chosen_bubble();
  info.SetSendTime();
  return info;
}

}  // namespace

void chat::ReportTypedLine(CHANNEL_TYPE channel, const std::string& typed) {
  ReportForMonitoring(channel, typed);
}

ChatCtrl::ChatCtrl() : windows_(std::make_unique<ChatWindows>()) {
  AddChatTags(scope_);
  AddRoleMenuEntries();
  JoinOtherFeatures();

  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE, &ChatCtrl::LiftShieldWords);
  scope_ += RoleData::Instance().NotifyAttrChange(&RoleVo::level, [this](const RoleChange& change) {
    if (change.old_value < COMMON_CONSTS::CHAT_FILTER_LEVEL) LiftShieldWords();
  });
}

ChatCtrl::~ChatCtrl() = default;

void ChatCtrl::JoinOtherFeatures() {
  LoginSeams& login = LoginSeams::Instance();
  scope_ +=
      login.filter_name.Provide([this](std::string_view name) { return filter_.Filter(name); });
  scope_ += login.is_illegal_name.Provide(
      [this](std::string_view name) { return filter_.IsIllegal(name, true); });

  LogicSeams& logic = LogicSeams::Instance();
  scope_ += logic.chat_window_unwanted.Connect([this] { Close(); });
  scope_ += logic.system_chat_line.Connect([this](const std::string& text) { AddSystemMsg(text); });
}

void ChatCtrl::AddRoleMenuEntries() {
  const auto add = [this](const char* name, int order, auto run, auto offered) {
    // Heads that stand for nobody, as those of fake players do, have no name or no real id.
    const auto is_offered = [offered](const RoleBrief& role) {
      return role.role_id > 0 && !role.role_name.empty() && offered(role.role_id);
    };
    scope_ += RoleMenu::Add({name, Lang("Menu", name), order, run, is_offered});
  };
  add(
      "PrivateChat", kWhisperOrder,
      [this](const RoleBrief& role) { AddPrivateRequset(role.role_name, {}, role.role_id); },
      [](int64_t) { return true; });
  add(
      "AddFriend", kAddFriendOrder,
      [](const RoleBrief& role) { SocietyCtrl::AddFriend(role.role_id); },
      [](int64_t role_id) { return !SocietyData::Instance().FindFriend(role_id); });
  add(
      "Blacklist", kBlockOrder, [](const RoleBrief& role) { SendAddBlackReq(role.role_id); },
      [this](int64_t role_id) { return !data_.InBlacklist(role_id); });
}

void ChatCtrl::LiftShieldWords() {
  if (RoleData::Level() < COMMON_CONSTS::CHAT_FILTER_LEVEL) return;
  filter_.ResetFilterList(ChatRules::GetIgnoreChatfilterList());
}

bool ChatCtrl::SendTo(ChatTarget target, const std::string& content, CHAT_CONTENT_TYPE type) {
  if (target.channel == PRIVATE) {
    if (target.role_id == 0) return Refuse("CorrentObj");
    return SendPrivateChatMsg(target.role_id, content, type, true, false);
  }
  if (target.channel == SYSTEM) return Refuse("NoChatChannel");
  // World and guild lines meet a sending requirement whose amounts only the server weighs; its step
  // shows no dialog, so the line goes at once instead of waiting in a pending record for it. The
  // plain step would also clear the box and start the world cool-down before the channel rule has
  // spoken, so that a refused line cost the player both the words and ten seconds: here the box is
  // cleared and the cool-down started only for a line that went.
  if (!SendChannelChat(target.channel, content, type)) return false;
  if (target.channel == WORLD) data_.SetChannelCdEndTime(WORLD);
  return true;
}

bool ChatCtrl::SendChannelChat(CHANNEL_TYPE channel, const std::string& content,
                               CHAT_CONTENT_TYPE type) {
  if (content.empty()) return Refuse("NilContent");
  if (channel == GUILD && RoleData::Vo().guild_id <= 0) return Refuse("NoGuild");
  if (Contains(std::array{WORLD, CAMP, GUILD, TEAM}, channel))
    ReportForMonitoring(channel, content);
  if (!ChatRules::ExamineChannelRule(channel)) return false;
  Send(CSChannelChatReq{type, channel, IsQuizAnswer(channel) ? content : Filtered(content, type)});
  return true;
}

bool ChatCtrl::SendPrivateChatMsg(int64_t role_id, const std::string& text, CHAT_CONTENT_TYPE type,
                                  bool keep_copy, bool convert) {
  const FriendInfo* partner = SocietyData::Instance().FindFriend(role_id);
  if (!partner) return Refuse("IsFindFriend");
  if (!ChatRules::ExamineLength(text)) return false;
  // The link check also forgets the picks whose typed form is not in the text it is given. Run on
  // a voice file's name or on a ready-made notice, it would wipe the picks still standing in the
  // player's edit box, so only typed text that is about to become markup is checked; the input bar
  // checks its own text before it hands it over.
  if (convert && type == CHAT_CONTENT_TYPE::TEXT && !data_.Links().ExamineEditText(text)) {
    return false;
  }
  const std::string content = convert ? data_.Links().FormattingMsg(text, type) : text;
  ReportForMonitoring(PRIVATE, content, role_id);

  std::optional<ChatInbox::OwnLine> copy;
  if (keep_copy) copy = {ChatPartner::From(*partner), OwnPrivateLine(content, type)};
  inbox_.AwaitResult(std::move(copy));
  Send(CSSingleChatReq{role_id, content, type});
  return true;
}

void ChatCtrl::SendSingleChat(int64_t role_id, const std::string& content, CHAT_CONTENT_TYPE type) {
  inbox_.AwaitResult(std::nullopt);
  Send(CSSingleChatReq{role_id, content, type});
}

void ChatCtrl::SendCurrentTransmit(bool is_auto_buy, const std::string& content,
                                   CHAT_CONTENT_TYPE type, SPEAKER_TYPE speaker_type) {
  ReportForMonitoring(SPEAKER, content);
  Send(CSSpeaker{is_auto_buy ? 1 : 0, type, content, speaker_type});
}

void ChatCtrl::AddPrivateRequset(const std::string& name, std::function<void()> on_success,
                                 int64_t role_id) {
  if (name.empty() || !ChatRules::ExaminePrivateRule()) return;
  if (const int index = data_.Private().GetPrivateIndex(role_id)) return OpenPrivate(index);
  // The plain look-up goes out under one fixed request code (9998), so the answer to an earlier
  // search still on its way would be taken as this one's and open the wrong partner; the society
  // model gives each search a number of its own and hands back only that search's answer.
  look_up_ =
      SocietyCtrl::Instance().GetUserInfoByName(name, [this, on_success](const FoundRole* role) {
        if (AddPartner(role) && on_success) on_success();
      });
}

bool ChatCtrl::AddPartner(const FoundRole* role) {
  if (!role) return Refuse("NotExist");
  if (role->level < data_.limits.chat) return Refuse("PrivateLevelDeficient");
  if (RoleData::Instance().GetIsMainRole(role->role_id)) {
    Log("Cannot add yourself");
    return true;
  }
  if (data_.Private().GetPrivateIndex(role->role_id) == 0) {
    SysMsgCtrl::ErrorRemind(Lang("Chat", "CreatePrivateSucess"));
  }
  OpenPrivate(data_.Private().AddPrivateObj(ChatPartner::From(*role)));
  return true;
}

REGISTER_CONTROLLER(ChatCtrl);

}  // namespace corvanth
