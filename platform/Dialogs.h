// Modal message boxes, routed through one replaceable function so tests can see them.
#pragma once

#include <QString>
#include <functional>

namespace platform {

enum class MessageKind {
    Message,  // a program's own notice: caption and one OK button
    Error     // a failed file operation, shown as an error
};

using MessageHandler =
    std::function<void(MessageKind kind, const QString& caption, const QString& text)>;

// Shows a modal box with the caption, the text and one OK button.
void ShowMessage(const QString& text, const QString& caption);
// Shows the error box for a failed file operation; its caption is the application title.
void ShowError(const QString& text);

// Replaces what shows the boxes; returns the previous handler. An empty
// handler restores the real modal boxes.
MessageHandler SetMessageHandler(MessageHandler handler);

}  // namespace platform
