// Entry point of the core tests. As gtest_main, except that
// - a run whose selected tests were all skipped (the PostgreSQL tests without a server) exits
//   with kTodosPulados, which CTest reports as a skipped test instead of a passed one;
// - a result the server driver dropped because another statement ran while it was being read
//   fails the test: the test would otherwise check fewer rows than it believes.
#include <QString>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace {

constexpr int kTodosPulados = 77;

QtMessageHandler anterior = nullptr;

void trataMensagem(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (tipo == QtWarningMsg && texto.contains(QLatin1String("Query results lost")))
        ADD_FAILURE() << texto.toStdString();
    if (anterior)
        anterior(tipo, contexto, texto);
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    anterior = qInstallMessageHandler(trataMensagem);
    const int r = RUN_ALL_TESTS();
    const ::testing::UnitTest* u = ::testing::UnitTest::GetInstance();
    if (r == 0 && u->test_to_run_count() > 0 && u->skipped_test_count() == u->test_to_run_count())
        return kTodosPulados;
    return r;
}
