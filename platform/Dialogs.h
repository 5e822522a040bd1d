// Modal message boxes, the print dialog and the file dialog for saving, each
// routed through one replaceable function so tests can see and answer them.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QPrinter;
class QWidget;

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

// Asks a question in a modal box with the caption, the text, Yes and No (No the default): true
// when the answer is Yes.
bool AskQuestion(const QString& text, const QString& caption);
using QuestionHandler = std::function<bool(const QString& caption, const QString& text)>;
// Replaces what asks the questions; returns the previous handler. Empty restores the real box.
QuestionHandler SetQuestionHandler(QuestionHandler handler);

// The desktop's print dialog over `printer`: true when the user chose to
// print, the printer then set up as chosen (a printer, or a PDF file).
bool AskPrinter(QPrinter& printer, QWidget* parent);
using PrintDialogHandler = std::function<bool(QPrinter& printer, QWidget* parent)>;
// Replaces what AskPrinter shows; returns the previous handler. Empty restores
// the real dialog.
PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler handler);

// What the file dialog for saving asks: its caption, the name it offers and
// its filters ("… (*.png)").
struct SaveFileQuestion {
    QString caption;
    QString name;
    QStringList filters;
};
// The name chosen (empty when the dialog was cancelled) and the index of the
// filter that was chosen with it.
struct SaveFileAnswer {
    QString path;
    int filter = 0;
};
SaveFileAnswer AskSaveFileName(const SaveFileQuestion& question, QWidget* parent);
using SaveFileDialogHandler =
    std::function<SaveFileAnswer(const SaveFileQuestion& question, QWidget* parent)>;
// Replaces what AskSaveFileName shows; returns the previous handler. Empty
// restores the real dialog.
SaveFileDialogHandler SetSaveFileDialogHandler(SaveFileDialogHandler handler);

}  // namespace platform
