// The windows' code hands every text it shows through tr() (or marks it
// for lupdate): no call that sets a visible or spoken text is given a bare
// string literal. The scanner is tested on snippets first, so that a scan
// that finds nothing cannot pass for a clean one.
#include "tests/ui/qt/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace zel::test {

namespace {

struct ScanResult {
    int textCalls = 0;      // calls that set a text a person sees or hears
    QStringList unmarked;   // those among them given a bare literal
};

// The calls that set a visible or spoken text, and the widgets that take
// one when constructed.
const QRegularExpression kTextCall(
    R"(\b(setText|setWindowTitle|setTitle|setToolTip|setWhatsThis|setStatusTip|setPlaceholderText|)"
    R"(setAccessibleName|setAccessibleDescription|addAction|addMenu|addTab|insertTab|setTabText|InsertItem|Show|)"
    R"(setInformativeText|setDetailedText|information|warning|critical|question|about|)"
    R"(Q(Label|PushButton|CheckBox|RadioButton|GroupBox|Action|Menu|MessageBox))\s*(\w+\s*)?\()");

// Calls whose literals lupdate sees.
const QRegularExpression kMarked(R"(\b(tr|translate|QT_TRANSLATE_NOOP|QT_TR_NOOP)\s*\()");

const QRegularExpression kLiteralWithWord(R"("(?:[^"\\]|\\.)*[A-Za-z](?:[^"\\]|\\.)*")");

// The position just after the parenthesis that closes the one at open,
// string and character literals skipped.
qsizetype ClosingParenthesis(const QString& code, qsizetype open)
{
    int depth = 0;
    for (qsizetype at = open; at < code.size(); ++at) {
        const QChar c = code[at];
        if (c == '"' || c == '\'') {
            for (++at; at < code.size() && code[at] != c; ++at) {
                if (code[at] == '\\')
                    ++at;
            }
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            return at + 1;
        }
    }
    return code.size();
}

// arguments without the marked calls in them.
QString WithoutMarkedCalls(QString arguments)
{
    for (QRegularExpressionMatch marked = kMarked.match(arguments); marked.hasMatch();
         marked = kMarked.match(arguments)) {
        const qsizetype open = marked.capturedEnd() - 1;
        arguments.remove(marked.capturedStart(), ClosingParenthesis(arguments, open) - marked.capturedStart());
    }
    return arguments;
}

ScanResult Scan(const QString& code)
{
    ScanResult result;
    QRegularExpressionMatchIterator calls = kTextCall.globalMatch(code);
    while (calls.hasNext()) {
        const QRegularExpressionMatch call = calls.next();
        const qsizetype open = call.capturedEnd() - 1;
        const QString arguments = code.mid(open, ClosingParenthesis(code, open) - open);
        ++result.textCalls;
        if (WithoutMarkedCalls(arguments).contains(kLiteralWithWord))
            result.unmarked << call.captured(1) + arguments;
    }
    return result;
}

TEST(UnmarkedTextsTest, ScannerFindsBareLiteralsInTextCalls)
{
    const char* const bare[] = {
        R"(label->setText("Hello");)",
        R"(auto* button = new QPushButton("OK", this);)",
        R"(MessageBox::Show(QString("failled"));)",
        R"(setWindowTitle(QStringLiteral("Port settings"));)",
        R"(menu.addAction("&Close", this, &QDialog::reject);)",
        R"(field->setAccessibleName(tr("%1, octet %2").arg("IP address").arg(1));)",
        R"(QMessageBox box(QMessageBox::Warning, "Title", text);)",
        R"(edit->setToolTip(
               "two lines" "of text");)",
    };
    for (const char* code : bare) {
        SCOPED_TRACE(code);
        const ScanResult result = Scan(code);
        EXPECT_EQ(result.textCalls, 1);
        EXPECT_EQ(result.unmarked.size(), 1);
    }
}

TEST(UnmarkedTextsTest, ScannerPassesMarkedTextsAndOtherLiterals)
{
    const char* const clean[] = {
        R"(label->setText(tr("Hello"));)",
        R"(field->setAccessibleName(tr("%1, octet %2").arg(row).arg(i + 1));)",
        R"(menu.addAction(tr("&Close"), this, &QDialog::reject);)",
        R"(label->setText(QCoreApplication::translate("DialogTemplate", text));)",
        R"(output->setText(dialog.name);)",
        R"(auto* label = new QLabel(Text(control.text), &window);)",
        R"c(button->setText(tr("Say \"%1\")").arg(name));)c",
        R"(QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), text);)",
    };
    for (const char* code : clean) {
        SCOPED_TRACE(code);
        const ScanResult result = Scan(code);
        EXPECT_EQ(result.textCalls, 1);
        EXPECT_EQ(result.unmarked, QStringList());
    }
    // Literals that are no text to show.
    EXPECT_EQ(Scan(R"(widget->setObjectName("IDC_SET"); icon.addFile(":/icons/a.png");)").textCalls, 0);
}

TEST(UnmarkedTextsTest, WindowsCodeGivesNoTextCallABareLiteral)
{
    const QDir folder(ZEL_SOURCE_DIR "/ui/qt");
    const QStringList files = folder.entryList({"*.cpp", "*.h"}, QDir::Files);
    ASSERT_GT(files.size(), 10);
    int textCalls = 0;
    for (const QString& name : files) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << name.toStdString();
        const ScanResult result = Scan(QString::fromUtf8(file.readAll()));
        textCalls += result.textCalls;
        EXPECT_EQ(result.unmarked, QStringList()) << name.toStdString();
    }
    // The windows set many texts in code; a scan that saw few is broken.
    EXPECT_GT(textCalls, 15);
}

} // namespace

} // namespace zel::test
