// The Round of the Day pinned: on these dates every player meets exactly these boards, whoever
// they are and whatever they played before, from the "English - Common" list the build makes.
//
// A change to that list (its sources, or how make-wordlists picks its words), or to how a round's
// words are drawn, cut, fixed or scrambled, changes every date's board: that is a new set of
// boards for all players, made on purpose. Check by eye that each board still holds together,
// then replace the expected strings with the ones the failure prints, and say in the commit
// which change moved them. A change meant to leave the rules alone that breaks a case is wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fixture_board.h"
#include "game/daily.h"
#include "platform/files.h"
#include "platform/random.h"
#include "program_fixture.h"
#include "wordlists/dictionary.h"
#include "wordlists/word_draw.h"

using namespace ruzoror;
using namespace ruzoror::game;

namespace {

const std::string kListFile = std::string(RUZOROR_DICT_DIR) + "English - Common.DICT";

struct Case {
  const char* date;      // with a time of day: only the date counts
  std::uint32_t seed;    // the program's own generator, which must not count
  const char* board;     // DescribeBoard's notation
};

// clang-format off
const Case kCases[] = {
    {"2024-01-01 07:15", 1,     // a Monday: 5 letters: 2-1-2
     "CL=IG I* MB=IT ; VI=CH S* IT=VI ; CH=GL E=P ER* ; JU=CK D=E GE* ; GL=CK A* ND=MB ; "
     "CH=D E* CK=AN ; FL=CL O* CK=TO ; SP=FL R* IG=ND ; TO=OR P=JU AZ* ; OR=CH G* AN=SP"},
    {"2025-06-12 23:58", 77,    // a Thursday: 8 letters: 2-3-3
     "EN=CH DEA* VOR=ATE ; IN=HE SCR* IBE=EST ; GA=ST RDE* NIA=VOR ; CH=AB EST=TIO NUT* ; "
     "ST=RE AND=NER OFF* ; RE=EN TAI* NER=AND ; AB=GA SOL=NIA VED* ; HE=NA SIT* ATE=ORY ; "
     "AU=IN DIT* ORY=IBE ; NA=AU TIO=SOL NAL*"},
    {"2030-12-29 00:02", 9001,  // a Sunday: 11 letters: 2-3-3-3
     "CE=PL RTI=NTR FIC* ATE=RAT ; SP=AC ECU=ION LAT* ION=BOR ; AC=CO QUI* SIT=IFU ION=LLA ; "
     "EL=NE ABO* RAT=RTI ION=IZE ; TR=EL ANQ* UIL=LLY IZE=ECU ; AP=CE PRO* ACH=ATE ING=SIT ; "
     "PL=TR ENT* IFU=ION LLY=ACH ; CO=SP LLA=ACT BOR=ION ATE* ; NE=CO CKE=RCH RCH=CKE IEF* ; "
     "CO=AP NTR=ING ACT=UIL ION*"},
};
// clang-format on

class DailyGolden : public ruzoror::testing::ProgramFixture,
                    public ::testing::WithParamInterface<Case> {};

TEST_P(DailyGolden, DealsTheSameBoardOnTheSameDateForEveryPlayer) {
  const Case& c = GetParam();
  put("DICT/English - Common.DICT", platform::readFile(kListFile));
  put("DICT/English.DICT", platform::readFile(std::string(RUZOROR_DICT_DIR) + "English.DICT"));
  services.DataFolder = (dir / "data").string();
  services.Seed = c.seed;
  services.DateTime = c.date;
  start();
  services.dispatch([&] { main().Command("mDaily")->OnClick(); });
  const std::string board = ruzoror::testing::DescribeBoard(main());
  EXPECT_EQ(board, c.board);
  EXPECT_EQ(ruzoror::testing::DescribeModel(main().Board), board) << "the tiles show the model";
}

INSTANTIATE_TEST_SUITE_P(Dates, DailyGolden, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& date) {
                           std::string name = std::string(date.param.date).substr(0, 10);
                           name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                           return "on" + name;
                         });

// Every date of the coming years draws its ten words, by the same rule the round draws them with:
// a date the list could not fill would have no Round of the Day at all, for anyone.
TEST(DailyList, FillsEveryDateOfTheComingYears) {
  platform::Random random;
  wordlists::tDictionary store(random, RUZOROR_DICT_DIR, {}, 0);
  const auto& names = store.ListNames();
  const auto at = std::find(names.begin(), names.end(), DailyList);
  ASSERT_NE(at, names.end());
  store.LoadList(static_cast<int>(at - names.begin()));
  const Date first = *DateOf("2024-01-01");
  for (int day = 0; day < 3 * 366; ++day) {
    const Date date = DaysAfter(first, day);
    random.seed(DailySeed(date));
    const RoundSettings settings = DailySettings(date);
    ASSERT_EQ(wordlists::DrawWords(store, settings.Split()->Letters, DailyWords, true).size(),
              static_cast<std::size_t>(DailyWords))
        << DateText(date);
  }
}

}  // namespace
