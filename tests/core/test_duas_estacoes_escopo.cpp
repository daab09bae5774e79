// Two workstations on one line's scope, each with the page it read: what one saves is never undone by
// the other's older page. On every family's demo line (horizontal, vertical, slurry, package set,
// drainage, borehole), on SQLite and PostgreSQL:
// - B saves the drawings list, then A saves its page read before: refused, naming the row, and
//   nothing of A's is written;
// - B deletes the line's scope ("Excluir"), then A saves its untouched page: refused, the scope stays
//   deleted (no row comes back at catalogue prices);
// - after B's save, every other action of A's page read before (the tests programme's and the
//   drawings list's save and delete, the tests' and drawings' "Sem", the page's "Excluir") is
//   refused too, nothing changed;
// - one workstation's own actions in a row (the drawings list, then the page) each take what the one
//   before left stored, and go through.
#include "db/Sql.h"
#include "scope/Horizontal.h"
#include "scope/LidoDaLinha.h"
#include "scope/ListaDesenhos.h"
#include "scope/Pacote.h"
#include "scope/Polpa.h"
#include "scope/ProgramaTestes.h"
#include "scope/Submersa.h"
#include "scope/Submersivel.h"
#include "scope/Vertical.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vortiga;
using teste::kAdministrador;

namespace {

const QString kVersao = QStringLiteral("0");

class DuasEstacoesEscopo : public teste::TesteComBanco {
protected:
    // The rows a page reads of the line, as stored now.
    db::RetratoLinhas guardado(const ChaveLinha& c) { return escopo::leLidoDaLinha(d(), c).linhas(); }

    static escopo::ListaDesenhos umDesenho(const char* quantidade)
    {
        escopo::ListaDesenhos l;
        l.itens[8] = {true, QString::fromLatin1(quantidade)};
        return l;
    }

    // The sequences above on one family's line: `carrega` opens the page, `grava` saves it, `exclui`
    // is its "Excluir".
    template <class Estado, class Grava, class Exclui>
    void sequencias(const char* familia, const std::function<Estado()>& carrega, Grava grava, Exclui exclui)
    {
        SCOPED_TRACE(familia);
        const auto recusada = [](const std::function<void()>& acao, int item) {
            try {
                acao();
            } catch (const escopo::EscopoDesatualizado& e) {
                const QString t = e.aviso().texto();
                EXPECT_TRUE(t.contains(QStringLiteral("O item %1 ").arg(item)) && t.contains(QStringLiteral("outra gravação")))
                    << t.toStdString();
                return;
            }
            ADD_FAILURE() << "not refused";
        };

        // B's drawings list, then A's page.
        {
            Estado a = carrega();
            Estado b = carrega();
            ASSERT_TRUE(a.lido && b.lido);
            const ChaveLinha c = a.linha.chave;
            const escopo::PrecoItens pb = escopo::gravaListaDesenhos(d(), kAdministrador, c, umDesenho("3"), *b.lido);
            ASSERT_TRUE(pb.trocas.lido);
            const db::RetratoLinhas depoisDeB = guardado(c);
            // Every action of A's page and its windows, each from what A read before B's save.
            escopo::ProgramaTestes programa;
            programa.itens[0].inspecao = escopo::Inspecao::Com;
            const escopo::LidoDaLinha& lidoA = *a.lido;
            const std::pair<const char*, std::function<void()>> acoes[] = {
                {"the page's save", [&] { (void)grava(a); }},
                {"the tests programme's save", [&] { (void)escopo::gravaProgramaTestes(d(), kAdministrador, c, programa, lidoA); }},
                {"the drawings list's save", [&] { (void)escopo::gravaListaDesenhos(d(), kAdministrador, c, umDesenho("5"), lidoA); }},
                {"the tests programme's delete", [&] { (void)escopo::excluiProgramaTestes(d(), kAdministrador, c, lidoA); }},
                {"the drawings list's delete", [&] { (void)escopo::excluiListaDesenhos(d(), kAdministrador, c, lidoA); }},
                {"the tests' \"Sem\"", [&] { (void)escopo::apagaTestes(d(), kAdministrador, c, lidoA); }},
                {"the drawings' \"Sem\"", [&] { (void)escopo::apagaDesenhos(d(), kAdministrador, c, lidoA); }},
                {"the page's \"Excluir\"", [&] { (void)exclui(c, lidoA); }},
            };
            for (const auto& [nome, acao] : acoes) {
                SCOPED_TRACE(nome);
                recusada(acao, c.linha);
                EXPECT_EQ(guardado(c), depoisDeB);
            }
        }
        // One workstation's actions in a row: each takes what the one before left stored.
        {
            Estado a = carrega();
            const ChaveLinha c = a.linha.chave;
            const escopo::PrecoItens pa = escopo::gravaListaDesenhos(d(), kAdministrador, c, umDesenho("2"), *a.lido);
            a.lido = pa.trocas.lido;
            const auto g = grava(a);
            ASSERT_TRUE(g.trocas.lido);
            a.lido = g.trocas.lido;
            EXPECT_EQ(guardado(c), a.lido->linhas());
            (void)grava(a);
        }
        // B's "Excluir", then A's untouched page.
        {
            Estado a = carrega();
            Estado b = carrega();
            const ChaveLinha c = a.linha.chave;
            (void)exclui(c, *b.lido);
            const db::RetratoLinhas depoisDeB = guardado(c);
            recusada([&] { (void)grava(a); }, c.linha);
            EXPECT_EQ(guardado(c), depoisDeB);
        }
        // The line deleted by another workstation, then A's tests programme and drawings list: refused
        // as another save's delete, nothing written.
        {
            Estado a = carrega();
            const ChaveLinha c = a.linha.chave;
            escopo::ProgramaTestes programa;
            programa.itens[0].inspecao = escopo::Inspecao::Com;
            db::exec(d(), "DELETE FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                     {c.numero, c.versao, c.linha});
            const db::RetratoLinhas depois = guardado(c);
            recusada([&] { (void)escopo::gravaProgramaTestes(d(), kAdministrador, c, programa, *a.lido); }, c.linha);
            recusada([&] { (void)escopo::gravaListaDesenhos(d(), kAdministrador, c, umDesenho("2"), *a.lido); }, c.linha);
            EXPECT_EQ(guardado(c), depois);
        }
    }
};

TEST_P(DuasEstacoesEscopo, ASegundaGravacaoDeUmaPaginaLidaAntesERecusada)
{
    if (!d().isValid())
        return;
    const QString n14 = QStringLiteral("612SE00014"), n28 = QStringLiteral("612SE00028");
    // The demo issued 612SE00028: registered again, so that its lines can be changed.
    db::exec(d(), "UPDATE PROPOSTA SET STATUS = 'RE' WHERE NUM_PROPOSTA = ?", {n28});
    const auto excluiH = [this](const ChaveLinha& c, const escopo::LidoDaLinha& l) {
        return escopo::exclui(d(), kAdministrador, c, l);
    };
    sequencias<escopo::EstadoEscopo>(
        "horizontal", [&] { return escopo::carregaLinha(d(), kAdministrador, n14, kVersao, 1).estado; },
        [this](const escopo::EstadoEscopo& e) { return escopo::grava(d(), kAdministrador, e); }, excluiH);
    sequencias<escopo::vertical::EstadoVertical>(
        "vertical", [&] { return escopo::vertical::carregaLinha(d(), kAdministrador, n14, kVersao, 5).estado; },
        [this](const escopo::vertical::EstadoVertical& e) { return escopo::vertical::grava(d(), kAdministrador, e); }, excluiH);
    sequencias<escopo::polpa::EstadoPolpa>(
        "slurry", [&] { return escopo::polpa::carregaLinha(d(), kAdministrador, n28, kVersao, 3).estado; },
        [this](const escopo::polpa::EstadoPolpa& e) { return escopo::polpa::grava(d(), kAdministrador, e); },
        [this](const ChaveLinha& c, const escopo::LidoDaLinha& l) { return escopo::polpa::exclui(d(), kAdministrador, c, l); });
    sequencias<escopo::pacote::EstadoPacote>(
        "package set", [&] { return escopo::pacote::carregaLinha(d(), kAdministrador, n14, kVersao, 3).estado; },
        [this](const escopo::pacote::EstadoPacote& e) { return escopo::pacote::grava(d(), kAdministrador, e); },
        [this](const ChaveLinha& c, const escopo::LidoDaLinha& l) { return escopo::pacote::exclui(d(), kAdministrador, c, l); });
    sequencias<escopo::submersivel::Estado>(
        "drainage", [&] { return escopo::submersivel::carregaLinha(d(), kAdministrador, n28, kVersao, 4).estado; },
        [this](const escopo::submersivel::Estado& e) { return escopo::submersivel::grava(d(), kAdministrador, e); },
        [this](const ChaveLinha& c, const escopo::LidoDaLinha& l) { return escopo::submersivel::exclui(d(), kAdministrador, c, l); });
    sequencias<escopo::submersa::EstadoSubmersa>(
        "borehole", [&] { return escopo::submersa::carregaLinha(d(), kAdministrador, n28, kVersao, 5).estado; },
        [this](const escopo::submersa::EstadoSubmersa& e) { return escopo::submersa::grava(d(), kAdministrador, e); },
        [this](const ChaveLinha& c, const escopo::LidoDaLinha& l) { return escopo::submersa::exclui(d(), kAdministrador, c, l); });
}

INSTANTIATE_TEST_SUITE_P(Bancos, DuasEstacoesEscopo, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
