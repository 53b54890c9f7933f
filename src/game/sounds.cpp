// Sound effects and the background music: the sound folder loaded once at start, the effect
// lists' previews, the two menu switches, and what plays through the wave-sound call (from
// memory) and what through the media player (from its file).
#include <algorithm>

#include "game/main_form.h"
#include "game/options_form.h"
#include "game/program.h"
#include "game/sound_images.h"
#include "platform/files.h"

namespace ruzoror::game {

using namespace platform;

namespace {

constexpr const char* SoundMasks = "*.wav;*.mp3;*.music";
constexpr const char* NoSound = "None";

bool contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

bool endsWithIgnoringCase(const std::string& text, const std::string& end) {
  return text.size() >= end.size() &&
         equalsIgnoringCase(text.substr(text.size() - end.size()), end);
}

// The names of a sound or music folder as the game shows them, with the files on disk beside
// them. The program's folder must be there (a missing one is an error the player is told about);
// the user's own, read first where the program folder is read-only, may be missing. A name in
// both is listed once, with the user's file.
void ListSoundFolders(const std::vector<std::string>& folders, std::vector<std::string>& texts,
                      std::vector<std::string>& files) {
  const std::string& programFolder = folders.back();
  if (!folderExists(programFolder))
    throw FileError(programFolder, "Cannot open folder " + programFolder);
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

// `bytes` and one zero byte, held in no more memory than that: appending to a string of its own
// size would double its room, and the images stay for the whole run.
std::string WithZeroByte(const std::string& bytes) {
  std::string held;
  held.reserve(bytes.size() + 1);
  held.append(bytes).push_back('\0');
  return held;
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
  std::vector<std::string> names, files;
  ListSoundFolders(program_.ReadDirs("music/"), names, files);
  music.Items.assign(1, NoSound);
  music.Items.insert(music.Items.end(), names.begin(), names.end());

  const std::vector<std::string> soundFolders = program_.ReadDirs("sound/");
  ListSoundFolders(soundFolders, wavlist, wavFiles);
  SoundData.assign(1, std::string());
  for (const std::string& path : wavFiles) {
    const std::string file = path.substr(path.find_last_of('/') + 1);
    std::string image;
    try {
      image = readFile(path);
      if (contains(file, ".music")) {
        image = RestoreWaveImage(image);
      } else if (contains(file, ".www")) {
        // A file marked for conversion is stored once in the ".music" form beside itself, or in
        // the user's sound folder when the program's cannot be written; the stored form is
        // listed from the next start on and is not converted again.
        image = StoreWaveImage(image);
        if (FindInFolders(soundFolders, file + ".music").empty()) {
          const std::string folder = resolveIgnoringCase(program_.WriteDir, "sound/");
          if (program_.WriteDir != program_.ProgramDir) makeFolders(folder);
          writeFile(folder + file + ".music", image);
        }
      }
    } catch (const FileError&) {
      // An effect that cannot be read or stored plays what was read of it, or nothing.
    }
    // The images never change or move from here on: the wave-sound call plays them in place.
    SoundData.push_back(WithZeroByte(image));
  }
  for (ComboBox* list : EffectLists()) {
    const std::string shown = list->text();
    list->Items.assign(1, NoSound);
    list->Items.insert(list->Items.end(), wavlist.begin(), wavlist.end());
    list->setText(shown);
  }

  // At start the music list shows no text, and no music is loaded.
  if (!music.text().empty()) LoadMusic();
}

void Tfo::LoadMusic() {
  // An empty text names a file too (the folder itself, which cannot be read); only "None" is
  // no music. A file that cannot be read is reported, and the text stays as the music data.
  MusicData = music.text();
  MusicFile.clear();
  if (music.text() == NoSound) return;
  const std::string name = fileNameFromText(music.text());
  MusicFile = FindInFolders(program_.ReadDirs("music/"), name);
  if (MusicFile.empty()) MusicFile = resolveIgnoringCase(MusicFolder(), name);
  MusicData = readFile(MusicFile);
}

void Tfo::tbSoundChange() {
  audio().waveOutSetVolume(static_cast<std::uint32_t>(16 - tbSound.position()) * 4096);
}

void Tfo::GoodDropSoundChange(ComboBox& list) {
  TfrmMain& main = *program_.frmMain;
  main.StopWaveSound();
  main.mSOund->setChecked(true);
  main.PlaySoundEffect(list.text());
}

void Tfo::musicChange() {
  TfrmMain& main = *program_.frmMain;
  main.StopWaveSound();
  main.mMusic->setChecked(true);
  LoadMusic();
  main.PlayMusic();
}

// --- the main window's part -----------------------------------------------------------------

void TfrmMain::mSOundClick() {
  mSOund->setChecked(!mSOund->checked());
}

void TfrmMain::mMusicClick() {
  mMusic->setChecked(!mMusic->checked());
  StopWaveSound();
  if (mMusic->checked()) PlayMusic();
}

void TfrmMain::mp3Notify() {
  Mp3Playing = false;
}

void TfrmMain::StopWaveSound() {
  audio().stopSound();
  // Music that loops in the media player stands where the wave-sound call's music would.
  if (MusicInMediaPlayer) {
    audio().mediaClose();
    MusicInMediaPlayer = false;
  }
}

void TfrmMain::PlayMusic() {
  Tfo& fo = *program_.fo;
  if (!mMusic->checked() || fo.MusicData == NoSound || fo.MusicData.empty()) return;
  StopWaveSound();
  if (Mp3Playing) {
    audio().mediaStop();
    Mp3Playing = false;
  }
  if (endsWithIgnoringCase(fo.MusicFile, ".mp3")) {
    // A wave header in front of an MP3 plays nothing: the media player loops the file instead.
    Audio& s = audio();
    s.mediaClose();
    try {
      s.mediaOpen(fo.MusicFile);
    } catch (const MediaError& e) {
      dialogs().errorBox(e.what());
      return;
    }
    s.mediaPlay(true, {});
    MusicInMediaPlayer = true;
    return;
  }
  // Decided on the content: a stored form is restored once and kept restored.
  if (fo.MusicData.compare(0, 4, "RIFF") != 0) fo.MusicData = RestoreWaveImage(fo.MusicData);
  fo.MusicBuffer = WithZeroByte(fo.MusicData);
  audio().playWave(fo.MusicBuffer, true);
}

void TfrmMain::PlaySoundEffect(const std::string& name) {
  if (!mSOund->checked()) return;
  Audio& s = audio();
  // Each effect stops the one before, and the music.
  StopWaveSound();
  if (name == NoSound) {
    if (Mp3Playing) s.mediaClose();
    Mp3Playing = false;
  }
  const Tfo& fo = *program_.fo;
  const auto found = std::find_if(fo.wavlist.begin(), fo.wavlist.end(), [&](const std::string& entry) {
    return equalsIgnoringCase(entry, name);
  });
  if (found == fo.wavlist.end()) return;
  const auto index = static_cast<std::size_t>(found - fo.wavlist.begin());
  if (contains(name, ".WAV")) {
    s.playWave(fo.SoundData[index + 1], false);
    return;
  }
  if (Mp3Playing) s.mediaStop();
  Mp3Playing = false;
  s.mediaClose();
  const std::string& path = fo.wavFiles[index];
  if (!fileExists(path)) return;
  try {
    s.mediaOpen(path);
  } catch (const MediaError& e) {
    // Reported, and the move or clue that asked for the effect goes on.
    dialogs().errorBox(e.what());
    return;
  }
  s.mediaPlay(false, [this] { mp3Notify(); });
  Mp3Playing = true;
}

}  // namespace ruzoror::game
