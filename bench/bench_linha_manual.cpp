// The manual lines on a new demo database: for one model of each family (horizontal H,
// submersible B, drainage D, engine-driven E, valve F, submersa S), a new line of the demo's
// registered proposal with its first item priced and two scope rows in use. Prints the time to
// save the line, to reopen it and to lay out and write its one-page data sheet to a PDF. Runs on
// the offscreen platform unless another is chosen.
#include "BenchComum.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "documents/Contexto.h"
#include "documents/FolhaManual.h"
#include "manual/Cabecalho.h"
#include "manual/Gravacao.h"
#include "manual/Linha.h"
#include "print/Recursos.h"
#include "print/Relatorios.h"

#include <QDir>
#include <QGuiApplication>
#include <QSqlQuery>

#include <cstdio>

using namespace vortiga;
using bench::mede;
using bench::Tempos;

namespace {

const propostas::Autor kAutor{QStringLiteral("Vortiga"), QStringLiteral("A"), QStringLiteral("1")};

// The first model offered to manual lines whose editor is `letra` (a named model first).
QString modeloDaLetra(const QSqlDatabase& db, QChar letra)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("SELECT MODELO, TIPO_DATASHEET FROM MODELO_BOMBAS WHERE SELECAO_SIMPLIFICADA = 'S' ORDER BY MODELO"));
    QStringList achados;
    while (q.next())
        if (manual::letraEditor(q.value(0).toString(), q.value(1).toString()) == letra)
            achados << q.value(0).toString();
    return achados.value(0);
}

struct Medida {
    QString modelo;
    Tempos grava{}, carrega{}, folha{};
    std::size_t paginas = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    impressao::iniciaRecursosImpressao();
    const bench::BancoBench banco(QStringLiteral("bench_linha_manual"));
    if (!banco.aberto())
        return 1;
    banco.cria();
    const QSqlDatabase db = banco.db();
    const QString numero = db::scalar(db, QStringLiteral("SELECT NUM_PROPOSTA FROM PROPOSTA WHERE STATUS = 'RE' AND "
                                                         "QUANTIDADE_ITENS = 8 AND NUM_SOLICITACAO_CLIENTE = 'RFQ-2230'"))
                               .toString();
    if (numero.isEmpty()) {
        std::fprintf(stderr, "the demo database has no proposal for manual lines\n");
        return 1;
    }
    const documentos::ChaveProposta chave{numero, QStringLiteral("0")};
    const impressao::MedidorImpressao* medidor = &impressao::medidorImpressao();
    const int vezes = 5;
    const char* const letras = "HBDEFS";
    std::vector<std::pair<char, Medida>> medidas;
    try {
        for (int i = 0; letras[i]; ++i) {
            const QChar letra = QLatin1Char(letras[i]);
            const manual::Familia* f = manual::familia(letra);
            Medida m;
            m.modelo = modeloDaLetra(db, letra);
            if (!f || m.modelo.isEmpty()) {
                std::fprintf(stderr, "no model offered for the editor %c\n", letras[i]);
                return 1;
            }
            manual::CabecalhoLinha cab;
            cab.numero = numero;
            cab.versao = QStringLiteral("0");
            cab.linha = i + 1;
            cab.tag = QStringLiteral("P-%1").arg(i + 1);
            cab.qtdBombas = QStringLiteral("1");
            cab.modelo = m.modelo;
            cab.tamanho = db::scalar(db, QStringLiteral("SELECT MIN(TAMANHO) FROM CONSTRUTIVOS WHERE MODELO = ?"),
                                     {m.modelo})
                              .toString();
            cab.padraoUnitario = QStringLiteral("SI");
            cab.tipoDatasheet = db::scalar(db, QStringLiteral("SELECT TIPO_DATASHEET FROM MODELO_BOMBAS WHERE MODELO = ?"),
                                           {m.modelo})
                                    .toString();
            cab.letraEditor = letra;

            // A new line: catalogue prices, the first item priced, the first two scope boxes ticked.
            manual::EstadoLinha e = f->nova(db, cab);
            int marcadas = 0;
            for (const manual::Controle& c : f->descritor().paginas.back().controles)
                if (c.tipo == manual::TipoControle::Caixa && !c.fixoDesabilitado && !e.marcado(c.nome) &&
                    !e.desabilitados.contains(c.nome) && marcadas < 2) {
                    e.marca(c.nome, true);
                    f->reage(db, e, c.nome);
                    ++marcadas;
                }
            try {
                f->pesquisaUPK(db, e);
            } catch (const manual::EntradaInvalida&) {
                // A lookup that asks for duty data first: the sheet is priced by hand below.
            }
            (void)e.planilha.aplicaUPK(QStringLiteral("10,50"));
            e.planilha.itens[0].quantidade = Decimal(1);
            e.planilha.itens[0].valor = Decimal::deMicros(1234500000);

            m.grava = mede([&] { f->grava(db, kAutor, e); }, vezes);
            e.cab.linhaExiste = true;
            e.familiaExiste = true;
            m.carrega = mede([&] { (void)f->carrega(db, e.cab); }, vezes);
            const QString pdf = QDir(banco.pasta()).filePath(QStringLiteral("folha_%1.pdf").arg(letra));
            bool ok = true;
            m.folha = mede(
                [&] {
                    documentos::ContextoImpressao c = documentos::contextoDoItem(db, chave, cab.linha, 0, 1);
                    c.familias = {};
                    c.manuais = {cab.linha};
                    const relatorio::Documento doc = documentos::folhaManual(db, c, cab.linha, medidor);
                    m.paginas = doc.paginas.size();
                    ok = !doc.vazio() && impressao::salvaDocumentoPdf(pdf, doc) && ok;
                },
                vezes);
            if (!ok) {
                std::fprintf(stderr, "the data sheet of the %c line was not written\n", letras[i]);
                return 1;
            }
            medidas.emplace_back(letras[i], m);
        }
    } catch (const manual::EntradaInvalida& e) {
        std::fprintf(stderr, "the line was refused: %s\n", e.what());
        return 1;
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "cannot run the manual lines: %s\n", qPrintable(e.aviso().texto()));
        return 1;
    }

    std::printf("manual lines of proposal %s, %d runs each (min / median, ms)\n", qPrintable(numero), vezes);
    std::printf("  %-7s %-22s %19s %19s %19s\n", "editor", "model", "save", "reopen", "sheet to PDF");
    for (const auto& [letra, m] : medidas)
        std::printf("  %-7c %-22s %8.2f / %8.2f %8.2f / %8.2f %8.2f / %8.2f  (%zu page%s)\n", letra,
                    qPrintable(m.modelo), m.grava.minimo, m.grava.mediana, m.carrega.minimo, m.carrega.mediana,
                    m.folha.minimo, m.folha.mediana, m.paginas, m.paginas == 1 ? "" : "s");
    return 0;
}
