// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/web/web_window.h"

#include <emscripten/emscripten.h>

#include <algorithm>

#include "ui/accessible_tree.h"
#include "ui/input_controls.h"
#include "ui/media.h"
#include "ui/view_binding.h"
#include "ui/web/canvas_painter.h"
#include "ui/web/key_map.h"
#include "ui/web/web_media.h"

namespace kn::ui::web {
namespace {

// Joins a model Form to a canvas window of the page, in both directions. Changes in the model
// reach Redraw through the bindings, which only asks the page for a frame; the page then calls
// kn_draw, and Draw paints the canvas and sends the reader's tree. The page's input enters through
// the kn_ functions at the end, which find the WebWindow by its number in the shared list and pass
// the event on. A window takes its number before the page opens it and gives it up after the page
// closes it.
EM_JS(void, PageOpenWindow, (int window, int main), { Module.knPage.openWindow(window, !!main); });
EM_JS(void, PageCloseWindow, (int window), { Module.knPage.closeWindow(window); });
// Sizes the window's canvas and answers its scale: canvas pixels per model pixel.
EM_JS(double, PageFrame, (int window, const char* caption, int shown, int width, int height), {
  return Module.knPage.window(window).frame(UTF8ToString(caption), !!shown, width, height);
});
EM_JS(void, PageRequestFrame, (int window), { Module.knPage.window(window).requestFrame(); });
EM_JS(void, PageAnnounce, (const char* news), { Module.knPage.announce(UTF8ToString(news)); });
EM_JS(void, PageTip, (int window, const char* tip),
      { Module.knPage.window(window).tip(UTF8ToString(tip)); });
EM_JS(void, PageCursor, (int waiting), { Module.knPage.cursor(!!waiting); });
// The pointers arrive as byte addresses, while HEAP32 is indexed by four-byte integers: address
// 1000 is element 250.
EM_JS(void, PageViewport, (int* width, int* height), {
  const size = Module.knPage.viewport();
  HEAP32[width >> 2] = size.width;
  HEAP32[height >> 2] = size.height;
});

// A window's number is its index here. Closed windows leave a null behind instead of being erased,
// so the numbers the page holds for the others stay right.
std::vector<WebWindow*> numbered;

// The first free place is used again before the list grows: with {A, null, C} the new window is 1,
// with {A, B} it is 2.
int TakeNumber(WebWindow* window) {
  const auto free = std::find(numbered.begin(), numbered.end(), nullptr);
  if (free != numbered.end()) {
    *free = window;
    return static_cast<int>(free - numbered.begin());
  }
  numbered.push_back(window);
  return static_cast<int>(numbered.size()) - 1;
}

}  // namespace

WebWindow::WebWindow(Application& app, Form& form, bool main)
    : app_(app),
      form_(form),
      number_(TakeNumber(this)),
      keyboard_(form, app),
      pointer_(form, app, keyboard_,
               [this](const TabbedNotebook& notebook) { return TabRowsOf(notebook, measures_); }),
      tree_(number_, form) {
  PageOpenWindow(number_, main);
  // BindTree binds what is inside the form but not the form itself, which therefore gets a binding
  // of its own next.
  BindTree(form_);
  bindings_.push_back(std::make_unique<ViewBinding>(
      form_, [this] { Redraw(); }, [](const std::string& news) { PageAnnounce(news.c_str()); }));
  bindings_.push_back(std::make_unique<ViewBinding>(
      app_, [this] { PageCursor(app_.GetCursor() == Cursor::kHourGlass); }));
  if (!main) form_.OnClose = [this] { form_.SetVisible(false); };
}

WebWindow::~WebWindow() {
  // These handlers and the bindings capture this, so they go first; a change in the model must not
  // ask for a frame of a window that the page has closed.
  for (Container* container : containers_) container->OnStackingChanged = nullptr;
  bindings_.clear();
  PageCloseWindow(number_);
  numbered[number_] = nullptr;
}

// Null for a number out of range and for a closed window's place alike.
WebWindow* WebWindow::Numbered(int number) {
  return number >= 0 && number < static_cast<int>(numbered.size()) ? numbered[number] : nullptr;
}

// Goes down the whole tree of controls. Each container is remembered, so that the destructor can
// take its stacking handler back.
void WebWindow::BindTree(Container& container) {
  containers_.push_back(&container);
  container.OnStackingChanged = [this] { Redraw(); };
  for (Control* child : container.Children()) {
    // Null for a control that is not a clip; the callback below then only redraws.
    const auto* clip = dynamic_cast<const Animate*>(child);
    bindings_.push_back(std::make_unique<ViewBinding>(
        *child,
        [this, clip] {
          if (clip != nullptr) SyncClip(number_, *clip);
          Redraw();
        },
        [](const std::string& news) { PageAnnounce(news.c_str()); }));
    if (auto* inner = dynamic_cast<Container*>(child)) BindTree(*inner);
  }
}

void WebWindow::Redraw() {
  PageRequestFrame(number_);
}

void WebWindow::Draw() {
  const Rect& size = form_.Bounds();
  // The page is told even of a hidden form, or it would not learn that it is hidden. The scale it
  // answers has to be set before Present and the painter measure anything.
  measures_.SetScale(
      PageFrame(number_, form_.Caption().c_str(), form_.Visible(), size.width, size.height));
  if (!form_.Visible()) return;
  const Marks marks{pointer_.Hovered(), pointer_.Pressed(),
                    has_focus_ ? keyboard_.Framed() : nullptr};
  CanvasPainter(number_, measures_).Paint(Present(form_, marks, measures_, fitter_));
  tree_.Send(has_focus_ ? keyboard_.ReaderFocus() : nullptr, measures_);
}

int WebWindow::Key(const KeyPress& key) {
  // A key the keyboard did not take changes nothing drawn here, so it asks for no frame.
  const KeyOutcome outcome = keyboard_.KeyDown(key);
  if (outcome == KeyOutcome::kTaken) Redraw();
  return outcome == KeyOutcome::kTaken ? 0 : outcome == KeyOutcome::kNotMine ? 1 : 2;
}

void WebWindow::Pointer(PointerEvent event, Point at) {
  switch (event) {
    case PointerEvent::kMove: {
      // Moves come often, so a frame is asked for only when Move reports a change; the early
      // return skips the Redraw that the other events share.
      if (pointer_.Move(at)) Redraw();
      std::string tip;
      if (const Control* over = form_.ControlAt(at.x, at.y))
        tip = PointerTip(form_, at, *measures_.In(over->GetFont()));
      PageTip(number_, tip.c_str());
      return;
    }
    case PointerEvent::kPress:
      // The pointer is brought to the place first, so that a press with no move before it still
      // acts on what lies under it.
      pointer_.Move(at);
      pointer_.Press(at);
      break;
    case PointerEvent::kRelease:
      pointer_.Release(at);
      break;
    case PointerEvent::kLeave:
      pointer_.Leave();
      PageTip(number_, "");
      break;
  }
  Redraw();
}

void WebWindow::Focused(bool has_focus) {
  has_focus_ = has_focus;
  Redraw();
}

void WebWindow::Act(int node) {
  // A number that names no control does nothing but redraw. Otherwise the keyboard hears of the
  // press before the action runs.
  if (Control* control = tree_.Node(node)) {
    keyboard_.Pressed(control);
    DoDefaultAction(*control, app_);
  }
  Redraw();
}

void WebWindow::Choose(int node, int index) {
  // The cast gives null both for a missing node and for a control of another kind.
  auto* list = dynamic_cast<ComboBox*>(tree_.Node(node));
  if (list == nullptr || list->InBlockedWindow()) return;
  keyboard_.Pressed(list);
  app_.Dispatch([list, index] { list->Choose(index); });
  Redraw();
}

std::string WebWindow::TableRows(int node, int first, int count) const {
  const auto* table = dynamic_cast<const Grid*>(tree_.Node(node));
  return table != nullptr ? RowsOf(*table, first, count) : std::string();
}

void WebWindow::Close() {
  // A blocked form ignores the page's close.
  if (!form_.Blocked()) app_.Dispatch([this] { form_.Close(); });
}

OpenWhenShown::OpenWhenShown(Application& app, Form& form, int least_width, int least_height)
    : watch_(form, [this, &app, &form, least_width, least_height] {
        int width = 0, height = 0;
        PageViewport(&width, &height);
        const Rect& design = form.Bounds();
        // For a design 800 wide and a least width of 500, a page of 600 gives 600, one of 1200
        // gives 800 and one of 300 gives 500. The inner max keeps the upper bound from falling
        // below the lower, which std::clamp requires.
        form.SetClientSize(std::clamp(width, least_width, std::max(design.width, least_width)),
                           std::clamp(height, least_height, std::max(design.height, least_height)));
        window_ = std::make_unique<WebWindow>(app, form, false);
      }) {}

}  // namespace kn::ui::web

// What the page calls: each a window by its number.
namespace {

using kn::ui::web::WebWindow;

// The text of a key passes through this buffer: kn_key_code gives its address, and kn_key reads
// it, so it must be filled before kn_key is called. It holds 31 bytes and the terminator.
char key_code[32];

// A call for a number without a window is silently dropped, so a late event from the page does no
// harm to the caller.
template <typename Call>
void WithWindow(int number, Call call) {
  if (WebWindow* window = WebWindow::Numbered(number)) call(*window);
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* kn_key_code() {
  return key_code;
}

EMSCRIPTEN_KEEPALIVE int kn_key(int window, unsigned modifiers, int repeat) {
  // Without such a window the key stays the page's own.
  int outcome = 1;
  WithWindow(window, [&](WebWindow& w) {
    outcome = w.Key(kn::ui::web::KeyOf(key_code, modifiers, repeat != 0));
  });
  return outcome;
}

EMSCRIPTEN_KEEPALIVE void kn_draw(int window) {
  WithWindow(window, [](WebWindow& w) { w.Draw(); });
}

// The event's number follows the order of PointerEvent: 0 press, 1 move, 2 release, 3 leave.
EMSCRIPTEN_KEEPALIVE void kn_pointer(int window, int event, int x, int y) {
  WithWindow(window, [&](WebWindow& w) {
    w.Pointer(static_cast<WebWindow::PointerEvent>(event), {x, y});
  });
}

EMSCRIPTEN_KEEPALIVE void kn_focus(int window, int has_focus) {
  WithWindow(window, [&](WebWindow& w) { w.Focused(has_focus != 0); });
}

EMSCRIPTEN_KEEPALIVE void kn_act(int window, int node) {
  WithWindow(window, [&](WebWindow& w) { w.Act(node); });
}

EMSCRIPTEN_KEEPALIVE void kn_choose(int window, int node, int index) {
  WithWindow(window, [&](WebWindow& w) { w.Choose(node, index); });
}

// The rows of a table that the page shows, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* kn_table_rows(int window, int node, int first, int count) {
  // Static, so that the returned pointer outlives the call. It is cleared first, or an unknown
  // window would get the rows of the call before.
  static std::string rows;
  rows.clear();
  WithWindow(window, [&](WebWindow& w) { rows = w.TableRows(node, first, count); });
  return rows.c_str();
}

EMSCRIPTEN_KEEPALIVE void kn_close(int window) {
  WithWindow(window, [](WebWindow& w) { w.Close(); });
}
}
