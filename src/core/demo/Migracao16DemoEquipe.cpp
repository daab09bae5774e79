// Demo rows of the sales office (version 16): group "Equipe". The divisions of last year with
// their counters, and the south division, whose one coordinator is its manager too (one person,
// two staff rows: the documents of its proposals carry a single signature), with its row of this
// year and its staff codes given by the rule of the staff register.
#include "cadastros/Equipe.h"
#include "db/MigracaoApoio.h"
#include "db/Sql.h"
#include "demo/CargaDemo.h"
#include "session/Relogio.h"

#include <QDate>
#include <QSqlQuery>

namespace vortiga::demo {

using namespace db;

namespace {

using cadastros::TipoPessoa;

// The counters that last year's divisions ended the year with.
int contadorAnoPassado(const QString& divisao)
{
    return divisao == QLatin1String("SE") ? 214 : 87;
}

// A staff row with the code the register would give it.
QString inserePessoa(const QSqlDatabase& db, TipoPessoa tipo, const QString& divisao, const QString& nome,
                     const QString& sobrenome, const QString& cargo, const QString& fone, const QString& email)
{
    const cadastros::CodigoNovo novo = cadastros::proximoCodigo(db, tipo, divisao);
    if (novo.recusa)
        throw DbError(cadastros::mensagemRecusa(*novo.recusa, divisao, novo.pai));
    apoio::insere(db, QStringLiteral("COORDENADOR"),
                  {{QStringLiteral("COD_COORDENADOR"), novo.codigo},
                   {QStringLiteral("NOME"), nome},
                   {QStringLiteral("SOBRENOME"), sobrenome},
                   {QStringLiteral("COORDEN_ORCAMEN"), cadastros::letraTipo(tipo)},
                   {QStringLiteral("COD_DIV_VENDAS"), divisao},
                   {QStringLiteral("CARGO"), cargo},
                   {QStringLiteral("FONE"), fone},
                   {QStringLiteral("EMAIL"), email}});
    return novo.codigo;
}

} // namespace

void vendasDemoEquipe(const QSqlDatabase& db)
{
    const int ano = relogio::hoje().year();

    // Last year's rows of the divisions of this year.
    struct Linha {
        QString codigo, nome, gerente, cargo, email;
    };
    std::vector<Linha> divisoes;
    {
        QSqlQuery q = exec(db,
                           QStringLiteral("SELECT COD_DIV_VENDAS, DIV_VENDAS, GERENTE, CARGO, EMAIL FROM DIV_VENDAS "
                                          "WHERE ANO = ? AND COD_DIV_VENDAS IN ('SE', 'NE')"),
                           {ano});
        while (q.next())
            divisoes.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                q.value(3).toString(), q.value(4).toString()});
    }
    for (const Linha& d : divisoes)
        if (!first(db, QStringLiteral("SELECT 1 FROM DIV_VENDAS WHERE ANO = ? AND COD_DIV_VENDAS = ?"), {ano - 1, d.codigo}))
            apoio::insere(db, QStringLiteral("DIV_VENDAS"),
                          {{QStringLiteral("ANO"), ano - 1},
                           {QStringLiteral("COD_DIV_VENDAS"), d.codigo},
                           {QStringLiteral("DIV_VENDAS"), d.nome},
                           {QStringLiteral("INICIO_NUM_PROPOSTA"), 1},
                           {QStringLiteral("ULTIMO_NUM_PROPOSTA"), contadorAnoPassado(d.codigo)},
                           {QStringLiteral("GERENTE"), d.gerente},
                           {QStringLiteral("CARGO"), d.cargo},
                           {QStringLiteral("EMAIL"), d.email}});

    // The south division: its manager coordinates it himself, and has one estimator.
    const QString sul = QStringLiteral("SU");
    if (first(db, QStringLiteral("SELECT 1 FROM COORDENADOR WHERE COD_DIV_VENDAS = ?"), {sul}))
        return;
    const QString nome = QStringLiteral("Sérgio"), sobrenome = QStringLiteral("Nunes");
    const QString cargo = QStringLiteral("Gerente de Vendas");
    const QString fone = QStringLiteral("+55 51 3200-4400"), email = QStringLiteral("sergio@wqb.example");
    inserePessoa(db, TipoPessoa::Gerente, sul, nome, sobrenome, cargo, fone, email);
    inserePessoa(db, TipoPessoa::Coordenador, sul, nome, sobrenome, cargo, fone, email);
    inserePessoa(db, TipoPessoa::Orcamentista, sul, QStringLiteral("Paula"), QStringLiteral("Brandão"),
                 QStringLiteral("Orçamentista"), QStringLiteral("+55 51 3200-4411"), QStringLiteral("paula@wqb.example"));
    if (!first(db, QStringLiteral("SELECT 1 FROM DIV_VENDAS WHERE ANO = ? AND COD_DIV_VENDAS = ?"), {ano, sul}))
        apoio::insere(db, QStringLiteral("DIV_VENDAS"),
                      {{QStringLiteral("ANO"), ano},
                       {QStringLiteral("COD_DIV_VENDAS"), sul},
                       {QStringLiteral("DIV_VENDAS"), QStringLiteral("DIVISÃO SUL")},
                       {QStringLiteral("INICIO_NUM_PROPOSTA"), 1},
                       {QStringLiteral("ULTIMO_NUM_PROPOSTA"), 1},
                       {QStringLiteral("GERENTE"), nome + QLatin1Char(' ') + sobrenome},
                       {QStringLiteral("CARGO"), cargo},
                       {QStringLiteral("EMAIL"), email}});
}

} // namespace vortiga::demo
