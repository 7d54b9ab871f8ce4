/*
 * Keeps a node for each slot listed in kSlotNames and fills these with the parts registered in
 * Hud::Instance().parts. Build makes a part once its id is registered, PlacePart sets it in its
 * slot, and the removal handler drops it together with its atlases. Refresh then settles what is
 * seen: first the parts by their own shown_if, then the slots by MayShow, then the folding tab.
 * The two follow slots share one area, which SlideFollowArea moves off to the left and back;
 * whether it is folded or moving is kept in MainuiData's task_info.
 */
#include "features/hud/parts/hud_slots.h"

#include "base/maths.h"
#include "engine/actions/actions.h"
#include "features/hud/hud_geometry.h"
#include "features/hud/mainui_data.h"
#include "features/hud/mainui_multi_layout.h"
#include "framework/resources/res_path.h"
#include "ui/screen_covers.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

// In drawing order.
constexpr std::pair<HudSlot, std::string_view> kSlotNames[] = {
    {HudSlot::kTaskFollow, "slot_task_follow"}, {HudSlot::kSceneFollow, "slot_scene_follow"},
    {HudSlot::kPreview, "slot_preview"},        {HudSlot::kChat, "slot_chat"},
    {HudSlot::kSkillWheel, "slot_skill_wheel"}, {HudSlot::kCounterAttack, "slot_counter_attack"},
    {HudSlot::kTarget, "slot_target"},          {HudSlot::kScreen, "slot_screen"}};

constexpr Size kFollowTab{30, 44};

bool IsFollow(HudSlot slot) {
  return slot == HudSlot::kTaskFollow || slot == HudSlot::kSceneFollow;
}

// The target's panels and the screen's pop-ups draw with the HUD's effects, above the pictures and
// words of every other part.
bool IsOverlay(HudSlot slot) { return slot == HudSlot::kTarget || slot == HudSlot::kScreen; }

// The slots of panels that the scene's boards pass under; the skill wheel and the screen's
// pop-ups leave the scene between their controls in view.
bool IsPanelSlot(HudSlot slot) { return slot != HudSlot::kSkillWheel && slot != HudSlot::kScreen; }

// The id must still be registered, as `at` throws for one that is not. The loops over parts_ that
// call this rely on the removal handler erasing the id from parts_ as well.
const HudPartSpec& SpecOf(int id) { return Hud::Instance().parts.All().at(id); }

}  // namespace

HudSlots::HudSlots()
    : follow_area_(Add()),
      follow_tab_(follow_area_.Add<PushButton>("", Theme::Style("button_picture"))),
      overlay_(Add<MainuiMultiLayout>()) {
  overlay_.SetName("layout_overlay");
  // Nodes are added in the table's order, which is what the drawing order rests on. The map slots_
  // is sorted by enum value and could not give it.
  for (const auto& [slot, name] : kSlotNames) {
    Node& holder = IsFollow(slot)    ? follow_area_
                   : IsOverlay(slot) ? overlay_.EffectLayout()
                                     : *this;
    slots_[slot] = &holder.Add();
    slots_[slot]->SetName(name);
  }
  follow_tab_.SetName("btn_follow_fold");
  follow_tab_.SetPicture(ResPath::GetMainui("follow_tab_left"));
  follow_tab_.SetContentSize(kFollowTab);
  follow_tab_.SetOnClick([this] { SlideFollowArea(); });
}

void HudSlots::OpenCallback() {
  auto& entries = Hud::Instance().parts;
  // Connected before the loop below builds what is registered already. The check at the top of
  // Build keeps an id that is met twice from getting two parts.
  GetScope() += entries.added.Connect([this](int id) {
    Build(id);
    Refresh();
  });
  GetScope() += entries.removed.Connect([this](int id) {
    if (const Handle<Node> part = parts_[id]) part->RemoveFromParent();
    parts_.erase(id);
    // Only after the part has left the tree, since it may draw from these pictures until then.
    atlases_.erase(id);
    // Later, because its owner may be in the middle of going.
    RunAction(actions::Call([this] { Refresh(); }));
  });
  for (const auto& [id, spec] : entries.All()) Build(id);
}

void HudSlots::Build(int id) {
  if (parts_.contains(id)) return;
  const HudPartSpec& spec = SpecOf(id);
  if (!spec.atlases.empty()) {
    // Loaded before spec.make() runs below, so that the part finds its pictures while it is being
    // made.
    auto& atlases = atlases_[id] = std::make_unique<AtlasSet>();
    atlases->Load(spec.atlases);
  }
  Node& part = Slot(spec.slot).AddChild(spec.make());
  parts_[id] = part;
  PlacePart(part, spec);
  if (IsPanelSlot(spec.slot)) ScreenCovers::Instance().Add(part);
}

void HudSlots::PlacePart(Node& part, const HudPartSpec& spec) const {
  const auto [frame, corner] = HudGeometry::PlaceOf(spec.slot, ContentSize());
  part.SetAnchor(corner);
  // Relative to the slot, whose node already carries the frame's own position. With a corner of
  // {1, 0} and a frame of 300 by 200, the part's lower right corner goes to (300, 0).
  part.SetPosition({frame.width * corner.x, frame.height * corner.y});
  if (spec.fills) part.SetContentSize({frame.width, frame.height});
}

void HudSlots::OnResize() {
  overlay_.SetAnchor({});
  overlay_.SetFrame(LocalBounds());
  for (const auto& [slot, node] : slots_) {
    node->SetFrame(HudGeometry::PlaceOf(slot, ContentSize()).frame);
  }
  for (const auto& [id, part] : parts_) {
    if (part) PlacePart(*part, SpecOf(id));
  }
  // The tab touches the slot's right edge, level with its top: beside a slot 200 high its lower
  // edge is at 156. When the area has slid left by the slot's width, the tab stands where the
  // slot's left edge was and can still be tapped.
  const Rect follow = Slot(HudSlot::kTaskFollow).BoundsInParent();
  follow_tab_.SetFrame(
      {follow.Corner() + Vec2{follow.width, follow.height - kFollowTab.height}, kFollowTab});
}

void HudSlots::Refresh() {
  // The parts come first, because MayShow and the tab's rule below ask HasShownPart, which reads
  // the visibility set here.
  for (const auto& [id, part] : parts_) {
    const auto& shown_if = SpecOf(id).shown_if;
    if (part && shown_if) part->SetVisible(shown_if());
  }
  for (const auto& [slot, node] : slots_) FadeShown(*node, MayShow(slot));
  const bool own_fold = HasSelfFoldingPart();
  follow_tab_.SetVisible(!own_fold &&
                         (HasShownPart(HudSlot::kSceneFollow) ||
                          (HasShownPart(HudSlot::kTaskFollow) && MayShow(HudSlot::kTaskFollow))));
  // With the shared tab hidden, a folded area would leave the scene's panel out of reach, so it is
  // slid back. The Refresh on arrival finds is_hiding false and does not slide again.
  if (own_fold && MainuiData::Instance().task_info.is_hiding) SlideFollowArea();
}

bool HudSlots::HasSelfFoldingPart() const {
  return std::ranges::any_of(parts_, [](const auto& entry) {
    const HudPartSpec& spec = SpecOf(entry.first);
    // Visibility is not asked, so a panel that has folded itself away still keeps the task panel
    // and the shared tab hidden.
    return entry.second && spec.slot == HudSlot::kSceneFollow && spec.folds_itself;
  });
}

bool HudSlots::HasShownPart(HudSlot slot) const {
  return std::ranges::any_of(Slot(slot).Children(),
                             [](const auto& part) { return part->IsVisible(); });
}

bool HudSlots::MayShow(HudSlot slot) const {
  const MainuiData& data = MainuiData::Instance();
  switch (slot) {
    case HudSlot::kTarget:
      return MainuiData::CanShowTargetHead();
    case HudSlot::kTaskFollow:
      return data.is_task_follow_wanted && MainuiData::CanShowTaskFollow() &&
             !HasShownPart(HudSlot::kSceneFollow) && !HasSelfFoldingPart();
    case HudSlot::kPreview:
      // The preview fades with the main buttons like every slot, but only where it may show at
      // all: following the buttons' flag alone would bring the common world's card into dungeons.
      return MainuiData::CanShowNotice();
    case HudSlot::kChat:
    case HudSlot::kCounterAttack:
      return data.is_mianui_bottom_btn && !data.is_npc_dialog_open;
    case HudSlot::kSkillWheel:
      return MainuiData::CanShowSkillBar() && MainuiData::CanShowMainuiSkillBar() &&
             !data.is_npc_dialog_open && !data.is_skill_bar_replaced;
    case HudSlot::kSceneFollow:
    case HudSlot::kScreen:
      break;
  }
  return true;
}

Node* HudSlots::FindPart(const std::function<bool(Node&)>& matches) const {
  Node* newest = nullptr;
  // The map runs by rising id, so the last live match is the one with the highest id.
  for (const auto& [id, part] : parts_) {
    if (part && matches(*part)) newest = part.Get();
  }
  return newest;
}

bool HudSlots::ShowFollowArea() {
  if (!MainuiData::Instance().task_info.is_hiding) return false;
  SlideFollowArea();
  return true;
}

void HudSlots::SlideFollowArea() {
  using namespace actions;
  TaskSlideInfo& state = MainuiData::Instance().task_info;
  // A tap during a slide is ignored. The flag is cleared in `arrive`, which is also where
  // is_hiding changes, so until then is_hiding tells the state that the slide started from.
  if (state.is_moveing) return;
  state.is_moveing = true;
  const bool hides = !state.is_hiding;
  const float x = hides ? -Slot(HudSlot::kTaskFollow).ContentSize().width : 0;
  const auto arrive = [this, hides] {
    MainuiData::Instance().task_info = {.is_hiding = hides, .is_moveing = false};
    follow_tab_.SetPicture(ResPath::GetMainui(hides ? "follow_tab_right" : "follow_tab_left"));
    Refresh();
  };
  follow_area_.RunAction(Sequence({MoveTo(PLAY_TIME, {x, 0.0F}), Call(arrive)}));
}

}  // namespace corvanth
