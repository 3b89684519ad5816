// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>

#include "ui/application.h"

class QFileDialog;
class QWidget;

namespace kn::ui::qt {

// The error box: a modal message box with its window's caption, owned by that window.
// Information boxes are modal message boxes too, in the window's palette and with the game's
// icon.
class QtErrorBox : public ErrorBox {
 public:
  // The program's window: it owns the boxes of a window that is not open.
  void SetParent(QWidget* parent) { parent_ = parent; }
  // The open window of a form, or nullptr.
  void SetWindows(std::function<QWidget*(const Form&)> window_of) {
    window_of_ = std::move(window_of);
  }
  void Show(const BoxOwner& owner, const std::string& message) override;
  bool Ask(const BoxOwner& owner, const std::string& message) override;
  bool Confirm(const BoxOwner& owner, const std::string& message) override;
  void ShowInfo(const BoxOwner& owner, const InfoText& info) override;

 private:
  bool AskYesNo(const BoxOwner& owner, QMessageBox::Icon icon, const std::string& message);
  QWidget* ParentOf(const BoxOwner& owner) const;
  QString CaptionOf(const BoxOwner& owner) const;

  QWidget* parent_ = nullptr;
  std::function<QWidget*(const Form&)> window_of_;
};

// File dialogs with the game's titles, filters and folder; the remembered name is proposed.
class QtDialogHost : public DialogHost {
 public:
  void SetParent(QWidget* parent) { parent_ = parent; }
  std::optional<std::string> Run(const FileDialog& dialog) override;
  // Gives a Qt dialog the game dialog's title, filters, folder and proposed name.
  static void Configure(QFileDialog& qdialog, const FileDialog& dialog);

 private:
  QWidget* parent_ = nullptr;
};

// Drives the game's event loop from one QTimer, re-armed at the next due tick.
class QtLoopDriver {
 public:
  explicit QtLoopDriver(EventLoop& loop);

 private:
  void Rearm();
  EventLoop& loop_;
  QTimer timer_;
};

}  // namespace kn::ui::qt
