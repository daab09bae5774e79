#pragma once
// The form tests run under the program's application object (ui::Aplicacao), as the program does:
// a failure that leaves a form's action is told as the program tells it. QTEST_MAIN makes it; this
// header comes with the form tests' precompiled headers (or first, when they are not precompiled),
// so that every form test program, a new one too, has it.
#include "ui/Aplicacao.h"

#include <QtTest>

#undef QTEST_MAIN
#define QTEST_MAIN(TestObject)                                                                                         \
    QTEST_MAIN_WRAPPER(TestObject, QTEST_QAPP_SETUP(vortiga::ui::Aplicacao) QTEST_DISABLE_KEYPAD_NAVIGATION)
