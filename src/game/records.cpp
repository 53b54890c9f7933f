/*
 * Reads and changes the Honor Roll file, each time inside one `updateDataFile` call that reads,
 * changes and writes. `Read` turns the file's bytes into either a roll or a name to set the file
 * aside under, with the reason. `UpdateRecords` hands every change a roll, empty when none could
 * be read, and writes it back only when the change returns true. Recording, exporting, importing
 * and the day records each pass their change to it as a lambda.
 */
#include "game/records.h"

#include <cstdio>
#include <optional>
#include <random>

#include "platform/catalogue.h"
#include "platform/files.h"

namespace ruzoror::game {

using platform::DataFiles;

namespace {

struct Reading {
  std::optional<HonorRoll> Roll;  // none: no file, or one set aside
  std::string SetAsideAs;
  std::string Why;
};

Reading Read(const std::optional<std::string>& bytes) {
  Reading r;
  if (!bytes) return r;
  try {
    r.Roll = RecordsFromJson(*bytes);
  } catch (const NewerRecords& error) {
    r.SetAsideAs = NewerHonorRollFile;
    r.Why = error.what();
  } catch (const RecordsError& error) {
    r.SetAsideAs = DamagedHonorRollFile;
    r.Why = error.what();
  }
  return r;
}

std::string SetAsideNotice(DataFiles& files, const std::string& aside, const std::string& why) {
  return i18n(
      "The Honor Roll file %1 could not be read: %2. It has been kept as %3, and a new one "
      "begun.",
      platform::textFromFileName(HonorRollPath(files)), platform::textFromFileName(why),
      platform::textFromFileName(aside));
}

}  // namespace

std::string HonorRollPath(DataFiles& files) {
  return files.dataFolder() + "/" + HonorRollFile;
}

HonorRoll ReadHonorRoll(DataFiles& files, std::string& notice) {
  notice.clear();
  Reading reading;
  const std::string aside =
      files.updateDataFile(HonorRollFile, [&](const std::optional<std::string>& bytes) {
        reading = Read(bytes);
        // Reading alone writes nothing back; the file is only set aside when it could not be read.
        return DataFiles::DataFileChange{std::nullopt, reading.SetAsideAs};
      });
  if (!aside.empty()) notice = SetAsideNotice(files, aside, reading.Why);
  // With no file, or one set aside, the window gets an empty roll.
  return reading.Roll.value_or(HonorRoll{});
}

namespace {
// Reads the records under the lock, lets `change` alter them (true: write them back), and tells
// in `notice` where a file that could not be read was set aside.
template <typename Change>
void UpdateRecords(DataFiles& files, std::string& notice, Change change) {
  notice.clear();
  std::string why;
  const std::string aside =
      files.updateDataFile(HonorRollFile, [&](const std::optional<std::string>& bytes) {
        Reading reading = Read(bytes);
        why = reading.Why;
        HonorRoll roll = reading.Roll.value_or(HonorRoll{});
        std::optional<std::string> write;
        // A roll that could not be read is written back as the new file only if the change asks
        // for a write.
        if (change(roll)) write = RecordsToJson(roll);
        return DataFiles::DataFileChange{std::move(write), reading.SetAsideAs};
      });
  if (!aside.empty()) notice = SetAsideNotice(files, aside, why);
}
}  // namespace

int RecordRound(DataFiles& files, const RoundRecord& round, std::string& notice,
                const DayRecord* day) {
  int place = 0;
  UpdateRecords(files, notice, [&](HonorRoll& roll) {
    place = roll.Add(round);
    if (day) roll.EndDay(*day);
    return true;
  });
  return place;
}

namespace {
// A home's name: random, so that no two homes share one.
void NameHome(HonorRoll& roll) {
  if (!roll.Home.empty()) return;
  std::random_device device;
  char name[17];
  // 17 bytes hold 16 hex digits and the terminator.
  std::snprintf(name, sizeof name, "%08x%08x", static_cast<unsigned>(device()),
                static_cast<unsigned>(device()));
  roll.Home = name;
}
}  // namespace

void ExportRecords(DataFiles& files, const std::string& path, std::string& notice) {
  HonorRoll kept;
  UpdateRecords(files, notice, [&](HonorRoll& roll) {
    // The records file is rewritten only when a home name was just made, so that the name stays
    // the same on later exports.
    const bool named = roll.Home.empty();
    NameHome(roll);
    kept = roll;
    return named;
  });
  platform::replaceFile(path, RecordsToJson(kept));
}

MergeCount ImportRecords(DataFiles& files, const std::string& path, std::string& notice) {
  // The file is read and parsed before the lock, so a bad or oversized file throws before the
  // records are touched.
  const HonorRoll from = RecordsFromJson(platform::readRegularFile(path, platform::MaxKeptFileBytes));
  MergeCount taken;
  UpdateRecords(files, notice, [&](HonorRoll& roll) {
    NameHome(roll);
    taken = MergeRecords(roll, from);
    return true;
  });
  return taken;
}

bool BeginDayRecord(DataFiles& files, const DayRecord& day, DayRecord& noted,
                    std::string& notice) {
  bool begun = false;
  UpdateRecords(files, notice, [&](HonorRoll& roll) {
    begun = roll.BeginDay(day);
    // When the date already has a record, that record is returned and nothing is written.
    if (!begun) noted = *roll.Day(day.Date);
    return begun;
  });
  return begun;
}

void EndDayRecord(DataFiles& files, const DayRecord& day, std::string& notice) {
  UpdateRecords(files, notice, [&](HonorRoll& roll) {
    const DayRecord* had = roll.Day(day.Date);
    const std::optional<DayRecord> before = had ? std::optional<DayRecord>(*had) : std::nullopt;
    roll.EndDay(day);
    // The file is written only when the day had no record or `EndDay` changed it.
    return !before || *before != *roll.Day(day.Date);
  });
}

}  // namespace ruzoror::game
