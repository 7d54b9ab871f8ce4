#include "features/inventory/dragon_soul/dragon_soul_page.h"

#include "features/inventory/dragon_soul/dragon_soul_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "ui/controls/desc_tip.h"

namespace corvanth {
namespace {

constexpr int kNodeCount = DragonSoulData::kNodeCount;
constexpr int kGlowEffect = 21;
constexpr int kBurstEffect = 22;
constexpr int kMarkerEffect = 23;
constexpr float kMarkerScale = 1.1f;
constexpr float kDigitSpace = -2;
constexpr float kGradeScale = 0.8f;

}  // namespace

void DragonSoulPage::LoadCallBack() {
  attrs_ = Place<AttrList>("ph_longhun_attrs");
  capability_ = Place<NumberBar>("ph_longhun_power", ResPath::GetCommon("num_107_"));
  capability_->SetSpace(kDigitSpace);
  capability_->SetNumber(0);
  grade_ = Place<NumberBar>("ph_longhun_grade", ResPath::GetCommon("num_133_"),
                            NumberBarGravity::Center);
  grade_->SetSpace(kDigitSpace);
  grade_->SetScale(kGradeScale);
  for (int node = 1; node <= kNodeCount; ++node) {
    if (node > 1) JoinToPrevious(node);
    glows_[node - 1] = AddEffect(node);
    OnClick(Format("img_node_%d", node), [this, node] {
      DragonSoulCtrl::Instance().OpenLongHunAttr(node, Star(node).BoundsOnScreen().Center());
    });
  }
  marker_ = AddEffect(1);
  marker_->SetScale(kMarkerScale);
  burst_ = AddEffect(1);
  OnClick("btn_longhun_bonus", [] { DragonSoulCtrl::Instance().OpenLongHunAttrView(); });
  OnClick("btn_longhun_uplevel", [this] { OnClickLevelUpLongHun(); });
  OnClick("btn_longhun_help", [] {
    DescTip::SetContent(Lang("LongHun", "LongHunContent"), Lang("LongHun", "LongHunTitle"));
  });
  UntilRelease() += DragonSoulCtrl::Instance().level_changed.Connect([this] { Flush(); });
}

Node& DragonSoulPage::Star(int node) const { return GetNode(Format("img_node_%d", node)); }

void DragonSoulPage::JoinToPrevious(int node) {
  const Vec2 from = Star(node - 1).BoundsInParent().Center();
  const Vec2 span = Star(node).BoundsInParent().Center() - from;
  Node& line = GetNode(Format("img_line_%d", node));
  line.SetContentSize({std::hypot(span.x, span.y), line.ContentSize().height});
  line.SetAnchor({0, 0.5});
  line.SetPosition(from);
  line.SetRotation(static_cast<float>(-ToDegrees(std::atan2(span.y, span.x))));
}

ModelAnimate& DragonSoulPage::AddEffect(int node) {
  auto& effect = GetNode("layout_sky").Add<ModelAnimate>(ResPath::GetEffectAnimPath);
  effect.SetFrameInterval(FrameTime::Decoration);
  effect.SetPosition(Star(node).BoundsInParent().Center());
  return effect;
}

void DragonSoulPage::MoveToNextNode(Node& effect) const {
  const int node = std::clamp(data_.GetLongHunFlag(data_.Level()) + 1, 1, kNodeCount);
  effect.SetPosition(Star(node).BoundsInParent().Center());
}

void DragonSoulPage::OnFlush(const FlushRequests&) {
  const LongHunLevelRow* current = data_.Current();
  if (!current) return;
  attrs_->FlushAttrView(current, data_.Next());
  capability_->SetNumber(data_.GetLonghunCapability());
  grade_->SetNumber(current->grade);
  Image("img_longhun_name")
      .SetPicture(ResPath::GetLongHun(Format("longhun_name_%d", current->grade)));
  LightNodes(data_.GetLongHunFlag(current->level));
  ShowCost();
}

void DragonSoulPage::LightNodes(int count) {
  for (int node = 1; node <= kNodeCount; ++node) {
    const bool is_lit = node <= count;
    Image(Format("img_node_%d", node))
        .SetPicture(ResPath::GetLongHun(is_lit ? "longhun_flag_2" : "longhun_flag"));
    glows_[node - 1]->Show(is_lit ? kGlowEffect : 0);
    if (node == 1) continue;
    Image(Format("img_line_%d", node))
        .SetPicture(ResPath::GetLongHun(is_lit ? "longhun_line_2" : "longhun_line_1"));
  }
}

void DragonSoulPage::ShowCost() {
  const LongHunLevelRow* next = data_.Next();
  const bool can_raise = data_.CanRaise();
  Text("lbl_longhun_held")
      .Set(Format("%d", data_.GetLongHunInfo()->longhun_val),
           next && !can_raise ? COLOR3B::DARK_RED : COLOR3B::LIGHT_BROWN);
  Text("lbl_longhun_need")
      .Set(next ? Format("%d", next->need_longhun) : Lang("Common", "MaxGrade"));
  Button("btn_longhun_uplevel").SetEnabled(next != nullptr);
  Button("btn_longhun_uplevel").SetRedDot(can_raise);
  MoveToNextNode(*marker_);
  marker_->Show(can_raise ? kMarkerEffect : 0);
}

void DragonSoulPage::OnClickLevelUpLongHun() {
  const LongHunLevelRow* next = data_.Next();
  if (!next) return;
  if (data_.CanRaise()) {
    MoveToNextNode(*burst_);
    burst_->Show(kBurstEffect, 1);
    if (data_.GetLongHunFlag(next->level) == 0) LightNodes(kNodeCount);
  }
  DragonSoulCtrl::SendLongHunUplevel();
}

}  // namespace corvanth
