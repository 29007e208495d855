#include "ui/qt/MessageBox.h"

#include "ui/qt/TranslatedText.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>

#include <utility>

namespace zel {

namespace {

// Room beside the title for what a window manager draws on its title bar
// (the window's icon and up to three buttons), in lines of text.
constexpr int kTitleBarRoomInLines = 8;

QMessageBox::Icon IconOf(Message::Kind kind)
{
    return kind == Message::Kind::Information ? QMessageBox::Information : QMessageBox::Warning;
}

QString IconName(Message::Kind kind)
{
    return kind == Message::Kind::Information ? QCoreApplication::translate("MessageBox", "Information")
                                                 : QCoreApplication::translate("MessageBox", "Warning");
}

// The window manager draws the title in a font of its own, often bold;
// the box's own font in bold stands in for it.
int TitleBarWidth(const QWidget& box)
{
    QFont font = box.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(box.windowTitle()) + kTitleBarRoomInLines * metrics.height();
}

// QMessageBox sizes itself from its layout's minimum width when shown and
// has no minimum width of its own: a spacer across the layout sets one.
// Added last, as QMessageBox rebuilds its layout whenever a text is set.
void KeepTitleShown(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    grid->addItem(new QSpacerItem(TitleBarWidth(box), 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                  0, 1, grid->columnCount());
}

// The box, modal; the button the user chose, or defaultButton for Escape.
int Run(const Message& message, QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(IconOf(message.kind), QCoreApplication::applicationName(), Translated(message.text), buttons,
                    QApplication::activeWindow());
    box.setInformativeText(Translated(message.detail));
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(defaultButton);
    // A message may quote a destination's or the system's words: never
    // read as markup. The detail's label does not follow the box's format.
    box.setTextFormat(Qt::PlainText);
    if (auto* detail = box.findChild<QLabel*>("qt_msgbox_informativelabel"))
        detail->setTextFormat(Qt::PlainText);
    // Qt leaves its picture unnamed for screen readers.
    if (auto* icon = box.findChild<QLabel*>("qt_msgboxex_icon_label"))
        icon->setAccessibleName(IconName(message.kind));
    KeepTitleShown(box);
    return box.exec();
}

} // namespace

void MessageBox::Show(const Message& message)
{
    if (CurrentHook()) {
        CurrentHook()(message);
        return;
    }
    Run(message, QMessageBox::Ok, QMessageBox::Ok);
}

bool MessageBox::Ask(const Message& message)
{
    if (CurrentAnswerHook())
        return CurrentAnswerHook()(message);
    if (CurrentHook()) {
        CurrentHook()(message);
        return false;
    }
    return Run(message, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

MessageBox::Hook MessageBox::SetHook(Hook hook)
{
    return std::exchange(CurrentHook(), std::move(hook));
}

MessageBox::AnswerHook MessageBox::SetAnswerHook(AnswerHook hook)
{
    return std::exchange(CurrentAnswerHook(), std::move(hook));
}

MessageBox::AnswerHook& MessageBox::CurrentAnswerHook()
{
    static AnswerHook hook;
    return hook;
}

MessageBox::Hook& MessageBox::CurrentHook()
{
    static Hook hook;
    return hook;
}

} // namespace zel
