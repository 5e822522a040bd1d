// delvemaze's controls by role.
#pragma once

#include "Depth1.h"
#include "WindowRoles.h"

template <>
struct testing_support::WindowRoles<delvemaze::TForm1> {
    using Form = delvemaze::TForm1;
    // Each role points at the form member that plays it, for example Load at Button4, Save at
    // Button5 and Width at SpinEdit1.
    static constexpr RoleOf<Form> map[] = {
        {Role::Build, &Form::BtGo},       {Role::Solve, &Form::BtChemin},
        {Role::Load, &Form::Button4},     {Role::Save, &Form::Button5},
        {Role::Exit, &Form::Button6},     {Role::Width, &Form::SpinEdit1},
        {Role::Height, &Form::SpinEdit2},
    };
};
