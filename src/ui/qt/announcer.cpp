// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/qt/announcer.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>

namespace kn::ui::qt {
namespace {

// Enough for every piece of news of a game's last turn and the next game's start.
constexpr std::size_t kNoticesKept = 8;

class AccessibleNotice : public QAccessibleObject {
 public:
  explicit AccessibleNotice(Notice* notice) : QAccessibleObject(notice), notice_(notice) {}

  QAccessible::Role role() const override { return QAccessible::Notification; }
  QString text(QAccessible::Text t) const override {
    // Only the name carries the news; a description, value or help text comes back empty.
    return t == QAccessible::Name ? notice_->Text() : QString();
  }
  QAccessible::State state() const override { return {}; }
  QAccessibleInterface* parent() const override {
    // A notice's QObject parent is its announcer, so this leads to the AccessibleAnnouncer that
    // lists it.
    return QAccessible::queryAccessibleInterface(notice_->parent());
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

 private:
  Notice* notice_;
};

class AccessibleAnnouncer : public QAccessibleWidget {
 public:
  explicit AccessibleAnnouncer(Announcer* announcer)
      : QAccessibleWidget(announcer, QAccessible::StatusBar), announcer_(announcer) {}

  // The children are the kept notices, which are plain objects and not widgets, so
  // QAccessibleWidget's own child lookup would not find them. These three methods must agree on
  // the order of Notices().
  int childCount() const override { return static_cast<int>(announcer_->Notices().size()); }
  QAccessibleInterface* child(int index) const override {
    const auto& notices = announcer_->Notices();
    if (index < 0 || index >= static_cast<int>(notices.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(notices[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto& notices = announcer_->Notices();
    // Matched by the object behind the interface. A null child, or a notice already dropped from
    // the deque, gives -1.
    for (std::size_t i = 0; i < notices.size(); ++i)
      if (child != nullptr && child->object() == notices[i]) return static_cast<int>(i);
    return -1;
  }

 private:
  Announcer* announcer_;
};

QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
  if (auto* notice = dynamic_cast<Notice*>(object)) return new AccessibleNotice(notice);
  if (auto* announcer = dynamic_cast<Announcer*>(object)) return new AccessibleAnnouncer(announcer);
  return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  // Runs with the first announcer, before any notice can exist, so no notice is ever asked about
  // without the factory.
  static const bool installed = [] {
    QAccessible::installFactory(MakeAccessible);
    return true;
  }();
  (void)installed;
  hide();
}

void Announcer::Say(const QString& news) {
  // The announcer is the QObject parent, so notices still kept when it goes are deleted with it.
  auto* notice = new Notice(news, this);
  // Listed before the events go out, so that a reader answering them at once finds the notice
  // among the children.
  notices_.push_back(notice);
  QAccessibleEvent created(notice, QAccessible::ObjectCreated);
  QAccessible::updateAccessibility(&created);
  QAccessibleEvent shown(notice, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
  // The ninth piece of news pushes out the first.
  while (notices_.size() > kNoticesKept) {
    Notice* oldest = notices_.front();
    // Off the list first, so that no lookup returns it any more; deleted last, because the event
    // still refers to the object.
    notices_.pop_front();
    QAccessibleEvent gone(oldest, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    delete oldest;
  }
}

}  // namespace kn::ui::qt
