// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/qt_platform.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "ui/qt/info_box.h"
#include "ui/qt/literal_file_dialog.h"

namespace kn::ui::qt {

namespace {

QString BoxCaption(const QWidget* parent) {
  return parent != nullptr ? parent->windowTitle() : QString("Крестики-нолики");
}

// On the system the game was designed for "*.*" lists every file, one without a dot too;
// in Qt that is "*". The patterns are kept out of sight, so each filter reads as designed.
QString NameFilter(const FileFilter& filter) {
  const QString pattern =
      filter.pattern == "*.*" ? QString("*") : QString::fromStdString(filter.pattern);
  return QString::fromStdString(filter.description) + " (" + pattern + ")";
}

}  // namespace

QWidget* QtErrorBox::ParentOf(const BoxOwner& owner) const {
  QWidget* window = owner.window && window_of_ ? window_of_(*owner.window) : nullptr;
  return window != nullptr ? window : parent_;
}

QString QtErrorBox::CaptionOf(const BoxOwner& owner) const {
  return owner.caption.empty() ? BoxCaption(parent_) : QString::fromStdString(owner.caption);
}

void QtErrorBox::Show(const BoxOwner& owner, const std::string& message) {
  QMessageBox box(QMessageBox::Critical, CaptionOf(owner), QString::fromStdString(message),
                  QMessageBox::Ok, ParentOf(owner));
  box.exec();
}

bool QtErrorBox::Ask(const BoxOwner& owner, const std::string& message) {
  return AskYesNo(owner, QMessageBox::Critical, message);
}

bool QtErrorBox::Confirm(const BoxOwner& owner, const std::string& message) {
  return AskYesNo(owner, QMessageBox::Question, message);
}

// "Нет" is the safe answer, so it is the default and what Esc gives.
bool QtErrorBox::AskYesNo(const BoxOwner& owner, QMessageBox::Icon icon,
                          const std::string& message) {
  QMessageBox box(icon, CaptionOf(owner), QString::fromStdString(message), QMessageBox::NoButton,
                  ParentOf(owner));
  QPushButton* yes = box.addButton("Да", QMessageBox::YesRole);
  QPushButton* no = box.addButton("Нет", QMessageBox::NoRole);
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes;
}

void QtErrorBox::ShowInfo(const BoxOwner& owner, const InfoText& info) {
  InfoBox box(info, ParentOf(owner));
  box.exec();
}

void QtDialogHost::Configure(QFileDialog& qdialog, const FileDialog& dialog) {
  const FileDialog::Settings& settings = dialog.GetSettings();
  qdialog.setWindowTitle(QString::fromStdString(settings.title));
  qdialog.setDirectory(QString::fromStdString(settings.initial_dir));
  QStringList filters;
  for (const FileFilter& filter : settings.filters) filters << NameFilter(filter);
  qdialog.setOption(QFileDialog::HideNameFilterDetails);
  // Qt's own dialog, not the desktop's: it speaks the game's Russian whatever the system's
  // language, and being a window of the program, it blocks the game's window for readers too.
  qdialog.setOption(QFileDialog::DontUseNativeDialog);
  qdialog.setNameFilters(filters);
  qdialog.selectNameFilter(filters.front());
  const bool save = settings.kind == FileDialog::Kind::kSave;
  qdialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  qdialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // A name typed without extension in the save dialog gets ".ini".
  if (!settings.default_ext.empty())
    qdialog.setDefaultSuffix(QString::fromStdString(settings.default_ext).toLower());
  if (!dialog.FileName().empty()) qdialog.selectFile(QString::fromStdString(dialog.FileName()));
}

std::optional<std::string> QtDialogHost::Run(const FileDialog& dialog) {
  LiteralFileDialog qdialog(parent_);
  Configure(qdialog, dialog);
  if (qdialog.exec() != QDialog::Accepted || qdialog.ChosenFile().isEmpty()) return std::nullopt;
  return qdialog.ChosenFile().toStdString();
}

QtLoopDriver::QtLoopDriver(EventLoop& loop) : loop_(loop) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] { loop_.RunDue(); });
  loop_.OnScheduleChanged = [this] { Rearm(); };
  Rearm();
}

void QtLoopDriver::Rearm() {
  const std::optional<std::int64_t> wait = loop_.WaitMs();
  if (!wait) {
    timer_.stop();
    return;
  }
  timer_.start(static_cast<int>(*wait));
}

}  // namespace kn::ui::qt
