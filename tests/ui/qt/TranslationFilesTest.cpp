// The translation files: every entry finished, none left over, each one
// what lupdate finds in the sources today, and true to its source text's
// places and mnemonic.
#include "tests/ui/qt/QtPrinters.h"

#include "res/DialogTemplates.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace zel::test {

namespace {

// Parses Qt .ts files into flat lists of entries and checks them on their own, against a fresh
// lupdate run and against the dialog templates. ReadEntries does the parsing, and Keys reduces its
// result to context and source pairs that can be compared as sets. The fixture lists the files
// anew for each test and stops a test when too few are found. Minimum counts guard the loops, so
// that an empty or misread input fails instead of passing unchecked.
struct Entry {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

// Relies on the order of elements in a .ts file: a context's name comes before its messages, and a
// message's start tag before its source and translation. Each message appends an entry under the
// latest name, and the later elements fill in the last entry.
QList<Entry> ReadEntries(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QList<Entry> entries;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            entries.append({context, {}, {}, {}});
        } else if (xml.name() == u"source") {
            entries.last().source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // The attributes are read first because readElementText moves the reader past the
            // start tag. A finished entry has no type attribute, which gives an empty string.
            entries.last().type = xml.attributes().value("type").toString();
            entries.last().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}

QStringList TranslationFiles()
{
    QStringList paths;
    for (const QString& name : QDir(ZEL_SOURCE_DIR "/i18n").entryList({"zelipsetting_*.ts"}, QDir::Files))
        paths << QString(ZEL_SOURCE_DIR "/i18n/") + name;
    return paths;
}

// The files lupdate reads for the build.
QStringList TranslatedSources()
{
    QFile list(ZEL_TRANSLATED_SOURCES_LIST);
    EXPECT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text)) << ZEL_TRANSLATED_SOURCES_LIST;
    return QString::fromUtf8(list.readAll()).split('\n', Qt::SkipEmptyParts);
}

// Entries with the same context and source fall together into one key, so the sets compare which
// texts exist and not how often.
QSet<QString> Keys(const QList<Entry>& entries)
{
    QSet<QString> keys;
    for (const Entry& entry : entries)
        keys.insert(entry.context + " | " + entry.source);
    return keys;
}

// Order and repetition do not count, since a translation may reorder its places: "%2 of %1, %2"
// gives the list %1, %2.
QStringList Places(const QString& text)
{
    QStringList places;
    QRegularExpressionMatchIterator found = QRegularExpression("%[1-9]").globalMatch(text);
    while (found.hasNext())
        places << found.next().captured();
    places.sort();
    places.removeDuplicates();
    return places;
}

// Ampersands that mark a mnemonic: before a letter or digit, not doubled.
int Mnemonics(const QString& text)
{
    // "&Close" counts 1. "Save && Exit" counts 0, as the first ampersand is followed by another
    // and the second is preceded by one; "R & D" counts 0 because of the space.
    return static_cast<int>(text.count(QRegularExpression("(?<!&)&(?=[^&\\s])")));
}

class TranslationFilesTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no loop over files can pass by
    // having nothing to do.
    void SetUp() override { ASSERT_GE(files.size(), 2) << "no translations in " ZEL_SOURCE_DIR "/i18n"; }

    const QStringList files = TranslationFiles();
};

TEST_F(TranslationFilesTest, EveryEntryIsFinishedAndCurrent)
{
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        const QList<Entry> entries = ReadEntries(path);
        EXPECT_GT(entries.size(), 50);
        for (const Entry& entry : entries) {
            SCOPED_TRACE((entry.context + ": " + entry.source).toStdString());
            EXPECT_EQ(entry.type, "");
            EXPECT_FALSE(entry.translation.isEmpty());
        }
    }
}

TEST_F(TranslationFilesTest, TranslationsKeepThePlacesAndOneMnemonicWhereTheSourceHasOne)
{
    for (const QString& path : files) {
        for (const Entry& entry : ReadEntries(path)) {
            SCOPED_TRACE((path + ": " + entry.source + " -> " + entry.translation).toStdString());
            EXPECT_EQ(Places(entry.translation), Places(entry.source));
            EXPECT_EQ(Mnemonics(entry.translation), Mnemonics(entry.source));
        }
    }
}

// lupdate run afresh over the sources finds exactly the entries of each
// file: a text added, changed or removed since shows as a difference.
TEST_F(TranslationFilesTest, FilesHoldWhatLupdateFindsInTheSources)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fresh = folder.filePath("fresh.ts");
    QProcess lupdate;
    const QStringList sources = TranslatedSources();
    ASSERT_GT(sources.size(), 10);
    lupdate.start(ZEL_LUPDATE, sources + QStringList{"-ts", fresh});
    // Also false when lupdate could not be started, so this has to hold before the exit code means
    // anything.
    ASSERT_TRUE(lupdate.waitForFinished(60000)) << lupdate.errorString().toStdString();
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    const QSet<QString> found = Keys(ReadEntries(fresh));
    EXPECT_GT(found.size(), 50);
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        const QSet<QString> held = Keys(ReadEntries(path));
        // subtract changes the set it is called on, hence the copies. The two directions tell a
        // text missing from the file from one that is left over in it.
        EXPECT_EQ(QSet<QString>(found).subtract(held).values(), QStringList()) << "not in the file: run lupdate";
        EXPECT_EQ(QSet<QString>(held).subtract(found).values(), QStringList()) << "no longer in the sources";
    }
}

// The template texts are data: each must be marked for lupdate in the
// context in which the builder translates it.
TEST_F(TranslationFilesTest, EveryTemplateTextIsMarkedForTranslation)
{
    const DialogTemplate* templates[] = {&MainTemplate(), &AboutTemplate(), &PortSettingsTemplate(), &TabIpTemplate(),
                                         &TabSoundTemplate()};
    QStringList texts;
    for (const DialogTemplate* dialog : templates) {
        // A template without a caption adds nothing to the list.
        if (dialog->caption)
            texts << dialog->caption;
        for (const ControlTemplate& control : dialog->controls)
            texts << control.text;
    }
    const QRegularExpression word("[A-Za-z]");
    for (const QString& path : files) {
        const QSet<QString> keys = Keys(ReadEntries(path));
        int checked = 0;
        for (const QString& text : texts) {
            // Texts without a Latin letter, such as an empty one or a lone dot, need no
            // translation. The count below makes sure that this does not skip nearly everything.
            if (!text.contains(word))
                continue;
            ++checked;
            // The prefix has to match the separator that Keys puts between context and source.
            EXPECT_TRUE(keys.contains("DialogTemplate | " + text)) << path.toStdString() << ": " << text.toStdString();
        }
        EXPECT_GT(checked, 20);
    }
}

} // namespace

} // namespace zel::test
