/*
 * Draws the HUD's chat strip: the latest lines, a guild button with its dot and bubble, and the
 * head of someone whose private lines are unread. ChatData's signals and the global events drive
 * it, and the constructor builds the child nodes before it connects them, since the handlers use
 * those nodes directly. A new line recycles the oldest row and then runs UpdatePos, which works
 * out the strip's height and places everything that stands on or above it. Taps lead out to the
 * chat window, the guild chat or a private conversation.
 */
#include "features/social/chat/strip/mainui_chat.h"

#include "engine/actions/actions.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/resources/resource_mgr.h"
#include "features/common/roles/role_head_cell.h"
#include "features/hud/hud_api.h"
#include "features/social/chat/chat_ctrl.h"
#include "features/social/chat/chat_item.h"
#include "features/social/chat/chat_markup.h"
#include "framework/constants/colors.h"
#include "framework/constants/frame_time.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/global_config.h"
#include "framework/resources/res_path.h"
#include "framework/scene_events.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr int kLineCount = 3;
constexpr float kLineHeight = 30;
constexpr float kLeastHeight = 60;
constexpr Vec2 kPadding{10, 8};
constexpr float kGuildButtonWidth = 44;
constexpr float kHeadSide = 62;
constexpr float kTipRowHeight = 70;
constexpr Size kGuildBubble{360, 46};
constexpr double kGuildBubbleSeconds = 5;
constexpr int kStandingOrnamentsSeq = 3;
constexpr int kHeadEffect = 3046;
constexpr float kHeadEffectScale = 1.2F;

// Gives an empty path when seq is 0 or less or the picture is missing, which lets the caller fall
// back. Seq 3 with the piece "_1" asks for chat_win_bg_3_1.
std::string FramePicture(int seq, std::string_view piece = {}) {
  std::string path = ResPath::GetChat(Format("chat_win_bg_%d%s", seq, piece));
  return seq > 0 && ResourceMgr::Instance().HasPicture(path) ? path : "";
}

void OpenGuildChat() {
  // The guild chat toggle gets the first say; the chat window's guild page opens only when it
  // returns false.
  if (!ChatSeams::Instance().toggle_guild_chat()) ChatCtrl::Instance().Open(ChatWindowIndex::Guild);
}

}  // namespace

MainuiChatItem::MainuiChatItem(std::function<void()> on_tap)
    : rtxt_chat_(&Add<RichText>("", Theme::Font("rich_small"))), cover_(&Add()) {
  SetIsUseStepCalc(true);
  rtxt_chat_->SetMaxLines(1);
  rtxt_chat_->SetAlign(HAlign::kLeft, VAlign::kCenter);
  // It keeps taps from the links in the words.
  cover_->SetOnClick(std::move(on_tap));
}

void MainuiChatItem::OnResize() {
  rtxt_chat_->SetBox(ContentSize());
  rtxt_chat_->SetFrame(LocalBounds());
  cover_->SetFrame(LocalBounds());
}

void MainuiChatItem::OnFlush() {
  if (!GetData()) return;
  const ChatMsgInfo& line = *GetData();
  std::string markup = Format("{channelmark;%d}", line.channel_type);
  if (line.channel_type != CHANNEL_TYPE::SYSTEM && !line.username.empty()) {
    // The name is escaped so that characters in it are not read as markup, and the colon stays
    // outside the camp's colour.
    markup += Colored(EscapeMarkup(line.username), CAMP_COLOR[line.camp]) + ":";
  }
  // Of a sender's line only words are shown; a voice leaves its name and colon.
  const bool shows_words =
      line.channel_type == CHANNEL_TYPE::SYSTEM || line.content_type == CHAT_CONTENT_TYPE::TEXT;
  ShowChatText(*rtxt_chat_, line, shows_words ? markup + WithSmallFaces(line.content) : markup);

  // Rows are reused, so the earlier line's voice control must go before the early return below, or
  // it would stay beside a line of plain text.
  if (record_item_) record_item_->RemoveFromParent();
  if (!line.IsAudio()) return;
  if (std::unique_ptr<Node> control = ChatSeams::Instance().make_voice_bubble(line, true)) {
    record_item_ = AddChild(std::move(control));
    record_item_->SetAnchor({0, 0.5});
    // The control starts where the words end, so the text has to be set before its width is read.
    // Half of 30 puts it at height 15, the middle of the row.
    record_item_->SetPosition({rtxt_chat_->TextSize().width, kLineHeight / 2});
  }
}

MainuiChat::MainuiChat()
    : background_(&Add<Sprite>(ResPath::GetMainui("chat_bg"), Size{})), ornaments_(&Add()) {
  SetName("MainuiChat");
  background_->SetName("btn_open_chat");
  background_->SetOnClick([this] { OpenChat(); });
  for (int i = 0; i < kLineCount; ++i) {
    chat_item_list_.push_back(&background_->Add<MainuiChatItem>([this] { OpenChat(); }));
  }
  AddGuildButton();
  AddChatHead();

  ChatData& data = ChatData::Instance();
  GetScope() += GlobalEventSystem::Bind(
      MainUIEventType::CHAT_CHANGE, [this](const ChatLine& line) { UpdateWorldChatContent(line); });
  GetScope() += data.alerts_changed.Connect([this] { UpdateAlerts(); });
  GetScope() += data.private_changed.Connect([this] { UpdateAlerts(); });
  GetScope() += data.guild_bubble_wanted.Connect(
      [this](const ChatLine& line) { ShowGuildNewestChatMsg(line); });
  GetScope() += data.guild_bubble_dropped.Connect([this] { guild_bubble_->SetVisible(false); });
  GetScope() +=
      RoleData::Instance().NotifyAttrChange(&RoleVo::guild_id, [this] { ShowGuildChatBtn(); });
  GetScope() += GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE,
                                        [this](SceneType, SceneType) { ShowGuildChatBtn(); });
  if (UiInstanceMgr* shared = UiInstanceMgr::TryInstance()) {
    GetScope() += shared->guild_chat_btn_asked.Connect([this](bool visible) {
      // A request to show still goes through the guild and cross-server tests. A request to hide
      // holds only until the next guild change, scene change or request to show.
      if (visible) return ShowGuildChatBtn();
      btn_chat_guild_->SetVisible(false);
    });
  }
  ShowGuildChatBtn();
  UpdateAlerts();
}

void MainuiChat::ShowGuildChatBtn() {
  const bool in_guild = RoleData::Vo().guild_id > 0;
  // On a cross server the guild's channel is out of reach, so its button waits for the way home.
  btn_chat_guild_->SetVisible(in_guild && !IS_ON_CROSSSERVER());
  // A guild member on a cross server loses only the button; the bubble and the alert are dropped
  // just for a role without a guild.
  if (in_guild) return;
  guild_bubble_->SetVisible(false);
  ChatData::Instance().SetAlert(CHANNEL_TYPE::GUILD, false);
}

void MainuiChat::AddGuildButton() {
  btn_chat_guild_ = &Add();
  btn_chat_guild_->SetName("btn_chat_guild");
  btn_chat_guild_->SetOnClick(OpenGuildChat);
  Sprite& picture = btn_chat_guild_->Add<Sprite>(ResPath::GetMainui("chat_guild"));
  picture.SetName("img_guild");
  picture.SetAnchor(kAnchorCenter);
  guild_dot_ = &picture.Add<Sprite>(ResPath::GetCommon("remind_bg3"));
  guild_dot_->SetName("img_guild_dot");
  guild_dot_->SetAnchor(kAnchorCenter);
  // Centred on the picture's far corner, the dot lies half outside it.
  guild_dot_->SetPosition({picture.ContentSize().width, picture.ContentSize().height});
  guild_count_ = &guild_dot_->Add<Label>("", Theme::Font("outlined"));
  guild_count_->SetName("lbl_guild_count");
  guild_count_->SetAnchor(kAnchorCenter);
  guild_count_->SetPosition(guild_dot_->ContentSize().Center());

  guild_bubble_ = &Add<Sprite>(ResPath::GetChat("text_bg"), kGuildBubble);
  guild_bubble_->SetName("guild_bubble");
  guild_bubble_->SetVisible(false);
  guild_line_ = &guild_bubble_->Add<MainuiChatItem>(OpenGuildChat);
  // The line keeps the padding on both sides: 360 - 2 * 10 leaves 340 for the words.
  guild_line_->SetFrame({kPadding, Size{kGuildBubble.width - 2 * kPadding.x, kLineHeight}});
}

void MainuiChat::AddChatHead() {
  chat_head_ = &Add<RoleHeadCell>(false);
  chat_head_->SetName("btn_chat_head");
  // The whisperer's head sits in an item cell's frame, not in a player's ring.
  Sprite& frame =
      chat_head_->Add<Sprite>(ResPath::GetCommon("cell_105"), chat_head_->ContentSize());
  frame.SetName("img_head_frame");
  frame.SetPosition(chat_head_->ContentSize().Center());
  frame.SetZOrder(-1);
  chat_head_->SetAnchor(kAnchorCenter);
  chat_head_->SetScale(kHeadSide / RoleHeadCell::SIZE);
  chat_head_->SetOnClick([this] { OnClickChatHead(); });
  AnimateSprite& effect = chat_head_->Add<AnimateSprite>(
      ResPath::GetEffectAnimPath(kHeadEffect), AnimOptions{.frame_interval = FrameTime::Effect});
  effect.SetPosition(chat_head_->ContentSize().Center());
  // The head cell is drawn smaller than its own size, so the glow takes that share back.
  effect.SetScale(kHeadEffectScale * RoleHeadCell::SIZE / kHeadSide);
}

void MainuiChat::UpdateWorldChatContent(const ChatLine& line) {
  // The front row holds the oldest line and moves to the back to take the new one: rows 1, 2, 3
  // become 2, 3, 1. No row is created or destroyed, and the deque's order stays the order of
  // arrival.
  MainuiChatItem* oldest = chat_item_list_.front();
  chat_item_list_.pop_front();
  chat_item_list_.push_back(oldest);
  oldest->SetData(line);
  UpdatePos();
}

void MainuiChat::UpdatePos() {
  const float width = ContentSize().width;
  // At a width of 300 the words get 300 - 10 - 44 = 246. The lower bound of 0 keeps a strip
  // narrower than its padding and button from giving a negative width.
  const Size line{std::max(0.0F, width - kPadding.x - kGuildButtonWidth), kLineHeight};
  float y = kPadding.y;
  // Walking from the back puts the newest line lowest, at 8, with older ones at 38 and 68. Rows
  // without data are hidden and take no height.
  for (auto at = chat_item_list_.rbegin(); at != chat_item_list_.rend(); ++at) {
    MainuiChatItem* item = *at;
    item->SetVisible(item->HasData());
    item->SetFrame({{kPadding.x, y}, line});
    if (item->HasData()) y += kLineHeight;
  }

  // Three lines give 8 + 90 + 8 = 106 and two give 76; one line would give 46, so the least height
  // of 60 applies.
  const float height = std::max(kLeastHeight, y + kPadding.y);
  UpdateChatWindow({Vec2{}, Size{width, height}});
  btn_chat_guild_->SetFrame({width - kGuildButtonWidth, 0, kGuildButtonWidth, height});
  // The dot's parent is the guild picture, for which no field is kept. It is centred after the
  // button gets its frame, because the centre comes from the button's new size.
  guild_dot_->Parent()->SetPosition(btn_chat_guild_->ContentSize().Center());
  // Above a strip of height 106 the head's centre is at 141, half way up the tip row, and the
  // guild bubble starts at 176, clear of that row.
  chat_head_->SetPosition({width - kHeadSide / 2, height + kTipRowHeight / 2});
  guild_bubble_->SetFrame({{0.0F, height + kTipRowHeight}, kGuildBubble});
  // The HUD's tip icons are told the strip's top edge, so they move as lines make it taller.
  hud::UpdateAllTipIconPos({0.0F, height});
}

void MainuiChat::UpdateChatWindow(const Rect& frame) {
  const int seq = ChatSeams::Instance().strip_frame();
  // This runs for each new line, but once three rows are filled the height stays at 106, and the
  // pictures are left alone until the width or the frame number changes.
  const bool is_same = seq == frame_seq_ && frame.GetSize() == background_->ContentSize();
  if (is_same) return;
  frame_seq_ = seq;
  const std::string picture = FramePicture(seq);
  background_->SetPicture(picture.empty() ? ResPath::GetMainui("chat_bg") : picture);
  background_->SetFrame(frame);

  ornaments_->RemoveAllChildren();
  for (const float side : {0.0F, 1.0F}) {
    Sprite& ornament = ornaments_->Add<Sprite>(FramePicture(seq, side == 0 ? "_1" : "_2"));
    // Ornaments of frame 3 stand on the top edge, flush with the strip's left or right end; those
    // of other frames are centred on the corner.
    ornament.SetAnchor(seq == kStandingOrnamentsSeq ? Vec2{side, 0.0F} : kAnchorCenter);
    ornament.SetPosition({frame.width * side, frame.height});
  }
}

void MainuiChat::UpdateAlerts() {
  ChatData& data = ChatData::Instance();
  const int guild_count = data.GuildChatRemindNum();
  // An alert without a count shows a bare dot, and a count shows the dot with its number.
  guild_dot_->SetVisible(data.HasAlert(CHANNEL_TYPE::GUILD) || guild_count > 0);
  guild_count_->Set(guild_count > 0 ? Format("%d", guild_count) : "");
  const ChatLines& unread = data.Private().GetPrivateUnreadList();
  chat_head_->SetVisible(!unread.empty());
  if (unread.empty()) {
    // Hidden, the head lets the last sender's picture go.
    chat_head_->SetDefaultHead("");
    return;
  }
  // The list's first entry is the sender who has waited longest, so later whisperers do not
  // replace the head until that one is read.
  chat_head_->SetRoleInfo(unread.front()->from_uid, unread.front()->username, unread.front()->prof);
}

void MainuiChat::ShowGuildNewestChatMsg(const ChatLine& line) {
  using namespace actions;
  guild_line_->SetData(line);
  guild_bubble_->SetVisible(true);
  // The earlier countdown is stopped first, so a bubble shown at 0 seconds and renewed at 3 hides
  // at 8, not at 5.
  guild_bubble_->StopAllActions();
  guild_bubble_->RunAction(Sequence({Delay(kGuildBubbleSeconds), Hide()}));
}

void MainuiChat::OpenChat() const {
  const bool has_team_news = ChatData::Instance().HasAlert(CHANNEL_TYPE::TEAM);
  // Unread team news leads straight to the team tab; otherwise no tab is asked for.
  FunOpen::Instance().OpenViewByName(
      GuideModuleName::Chat, has_team_news ? std::optional(TabIndex::chat_team) : std::nullopt);
}

void MainuiChat::OnClickChatHead() const {
  ChatData& data = ChatData::Instance();
  // Taken before the signal below, since UpdateAlerts then gives the head to the next unread
  // sender or hides it.
  const int64_t sender = chat_head_->GetRoleInfo().role_id;
  ChatCtrl::Instance().OpenPrivate(data.Private().GetPrivateIndex(sender));
  data.Private().RemPrivateUnreadMsg(sender);
  // PrivateChats sends no signal when its unread list changes, so without this the head would go
  // on showing the sender just read.
  data.alerts_changed.Emit();
}

}  // namespace corvanth
