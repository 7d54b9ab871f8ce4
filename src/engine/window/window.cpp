/*
 * Opens the desktop window, feeds its events to Input and shows the stage through a Presenter.
 * PollEvents translates each waiting SDL event and then brings the input method in line with the
 * focused node; Render presents and paces the frame. SDL reports the mouse in desktop units while
 * the stage works in pixels, so FitStage keeps the ratio between them up to date at opening and at
 * each change of size. While the input method is composing, key events are held back from Input.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "base/maths.h"
#include "engine/input/input.h"
#include "engine/stage/stage.h"
#include "engine/window/presenter.h"

namespace corvanth {
namespace {

constexpr int kUsualRefreshRate = 60;
constexpr double kLargestShareOfDesktop = 0.92;

Key ShortcutKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_a:
      return Key::kSelectAll;
    case SDLK_c:
      return Key::kCopy;
    case SDLK_x:
      return Key::kCut;
    case SDLK_v:
      return Key::kPaste;
    default:
      return Key::kNone;
  }
}

Key PlainKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::kBack;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::kEnter;
    case SDLK_TAB:
      return Key::kTab;
    case SDLK_BACKSPACE:
      return Key::kBackspace;
    case SDLK_DELETE:
      return Key::kDelete;
    case SDLK_LEFT:
      return Key::kLeft;
    case SDLK_RIGHT:
      return Key::kRight;
    case SDLK_UP:
      return Key::kUp;
    case SDLK_DOWN:
      return Key::kDown;
    case SDLK_HOME:
      return Key::kHome;
    case SDLK_END:
      return Key::kEnd;
    default:
      return Key::kNone;
  }
}

std::string DesktopClipboard() {
  // SDL hands over a buffer that the caller must release with SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

// Without a display SDL falls back on a driver that shows nothing. That is only fine if asked for.
bool IsInvisibleFallback() {
  // Only valid once the video subsystem is up, as SDL has no driver name to give before that.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Keeps the wanted size if it fits, and otherwise scales both sides alike. For 1600 by 900 on a
// usable 1280 by 720 the room is 0.8, times 0.92 is 0.736, which gives about 1178 by 662.
Size FitOnDesktop(Size wanted) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return wanted;
  const double room = std::min(desktop.w / wanted.width, desktop.h / wanted.height);
  return room >= 1 ? wanted : wanted * (room * kLargestShareOfDesktop);
}

}  // namespace

Result<std::unique_ptr<Window>> Window::Open(const std::string& title, Stage& stage, Input& input) {
  constexpr std::string_view kNoDisplay =
      "There is no display to open a window on (%s). Start the game from a desktop, or run it "
      "with --headless.";
  // The click that brings the window to the front also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail(kNoDisplay, SDL_GetError());
  // Made right after the subsystem starts, so that its destructor shuts video down again on each
  // failure below.
  std::unique_ptr<Window> window(new Window(stage, input));
  if (IsInvisibleFallback()) return Fail(kNoDisplay, "neither X11 nor Wayland answers");
  if (const Result<> created = window->Create(title); !created) return created.GetError();
  return window;
}

Result<> Window::Create(const std::string& title) {
  const Size size = FitOnDesktop(stage_.Viewport().GetSize());
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             RoundToInt(size.width), RoundToInt(size.height),
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) presenter_ = Presenter::Create(*window_, stage_);
  // One check covers both failures, because without a window there is no presenter either.
  if (!presenter_) return Fail("The window could not be opened: %s", SDL_GetError());
  SDL_SetWindowMinimumSize(window_, Stage::kMinWidth / 2, Stage::kHeight / 2);
  input_.UseClipboard({DesktopClipboard, [](const std::string& text) {
                         return SDL_SetClipboardText(text.c_str()) == 0;
                       }});
  // The desktop may grant another size than the one asked for, so the stage takes the real one
  // before any event is handled.
  FitStage();
  return {};
}

Window::Window(Stage& stage, Input& input) : stage_(stage), input_(input) {}

// The order matters: Input outlives the window and must lose the clipboard functions that call
// SDL, and the renderer has to go before its window, and both before the video subsystem.
Window::~Window() {
  input_.UseClipboard({});
  presenter_.reset();
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::FitStage() {
  int pixel_width = 0;
  int pixel_height = 0;
  int width = 0;
  SDL_GetWindowSizeInPixels(window_, &pixel_width, &pixel_height);
  SDL_GetWindowSize(window_, &width, nullptr);
  // A window of 1280 units with 2560 pixels gives 2. At width 0 the last ratio stays, which avoids
  // dividing by zero.
  if (width > 0) pixels_per_unit_ = static_cast<float>(pixel_width) / width;
  stage_.Resize(pixel_width, pixel_height);
}

void Window::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  // Runs after the whole queue, so it sees where the events left the focus.
  FollowFocus();
}

void Window::Handle(const SDL_Event& event) {
  const auto at = [this](int x, int y) {
    // The half aims at the middle of the mouse's unit: at a ratio of 2, x = 10 becomes pixel 21.
    return stage_.PixelToScreen(Vec2(x + 0.5, y + 0.5) * pixels_per_unit_);
  };
  switch (event.type) {
    case SDL_QUIT:
      return input_.RequestQuit();
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FitStage();
      // The release may go to another window, so a touch in progress is dropped here.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.CancelTouch();
      return;
    case SDL_MOUSEBUTTONDOWN: {
      const Vec2 point = at(event.button.x, event.button.y);
      // Only presses are held to the screen. Moves and releases pass from anywhere, so a drag that
      // leaves it can still end.
      const bool on_screen = Rect(Vec2{}, stage_.ScreenSize()).Contains(point);
      if (event.button.button == SDL_BUTTON_LEFT && on_screen) input_.TouchDown(point);
      return;
    }
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT)
        input_.TouchUp(at(event.button.x, event.button.y));
      return;
    case SDL_MOUSEMOTION:
      return input_.TouchMove(at(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return input_.Wheel(at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event);
    case SDL_TEXTINPUT:
      composing_ = false;
      return input_.TypeText(event.text.text);
    case SDL_TEXTEDITING:
      // An empty composition means that the input method has finished or given up, and keys count
      // again.
      composing_ = event.edit.text[0] != '\0';
      return input_.Compose(event.edit.text);
    default:
      return;
  }
}

void Window::HandleKey(const SDL_Event& event) {
  if (composing_) return;  // The keys belong to the input method.
  const SDL_Keysym& symbol = event.key.keysym;
  Key key = (symbol.mod & KMOD_CTRL) ? ShortcutKey(symbol.sym) : Key::kNone;
  // Ctrl with a key that is no shortcut falls through to its plain meaning, so Ctrl+Left still
  // moves left. Letters without Ctrl yield kNone and arrive as SDL_TEXTINPUT instead.
  if (key == Key::kNone) key = PlainKey(symbol.sym);
  if (key == Key::kNone) return;
  if (event.type == SDL_KEYUP) return input_.KeyUp(key);
  input_.KeyDown(key, (symbol.mod & KMOD_SHIFT) != 0);
}

// The input method is on only while a node has the focus, and shows its choices beside that node.
void Window::FollowFocus() {
  const Node* focused = input_.FocusedNode();
  // Nothing to do once text input matches the focus, except during composition, when the rectangle
  // is set anew at each poll to follow a moving node.
  if ((focused != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE) && !composing_) return;
  if (!focused) {
    // Cleared by hand, or HandleKey would go on ignoring keys after the focus is lost.
    composing_ = false;
    return SDL_StopTextInput();
  }
  const Rect bounds = focused->BoundsOnScreen();
  // SDL wants the top left corner in the desktop's units, so pixels are divided by the ratio.
  const Vec2 corner = stage_.ScreenToPixel({bounds.x, bounds.Top()}) / pixels_per_unit_;
  const Size size = bounds.GetSize() * (stage_.Density() / pixels_per_unit_);
  const SDL_Rect place{RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(size.width),
                       RoundToInt(size.height)};
  SDL_SetTextInputRect(&place);
  if (!composing_) SDL_StartTextInput();
}

void Window::Render() {
  if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)) presenter_->Present();
  // Also runs while minimised, where nothing is presented that could slow the loop.
  WaitForRefresh();
}

// For where presenting does not wait by itself. It aims a little short, so as not to miss a real
// refresh.
void Window::WaitForRefresh() {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode);
  // Whole milliseconds: 60 Hz gives 16, so after 5 spent the delay is 16 - 5 - 1 = 10. A rate of
  // 0, unknown or from a failed query, counts as 60.
  const uint64_t frame_ms = 1000 / (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate);
  const uint64_t spent_ms = SDL_GetTicks64() - last_present_;
  // The test also keeps the unsigned subtraction from wrapping round when a frame ran long.
  if (spent_ms + 1 < frame_ms) SDL_Delay(static_cast<Uint32>(frame_ms - spent_ms - 1));
  // Read after the delay, so the next frame's time is counted from here.
  last_present_ = SDL_GetTicks64();
}

}  // namespace corvanth
