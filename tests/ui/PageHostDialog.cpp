/*
 * Provides a 640 by 240 dialog with its two buttons in the bottom right corner, and sends it keys
 * through its window. ShowActive() comes first, since the native handle the keys need may not
 * exist before.
 */
#include "tests/ui/PageHostDialog.h"

#include "tests/ui/KeyInput.h"
#include "tests/ui/WindowWaits.h"

#include <QPushButton>
#include <QTest>

PageHostDialog::PageHostDialog()
    : exitButton(new QPushButton("Exit", this))
    , setButton(new QPushButton("Set", this))
{
    resize(640, 240);
    exitButton->setDefault(true);
    // Ends at 630 by 230, which leaves a margin of 10 pixels.
    exitButton->setGeometry(560, 200, 70, 30);
    setButton->setGeometry(480, 200, 70, 30);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::accept);
}

testing::AssertionResult PageHostDialog::ShowActive()
{
    show();
    return Activated(*this);
}

void PageHostDialog::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    PressOn(*this, key, modifiers);
}

void PageHostDialog::PressWithText(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    QTest::sendKeyEvent(QTest::Click, windowHandle(), key, text, modifiers);
}

void PageHostDialog::Type(const std::string& text)
{
    for (const char c : text)
        QTest::keyClick(windowHandle(), c);
}
