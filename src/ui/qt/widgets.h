#pragma once

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabBar>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/controls.h"

namespace kn::ui::qt {

QColor ToQColor(Color color, const QPalette& palette);
QFont ToQFont(const Font& font);
// Four level tabs share less than 200 px: narrower margins and a smaller face keep all
// of them in view.
void MakeTabsCompact(QTabBar* bar);
// The narrow window's menu bar must hold all its titles on one line.
void MakeMenuBarCompact(QMenuBar* bar);

// A flat speed button: a plain face while flat, a raised bevel otherwise.
class CellButton : public QAbstractButton {
 public:
  explicit CellButton(QWidget* parent) : QAbstractButton(parent) {}
  void SetFlat(bool flat);
  void SetTextColor(const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  bool flat_ = true;
  bool hovered_ = false;
  QColor text_color_;
};

// A bevel frame. It takes the mouse presses that land on it, so lying in front of the
// board it locks the board.
class BevelFrame : public QWidget {
 public:
  explicit BevelFrame(QWidget* parent) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
};

// A raised panel with centred text that reports clicks.
class ClickPanel : public QLabel {
 public:
  explicit ClickPanel(QWidget* parent);
  std::function<void()> clicked;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// A status bar of fixed-width sunken panels.
class StatusBarWidget : public QWidget {
 public:
  explicit StatusBarWidget(QWidget* parent) : QWidget(parent) {}
  void SetPanels(const std::vector<StatusPanel>& panels);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<StatusPanel> panels_;
};

}  // namespace kn::ui::qt
