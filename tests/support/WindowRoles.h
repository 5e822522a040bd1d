// The three windows' controls named by what they do, for the window tests and
// the soak driver: `Role::Save` reaches the SAVE button of whichever window it
// is (mazeloom's and delvemaze's Button5, rowmaze's Button2), so a test or a
// driver reads without the windows' headers. Each window's map is a
// specialisation of WindowRoles in a header of its own (MazeloomRoles.h ...).
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QtGlobal>
#include <variant>

#include "ImageView.h"
#include "SpinEdit.h"

namespace testing_support {

enum class Role {
    Build,   // the generator: "=Prim=", "Depth-First", "=Eller="
    Build2,  // mazeloom's second generator, "=Kruskal="
    Solve,   // mazeloom's "Solve", delvemaze's SOLVE/SHOW toggle, rowmaze's SOLVE cycle
    Solve2,  // mazeloom's "Solve2"
    Show,    // mazeloom's "Show"
    Load,
    Save,
    Exit,
    Width,  // the size fields
    Height,
};

// The member of a window that holds one of its controls, of any kind.
template <class Form>
class ControlMember {
  public:
    constexpr ControlMember(QPushButton* Form::*member) : member_(member) {}
    constexpr ControlMember(platform::SpinEdit* Form::*member) : member_(member) {}
    constexpr ControlMember(QLabel* Form::*member) : member_(member) {}
    constexpr ControlMember(platform::ImageView* Form::*member) : member_(member) {}

    QWidget* In(const Form& form) const {
        return std::visit([&form](auto member) -> QWidget* { return form.*member; }, member_);
    }

  private:
    std::variant<QPushButton * Form::*, platform::SpinEdit * Form::*, QLabel * Form::*,
                 platform::ImageView * Form::*>
        member_;
};

template <class Form>
struct RoleOf {
    Role role;
    ControlMember<Form> control;
};

// Specialised for each window: `static constexpr RoleOf<Form> map[]`.
template <class Form>
struct WindowRoles;

// The window's control of that role; a role the window has not is a fault of
// the caller.
template <class Form>
QWidget* ControlFor(const Form& form, Role role) {
    for (const RoleOf<Form>& entry : WindowRoles<Form>::map)
        if (entry.role == role) return entry.control.In(form);
    qFatal("the window has no control of role %d", static_cast<int>(role));
}

template <class Form>
QPushButton* ButtonFor(const Form& form, Role role) {
    return qobject_cast<QPushButton*>(ControlFor(form, role));
}

template <class Form>
platform::SpinEdit* FieldFor(const Form& form, Role role) {
    return qobject_cast<platform::SpinEdit*>(ControlFor(form, role));
}

// Sets the size fields directly, with no typing and no leaving.
template <class Form>
void SetSize(const Form& form, int width, int height) {
    FieldFor(form, Role::Width)->SetValue(width);
    FieldFor(form, Role::Height)->SetValue(height);
}

}  // namespace testing_support
