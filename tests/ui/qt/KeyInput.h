// Keys as a person types them: sent to the window, so that they reach
// whatever has the focus there.
#pragma once

#include <Qt>

#include <string>

class QComboBox;
class QString;
class QWidget;

namespace zel::test {

void PressOn(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A key with the text the X window system gives it, where QTest would make
// up another.
void PressWithTextOn(QWidget& window, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers);

// Characters one by one, each as a key press with its text.
void TypeOn(QWidget& window, const std::string& text);

// Tabs from the focus on to target; false when Tab does not reach it.
bool TabTo(QWidget& window, const QWidget* target);

// Tabs to list and selects its item at index with Home and Down; false
// when the list cannot be reached or the item not selected.
bool ChooseWithKeys(QWidget& window, QComboBox& list, int index);

} // namespace zel::test
