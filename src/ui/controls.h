// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/component.h"
#include "ui/key_grid.h"

namespace kn::ui {

// 0x00RRGGBB, or a system colour (high bit set) that the view resolves from its palette.
using Color = std::uint32_t;
inline constexpr Color clBlack = 0x000000;
inline constexpr Color clRed = 0xFF0000;
inline constexpr Color clGreen = 0x008000;
inline constexpr Color clBlue = 0x0000FF;
inline constexpr Color clOlive = 0x808000;
inline constexpr Color clWindowText = 0x80000008;
inline constexpr Color clBtnFace = 0x8000000F;
inline constexpr Color clWindow = 0x80000005;  // the background of a list or a chart
inline bool IsSystemColor(Color color) {
  return (color & 0x80000000u) != 0;
}

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool Contains(int x, int y) const {
    return x >= left && x < left + width && y >= top && y < top + height;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Whether a rectangle in a parent of width x height lies wholly beyond its edge, as the
// statistics of the narrow window do: what lies there is neither drawn nor reached.
bool BeyondEdge(const Rect& rect, int width, int height);

struct Font {
  std::string family = "MS Sans Serif";
  int pixel_height = 11;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  friend bool operator==(const Font&, const Font&) = default;
};

class Container;

// A visible component with a place in its parent's stacking order.
class Control : public Component {
 public:
  Control(std::string name, Rect bounds) : Component(std::move(name)), bounds_(bounds) {}

  const Rect& Bounds() const { return bounds_; }
  void SetBounds(const Rect& bounds) { Set(bounds_, bounds); }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { Set(visible_, visible); }
  // Whether a view shows the control: visible, and not wholly outside its parent like the
  // statistics beyond the edge of the narrow window, so that neither the keyboard's focus nor
  // a reader ever reaches it.
  bool Shown() const;
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption) { Set(caption_, caption); }
  const Font& GetFont() const { return font_; }
  void SetFont(const Font& font) { Set(font_, font); }
  // Whether Tab stops at the control though it takes no click, as at a value a reader must be
  // able to reach.
  bool TabStop() const { return tab_stop_; }
  void SetTabStop(bool tab_stop) { Set(tab_stop_, tab_stop); }
  Color FontColor() const { return font_color_; }
  void SetFontColor(Color color) { Set(font_color_, color); }
  Container* Parent() const { return parent_; }

  // A control without a click handler still takes the clicks that land on it.
  void SetOnClick(std::function<void()> handler) { on_click_ = std::move(handler); }
  // The one way in for every input that activates the control: a mouse click, a key, a screen
  // reader's press. The handler runs only while the control takes input, so a cell that the
  // bevel lies over ignores all of them alike.
  void Click();
  // Whether the hit test at the control's centre, inside its window, finds the control itself,
  // while no modal box blocks that window.
  bool TakesInput() const;
  // Whether a modal box is open over the window the control lies in (Form::Blocked).
  bool InBlockedWindow() const;

  // What a screen reader says for the control: its caption, unless its owner describes it.
  std::string AccessibleName() const { return describe_ ? describe_() : caption_; }
  void SetAccessibleName(std::function<std::string()> describe) { describe_ = std::move(describe); }
  // Tells the view that what the describing function says has changed.
  void AccessibleNameChanged() { NotifyChanged(); }
  // News for a screen reader to say at once, wherever the focus is: a new message, a move the
  // player did not make. Said once, even when nothing on screen changes with it.
  void Announce(const std::string& news) { NotifyAnnounced(news); }

 private:
  friend class Container;
  std::function<void()> on_click_;
  std::function<std::string()> describe_;
  Rect bounds_;
  bool visible_ = true;
  bool tab_stop_ = false;
  std::string caption_;
  Font font_;
  Color font_color_ = clWindowText;
  Container* parent_ = nullptr;
};

// Holds child controls in stacking order: the last child lies in front.
class Container : public Control {
 public:
  using Control::Control;

  void Add(Control& child);
  const std::vector<Control*>& Children() const { return children_; }
  void BringToFront(Control& child);
  void SendToBack(Control& child);
  // Index in the stacking order, 0 at the back.
  int StackIndex(const Control& child) const;
  // The visible control in front at a point in this container's coordinates.
  virtual Control* ControlAt(int x, int y) const;

  // Told when the stacking order changes.
  std::function<void()> OnStackingChanged;

 private:
  std::vector<Control*> children_;
};

// A flat button's outline, one pixel at its edge, so that the cells of an empty board show
// where they lie: a line of the look's own, which changes no colour or caption of the game.
inline constexpr Color kFlatButtonOutline = 0xA0A0A0;

class SpeedButton : public Control {
 public:
  using Control::Control;
  bool Flat() const { return flat_; }
  void SetFlat(bool flat) { Set(flat_, flat); }

 private:
  bool flat_ = true;
};

class Panel : public Control {
 public:
  using Control::Control;
};

class Bevel : public Control {
 public:
  using Control::Control;
};

class Label : public Control {
 public:
  using Control::Control;
};

class GroupBox : public Container {
 public:
  using Container::Container;
};

class NotebookPage : public Container {
 public:
  using Container::Container;
};

// Pages are its children; one is shown at a time.
class TabbedNotebook : public Container {
 public:
  using Container::Container;
  int PageIndex() const { return page_index_; }
  void SetPageIndex(int index) {
    if (index == page_index_) return;
    page_index_ = index;
    NotifyChanged();
    if (OnChange) OnChange();
  }
  // Told when another page is shown.
  std::function<void()> OnChange;
  // Only the page shown takes clicks.
  Control* ControlAt(int x, int y) const override;

 private:
  int page_index_ = 0;
};

struct StatusPanel {
  StatusPanel(std::string panel_text, int panel_width)
      : text(std::move(panel_text)), width(panel_width) {}
  std::string text;
  int width = 0;
  // The whole message where the panel says less ("Прежняя статистика сохранена" for where it
  // was kept): the pointer shows it, and a reader hears it instead of the text.
  std::string detail;
  friend bool operator==(const StatusPanel&, const StatusPanel&) = default;
};

// Docked to the bottom edge of the form; its bounds follow the form's client size.
class StatusBar : public Control {
 public:
  static constexpr int kHeight = 19;
  StatusBar(std::string name, std::vector<StatusPanel> panels);
  const std::vector<StatusPanel>& Panels() const { return panels_; }
  const std::string& PanelText(int index) const { return panels_.at(index).text; }
  // How many panels the bar shows: not those that start beyond its right end (the narrow
  // window's), which are neither drawn nor heard.
  int ShownPanelCount() const;
  void SetPanelText(int index, const std::string& text, const std::string& detail = {});

 private:
  std::vector<StatusPanel> panels_;
};

class MenuItem : public Component {
 public:
  explicit MenuItem(std::string name, std::string caption = {})
      : Component(std::move(name)), caption_(std::move(caption)) {}

  const std::string& Caption() const { return caption_; }
  bool IsSeparator() const { return caption_ == "-"; }
  bool Checked() const { return checked_; }
  void SetChecked(bool checked) { Set(checked_, checked); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { Set(enabled_, enabled); }
  // The key that chooses the item, in portable text ("Ctrl+Shift+S"), shown beside the caption.
  const std::string& ShortCut() const { return shortcut_; }
  void SetShortCut(const std::string& shortcut) { Set(shortcut_, shortcut); }
  void Add(MenuItem& item) { items_.push_back(&item); }
  const std::vector<MenuItem*>& Items() const { return items_; }

  std::function<void()> OnClick;

 private:
  std::string caption_;
  std::string shortcut_;
  bool checked_ = false;
  bool enabled_ = true;
  std::vector<MenuItem*> items_;
};

// The window. Its bounds are the client area below the menu bar; the outer sizes that the
// game sets include a frame of kFrameWidth x kFrameHeight.
class Form : public Container {
 public:
  static constexpr int kFrameWidth = 8;
  static constexpr int kFrameHeight = 35;

  Form(std::string name, int client_width, int client_height);

  void SetOuterWidth(int width) { SetClientSize(width - kFrameWidth, Bounds().height); }
  void SetOuterHeight(int height) { SetClientSize(Bounds().width, height - kFrameHeight); }
  void SetClientSize(int width, int height);
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }
  MenuItem& MainMenu() { return main_menu_; }
  // Closing the window ends the program.
  void Close() {
    closed_ = true;
    if (OnClose) OnClose();
  }
  bool Closed() const { return closed_; }
  // Whether Escape closes the window, as it does a dialog's; such a window hides when closed.
  bool EscapeHides() const { return escape_hides_; }
  void SetEscapeHides(bool hides) { escape_hides_ = hides; }
  std::function<void()> OnClose;
  // Told after the client size changed, so that a window that may be resized can lay out.
  std::function<void()> OnResize;

  // Status bars dock to the bottom edge in the order added, the first one lowest.
  void Dock(StatusBar& bar);
  void Realign();

  // Whether a modal box or dialog is open over the window (ModalBlock): the window then takes
  // no click, no key and no reader's press.
  bool Blocked() const { return blocked_ > 0; }

  // The controls that the keyboard plays as a grid, if the window has such a grid.
  void SetKeyGrid(const KeyGrid& grid) { key_grid_ = grid; }
  const KeyGrid* GetKeyGrid() const { return key_grid_ ? &*key_grid_ : nullptr; }

  // Every named component, for lookups by design name.
  void Register(Component& component) { components_[component.Name()] = &component; }
  Component* FindComponent(const std::string& name) const;

 private:
  friend class ModalBlock;
  // Views hear of it when the first box opens and when the last one closes.
  void ChangeBlocks(int by);

  int tag_ = 0;
  int blocked_ = 0;  // the boxes open over the window: one may open another
  bool closed_ = false;
  bool escape_hides_ = false;
  MenuItem main_menu_{"MainMenu1"};
  std::vector<StatusBar*> docked_;
  std::optional<KeyGrid> key_grid_;
  std::map<std::string, Component*> components_;
};

}  // namespace kn::ui
