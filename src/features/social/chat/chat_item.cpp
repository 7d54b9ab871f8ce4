#include "features/social/chat/chat_item.h"

#include "base/maths.h"
#include "base/text.h"
#include "engine/nodes/label.h"
#include "engine/resources/resource_mgr.h"
#include "features/common/roles/role_head_cell.h"
#include "features/social/chat/chat_data.h"
#include "features/social/chat/chat_seams.h"
#include "framework/constants/colors.h"
#include "framework/resources/res_path.h"
#include "framework/tables/table.h"
#include "protocol/game_enum.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

using enum CHANNEL_TYPE;

// A row's least size, and the room kept beside the words.
constexpr float kLeastRowHeight = 80;
constexpr float kLeastWidth = 200;
constexpr float kHeadColumn = 80;
constexpr float kBesideText = 220;  // The head, the bubble's padding and the far margin.
constexpr float kTextLead = 20;
constexpr float kTextPadding = 40;
constexpr float kVoiceWidth = 80;
constexpr float kVoiceRowHeight = 90;
// The name bar above the bubble, on the bubble's side of the head.
constexpr float kNameBarHeight = 28;
constexpr float kNameBarTop = 30;
constexpr float kNameFontSize = 20;
constexpr float kChannelMarkRoom = 58;
constexpr float kNameBarExtras = 120;  // The sex sign, the VIP mark and the time.
constexpr float kNameBarMargin = 8;
// The words, measured from the head's side of the row and from its top.
constexpr float kTextAcross = 108;
constexpr float kTextDown = 38;
constexpr float kSystemLineDown = 18;
constexpr float kSystemTextDown = 8;
constexpr float kOneLine = 30;
constexpr Size kHead{72, 72};
constexpr Vec2 kHeadAt{7, 4};
constexpr int kLastBubble = 999;
// Where a bubble's far ornament stands beside a name bar.
constexpr float kFarPieceOutOwn = 20;
constexpr float kFarPieceOutOthers = 30;
constexpr float kFarPieceRise = 30;
// The bubble whose far ornament droops: shorter, lower and tucked in toward the bubble.
constexpr int kDroopingBubble = 2;
constexpr float kDroopScale = 0.8f;
constexpr float kDroopDown = 17;
constexpr float kDroopInOwn = 10;
constexpr float kDroopInOthers = 20;
// A VIP sender's bubble is drawn a tenth wider, away from the head; its ornaments keep their
// places.
constexpr float kVipBubbleStretch = 1.1f;

// Scene and system-channel lines belong to no bubble group: they take the player's own bubble's
// offsets and ornaments.
bool HasBubbleGroup(const ChatMsgInfo& line) {
  return line.channel_type != SCENE && line.channel_type != SYSTEM;
}

// 0 for the plain one.
int BubbleOf(const ChatMsgInfo& line) {
  const int type = line.channel_window_bubble_type;
  if (line.IsSystem() || type < 0 || type >= kLastBubble) return 0;
  switch (line.channel_type) {
    // A reused row would keep the bubble of whatever line it showed before, so a scene line is
    // drawn on the plain background that a new row has, whichever row it lands on.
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

// System lines, and every line of the system channel, have no name bar above their bubble.
bool IsFullHeight(const ChatMsgInfo& line) {
  return line.IsSystem() || line.channel_type == SYSTEM;
}

// How each bubble skin shifts its pieces, one row per bubble number from 1. Two bubbles have an
// ornament that the name and the words step clear of (rich_offest_x); img9_offest_x is not used.
struct BubblePosTable {
  struct Row {
    int content_size_width = 0;  // Added to the bubble's width.
    int img1_offest_x = 0;       // The head-side piece, toward the head,
    int img1_offest_y = 0;       // and down.
    int img2_offest_x = 0;       // The far piece, away from the head.
    int img2_offest_y = 0;
    int img9_offest_x = 0;
    int rich_offest_x = 0;  // The name bar and the words, away from the head.
    FIELDS(content_size_width, img1_offest_x, img1_offest_y, img2_offest_x, img2_offest_y,
           img9_offest_x, rich_offest_x)
  };

  static constexpr TableName kTable{"bubble_pos", TableFolder::kOlder};
  std::vector<Row> bubble_pos;
  FIELDS(bubble_pos)
};

}  // namespace

namespace {

std::optional<BubbleOffsets> BubbleRow(int bubble) {
  const Table<BubblePosTable> table;
  const BubblePosTable::Row* row = bubble > 0 ? At(table->bubble_pos, bubble - 1) : nullptr;
  if (row == nullptr) return std::nullopt;
  return BubbleOffsets{
      .width = static_cast<float>(row->content_size_width),
      .near = {static_cast<float>(row->img1_offest_x), static_cast<float>(row->img1_offest_y)},
      .far = {static_cast<float>(row->img2_offest_x), static_cast<float>(row->img2_offest_y)},
      .words = static_cast<float>(row->rich_offest_x)};
}

// A grouped line on the plain background is not shifted; one on a bubble without a row of its own,
// and a line of no group, is shifted as the player's own bubble is.
BubbleOffsets OffsetsOf(const ChatMsgInfo& line, int bubble) {
  const int own = ChatSeams::Instance().bubble_frame();
  const BubbleOffsets own_offsets = BubbleRow(own).value_or(BubbleOffsets{});
  if (!HasBubbleGroup(line)) return own_offsets;
  if (bubble == 0) return {};
  return BubbleRow(bubble).value_or(own_offsets);
}

}  // namespace

BubbleOffsets BubbleOffsetsOf(int bubble) { return BubbleRow(bubble).value_or(BubbleOffsets{}); }

namespace {

std::optional<std::string> BubblePicture(int number, std::string_view piece = {}) {
  std::string path = ResPath::GetChat(Format("bubble_%d%s", number, piece));
  if (number <= 0 || !ResourceMgr::Instance().HasPicture(path)) return std::nullopt;
  return path;
}

std::string PictureTag(const std::string& path) { return Format("{image;%s;0}", path); }

// The VIP mark: the "V" picture and the level in digit pictures, side by side.
std::string VipDigits(int level) {
  constexpr std::string_view kVipDigits = "num_108_";
  std::string markup = PictureTag(ResPath::GetCommon(Format("%sv", kVipDigits)));
  for (const char digit : std::to_string(level)) {
    markup += PictureTag(ResPath::GetCommon(std::string(kVipDigits) + digit));
  }
  return markup;
}

}  // namespace

Color ChatNameColor(int sex) { return SEX_COLOR.Find(sex).value_or(SEX_COLOR[GameEnum::MALE]); }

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
  bubble_->SetName("img_bubble");
  decorations_ = &Add();
  decorations_->SetName("layout_bubble_pieces");
  head_frame_ = &Add<Sprite>(ResPath::GetCommon("cell_100"), kHead);
  head_frame_->SetName("img_head_frame");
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
  // The plain rule puts any line that carries the player's id on the right, system lines too,
  // though it places a system line's words for the left side only: a server notice about the
  // player would stand on the right with its words laid out for the left. System lines stay left.
  is_own_ = line.IsOwn() && !line.IsSystem();
  SetTouchEnabled(line.redpacket);

  const int bubble = BubbleOf(line);
  offsets_ = OffsetsOf(line, bubble);
  const float inset = offsets_.words;
  const Size text = ShowContent(line);
  const ChatRowSize size = ChatRowSizeOf(line, text, line.IsSystem() ? 0 : NameBarWidth(line));
  SetContentSize({ContentSize().width, size.row_height});

  const Size back{size.bubble.width + offsets_.width, size.bubble.height};
  const Rect frame = FromHead(kHeadColumn, IsFullHeight(line) ? 0 : kNameBarTop, back);
  float down = kTextDown;
  if (line.IsSystem()) down = text.height <= kOneLine ? kSystemLineDown : kSystemTextDown;
  const Rect words = FromHead(kTextAcross + inset, down, text);
  content_->SetPosition({words.x, words.Top()});
  if (voice_) {
    voice_->SetPosition(FromHead(kTextAcross + inset, kTextDown, voice_->ContentSize()).Corner());
  }
  ShowBubble(bubble, frame, line.vip_level > 0 ? kVipBubbleStretch : 1);
  ShowHead(line);
  ShowNameBar(line, kTextAcross + inset);
}

ChatRowSize ChatRowSizeOf(const ChatMsgInfo& line, Size text, float name_bar_width) {
  float width = std::max(kLeastWidth, text.width);
  float height = kTextLead + text.height;
  if (!line.IsSystem()) {
    width = std::max(width, name_bar_width);
    height += kNameBarHeight;
  }
  if (line.IsAudio()) {
    width += kVoiceWidth;
    height = kVoiceRowHeight;
  } else {
    width += kTextPadding;
  }
  height = std::max(height, kLeastRowHeight);
  return {.row_height = height,
          .bubble = {width, IsFullHeight(line) ? height : height - kNameBarTop},
          .name_bar_width = name_bar_width};
}

Size ChatItemRender::ShowContent(const ChatMsgInfo& line) {
  if (voice_) voice_->RemoveFromParent();
  content_->SetVisible(!line.IsAudio());
  content_->Set("");
  if (line.IsAudio()) {
    std::unique_ptr<Node> control = ChatSeams::Instance().make_voice_bubble(line, false);
    if (control) voice_ = AddChild(std::move(control));
    return {};
  }
  content_->SetBox({ContentSize().width - kBesideText, 0.0F});
  const std::string mark = line.IsSystem() ? Format("{channelmark;%d}", line.channel_type) : "";
  ShowChatText(*content_, line, mark + line.content);
  return content_->TextSize();
}

float ChatItemRender::NameBarWidth(const ChatMsgInfo& line) const {
  const float mark = line.HasChannelMark() ? kChannelMarkRoom : 0;
  return mark + kNameBarExtras + TextWidth(line.username, name_bar_->Style());
}

void ChatItemRender::ShowHead(const ChatMsgInfo& line) {
  const Rect frame = FromHead(kHeadAt.x, kHeadAt.y, kHead);
  system_head_->SetVisible(line.IsSystem());
  system_head_->SetFrame(frame);
  head_frame_->SetVisible(!line.IsSystem());
  head_frame_->SetFrame(frame);
  head_->SetVisible(!line.IsSystem());
  head_->SetPosition(frame.Center());
  if (!line.IsSystem()) head_->SetRoleInfo(line.from_uid, line.username, line.prof);
  rank_flag_->SetVisible(!line.IsSystem() && line.rank != 0);
  rank_flag_->SetFrame({frame.Corner(), rank_flag_->ContentSize()});
}

// The bar starts `across` from the head's side.
void ChatItemRender::ShowNameBar(const ChatMsgInfo& line, float across) {
  name_bar_->SetVisible(!line.IsSystem());
  if (line.IsSystem()) return;

  std::vector<std::string> parts;
  if (line.HasChannelMark()) parts.push_back(PictureTag(ResPath::GetChatMark(line.channel_type)));
  parts.push_back(Colored(EscapeMarkup(line.username), ChatNameColor(line.sex)));
  // The sign comes from the same row as the name's colour: the male row for a sex that has none.
  const SexSign sign = GetSexSign(line.sex).value_or(*GetSexSign(GameEnum::MALE));
  parts.push_back(Colored(std::string(sign.sign), ChatNameColor(line.sex)));
  if (const std::optional<std::string> title = ChatData::GetVipRes(line.vip_level)) {
    parts.push_back(PictureTag(*title));
  } else if (line.vip_level > 0) {
    parts.push_back(VipDigits(line.vip_level));
  }
  parts.push_back(Format("[%s]", line.send_time_str));
  if (line.redpacket) parts.push_back(PictureTag(ResPath::GetChat("bubble_999_right")));
  if (is_own_) std::ranges::reverse(parts);

  // The bubble makes room for the name; the bar itself may run on over the row.
  const Size size{ContentSize().width - across - kNameBarMargin, kNameBarHeight};
  name_bar_->Set("");
  name_bar_->SetAlign(is_own_ ? HAlign::kRight : HAlign::kLeft, VAlign::kCenter);
  name_bar_->SetBox(size);
  name_bar_->SetFrame(FromHead(across, 0, size));
  name_bar_->Set(Join(parts, " "));
}

// A bubble's pictures are drawn for the player's own side, and mirrored for the others.
void ChatItemRender::ShowBubble(int number, const Rect& frame, float stretch) {
  bubble_->SetPicture(BubblePicture(number).value_or(ResPath::GetChat("text_bg")));
  Rect stretched = frame;
  stretched.width *= stretch;
  if (is_own_) stretched.x -= stretched.width - frame.width;
  bubble_->SetFrame(stretched);
  bubble_->SetFlipX(!is_own_);

  decorations_->RemoveAllChildren();
  const ChatMsgInfo& line = *GetData();
  const int pieces = line.channel_type == SCENE ? ChatSeams::Instance().bubble_frame() : number;
  // Away from the head: toward the bubble's middle from its near end, and out from its far end.
  const float inward = is_own_ ? -1 : 1;
  const float head_end = is_own_ ? frame.Right() : frame.x;
  const float far_end = is_own_ ? frame.x : frame.Right();
  // The pieces centre on the row's line below the name bar, not on the bubble under it.
  const float middle = frame.Center().y - (IsFullHeight(line) ? 0 : kNameBarTop / 2);
  const auto place = [&](std::string_view piece, bool mirrored) -> Sprite* {
    const std::optional<std::string> path = BubblePicture(pieces, piece);
    if (!path) return nullptr;
    Sprite& picture = decorations_->Add<Sprite>(*path);
    picture.SetAnchor(kAnchorCenter);
    picture.SetFlipX(mirrored);
    return &picture;
  };

  // The head-side piece sits a quarter of its width in over the bubble's near end; its offsets
  // move it toward the head and down.
  if (Sprite* near = place("_1", !is_own_)) {
    near->SetPosition({head_end + inward * (near->ContentSize().width / 4 - offsets_.near.x),
                       middle - offsets_.near.y});
  }

  // The far piece hangs a quarter of its width out past the far end; under a name bar it stands
  // further out and higher, clear of the name.
  Sprite* far = is_own_ ? place("_2", false) : place("_3", false);
  if (!far && !is_own_) far = place("_2", true);
  if (!far) return;
  const bool has_name_bar = !line.IsSystem() && HasBubbleGroup(line) &&
                            line.channel_type != SPEAKER && line.channel_type != CROSS;
  const float out = far->ContentSize().width / 4 +
                    (has_name_bar ? (is_own_ ? kFarPieceOutOwn : kFarPieceOutOthers) : 0);
  Vec2 at{far_end + inward * (out + offsets_.far.x),
          middle + (has_name_bar ? kFarPieceRise : 0) + offsets_.far.y};
  if (pieces == kDroopingBubble && far->PicturePath() == *BubblePicture(pieces, "_2")) {
    far->SetScale({1, kDroopScale});
    at.y -= kDroopDown;
    at.x -= inward * (is_own_ ? kDroopInOwn : kDroopInOthers);
  }
  far->SetPosition(at);
}

Rect ChatItemRender::FromHead(float across, float down, Size size) const {
  const Size row = ContentSize();
  return {{is_own_ ? row.width - across - size.width : across, row.height - down - size.height},
          size};
}

}  // namespace corvanth
