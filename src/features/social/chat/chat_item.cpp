#include "features/social/chat/chat_item.h"

#include "base/text.h"
#include "engine/resources/resource_mgr.h"
#include "features/common/roles/role_head_cell.h"
#include "features/social/chat/chat_data.h"
#include "features/social/chat/chat_seams.h"
#include "framework/constants/colors.h"
#include "framework/resources/res_path.h"
#include "protocol/game_enum.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

using enum CHANNEL_TYPE;

constexpr Size kHead{58, 58};
constexpr float kEdge = 4;
constexpr float kHeadColumn = 68;
constexpr float kFarMargin = 40;
constexpr float kNameBarHeight = 28;
constexpr float kNameFontSize = 17;
constexpr Vec2 kBubblePadding{16, 11};
constexpr float kLeastBubbleWidth = 56;
constexpr int kLastBubble = 999;

// 0 for the plain one.
int BubbleOf(const ChatMsgInfo& line) {
  const int type = line.channel_window_bubble_type;
  if (line.IsSystem() || type < 0 || type >= kLastBubble) return 0;
  switch (line.channel_type) {
    case SCENE:
      return 0;
    case SPEAKER:
    case CROSS:
      return type;
    case PRIVATE:
      return type > 0 ? type + 1 : 0;
    default:
      return type + 1;
  }
}

// Two bubbles have an ornament that the words must keep clear of.
float InsetOf(int bubble) {
  constexpr float kOrnamentWidth = 15;
  return bubble == 15 || bubble == 16 ? kOrnamentWidth : 0;
}

std::optional<std::string> BubblePicture(int number, std::string_view piece = {}) {
  std::string path = ResPath::GetChat(Format("bubble_%d%s", number, piece));
  if (number <= 0 || !ResourceMgr::Instance().HasPicture(path)) return std::nullopt;
  return path;
}

std::string PictureTag(const std::string& path) { return Format("{image;%s;0}", path); }

}  // namespace

Color ChatNameColor(int sex) { return Theme::GetColor(sex == GameEnum::FEMALE ? "pink" : "blue"); }

void ShowChatText(RichText& node, const ChatMsgInfo& line, std::string_view markup) {
  const std::optional<Color> gold = line.tuhaojin_color > 0
                                        ? ChatSeams::Instance().text_color(line.tuhaojin_color)
                                        : std::nullopt;
  RichTextUtil::ParseRichText(node, markup, {}, gold.value_or(Theme::GetColor("text")),
                              {.from_player = !line.IsSystem(),
                               .bigchatface_status = line.bigchatface_status,
                               .dabiaoqing_flag = line.dabiaoqing_flag});
}

void ChatItemRender::CreateChild() {
  bubble_ = &Add<Sprite>("", Size{});
  decorations_ = &Add();
  head_ = &Add<RoleHeadCell>();
  head_->SetName("head");
  head_->SetAnchor(kAnchorCenter);
  head_->SetScale(kHead.width / RoleHeadCell::SIZE);
  system_head_ = &Add<Sprite>(ResPath::GetChat("system_head"), kHead);
  rank_flag_ = &Add<Sprite>(ResPath::GetChat("rank_flag"));

  TextStyle small = Theme::Font("dim");
  small.size = kNameFontSize;
  name_bar_ = &Add<RichText>("", small);
  name_bar_->SetName("rich_name");
  name_bar_->SetMaxLines(1);
  content_ = &Add<RichText>();
  content_->SetName("rich_content");
  SetOnClick([] { ChatSeams::Instance().open_red_packets(); });
}

void ChatItemRender::OnFlush() {
  if (!GetData() || std::exchange(msg_id_, GetData()->msg_id) == GetData()->msg_id) return;
  const ChatMsgInfo& line = *GetData();
  is_own_ = line.IsOwn() && !line.IsSystem();
  SetTouchEnabled(line.redpacket);

  const int bubble = BubbleOf(line);
  const Vec2 padding = kBubblePadding + Vec2{InsetOf(bubble), 0.0F};
  const Size inner = ShowContent(line);
  const Size outer{std::max(kLeastBubbleWidth, inner.width + 2 * padding.x),
                   inner.height + 2 * padding.y};
  const float top = line.IsSystem() ? kEdge : kNameBarHeight;
  SetContentSize({ContentSize().width, std::max(kHead.height + 2 * kEdge, top + outer.height)});

  const Rect frame = FromHead(kHeadColumn, top, outer);
  const Rect words{frame.Corner() + padding, inner};
  content_->SetPosition({words.x, words.Top()});
  if (voice_) voice_->SetFrame(words);
  ShowBubble(bubble, frame);
  ShowHead(line);
  ShowNameBar(line);
}

Size ChatItemRender::ShowContent(const ChatMsgInfo& line) {
  if (voice_) voice_->RemoveFromParent();
  content_->SetVisible(!line.IsAudio());
  if (line.IsAudio()) {
    std::unique_ptr<Node> control = ChatSeams::Instance().make_voice_bubble(line, false);
    if (control) voice_ = AddChild(std::move(control));
    return voice_ ? voice_->ContentSize() : Size{0.0F, kNameBarHeight};
  }
  const float room = ContentSize().width - kHeadColumn - 2 * kBubblePadding.x;
  content_->Set("");
  content_->SetBox({room - (line.IsSystem() ? kEdge : kFarMargin), 0.0F});
  const std::string mark = line.IsSystem() ? Format("{channelmark;%d}", line.channel_type) : "";
  ShowChatText(*content_, line, mark + line.content);
  const Size size = content_->TextSize();
  return {size.width, std::max(size.height, LineHeight(content_->Style()))};
}

void ChatItemRender::ShowHead(const ChatMsgInfo& line) {
  const Rect frame = FromHead(kEdge, kEdge, kHead);
  system_head_->SetVisible(line.IsSystem());
  system_head_->SetFrame(frame);
  head_->SetVisible(!line.IsSystem());
  head_->SetPosition(frame.Center());
  if (!line.IsSystem()) head_->SetRoleInfo(line.from_uid, line.username, line.prof);
  rank_flag_->SetVisible(!line.IsSystem() && line.rank != 0);
  rank_flag_->SetFrame({frame.Corner(), rank_flag_->ContentSize()});
}

void ChatItemRender::ShowNameBar(const ChatMsgInfo& line) {
  name_bar_->SetVisible(!line.IsSystem());
  if (line.IsSystem()) return;

  std::vector<std::string> parts;
  if (line.HasChannelMark()) parts.push_back(PictureTag(ResPath::GetChatMark(line.channel_type)));
  parts.push_back(Colored(EscapeMarkup(line.username), ChatNameColor(line.sex)));
  parts.push_back(Colored(GetSexSign(line.sex).sign, ChatNameColor(line.sex)));
  if (const std::optional<std::string> title = ChatData::GetVipRes(line.vip_level)) {
    parts.push_back(PictureTag(*title));
  } else if (line.vip_level > 0) {
    parts.push_back(Colored(Format("V%d", line.vip_level), Theme::GetColor("gold")));
  }
  parts.push_back(Format("[%s]", line.send_time_str));
  if (line.redpacket) parts.push_back(PictureTag(ResPath::GetChat("bubble_999_right")));
  if (is_own_) std::ranges::reverse(parts);

  const Size size{ContentSize().width - kHeadColumn - 2 * kEdge, kNameBarHeight};
  name_bar_->Set("");
  name_bar_->SetAlign(is_own_ ? HAlign::kRight : HAlign::kLeft, VAlign::kCenter);
  name_bar_->SetBox(size);
  name_bar_->SetFrame(FromHead(kHeadColumn + kEdge, 0, size));
  name_bar_->Set(Join(parts, " "));
}

// A bubble's pictures are drawn for the player's own side, and mirrored for the others.
void ChatItemRender::ShowBubble(int number, const Rect& frame) {
  bubble_->SetPicture(BubblePicture(number).value_or(ResPath::GetChat("text_bg")));
  bubble_->SetFrame(frame);
  bubble_->SetFlipX(!is_own_);

  decorations_->RemoveAllChildren();
  const int pieces =
      GetData()->channel_type == SCENE ? ChatSeams::Instance().bubble_frame() : number;
  const auto decorate = [&](std::string_view piece, bool at_left, bool mirrored) {
    const std::optional<std::string> path = BubblePicture(pieces, piece);
    if (!path) return false;
    Sprite& picture = decorations_->Add<Sprite>(*path);
    picture.SetAnchor(kAnchorCenter);
    picture.SetPosition({at_left ? frame.x : frame.Right(), frame.Center().y});
    picture.SetFlipX(mirrored);
    return true;
  };
  decorate("_1", !is_own_, !is_own_);
  if (is_own_ || !decorate("_3", false, false)) decorate("_2", is_own_, !is_own_);
}

Rect ChatItemRender::FromHead(float across, float down, Size size) const {
  const Size row = ContentSize();
  return {{is_own_ ? row.width - across - size.width : across, row.height - down - size.height},
          size};
}

}  // namespace corvanth
