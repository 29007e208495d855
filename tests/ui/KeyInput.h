// Keys as a person types them: sent to the window, so that they reach
// whatever has the focus there.
#pragma once

#include <Qt>

class QComboBox;
class QWidget;

void PressOn(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Tabs from the focus on to target; false when Tab does not reach it.
bool TabTo(QWidget& window, const QWidget* target);

// Tabs to list and selects its item at index with Home and Down; false
// when the list cannot be reached or the item not selected.
bool ChooseWithKeys(QWidget& window, QComboBox& list, int index);
