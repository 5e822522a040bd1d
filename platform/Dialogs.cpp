/*
 * Sends each dialog kind through a handler kept in a function-local static, one per Replaceable
 * instantiation; the public Show and Ask functions call whichever handler is current. Until a Set
 * function swaps it, each handler is the real Qt dialog defined at the top. Each Set hands back
 * the handler it replaced, so a test can put it back. The error box reads the application title at
 * the moment it is shown.
 */
#include "Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <algorithm>
#include <utility>

#include "Application.h"

namespace platform {

namespace {

void ShowModal(MessageKind kind, const QString& caption, const QString& text) {
    // Errors get the critical icon and notices get none; the box's parent is the active window,
    // which may be null.
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool AskModal(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    // No is the default button, so Enter answers No.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool ShowPrintDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

SaveFileAnswer ShowSaveFileDialog(const SaveFileQuestion& question, QWidget* parent) {
    // Preset to the first filter (empty when there are none); the dialog writes the chosen one
    // back through the pointer.
    QString filter = question.filters.value(0);
    SaveFileAnswer answer;
    answer.path = QFileDialog::getSaveFileName(parent, question.caption, question.name,
                                               question.filters.join(";;"), &filter);
    // indexOf gives -1 when the returned filter is not in the list, and that clamps to 0; choosing
    // the second of two filters gives 1.
    answer.filter = std::max(0, static_cast<int>(question.filters.indexOf(filter)));
    return answer;
}

// One replaceable handler: the real dialog until a test puts its own in place.
template <class Handler, auto Real>
struct Replaceable {
    static Handler& Current() {
        static Handler handler = Real;
        return handler;
    }
    // Puts `handler` in place (the real dialog when empty); returns the one before.
    static Handler Replace(Handler handler) {
        Handler previous = Current();
        // An empty handler brings back the real dialog, so Current never holds an empty function.
        Current() = handler ? std::move(handler) : Handler(Real);
        return previous;
    }
};

using Messages = Replaceable<MessageHandler, ShowModal>;
using Questions = Replaceable<QuestionHandler, AskModal>;
using PrintDialogs = Replaceable<PrintDialogHandler, ShowPrintDialog>;
using SaveFileDialogs = Replaceable<SaveFileDialogHandler, ShowSaveFileDialog>;

}  // namespace

void ShowMessage(const QString& text, const QString& caption) {
    Messages::Current()(MessageKind::Message, caption, text);
}

void ShowError(const QString& text) {
    Messages::Current()(MessageKind::Error, ApplicationTitle(), text);
}

MessageHandler SetMessageHandler(MessageHandler handler) {
    return Messages::Replace(std::move(handler));
}

bool AskQuestion(const QString& text, const QString& caption) {
    return Questions::Current()(caption, text);
}

QuestionHandler SetQuestionHandler(QuestionHandler handler) {
    return Questions::Replace(std::move(handler));
}

bool AskPrinter(QPrinter& printer, QWidget* parent) {
    return PrintDialogs::Current()(printer, parent);
}

PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler handler) {
    return PrintDialogs::Replace(std::move(handler));
}

SaveFileAnswer AskSaveFileName(const SaveFileQuestion& question, QWidget* parent) {
    return SaveFileDialogs::Current()(question, parent);
}

SaveFileDialogHandler SetSaveFileDialogHandler(SaveFileDialogHandler handler) {
    return SaveFileDialogs::Replace(std::move(handler));
}

}  // namespace platform
