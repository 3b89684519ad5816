// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The media module: sound players and looping clips on Qt Multimedia (GStreamer). Built as a
// shared module beside the executable and loaded on the game's media thread.

#include "ui/qt/qt_media_module.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <map>
#include <type_traits>

namespace kn::ui::qt::media_module {
namespace {

// A sound server or an ALSA playback device: with neither there is nothing to hear.
bool SoundOutputExists() {
#ifdef Q_OS_LINUX
  if (qEnvironmentVariableIsSet("PULSE_SERVER")) return true;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() &&
      (QFileInfo::exists(runtime + "/pulse/native") || QFileInfo::exists(runtime + "/pipewire-0")))
    return true;
  if (QFileInfo::exists("/run/pulse/native")) return true;
  return !QDir("/dev/snd").entryList({"pcmC*p"}, QDir::System).isEmpty();
#else
  return true;
#endif
}

QtMessageHandler previous_handler = nullptr;

// Without a sound server Qt's own device list says so on every start, and the first clip
// says that its frames are converted without a graphics context: no news here.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("PulseAudioService:")) ||
      message.contains(QLatin1String("No RHI backend")))
    return;
  previous_handler(type, context, message);
}

// Runs before GStreamer starts. Where no sound device exists, sounds go to GStreamer's fake
// audio sink, which keeps time like a real one: they play silently, and the automatic sink
// does not probe for absent servers and cards and fill stderr with their complaints. What
// the user has set in the environment wins.
void PrepareEnvironment() {
  if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
  // A clip's frames become pictures on the media thread. Qt would do that through an OpenGL
  // context of that thread's own, whose start can outlast the time the video sink waits for
  // a frame to be taken, and the clip then fails. The window draws no OpenGL, so frames are
  // converted by the processor, as the window's widgets are drawn.
  QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
  previous_handler = qInstallMessageHandler(QuietHandler);
  if (!SoundOutputExists() && !qEnvironmentVariableIsSet("GST_PLUGIN_FEATURE_RANK"))
    qputenv("GST_PLUGIN_FEATURE_RANK", "fakeaudiosink:MAX");
}

// An ended sound that has been opened again, and so rewound, is ready, not ended.
Status StatusOf(const QMediaPlayer& player, bool played) {
  switch (player.mediaStatus()) {
    case QMediaPlayer::EndOfMedia:
      return played ? Status::kEnded : Status::kIdle;
    case QMediaPlayer::InvalidMedia:
      return Status::kFailed;
    case QMediaPlayer::NoMedia:
      return Status::kIdle;
    default:
      break;
  }
  if (player.playbackState() == QMediaPlayer::PlayingState) return Status::kPlaying;
  if (player.mediaStatus() == QMediaPlayer::LoadingMedia) return Status::kLoading;
  return Status::kIdle;
}

// What a file looked like when it was opened: a broken file is tried again only once it
// has changed.
struct FileStamp {
  qint64 size = -1;
  QDateTime modified;
  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const QString& path) {
  const QFileInfo info(path);
  return {info.size(), info.lastModified()};
}

// A player that keeps one pipeline for each file it has opened, since the game plays the
// same few files over and over: opening one again only rewinds it. Of a file that cannot be
// played it keeps the failure, so that the file is neither reported nor tried again, and
// above all never stopped, which can take the media system a second, until it changes.
class PooledPlayer final : public Player {
 public:
  PooledPlayer(bool clip, Observer observer, Report report)
      : clip_(clip), observer_(std::move(observer)), report_(std::move(report)) {}

  void Open(const QString& path) override {
    Halt();
    active_ = &EntryFor(path);
    active_->played = false;
    Changed();
  }
  void Close() override {
    Halt();
    active_ = nullptr;
    Changed();
  }
  void Play() override {
    if (active_ == nullptr || active_->failed) return;
    active_->played = true;
    active_->fresh = false;
    active_->last_position = 0;
    active_->player->play();
  }
  void Stop() override { Halt(); }
  Status GetStatus() const override {
    if (active_ == nullptr) return Status::kIdle;
    return active_->failed ? Status::kFailed : StatusOf(*active_->player, active_->played);
  }

 private:
  struct Entry {
    QString path;
    FileStamp stamp;
    std::unique_ptr<QAudioOutput> output;  // output and sink before the player, which
    std::unique_ptr<QVideoSink> sink;      // must go first
    std::unique_ptr<QMediaPlayer> player;
    bool fresh = true;  // never played: it is at its start
    bool failed = false;
    bool played = false;
    qint64 last_position = 0;
  };

  void Changed() {
    if (observer_.changed) observer_.changed();
  }

  // Stopping takes a player back to its start.
  void Halt() {
    if (active_ == nullptr || active_->failed || active_->fresh) return;
    active_->player->stop();
  }

  Entry& EntryFor(const QString& path) {
    auto it = entries_.find(path);
    if (it != entries_.end() && (!it->second->failed || it->second->stamp == StampOf(path)))
      return *it->second;
    if (it != entries_.end()) entries_.erase(it);
    auto entry = std::make_unique<Entry>();
    entry->path = path;
    entry->stamp = StampOf(path);
    entry->player = std::make_unique<QMediaPlayer>();
    Wire(*entry);
    entry->player->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    return *entries_.emplace(path, std::move(entry)).first->second;
  }

  void Wire(Entry& entry) {
    QMediaPlayer* player = entry.player.get();
    if (clip_) {
      entry.sink = std::make_unique<QVideoSink>();
      player->setVideoSink(entry.sink.get());
      player->setLoops(QMediaPlayer::Infinite);
      // Each frame becomes a picture where the sink hands it over, never on the window's thread.
      QObject::connect(
          entry.sink.get(), &QVideoSink::videoFrameChanged, entry.sink.get(),
          [frame = observer_.frame](const QVideoFrame& video) {
            if (video.isValid() && frame) frame(video.toImage());
          },
          Qt::DirectConnection);
      QObject::connect(player, &QMediaPlayer::positionChanged, player, [this, &entry](qint64 at) {
        // Back near the start after a run: one loop done.
        if (at < entry.last_position / 2 && &entry == active_ && observer_.looped)
          observer_.looped();
        entry.last_position = at;
      });
    } else {
      entry.output = std::make_unique<QAudioOutput>();
      player->setAudioOutput(entry.output.get());
    }
    QObject::connect(player, &QMediaPlayer::errorOccurred, player,
                     [this, &entry](QMediaPlayer::Error, const QString& error) {
                       if (entry.failed) return;
                       entry.failed = true;
                       report_(entry.path, error);
                       if (&entry == active_) Changed();
                     });
    auto changed = [this, &entry] {
      if (&entry == active_) Changed();
    };
    QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player, changed);
    QObject::connect(player, &QMediaPlayer::playbackStateChanged, player, changed);
  }

  bool clip_;
  Observer observer_;
  Report report_;
  std::map<QString, std::unique_ptr<Entry>> entries_;
  Entry* active_ = nullptr;
};

class QtMultimediaModule final : public Module {
 public:
  explicit QtMultimediaModule(Report report) : report_(std::move(report)) {}
  void Prepare() override {
    // Making a player with its output starts GStreamer, reads (or builds) its registry and
    // loads the plugins every sound needs.
    QAudioOutput output;
    QMediaPlayer player;
    player.setAudioOutput(&output);
  }
  std::unique_ptr<Player> NewSound(Observer observer) override {
    return std::make_unique<PooledPlayer>(false, std::move(observer), report_);
  }
  std::unique_ptr<Player> NewClip(Observer observer) override {
    return std::make_unique<PooledPlayer>(true, std::move(observer), report_);
  }

 private:
  Report report_;
};

}  // namespace
}  // namespace kn::ui::qt::media_module

extern "C" Q_DECL_EXPORT kn::ui::qt::media_module::Module* kn_qt_media_create(
    int version, kn::ui::qt::media_module::Report report) {
  using namespace kn::ui::qt::media_module;
  static_assert(std::is_same_v<decltype(&kn_qt_media_create), Factory>);
  if (version != kVersion) return nullptr;
  static const bool prepared = (PrepareEnvironment(), true);
  (void)prepared;
  return new QtMultimediaModule(std::move(report));
}
