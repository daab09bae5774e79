// The price a manual line stores is the total of its editor's sheet, so every row of that sheet with
// a quantity is stored with it. A row typed on "Preços" whose scope box is not ticked (or whose
// choice is not made) on "Escopo de Fornecimento" refuses the save, naming the row and the control
// that puts it in use, and nothing is written; once that control is set the same figures are
// stored, the line's price is the sheet's and the line reopens with the sheet it was saved with.
// Every row of every editor that depends on a control, on SQLite and (when configured) PostgreSQL.
#include "db/Sql.h"
#include "manual/Gravacao.h"
#include "support/LinhasManuais.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vortiga;

namespace {

class PlanilhaGravada : public teste::TesteComBanco {
protected:
    int contaLinhas(const documentos::ChaveProposta& chave, int linha) const
    {
        return db::scalar(d(),
                          QStringLiteral("SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? "
                                         "AND LINHA_PROPOSTA = ?"),
                          {chave.numero, chave.versao, linha})
            .toInt();
    }
};

// The control of the editor named `nome`, and its page's title.
std::pair<const manual::Controle*, QString> controleDe(const manual::Familia& f, const QString& nome)
{
    for (const manual::Pagina& p : f.descritor().paginas)
        for (const manual::Controle& c : p.controles)
            if (c.nome == nome)
                return {&c, p.titulo};
    return {nullptr, {}};
}

// Does what the refusal asks: ticks the box, chooses the named item of the group (its first item
// when none is named) or the first item of the combo, with the control's reaction, then enters
// "Preços" as the user does.
void poeEmUso(const QSqlDatabase& d, const manual::Familia& f, manual::EstadoLinha& e, const manual::LinhaPlano& l)
{
    const manual::Controle& c = *controleDe(f, l.controle).first;
    switch (c.tipo) {
    case manual::TipoControle::Caixa: e.marca(c.nome, true); break;
    case manual::TipoControle::Grupo: e.escolhas[c.nome] = std::max(0, int(c.itens.indexOf(l.opcao))); break;
    default: e.textos[c.nome] = c.itens.value(0, QStringLiteral("X")); break;
    }
    f.reage(d, e, c.nome);
    f.reage(d, e, QStringLiteral("TabSheet5"));
}

TEST_P(PlanilhaGravada, CadaLinhaComQuantidadeEhGravadaOuRecusadaNomeandoOControle)
{
    if (!bancoDisponivel())
        return;
    const documentos::ChaveProposta chave = teste::propostaDasLinhasManuais(d());
    ASSERT_FALSE(chave.numero.isEmpty());
    int linha = db::scalar(d(), QStringLiteral("SELECT COALESCE(MAX(LINHA_PROPOSTA), 0) FROM LINHA_PROPOSTA WHERE "
                                               "NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                           {chave.numero, chave.versao})
                    .toInt();
    const Decimal quantidade(2), valor(420);
    int casos = 0;
    for (const QChar letra : QStringLiteral("HEFBDS")) {
        const manual::Familia& f = *manual::familia(letra);
        manual::CabecalhoLinha cab = teste::cabecalhoDoEditor(d(), chave, {letra, {}}, 0);
        cab.qtdBombas = QStringLiteral("2");
        manual::EstadoLinha nova = f.nova(d(), cab);
        // The pump (or valve) itself at 909,50 a unit.
        nova.planilha.itens[0].valor = *Decimal::deTexto(QStringLiteral("909.50"));
        const std::vector<manual::LinhaPlano> plano = f.plano(nova);
        ASSERT_EQ(int(plano.size()), nova.planilha.n()) << letra.toLatin1();
        for (int i = 1; i < nova.planilha.n(); ++i) {
            const manual::LinhaPlano& l = plano[size_t(i)];
            if (l.emUso)
                continue;
            const std::string caso = std::string(1, char(letra.toLatin1())) + " row " + std::to_string(i + 1) + " " +
                                     l.controle.toStdString();
            ASSERT_FALSE(l.controle.isEmpty()) << caso;
            const auto [controle, pagina] = controleDe(f, l.controle);
            ASSERT_NE(controle, nullptr) << caso;
            ++casos;

            manual::EstadoLinha e = nova;
            e.cab.linha = ++linha;
            e.cab.tag = QStringLiteral("P-%1").arg(linha);
            manual::ItemManual& item = e.planilha.itens[size_t(i)];
            item.quantidade = quantidade;
            item.valor = valor;
            item.descricao = QStringLiteral("ACTUADOR NEUMATICO");

            // Refused, naming the row and the control, focusing it; nothing written.
            try {
                f.grava(d(), teste::kAdministrador, e);
                ADD_FAILURE() << caso << ": saved a row the line does not store";
            } catch (const manual::EntradaInvalida& recusa) {
                EXPECT_EQ(recusa.campo, l.controle) << caso;
                const QString texto = recusa.aviso.texto();
                EXPECT_TRUE(texto.startsWith(QStringLiteral("A linha %1 da planilha de preços (ACTUADOR NEUMATICO)").arg(i + 1)))
                    << caso << " " << texto.toStdString();
                EXPECT_TRUE(texto.contains(QLatin1Char('"') + QString(controle->rotulo).remove(QLatin1Char('&')).trimmed() +
                                           QLatin1Char('"')))
                    << caso << " " << texto.toStdString();
                EXPECT_TRUE(texto.contains(QLatin1Char('"') + pagina + QLatin1Char('"'))) << caso << " " << texto.toStdString();
                if (!l.opcao.isEmpty()) {
                    EXPECT_TRUE(texto.contains(QLatin1Char('"') + l.opcao + QLatin1Char('"'))) << caso;
                }
            }
            EXPECT_EQ(contaLinhas(chave, e.cab.linha), 0) << caso;

            // Doing what the refusal asks (a control that takes a choice first names the one that
            // enables it) puts the row in use; the row is then stored with its figures, the line's
            // price is the sheet's, and the line reopens with it.
            for (int passo = 0; passo < 2 && !f.plano(e)[size_t(i)].emUso; ++passo)
                poeEmUso(d(), f, e, f.plano(e)[size_t(i)]);
            try {
                f.grava(d(), teste::kAdministrador, e);
            } catch (const manual::EntradaInvalida& recusa) {
                ADD_FAILURE() << caso << ": " << recusa.aviso.texto().toStdString();
                continue;
            }
            ASSERT_TRUE(f.plano(e)[size_t(i)].emUso) << caso;
            ASSERT_EQ(e.planilha.itens[size_t(i)].quantidade, quantidade) << caso;
            ASSERT_EQ(e.planilha.itens[size_t(i)].valor, valor) << caso;
            // Rows the same choice puts in use with no price of their own count nothing.
            const Decimal total = e.planilha.total();
            const std::optional<QSqlRecord> gravada =
                db::first(d(),
                          QStringLiteral("SELECT VALOR_UNITARIO, VALOR_UNIT_LIN_PROPOSTA FROM LINHA_PROPOSTA WHERE "
                                         "NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?"),
                          {chave.numero, chave.versao, e.cab.linha});
            ASSERT_TRUE(gravada) << caso;
            EXPECT_DOUBLE_EQ(gravada->value(0).toDouble(), total.paraDouble()) << caso;
            manual::CabecalhoLinha reaberto = e.cab;
            reaberto.linhaExiste = true;
            const manual::EstadoLinha r = manual::abreLinha(d(), f, reaberto);
            EXPECT_EQ(r.planilha.total(), total) << caso;
            EXPECT_EQ(r.planilha.itens[size_t(i)].quantidade, quantidade) << caso;
            EXPECT_EQ(r.planilha.itens[size_t(i)].valor, valor) << caso;
            EXPECT_DOUBLE_EQ(gravada->value(1).toDouble(), (total / Decimal(2)).paraDouble()) << caso;
        }
    }
    // Every editor has rows that hang on a control: the valve's actuator, box, drawings and tests
    // among them.
    EXPECT_GE(casos, 40);
}

INSTANTIATE_TEST_SUITE_P(Bancos, PlanilhaGravada, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
