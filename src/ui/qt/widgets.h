// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWidget>
#include <vector>

#include "ui/controls.h"
#include "ui/presentation.h"
#include "ui/qt/control_widget.h"

namespace kn::ui::qt {

QColor ToQColor(Color color, const QPalette& palette);
QFont ToQFont(const Font& font);
// The narrow window holds the whole menu bar on one line, on a plain face: the desktop style
// would underline each title on its own, a faint broken line.
void MakeMenuBarPlain(QMenuBar* bar);

// A flat speed button: a plain face while flat, a raised bevel otherwise; a frame under the
// pointer while it takes input. A caption wider than the button, such as a draw's "Ничья",
// is drawn at the size the model fits it to (ui/presentation.h).
class CellButton : public QAbstractButton, public ControlWidget {
 public:
  CellButton(Control& control, Dispatcher& dispatcher, QWidget* parent);
  // What the face shows: the cell's caption, as the model presents it.
  QString Face() const { return QString::fromStdString(Model().Caption()); }
  // Whether the pointer is over this button, asked again when something may have moved in
  // front of it or away: enter and leave events come only when the pointer moves.
  void RefreshHover();
  bool Hovered() const { return hovered_; }

 protected:
  // The face, not the button's text: Qt would tell readers of every blink of the end-of-game
  // display, and a reader hears what the cell holds, not the blink.
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  bool hovered_ = false;
  CaptionFitter fitter_;
};

// A bevel frame. It takes the mouse presses that land on it, so lying in front of the
// board it locks the board.
class BevelFrame : public QWidget {
 public:
  BevelFrame(const Control& bevel, QWidget* parent) : QWidget(parent), bevel_(bevel) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }

 private:
  const Control& bevel_;
};

// A raised panel with centred text that a click activates (the keys are the model's).
class ClickPanel : public QLabel, public ControlWidget {
 public:
  ClickPanel(Control& control, Dispatcher& dispatcher, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// A text in the window. One that Tab stops at, a statistics value, shows a frame around its
// text while the keyboard is on it: the label reaches beyond its text by the frame and a gap,
// the text staying where the design puts it.
class TextLabel : public QLabel {
 public:
  explicit TextLabel(QWidget* parent) : QLabel(parent) {}
  void SetTabStop(bool tab_stop);
  // Puts the text where the model lays it out, the frame's room around it.
  void Place(const Label& label);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A status bar of fixed-width sunken panels, where the model lays them out.
class StatusBarWidget : public QWidget {
 public:
  StatusBarWidget(const StatusBar& bar, QWidget* parent) : QWidget(parent), bar_(bar) {}
  // Told when the panels' texts change.
  void PanelsChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const StatusBar& bar_;
};

// A group box drawn as the game's own platform draws it (ui/presentation.h): an etched frame
// whose top line runs through the middle of the caption. A QGroupBox still, for a reader.
class GroupBoxWidget : public QGroupBox {
 public:
  GroupBoxWidget(const GroupBox& group, QWidget* parent) : QGroupBox(parent), group_(group) {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const GroupBox& group_;
};

}  // namespace kn::ui::qt
