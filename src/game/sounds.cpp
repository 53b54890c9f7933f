// Sound effects and the background music: the sound folder loaded once at start, the effect
// lists' previews, the two menu switches, and what plays through the wave-sound call (from
// memory) and what through the media player (from its file).
#include <algorithm>

#include "game/main_form.h"
#include "game/options_form.h"
#include "game/program.h"
#include "game/sound_images.h"
#include "game/sound_player.h"
#include "platform/catalogue.h"
#include "platform/files.h"

namespace ruzoror::game {

using namespace platform;

namespace {

constexpr const char* SoundMasks = "*.wav;*.mp3;*.music";

bool contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// The names of a sound or music folder as the game shows them, with the files on disk beside
// them. The program's folder must be there (a missing one is an error the player is told about);
// the user's own, read first where the program folder is read-only, may be missing. A name in
// both is listed once, with the user's file.
void ListSoundFolders(const std::vector<std::string>& folders, std::vector<std::string>& texts,
                      std::vector<std::string>& files) {
  const std::string& programFolder = folders.back();
  if (!folderExists(programFolder))
    throw FileError(programFolder, i18n("Cannot open folder %1", programFolder));
  std::vector<std::pair<std::string, std::string>> found;  // name, path
  for (const std::string& folder : folders) {
    for (const std::string& name : listIgnoringCase(folder, SoundMasks)) {
      const bool listed = std::any_of(found.begin(), found.end(), [&](const auto& entry) {
        return equalsIgnoringCase(entry.first, name);
      });
      if (!listed) found.emplace_back(name, folder + name);
    }
  }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return lessIgnoringCase(a.first, b.first);
  });
  texts.clear();
  files.clear();
  for (const auto& [name, path] : found) {
    texts.push_back(textFromFileName(name));
    files.push_back(path);
  }
}

// The file of `name` in the first of `folders` that holds it, ignoring case; empty when none.
std::string FindInFolders(const std::vector<std::string>& folders, const std::string& name) {
  for (const std::string& folder : folders) {
    std::string path = findIgnoringCase(folder, name);
    if (!path.empty()) return path;
  }
  return {};
}

}  // namespace

// --- the options dialog's part --------------------------------------------------------------

std::string Tfo::MusicFolder() const {
  return resolveIgnoringCase(program_.ProgramDir, "music/");
}

void Tfo::FormCreate() {
  // Until the music folder is read, the list is empty; it stays so without the folder.
  music.Items.clear();
  SoundLibrary& sounds = Sounds();
  std::vector<std::string> names, files;
  ListSoundFolders(program_.ReadDirs("music/"), names, files);
  music.Items.assign(1, NoSoundName());
  music.Items.insert(music.Items.end(), names.begin(), names.end());

  const std::vector<std::string> soundFolders = program_.ReadDirs("sound/");
  ListSoundFolders(soundFolders, sounds.wavlist, sounds.wavFiles);
  // The images never move once read: the wave-sound call plays them in place, and an entry read
  // later changes only its own string.
  sounds.SoundData.assign(sounds.wavFiles.size() + 1, std::string());
  sounds.Refusals.assign(sounds.wavFiles.size(), std::string());
  sounds.Read.assign(sounds.wavFiles.size(), false);
  for (std::size_t i = 0; i < sounds.wavFiles.size(); ++i) {
    const std::string& path = sounds.wavFiles[i];
    const std::string file = path.substr(path.find_last_of('/') + 1);
    // Only effects that play from memory are held; the others play from their file, and are
    // read only to be converted.
    const bool fromMemory = PlaysFromMemory(textFromFileName(file));
    // A stored ".music" form is never converted again, whatever its name holds.
    if (!contains(file, ".www") || contains(file, ".music")) {
      if (fromMemory) HoldSoundImage(sounds, i);
      continue;
    }
    sounds.Read[i] = true;
    if (const std::string why = SoundTooLarge(path); !why.empty()) {
      sounds.Refusals[i] = why;
      continue;
    }
    std::string image;
    try {
      // A file marked for conversion is stored once in the ".music" form beside itself, or in
      // the user's sound folder when the program's cannot be written; the stored form is
      // listed from the next start on and is not converted again.
      image = StoreWaveImage(readRegularFile(path, MaxSoundImage));
      if (FindInFolders(soundFolders, file + ".music").empty()) {
        const std::string folder = resolveIgnoringCase(program_.WriteDir, "sound/");
        if (program_.WriteDir != program_.ProgramDir) makeFolders(folder);
        writeFile(folder + file + ".music", image);
      }
    } catch (const FileError&) {
      // An effect that cannot be read or stored plays what was read of it, or nothing.
    }
    if (fromMemory) sounds.SoundData[i + 1] = WithZeroByte(image);
  }
  for (ComboBox* list : EffectLists()) {
    const std::string shown = list->text();
    list->Items.assign(1, NoSoundName());
    list->Items.insert(list->Items.end(), sounds.wavlist.begin(), sounds.wavlist.end());
    list->setText(shown);
  }

  // At start the music list shows no text, and no music is loaded.
  if (!program_.Settings->Music.empty()) LoadMusic();
}

void Tfo::LoadMusic() {
  // An empty text names a file too (the folder itself, which cannot be read); only "None" is
  // no music. A file that cannot be read is reported, and the text stays as the music data.
  SoundLibrary& sounds = Sounds();
  const std::string chosen = ShownSoundName(program_.Settings->Music);
  sounds.MusicData = chosen;
  sounds.MusicFile.clear();
  if (chosen == NoSoundName()) return;
  const std::string name = fileNameFromText(chosen);
  sounds.MusicFile = FindInFolders(program_.ReadDirs("music/"), name);
  if (sounds.MusicFile.empty()) sounds.MusicFile = resolveIgnoringCase(MusicFolder(), name);
  if (const std::string why = SoundTooLarge(sounds.MusicFile); !why.empty())
    throw FileError(sounds.MusicFile, why);
  sounds.MusicData = readRegularFile(sounds.MusicFile, MaxSoundImage);
}

void Tfo::tbSoundChange() {
  // The device takes the bar's level even where the settings hold it already.
  if (program_.Settings->Volume == tbSound.position())
    ShowVolume();
  else
    program_.Settings.Set(&KeptSettings::Volume, tbSound.position());
}

void Tfo::ShowVolume() {
  tbSound.setPosition(program_.Settings->Volume);
  audio().waveOutSetVolume(static_cast<std::uint32_t>(16 - tbSound.position()) * 4096);
}

std::string Tfo::EffectFor(SoundEvent event) const {
  return ShownSoundName(program_.Settings->Effects[static_cast<std::size_t>(event)]);
}

void Tfo::GoodDropSoundChange(ComboBox& list) {
  const auto lists = EffectLists();
  const auto i =
      static_cast<std::size_t>(std::find(lists.begin(), lists.end(), &list) - lists.begin());
  program_.Settings.Change([&](KeptSettings& s) { s.Effects.at(i) = KeptSoundName(list.text()); });
  program_.frmMain->PreviewEffect(list.text());
}

void Tfo::musicChange() {
  program_.Settings.Set(&KeptSettings::Music, KeptSoundName(music.text()));
  program_.frmMain->PreviewMusic([this] { LoadMusic(); });
}

// --- the main window's part -----------------------------------------------------------------

void TfrmMain::PreviewEffect(const std::string& name) {
  Sounds.Stop();
  Settings.Change([](KeptSettings& s) {
    s.SoundEffects = true;
    s.MusicOn = false;
  });
  Sounds.PlayEffect(name);
}

void TfrmMain::PreviewMusic(const std::function<void()>& load) {
  Sounds.Stop();
  Settings.Change([](KeptSettings& s) {
    s.MusicOn = true;
    s.SoundEffects = false;
  });
  load();
  Sounds.PlayMusic();
}

// The two switches are one choice of a radio group: one on turns the other off.
void TfrmMain::mSOundClick() {
  Settings.Change([](KeptSettings& s) {
    s.SoundEffects = !s.SoundEffects;
    if (s.SoundEffects) s.MusicOn = false;
  });
}

void TfrmMain::mMusicClick() {
  Settings.Change([](KeptSettings& s) {
    s.MusicOn = !s.MusicOn;
    if (s.MusicOn) s.SoundEffects = false;
  });
  Sounds.Stop();
  if (Settings->MusicOn) Sounds.PlayMusic();
}

}  // namespace ruzoror::game
