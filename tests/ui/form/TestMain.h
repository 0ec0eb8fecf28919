// main() for a window test: the program's own application object, so run-time errors are handled
// as in the program.
#pragma once

#include "ui/Application.h"

#include <QTest>

#define SKERROW_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char** argv)                                                               \
    {                                                                                             \
        skerrow::TApplication app(argc, argv);                                                    \
        TestClass test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                   \
    }
