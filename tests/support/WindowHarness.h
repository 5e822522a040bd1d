// What every window test sets up around its window: a working directory of its
// own (the programs read and write their maze file there), the message boxes
// the window shows, its print and file dialogs (never shown: answered here),
// and its requests to end the program.
#pragma once

#include <QPushButton>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "Application.h"
#include "Dialogs.h"
#include "SpinEdit.h"

namespace testing_support {

class WindowHarness {
  public:
    struct Shown {
        platform::MessageKind kind;
        QString caption;
        QString text;
    };

    WindowHarness();
    ~WindowHarness();
    WindowHarness(const WindowHarness&) = delete;
    WindowHarness& operator=(const WindowHarness&) = delete;

    // Whether the working directory was made and entered.
    bool Ready() const { return ready_; }

    static void Click(QPushButton* button);
    // Replaces the text of a spin edit by typing, as a user would.
    static void Type(platform::SpinEdit* spin, const QString& text);

    std::vector<Shown> shown;  // the boxes shown, in order
    // The questions asked (kind Message), in order, and the answer each gets.
    std::vector<Shown> asked;
    bool answerYes = false;
    int endRequests = 0;  // how often the program asked to end

    // The print dialog's answer: sets the printer up and says whether to
    // print; cancelled when empty.
    std::function<bool(QPrinter&)> printAnswer;
    // The file dialog's answer; cancelled when empty.
    std::function<platform::SaveFileAnswer(const platform::SaveFileQuestion&)> saveAnswer;
    int printDialogs = 0;  // how often each dialog was asked for
    int saveDialogs = 0;

  private:
    QTemporaryDir dir_;
    QString previousDir_;
    bool ready_ = false;
    platform::MessageHandler previousHandler_;
    platform::QuestionHandler previousQuestion_;
    platform::PrintDialogHandler previousPrint_;
    platform::SaveFileDialogHandler previousSave_;
    platform::EndAction previousEnd_;
};

}  // namespace testing_support
