/*
 * Checks that `Figure`, which draws its sprite layers together and can leave them waiting while
 * off the screen, gives the same results as ordinary sprites. The fixture plays one two-frame walk
 * both as a layer of a figure and as a free sprite, and the tests compare their pixels, events and
 * playing state. Another test compares the quads of the one-pass drawing with those of a plain
 * walk over the nodes after each of a list of changes. The last test builds its own services,
 * because it needs a stage that has not drawn yet.
 */
#include "engine/nodes/figure.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <sstream>

#include "engine/graphics/canvas.h"
#include "engine/graphics/imaging.h"
#include "engine/nodes/animate_sprite.h"
#include "support/engine_fixture.h"

namespace corvanth {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
// The two places lie 100 apart and a frame is 10 wide, so a pixel read at one never shows the
// other's sprite.
constexpr Vec2 kOnFigure{50, 50};
constexpr Vec2 kOnItsOwn{150, 50};
constexpr Vec2 kOffScreen{-500, 50};

// A walk of two frames, red then blue, in `res/kit.png` under `folder`.
void WriteWalk(const std::filesystem::path& folder) {
  Bitmap sheet(20, 10, kRed);
  // Paints the right half, ten pixels to a row: i = 37 gives column 17, row 3.
  for (int i = 0; i < 100; ++i) sheet.At(10 + i % 10, i / 10) = kBlue;
  ASSERT_TRUE(SavePng(sheet, folder / "res/kit.png"));
  // The frame names end in 2 and 10 so that the order must come from the number. Sorted as text,
  // `walk_10` would come first and the walk would start blue.
  ASSERT_TRUE(WriteFileAtomically(
      folder / "res/kit.plist",
      "<plist><dict><key>frames</key><dict>"
      "<key>walk_2.png</key><dict><key>frame</key><string>{{0,0},{10,10}}</string></dict>"
      "<key>walk_10.png</key><dict><key>frame</key><string>{{10,0},{10,10}}</string>"
      "</dict></dict></dict></plist>"));
}

// The walk in a figure and on a clock of its own.
class FigureTest : public EngineTest {
 protected:
  FigureTest() {
    // The files must be written before the first `Play`, which is what asks for the walk.
    WriteWalk(scratch_.Path());
    figure_.SetPosition(kOnFigure);
    figure_.SetCullRadius(20);
    own_.SetPosition(kOnItsOwn);
  }

  // Plays the walk on both, and keeps what each reports.
  void Walk(const AnimOptions& options, bool listened) {
    // Without this a second `Walk` would leave the old listeners connected, and each event would
    // be recorded twice.
    scope_.Clear();
    layer_heard_.clear();
    own_heard_.clear();
    for (AnimateSprite* sprite : {&layer_, &own_}) {
      sprite->Play(walk_, options);
      if (!listened) continue;
      std::vector<std::string>& heard = sprite == &layer_ ? layer_heard_ : own_heard_;
      // Connected after `Play`, so an event sent within `Play` itself is not recorded.
      scope_ += sprite->Events().Connect([&heard](AnimateEventType event, int frame) {
        // Adding 1 lets an event value of -1 pick the first letter, so the string covers values
        // from -1 to 2. An entry reads like "U1": the letter, then the frame.
        heard.push_back("FSUE"[static_cast<int>(event) + 1] + std::to_string(frame));
      });
    }
  }

  const AnimPath walk_{"res/kit.png", "walk"};
  Figure& figure_ = Screen().Add<Figure>();
  AnimateSprite& layer_ = figure_.Add<AnimateSprite>();
  AnimateSprite& own_ = Screen().Add<AnimateSprite>();
  std::vector<std::string> layer_heard_;
  std::vector<std::string> own_heard_;
  // Declared after the two lists, and so destroyed before them, because the listeners hold
  // references to them.
  Scope scope_;
};

TEST_F(FigureTest, ItsLayersShowWhatSpritesOnTheirOwnClocksShowAfterTimeOffTheScreen) {
  struct Case {
    AnimOptions options;
    bool listened;
  };
  // One walk without listeners, one with them, and one that ends by itself: seven loops of two
  // frames at 0.05 s last 0.7 s.
  for (const Case& each :
       {Case{{.frame_interval = 0.1}, false}, Case{{.frame_interval = 0.07}, true},
        Case{{.frame_interval = 0.05, .loops = 7}, false}}) {
    Walk(each.options, each.listened);
    for (int frame = 0; frame < 120; ++frame) {
      // Away for frames 20 to 56. The figure's pixel is not compared then, but at frame 57 the
      // layer must already show what the free sprite shows.
      const bool away = frame >= 20 && frame < 57;
      figure_.SetPosition(away ? kOffScreen : kOnFigure);
      Step();
      // The interval changes in mid-walk, on both sprites between the same two steps, so the time
      // already spent on a frame must be carried over alike.
      if (frame == 70) own_.SetFrameInterval(0.09), layer_.SetFrameInterval(0.09);
      const Color shown = PixelAt(kOnItsOwn);  // Draws every figure on the screen.
      if (!away) EXPECT_EQ(PixelAt(kOnFigure), shown) << "frame " << frame;
    }
    // Covers the time away as well: events due then must be neither lost, doubled nor reordered.
    EXPECT_EQ(layer_heard_, own_heard_);
    if (each.listened) EXPECT_THAT(own_heard_, testing::Contains("U1"));
    EXPECT_EQ(layer_.IsPlaying(), own_.IsPlaying());
  }
}

TEST_F(FigureTest, ALayerLeavingOrReplacedWhileItsFigureTellsTheTimeIsLetGo) {
  Walk({.frame_interval = 0.05}, true);
  // A second layer, which the listener below removes while the figure may still be going through
  // its layers.
  Handle<Node> other = figure_.Add<AnimateSprite>(walk_);
  bool replaced = false;
  scope_ += layer_.Events().Connect([&](AnimateEventType event, int) {
    // `replaced` is set at the first Update, so the body runs once. Without it, later Updates
    // would start the walk afresh and its single loop might never end.
    if (event != AnimateEventType::Update || std::exchange(replaced, true)) return;
    other->RemoveFromParent();
    // Replaces the animation from inside its own event. One loop of two frames takes 0.1 s, well
    // within the wait below.
    layer_.Play(walk_, {.frame_interval = 0.05, .loops = 1});
  });
  Wait(0.5);
  EXPECT_FALSE(layer_.IsPlaying());
  EXPECT_THAT(layer_heard_, testing::Contains("E1"));

  figure_.RemoveFromParent();
  Wait(0.1);  // The layers outlive their figure for the rest of the frame.
}

// Every quad that drawing the node gives: its image, corners, colours and texture corners.
std::string Quads(const Node& node) {
  DrawList list;
  const Size screen = Stage::Instance().ScreenSize();
  // The transform turns y over: a point at height 50 is drawn at the screen's height minus 50. The
  // clip is the whole screen.
  Canvas canvas(list, {.d = -1, .ty = screen.height}, {Vec2{}, screen}, 1);
  canvas.DrawTree(node);
  std::ostringstream lines;
  // Shapes are listed in drawing order, so a change of z-order alters the text even if no quad
  // moves.
  for (const DrawList::Shape& shape : list.shapes) {
    lines << shape.image;
    for (const Vertex& corner : list.Corners(shape)) {
      // `int{}` makes the channels print as numbers; a byte-sized one would be streamed as a
      // character.
      lines << " | " << corner.position.x << ',' << corner.position.y << ' ' << int{corner.color.r}
            << ',' << int{corner.color.g} << ',' << int{corner.color.b} << ','
            << int{corner.color.a} << ' ' << corner.uv.x << ',' << corner.uv.y;
    }
    lines << '\n';
  }
  return lines.str();
}

// A figure draws its layers in one pass, and what it draws follows every change to them: the
// quads are those of its nodes walked one by one, straight after the change and a frame later.
// Each change shows.
TEST_F(FigureTest, WhatItDrawsFollowsEachChangeToItsLayers) {
  Walk({.frame_interval = 0.1}, false);
  AnimateSprite& second = figure_.Add<AnimateSprite>(walk_);
  second.SetPosition({12, 3});
  // A plain node with a sprite inside it, so the figure has a nested layer as well as direct ones.
  Node& board = figure_.Add<Node>();
  AnimateSprite& on_board = board.Add<AnimateSprite>(walk_);
  on_board.SetPosition({-8, 14});
  Step(2);

  const auto expect_as_walked = [this](const std::string& change) {
    const std::string drawn = Quads(figure_);
    // The switch is static and reaches beyond this figure, so it is set back before anything can
    // return. No time passes between the two drawings, so both see the same state.
    Figure::SetPlainNodes(true);
    const std::string walked = Quads(figure_);
    Figure::SetPlainNodes(false);
    EXPECT_EQ(drawn, walked) << change;
    return drawn;
  };
  // The changes build on one another and their order matters: "shown" undoes "hidden", and "board
  // moved" must come before "left" takes the board away. In "culled", -300 from a figure at 50
  // puts the layer at x = -250, far off the screen for a radius of 1.
  const struct {
    std::string change;
    std::function<void()> make;
  } changes[] = {
      {"moved",
       [&] {
         second.SetPosition({-20, 9});
       }},
      {"tinted", [&] { second.SetTint(kBlue); }},
      {"faded", [&] { second.SetOpacity(90); }},
      {"greyed", [&] { layer_.SetGray(true); }},
      {"scaled and turned", [&] { second.SetScale(2), second.SetRotation(30); }},
      {"stretched",
       [&] {
         second.SetScale(Vec2{1.5F, 0.5F});
       }},
      {"flipped", [&] { layer_.SetFlipX(true); }},
      {"sized and anchored",
       [&] {
         second.SetContentSize({10, 10}), second.SetAnchor({0.5F, 1});
       }},
      {"next picture", [&] { Wait(0.1); }},
      {"put behind", [&] { second.SetZOrder(-1); }},
      {"hidden", [&] { layer_.SetVisible(false); }},
      {"shown", [&] { layer_.SetVisible(true); }},
      {"played mirrored", [&] { second.Play(walk_, {.frame_interval = 0.1, .flip_x = true}); }},
      {"culled",
       [&] {
         second.SetCullRadius(1), second.SetPosition({-300, 0});
       }},
      {"given a child",
       [&] {
         layer_.Add<AnimateSprite>(walk_).SetPosition({30, 0});
       }},
      {"stopped", [&] { layer_.Stop(); }},
      {"board moved",
       [&] {
         on_board.SetPosition({5, 5});
       }},
      {"joined",
       [&] {
         figure_.Add<AnimateSprite>(walk_).SetPosition({0, -15});
       }},
      {"left", [&] { board.RemoveFromParent(); }},
  };
  std::string before = expect_as_walked("at first");
  EXPECT_THAT(before, testing::Not(testing::IsEmpty()));
  for (const auto& [change, make] : changes) {
    make();
    // Compared before any step, so quads kept from before the change would be caught here.
    expect_as_walked(change);
    Step();
    const std::string now = expect_as_walked(change + ", a frame later");
    // Guards the list itself: a change that alters no quad would pass the comparison without
    // testing anything.
    EXPECT_NE(now, before) << change << " changed nothing that is drawn";
    before = now;
  }
}

// A stage that has drawn nothing yet sees all its figures, however many frames the stages before it
// drew in this process: a layer left waiting for a draw would never end its loops.
TEST(FigureOfANewStageTest, PlaysItsLayersToTheirEndBeforeItsStageDraws) {
  const TemporaryFolder scratch;
  WriteWalk(scratch.Path());
  BaseServices base({.content_roots = {scratch.Path(), ContentRoot::ShippedFolder()}});
  // Optional, so that the engine can be destroyed and built again while `base` lives on.
  std::optional<EngineServices> engine(std::in_place);
  // Advances time without drawing; the test relies on no screenshot being taken after the new
  // engine is made.
  const auto step = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      base.Advance(1.0 / 60);
      engine->Update(1.0 / 60);
      engine->EndFrame();
    }
  };
  // Draws with the first engine, so that any count kept across stages is already above zero when
  // the second begins.
  for (int i = 0; i < 3; ++i) Stage::Instance().Screenshot();
  engine.reset();
  engine.emplace();

  Figure& figure = Stage::Instance().GetGameScene().RenderGroup(GRQ_UI).Add<Figure>();
  AnimateSprite& layer = figure.Add<AnimateSprite>();
  layer.Play({"res/kit.png", "walk"}, {.frame_interval = 0.1, .loops = 1});
  // Two frames are about 0.03 s, so the walk must still be playing; the 60 that follow add a full
  // second.
  step(2);
  ASSERT_TRUE(layer.IsPlaying());
  step(60);
  EXPECT_FALSE(layer.IsPlaying()) << "one loop of two frames lasts 0.2 s";
}

}  // namespace
}  // namespace corvanth
