// The catalogues against the sources, in the unit tests' loop: a text marked
// for translation and left untranslated fails here, with the battle's tests.
#include <QString>

#include <gtest/gtest.h>

#include "support/catalogue.h"

using namespace test;

namespace {

TEST(Catalogue, EveryMarkedTextHasAFinishedTranslationInEachCatalogue)
{
    const auto marked = markedTexts();
    ASSERT_GT(marked.size(), 40u) << "the sources were read";
    for (const QString& path : {englishCatalogue, russianCatalogue})
        for (const Catalogue catalogue = readCatalogue(path); const auto& [context, source] : marked) {
            const auto found = catalogue.find({context, source});
            ASSERT_NE(found, catalogue.end())
                << "not in the catalogue (run the lupdate target): " << context.toStdString() << ": "
                << source.toStdString();
            EXPECT_TRUE(found->second.type.isEmpty())
                << found->second.type.toStdString() << ": " << source.toStdString();
            EXPECT_FALSE(found->second.translation.isEmpty()) << source.toStdString();
        }
}

TEST(Catalogue, HoldsNothingUnfinishedOrGoneAndKeepsEveryPlaceholder)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    for (const QString& path : {englishCatalogue, russianCatalogue})
        for (const auto& [key, entry] : readCatalogue(path)) {
            EXPECT_TRUE(entry.type.isEmpty()) << entry.type.toStdString() << ": " << key.second.toStdString();
            std::multiset<QString> inSource, inTranslation;
            for (const auto& m : placeholder.globalMatch(key.second))
                inSource.insert(m.captured());
            for (const auto& m : placeholder.globalMatch(entry.translation))
                inTranslation.insert(m.captured());
            EXPECT_EQ(inSource, inTranslation) << key.second.toStdString();
        }
}

} // namespace
