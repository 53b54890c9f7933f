// The player's records on the real platform where the disk says no: a file system with no room
// left, a file size the system will not allow, a folder that is read-only, a disk without room
// for the lock file. Nothing the player had is ever lost, and each reason is told in words.
//
// The small file systems are tmpfs mounts in a folder of the test's own; where this process may
// not mount (it is not root), those cases are skipped and said so. The size limit needs nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QLockFile>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "game/kept_settings.h"
#include "game/records.h"
#include "hostile_files.h"
#include "platform/files.h"
#include "shell/qt_services.h"

using namespace ruzoror;
namespace fs = std::filesystem;

namespace {

game::RoundRecord WonRound(int rating, int words = 10) {
  game::RoundRecord r;
  r.Date = "2026-12-13 10:00";
  r.List = "English";
  r.Format = "5 letters: 1-2-2";
  r.Words = words;
  r.Rating = rating;
  r.Milliseconds = 95000;
  r.Moves = 31;
  r.Outcome = game::RoundOutcome::Won;
  r.Story.Events.push_back({0, game::RatingCause::Start, rating, rating});
  r.Story.Outcome = game::RoundOutcome::Won;
  r.Story.Kept = true;
  return r;
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder of the test's own, and a tmpfs of `kilobytes` mounted on it when the process may.
class Scratch {
 public:
  // A folder of this run's own: two runs of the tests at once (a build's and another's) never
  // share one.
  explicit Scratch(const std::string& name)
      : root_(fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  ~Scratch() {
    if (mounted_) umount2(root_.c_str(), MNT_DETACH);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  bool Mount(int kilobytes, const std::string& extra = "") {
    const std::string options = "size=" + std::to_string(kilobytes) + "k" + extra;
    mounted_ = mount("tmpfs", root_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    return mounted_;
  }
  bool Remount(unsigned long flags, const std::string& options) {
    return mount("tmpfs", root_.c_str(), "tmpfs", MS_REMOUNT | flags, options.c_str()) == 0;
  }
  // Fills the file system up to `leave` bytes.
  void Fill(std::uintmax_t leave) {
    const fs::space_info space = fs::space(root_);
    std::ofstream out(root_ / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    for (std::uintmax_t n = 0; n + leave + block.size() <= space.available; n += block.size())
      out.write(block.data(), static_cast<std::streamsize>(block.size()));
  }
  const fs::path& Root() const { return root_; }

 private:
  fs::path root_;
  bool mounted_ = false;
};

class DataFiles : public ::testing::Test {
 protected:
  // The records of a dozen won rounds, each of a table of its own, in the data folder under
  // `root`: more than a page of the disk.
  void Begin(const fs::path& root) {
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(root.string()));
    folder_ = fs::path(services_.dataFolder());
    std::string notice;
    for (int words = 4; words < 4 + Rounds; ++words)
      game::RecordRound(services_, WonRound(40 + words, words), notice);
    ASSERT_TRUE(notice.empty()) << notice;
    before_ = Read(File());
    ASSERT_FALSE(before_.empty());
  }
  fs::path File() const { return folder_ / game::HonorRollFile; }
  // Adds a round that cannot be written: the reason must say `why`, and nothing is lost.
  void ExpectRefused(const std::string& why) {
    std::string notice;
    try {
      game::RecordRound(services_, WonRound(70), notice);
      ADD_FAILURE() << "the round was recorded";
    } catch (const platform::FileError& error) {
      EXPECT_NE(std::string(error.what()).find(why), std::string::npos) << error.what();
    }
    EXPECT_EQ(Read(File()), before_) << "the records file is as it was";
    EXPECT_FALSE(fs::exists(File().string() + ".saving")) << "nothing is left beside it";
    std::string readNotice;
    const game::HonorRoll roll = game::ReadHonorRoll(services_, readNotice);
    EXPECT_EQ(roll.Totals.Played, Rounds) << readNotice;
  }

  static constexpr int Rounds = 12;
  shell::QtServices services_;
  fs::path folder_;
  std::string before_;
};

TEST_F(DataFiles, AFullDiskCostsNoRecordAndSaysSo) {
  Scratch scratch("ruzoror-full-disk");
  if (!scratch.Mount(256)) GTEST_SKIP() << "this process may not mount a tmpfs";
  Begin(scratch.Root());
  // One or two pages free: the lock file fits, the new records do not.
  for (std::uintmax_t leave : {0u, 4096u, 8192u}) {
    fs::remove(scratch.Root() / "filler");
    scratch.Fill(leave);
    ExpectRefused("no room left on the disk");
  }
}

TEST_F(DataFiles, AFileLargerThanTheSystemAllowsIsRefusedWhole) {
  Scratch scratch("ruzoror-size-limit");
  Begin(scratch.Root());
  // The limit applies to this process's writes: the new file stops short of its size.
  signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit limit = old;
  limit.rlim_cur = before_.size() / 2;
  setrlimit(RLIMIT_FSIZE, &limit);
  ExpectRefused("larger than this system allows");
  setrlimit(RLIMIT_FSIZE, &old);
}

TEST_F(DataFiles, AReadOnlyFolderIsToldApartAndItsRecordsStillShow) {
  Scratch scratch("ruzoror-read-only");
  if (!scratch.Mount(256)) GTEST_SKIP() << "this process may not mount a tmpfs";
  Begin(scratch.Root());
  if (!scratch.Remount(MS_RDONLY, "size=256k")) GTEST_SKIP() << "the tmpfs cannot be remounted";
  ExpectRefused("read-only");
}

TEST_F(DataFiles, ADiskWithoutRoomForTheLockFileIsNotAnotherCopy) {
  Scratch scratch("ruzoror-no-lock-room");
  if (!scratch.Mount(256)) GTEST_SKIP() << "this process may not mount a tmpfs";
  Begin(scratch.Root());
  scratch.Fill(0);
  // Not one page left, not even for the lock file's few bytes.
  std::ofstream(scratch.Root() / "last", std::ios::binary) << std::string(4096, 'x');
  std::string notice;
  try {
    game::RecordRound(services_, WonRound(70), notice);
    ADD_FAILURE() << "the round was recorded";
  } catch (const platform::FileError& error) {
    const std::string why = error.what();
    EXPECT_EQ(why.find("another copy"), std::string::npos) << why;
    EXPECT_NE(why.find("no room left on the disk"), std::string::npos) << why;
  }
  EXPECT_EQ(Read(File()), before_);
}

// The configuration folder goes through the same writer: on a full or read-only disk what was
// kept is still read, and a change is refused with its reason, the file as it was.
TEST(ConfigFiles, AFullOrReadOnlyDiskKeepsTheFileAsItWasAndSaysWhy) {
  Scratch scratch("ruzoror-config");
  if (!scratch.Mount(256)) GTEST_SKIP() << "this process may not mount a tmpfs";
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(scratch.Root().string()));
  shell::QtServices services;
  const std::string kept = R"({"version": 1, "remember": true})";
  auto write = [&](const std::string& bytes) {
    services.updateConfigFile(game::SettingsFile, [&](const std::optional<std::string>&) {
      platform::DataFiles::DataFileChange change;
      change.Write = bytes;
      return change;
    });
  };
  auto read = [&] {
    std::optional<std::string> seen;
    services.updateConfigFile(game::SettingsFile, [&](const std::optional<std::string>& bytes) {
      seen = bytes;
      return platform::DataFiles::DataFileChange{};
    });
    return seen.value_or("(none)");
  };
  write(kept);
  const fs::path file = scratch.Root() / "Ruzoror" / game::SettingsFile;
  EXPECT_EQ(Read(file), kept);

  scratch.Fill(0);
  try {
    write(std::string(64 * 1024, ' ') + kept);
    ADD_FAILURE() << "written on a full disk";
  } catch (const platform::FileError& error) {
    EXPECT_NE(std::string(error.what()).find("no room left on the disk"), std::string::npos)
        << error.what();
  }
  EXPECT_EQ(read(), kept);
  fs::remove(scratch.Root() / "filler");

  if (!scratch.Remount(MS_RDONLY, "size=256k")) GTEST_SKIP() << "the tmpfs cannot be remounted";
  EXPECT_EQ(read(), kept) << "read without its lock";
  try {
    write("{}");
    ADD_FAILURE() << "written on a read-only disk";
  } catch (const platform::FileError& error) {
    EXPECT_NE(std::string(error.what()).find("read-only"), std::string::npos) << error.what();
  }
  EXPECT_EQ(Read(file), kept);
}

// The real program's reader of kept files: a pipe, a link to a device or a file far too large
// at the name of one is refused at once by name, never waited on nor read whole, and left alone.
// A reader that waits on the pipe ends the test by the alarm.
TEST(ConfigFiles, AHostileFileIsRefusedAtOnceByNameAndLeftAlone) {
  Scratch scratch("ruzoror-hostile");
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(scratch.Root().string()));
  shell::QtServices services;
  const fs::path file = fs::path(services.configFolder()) / game::SettingsFile;
  for (const auto& hostile : ruzoror::testing::HostileKinds()) {
    ASSERT_TRUE(ruzoror::testing::MakeHostile(file, hostile.Kind)) << hostile.What;
    alarm(60);
    bool asked = false;
    try {
      services.updateConfigFile(game::SettingsFile, [&](const std::optional<std::string>&) {
        asked = true;
        platform::DataFiles::DataFileChange change;
        change.Write = "{}";
        return change;
      });
      ADD_FAILURE() << hostile.What << " was read";
    } catch (const platform::FileError& error) {
      EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(hostile.Said), std::string::npos) << error.what();
    }
    alarm(0);
    EXPECT_FALSE(asked) << hostile.What;
    EXPECT_TRUE(fs::exists(fs::symlink_status(file))) << hostile.What << " is left alone";
  }
}

// A lock file never changes what the player chose. One that no copy of the program wrote
// (garbage, however new) is cleared, and the settings are read and written as ever; one another
// copy holds lets the settings be read, and only a write is refused, saying why.
TEST(ConfigFiles, ALockFileNeverKeepsTheSettingsFromBeingRead) {
  Scratch scratch("ruzoror-lock");
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(scratch.Root().string()));
  shell::QtServices services;
  const fs::path file = fs::path(services.configFolder()) / game::SettingsFile;
  const std::string kept = R"({"version": 1, "remember": true, "zoom": 150})";
  std::ofstream(file, std::ios::binary) << kept;
  auto read = [&] {
    std::optional<std::string> seen;
    services.updateConfigFile(game::SettingsFile, [&](const std::optional<std::string>& bytes) {
      seen = bytes;
      return platform::DataFiles::DataFileChange{};
    });
    return seen.value_or("(none)");
  };
  auto write = [&](const std::string& bytes) {
    services.updateConfigFile(game::SettingsFile, [&](const std::optional<std::string>&) {
      platform::DataFiles::DataFileChange change;
      change.Write = bytes;
      return change;
    });
  };
  const fs::path lockFile = file.string() + ".lock";
  std::ofstream(lockFile, std::ios::binary) << "\x13garbage\n\xFF";
  fs::last_write_time(lockFile, fs::file_time_type::clock::now() - std::chrono::seconds(2));
  EXPECT_EQ(read(), kept) << "a garbage lock";
  EXPECT_NO_THROW(write(kept + " ")) << "a garbage lock";
  EXPECT_FALSE(fs::exists(lockFile));

  // Another copy holding its lock: the same process holds it here.
  QLockFile other(QString::fromStdString(lockFile.string()));
  ASSERT_TRUE(other.tryLock(0));
  EXPECT_EQ(read(), kept + " ") << "read while another copy holds the lock";
  try {
    write(kept);
    ADD_FAILURE() << "written while another copy holds the lock";
  } catch (const platform::FileError& error) {
    EXPECT_NE(std::string(error.what()).find("another copy"), std::string::npos) << error.what();
  }
  EXPECT_EQ(Read(file), kept + " ");
  other.unlock();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName("Ruzoror");
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  // The services need an application object, as the program has one.
  int qtArgc = 1;
  QCoreApplication app(qtArgc, argv);
  return RUN_ALL_TESTS();
}
