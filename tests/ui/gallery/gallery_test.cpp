#include "ui/gallery/gallery.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "base/text.h"

// The system's graphics driver and D-Bus never free all that they take, so a process that has
// opened a real window is not checked for leaks.
static bool has_opened_real_window = false;
extern "C" int __lsan_is_turned_off() { return has_opened_real_window; }

namespace corvanth {
namespace {

void ExpectWordsFit(const Node& node) {
  if (!node.IsVisible()) return;
  EXPECT_FALSE(node.TextOverflows()) << node.ShownText();
  for (const auto& child : node.Children()) ExpectWordsFit(*child);
}

// CORVANTH_SHOTS=folder keeps the picture.
TEST_F(GalleryTest, Renders) {
  Tap("edit_notice");
  Input::Instance().PressKey(Key::kEnd, true);
  Step(2);
  SaveShot("gallery");
  ExpectWordsFit(Screen());

  const Vec2 on_button = Button("btn_claim").BoundsOnScreen().Center() - Vec2{40, 0};
  const Color gold = PixelAt(on_button);
  EXPECT_GT(gold.r, gold.b + 40);
  Button("btn_claim").SetEnabled(false);
  EXPECT_NEAR(PixelAt(on_button).r, PixelAt(on_button).b, 2);
}

// A program that ends with the test.
class ChildProcess {
 public:
  explicit ChildProcess(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const int error = posix_spawnp(&id_, arguments[0], nullptr, nullptr, arguments.data(), environ);
    EXPECT_EQ(error, 0) << "cannot start " << words[0];
    running_ = error == 0;
  }
  ChildProcess(const ChildProcess&) = delete;

  ~ChildProcess() {
    if (!running_) return;
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
  }

  bool HasEnded() {
    running_ = running_ && waitpid(id_, nullptr, WNOHANG) == 0;
    return !running_;
  }

 private:
  pid_t id_ = 0;
  bool running_ = false;
};

// An X server of the test's own. It picks a free display, and names it once it is ready.
class VirtualDisplay {
 protected:
  VirtualDisplay() {
    int ends[2] = {};
    EXPECT_EQ(pipe(ends), 0);
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]),
                                             "-screen", "0", "1600x900x24", "-noreset"});
    close(ends[1]);
    std::string display = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
    close(ends[0]);
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("XMODIFIERS", "@im=none", 1);
  }

  ~VirtualDisplay() {
    unsetenv("DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
  }

 private:
  std::optional<ChildProcess> server_;
};

// Nothing here depends on speed: each step waits for its effect, however long the X server and
// the tool take, and the clock is virtual. A step whose effect never comes meets ctest's limit.
class RealWindowTest : private VirtualDisplay, public GalleryTest {
 protected:
  static constexpr std::string_view kTitle = "CorvanthGallery";

  void RunUntil(const std::function<bool()>& done) {
    while (!done()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      engine_.PollInput();
      Step();
    }
    engine_.Render();
  }

  void Xdotool(std::string_view command) {
    ChildProcess tool(Split(Format("xdotool %s", command), " "));
    RunUntil([&] { return tool.HasEnded(); });
  }

  void ClickOn(std::string_view name, int button = 1) {
    const Vec2 pixel = Stage::Instance().ScreenToPixel(OnScreen(name)->BoundsOnScreen().Center());
    Xdotool(Format("search --name %s mousemove --window %%1 %d %d click %d", kTitle, pixel.x,
                   pixel.y, button));
  }
};

TEST_F(RealWindowTest, TakesRealClicksAndTyping) {
  constexpr int kWheelDown = 5;
  has_opened_real_window = true;
  const Result<> opened = engine_.OpenWindow(std::string(kTitle));
  ASSERT_TRUE(opened) << opened.Message();
  Xdotool(Format("search --sync --onlyvisible --name %s windowfocus --sync", kTitle));

  ClickOn("btn_claim");
  RunUntil([&] { return claims_ == 1; });
  ClickOn("ph_ranks_4");
  RunUntil([&] { return chosen_rank_ == 4; });
  ClickOn("ph_ranks_4", kWheelDown);
  RunUntil([&] { return ranks_->Offset() > 0; });

  const EditBox& name = Edit("edit_name");
  ClickOn("edit_name");
  RunUntil([&] { return name.IsFocused(); });
  Xdotool("type Wrenn");
  Xdotool("key BackSpace ctrl+a ctrl+c End ctrl+v Return");
  RunUntil([&] { return !name.IsFocused(); });
  EXPECT_EQ(name.GetText(), "WrenWren");
}

}  // namespace
}  // namespace corvanth
