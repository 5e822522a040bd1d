#include "Dialogs.h"

#include <QApplication>
#include <QMessageBox>

#include "Application.h"

namespace platform {

namespace {

void ShowModal(MessageKind kind, const QString& caption, const QString& text) {
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

MessageHandler& Handler() {
    static MessageHandler handler = ShowModal;
    return handler;
}

}  // namespace

void ShowMessage(const QString& text, const QString& caption) {
    Handler()(MessageKind::Message, caption, text);
}

void ShowError(const QString& text) {
    Handler()(MessageKind::Error, ApplicationTitle(), text);
}

MessageHandler SetMessageHandler(MessageHandler handler) {
    MessageHandler previous = Handler();
    Handler() = handler ? std::move(handler) : MessageHandler(ShowModal);
    return previous;
}

}  // namespace platform
