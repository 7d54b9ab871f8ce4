#include "features/social/chat/pickers/chat_face_view.h"

#include <numeric>

#include "engine/nodes/shapes.h"
#include "features/social/chat/chat_ctrl.h"
#include "features/social/chat/chat_data.h"
#include "features/social/chat/chat_face.h"
#include "features/social/chat/chat_markup.h"
#include "features/social/chat/chat_rules.h"
#include "features/social/chat/pickers/chat_picker_settings.h"
#include "framework/constants/colors.h"
#include "framework/resources/res_path.h"
#include "ui/controls/tabbar.h"

namespace corvanth {
namespace {

constexpr int kColumns = 8;
constexpr int kRows = kStandardFaceCount / kColumns;
constexpr float kFaceSide = 50;
constexpr float kRuleWidth = 1;
// The face grids keep their cells apart by thin lines, not by gaps.
constexpr Color kRuleColor = COLOR3B::GREY_BROWN;
// The special faces' grid counts its cells from the first special face, five to a row.
constexpr int kSpecialColumns = 5;
constexpr float kPlainFaceScale = 1.2F;
constexpr std::string_view kTabPicture = "toggle_115";

void PickFace(int number) { ChatCtrl::Instance().PickLink(ChatLink::Face(number)); }

// Into the given box, or else into the current chat panel's.
void PickFaceInto(EditBox* box, int number) {
  if (!box) return PickFace(number);
  ChatData::Instance().Links().Pick(*box, ChatLink::Face(number));
}

// Greyed, and refused when picked, while the role's big-face level has not unlocked its group.
bool IsLocked(int number) {
  const int seq = number - COMMON_CONSTS::BIGCHAT_TESHUFACE_ID_FIRST;
  const std::vector<bool> unlocked =
      ChatSeams::Instance().unlocked_big_faces(kSpecialFaceCount - 1);
  return seq < 0 || seq >= std::ssize(unlocked) || !unlocked[static_cast<size_t>(seq)];
}

void PutInMiddle(Node& cell, std::unique_ptr<Node> face) {
  face->SetAnchor(kAnchorCenter);
  face->SetPosition(cell.ContentSize().Center());
  cell.AddChild(std::move(face));
}

// A line from `from`, as long and as wide as `size`.
void AddRule(Node& parent, std::string name, Vec2 from, Size size) {
  auto& rule = parent.Add<ColorRect>(kRuleColor, size);
  rule.SetName(std::move(name));
  rule.SetAnchor({0, 0});
  rule.SetPosition(from);
}

// Lines between the rows and between the columns, none around the edge.
void RuleGrid(Node& area, Size pitch) {
  const Size whole = area.ContentSize();
  for (int row = 1; row < kRows; ++row) {
    AddRule(area, Format("img_rule_row_%d", row), {0, pitch.height * static_cast<float>(row)},
            {whole.width, kRuleWidth});
  }
  for (int column = 1; column < kColumns; ++column) {
    AddRule(area, Format("img_rule_column_%d", column),
            {pitch.width * static_cast<float>(column), 0}, {kRuleWidth, whole.height});
  }
}

// The first faces fill the bottom row.
void FillWithFaces(Node& area, const std::function<std::unique_ptr<Node>(int number)>& make_face,
                   const std::function<void(int number)>& on_tap = PickFace) {
  const Size pitch{area.ContentSize().width / kColumns, area.ContentSize().height / kRows};
  RuleGrid(area, pitch);
  for (int number = 1; number <= kStandardFaceCount; ++number) {
    const int row = (number - 1) / kColumns;
    const int column = (number - 1) % kColumns;
    Node& cell = area.Add();
    // Named as a grid's cells are, so that the faces read as one kind of control.
    cell.SetName(Format("cell_%d", number));
    cell.SetContentSize(pitch);
    cell.SetAnchor(kAnchorCenter);
    cell.SetPosition({pitch.width * (static_cast<float>(column) + 0.5F),
                      pitch.height * (static_cast<float>(row) + 0.5F)});
    cell.SetOnClick([on_tap, number] { on_tap(number); });
    PutInMiddle(cell, make_face(number));
  }
}

// A special cell draws a line under it but in the last row, and one at its right but in the last
// column, so that the lines part the cells and none runs round the grid.
void RuleSpecialCell(RenderNode& cell, int number) {
  const int seq = number - COMMON_CONSTS::BIGCHAT_TESHUFACE_ID_FIRST;
  const Size size = cell.ContentSize();
  Node& node = cell;
  if (!node.FindByName("img_rule_bottom")) {
    AddRule(node, "img_rule_bottom", {0, 0}, {size.width, kRuleWidth});
    AddRule(node, "img_rule_right", {size.width - kRuleWidth, 0}, {kRuleWidth, size.height});
  }
  node.FindByName("img_rule_bottom")->SetVisible(seq < kSpecialFaceCount - kSpecialColumns);
  node.FindByName("img_rule_right")->SetVisible((seq + 1) % kSpecialColumns != 0);
}

void DrawSpecialFace(RenderNode& cell, int number) {
  Node& place = cell.GetNode("ph_face");
  place.RemoveAllChildren();
  place.SetGray(IsLocked(number));
  PutInMiddle(place, std::make_unique<ChatFace>(number, place.ContentSize().width));
  RuleSpecialCell(cell, number);
}

}  // namespace

ChatFaceView::ChatFaceView()
    : XuiBaseView(ChatPickerSettings("FacesTitle", "layout_face", kChatAndFaceAtlases)) {}

void ChatFaceView::SetEditOpen(EditBox& box) {
  target_ = box;
  Open();
}

void ChatFaceView::CloseCallBack(CloseReason) { target_ = nullptr; }

void ChatFaceView::OnClickFace(int number) { PickFaceInto(target_.Get(), number); }

void ChatFaceView::LoadCallBack(int, int) {
  FillWithFaces(
      GetNode("layout_face_img"),
      [](int number) {
        auto face = std::make_unique<Sprite>(ResPath::GetFace(number));
        face->SetScale(kPlainFaceScale);
        return face;
      },
      [this](int number) { OnClickFace(number); });
}

ChatBigFaceView::ChatBigFaceView()
    : XuiBaseView(ChatPickerSettings("FacesTitle", "layout_big_face", kChatAndFaceAtlases)) {}

void ChatBigFaceView::LoadCallBack(int, int) {
  auto& tabs = Place<Tabbar>("ph_tabs");
  tabs.CreateWithNameList(LangList("Chat", "TabFace"));
  tabs.SetToggleImage(ResPath::GetCommon(kTabPicture));
  tabs.ChangeToIndex(tab_);
  tabs.SetSelectCallback([this](int tab) {
    tab_ = tab;
    Flush();
  });

  FillWithFaces(GetNode("layout_normal_face"),
                [](int number) { return std::make_unique<ChatFace>(number, kFaceSide); });
  special_faces_ = Place<BaseGrid<int>>("ph_teshu_list", DrawSpecialFace);
  special_faces_->SetSelectFilter(
      [](int number, int) { return !IsLocked(number) || ChatRules::Refuse("NotTeShuActive"); });
  special_faces_->SetSelectCallBack([](int number, int) { PickFace(number); });
}

void ChatBigFaceView::OnFlush(const FlushRequests&, int) {
  Show("layout_normal_face", tab_ == kNormal);
  Show("layout_teshu_face", tab_ == kSpecial);
  if (tab_ != kSpecial) return;
  std::vector<int> numbers(kSpecialFaceCount);
  std::iota(numbers.begin(), numbers.end(), COMMON_CONSTS::BIGCHAT_TESHUFACE_ID_FIRST);
  special_faces_->SetDataList(std::move(numbers));
}

ChatWordFaceView::ChatWordFaceView()
    : XuiBaseView(ChatPickerSettings("PhrasesTitle", "layout_word_face")) {}

void ChatWordFaceView::SetEditOpen(EditBox& box) {
  target_ = box;
  Open();
}

void ChatWordFaceView::CloseCallBack(CloseReason) { target_ = nullptr; }

void ChatWordFaceView::OnClickFace(int number) { PickFaceInto(target_.Get(), number); }

void ChatWordFaceView::LoadCallBack(int, int) {
  auto& grid = Place<BaseGrid<ChatPhraseRow>>(
      "ph_face_list", [](RenderNode& cell, const ChatPhraseRow& phrase) {
        cell.Text("lbl_word").Set(phrase.word, COLOR3B::LIGHT_BROWN);
      });
  grid.SetDataList(ChatRules::GetWordFaceCfg());
  grid.SetSelectCallBack([this, &grid](const ChatPhraseRow& phrase, int) {
    grid.CancelSelect();
    ChatCtrl::Instance().SendChatText(phrase.content);
    Close();
  });
}

}  // namespace corvanth
