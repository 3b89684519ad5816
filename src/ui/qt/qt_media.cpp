#include "ui/qt/qt_media.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QWidget>
#include <cstdio>

namespace kn::ui::qt {
namespace {

QString PathOf(const std::string& path) {
  return QString::fromStdString(path);
}

bool IsFile(const QString& path) {
  return QFileInfo(path).isFile();
}

}  // namespace

QString QtMediaBackend::DefaultModulePath() {
  return QCoreApplication::applicationDirPath() + "/kn_qt_media";
}

QtMediaBackend::QtMediaBackend(QString module_path, WarnSink warn)
    : module_path_(std::move(module_path)), warn_(std::move(warn)) {}

QtMediaBackend::~QtMediaBackend() {
  screens_.clear();
  sounds_.clear();
  module_.reset();
}

void QtMediaBackend::Tell(const std::string& line) const {
  if (warn_) {
    warn_(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
  }
}

void QtMediaBackend::Report(const QString& path, const QString& error) {
  if (!reported_.insert(path).second) return;
  Tell("krestiki-noliki: cannot play " + path.toStdString() + ": " + error.toStdString());
}

media_module::Module* QtMediaBackend::LoadModule() {
  if (load_tried_) return module_.get();
  load_tried_ = true;
  // Never unloaded: the players it made live until the program ends.
  QLibrary library(module_path_);
  auto factory =
      reinterpret_cast<media_module::Factory>(library.resolve(media_module::kFactoryName));
  if (factory == nullptr) {
    Tell("krestiki-noliki: no sound or video: " + library.errorString().toStdString());
    return nullptr;
  }
  module_.reset(factory(media_module::kVersion, [this](const QString& path, const QString& error) {
    Report(path, error);
  }));
  if (module_ == nullptr)
    Tell("krestiki-noliki: no sound or video: " + module_path_.toStdString() +
         " belongs to another build of the game");
  return module_.get();
}

void QtMediaBackend::Open(const MediaPlayer& player) {
  // Opening closes what the player had, even when the new file turns out to be missing.
  Sound& sound = sounds_[&player];
  sound.open = false;
  if (sound.channel) sound.channel->Stop();
  const QString path = PathOf(player.FileName());
  if (!IsFile(path)) return;
  media_module::Module* module = LoadModule();
  if (module == nullptr) return;
  if (!sound.channel) sound.channel = module->NewChannel();
  sound.channel->Open(path);
  sound.open = true;
}

void QtMediaBackend::Play(const MediaPlayer& player) {
  auto it = sounds_.find(&player);
  if (it != sounds_.end() && it->second.open) it->second.channel->Play();
}

void QtMediaBackend::Stop(const MediaPlayer& player) {
  auto it = sounds_.find(&player);
  if (it != sounds_.end() && it->second.channel) it->second.channel->Stop();
}

void QtMediaBackend::ShowClip(QWidget* area, const std::string& file) {
  const QString path = PathOf(file);
  if (!IsFile(path)) {
    StopClip(area);
    return;
  }
  auto it = screens_.find(area);
  if (it == screens_.end()) {
    media_module::Module* module = LoadModule();
    if (module == nullptr) return;
    it = screens_.emplace(area, module->NewScreen(area)).first;
    QObject::connect(area, &QObject::destroyed, &context_, [this, area] { screens_.erase(area); });
  }
  it->second->Show(path);
}

void QtMediaBackend::StopClip(QWidget* area) {
  auto it = screens_.find(area);
  if (it != screens_.end()) it->second->Stop();
}

media_module::Status QtMediaBackend::StatusOf(const MediaPlayer& player) const {
  auto it = sounds_.find(&player);
  if (it == sounds_.end() || !it->second.channel) return media_module::Status::kIdle;
  return it->second.channel->GetStatus();
}

media_module::Status QtMediaBackend::ClipStatusOf(const QWidget* area) const {
  auto it = screens_.find(area);
  return it == screens_.end() ? media_module::Status::kIdle : it->second->GetStatus();
}

int QtMediaBackend::ClipLoopsOf(const QWidget* area) const {
  auto it = screens_.find(area);
  return it == screens_.end() ? 0 : it->second->Loops();
}

}  // namespace kn::ui::qt
