// The game's catalogues as their files hold them (translations/*.ts), the
// texts the sources mark for translation, and a translator that speaks a
// catalogue without its compiled copy.
#pragma once

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

namespace test {

struct Entry {
    QString translation;
    QString type; // empty: finished
};
using Catalogue = std::map<std::pair<QString, QString>, Entry>; // by context and source

inline Catalogue readCatalogue(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    Catalogue catalogue;
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"translation") {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            catalogue[{context, source}] = {xml.readElementText(), type};
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return catalogue;
}

// Every (context, source) that battle/ and desktop/ mark: QT_TRANSLATE_NOOP and
// QCoreApplication::translate with their string literals, joined as C++ joins
// adjacent ones.
inline std::set<std::pair<QString, QString>> markedTexts()
{
    static const QRegularExpression marked(QString::fromUtf8(
        R"re((?:QT_TRANSLATE_NOOP|QCoreApplication::translate)\(\s*"([^"]+)",\s*((?:"(?:[^"\\]|\\.)*"\s*)+)[,)])re"));
    static const QRegularExpression literal(QString::fromUtf8(R"re("((?:[^"\\]|\\.)*)")re"));
    std::set<std::pair<QString, QString>> texts;
    for (const char* folder : {"/battle", "/desktop"}) {
        QDirIterator files(QStringLiteral(KROMBAT_SOURCE_DIR) + QLatin1String(folder), {"*.cpp", "*.h"}, QDir::Files);
        while (files.hasNext()) {
            QFile file(files.next());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            const QString code = QString::fromUtf8(file.readAll());
            for (const auto& m : marked.globalMatch(code)) {
                QString source;
                for (const auto& part : literal.globalMatch(m.captured(2)))
                    source += part.captured(1);
                source.replace(QLatin1String("\\n"), QLatin1String("\n"))
                    .replace(QLatin1String("\\\""), QLatin1String("\""));
                texts.insert({m.captured(1), source});
            }
        }
    }
    return texts;
}

inline const QString englishCatalogue = QStringLiteral(KROMBAT_SOURCE_DIR "/translations/krombat_en.ts");
inline const QString russianCatalogue = QStringLiteral(KROMBAT_SOURCE_DIR "/translations/krombat_ru.ts");

// The catalogue's finished translations, installed as a compiled one would be.
class CatalogueTranslator : public QTranslator {
public:
    explicit CatalogueTranslator(const QString& path) : catalogue_(readCatalogue(path)) {}
    bool isEmpty() const override { return catalogue_.empty(); }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        const auto found = catalogue_.find({QString::fromUtf8(context), QString::fromUtf8(source)});
        return found == catalogue_.end() || !found->second.type.isEmpty() ? QString() : found->second.translation;
    }

private:
    Catalogue catalogue_;
};

} // namespace test
