#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "ui/media.h"
#include "ui/qt/qt_media_module.h"

class QWidget;

namespace kn::ui::qt {

// Plays clips in a widget of the window: the window asks, the media backend plays.
class ClipHost {
 public:
  virtual ~ClipHost() = default;
  // Loops the clip over area until StopClip; asking again for the same clip changes nothing.
  virtual void ShowClip(QWidget* area, const std::string& path) = 0;
  virtual void StopClip(QWidget* area) = 0;
};

// The players MP and MP2 and the clips, on Qt Multimedia. The media module is loaded from
// beside the executable on the first file that exists, never before. A file that is missing
// is skipped in silence; one that cannot be played, or a module that cannot be loaded, costs
// one line on stderr for the whole run, and the game goes on without that sound.
class QtMediaBackend : public MediaBackend, public ClipHost {
 public:
  using WarnSink = std::function<void(const std::string& line)>;

  static QString DefaultModulePath();
  // warn gets each diagnostic line; stderr when empty.
  explicit QtMediaBackend(QString module_path = DefaultModulePath(), WarnSink warn = {});
  ~QtMediaBackend() override;

  void Open(const MediaPlayer& player) override;
  void Play(const MediaPlayer& player) override;
  void Stop(const MediaPlayer& player) override;
  void ShowClip(QWidget* area, const std::string& path) override;
  void StopClip(QWidget* area) override;

  // What a player or a clip area is doing, for the tests and for diagnosis.
  bool ModuleLoaded() const { return module_ != nullptr; }
  media_module::Status StatusOf(const MediaPlayer& player) const;
  media_module::Status ClipStatusOf(const QWidget* area) const;
  int ClipLoopsOf(const QWidget* area) const;

 private:
  struct Sound {
    std::unique_ptr<media_module::Channel> channel;
    bool open = false;
  };

  media_module::Module* LoadModule();
  void Tell(const std::string& line) const;
  void Report(const QString& path, const QString& error);

  QString module_path_;
  WarnSink warn_;
  bool load_tried_ = false;
  std::set<QString> reported_;
  std::unique_ptr<media_module::Module> module_;  // before what it made, which goes first
  std::map<const MediaPlayer*, Sound> sounds_;
  std::map<const QWidget*, std::unique_ptr<media_module::Screen>> screens_;
  QObject context_;  // ends the watch on clip areas with this backend
};

}  // namespace kn::ui::qt
