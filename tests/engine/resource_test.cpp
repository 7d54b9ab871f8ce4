/*
 * Exercises loading, counting, painting and forgetting of pictures, atlases and animations against
 * a scratch content folder. The fixture writes a two-coloured sheet with its plist, and the tests
 * watch the effects through pixels, memory statistics, recorded animation events and expected log
 * entries. Pictures are loaded first and painted when a frame draws them, so many tests take a
 * screenshot just to bring pixels into memory. Time passes through Step and Wait, which matters
 * wherever idle pictures age or animations advance.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/resources/resource_mgr.h"
#include "support/engine_fixture.h"
#include "support/expected_log.h"

namespace corvanth {
namespace {

using testing::ElementsAre;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

std::string Plist(std::string_view frames) {
  return Format("<plist><dict><key>frames</key><dict>%s</dict></dict></plist>", frames);
}

// Builds one frame entry; the rectangle is in the plist form {{x,y},{width,height}}, and further
// keys go in through the last argument.
std::string Frame(std::string_view name, std::string_view rect, std::string_view more = {}) {
  return Format("<key>%s</key><dict><key>frame</key><string>%s</string>%s</dict>", name, rect,
                more);
}

class ResourceTest : public EngineTest {
 protected:
  // The sheet's left half is red and its right half blue.
  ResourceTest() {
    Bitmap sheet(20, 10, kRed);
    // Walks the 100 pixels of the right half, ten to a row: i = 23 gives column 13 of row 2.
    for (int i = 0; i < 100; ++i) sheet.At(10 + i % 10, i / 10) = kBlue;
    WriteContent("res/kit.png", sheet);
    // The numbers 2 and 10 tell numeric from text order, which would put walk_10 first. The turned
    // frame is 10x20 upright but lies on its side across the whole 20x10 sheet. Its offset of 5
    // puts it in the right half of a 20x20 source picture.
    WriteContent(
        "res/kit.plist",
        Plist(Frame("walk_2.png", "{{0,0},{10,10}}") + Frame("walk_10.png", "{{10,0},{10,10}}") +
              Frame("turned.png", "{{0,0},{10,20}}",
                    "<key>rotated</key><true/><key>offset</key><string>{5,0}</string>"
                    "<key>sourceSize</key><string>{20,20}</string>")));
  }

  AnimateSprite& AddWalker(const AnimPath& path, const AnimOptions& options) {
    auto& sprite = Screen().Add<AnimateSprite>(path, options);
    sprite.SetPosition({50, 50});
    // The connection is kept in the sprite's own scope, so it lasts as long as the sprite does.
    sprite.GetScope() += sprite.Events().Connect([this](AnimateEventType event, int frame) {
      // Each event becomes a letter and its frame, such as U1. The enum starts at -1 for a failed
      // load, hence the + 1: F is a failure, S a start, U an update and E an end.
      events_.push_back("FSUE"[static_cast<int>(event) + 1] + std::to_string(frame));
    });
    return sprite;
  }

  ResourceMgr& resources_ = ResourceMgr::Instance();
  const AnimPath walk_{"res/kit.png", "walk"};
  std::vector<std::string> events_;
};

// The atlas is counted under either of its two names, .png or .plist. After two loads and one
// release it can still supply the sprite's picture; after the second release the name is gone, but
// the sprite goes on drawing what it holds.
TEST_F(ResourceTest, CountsAtlasLoadsAndCutsTurnedAndTrimmedFrames) {
  ASSERT_TRUE(resources_.loadPlist("res/kit.png"));
  ASSERT_TRUE(resources_.loadPlist("res/kit.plist"));
  resources_.releasePlist("res/kit.png");
  Screen().Add<Sprite>("res/kit/turned.png").SetAnchor(kAnchorBottomLeft);
  resources_.releasePlist("res/kit.png");

  EXPECT_FALSE(resources_.HasPicture("res/kit/turned.png"));
  // The sheet's right half becomes the top of the picture once it is turned upright, so blue is
  // above red. The left half was trimmed away and stays empty.
  EXPECT_EQ(PixelAt({15, 15}), kBlue);
  EXPECT_EQ(PixelAt({15, 5}), kRed);
  EXPECT_EQ(PixelAt({5, 5}), kBlack);
  EXPECT_TRUE(resources_.loadPlist("res/no_files.png"));
}

// Runs the same steps without workers and then with them, since both ways must treat an aborted
// load alike.
TEST_F(ResourceTest, AbortedLoadsAreNeitherDeliveredNorCounted) {
  for (const bool threaded : {false, true}) {
    if (threaded) resources_.Loads().StartWorkers();
    int delivered = 0;
    const auto done = [&](const std::string&, bool success) { delivered += success; };
    const Token kept = resources_.asyncLoadPlist("res/kit.png", done);
    Token aborted = resources_.asyncLoadPlist("res/kit.png", done);
    ResourceMgr::abortAsyncLoad(aborted);
    // Neither callback may run from inside the request itself, even without workers.
    EXPECT_EQ(delivered, 0);

    engine_.FinishLoading();
    EXPECT_EQ(delivered, 1);
    resources_.releasePlist("res/kit.png");
    // One release is enough to empty the count, which shows that the aborted request had added
    // nothing to it.
    EXPECT_EQ(resources_.Stats().atlases, 0);
  }
}

TEST_F(ResourceTest, WithWorkersALargePictureIsPaintedAwayFromTheFrame) {
  resources_.Loads().StartWorkers();
  const auto picture = resources_.GetPicture("res/xui/common/window_frame.png");
  // The first request starts the painting on a worker and returns without an image. The result is
  // there after FinishLoading.
  EXPECT_EQ(resources_.PicturePainting(*picture, 2).image, nullptr);
  engine_.FinishLoading();

  // The coarser pixels stand in while finer ones are painted.
  EXPECT_EQ(resources_.PicturePainting(*picture, 3).density, 2);
  engine_.FinishLoading();
  EXPECT_EQ(resources_.PicturePainting(*picture, 3).density, 3);
}

TEST_F(ResourceTest, EachBadFileGivesOneErrorThatNamesIt) {
  WriteContent("junk.png", "not a picture");
  for (const char* path : {"junk.png", "nowhere/nothing.png", "res/../../outside.png"}) {
    const ExpectedLog log(path);
    EXPECT_EQ(Screen().Add<Sprite>(path).ContentSize(), Size());
    EXPECT_EQ(resources_.GetPicture(path), nullptr);
    // The path is asked for twice, by the sprite and directly, but the error is logged once.
    EXPECT_EQ(log.Count(), 1);
  }
  int number = 0;
  // In order: a file that breaks off, one without content, a frame that ends at 25 on a sheet 20
  // wide, and one with a negative and a non-number size. The picture beside each is valid, so the
  // plist alone is to blame.
  for (const std::string& text :
       {std::string("<plist><dict>"), std::string("<plist/>"),
        Plist(Frame("a", "{{15,0},{10,10}}")), Plist(Frame("a", "{{0,0},{-1,nan}}"))}) {
    const std::string name = Format("bad%d", ++number);
    WriteContent(name + ".png", Bitmap(20, 10));
    WriteContent(name + ".plist", text);
    const ExpectedLog log(name + ".plist");
    EXPECT_FALSE(resources_.loadPlist(name + ".png"));
    // A failed load must not count, or a caller that got false would have to release it.
    EXPECT_EQ(resources_.PlistUseCount(name + ".png"), 0);
  }
}

TEST_F(ResourceTest, AFileWinsOverTheSkinAndCanBeReloaded) {
  const std::string path = "res/xui/common/white.png";
  Screen().Add<Sprite>(path, Size(20, 20));
  EXPECT_EQ(PixelAt({2, 2}), kWhite);

  WriteContent(path, Bitmap(4, 4, kBlue));
  EXPECT_TRUE(resources_.Reload(path));
  // The sprite was made before the file existed. It shows the new pixels without being built
  // again.
  EXPECT_EQ(PixelAt({2, 2}), kBlue);

  const ExpectedLog log("kit.plist");
  EXPECT_EQ(resources_.GetLocalPicture(scratch_.Path() / "res/kit.plist"), nullptr);
  EXPECT_EQ(resources_.GetLocalPicture(scratch_.Path() / "res/kit.png")->size, Size(20, 10));
}

TEST_F(ResourceTest, PaintsOnlyWhatIsDrawnAndPurgesWhatNobodyHolds) {
  const size_t bytes_before = resources_.Stats().bytes;
  auto& sprite = Screen().Add<Sprite>("res/xui/common/white.png");
  Step(5);
  // Steps without a drawing cost no picture memory, even though the sprite is on the screen.
  EXPECT_EQ(resources_.Stats().bytes, bytes_before);

  Stage::Instance().Screenshot();
  resources_.clearUnused();
  // The purge passes over this picture because the sprite still holds it.
  EXPECT_GT(resources_.Stats().bytes, bytes_before);
  sprite.RemoveFromParent();
  Step();
  resources_.clearUnused();
  EXPECT_EQ(resources_.Stats().bytes, bytes_before);
}

// Past the budget, what nobody has held for two seconds goes, what has been idle longest first;
// what is held, or was let go of lately, stays.
TEST_F(ResourceTest, PastTheBudgetForgetsWhatHasBeenIdleLongest) {
  constexpr int kFramesASecond = 60;
  const std::string held = "res/held.png";
  const std::string first = "res/first.png";
  const std::string second = "res/second.png";
  for (const std::string& path : {held, first, second}) WriteContent(path, Bitmap(4, 4, kRed));
  // The screenshot gives the picture pixels before the sprite goes, and its idle time starts with
  // the removal.
  const auto show_then_drop = [this](const std::string& path) {
    auto& sprite = Screen().Add<Sprite>(path);
    Stage::Instance().Screenshot();
    sprite.RemoveFromParent();
  };
  Screen().Add<Sprite>(held);
  Stage::Instance().Screenshot();

  show_then_drop(first);
  Step(kFramesASecond);
  show_then_drop(second);
  Step(kFramesASecond);
  EXPECT_TRUE(resources_.IsPictureLoaded(first)) << "within the budget, all is kept";

  resources_.SetMemoryBudget(0);
  // 45 more frames bring the first picture to 2.75 seconds idle and the second to 1.75, on either
  // side of the two second limit.
  Step(kFramesASecond * 3 / 4);
  EXPECT_FALSE(resources_.IsPictureLoaded(first));
  EXPECT_TRUE(resources_.IsPictureLoaded(second)) << "idle for less than two seconds";
  EXPECT_TRUE(resources_.IsPictureLoaded(held));
  // The second picture is now idle for 2.75 seconds and goes too, while the held one stays
  // although the budget is zero.
  Step(kFramesASecond);
  EXPECT_FALSE(resources_.IsPictureLoaded(second));
  EXPECT_TRUE(resources_.IsPictureLoaded(held));
}

// A crowd's worth of idle pictures past the budget goes over a few frames, never all in one: at
// once, their forgetting would take a frame's time.
TEST_F(ResourceTest, PastTheBudgetManyIdlePicturesGoOverSeveralFrames) {
  constexpr int kPictures = 100;
  // Four seconds: two until the pictures count as idle, and two more to forget them. The limit
  // also ends the loop if nothing is forgotten.
  constexpr int kFramesToForgetAll = 4 * 60;
  std::vector<std::string> paths;
  for (int i = 0; i < kPictures; ++i) {
    paths.push_back(Format("res/crowd_%d.png", i));
    WriteContent(paths.back(), Bitmap(4, 4, kRed));
    Screen().Add<Sprite>(paths.back());
  }
  Stage::Instance().Screenshot();
  Screen().RemoveAllChildren();
  resources_.SetMemoryBudget(0);
  const auto loaded = [&] {
    return std::ranges::count_if(
        paths, [&](const auto& path) { return resources_.IsPictureLoaded(path); });
  };
  long most_in_a_frame = 0;
  for (int frame = 0; frame < kFramesToForgetAll && loaded() > 0; ++frame) {
    const long before = loaded();
    Step();
    // The count can fall within a step, so the largest fall between two counts is the most that
    // went in one frame.
    most_in_a_frame = std::max(most_in_a_frame, before - loaded());
  }
  EXPECT_EQ(loaded(), 0);
  EXPECT_GT(most_in_a_frame, 0);
  EXPECT_LT(most_in_a_frame, kPictures / 2);
}

// A skinned animation paints its frames again when it is next played: past the budget it gives
// back its pixels but stays described, so a figure that strikes again does not describe it anew.
TEST_F(ResourceTest, PastTheBudgetAPaintedAnimationKeepsItsFramesAndGivesBackItsPixels) {
  constexpr int kFramesASecond = 60;
  const AnimPath glow{"res/effect/58.png", "effect_58"};
  // Returns a copy of the statistics taken right after the drawing, so later changes do not alter
  // it.
  const auto show = [&] {
    AddWalker(glow, {.frame_interval = 0.1});
    Stage::Instance().Screenshot();
    return resources_.Stats();
  };
  const TextureStats shown = show();
  Screen().RemoveAllChildren();
  Step();
  resources_.SetMemoryBudget(0);
  Step(kFramesASecond * 3);
  const TextureStats idle = resources_.Stats();
  EXPECT_LT(idle.bytes, shown.bytes);
  EXPECT_EQ(idle.animations, shown.animations) << "the animation stays described";

  // The budget is lifted first, so that the repainted pixels are not up for removal again.
  resources_.SetMemoryBudget(size_t{1} << 30);
  EXPECT_GT(show().bytes, idle.bytes) << "and is painted again";
}

// A figure that starts again an animation whose pixels went past the budget knows its height
// without painting its first frame on the spot.
// Whether its height was asked while the first frame was painted, or the frame was only drawn,
// a figure that starts the animation again once its pixels went gets its height without painting.
TEST_F(ResourceTest, AnAnimationsHeightOutlivesItsPixels) {
  constexpr int kFramesASecond = 60;
  for (const bool asked_while_painted : {true, false}) {
    // Each pass needs an animation that has not been measured yet, so the second one uses another
    // effect.
    const AnimPath glow = asked_while_painted ? AnimPath{"res/effect/58.png", "effect_58"}
                                              : AnimPath{"res/effect/59.png", "effect_59"};
    AnimateSprite& first = AddWalker(glow, {.frame_interval = 0.1});
    const float height = asked_while_painted ? first.Height() : 0;
    Stage::Instance().Screenshot();
    Screen().RemoveAllChildren();
    Step();
    resources_.SetMemoryBudget(0);
    Step(kFramesASecond * 3);
    const size_t idle_bytes = resources_.Stats().bytes;
    // With room in the budget, a first frame painted for the height would stay in memory and show
    // in the byte count below.
    resources_.SetMemoryBudget(size_t{1} << 30);
    const float again = AddWalker(glow, {.frame_interval = 0.1}).Height();
    EXPECT_GT(again, 0) << asked_while_painted;
    if (asked_while_painted) EXPECT_EQ(again, height);
    EXPECT_EQ(resources_.Stats().bytes, idle_bytes) << "nothing was painted for it";
    Screen().RemoveAllChildren();
  }
}

// A path played again finds the animation that is described, however it was let go of between
// (kept, its pixels given back past the budget, or purged), and one that was purged is read again.
TEST_F(ResourceTest, AnAnimationPlayedAgainIsFoundWhileDescribedAndReadAgainOncePurged) {
  constexpr int kFramesASecond = 60;
  struct Case {
    std::function<void()> let_go;
    bool read_again;
  };
  const Case cases[] = {{[] {}, false},
                        {[this] {
                           resources_.SetMemoryBudget(0);
                           Step(kFramesASecond * 3);
                           resources_.SetMemoryBudget(size_t{1} << 30);
                         },
                         false},
                        {[this] { resources_.clearUnused(); }, true}};
  const int described = resources_.Stats().animations;
  Color shown = kRed;
  WriteContent("res/kit.png", Bitmap(20, 10, shown));
  // The colour on the screen tells which reading of the file is in use. Way 0 shows red and leaves
  // a blue file; way 1 still shows red, as the animation is not read anew, and leaves a red file.
  // Way 2 shows red, purges and leaves a blue file, which the play after the loop must show.
  for (size_t way = 0; way < std::size(cases); ++way) {
    AddWalker(walk_, {.frame_interval = 0.1});
    Step(2);
    EXPECT_EQ(resources_.Stats().animations, described + 1) << way;
    EXPECT_EQ(PixelAt({50, 50}), shown) << way;
    Screen().RemoveAllChildren();
    Step();
    cases[way].let_go();
    const Color written = way % 2 == 0 ? kBlue : kRed;
    WriteContent("res/kit.png", Bitmap(20, 10, written));
    if (cases[way].read_again) shown = written;
  }
  AddWalker(walk_, {.frame_interval = 0.1});
  Step(2);
  EXPECT_EQ(PixelAt({50, 50}), shown);
}

TEST_F(ResourceTest, WhilePaintingIsHeldAFrameShowsOnlyWhatIsPaintedAlready) {
  const size_t bytes_before = resources_.Stats().bytes;
  Screen().Add<Sprite>("res/xui/common/white.png");
  const auto quads_drawn = [] {
    Stage::Instance().BuildFrame();
    return Stage::Instance().Stats().quads;
  };
  {
    // Painting is held for as long as the token lives, so the end of this block lets it go on.
    const Token held = resources_.HoldPainting();
    EXPECT_EQ(quads_drawn(), 0);
    EXPECT_EQ(resources_.Stats().bytes, bytes_before);
  }
  const int painted = quads_drawn();
  EXPECT_GT(painted, 0);
  const Token held = resources_.HoldPainting();
  // Under a new hold the same quads appear, since the picture was painted between the two.
  EXPECT_EQ(quads_drawn(), painted);
}

TEST_F(ResourceTest, AnAnimationPlaysItsFramesInOrderAndReports) {
  AnimateSprite& sprite = AddWalker(walk_, {.frame_interval = 0.1, .loops = 2});
  Step(2);
  EXPECT_EQ(PixelAt({50, 50}), kRed);
  // The frame is 10 tall and centred on its position, so it reaches 5 above it. The hit test uses
  // the same centre, which is why 4 is inside and 6 outside.
  EXPECT_EQ(sprite.Height(), 5);
  EXPECT_TRUE(sprite.HitTest({4, 4}));
  EXPECT_FALSE(sprite.HitTest({6, 4}));
  sprite.SetVisible(false);
  Wait(0.4);
  // Hidden sprites keep playing. Two loops of two frames take 0.4 seconds; the first frame comes
  // with the start event, and the end names the frame it stopped on.
  EXPECT_THAT(events_, ElementsAre("S0", "U1", "U0", "U1", "E1"));
  sprite.SetVisible(true);
  // A finished animation shows nothing, unless it was told to pause on its last frame as below.
  EXPECT_EQ(PixelAt({50, 50}), kBlack);

  sprite.Play(walk_, {.loops = 1, .pause_on_last_frame = true});
  Wait(1);
  EXPECT_FALSE(sprite.IsPlaying());
  EXPECT_EQ(PixelAt({50, 50}), kBlue);
}

TEST_F(ResourceTest, AFailedAnimationStillStopsAndAListenerMayReplaceIt) {
  const ExpectedLog log("no frames of fly");
  AnimateSprite& sprite = AddWalker({"res/kit.png", "fly"}, {});
  Step(2);
  // A failure is followed by an end, so whoever waits for the end is not left hanging. The
  // exchange empties the record for the second part.
  EXPECT_THAT(std::exchange(events_, {}), ElementsAre("F0", "E0"));

  // The sprite is changed from inside its own events: a new animation starts during the failure,
  // and the sprite leaves the tree during the update.
  const Token replace = sprite.Events().Connect([&](AnimateEventType event, int) {
    if (event == AnimateEventType::AsyncLoadFail) sprite.Play(walk_);
    if (event == AnimateEventType::Update) sprite.RemoveFromParent();
  });
  sprite.Play({"res/kit.png", "fly"});
  Wait(1);
  // The end of the failed animation is missing because another had replaced it by then, and
  // nothing is reported after the removal.
  EXPECT_THAT(events_, ElementsAre("F0", "S0", "U1"));
}

// Uses no fixture, since it has to create and destroy the services itself. Locals go in reverse
// order, so the engine is taken down before the base it was built on, with a picture still
// loading. The callback fails the test if it is ever reached.
TEST(EngineServicesTest, LeavesNothingBehindWithLoadsUnderWay) {
  for (int i = 0; i < 3; ++i) {
    BaseServices base;
    EngineServices engine;
    ResourceMgr::Instance().Loads().StartWorkers();
    Node& screen = Stage::Instance().GetGameScene().RenderGroup(GRQ_UI);
    screen.Add<Label>("Again");
    screen.GetScope() += ResourceMgr::Instance().AsyncGetPicture("res/xui/common/panel.png",
                                                                 [](auto) { ADD_FAILURE(); });
    Stage::Instance().BuildFrame();
  }
  // Checked once the last round's services are gone, so a node or image left over from one of the
  // three rounds shows up here.
  EXPECT_EQ(Node::LiveCount(), 0);
  EXPECT_EQ(Image::LiveBytes(), 0U);
}

}  // namespace
}  // namespace corvanth
