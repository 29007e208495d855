// A tab page held as the main window holds it: a child of a dialog whose
// default button "Exit" accepts the dialog when Enter reaches it, so that a
// test sees which keys get past the page. Keys go to the dialog's window,
// and so to the focus widget, as a person types them.
#pragma once

#include "tests/ui/qt/KeyInput.h"
#include "tests/ui/qt/WindowWaits.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

namespace zel::test {

template <class Page>
class PageTest : public ::testing::Test {
protected:
    PageTest()
    {
        dialog.resize(640, 240);
        exitButton->setDefault(true);
        exitButton->setGeometry(560, 200, 70, 30);
        setButton->setGeometry(480, 200, 70, 30);
        QObject::connect(exitButton, &QPushButton::clicked, &dialog, &QDialog::accept);
    }

    // Focus changes need an active window.
    void SetUp() override
    {
        NewPage();
        dialog.show();
        ASSERT_TRUE(Activated(dialog));
    }

    // A page just as the main window creates and shows it.
    void NewPage()
    {
        delete page;
        page = new Page(&dialog);
        page->show();
    }

    static QWidget* Focus() { return QApplication::focusWidget(); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { PressOn(dialog, key, modifiers); }
    void Type(const std::string& text) { TypeOn(dialog, text); }

    QDialog dialog;
    QPushButton* const exitButton = new QPushButton("Exit", &dialog);
    QPushButton* const setButton = new QPushButton("Set", &dialog);
    Page* page = nullptr;
};

} // namespace zel::test
