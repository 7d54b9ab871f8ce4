/*
 * Draws the tab of big chat faces: a list with a row for each group in the table, and a panel for
 * raising the level. Loading sets up the panel, the buttons and the list; each flush then hands
 * the groups to the list and, if the data holds a level, fills the panel for that level and the
 * next. A row makes its sprites once and afterwards changes only what they play.
 */
#include "features/social/cosmetics/big_face_page.h"

#include "features/social/cosmetics/chat_win_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"

namespace corvanth {
namespace {

constexpr int kFaceAnimationBase = 999;
constexpr double kFaceFrameSeconds = 0.2;
constexpr float kFaceScale = 0.85F;

}  // namespace

void BigFaceItemRender::CreateChild() {
  // The layout numbers its places from 1 and faces_ from 0, so layout_face_1 holds faces_[0].
  for (int place = 1; place <= kFacesPerGroup; ++place) {
    Node& slot = GetNode(Format("layout_face_%d", place));
    auto& face = slot.Add<AnimateSprite>();
    face.SetPosition(slot.LocalBounds().Center());
    face.SetScale(kFaceScale);
    faces_.emplace_back(face);
  }
}

void BigFaceItemRender::OnFlush() {
  const BigFaceGroup& group = GetData();
  for (int place = 0; place < kFacesPerGroup; ++place) {
    AnimateSprite& sprite = **At(faces_, place);
    sprite.SetGray(!group.is_unlocked);
    // A group may have fewer faces than the row has places. A place without one is stopped, so
    // that nothing plays on from the row's former data.
    if (const int* face = At(group.faces, place)) {
      sprite.Play(ResPath::GetFaceTwoAnimPath(kFaceAnimationBase + *face),
                  {.frame_interval = kFaceFrameSeconds});
    } else {
      sprite.Stop();
    }
  }
  Text("lbl_unlock").Set(group.level ? Lang("Chat", "TuHaoJinActiveLevel", *group.level) : "");
  // Row numbers start at 1. Of three rows, the first shows only the lower rope, the second both
  // and the third only the upper one; a single row shows neither.
  Show("img_rope_up", GetIndex() > 1);
  Show("img_rope_down", static_cast<size_t>(GetIndex()) < row_count_);
  Show("img_lock", !group.is_unlocked);
  Show("img_unlocked", group.is_unlocked);
}

void BigFacePage::LoadCallBack() {
  LoadRaisePanel("BigFaceItemTip", {"Chat", "TuHaoJinCurLevel"},
                 {COLOR3B::DARK_RED, COLOR3B::GREEN}, ChatWinCtrl::SendCSBigChatFaceUpLevelReq);
  OnClick("btn_attrs", [this] { OpenAttrTip("AttrTipTitleExpre"); });
  Image("img_emblem").SetPicture(ResPath::GetTuHaoJinPath("emblem_faces"));
  groups_ = Place<ListView<BigFaceItemRender>>("ph_groups");
  // The groups are fixed by the table, so a row may keep their count.
  groups_->SetRowFactory(
      [this] { return std::make_unique<BigFaceItemRender>(data_.GetBigChatFaceGroup().size()); });
}

void BigFacePage::OnFlush(const FlushRequests&) {
  groups_->SetDataList(data_.GetBigChatFaceGroup());
  if (const std::optional<int> level = data_.GetSCBigChatFaceAllInfo()) {
    FlushRaisePanel({*level, data_.GetCurrLevelCfg(), data_.GetCurrLevelCfg(true)});
  }
}

}  // namespace corvanth
