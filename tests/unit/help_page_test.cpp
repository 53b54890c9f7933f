// The help page against the game as it is built: a menu item or a key added to the game without a
// word on the page, or renamed on one side only, fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/board_cursor.h"
#include "game/main_form.h"
#include "key_names.h"
#include "platform/catalogue.h"
#include "platform/catalogue_file.h"
#include "platform/files.h"
#include "platform/types.h"
#include "program_fixture.h"
#include "shipped_languages.h"

using namespace ruzoror;
using namespace ruzoror::platform;

namespace {

// What a menu shows for a caption: without the "&" that marks its Alt key ("&&" shows one "&").
std::string Shown(const std::string& caption) {
  std::string shown;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

// A caption as the page, UTF-8 HTML, writes it.
std::string Html(const std::string& text) {
  std::string html;
  for (const char c : fileNameFromText(text)) {
    if (c == '&')
      html += "&amp;";
    else if (c == '<')
      html += "&lt;";
    else if (c == '>')
      html += "&gt;";
    else
      html += c;
  }
  return html;
}

// The key as the page's language names it, from that language's glossary (English: as is).
std::string Kbd(int shortCut, const std::map<std::string, std::string>& names) {
  return "<kbd>" + ruzoror::testing::ShortCutName(shortCut, names) + "</kbd>";
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The page from the element with this id up to the next heading of its level or above; empty
// when no element has the id.
std::string Section(const std::string& page, const std::string& id, int level) {
  const std::size_t at = page.find("id=\"" + id + "\"");
  if (at == std::string::npos) return {};
  std::size_t end = page.size();
  for (int h = 1; h <= level; ++h)
    end = std::min(end, page.find("<h" + std::to_string(h), at));
  return page.substr(at, end - at);
}

// The words the page gives one item in its menu's section: from the item's bold caption to the
// next bold name or the end of its list entry.
std::string ItemText(const std::string& section, const std::string& caption, bool& found) {
  const std::string name = "<b>" + Html(caption) + "</b>";
  const std::size_t at = section.find(name);
  found = at != std::string::npos;
  if (!found) return {};
  const std::size_t from = at + name.size();
  const std::size_t end = std::min(section.find("<b>", from), section.find("</li>", from));
  return section.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

class PageCheck {
 public:
  PageCheck(const std::string& page, std::map<std::string, std::string> names)
      : page_(page), keys_(Section(page, "keys", 2)), names_(std::move(names)) {}

  const std::string& Keys() const { return keys_; }
  std::string Kbd(int shortCut) const { return ::Kbd(shortCut, names_); }

  // Every item below `menu` is named in the section `id` with the key it answers to (and no key
  // when it has none), and that key is in the table of keys.
  void Menu(const MenuItem& menu, const std::string& id) {
    const std::string section = Section(page_, id, 3);
    if (section.empty()) {
      ADD_FAILURE() << "the page has no section id=\"" << id << "\" for the menu \""
                    << Shown(menu.Caption) << "\"";
      return;
    }
    Items(menu, section, id);
  }

 private:
  void Items(const MenuItem& menu, const std::string& section, const std::string& id) {
    for (const auto& child : menu.items()) {
      const MenuItem& item = *child;
      if (item.isSeparator()) continue;
      if (!item.items().empty()) {
        Items(item, section, id);
        continue;
      }
      const std::string caption = Shown(item.Caption);
      bool found = false;
      const std::string text = ItemText(section, caption, found);
      if (!found) {
        ADD_FAILURE() << "\"" << caption << "\" (" << item.name() << ") is not named as <b>"
                      << Html(caption) << "</b> in the section " << id;
        continue;
      }
      if (item.ShortCut == 0) {
        EXPECT_EQ(text.find("<kbd>"), std::string::npos)
            << "the page gives \"" << caption << "\" a key it does not have: " << text;
        continue;
      }
      EXPECT_NE(text.find(Kbd(item.ShortCut)), std::string::npos)
          << "\"" << caption << "\" answers to " << Kbd(item.ShortCut)
          << ", which the section " << id << " does not give it: " << text;
      EXPECT_NE(keys_.find(Kbd(item.ShortCut)), std::string::npos)
          << Kbd(item.ShortCut) << " (\"" << caption << "\") is not in the table of keys";
    }
  }

  const std::string& page_;
  const std::string keys_;
  const std::map<std::string, std::string> names_;
};

// The English page, and each translation's page against the game in its language.
struct PageLanguage {
  std::string language;  // "" for English
  std::string page;
};
void PrintTo(const PageLanguage& p, std::ostream* out) {
  *out << (p.language.empty() ? "en" : p.language) << ": " << p.page;
}

class HelpPage : public ruzoror::testing::ProgramFixture,
                 public ::testing::WithParamInterface<PageLanguage> {
 protected:
  void TearDown() override {
    UseCatalogue({}, "");
    ProgramFixture::TearDown();
  }
};

TEST_P(HelpPage, NamesEveryMenuItemWithItsKeyAndEveryKeyThatPlaysOnTheBoard) {
  const PageLanguage& p = GetParam();
  if (!p.language.empty()) {
    if (std::string(RUZOROR_LOCALE_DIR).empty()) GTEST_SKIP() << "no catalogues in this build";
    const std::string mo = CataloguePath(RUZOROR_LOCALE_DIR, p.language);
    UseCatalogue(Catalogue::FromMo(readFile(mo)), p.language);
  }
  const std::string page = readFile(p.page);
  start();
  PageCheck check(page, p.language.empty()
                            ? std::map<std::string, std::string>{}
                            : ruzoror::testing::KeyNamesOfGlossary(readFile(
                                  std::string(RUZOROR_PO_DIR) + "/glossary." + p.language + ".tsv")));
  ASSERT_FALSE(check.Keys().empty()) << "the page has no table of keys, id=\"keys\"";

  int menus = 0;
  for (const auto& menu : main().MainMenu1.items()) {
    if (menu->isSeparator()) continue;
    ++menus;
    check.Menu(*menu, "menu-" + Lower(Shown(menu->Caption)));
  }
  EXPECT_GT(menus, 0) << "the main window has no menus to check";
  check.Menu(main().PopupMenu1, "menu-board");

  int boardKeys = 0;
  for (int key = 1; key <= keys::KeyMask; ++key) {
    if (!game::BoardCursor::PlaysOnBoard(key)) continue;
    ++boardKeys;
    ASSERT_FALSE(shortCutText(key).empty()) << "key " << key << " has no name";
    EXPECT_NE(check.Keys().find(check.Kbd(key)), std::string::npos)
        << check.Kbd(key) << " plays on the board but is not in the table of keys";
  }
  EXPECT_GT(boardKeys, 0);
  for (const int key : game::SummaryKeys)
    EXPECT_NE(check.Keys().find(check.Kbd(key)), std::string::npos)
        << check.Kbd(key) << " tells the board but is not in the table of keys";
}

// The English page and the page of each language the game ships (ty.de.htm) beside it.
std::vector<PageLanguage> Pages() {
  const std::string english = RUZOROR_HELP_PAGE;
  const std::string folder = english.substr(0, english.find_last_of('/') + 1);
  std::vector<PageLanguage> pages{{"", english}};
  for (const std::string& language : ruzoror::testing::ShippedLanguages)
    pages.push_back({language, folder + "ty." + language + ".htm"});
  return pages;
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpPage, ::testing::ValuesIn(Pages()),
                         [](const ::testing::TestParamInfo<PageLanguage>& param) {
                           return param.param.language.empty() ? std::string("en")
                                                               : param.param.language;
                         });

TEST(HelpPageChoice, ThePlayersLanguageWhereItHasAPageElseEnglish) {
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / "help-page-choice";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "TY");
  writeFile((folder / "TY/ty.htm").string(), "en");
  writeFile((folder / "TY/Ty.De.htm").string(), "de");
  const std::string dir = folder.string() + "/";
  for (const auto& [language, shown] :
       std::vector<std::pair<std::string, std::string>>{{"", "en"}, {"de", "de"}, {"fr", "en"}}) {
    EXPECT_EQ(readFile(game::HelpPage(dir, language)), shown) << language;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
