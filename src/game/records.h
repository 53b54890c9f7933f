// The records file as the game uses it: read for the Honor Roll window, and one round added at
// a time, each a read, change and write in one locked step of the platform's. A file that cannot
// be read as records is set aside, never written over, and the notice says so.
#pragma once

#include <string>

#include "game/honor_roll.h"
#include "platform/data_files.h"

namespace ruzoror::game {

// The records as they stand ("" in `notice`), or none when there are none yet or the file had to
// be set aside (`notice` then tells where it went and why). Throws platform::FileError when the
// data folder cannot be used.
HonorRoll ReadHonorRoll(platform::DataFiles& files, std::string& notice);
// Adds an ended round to the records; its place in its table (0 for none). A file that cannot
// be read is set aside and a new one begun with this round, `notice` telling of it.
// `day`, when given, is the Round of the Day's result, which takes its date's record in the same
// step.
int RecordRound(platform::DataFiles& files, const RoundRecord& round, std::string& notice,
                const DayRecord* day = nullptr);
// Notes the Round of the Day of `day.Date` begun, in one locked step: true when that date had no
// record; false, with the record it has in `noted`, when it had one.
bool BeginDayRecord(platform::DataFiles& files, const DayRecord& day, DayRecord& noted,
                    std::string& notice);
// A Round of the Day's round left the board without a result: its day takes `day` (InPlay and
// Ended, with the marks and rating it had), unless it has a result already.
void EndDayRecord(platform::DataFiles& files, const DayRecord& day, std::string& notice);
// Writes the records to `path` (the one safe writer), for another home to import, this home's
// name made and kept first if it had none. Throws platform::FileError.
void ExportRecords(platform::DataFiles& files, const std::string& path, std::string& notice);
// Merges the records of `path`, exported by another home (or a records file copied from one),
// into this home's in one locked step; what it took. A file that is no regular file, larger than
// a records file may be, damaged or of a later layout changes nothing: platform::FileError or
// RecordsError say why.
MergeCount ImportRecords(platform::DataFiles& files, const std::string& path,
                         std::string& notice);
// The full path of the records file.
std::string HonorRollPath(platform::DataFiles& files);

}  // namespace ruzoror::game
