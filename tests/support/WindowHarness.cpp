#include "WindowHarness.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

namespace testing_support {

WindowHarness::WindowHarness() : previousDir_(QDir::currentPath()) {
    ready_ = dir_.isValid() && QDir::setCurrent(dir_.path());
    previousHandler_ = platform::SetMessageHandler(
        [this](platform::MessageKind kind, const QString& caption, const QString& text) {
            shown.push_back({kind, caption, text});
        });
    previousEnd_ = platform::SetEndAction([this] { ++endRequests; });
    platform::ResetEndRequest();
}

WindowHarness::~WindowHarness() {
    platform::SetMessageHandler(previousHandler_);
    platform::SetEndAction(previousEnd_);
    platform::ResetEndRequest();
    QDir::setCurrent(previousDir_);
}

void WindowHarness::Click(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

void WindowHarness::Type(platform::SpinEdit* spin, const QString& text) {
    spin->setFocus();
    QLineEdit* edit = spin->findChild<QLineEdit*>();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

}  // namespace testing_support
