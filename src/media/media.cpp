// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "media/media.h"

#include "media/media_files.h"
#include "ui/data_lookup.h"
#include "ui/scratch.h"

namespace kn::media {
namespace {

bool Exists(const char* path) {
  return ui::DataFileExists(path);
}

constexpr int kThunderInterval = 3000, kRainInterval = 5000;

}  // namespace

Media::Media(ui::Application& app, ui::MenuItem& n7, ui::MenuItem& n8)
    : MP("MP", app.Media()), MP2("MP2", app.Media()), Fon(app.Loop(), "Fon", 1),
      Kontroler(app.Loop(), "Kontroler", 1, true), app_(app), n7_(n7), n8_(n8) {
  Animate.SetVisible(false);
  Fon.OnTimer = [this] { FonTimer(); };
  Kontroler.OnTimer = [this] { KontrolerTimer(); };
}

void Media::AddTo(ui::Form& form) {
  form.Add(Animate);
  for (ui::Component* component : std::initializer_list<ui::Component*>{
           &MP, &MP2, &Animate, &Fon, &Kontroler})
    form.Register(*component);
}

void Media::PlayEffect(const char* path) {
  if (!Exists(path)) return;
  MP.SetFileName(path);
  MP.Open();
  MP.Play();
}

void Media::Silence() {
  if (!Exists(kCpuWav)) return;
  MP.SetFileName(kCpuWav);
  MP.Open();
  MP.Stop();
}

void Media::PlayClickSound(bool cell_empty) {
  if (!Exists(kClickWav) || !Exists(kGongWav)) return;
  PlayEffect(cell_empty ? kClickWav : kGongWav);
}

void Media::ShowVideo(const char* clip) {
  if (n8_.Checked()) Animate.SetVisible(true);
  if (n8_.Checked()) Animate.SetFileName(clip);
  if (n8_.Checked()) Animate.SetActive(true);
}

void Media::HideVideo() {
  Animate.SetVisible(false);
  Animate.SetActive(false);
}

void Media::N7Click() {
  n7_.SetChecked(!n7_.Checked());
  Fon.SetEnabled(n7_.Checked());
}

void Media::FonTimer() {
  app_.Random().Randomize();
  ui::Rnd = app_.Random().Random(15) + 1;
  const bool thunder = ui::Rnd == 1 || ui::Rnd == 5 || ui::Rnd == 10;
  MP2.SetFileName(thunder ? kThunderWav : kRainWav);
  Fon.SetInterval(thunder ? kThunderInterval : kRainInterval);
  MP2.Open();
  MP2.Play();
}

void Media::FilesChanged() {
  app_.Dispatch([this] { KontrolerTimer(); });
}

void Media::KontrolerTimer() {
  n8_.SetEnabled(Exists(kGameOverAvi) && Exists(kYouWinAvi));
  n7_.SetEnabled(Exists(kThunderWav) && Exists(kRainWav));
}

}  // namespace kn::media
