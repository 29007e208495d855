// The windows in the session's language: CTest runs these under
// LANG=ja_JP.UTF-8 and LANG=de_DE.UTF-8. Every text a person can see or
// hear is translated, and every text fits its control.
#include "tests/ui/qt/LayoutChecks.h"
#include "tests/ui/qt/ListedSources.h"
#include "tests/ui/qt/MainWindowDriver.h"
#include "tests/ui/qt/NextModal.h"
#include "tests/ui/qt/PortSettingDlgDriver.h"
#include "tests/ui/qt/QtPrinters.h"

#include "ui/qt/CAboutDlg.h"
#include "ui/qt/CPortSettingDlg.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/SortedComboBox.h"
#include "ui/qt/TranslatedText.h"
#include "ui/qt/Translations.h"

#include "behaviour/FailureWording.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>

#include <gtest/gtest.h>

#include <memory>

namespace zel::test {

namespace {

// A port that does not exist: choosing it is allowed, sending to it fails.
const char kMissingPort[] = "/nonexistent/ttyZEL";

DestinationSources OneMissingPort()
{
    return {[] { return DestinationList{{kMissingPort}, {}}; }, [] { return DestinationList{{}, {}}; }};
}

struct ShownText {
    QString where;
    QString text;
    // Holds names and the system's own words about a failure, which no
    // translation of ours changes.
    bool holdsData = false;
};

// Texts that read the same in a translation, and why.
struct SameAsEnglish {
    QLocale::Language language; // AnyLanguage: every language
    const char* text;
};
const SameAsEnglish kSameAsEnglish[] = {
    {QLocale::AnyLanguage, "ZelIpSetting"}, // the product name: the icon's name for screen readers
    {QLocale::AnyLanguage, "OK"},           // the button's word in German and Japanese too
    {QLocale::German, "ZelIpSetting, Version 1.0"},
};

// Latin words a Japanese window keeps: the product and series name, the
// technical terms written so in Japanese, and the names on the keys.
const QStringList kLatinInJapanese = {"ZelIpSetting", "ZEL", "IP", "DHCP", "OK",
                                      "Tab", "Shift", "Ctrl", "Alt", "Page", "Down", "Up", "Esc"};

void AddTexts(const QWidget& widget, QList<ShownText>& texts)
{
    const QString where = QString("%1 %2").arg(widget.metaObject()->className(), widget.objectName());
    auto add = [&](const QString& text) {
        // A menu entry's shortcut is Qt's key name, not a word.
        const QString words = text.section('\t', 0, 0);
        if (!words.isEmpty())
            texts.append({where, words});
    };
    if (widget.isWindow())
        add(widget.windowTitle());
    add(widget.accessibleName());
    add(widget.accessibleDescription());
    add(widget.toolTip());
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        add(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        add(button->text());
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
        add(box->title());
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        add(edit->placeholderText());
    if (const auto* bar = qobject_cast<const QTabBar*>(&widget)) {
        for (int i = 0; i < bar->count(); ++i)
            add(bar->tabText(i));
    }
    for (const QAction* action : widget.actions())
        add(action->text());
}

void AddWindowTexts(const QWidget& window, QList<ShownText>& texts)
{
    AddTexts(window, texts);
    for (const QWidget* child : window.findChildren<QWidget*>())
        AddTexts(*child, texts);
}

// Runs action on the next modal window of className, opened by open.
void OnNextModal(const char* className, const std::function<void()>& open, const NextModal::Action& action)
{
    const NextModal modal(className, action);
    open();
    EXPECT_TRUE(modal.Seen()) << "no " << className << " appeared";
}

// Every text of every window, menu and message of the program, in the
// language of the translations installed at the time.
QList<ShownText> ShownTexts()
{
    QList<ShownText> texts;
    MainWindowDriver driver(OneMissingPort());
    EXPECT_TRUE(driver.Open());
    AddWindowTexts(driver.window, texts);

    OnNextModal("QMenu", [&] { driver.Press(Qt::Key_F10, Qt::ShiftModifier); },
                [&](QWidget& menu) {
                    AddWindowTexts(menu, texts);
                    menu.close();
                });
    const std::unique_ptr<QMenu> fieldMenu(driver.window.findChild<QLineEdit*>("IDC_IP_1")->createStandardContextMenu());
    AddWindowTexts(*fieldMenu, texts);

    AddWindowTexts(*PortSettingsRead(&driver.window, OneMissingPort()), texts);
    AddWindowTexts(CAboutDlg(&driver.window), texts);

    // Each message: no destination, a bad octet, the display notice, a
    // failed send.
    QList<Message> messages;
    MessageBox::SetHook([&](const Message& message) { messages << message; });
    driver.controls.set->click();
    driver.ChooseDestination(1, kMissingPort);
    driver.controls.set->click();
    driver.controls.display->click();
    EXPECT_EQ(messages.size(), 4);
    for (const Message& message : messages) {
        texts.append({"message", Translated(message.text)});
        if (!Translated(message.detail).isEmpty())
            texts.append({"message detail", Translated(message.detail), true});
    }

    // The question before an address that cannot work is sent: a finding
    // in each field.
    QList<Message> questions;
    MessageBox::SetAnswerHook([&](const Message& question) {
        questions << question;
        return false;
    });
    const char* const octets[] = {"127", "0", "0", "1", "255", "255", "255", "255", "127", "0", "0", "1"};
    const char* const rows[] = {"IDC_IP_", "IDC_MASK_", "IDC_GW_"};
    for (int i = 0; i < 12; ++i)
        driver.window.findChild<QLineEdit*>(QString("%1%2").arg(rows[i / 4]).arg(i % 4 + 1))->setText(octets[i]);
    driver.controls.set->click();
    MessageBox::SetAnswerHook({});
    EXPECT_EQ(questions.size(), 1);
    for (const Message& question : questions) {
        texts.append({"question", Translated(question.text), true});
        texts.append({"question detail", Translated(question.detail)});
    }

    // Real message boxes, for their title and Qt's own buttons, the
    // question shown whole.
    MessageBox::SetHook({});
    OnNextModal("QMessageBox", [&] { MessageBox::Show(messages.value(0)); },
                [&](QWidget& box) {
                    AddWindowTexts(box, texts);
                    static_cast<QMessageBox&>(box).accept();
                });
    OnNextModal("QMessageBox", [&] { MessageBox::Ask(questions.value(0)); },
                [&](QWidget& box) {
                    ExpectTitleAndTextsShown(box);
                    for (const QAbstractButton* button : static_cast<QMessageBox&>(box).buttons())
                        texts.append({"question button", button->text()});
                    static_cast<QMessageBox&>(box).button(QMessageBox::No)->click();
                });
    return texts;
}

// The families every window, menu and message box of the program draws
// its texts in, in the language of the translations installed.
QMap<QString, bool> AllWindowsFamilies()
{
    QMap<QString, bool> families;
    auto add = [&](const QWidget& window) { families.insert(DrawnFamilies(window)); };
    MainWindowDriver driver(OneMissingPort());
    EXPECT_TRUE(driver.Open());
    add(driver.window);
    add(*PortSettingsRead(&driver.window, OneMissingPort()));
    add(CAboutDlg(&driver.window));
    OnNextModal("QMenu", [&] { driver.Press(Qt::Key_F10, Qt::ShiftModifier); },
                [&](QWidget& menu) {
                    add(menu);
                    menu.close();
                });
    MessageBox::SetHook({});
    OnNextModal("QMessageBox", [&] { MessageBox::Show({Text{"CZelIpSettingDlg", "failled"}}); },
                [&](QWidget& box) {
                    add(box);
                    static_cast<QMessageBox&>(box).accept();
                });
    return families;
}

// What a screen reader names each entry of a menu.
QStringList EntryNames(QWidget& menu)
{
    QStringList names;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&menu);
    for (int i = 0; i < list->childCount(); ++i) {
        if (list->child(i)->role() == QAccessible::MenuItem)
            names << list->child(i)->text(QAccessible::Name);
    }
    return names;
}

bool MaySameAsEnglish(const QString& text)
{
    // Full stops are no words.
    if (!text.contains(QRegularExpression("[A-Za-z]")))
        return true;
    for (const SameAsEnglish& same : kSameAsEnglish) {
        if ((same.language == QLocale::AnyLanguage || same.language == QLocale::system().language()) &&
            text == same.text)
            return true;
    }
    return false;
}

// Latin words left in a Japanese text, mnemonics aside.
QStringList LatinWords(QString text)
{
    text.remove(QRegularExpression(R"(\(&.\))"));
    QStringList words;
    QRegularExpressionMatchIterator found = QRegularExpression("[A-Za-z]{2,}").globalMatch(text);
    while (found.hasNext()) {
        const QString word = found.next().captured();
        if (!kLatinInJapanese.contains(word))
            words << word;
    }
    return words;
}

class TranslatedWindowsTest : public ::testing::Test {
protected:
    // The English texts first, then the session's language for every test.
    static void SetUpTestSuite()
    {
        // English needs no translation; the program still sets its font.
        Translations::Install(QLocale(QLocale::English));
        englishRequested = QApplication::font().families();
        englishFamilies = AllWindowsFamilies();
        english = ShownTexts();
        installed = Translations::Install(QLocale::system());
    }

    void SetUp() override
    {
        ASSERT_TRUE(installed) << "no translation for " << QLocale::system().name().toStdString()
                               << ": run under LANG=ja_JP.UTF-8 or LANG=de_DE.UTF-8";
    }

    static inline QList<ShownText> english;
    static inline QStringList englishRequested;
    static inline QMap<QString, bool> englishFamilies;
    static inline bool installed = false;
};

TEST_F(TranslatedWindowsTest, NoEnglishTextIsLeftButTheProductName)
{
    QSet<QString> englishTexts;
    for (const ShownText& shown : english)
        englishTexts.insert(shown.text);
    const QList<ShownText> translated = ShownTexts();

    // The same places show text in both languages, and there are many.
    EXPECT_EQ(translated.size(), english.size());
    EXPECT_GT(translated.size(), 50);
    const bool japanese = QLocale::system().language() == QLocale::Japanese;
    for (const ShownText& shown : translated) {
        SCOPED_TRACE(shown.where.toStdString() + ": " + shown.text.toStdString());
        // The program's name, the message boxes' title.
        if (shown.text == QCoreApplication::applicationName())
            continue;
        if (englishTexts.contains(shown.text)) {
            EXPECT_TRUE(MaySameAsEnglish(shown.text)) << "left in English";
        }
        if (japanese && !shown.holdsData) {
            EXPECT_EQ(LatinWords(shown.text), QStringList()) << "English words in Japanese";
        }
    }
}

TEST_F(TranslatedWindowsTest, EveryWindowIsDrawnInOneProportionalFontPerLanguage)
{
    const std::pair<const char*, QMap<QString, bool>> languages[] = {
        {"English", englishFamilies},
        {"the session's language", AllWindowsFamilies()},
    };
    for (const auto& [language, families] : languages) {
        SCOPED_TRACE(language);
        EXPECT_EQ(families.size(), 1) << QStringList(families.keys()).join(", ").toStdString();
        for (auto family = families.cbegin(); family != families.cend(); ++family)
            EXPECT_TRUE(family.value()) << family.key().toStdString() << " is monospaced";
    }
}

// The families each language's translation names (English has none), in
// their order: what the windows ask for before fontconfig picks a face.
TEST_F(TranslatedWindowsTest, EachLanguageAsksForTheFamiliesOfItsTranslation)
{
    const QStringList defaultFamilies = {"DejaVu Sans", "Liberation Sans"};
    const QStringList japaneseFamilies = {"IPAPGothic", "Noto Sans CJK JP"};
    EXPECT_EQ(englishRequested, defaultFamilies) << "English";
    const bool japanese = QLocale::system().language() == QLocale::Japanese;
    EXPECT_EQ(QApplication::font().families(), japanese ? japaneseFamilies : defaultFamilies)
        << QLocale::system().name().toStdString();
}

// A mnemonic is an underline or, in Japanese, a letter in parentheses: a
// screen reader must say neither.
TEST_F(TranslatedWindowsTest, NoSpokenNameHoldsAMnemonicMarker)
{
    MainWindowDriver driver(OneMissingPort());
    ASSERT_TRUE(driver.Open());
    const std::unique_ptr<CPortSettingDlg> portSettings = PortSettingsRead(&driver.window, OneMissingPort());
    CAboutDlg about(&driver.window);
    const QRegularExpression marker(R"(&|[(（][A-Za-z][)）])");
    int named = 0;
    for (const QWidget* window : {static_cast<QWidget*>(&driver.window), static_cast<QWidget*>(portSettings.get()),
                                  static_cast<QWidget*>(&about)}) {
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const QString name = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
            SCOPED_TRACE(std::string(control->metaObject()->className()).append(" ").append(name.toStdString()));
            EXPECT_FALSE(name.contains(marker));
            named += name.isEmpty() ? 0 : 1;
        }
    }
    EXPECT_GT(named, 30);

    // The entries of the window's menu and of an octet field's menu; a
    // shortcut shown after an entry is its accelerator, not its name.
    QStringList entries;
    OnNextModal("QMenu", [&] { driver.Press(Qt::Key_F10, Qt::ShiftModifier); },
                [&](QWidget& menu) {
                    entries << EntryNames(menu);
                    menu.close();
                });
    const std::unique_ptr<QMenu> fieldMenu(driver.window.findChild<QLineEdit*>("IDC_IP_1")->createStandardContextMenu());
    entries << EntryNames(*fieldMenu);
    EXPECT_GE(entries.size(), 4);
    for (const QString& entry : entries) {
        SCOPED_TRACE(entry.toStdString());
        EXPECT_FALSE(entry.isEmpty());
        EXPECT_FALSE(entry.contains(marker));
        EXPECT_FALSE(entry.contains('\t'));
    }
}

// A screen reader reads a dialog's loose labels only when they have three
// words, which a Japanese line never has: each line is in the description
// read with the title, and none is left loose to be read twice.
TEST_F(TranslatedWindowsTest, EveryLineOfTheAboutBoxIsReadWithItsTitle)
{
    CAboutDlg about;
    QStringList lines;
    for (QLabel* label : about.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        lines << label->text();
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(label)->relations().isEmpty());
    }
    EXPECT_EQ(lines.size(), 2);
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(&about)->text(QAccessible::Description).contains(line));
    }
}

TEST_F(TranslatedWindowsTest, EveryTextFitsItsControl)
{
    MainWindowDriver driver(OneMissingPort());
    ASSERT_TRUE(driver.Open());
    // Still reading its lists, and with the lists read.
    CPortSettingDlg reading(&driver.window, OneMissingPort());
    const std::unique_ptr<CPortSettingDlg> portSettings = PortSettingsRead(&driver.window, OneMissingPort());
    CAboutDlg about(&driver.window);
    const std::pair<const char*, QWidget*> windows[] = {
        {"main window", &driver.window},
        {"IP page", &driver.window.ipPage},
        {"Sound page", &driver.window.soundPage},
        {"Port settings reading its lists", &reading},
        {"Port settings", portSettings.get()},
        {"About", &about},
    };
    for (const auto& [what, window] : windows) {
        SCOPED_TRACE(what);
        window->ensurePolished();
        ExpectControlsInside(*window);
        ExpectTextsFit(*window);
    }
}

// A send to a queue when the printing module cannot be loaded: the longest
// sentence of a failed send, translated and shown whole in a real box.
TEST_F(TranslatedWindowsTest, MissingPrintingModuleIsSaidInFullInTheLanguage)
{
    const std::string file = "/usr/lib/x86_64-linux-gnu/zelipsetting/spooler.so";
    const SendResult result{{0, "Zel"},
                            {.step = SendStep::LoadSpooler,
                             .cause = SendCause::SpoolerUnavailable,
                             .platformText = file + ": cannot open shared object file: No such file or directory"}};
    const QString cause = Translated(SendFailureWording(result));
    EXPECT_FALSE(cause.contains("Printing through CUPS")) << cause.toStdString();
    EXPECT_FALSE(cause.contains("cannot load the printing module")) << cause.toStdString();
    EXPECT_TRUE(cause.contains(QString::fromStdString(file))) << cause.toStdString();

    OnNextModal("QMessageBox", [&] { MessageBox::Show({Text{"CZelIpSettingDlg", "failled"}, Wording::Verbatim(cause.toStdString())}); },
                [](QWidget& box) {
                    ExpectTitleAndTextsShown(box);
                    static_cast<QMessageBox&>(box).accept();
                });
}

TEST_F(TranslatedWindowsTest, ListsThatCouldNotBeReadAreSaidInTheLanguage)
{
    const std::string why = "udev finds no devices at all";
    for (const SendStep step : {SendStep::ListPorts, SendStep::ListPrinters}) {
        const QString sentence = Translated(ListFailureWording(NotListed(step, why)));
        SCOPED_TRACE(sentence.toStdString());
        EXPECT_FALSE(sentence.contains("Cannot read"));
        EXPECT_TRUE(sentence.contains(QString::fromStdString(why)));
    }
    const QList<QString> shown = [&] {
        PortSettingDlgDriver driver(Sources(NotListed(SendStep::ListPorts, why),
                                            NotListed(SendStep::ListPrinters, why)));
        EXPECT_TRUE(driver.Open());
        QList<QString> texts;
        for (const QWidget* control : {driver.controls.portList, driver.controls.printerList})
            texts << control->accessibleDescription();
        texts << driver.dialog.findChild<QLabel*>("notListed")->text();
        ExpectControlsInside(driver.dialog);
        ExpectTextsFit(driver.dialog);
        return texts;
    }();
    EXPECT_EQ(shown.at(2), shown.at(0) + '\n' + shown.at(1));
    EXPECT_EQ(shown.at(0), Translated(ListFailureWording(NotListed(SendStep::ListPorts, why))));
}

} // namespace

} // namespace zel::test
