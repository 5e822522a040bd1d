// mazeloom's controls by role.
#pragma once

#include "WindowRoles.h"
#include "labir.h"

// Ties each role to the member of mazeloom's form that holds its control: two generators, three
// solve or show buttons, load, save, exit and both size fields.
template <>
struct testing_support::WindowRoles<mazeloom::TForm1> {
    using Form = mazeloom::TForm1;
    static constexpr RoleOf<Form> map[] = {
        {Role::Build, &Form::Button1},   {Role::Build2, &Form::Button2},
        {Role::Solve, &Form::Button3},   {Role::Solve2, &Form::Button7},
        {Role::Show, &Form::Button8},    {Role::Load, &Form::Button4},
        {Role::Save, &Form::Button5},    {Role::Exit, &Form::Button6},
        {Role::Width, &Form::SpinEdit1}, {Role::Height, &Form::SpinEdit2},
    };
};
