#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "game/scene/GameDataSections.h"

namespace game {
namespace {

// "upgrades (list)", "runner (object)".
std::string Described(std::string_view name, bool isList) {
  return std::string(name) + (isList ? " (list)" : " (object)");
}

// Every section a type of the game declares, found in the game's headers as it is written:
//   static constexpr GameData::Section kSection = GameData::ObjectSection("runner");
std::set<std::string> DeclaredSections() {
  const std::regex declaration(R"re(kSection\s*=\s*GameData::(Object|List)Section\("([^"]*)"\))re");
  std::set<std::string> sections;
  for (const auto& file : std::filesystem::recursive_directory_iterator(
           std::filesystem::path(SNAKELOCKS_SOURCE_DIR) / "game")) {
    if (file.path().extension() != ".h") continue;
    std::ifstream stream(file.path());
    const std::string text{std::istreambuf_iterator<char>(stream), {}};
    for (std::sregex_iterator match(text.begin(), text.end(), declaration), end; match != end;
         ++match) {
      sections.insert(Described((*match)[2].str(), (*match)[1] == "List"));
    }
  }
  return sections;
}

// A section left out of the list would go unchecked by the designers' validator.
TEST(GameDataSections, ListEverySectionThatATypeOfTheGameDeclares) {
  std::set<std::string> listed;
  for (const GameDataSections::Entry& entry : GameDataSections::All()) {
    EXPECT_TRUE(listed.insert(Described(entry.section.name, entry.section.isList)).second)
        << entry.section.name << " is listed twice";
  }
  EXPECT_EQ(listed, DeclaredSections());
}

}  // namespace
}  // namespace game
