#include "game/records.h"

#include <optional>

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
        return DataFiles::DataFileChange{std::nullopt, reading.SetAsideAs};
      });
  if (!aside.empty()) notice = SetAsideNotice(files, aside, reading.Why);
  return reading.Roll.value_or(HonorRoll{});
}

int RecordRound(DataFiles& files, const RoundRecord& round, std::string& notice) {
  notice.clear();
  int place = 0;
  std::string why;
  const std::string aside =
      files.updateDataFile(HonorRollFile, [&](const std::optional<std::string>& bytes) {
        Reading reading = Read(bytes);
        why = reading.Why;
        HonorRoll roll = reading.Roll.value_or(HonorRoll{});
        place = roll.Add(round);
        return DataFiles::DataFileChange{RecordsToJson(roll), reading.SetAsideAs};
      });
  if (!aside.empty()) notice = SetAsideNotice(files, aside, why);
  return place;
}

}  // namespace ruzoror::game
