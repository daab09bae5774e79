// Price build-up of a generated proposal of 100 lines (eight priced rows each): time to build the
// sheets, to write them back (one transaction) and to print every sheet and the summary to a PDF,
// on the embedded database and, when PGHOST is set, on PostgreSQL.
// Runs on the offscreen platform unless another is chosen.
#include "BenchComum.h"
#include "db/Sql.h"
#include "pricing/PlanilhaPrecos.h"
#include "print/PlanilhaImpressa.h"
#include "support/BancoTeste.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

using namespace vortiga;
using bench::mede;

namespace {

const QString kNum = QStringLiteral("599SE99999");
// Each line gets one row per entry of kChaves, so the generated proposal holds 100 x 8 = 800
// priced rows.
constexpr int kLinhas = 100;
const char* const kChaves[] = {"BASE", "BOMBA", "DESENHOS", "LUVA ELASTICA", "MOTOR", "PINTURA", "SUPMONTAGEM",
                               "TESTES E ENSAIOS"};

// All inserts share one transaction, committed after the last line, so the database is not asked
// to commit 901 separate statements.
void geraProposta(const QSqlDatabase& d)
{
    db::Transaction t(d);
    db::exec(d,
             "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR, MOEDA, QUANTIDADE_ITENS, "
             "UF_PROJETO) VALUES (?, '0', 'RE', '101', 'US$', ?, 'SP')",
             {kNum, kLinhas});
    for (int l = 1; l <= kLinhas; ++l) {
        db::exec(d,
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                 "TIPO_LINHA_PROPOSTA, QTD_BOMBAS, MODELO, TAMANHO, TAG) VALUES (?, '0', ?, 'H', ?, 2, 'WQB-ETA', "
                 "'65-200', ?)",
                 {kNum, l, l % 10 == 0 ? QStringLiteral("A") : QStringLiteral("B"), QStringLiteral("B-%1").arg(l)});
        int k = 0;
        for (const char* chave : kChaves)
            db::exec(d,
                     "INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                     "ACESSORIO_PARA_BOMBA, DESCRICAO, QUANTIDADE, VALOR_UNITARIO, FATOR, PERC_DESCONTO) "
                     "VALUES (?, '0', ?, 'H', ?, ?, 2, ?, 1.15, 0.05)",
                     {kNum, l, QString::fromLatin1(chave), QStringLiteral("ITEM %1 DA LINHA %2").arg(chave).arg(l),
                      100.0 * (++k) + l});
    }
    t.commit();
}

void medeBanco(const std::string& backend)
{
    const QString motivo = teste::motivoIndisponivel(backend);
    if (!motivo.isEmpty()) {
        std::printf("%s: skipped (%s)\n", backend.c_str(), qPrintable(motivo));
        return;
    }
    teste::BancoTeste banco(backend);
    const QSqlDatabase d = banco.db();
    geraProposta(d);
    const propostas::Autor autor{banco.login(), QStringLiteral("A"), QStringLiteral("1")};
    precos::PlanilhaPrecos p;
    // Each run replaces p, and the sheet left by the last run is what the write-back and the PDF
    // steps below work on. The build must therefore stay first.
    const auto monta = mede([&] { p = precos::montaPlanilha(d, autor, kNum, QStringLiteral("0")); }, 5);
    const auto grava = mede([&] { precos::gravaPlanilha(d, autor, p); }, 5);
    QTemporaryDir pasta;
    const auto pdf = mede(
        [&] {
            impressao::salvaPdf(pasta.filePath(QStringLiteral("precos.pdf")), [&](impressao::Trabalho& t) {
                // The loop goes one step past the last sheet on purpose: with 100 sheets, i from 0
                // to 99 prints them and i = 100 prints the summary. p.folhas[i] must not be read
                // on that last step, which is why each choice below tests resumo first.
                for (size_t i = 0; i <= p.folhas.size(); ++i) {
                    impressao::FolhaImpressa f;
                    const bool resumo = i == p.folhas.size();
                    f.nome = resumo ? QStringLiteral("Resumo") : p.folhas[i].nome();
                    f.titulos = resumo ? precos::titulosResumo() : precos::titulosFolha();
                    f.larguras = resumo ? precos::largurasResumo() : precos::largurasFolha();
                    f.linhas = resumo ? precos::gradeResumo(p) : precos::gradeFolha(p, int(i));
                    f.cabecalho = QStringLiteral("&L&14&B Proposta: &14") + kNum + QStringLiteral("&R&09&I&D - &09&I&T");
                    f.rodape = QStringLiteral("&CPágina &P/&N");
                    // The first sheet goes on the page the job starts with; a break here for i = 0
                    // would ask for a new page before anything is painted.
                    if (i > 0)
                        t.novaPagina();
                    impressao::pintaPaginas(t, f, impressao::montaPaginas(f));
                }
            });
        },
        3);
    std::printf("%s, %d lines: build %.1f ms (median %.1f), write-back %.1f ms (median %.1f), PDF %.1f ms (median %.1f)\n",
                backend.c_str(), kLinhas, monta.minimo, monta.mediana, grava.minimo, grava.mediana, pdf.minimo,
                pdf.mediana);
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while the application object is constructed, so the variable
    // has to be set before that. An empty value counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const std::string& b : teste::backends())
        medeBanco(b);
    return 0;
}
