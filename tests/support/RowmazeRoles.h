// rowmaze's controls by role.
#pragma once

#include "Eller.h"
#include "WindowRoles.h"

// Ties each role to the member of rowmaze's form that holds its control. This window has no second
// generator, no Solve2 and no Show.
template <>
struct testing_support::WindowRoles<rowmaze::TForm1> {
    using Form = rowmaze::TForm1;
    static constexpr RoleOf<Form> map[] = {
        {Role::Build, &Form::Button1},    {Role::Load, &Form::Button3},
        {Role::Save, &Form::Button2},     {Role::Solve, &Form::Button5},
        {Role::Exit, &Form::Button4},     {Role::Width, &Form::SpinEdit1},
        {Role::Height, &Form::SpinEdit2},
    };
};
