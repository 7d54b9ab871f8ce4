/*
 * Runs small stories built in code and checks what they show, how their shows follow each other
 * and what is left when they end. Act and Say make single shows, StoryOf numbers them into a
 * StoryRow, and Start hands that to the Story singleton and steps two frames. From there a test
 * moves time on and reads the scene, the camera, the render groups and the dialogue's text.
 * Stories end by running out of shows, by the skip button or by EndStory, and each of these ways
 * must give back what the story took.
 */
#include "features/guidance/story/story.h"

#include "base/content.h"
#include "base/event_bus.h"
#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "engine/stage/game_scene.h"
#include "features/guidance/story/story_script.h"
#include "framework/global_config.h"
#include "framework/login_event_type.h"
#include "framework/resources/res_path.h"
#include "player/role/role_data.h"
#include "protocol/game_enum.h"
#include "protocol/task.h"
#include "support/scene_fixture.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/render_unit.h"
#include "ui/text/rich_text.h"
#include "world/actors/actor_services.h"
#include "world/actors/main_role.h"
#include "world/actors/monster.h"
#include "world/scene/game_map_helper.h"
#include "world/scene/gather_bar.h"
#include "world/scene/scene.h"
#include "world/scene/stage_seams.h"

namespace corvanth {
namespace {

// The node that holds the spoken line. Its text tells the tests which show is current, which is
// why many shows here do nothing but speak.
constexpr std::string_view kLine = "StoryDialogView/rich_dialog_content";

// Two bars separate actors that play side by side, and the action lists pair with them by
// position; two ampersands chain the actions of one actor, and two hashes separate fields.
// next_time decides the handover: "0" passes on at once, a larger number after that many seconds,
// an empty string when an action reports its end, and "-1" leaves the show standing unless
// something else moves it on.
StoryShowRow Act(std::string actor, std::string action, std::string next_time = "-1") {
  StoryShowRow show;
  show.actor = std::move(actor);
  show.action = std::move(action);
  show.next_time = std::move(next_time);
  return show;
}

StoryShowRow Say(const std::string& line, std::string next_time = "-1") {
  return Act("1##MainRole", "Dialog##" + line, std::move(next_time));
}

// The default id matters to the skip button: a story with id 1 shows none, one with id 50 does.
StoryRow StoryOf(std::vector<StoryShowRow> shows, int id = 50) {
  StoryRow story;
  story.id = id;
  for (StoryShowRow& show : shows) {
    // The id comes from the size before the insertion, so shows count from 1 in the order given:
    // the third finds two in the list and becomes 3. Tests rely on this when they reach into
    // show_list or set next_show.
    show.show_id = static_cast<int>(story.show_list.size()) + 1;
    story.show_list[show.show_id] = show;
  }
  return story;
}

class StoryTest : public SceneTest {
 protected:
  void SetUp() override {
    StartClient();
    EnterScene();
  }

  void Start(const StoryRow& story) {
    Story::Instance().StartStory(story, false);
    // Two frames are enough for shows with "0" to pass on, so a check right after Start sees the
    // first show that stays.
    Step(2);
  }
  void Start(std::vector<StoryShowRow> shows) { Start(StoryOf(std::move(shows))); }
  static bool IsPlaying() { return Story::Instance().GetIsStoring(); }
  static Vec2 ViewCentre() { return HandleGameMapHandler().GetViewCenterPoint(); }
  static Node& Group(int group) { return HandleRenderUnit().GetCoreScene().RenderGroup(group); }
};

TEST_F(StoryTest, TakesTheScreenAndSkippingGivesEverythingBack) {
  Push(MonsterAt(7, {42, 32}));
  GatherBar::Instance().Open();
  // Taken before the story moves the camera, to compare with after the skip.
  const Vec2 home = ViewCentre();
  // The camera flies, shakes and scales in one chain while the curtain is born beside it, so a
  // single skip has all of these to undo.
  Start({Act("2##Camera||3##Curtain", "Fly##70##60&&Shake##2&&Scale##1.4##0||Born")});
  // This player arrives when the story is already running and must be hidden just like the monster
  // that was there before.
  Push(PlayerAt(8, {41, 33}));
  EXPECT_FALSE(GatherBar::Instance().IsShown());
  EXPECT_FALSE(GetScene().GetObjectByObjId(7)->GetModel().IsVisible());
  EXPECT_FALSE(GetScene().GetObjectByObjId(8)->GetModel().IsVisible());
  EXPECT_TRUE(ActorServices::Instance().is_story_actor(Hero()));
  EXPECT_NE(Group(GRQ_SCENE_OBJ).Position(), Vec2{});
  EXPECT_EQ(Group(GRQ_UI_UP).Position(), Group(GRQ_SCENE_OBJ).Position()) << "subtitles shake too";
  EXPECT_EQ(Group(GRQ_UI).Position(), Vec2{});
  EXPECT_NE(ViewCentre(), home);

  Tap("StoryModal/btn_skip");
  EXPECT_TRUE(GatherBar::Instance().IsShown());
  EXPECT_TRUE(GetScene().GetObjectByObjId(7)->GetModel().IsVisible());
  EXPECT_FALSE(ActorServices::Instance().is_story_actor(Hero()));
  EXPECT_EQ(Group(GRQ_SCENE_OBJ).Position(), Vec2{});
  EXPECT_EQ(Group(GRQ_UI_UP).Position(), Vec2{});
  EXPECT_EQ(ViewCentre(), home);
  // Scale and curtain are looked at a second after the skip, unlike the checks above, which hold
  // at once.
  Wait(1);
  EXPECT_EQ(HandleGameMapHandler().GetCameraScale(), 1);
  ASSERT_TRUE(IsShown("story_curtain"));
  // A fade from 255 over two seconds stands near 127 after one; the margin of 30 allows for frame
  // timing. At 2.1 s the curtain must be gone.
  EXPECT_NEAR(FindNode("story_curtain")->Opacity(), 127, 30);
  Wait(1.1);
  EXPECT_FALSE(IsShown("story_curtain"));
}

// The guild chat button steps aside for a story, and comes back after it only for a guild member.
TEST_F(StoryTest, TheGuildChatButtonHidesForTheStoryAndReturnsToAGuildMember) {
  for (const int guild_id : {0, 9}) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, guild_id);
    std::vector<bool> asked;
    // Declared after the vector it writes to, so it is destroyed first, and each guild id starts
    // with a fresh record.
    const Token watch = UiInstanceMgr::Instance().guild_chat_btn_asked.Connect(
        [&asked](bool visible) { asked.push_back(visible); });
    Start({Say("Hush.")});
    Story::Instance().EndStory();
    const std::vector<bool> expected =
        guild_id != 0 ? std::vector<bool>{false, true} : std::vector<bool>{false};
    EXPECT_EQ(asked, expected) << guild_id;
  }
}

TEST_F(StoryTest, ShowsHandOverByTimeAtOnceOrOnAReport) {
  // The path is: "skipped" passes at once, "timed" stands for 1 s, "walk" waits until the move
  // reports its arrival, the shake reports at once, and DoNothing hands over in spite of its "-1".
  // That leaves "last".
  Start({Say("skipped", "0"), Say("timed", "1"),
         Act("1##MainRole", "Dialog##walk&&Move##46##32", ""), Act("2##Camera", "Shake##5", ""),
         Act("2##Camera", "&&DoNothing", "-1"), Say("last")});
  EXPECT_EQ(TextOf(kLine), "timed");
  Wait(1.1);
  EXPECT_EQ(TextOf(kLine), "walk");
  Play("until StoryDialogView last");
  EXPECT_EQ(Hero().GetLogicPos(), (TilePos{46, 32}));
}

TEST_F(StoryTest, AJumpOntoPassedOverShowsGoesOnBehindThem) {
  // Show 1 jumps to 3, so 2 is not played; 3 and 4 are marked unuseful and passed over, and 5 is
  // the first that can stand.
  StoryRow story = StoryOf({Say("1", "0"), Say("2"), Say("3"), Say("4"), Say("5")});
  story.show_list[1].next_show = 3;
  story.show_list[3].unuseful = story.show_list[4].unuseful = 1;
  Start(story);
  EXPECT_EQ(TextOf(kLine), "5");

  // With 5 marked as well, nothing is left behind the jump, and the story ends instead of standing
  // still.
  story.show_list[5].unuseful = 1;
  Start(story);
  EXPECT_FALSE(IsPlaying());

  // Two shows that hand over to each other at once would go round without end; the story has to
  // stop by itself.
  story = StoryOf({Say("round", "0"), Say("and round", "0")});
  story.show_list[2].next_show = 1;
  Start(story);
  EXPECT_FALSE(IsPlaying());
}

TEST_F(StoryTest, AReportOrAnEndAtOnceActsOnTheShowThatIsCurrentThen) {
  // A glide that outlasts its timed show ends the next one, which waits for a report.
  Start({Act("2##Camera", "Move##60##32##600", "0.2"), Say("waiting", ""), Say("next")});
  Wait(3);
  // The camera arrives although its own show was over after 0.2 s: a handover does not cut a
  // running glide short.
  EXPECT_EQ(ViewCentre(), RenderUnit::LogicToWorld({60, 32}));
  EXPECT_EQ(TextOf(kLine), "next");

  // The main role's walk keeps the end of the show that it set out in: none, for a timed one.
  Start({Act("1##MainRole", "Move##46##32", "0.1"), Say("waiting", ""), Say("next")});
  Wait(3);
  EXPECT_EQ(Hero().GetLogicPos(), (TilePos{46, 32}));
  EXPECT_EQ(TextOf(kLine), "waiting");

  // A show that hands over in the middle and ends at once ends the show it handed over to.
  Start({Act("2##Camera", "&&DoNothing", "0"), Say("passed"), Say("reached")});
  // DoNothing moves the story from show 1 to show 2, then the "0" of show 1 ends show 2, so show 3
  // is the one on screen.
  EXPECT_EQ(TextOf(kLine), "reached");
}

TEST_F(StoryTest, TheDialogNamesItsSpeakerAndGoesWithTheStory) {
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::name, "Ash");
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::prof, 2);
  // The second line has a version for each profession. The role's prof is 2, so "two" is the text
  // to expect. The first show's 2 s let the dialogue be looked at and skipped before that.
  Start({Act("5##Npc##10701", "Dialog##Hush", "2"),
         Act("1##MainRole", "<prof1>Dialog##one</prof1><prof2>Dialog##two</prof2>")});
  EXPECT_EQ(TextOf("text_npc_name"), "Ranger Isa");
  // The line's skip button lies on the story's, so that the player sees only one.
  EXPECT_EQ(FindNode("StoryDialogView/btn_skip")->BoundsOnScreen(),
            FindNode("StoryModal/btn_skip")->BoundsOnScreen());
  // The line reads large, 630 wide, with room for three lines of it.
  EXPECT_EQ(FindNode(kLine)->ContentSize().width, 630);
  EXPECT_FLOAT_EQ(dynamic_cast<const RichText&>(*FindNode(kLine)).Style().size, 32);
  // A light strip runs along the band's top edge across the portrait; the continue button hides.
  const Node* light = FindNode("StoryDialogView/img_bottom_light");
  ASSERT_NE(light, nullptr);
  EXPECT_TRUE(
      light->BoundsOnScreen().Intersects(FindNode("StoryDialogView/img_npc")->BoundsOnScreen()));
  EXPECT_FALSE(IsShown("StoryDialogView/btn_continue"));
  SaveShot("story_dialog");
  // This button puts away the line, not the story: the next show still comes and brings the
  // dialogue back.
  Tap("StoryDialogView/btn_skip");
  EXPECT_FALSE(IsShown(kLine));
  Play("until StoryDialogView two");
  EXPECT_EQ(TextOf("text_npc_name"), "Ash");

  Story::Instance().EndStory();
  EXPECT_FALSE(IsShown(kLine));

  // Same show, but with id 1 instead of the default 50.
  Start(StoryOf({Say("The first story cannot be skipped")}, 1));
  EXPECT_FALSE(IsShown("btn_skip"));
}

// Two speakers beside the shipped ones: a head that is a full-length painting, and a woman whom
// the audit build shows with another picture.
class StoryPortraitTest : public StoryTest {
 protected:
  static constexpr int kPainted = 90001;
  static constexpr int kVeiled = 90002;

  // The rows go in directly behind the opening of npc_list, and their trailing comma joins them to
  // the entries that follow. This has to happen before StoryTest::SetUp starts the client, so that
  // the table is in place by then.
  void SetUp() override {
    constexpr std::string_view kTable = "scripts/config/auto_new/npc_auto.json";
    constexpr std::string_view kList = R"("npc_list": {)";
    std::string npcs = *ContentRoot().Read(kTable);
    npcs.insert(npcs.find(kList) + kList.size(),
                R"("90001": {"id": 90001, "show_name": "Painted Sage", "headid": 3},
                   "90002": {"id": 90002, "show_name": "Veiled Lady", "headid": 50, "sex": 0},)");
    WriteContent(kTable, npcs);
    StoryTest::SetUp();
  }
};

TEST_F(StoryPortraitTest, EachSpeakerHasItsPortraitScaleAndDrop) {
  // Profession 12 has 2 as its base, so the first case expects painting 2.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::prof, 12);
  // speaker 0 stands for the main role, anything else is an NPC id. drop is how far the picture
  // hangs below its usual place, hence the minus sign in the check.
  struct Case {
    int speaker;
    bool is_audit;
    std::string picture;
    float scale;
    float drop;
  };
  const Case cases[] = {
      {0, false, ResPath::GetPainting(2), 1, 220},  // The main role's base profession.
      {kPainted, false, ResPath::GetPainting(3), 1.1F, 220},
      {kVeiled, false, ResPath::GetNpcPic(50), 1.2F, 0},
      {kVeiled, true, ResPath::GetNpcPic(130), 1.2F, 0},
  };
  for (const Case& c : cases) {
    GLOBAL_CONFIG().settings.is_audit_version = c.is_audit;
    Start({Act(c.speaker ? Format("5##Npc##%d", c.speaker) : "1##MainRole", "Dialog##Hello")});
    const auto* portrait = dynamic_cast<const Sprite*>(FindNode("StoryDialogView/img_npc"));
    ASSERT_TRUE(portrait) << c.speaker;
    EXPECT_EQ(portrait->PicturePath(), c.picture) << c.speaker;
    EXPECT_FLOAT_EQ(portrait->Scale().x, c.scale) << c.speaker;
    EXPECT_FLOAT_EQ(portrait->Position().y, -c.drop) << c.speaker;
    // Ended here so that the next case opens a dialogue of its own under its own audit setting.
    Story::Instance().EndStory();
  }
  // The setting is global and would otherwise outlast the test.
  GLOBAL_CONFIG().settings.is_audit_version = false;
}

TEST_F(StoryTest, NothingThatAStoryMakesOrChangesOutlivesIt) {
  std::vector<bool> rides;
  Story& story = Story::Instance();
  // Records each request to mount or dismount, in order, in place of whatever would carry it out.
  const Token riding = story.request_riding.Override([&](bool ride) { rides.push_back(ride); });
  const Token figures = story.mount_res_id.Override([](int image_id) { return image_id; });
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::mount_appeid, 1);
  // Counts what a story might leave behind: objects on the server's side, pets, and nodes in the
  // upper UI group. Equal counts before and after mean that nothing stayed.
  const auto census = [] {
    return std::array<size_t, 3>{
        static_cast<size_t>(GetScene().Objects().All(ObjSide::kServer).size()),
        static_cast<size_t>(GetScene().Objects().OfKind(SceneObjType::PetObj).size()),
        Group(GRQ_UI_UP).Children().size()};
  };
  const auto before = census();
  // A copy, since the story changes the role's appearance in place.
  const RoleAppearance own = Hero().GetVo().appearance;
  const Size world = HandleRenderUnit().GetWorldSize();

  // Eight actors pair with eight action lists by position. The main role, last, changes its looks,
  // swaps the scene and disappears, so the appearance, the world size and the opacity all have
  // something to be restored from.
  Start({Act("##Role||2##Role||3##Pet||4##Gather||5##Mount||6##Patting||7##Subtitle||1##MainRole",
             "CloneMainRole||Born##41##30||Born##42##30##0||Born##43##30##301||Born##44##30##1||"
             "Born##0.5##0.5##xui/common/star.png||Born##0##0##1##80##left##Words||"
             "ChangeAppearance##7##2##5&&CreateScene##107&&Disappear##2##5302##9")});
  EXPECT_EQ(census(), (std::array{before[0] + 3, before[1] + 1, before[2] + 2}));
  EXPECT_EQ(Hero().GetVo().appearance.wuqi_id, 7);
  EXPECT_NE(HandleRenderUnit().GetWorldSize(), world);
  Wait(1);

  story.EndStory();
  EXPECT_EQ(census(), before);
  EXPECT_EQ(Hero().GetVo().appearance, own);
  EXPECT_EQ(Hero().GetVo().mount_appeid, 1);
  EXPECT_EQ(Hero().GetModel().GetOpacity(), 255);
  EXPECT_EQ(HandleRenderUnit().GetWorldSize(), world);
  // One request to get off and one to get on again: the role was riding, as its mount_appeid of 1
  // says.
  EXPECT_EQ(rides, (std::vector{false, true}));

  // The teleport ends the story before its neighbour is born.
  Start({Act("2##Camera||3##Role", "Fly##50##40||Born##41##30", "")});
  EXPECT_EQ(census(), before);
}

TEST_F(StoryTest, ActorsWalkComeBackAndFight) {
  // The boar is born at {44, 32} with 500 life, walks four tiles, comes back and is struck. The
  // change of -120 leaves 380.
  Start({Act("2##Monster", "Born##44##32##1002##500##3&&Move##48##32##300", "1"),
         Act("2##Monster", "MoveBack##300", "1"),
         Act("2##Monster", "ChangeBlood##2##1##111##0##-120")});
  const Monster* boar = GetScene().GetMonstObjByMonstID(1002);
  ASSERT_TRUE(boar);
  Wait(0.8);
  EXPECT_EQ(boar->GetLogicPos(), (TilePos{48, 32}));
  ASSERT_TRUE(WaitFor([] { return Hero().IsAtk(); }, 2));
  EXPECT_EQ(boar->GetLogicPos(), (TilePos{44, 32}));
  EXPECT_EQ(boar->GetHp(), 380);
}

// The world steps through the first table a row each few frames, then stands where it stood before
// and the show that waited for the shake goes on.
TEST_F(StoryTest, AShakeMovesTheWorldRowByRowThenPutsItBackAndReports) {
  const Node& world = Group(GRQ_SCENE_OBJ);
  const Vec2 rest = world.Position();
  Start({Act("2##Camera", "Shake##1", ""), Say("still")});
  std::vector<Vec2> offsets;
  // The 120 frames are a bound for a shake that does not report; normally the next line ends the
  // loop. An offset held for several frames is noted once.
  for (int frame = 0; frame < 120 && TextOf(kLine) != "still"; ++frame) {
    const Vec2 offset = world.Position() - rest;
    if (offsets.empty() || offsets.back() != offset) offsets.push_back(offset);
    Step(1);
  }
  // Frames before the first row still show the resting place. Only that leading zero is dropped,
  // as the one at the end is part of the expected list.
  if (!offsets.empty() && offsets.front() == Vec2{}) offsets.erase(offsets.begin());
  EXPECT_EQ(offsets,
            (std::vector<Vec2>{
                {-6, -6}, {6, 6}, {-6, -6}, {5, 5}, {-4, -4}, {3, 3}, {-2, -2}, {1, 1}, {0, 0}}));
  EXPECT_EQ(TextOf(kLine), "still");
  EXPECT_EQ(world.Position(), rest);
}

// A shake without a table and a fly report at once; a fly back with no earlier place does
// nothing, not even report, so the show that waits for it stays. A fly takes its tile as given.
TEST_F(StoryTest, AShakeWithoutATableAndAFlyReportButAFlyBackFromNowhereWaits) {
  const Node& world = Group(GRQ_SCENE_OBJ);
  const Vec2 rest = world.Position();
  Start({Act("2##Camera", "Shake##5", ""),
         Act("2##Monster", "Born##44##32##1002##500##3&&Fly##1##5", ""),
         Act("3##Monster", "Born##40##32##1003##500##3&&FlyBack", ""), Say("never")});
  for (int frame = 0; frame < 10; ++frame) {
    EXPECT_EQ(world.Position(), rest) << frame;
    Step(1);
  }
  const Monster* boar = GetScene().GetMonstObjByMonstID(1002);
  const Monster* other = GetScene().GetMonstObjByMonstID(1003);
  ASSERT_TRUE(boar);
  ASSERT_TRUE(other) << "the shake and the fly reported, so the third show began";
  EXPECT_EQ(boar->GetLogicPos(), (TilePos{1, 5}));
  EXPECT_EQ(other->GetLogicPos(), (TilePos{40, 32}));
  Wait(3);
  EXPECT_TRUE(IsPlaying());
  EXPECT_NE(TextOf(kLine), "never");
}

TEST_F(StoryTest, FieldsAreFractionsOfTheScreenWhenSmall) {
  const Size screen = HandleRenderUnit().GetSize();
  // Positions count from 1, with "Born" as the first field. From 2 on, 0.5 is half the screen's
  // width and 30 is plain pixels; from 4 on, 1 still counts as a fraction, the whole width, while
  // 2 is pixels. Position 6 lies past the end and gives the full screen.
  const StoryFields fields("Born##0.5##30##1##2");
  EXPECT_EQ(fields.ScreenPoint(2), Vec2(screen.width / 2, 30));
  EXPECT_EQ(fields.ScreenSize(4), Size(screen.width, 2));
  EXPECT_EQ(fields.ScreenSize(6), screen);
  // Right alignment puts the 300 wide text against the end of the 400 wide box, 10 + 400 - 300 =
  // 110, and centres it in height, 10 + (60 - 20) / 2 = 30.
  EXPECT_EQ(GetAdjustAlignPos({10, 10}, {400, 60}, {300, 20}, "right"), Vec2(110, 30));
}

TEST_F(StoryTest, ATaskStartsItsStoryOnlyOnce) {
  SCTaskInfo change;
  change.task.task_id = 150;
  // The order is part of the test: the second ADD is refused because the first one has played the
  // story.
  for (const auto& [reason, plays] : {std::pair{GameEnum::DATALIST_CHANGE_REASON_UPDATE, false},
                                      {GameEnum::DATALIST_CHANGE_REASON_REMOVE, false},
                                      {GameEnum::DATALIST_CHANGE_REASON_ADD, true},
                                      {GameEnum::DATALIST_CHANGE_REASON_ADD, false}}) {
    change.reason = reason;
    Push(change);
    EXPECT_EQ(IsPlaying(), plays) << reason;
    // Ends the story, if there is one, so that the next IsPlaying speaks for the next push alone.
    Story::Instance().EndStory();
  }
}

TEST_F(StoryTest, TheOpeningHandsOverToTheLoginEvenWhenThereIsNone) {
  int ends = 0;
  const Token counting =
      GlobalEventSystem::Bind(LoginEventType::END_OPENING_ANIMATION, [&] { ++ends; });
  // With no opening to play, the end has to be announced at once, since the login waits for it.
  GlobalEventSystem::Fire(LoginEventType::START_OPENING_ANIMATION);
  EXPECT_EQ(ends, 1);

  StoryRow opening = StoryOf({Say("Long ago", "1")});
  opening.trigger_type = GuideTriggerType::Opening;
  // The second end comes when the single show's second is over and the story runs out.
  Start(opening);
  EXPECT_TRUE(StageSeams::Instance().is_opening_animation());
  Wait(1.1);
  EXPECT_EQ(ends, 2);
  EXPECT_FALSE(GetScene().HasMainRole());
  EXPECT_FALSE(IsShown("story_curtain"));
}

}  // namespace
}  // namespace corvanth
