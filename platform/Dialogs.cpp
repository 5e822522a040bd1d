#include "Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <algorithm>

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

bool ShowPrintDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

PrintDialogHandler& PrintHandler() {
    static PrintDialogHandler handler = ShowPrintDialog;
    return handler;
}

SaveFileAnswer ShowSaveFileDialog(const SaveFileQuestion& question, QWidget* parent) {
    QString filter = question.filters.value(0);
    SaveFileAnswer answer;
    answer.path = QFileDialog::getSaveFileName(parent, question.caption, question.name,
                                               question.filters.join(";;"), &filter);
    answer.filter = std::max(0, static_cast<int>(question.filters.indexOf(filter)));
    return answer;
}

SaveFileDialogHandler& SaveFileHandler() {
    static SaveFileDialogHandler handler = ShowSaveFileDialog;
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

bool AskPrinter(QPrinter& printer, QWidget* parent) {
    return PrintHandler()(printer, parent);
}

PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler handler) {
    PrintDialogHandler previous = PrintHandler();
    PrintHandler() = handler ? std::move(handler) : PrintDialogHandler(ShowPrintDialog);
    return previous;
}

SaveFileAnswer AskSaveFileName(const SaveFileQuestion& question, QWidget* parent) {
    return SaveFileHandler()(question, parent);
}

SaveFileDialogHandler SetSaveFileDialogHandler(SaveFileDialogHandler handler) {
    SaveFileDialogHandler previous = SaveFileHandler();
    SaveFileHandler() = handler ? std::move(handler) : SaveFileDialogHandler(ShowSaveFileDialog);
    return previous;
}

}  // namespace platform
