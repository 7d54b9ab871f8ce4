/*
 * Runs the chat panel that slides in from the left: its tabs, message lists, horn ticker, banner
 * and input. A request to open leaves its tab in need_show_tabbar_; ShowIndexCallBack takes it
 * from there and SelectTabCallback applies it, ending in a Flush that redraws the shown tab.
 * last_select_index_ holds nothing but tabs that have a channel, and the redraw depends on that.
 * New messages, horns and the quiz's count-down also redraw through Flush. Closing goes through
 * SlideOut, whose timer calls Close once the slide is over.
 */
#include "features/social/chat/windows/chat_window_view.h"

#include "base/maths.h"
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "features/social/chat/horn_ticker.h"
#include "features/social/chat/windows/chat_private_panel.h"
#include "features/social/chat/windows/chat_view_icon.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/society/society_data.h"
#include "ui/controls/tabbar.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

using Tab = ChatWindowIndex;

constexpr double kSlideSeconds = 0.3;
// Reaches across any screen, to catch the taps beside the panel.
constexpr Size kOutside{10'000, 768};
constexpr int kBehindLayout = -100;
constexpr float kTabGap = 15;
constexpr float kTickerFontSize = 26;
constexpr float kTickerSpeed = 300;  // 3 points every hundredth of a second.
constexpr float kTickerTrail = 50;
constexpr Color kTickerNameColor = Color::Rgb(0xffff00);

// Nothing for the tabs that open another window.
std::optional<CHANNEL_TYPE> ChannelOf(Tab tab) {
  using enum CHANNEL_TYPE;
  // In the order of the tab numbers, which start at 1: tab 3 reads entry 2, PRIVATE. A number past
  // the fifth finds no entry and so has no channel.
  constexpr CHANNEL_TYPE kChannels[] = {SYSTEM, WORLD, PRIVATE, GUILD, TEAM};
  const CHANNEL_TYPE* channel = At(kChannels, static_cast<int64_t>(tab) - 1);
  return channel ? std::optional(*channel) : std::nullopt;
}

// An empty team or guild channel says why nobody speaks there, or whose words will show.
std::string EmptyWords(CHANNEL_TYPE type) {
  if (type == CHANNEL_TYPE::TEAM) {
    return Lang("Chat", SocietyData::Instance().GetIsInTeam() ? "EmptyTeam" : "EmptyNoTeam");
  }
  if (type == CHANNEL_TYPE::GUILD) {
    return Lang("Chat", RoleData::Vo().guild_id > 0 ? "EmptyGuild" : "EmptyNoGuild");
  }
  return Lang("Chat", "Empty");
}

// Does nothing for a tab with a channel, so ShowIndexCallBack can call it with whichever tab was
// asked for.
void OpenWindowOf(Tab tab) {
  if (tab == Tab::Blacklist) ChatSeams::Instance().open_blacklist();
  if (tab == Tab::Setting) ChatSeams::Instance().open_settings();
  if (tab == Tab::Location) ChatCtrl::Instance().OpenLocation();
}

}  // namespace

ChatWindow::ChatWindow()
    : XuiBaseView({.view_name = std::string(GuideModuleName::Chat),
                   .config_tab = {{"chat_ui_cfg", "layout_chat"}},
                   .texture_path_list = {"res/xui/chat.png", "res/xui/face.png"},
                   .align = {0, 0.5},
                   .is_async_load = false}) {}

// Asked for the guild tab, the HUD's unread guild mark goes at once, even while the tab itself
// waits for the next showing.
void ChatWindow::OpenAt(std::optional<Tab> tab) {
  // A call without a tab leaves an earlier wish standing.
  if (tab) need_show_tabbar_ = tab;
  if (tab == Tab::Guild) ChatData::Instance().SetAlert(CHANNEL_TYPE::GUILD, false);
  // The panel is still sliding out. Closing it now resets the timer, which would otherwise shut
  // the window soon after it had been opened again.
  if (close_timer_.Active()) Close();
  Open();
}

void ChatWindow::OpenPrivate(int partner_index) {
  // Set before the tab is chosen, because the flush that follows is what picks it up. A window
  // that is sliding out doesn't count as open here and takes the way through OpenAt.
  wanted_partner_ = partner_index;
  if (IsOpen() && !close_timer_.Active()) return SelectTabCallback(Tab::Private);
  OpenAt(Tab::Private);
}

void ChatWindow::SlideOut() {
  // A second tap during the slide is ignored; it would start the move and the timer over from
  // wherever the panel had got to.
  if (!IsOpen() || close_timer_.Active()) return;
  using namespace actions;
  Node& panel = GetNode("layout_chat");
  panel.StopAllActions();
  panel.RunAction(
      Spawn({FadeOut(kSlideSeconds), MoveBy(kSlideSeconds, {-panel.ContentSize().width, 0.0F})}));
  // Lasts as long as the slide. While it is active the window still counts as open, so the other
  // methods tell a closing window by this token.
  close_timer_ = GlobalTimerQuest::AddDelayTimer([this] { Close(); }, kSlideSeconds);
}

void ChatWindow::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  // Must be read before the first showing, which moves the panel out of its place.
  shown_position_ = GetNode("layout_chat").Position();
  last_select_index_ = Tab::World;
  PlaceButtons();
  PlaceTabs();
  // Comes before the action panel and the private tab, since both are handed a reference to it.
  input_view_ = Place<ChatMsgInput>("ph_input");
  actions_.emplace(*this, *input_view_);
  lists_ = Place<ChatListStack>("ph_lists");
  private_ = Place<ChatPrivatePanel>("ph_private", *input_view_);
  ticker_ = Place<HornTicker>("ph_ticker", HornTicker::Look{.font_size = kTickerFontSize,
                                                            .name_color = kTickerNameColor,
                                                            .text_color = Theme::GetColor("text"),
                                                            .speed = kTickerSpeed,
                                                            .trail = kTickerTrail,
                                                            .colours_server = true});

  // The cosmetics button's red dot is counted afresh with each build.
  for (const std::string_view id :
       {RemindId::face_tuhaojin, RemindId::face_big_face, RemindId::face_bubble}) {
    Remind::Instance().DoRemind(id);
  }

  ChatData& data = ChatData::Instance();
  // A message in another channel leaves the shown tab alone. The connections last until release,
  // like the nodes that the flush draws on.
  UntilRelease() += data.channel_changed.Connect([this](CHANNEL_TYPE channel) {
    if (channel == ChannelOf(last_select_index_)) Flush();
  });
  UntilRelease() += data.private_changed.Connect([this] { Flush(); });
  UntilRelease() += data.horn_arrived.Connect([this] { Flush(); });
}

void ChatWindow::PlaceTabs() {
  tabbar_ = Place<Tabbar>("ph_tabs", ScrollDir::Vertical);
  tabbar_->SetSpaceInterval(kTabGap);
  tabbar_->SetTitleColors(COLOR3B::PINK, COLOR3B::WHITE);
  tabbar_->CreateWithNameList(LangList("Chat", "TabGroup"));
  tabbar_->SetSelectCallback([this](int index) { SelectTabCallback(Tab{index}); });
}

void ChatWindow::PlaceButtons() {
  // Lies behind the layout, so it gets the taps that the panel doesn't take, and starts at the
  // root's right edge.
  Node& outside = GetRootNode()->AddChild(std::make_unique<Node>(), kBehindLayout);
  outside.SetFrame({{GetRootNodeSize().width, 0.0F}, kOutside});
  outside.SetOnClick([this] { SlideOut(); });
  OnClick(kCloseButtonName, [this] { SlideOut(); });

  const ChatSeams& seams = ChatSeams::Instance();
  OnClick("btn_face", [] { ChatCtrl::Instance().OpenBigFace(); });
  OnClick("btn_record", [this] { input_view_->SetIsInputText(!input_view_->IsInputText()); });
  cosmetics_icon_ =
      Place<ChatViewIcon>("ph_cosmetics", "img_win_title", ChatWordPicture{"chat_win_title"},
                          [&seams] { seams.open_cosmetics(); });
  Place<ChatViewIcon>("ph_horn", "img_horn", ChatWordPicture{"word_horn"},
                      [&seams] { seams.open_horn(); });
}

void ChatWindow::ShowIndexCallBack(int) {
  const bool is_quiz = Scene::Instance().GetSceneType() == SceneType::GUILD_ANSWER_FB;
  // A tab that was asked for wins, then the guild tab in a quiz scene, then the last one used. The
  // exchange empties the wish, so it counts for one showing: a later opening in a quiz scene with
  // no wish gives Guild even if World was used last.
  const Tab tab =
      std::exchange(need_show_tabbar_, {}).value_or(is_quiz ? Tab::Guild : last_select_index_);
  // A tab without a channel, such as Setting, shows the last channel here and leaves its own
  // window to the timer below.
  SelectTabCallback(ChannelOf(tab) ? tab : last_select_index_);
  // Once this window is in its place, so that the other comes to lie above it.
  UntilClose() += GlobalTimerQuest::AddDelayTimer([tab] { OpenWindowOf(tab); }, 0);

  using namespace actions;
  Node& panel = GetNode("layout_chat");
  panel.StopAllActions();
  panel.SetOpacity(0);
  // Reckoned from the stored place, not the present one, because SlideOut leaves the panel one
  // width to the left. With a width of 600 it starts 600 left of shown_position_ and ends exactly
  // on it.
  panel.SetPosition(shown_position_ - Vec2{panel.ContentSize().width, 0.0F});
  panel.RunAction(Spawn({FadeIn(kSlideSeconds), MoveTo(kSlideSeconds, shown_position_)}));
}

void ChatWindow::CloseCallBack(CloseReason) {
  // A token left active would make the next OpenAt and SlideOut take the window for one that is
  // still closing.
  close_timer_.Reset();
  quiz_tick_.Reset();
  ChatData::Instance().shown_channel.reset();
  // Without an input the content was never built, and actions_ is empty too, so this one check
  // guards both uses below.
  if (!input_view_) return;
  input_view_->GetInputEdit().EndEditing();
  actions_->SetShown(false);
}

void ChatWindow::SelectTabCallback(Tab tab) {
  const std::optional<CHANNEL_TYPE> channel = ChannelOf(tab);
  if (channel) last_select_index_ = tab;
  // Goes to the last channel tab, not the tapped one: tapping Blacklist puts the mark back where
  // it was and opens the other window, while the content stays as it is.
  tabbar_->ChangeToIndex(static_cast<int>(last_select_index_));
  if (!channel) return OpenWindowOf(tab);

  ChatData::Instance().shown_channel = channel;
  ChatData::Instance().SetAlert(*channel, false);
  input_view_->SetChannel(*channel);
  Show("ph_private", tab == Tab::Private);
  Show("layout_channel", tab != Tab::Private);
  Show("layout_side", tab != Tab::Private);
  Flush();
}

void ChatWindow::OnFlush(const FlushRequests&, int) {
  // The private tab returns early, so horns stay waiting in ChatData until a channel tab is drawn.
  // The wanted partner is taken out once; if it stayed, each later message would throw the player
  // back to that partner.
  if (last_select_index_ == Tab::Private) {
    const std::optional<int> partner = std::exchange(wanted_partner_, {});
    return partner ? private_->SelectPartner(*partner) : private_->UpdatePrivateView();
  }
  RefreshChannel();
  UpdateRollTransmit();
  ShowBanner();
  cosmetics_icon_->SetRedDot(ChatSeams::Instance().has_cosmetics_reminder());
}

void ChatWindow::RefreshChannel() {
  // Safe to dereference because last_select_index_ starts at World and is changed just for tabs
  // that have a channel.
  const CHANNEL_TYPE type = *ChannelOf(last_select_index_);
  ChatChannel& channel = *ChatData::Instance().GetChannel(type);
  lists_->ShowList(static_cast<int>(type), channel.msg_list);
  Show("lbl_empty", channel.msg_list.empty());
  Text("lbl_empty").Set(EmptyWords(type));
  channel.unread_num = 0;
}

void ChatWindow::UpdateRollTransmit() {
  // PopTransmit takes the horn out of the queue, so it must not run while another rolls. The flush
  // at the end of a roll brings the next one, until the queue gives null.
  if (ticker_->IsRolling()) return;
  if (const ChatLine horn = ChatData::Instance().PopTransmit()) {
    ticker_->Roll(*horn, [this] { Flush(); });
  }
}

// Off the guild tab, or with no quiz on, the banner gives the standing notice. A quiz whose time
// has run out keeps the last words it wrote. A quiz's count-down that still runs when the player
// turns to another tab would go on writing the question over that tab's notice; it is redrawn
// from the tab instead, so the guild's question never stands over the world's channel.
void ChatWindow::ShowBanner() {
  const std::optional<ChatQuizBanner> quiz =
      last_select_index_ == Tab::Guild ? ChatSeams::Instance().quiz_banner() : std::nullopt;
  if (!quiz) return Rich("rich_banner").Set(Lang("Common", "Warner"));
  // Rounded up, so 2.6 seconds left reads as 3 and the count never shows 0 while time remains. At
  // 0 or below no new timer is set, which ends the chain.
  const int seconds = CeilToInt(quiz->end_time - TimeCtrl::GetServerTime());
  if (seconds <= 0) return;
  Rich("rich_banner").Set(quiz->text(seconds));
  // One shot, renewed by the flush it causes for as long as the guild tab shows a running quiz.
  // CloseCallBack resets the token, so the count stops with the window.
  quiz_tick_ = GlobalTimerQuest::AddDelayTimer([this] { Flush(); }, 1);
}

}  // namespace corvanth
