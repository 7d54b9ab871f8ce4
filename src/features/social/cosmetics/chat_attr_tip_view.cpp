/*
 * Fills two windows that list attributes. ChatAttrTip shows what its caller hands to OpenFor,
 * which stores the title and the values before it opens and flushes the tip. ChatWinAttrTip is
 * handed nothing: it reads the frames from ChatWinData at each flush and shows their total above
 * three set bonuses. Both get their attribute lines from CommonDataManager.
 */
#include "features/social/cosmetics/chat_attr_tip_view.h"

#include "base/log.h"
#include "base/maths.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "ui/controls/number_bar.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr double kPowerPerCrit = 11.66;
constexpr std::string_view kPowerDigits = "res/xui/common/num_107_";
constexpr float kPowerDigitSpace = -2;
// Attributes with these keys get no line in the tip, whatever their value. The power is still
// worked out from the unfiltered attribute.
constexpr std::string_view kUnlistedKeys[] = {"move_speed", "ming_zhong", "shan_bi"};
constexpr size_t kSetBonusLines = 3;
constexpr std::string_view kSetLineIndent = "      ";
constexpr size_t kArrowedLines = 3;
// The tip grows by a line for each attribute, up to this many.
constexpr size_t kMostLines = 12;
constexpr Color kTotalGainColor = Color::Rgb(0x00ff00);

// Puts a white header over a body that is green when the bonus is held and grey when it is not.
// The numbers are the same either way, so the player can see what a missing set would give.
std::string SetBonusText(std::string_view header_key, const Attribute& bonus, bool is_active) {
  // One attribute a line, indented under the header, and the set's power last.
  std::string lines;
  // Only the first three fields get a line, even when they are 0, but the power below them is
  // taken from the whole bonus.
  for (const AttributeField& field : AttributeFields().first(kSetBonusLines)) {
    lines += Format("%s%s%d\n", kSetLineIndent, CommonDataManager::GetAttrName(field.name),
                    bonus.*field.member);
  }
  lines += Format("%s%s", kSetLineIndent, Lang("ChatWin", "SetPower", CapabilityOf(bonus)));
  const Color color = is_active ? COLOR3B::GREEN : COLOR3B::GRAY;
  return Colored(Lang("ChatWin", header_key), COLOR3B::WHITE) + "\n" + Colored(lines, color);
}

}  // namespace

ChatAttrTip::ChatAttrTip()
    : XuiBaseView({.config_tab = {{"chat_win_ui_cfg", "layout_attr_tip"}},
                   .is_modal = true,
                   .is_any_click_close = true}) {}

void ChatAttrTip::OpenFor(std::string title, const std::optional<CosmeticLevel>& current,
                          const std::optional<CosmeticLevel>& next) {
  title_ = std::move(title);
  // A missing current level becomes an empty attribute, while a missing next level stays absent,
  // because DrawLine and OnFlush take its absence as the sign to leave out the next values and the
  // arrows.
  current_ = current ? current->attr : Attribute{};
  next_ = next ? std::optional(next->attr) : std::nullopt;
  Open();
  Flush();
}

// Any positive critical strike decides the result alone, and the other attributes then add
// nothing. A bao_ji of 10 gives 116.6, rounded down to 116.
int64_t ChatAttrTip::PowerOf(const Attribute& attribute) {
  if (attribute.bao_ji <= 0) return CapabilityOf(attribute);
  return FloorToInt64(static_cast<double>(attribute.bao_ji) * kPowerPerCrit);
}

void ChatAttrTip::LoadCallBack(int, int) {
  power_ = Place<NumberBar>("ph_power", kPowerDigits);
  power_->SetSpace(kPowerDigitSpace);
}

void ChatAttrTip::DrawLine(size_t row, const AttrLine& line, bool has_arrow) const {
  const auto node = [row](std::string_view name) { return Format("%s_%d", name, row); };
  Text(node("lbl_name")).Set(line.attr_name);
  Text(node("lbl_value")).Set(line.ValueText(), COLOR3B::GREEN);
  Show(node("img_arrow"), has_arrow);
  Text(node("lbl_next"))
      .Set(next_ ? CommonDataManager::GetAttrValueText(line.key, line.value + line.gain) : "",
           COLOR3B::GREEN);
}

void ChatAttrTip::OnFlush(const FlushRequests&, int) {
  // Without a next level, the current attribute is compared with itself.
  std::vector<AttrLine> lines = CommonDataManager::GetAttrLines(current_, next_.value_or(current_));
  std::erase_if(lines, [](const AttrLine& line) {
    return line.value == 0 || Contains(kUnlistedKeys, line.key);
  });
  Text("lbl_title").Set(title_, COLOR3B::YELLOW);
  if (lines.size() > kMostLines) {
    WarningLog("The cosmetic tip shows %d of %d lines", kMostLines, lines.size());
  }
  // Every line node is visited, not just those with data, so lines left from a longer attribute
  // are hidden. The nodes are numbered from 1.
  for (size_t i = 0; i < kMostLines; ++i) {
    const AttrLine* line = At(lines, static_cast<int64_t>(i));
    Show(Format("layout_line_%d", i + 1), line != nullptr);
    // Only the first three lines can have an arrow. With a next level, the fourth line still shows
    // its next value, but without one.
    if (line) DrawLine(i + 1, *line, next_.has_value() && i < kArrowedLines);
  }
  const int64_t power = PowerOf(current_);
  Show("layout_power", power > 0);
  power_->SetNumber(power);
  // This comes after the lines and the power have been shown or hidden, since the tip's height
  // depends on how many lines it has.
  Arrange("layout_attr_tip");
}

ChatWinAttrTip::ChatWinAttrTip()
    : XuiBaseView({.title = Lang("ChatWin", "FrameAttrs"),
                   .config_tab = {{"chat_win_ui_cfg", "layout_frame_attrs"}}}) {}

void ChatWinAttrTip::LoadCallBack(int, int) {
  total_ = Place<ListView<AttrLine>>("ph_total", [](RenderNode& row, const AttrLine& line) {
    const std::string gain = Colored("+" + line.ValueText(), kTotalGainColor);
    row.Rich("rich_total").Set(Format("%s  %s", line.attr_name, gain));
  });
}

void ChatWinAttrTip::OnFlush(const FlushRequests&, int) {
  using enum ChatFrameKind;
  const ChatFrames& frames = ChatWinData::Instance().Frames();
  const Attribute total = frames.AllAttr();
  total_->SetDataList(CommonDataManager::GetAttrLines(total));
  Text("lbl_power").Set(Lang("ChatWin", "SetPower", CapabilityOf(total)));

  // The third block has no bonus of its own in extra_attr. It shows the sum over the active bubble
  // frames, and counts as active once that sum has any power.
  const Attribute bubbles = frames.GetBubbleTotalAttr();
  Rich("rich_set_1")
      .Set(SetBonusText("ChatFashionJihuo", frames.ExtraAttr(kChatWindow),
                        frames.HasExtraAttr(kChatWindow)));
  Rich("rich_set_2")
      .Set(SetBonusText("LabaFashionJihuo", frames.ExtraAttr(kHorn), frames.HasExtraAttr(kHorn)));
  Rich("rich_set_3").Set(SetBonusText("BubbleFashionJihuo", bubbles, CapabilityOf(bubbles) != 0));
}

}  // namespace corvanth
