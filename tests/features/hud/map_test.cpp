#include "app/script/driver.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/hud/map/local_map_entries.h"
#include "features/hud/map/map_ctrl.h"
#include "features/hud/map/map_picture_panel.h"
#include "features/hud/map/map_seams.h"
#include "framework/constants/colors.h"
#include "framework/resources/res_path.h"
#include "framework/scene_events.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/game_enum.h"
#include "protocol/scene.h"
#include "protocol/task.h"
#include "support/scene_fixture.h"
#include "ui/lists/base_render.h"
#include "ui/notices/avatar_manager.h"
#include "ui/widgets/scroll_view.h"
#include "world/actors/actor_events.h"
#include "world/logic/known_scenes.h"
#include "world/scene/party_seams.h"

namespace corvanth {
namespace {

class MapTest : public SceneTest {
 protected:
  void OpenMap(int level = 100) {
    EnterScene();
    Hero().SetRoleVoValue(&RoleVo::level, level);
    Play("route map\nuntil img_local_map\nwait 0.5");
  }

  void TapTile(TilePos tile) {
    constexpr Size kFieldTiles{180, 136};
    const Rect picture = FindNode("img_local_map")->BoundsOnScreen();
    GetDriver().Tap(picture.Corner() + Vec2{(tile.x + 0.5) * picture.width / kFieldTiles.width,
                                            (tile.y + 0.5) * picture.height / kFieldTiles.height});
    Wait(0.5);
  }
};

TEST(MapPicture, IsStretchedOnlyALittle) {
  EXPECT_EQ(MapPicturePanel::FittedSize({330, 254}), Size(660, 508));
  EXPECT_EQ(MapPicturePanel::FittedSize({600, 500}), Size(660, 508));
  EXPECT_EQ(MapPicturePanel::FittedSize({660, 200}), Size(660, 200));
  EXPECT_TRUE(MapPicturePanel::FittedSize({0, 200}).Empty());
}

TEST_F(MapTest, ATapWalksThereAndTheShoeIsOfferedForSale) {
  OpenMap();
  TapTile({0, 0});
  EXPECT_FALSE(Hero().IsMove());
  TapTile({134, 31});
  ASSERT_TRUE(Hero().IsAutoMove());

  Play("tap btn_fly_shoe\ntap Alert/btn_ok");
  const auto flight = Sent().Last<CSFlyByShoe>();
  ASSERT_TRUE(flight);
  EXPECT_LE(DistanceSquared({flight->pos_x, flight->pos_y}, {134, 31}), 2);
  EXPECT_EQ(flight->item_index, -1);
  EXPECT_EQ(flight->auto_buy, 1);
}

// A walk to a door is a leg of a longer journey: the flight goes to its end, beside the character
// sought there, and not into the arrival point behind the door.
TEST_F(MapTest, FlyingThereOnTheWayToAnotherSceneLandsBesideTheOneSought) {
  OpenMap(60);
  Hero().SetRoleVoValue(&RoleVo::vip_level, 1);
  Play("tap MapView/btn_close_window");
  MoveToPosCache& cache = GetScene().GetMoveToPosCache();
  cache.SetTile({166, 126});
  cache.target_obj_type = SceneObjType::Npc;
  cache.scene_path = std::vector<ScenePathNode>{
      {.scene_id = kField, .to_scene_id = 104, .tile = {134, 31}},
      {.scene_id = 104, .to_scene_id = KnownScene::kCapital, .tile = {20, 20}}};
  Hero().DoMoveOperate({134, 31}, 0, {}, true);
  Play("tap btn_fly_hint");
  if (IsShown("Alert/btn_ok")) Play("tap Alert/btn_ok");
  const auto flight = Sent().Last<CSFlyByShoe>();
  ASSERT_TRUE(flight);
  EXPECT_EQ(flight->scene_id, KnownScene::kCapital);
  EXPECT_EQ(flight->pos_x, 168);
  EXPECT_EQ(flight->pos_y, 124);
  EXPECT_FALSE(cache.scene_path) << "no door is left to walk to";
}

TEST_F(MapTest, ListsTheLinesAndSwitches) {
  OpenMap();
  Push(SCSceneLineInfoAck{.max_line = 3, .cur_line = 2});
  EXPECT_EQ(TextOf("lbl_scene_line_name"), "Line II");
  Play("tap layout_open_list\nwait 0.5");
  // Each line is a 57-high button picture titled large, the first lowest, in a panel as tall as
  // the rows and 25 more.
  const auto line = [](std::string_view name) {
    return dynamic_cast<const Label*>(FindNode(Format("ph_lines/\"%s\"", name)));
  };
  ASSERT_TRUE(line("Line I") && line("Line III"));
  EXPECT_LT(line("Line I")->BoundsOnScreen().y, line("Line III")->BoundsOnScreen().y);
  EXPECT_EQ(line("Line I")->Style().size, 28);
  const RenderNode* row = nullptr;
  for (const Node* node = line("Line II"); node && !row; node = node->Parent()) {
    row = dynamic_cast<const RenderNode*>(node);
  }
  ASSERT_TRUE(row);
  const auto* button = dynamic_cast<const Sprite*>(row->FindNode("img_line_bg"));
  ASSERT_TRUE(button);
  EXPECT_EQ(button->PicturePath(), ResPath::GetCommon("btn_103"));
  EXPECT_NEAR(row->BoundsOnScreen().height, 57, 0.5);
  EXPECT_NEAR(FindNode("layout_lines")->BoundsOnScreen().height, 3 * 57 + 25, 0.5);
  SaveShot("map_lines");
  Play("tap ph_lines/\"Line III\"\ngone layout_lines");
  EXPECT_EQ(Sent().Last<CSSwitchSceneLineReq>()->scene_line, 3);
}

// Each opening asks for the scene's lines, also the one that closes the open window.
TEST_F(MapTest, TheMapTogglesAndAsksForTheLinesEachTime) {
  OpenMap();
  EXPECT_EQ(Sent().Count<CSSceneLineInfoReq>(), 1);
  MapCtrl::Instance().Open();
  Step();
  EXPECT_FALSE(IsShown("img_local_map"));
  EXPECT_EQ(Sent().Count<CSSceneLineInfoReq>(), 2);
  MapCtrl::SendSwitchSceneLineReq();
  EXPECT_EQ(Sent().Last<CSSwitchSceneLineReq>()->scene_line, 0);
}

// Lines are offered everywhere but in the scenes that hold the role to its line.
TEST_F(MapTest, TheLineButtonHidesOnlyWhereTheRoleKeepsItsLine) {
  for (const auto& [scene, offered] : {std::pair{kField, true}, {6101, true}, {6110, false}}) {
    EnterScene(scene);
    Play("route map\nuntil img_local_map\nwait 0.5");
    EXPECT_EQ(IsShown("layout_open_list"), offered) << "scene " << scene;
    Play("tap MapView/btn_close_window\nwait 0.5");
  }
}

TEST_F(MapTest, ARowSendsTheRoleAndTheButtonStartsTheBattle) {
  OpenMap();
  // The open group's arrow points down, a closed one's a quarter turn back.
  // A node beside the words in their row.
  const auto beside = [](std::string_view words, std::string_view name) {
    for (Node* node = FindNode(Format("ph_list/\"%s\"", words)); node; node = node->Parent()) {
      if (auto* row = dynamic_cast<RenderNode*>(node)) return row->FindNode(name);
    }
    return static_cast<Node*>(nullptr);
  };
  const auto arrow_of = [&](std::string_view group) {
    return beside(group, "img_arrow")->Rotation();
  };
  // Every group starts closed, and a tap on its header opens it.
  EXPECT_EQ(arrow_of("Monsters"), -90);
  EXPECT_EQ(FindNode("ph_list/\"Grey Wolf\""), nullptr);
  Tap("ph_list/\"Monsters\"");
  EXPECT_EQ(arrow_of("Monsters"), 0);
  EXPECT_EQ(arrow_of("People"), -90);
  // Opening a long group scrolls the list, but never leaves a header half out at an edge.
  const Rect list = FindNode("ph_list")->BoundsOnScreen();
  for (const char* group : {"People", "Monsters", "Doors"}) {
    Node* arrow = FindNode(Format("ph_list/\"%s\"", group)) ? beside(group, "img_arrow") : nullptr;
    if (!arrow || !arrow->IsShown()) continue;
    const Rect box = arrow->Parent()->BoundsOnScreen();
    const bool out = box.Top() <= list.y || box.y >= list.Top();
    const bool in = box.y >= list.y - 0.5 && box.Top() <= list.Top() + 0.5;
    EXPECT_TRUE(out || in) << group << " is cut at the list's edge";
  }
  // Headers are 60 high, entries 80 with their names at 25.
  EXPECT_NEAR(beside("Monsters", "img_arrow")->Parent()->BoundsOnScreen().height, 60, 0.5);
  EXPECT_NEAR(beside("Grey Wolf", "img_row_bg")->BoundsOnScreen().height, 80, 0.5);
  EXPECT_EQ(dynamic_cast<Label&>(*beside("Grey Wolf", "lbl_name")).Style().size, 25);
  const auto background = [&] {
    return dynamic_cast<Sprite&>(*beside("Grey Wolf", "img_row_bg")).PicturePath();
  };
  const auto name_color = [&] {
    return dynamic_cast<Label&>(*beside("Grey Wolf", "lbl_name")).Style().color;
  };
  EXPECT_EQ(background(), ResPath::GetCommon("img9_121"));
  EXPECT_EQ(name_color(), COLOR3B::LIGHT_BROWN);
  Tap("ph_list/\"Grey Wolf\"");
  // The chosen entry stands on the lit row, its name in white.
  EXPECT_EQ(background(), ResPath::GetCommon("img9_123"));
  EXPECT_EQ(name_color(), COLOR3B::WHITE);
  SaveShot("map_chosen_entry");
  EXPECT_TRUE(Hero().IsAutoMove());
  EXPECT_EQ(GetScene().GetMoveToPosCache().target_cfg_id, 1004);
  // Flying there ends the walk, and with it the choice.
  Play("tap btn_fly_shoe\ntap Alert/btn_ok");
  ASSERT_TRUE(Sent().Last<CSFlyByShoe>());
  EXPECT_EQ(background(), ResPath::GetCommon("img9_121"));
  Tap("btn_goto_guaji");
  EXPECT_TRUE(GetScene().GetSceneLogic().GetIsGuaiJiing());
}

// The team-mates' places are asked for twice a second from the moment the scene's page shows
// until the window closes, over the world page too; and a walk that ends while the window is
// closed takes its chosen row with it.
TEST_F(MapTest, TheTeamIsAskedAfterUntilTheWindowClosesAndAWalksEndClearsItsRow) {
  const Token in_team = PartySeams::Instance().team_index.Override([] { return 1; });
  OpenMap();
  Play("tap ph_list/\"Monsters\"\ntap ph_list/\"Grey Wolf\"");
  const auto asked = [this] { return Sent().Count<CSReqTeamMemberPos>(); };
  const int at_open = asked();
  Play("tap MapView/tab_2\nwait 1");
  EXPECT_GE(asked(), at_open + 2) << "the world page keeps the poll";
  Play("tap MapView/btn_close_window\nwait 0.5");
  const int at_close = asked();
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_MOVE_END);
  Wait(2);
  EXPECT_EQ(asked(), at_close);

  Play("route map\nuntil img_local_map\nwait 0.5");
  Node* name = FindNode("ph_list/\"Grey Wolf\"");
  ASSERT_NE(name, nullptr);
  RenderNode* row = nullptr;
  for (Node* node = name; node && !row; node = node->Parent())
    row = dynamic_cast<RenderNode*>(node);
  ASSERT_NE(row, nullptr);
  const auto& background = dynamic_cast<Sprite&>(*row->FindNode("img_row_bg"));
  EXPECT_EQ(background.PicturePath(), ResPath::GetCommon("img9_121"));
}

int CountShown(const Node& node, std::string_view path);
std::vector<const Node*> ShownWith(const Node& node, std::string_view path);

TEST_F(MapTest, MarkersComeAndGo) {
  Token boss = MapSeams::Instance().markers.Add([](int, std::vector<MapMarker>& markers) {
    markers.push_back({{90, 60}, "res/xui/map/boss.png", "Old Horn"});
  });
  OpenMap();
  Push(SCTeamMemberPosList{{{1, "Ash", 10, 10}, {2, "Birch", 20, 20}}});
  EXPECT_TRUE(Shows("Old Horn") && Shows("Ash") && Shows("Birch"));
  // The names of people, the role's own and its team-mates', stand on plates; a boss's does not.
  const std::string plate = ResPath::GetCommon("bg_img9_33");
  EXPECT_EQ(CountShown(*FindNode("img_local_map"), plate), 3);

  boss.Reset();
  MapSeams::Instance().changed.Emit();
  Push(SCTeamMemberPosList{{{2, "Birch", 20, 20}}});
  Wait(0.5);
  EXPECT_FALSE(Shows("Old Horn") || Shows("Ash"));
  EXPECT_TRUE(Shows("Birch"));
  EXPECT_EQ(CountShown(*FindNode("img_local_map"), plate), 2);
  // Whatever a loading screen covered, the team-mates' places from before it are gone.
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
  Wait(0.1);
  EXPECT_FALSE(Shows("Birch"));
}

// A dungeon room that places nothing stands empty, and its map lists nothing to walk to.
TEST_F(MapTest, ABareRoomPutsNobodyInItOrOnItsMap) {
  EnterScene(6129, {10, 10});
  Play("route map\nuntil img_local_map\nwait 0.5");
  EXPECT_TRUE(GetScene().GetNpcList().empty());
  EXPECT_TRUE(GetScene().Objects().OfKind(SceneObjType::Decoration).empty());
  EXPECT_TRUE(Shows("Fairy Sanctum (Easy)"));
  const LocalMapEntries entries = LocalMapEntries::Of(*GetScene().GetSceneConfig());
  EXPECT_TRUE(entries.npcs.empty() && entries.monsters.empty() && entries.doors.empty() &&
              entries.gathers.empty());
  EXPECT_EQ(FindNode("ph_list/lbl_name"), nullptr) << "the groups stand empty";
}

// A met task flags the NPC who takes it back, and a task on offer the one who gives it; progress
// alone moves no flag.
TEST_F(MapTest, TaskFlagsFollowWhatIsMetAndWhatIsOffered) {
  constexpr int kHunt = 80;    // Handed in at 10202.
  constexpr int kOffer = 110;  // Given at 10203.
  EnterScene();
  Push(SCTaskInfo{.reason = GameEnum::DATALIST_CHANGE_REASON_ADD, .task = {kHunt, 0, false}});
  Hero().SetRoleVoValue(&RoleVo::level, 100);
  Play("route map\nuntil img_local_map\nwait 0.5");
  const auto flags = [] {
    const Node* map = FindNode("img_local_map");
    return map ? CountShown(*map, ResPath::GetMap("role_flag")) : -1;
  };
  const int before = flags();
  ASSERT_GE(before, 0);
  Push(SCTaskInfo{.reason = GameEnum::DATALIST_CHANGE_REASON_UPDATE, .task = {kHunt, 1, false}});
  Wait(0.1);
  EXPECT_EQ(flags(), before) << "progress";
  Push(SCTaskInfo{.reason = GameEnum::DATALIST_CHANGE_REASON_UPDATE, .task = {kHunt, 5, true}});
  Wait(0.1);
  EXPECT_EQ(flags(), before + 1) << "met";
  Push(SCAcceptableTaskList{{kOffer}});
  Wait(0.1);
  EXPECT_EQ(flags(), before + 2) << "on offer";
  // A flag stands over its person's mark, not on it.
  const Node& map = *FindNode("img_local_map");
  const std::vector<const Node*> people = ShownWith(map, ResPath::GetMap("npc"));
  for (const Node* flag : ShownWith(map, ResPath::GetMap("role_flag"))) {
    const Vec2 at = flag->BoundsOnScreen().Center();
    EXPECT_TRUE(std::ranges::any_of(people, [&](const Node* person) {
      const Vec2 mark = person->BoundsOnScreen().Center();
      return std::abs(at.x - mark.x) < 1 && at.y > mark.y + 10;
    }));
  }
  SaveShot("map_task_flags");
}

TEST(MapMarkerTest, ABossIsNamedWithItsLevelPastTheFirst) {
  for (const auto& [level, label] : {std::pair{0, "Old Horn"},
                                     {1, "Old Horn"},
                                     {2, "Old Horn lv.2"},
                                     {150, "Old Horn lv.150"}}) {
    const MapMarker boss = MapMarker::Boss({4, 5}, "Old Horn", level);
    EXPECT_EQ(boss.label, label);
    EXPECT_EQ(boss.picture, ResPath::GetMap("monster"));
  }
}

// Each shown picture of `path` below `node`.
int CountShown(const Node& node, std::string_view path) {
  return static_cast<int>(ShownWith(node, path).size());
}

std::vector<const Node*> ShownWith(const Node& node, std::string_view path) {
  if (!node.IsShown()) return {};
  std::vector<const Node*> found;
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  if (sprite && sprite->PicturePath() == path) found.push_back(&node);
  for (const auto& child : node.Children()) {
    for (const Node* each : ShownWith(*child, path)) found.push_back(each);
  }
  return found;
}

// The shown nodes below `node`, the main role's marker left out, in the order they draw.
void InDrawOrder(const Node& node, std::vector<const Node*>& drawn) {
  if (!node.IsShown() || node.Name() == "img_main_role") return;
  std::vector<const Node*> children;
  for (const auto& child : node.Children()) children.push_back(child.get());
  std::ranges::stable_sort(children, {}, &Node::ZOrder);
  const auto front = std::ranges::find_if(children, [](const Node* c) { return c->ZOrder() >= 0; });
  for (auto it = children.begin(); it != front; ++it) InDrawOrder(**it, drawn);
  drawn.push_back(&node);
  for (auto it = front; it != children.end(); ++it) InDrawOrder(**it, drawn);
}

TEST_F(MapTest, TheInvasionMarksShowWhileMonstersInvadeTheirScene) {
  constexpr int kInvadedScene = 103;
  constexpr std::string_view kMark = "res/xui/mainui/btn_monsterinvade.png";
  const auto invasion = [this](int status) {
    Push(SCActivityStatus{.activity_type = ACTIVITY_TYPE::MONSTER_INVADE, .status = status});
    Wait(0.5);
  };
  EnterScene(kInvadedScene, {60, 60});
  Hero().SetRoleVoValue(&RoleVo::level, 100);
  invasion(0);
  Play("route map\nuntil img_local_map\nwait 0.5");
  const Node& map = *FindNode("ph_img_bg");
  EXPECT_EQ(CountShown(map, kMark), 0);
  invasion(2);
  EXPECT_EQ(CountShown(map, kMark), 4) << "the open invasion redraws the open map";
  // No mark covers a neighbour's words: every marker's words draw over every marker.
  std::vector<const Node*> drawn;
  InDrawOrder(*FindNode("img_local_map"), drawn);
  const auto is_mark = [&](const Node* node) {
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    return sprite && sprite->PicturePath() == kMark;
  };
  const auto is_words = [](const Node* node) {
    const auto* label = dynamic_cast<const Label*>(node);
    return label && !label->Text().empty();
  };
  const auto last_mark = std::ranges::find_if(drawn.rbegin(), drawn.rend(), is_mark).base();
  const auto first_words = std::ranges::find_if(drawn, is_words);
  ASSERT_NE(first_words, drawn.end());
  EXPECT_GE(first_words, last_mark) << dynamic_cast<const Label*>(*first_words)->Text();
  SaveShot("map_invasion");
  invasion(0);
  EXPECT_EQ(CountShown(map, kMark), 0);
}

TEST_F(MapTest, EveryWorldPlaceAndItsNameLieInsideThePainting) {
  OpenMap();
  // The title's word picture names the page shown.
  const auto titled = [](std::string_view word) {
    return CountShown(*FindNode("MapView"), ResPath::GetMap(word)) == 1;
  };
  EXPECT_TRUE(titled("map_word_0") && !titled("map_word_2"));
  Play("tap MapView/tab_2\nwait 0.5");
  EXPECT_TRUE(titled("map_word_2") && !titled("map_word_0"));
  auto* scroll = dynamic_cast<ScrollView*>(FindNode("MapView/scroll_mapview_3"));
  ASSERT_NE(scroll, nullptr);
  const Rect painting = scroll->Inner().BoundsOnScreen();
  int places = 0;
  for (const auto& child : scroll->Inner().Children()) {
    const Node* name = child->FindByName("lbl_place");
    if (!name) continue;
    ++places;
    for (const Rect part : {child->BoundsOnScreen(), name->BoundsOnScreen()}) {
      EXPECT_GE(part.x, painting.x - 1) << child->Name();
      EXPECT_LE(part.Right(), painting.Right() + 1) << child->Name();
      EXPECT_GE(part.y, painting.y - 1) << child->Name();
      EXPECT_LE(part.Top(), painting.Top() + 1) << child->Name();
    }
  }
  EXPECT_GT(places, 3);
}

// Opened in a place east of the first view, the painting scrolls until that place, its name
// too, stands wholly in view.
TEST_F(MapTest, TheWorldPageScrollsTheRolesPlaceWhollyIntoView) {
  EnterScene(110);
  Play("route map\nuntil img_local_map\ntap MapView/tab_2\nwait 1");
  const auto* scroll = dynamic_cast<const ScrollView*>(FindNode("MapView/scroll_mapview_3"));
  ASSERT_NE(scroll, nullptr);
  EXPECT_GT(scroll->Offset(), 0);
  const Rect view = scroll->BoundsOnScreen();
  const Node* place = FindNode("MapView/btn_mojie");
  ASSERT_NE(place, nullptr);
  for (const Rect part :
       {place->BoundsOnScreen(), place->FindByName("lbl_place")->BoundsOnScreen()}) {
    EXPECT_GE(part.x, view.x);
    EXPECT_LE(part.Right(), view.Right());
  }
  SaveShot("world_map_role_place");
}

// The portrait wore the old profession's face until the page was redrawn.
TEST_F(MapTest, TheWorldPortraitIsAFramedFaceThatChangesWithTheProfession) {
  OpenMap();
  Play("tap MapView/tab_2\nwait 0.5");
  const auto* avatar = dynamic_cast<const Sprite*>(FindNode("MapView/img_avatar"));
  ASSERT_NE(avatar, nullptr);
  // The face sits 3 points inside a 46-point nine-slice frame.
  const auto* frame = dynamic_cast<const Sprite*>(FindNode("MapView/img_portrait_frame"));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->PicturePath(), ResPath::GetCommon("img9_102"));
  EXPECT_NEAR(frame->BoundsOnScreen().width, 46, 0.5);
  EXPECT_NEAR(avatar->BoundsOnScreen().x - frame->BoundsOnScreen().x, 3, 0.5);
  const int other = RoleData::Vo().prof == 2 ? 3 : 2;
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::prof, other);
  Step();
  EXPECT_EQ(avatar->PicturePath(), AvatarManager::GetDefAvatar(other));
}

TEST_F(MapTest, ANoviceSetsOffOnlyWhenThePortraitHasArrived) {
  OpenMap(10);
  Play("tap MapView/tab_2\ntap btn_kunlunxianjing\nwait 1\ntap MapView/btn_close_window\nwait 2");
  EXPECT_FALSE(Hero().IsMove());
  Play("route map\ntap MapView/tab_2\ntap btn_kunlunxianjing\nwait 2");
  EXPECT_TRUE(Hero().IsAutoMove());
}

}  // namespace
}  // namespace corvanth
