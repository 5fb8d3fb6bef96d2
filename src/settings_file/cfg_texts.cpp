/*
 * Loads the compiled catalogues once, on first use, and answers lookups by language and id from
 * them. A MessageLanguage is no more than an index into that list, and a Wording keeps its texts
 * in the same order, so the one number serves both. A locale becomes a language by scoring each
 * catalogue against it. Message lookups fall back to English, and a Wording takes a message's text
 * in each language when it is built, so later reads need no catalogue.
 */
#include "settings_file/cfg_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <QtEndian>

#include <memory>
#include <optional>

namespace {

// Where the build puts the compiled catalogues, and how their files are
// named: cfg-editor_<language>.qm.
constexpr char CataloguesFolder[] = ":/texts";
constexpr char CataloguePrefix[] = "cfg-editor_";
constexpr char EnglishName[] = "en";

struct Catalogue
{
    QString name;
    QLocale locale;
    // Held by pointer because a QTranslator can be neither copied nor moved, while the vector must
    // move its elements as it grows.
    std::unique_ptr<QTranslator> texts;
    QString file;
};

// Every translation in a compiled catalogue (Qt's .qm format: after its
// magic number, tagged blocks, big-endian; in the block of messages each
// message is a run of tagged items up to an end tag). QTranslator looks
// texts up one by one and lists none.
QStringList translationsIn(const QByteArray &catalogue)
{
    enum : quint8 { Messages = 0x69 };
    enum : quint8 {
        End = 1,
        SourceText16 = 2,
        Translation = 3,
        Context16 = 4,
        Obsolete1 = 5,
        SourceText = 6,
        Context = 7,
        Comment = 8,
        Obsolete2 = 9
    };
    constexpr qsizetype MagicLength = 16;
    // Reads four bytes at any offset, aligned or not; the caller first checks that they are there.
    const auto number = [&catalogue](qsizetype at) {
        return qFromBigEndian<quint32>(catalogue.constData() + at);
    };
    QStringList texts;
    qsizetype at = MagicLength;
    // A block's head is five bytes: one for the tag, four for the length.
    while (at + 5 <= catalogue.size()) {
        const quint8 tag = quint8(catalogue.at(at));
        // A length that runs past the data is cut to its end. With a tag at 16 and a length of
        // 100, the contents run from 21 up to 121.
        const qsizetype end = qMin(catalogue.size(), at + 5 + qsizetype(number(at + 1)));
        at += 5;
        if (tag != Messages) {
            at = end;
            continue;
        }
        while (at < end) {
            const quint8 item = quint8(catalogue.at(at++));
            // An end tag has no length after it; the next byte starts another message.
            if (item == End)
                continue;
            // These two carry four bytes and no length, so they are stepped over before a length
            // is read.
            if (item == Obsolete1 || item == Obsolete2) {
                at += 4;
                continue;
            }
            if (at + 4 > end)
                break;
            const quint32 length = number(at);
            at += 4;
            // This value marks an item without data: no bytes follow, and adding it to the
            // position would leap far beyond the block.
            if (length == 0xffffffff)
                continue;
            if (item == Translation) {
                // The length counts bytes and the text is UTF-16, so 8 bytes make 4 code units.
                QString text(qsizetype(length / 2), Qt::Uninitialized);
                for (qsizetype i = 0; i < text.size(); ++i)
                    text[i] = QChar(qFromBigEndian<quint16>(catalogue.constData() + at + 2 * i));
                texts << text;
            } else if (item != SourceText16 && item != Context16 && item != SourceText
                       && item != Context && item != Comment) {
                return texts; // not a catalogue this reader knows
            }
            at += qsizetype(length);
        }
        at = end;
    }
    return texts;
}

std::vector<Catalogue> loadCatalogues()
{
    std::vector<Catalogue> catalogues;
    const QDir folder(QString::fromLatin1(CataloguesFolder));
    const QString prefix = QString::fromLatin1(CataloguePrefix);
    for (const QString &file :
         folder.entryList({ prefix + QLatin1String("*.qm") }, QDir::Files, QDir::Name)) {
        auto texts = std::make_unique<QTranslator>();
        // A file that does not load takes no place in the list, so the indexes stay without gaps.
        if (!texts->load(folder.filePath(file)))
            continue;
        // "cfg-editor_zh_CN.qm" loses its prefix and the three characters of ".qm", which leaves
        // "zh_CN".
        const QString name = file.mid(prefix.size()).chopped(3);
        catalogues.push_back({ name, QLocale(name), std::move(texts), folder.filePath(file) });
    }
    return catalogues;
}

// The list never changes once loaded, which keeps each MessageLanguage's index valid for the whole
// run.
const std::vector<Catalogue> &catalogues()
{
    static const std::vector<Catalogue> loaded = loadCatalogues();
    return loaded;
}

// The locale a shell gives its programs, as the C library reads it for
// messages (on Windows too, where a shell such as Git's sets it); the
// system's own otherwise.
QLocale systemLocale()
{
    for (const char *name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const QString locale = qEnvironmentVariable(name);
        // A variable set to nothing counts as unset, and the next one is asked.
        if (!locale.isEmpty())
            return QLocale(locale);
    }
    return QLocale::system();
}

// How well a catalogue suits a locale: none of another language; then its
// script counts before its territory.
int suitability(const QLocale &catalogue, const QLocale &locale)
{
    if (catalogue.language() != locale.language())
        return 0;
    // For zh_HK, a zh_TW catalogue scores 3 (language and script) and zh_CN scores 1. The script's
    // weight of 2 outdoes a matching territory's 1.
    return 1 + 2 * (catalogue.script() == locale.script())
            + (catalogue.territory() == locale.territory());
}

// Until a command line sets it, the window's.
std::optional<MessageLanguage> currentLanguage;

} // namespace

const QList<MessageLanguage> &MessageLanguage::all()
{
    static const QList<MessageLanguage> languages = [] {
        QList<MessageLanguage> list;
        for (int i = 0; i < int(catalogues().size()); ++i)
            list.push_back(MessageLanguage(i));
        return list;
    }();
    return languages;
}

MessageLanguage MessageLanguage::forLocale(const QLocale &locale)
{
    int best = -1;
    int bestSuitability = 0;
    int english = 0;
    for (int i = 0; i < int(catalogues().size()); ++i) {
        const Catalogue &catalogue = catalogues()[std::size_t(i)];
        if (catalogue.name == QLatin1String(EnglishName))
            english = i;
        const int suits = suitability(catalogue.locale, locale);
        // Strictly greater, so of two equal scores the first by name wins, and a score of 0 is
        // never taken.
        if (suits > bestSuitability) {
            best = i;
            bestSuitability = suits;
        }
    }
    return MessageLanguage(best >= 0 ? best : english);
}

QString MessageLanguage::name() const
{
    return catalogues().at(std::size_t(index_)).name;
}

QLocale MessageLanguage::locale() const
{
    return catalogues().at(std::size_t(index_)).locale;
}

// Reads the catalogue's file again at each call; the list is empty when it cannot be opened.
QStringList MessageLanguage::texts() const
{
    QFile file(catalogues().at(std::size_t(index_)).file);
    return file.open(QIODevice::ReadOnly) ? translationsIn(file.readAll()) : QStringList();
}

QString MessageLanguage::text(const char *id) const
{
    return catalogues().at(std::size_t(index_)).texts->translate(nullptr, id);
}

MessageLanguage SystemMessageLanguage()
{
    return MessageLanguage::forLocale(systemLocale());
}

// Asks the system's language first, so that a Traditional Chinese locale keeps its own catalogue.
MessageLanguage ChineseLanguage()
{
    const MessageLanguage system = SystemMessageLanguage();
    return system.isChinese() ? system : MessageLanguage::forLocale(QLocale(QLocale::Chinese));
}

MessageLanguage EnglishLanguage()
{
    return MessageLanguage::forLocale(QLocale(QLocale::English));
}

MessageLanguage SecondLanguage()
{
    const MessageLanguage system = SystemMessageLanguage();
    return system.isChinese() ? EnglishLanguage() : system;
}

void SetMessageLanguage(MessageLanguage language)
{
    currentLanguage = language;
}

MessageLanguage CurrentMessageLanguage()
{
    return currentLanguage ? *currentLanguage : ChineseLanguage();
}

bool UseQtTextsIn(MessageLanguage language)
{
    // Lives as long as the application; Qt keeps only a pointer to it.
    static QTranslator qt;
    // Taken out before anything else, so that a switch to English, or a failed load, leaves no
    // earlier language's texts installed.
    QCoreApplication::removeTranslator(&qt);
    // Qt's texts are English as they stand.
    if (language.locale().language() == QLocale::English)
        return true;
    if (!qt.load(QLatin1String("qtbase_") + language.name(),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&qt);
}

QString Message::in(MessageLanguage language) const
{
    const QString text = language.text(id);
    // The comparison saves a second, identical lookup; an id that English lacks too gives an empty
    // text.
    return text.isEmpty() && language != EnglishLanguage() ? EnglishLanguage().text(id) : text;
}

QString Say(const Message &message)
{
    return message.in(CurrentMessageLanguage());
}

Wording::Wording(const Message &message)
{
    for (const MessageLanguage language : MessageLanguage::all())
        texts_.push_back(message.in(language));
}

Wording::Wording(const QString &text) : texts_(std::size_t(MessageLanguage::all().size()), text) { }

void Wording::set(MessageLanguage language, const QString &text)
{
    // A default-built Wording has no slots yet. Languages not set stay empty, and texts already
    // there are kept.
    texts_.resize(std::size_t(MessageLanguage::all().size()));
    texts_[std::size_t(language.index())] = text;
}

// True both for a Wording without slots and for one whose slots are all empty.
bool Wording::isEmpty() const
{
    for (const QString &text : texts_) {
        if (!text.isEmpty())
            return false;
    }
    return true;
}

Wording Wording::followedBy(const Wording &next) const
{
    if (isEmpty())
        return next;
    if (next.isEmpty())
        return *this;
    return *this + Wording(QStringLiteral("\n")) + next;
}

Wording operator+(const Wording &first, const Wording &second)
{
    // Without this, a first operand that has no slots would give the loop nothing to append to,
    // and second would be lost. An empty second needs no such case, since in() gives an empty text
    // for it.
    if (first.texts_.empty())
        return second;
    Wording joined = first;
    for (std::size_t i = 0; i < joined.texts_.size(); ++i)
        joined.texts_[i] += second.in(MessageLanguage::all().at(int(i)));
    return joined;
}
