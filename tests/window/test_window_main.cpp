// The calculator window driven through its controls, one test class a
// concern, in one program: each program costs a start of its own under
// Wine.

#include <QApplication>
#include <QtTest>

#include <memory>

namespace window_tests {
QObject* MakeShellTests();
QObject* MakeErrorBoxTests();
QObject* MakeEnvelopeTests();
QObject* MakeOpeningsTests();
QObject* MakeBlockTests();
QObject* MakeInteractionTests();
} // namespace window_tests

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    int failed = 0;
    for (QObject* (*make)() :
         {&window_tests::MakeShellTests, &window_tests::MakeErrorBoxTests, &window_tests::MakeEnvelopeTests,
          &window_tests::MakeOpeningsTests, &window_tests::MakeBlockTests, &window_tests::MakeInteractionTests}) {
        const std::unique_ptr<QObject> tests(make());
        failed += QTest::qExec(tests.get(), argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
