// A dialog that holds a tab page as the main window does: the page is its
// child, and it has a default "Exit" button that accepts it when Enter
// reaches it, so a test sees which keys get past the page. Keys go to the
// window, and so to the focus widget, as a person types them.
#pragma once

#include <QDialog>

#include <gtest/gtest.h>

#include <string>

class QPushButton;

class PageHostDialog : public QDialog {
public:
    PageHostDialog();

    // Shows the dialog and waits until it is the active window with a focus
    // widget, which focus changes need.
    [[nodiscard]] testing::AssertionResult ShowActive();

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A key with the text the X window system gives it, where QTest would
    // make up another.
    void PressWithText(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers);
    void Type(const std::string& text);

    QPushButton* exitButton;
    QPushButton* setButton;
};
