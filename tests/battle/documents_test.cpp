// What the player reads outside the game against the game: the README, both
// helps and both manual pages name every item of the menu the form builds,
// and the panel's words, each in the language of the document; the README's
// links lead somewhere.
#include <QCoreApplication>

#include <filesystem>
#include <fstream>
// g++ 12 with the sanitizers warns of its own std::regex internals (maybe-uninitialized)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "support/catalogue.h"

#include "art/inscriptions.h"

namespace {

enum class Language { Russian, English };

struct Document {
    const char* file;
    Language language;
};

const Document documents[] = {
    {"README.md", Language::English},
    {"desktop/help/how_to_play.md", Language::Russian},
    {"desktop/help/how_to_play_en.md", Language::English},
    {"packaging/krombat.6", Language::English},
    {"packaging/man/ru/man6/krombat.6", Language::Russian},
};

std::string read(const std::string& path)
{
    std::ifstream in(KROMBAT_SOURCE_DIR "/" + path);
    EXPECT_TRUE(in) << path;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every text the document puts in quotes: "…" in English Markdown, «…» in
// Russian, \(lq…\(rq in a manual page; a line break inside is one space.
std::set<std::string> quoted(std::string text)
{
    for (std::size_t at; (at = text.find('\n')) != std::string::npos;)
        text.replace(at, 1, " ");
    std::set<std::string> found;
    const std::pair<std::string, std::string> marks[] = {{"\\(lq", "\\(rq"}, {"«", "»"}, {"\"", "\""}};
    for (const auto& [open, close] : marks) {
        for (std::size_t start = text.find(open); start != std::string::npos; start = text.find(open, start)) {
            const std::size_t end = text.find(close, start + open.size());
            if (end == std::string::npos)
                break;
            found.insert(text.substr(start + open.size(), end - start - open.size()));
            start = end + close.size();
        }
        // the manual pages' quotes hold straight ones no more
        if (open == "\\(lq")
            for (std::size_t at; (at = text.find(open)) != std::string::npos;)
                text.erase(at, text.find(close, at) + close.size() - at);
    }
    return found;
}

// Every caption of the menu the form builds: the menus, their items, the
// items of their groups.
void captions(const std::vector<forms::MenuItem>& items, std::vector<std::string>& into)
{
    for (const forms::MenuItem& item : items) {
        into.push_back(item.caption);
        captions(item.items, into);
    }
}

std::vector<std::string> menuIn(Language language)
{
    test::CatalogueTranslator english(test::englishCatalogue);
    if (language == Language::English)
        QCoreApplication::installTranslator(&english);
    std::vector<std::string> all;
    {
        test::Battle b;
        captions(b.screen.form.menu, all);
    }
    QCoreApplication::removeTranslator(&english);
    return all;
}

// The panel's words, as its pictures show them in the language: the
// readouts' captions and the end-turn plate.
std::set<std::string> panelWordsIn(Language language)
{
    for (const art::Inscriptions& set : art::inscriptionSets())
        if (set.folder.isEmpty() == (language == Language::Russian))
            return {set.hitPoints.toStdString(), set.actionPoints.toStdString(), set.distance.toStdString(),
                    set.condition.toStdString(), set.endTurn.toStdString()};
    ADD_FAILURE() << "no set of pictures with words";
    return {};
}

TEST(Documents, NameEveryMenuItemInTheirLanguage)
{
    for (const Document& document : documents) {
        SCOPED_TRACE(document.file);
        const std::set<std::string> inQuotes = quoted(read(document.file));
        const std::vector<std::string> menu = menuIn(document.language);
        ASSERT_GT(menu.size(), 10u) << "the menu was built";
        for (const std::string& caption : menu)
            EXPECT_EQ(inQuotes.count(caption), 1u) << "the menu's \"" << caption << "\" is not named";
    }
}

TEST(Documents, NameThePanelsWordsOfTheirLanguageOnly)
{
    for (const Document& document : documents) {
        SCOPED_TRACE(document.file);
        const std::set<std::string> inQuotes = quoted(read(document.file));
        const Language other = document.language == Language::Russian ? Language::English : Language::Russian;
        const std::set<std::string> own = panelWordsIn(document.language), others = panelWordsIn(other);
        ASSERT_EQ(own.size(), 5u);
        // the helps explain the whole panel; the others may name less of it
        if (std::string(document.file).find("how_to_play") != std::string::npos) {
            for (const std::string& word : own)
                EXPECT_EQ(inQuotes.count(word), 1u) << "the panel's \"" << word << "\" is not named";
        }
        for (const std::string& word : others)
            EXPECT_EQ(inQuotes.count(word), 0u) << "\"" << word << "\" is another language's panel";
    }
}

// The README sends its reader on to docs/ and the pictures: every link it
// and those pages make within the tree leads to a file.
TEST(Documents, LinksLeadToFiles)
{
    namespace fs = std::filesystem;
    static const std::regex link(R"(\]\(([^)#:]+)\))");
    std::vector<fs::path> pages = {"README.md"};
    for (const auto& entry : fs::directory_iterator(KROMBAT_SOURCE_DIR "/docs"))
        if (entry.path().extension() == ".md")
            pages.push_back(fs::relative(entry.path(), KROMBAT_SOURCE_DIR));
    ASSERT_GT(pages.size(), 5u);
    for (const fs::path& page : pages) {
        const std::string text = read(page.string());
        std::size_t links = 0;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), link); it != std::sregex_iterator();
             ++it, ++links)
            EXPECT_TRUE(fs::exists(fs::path(KROMBAT_SOURCE_DIR) / page.parent_path() / (*it)[1].str()))
                << page << " links to " << (*it)[1].str();
        if (page == "README.md") {
            EXPECT_GT(links, 8u) << "the README's links were read";
        }
    }
}

} // namespace
