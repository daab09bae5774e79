/*
 * Builds a text snapshot of what the database holds for one proposal line, so that a later save or
 * delete can tell whether the line changed after the page opened it. The requests go out in one
 * batch: the reads of the line itself first, then one per family table, tests and drawings.
 * Results are matched to tables by position alone, so the order of the requests and the order in
 * which they are read must stay the same. Two snapshots of the same line are then compared, and a
 * difference becomes an exception whose message names the row concerned.
 */
#include "scope/LidoDaLinha.h"

#include "scope/Comum.h"

namespace vortiga::escopo {

// The order here fixes both the order of the SELECTs in pedidosDoLido and the places LeitorDaLinha
// reads them from; a table added here enters both at once.
const QStringList& tabelasDasFamilias()
{
    static const QStringList t{QStringLiteral("HORIZONTAL"), QStringLiteral("SUBMERSIVEL"), QStringLiteral("SUBMERSA"),
                               QStringLiteral("VERTICAIS"), QStringLiteral("POLPA")};
    return t;
}

namespace {

// A snapshot holds one row of this table, so its name is the whole key and is tested by equality;
// the names below are prefixes.
const QString kLinha = QStringLiteral("LINHA_PROPOSTA");
const QString kAcessorio = QStringLiteral("ACESSORIO_LIN_PROPOSTA ");
const QString kTestes = QStringLiteral("SIMPLES_PCQ ");
const QString kDesenhos = QStringLiteral("SIMPLES_DESENHO ");

} // namespace

// The one maker of readings.
struct LeitorDaLinha {
    // `q`: the results of pedidosDoLido from place `desde` on, as queries or as rows read.
    template <class Resultados>
    static LidoDaLinha de(const ChaveLinha& chave, const std::optional<QSqlRecord>& linha,
                          const std::vector<QSqlRecord>& acessorios, Resultados& q, size_t desde)
    {
        db::RetratoLinhas r;
        // A line that was not found leaves no entry at all, rather than an empty one.
        if (linha)
            r[kLinha] = db::textoDoRegistro(*linha);
        const QStringList chaveAcessorio{QStringLiteral("TIPO_DATASHEET"), QStringLiteral("ACESSORIO_PARA_BOMBA")};
        for (const QSqlRecord& a : acessorios)
            r[db::chaveDoRegistro(a, chaveAcessorio, kAcessorio)] = db::textoDoRegistro(a);
        // With desde = 4, the five family tables are at places 4 to 8, the tests at 9 and the
        // drawings at 10.
        size_t i = desde;
        for (const QString& tabela : tabelasDasFamilias())
            db::retrata(r, q.at(i++), {QStringLiteral("TIPO_DATASHEET")}, tabela + QLatin1Char(' '));
        db::retrata(r, q.at(i++), {QStringLiteral("TIPO_TESTE")}, kTestes);
        db::retrata(r, q.at(i++), {QStringLiteral("TIPO_DESENHO")}, kDesenhos);
        return LidoDaLinha(std::move(r), chave);
    }
};

Mensagem linhaNomeada(const db::RetratoLinhas& lido, const db::RetratoLinhas& agora, const db::DiferencaRetrato& d, int item)
{
    // An added row exists only in the new reading; a changed or removed one is described as the
    // page read it.
    const db::RetratoLinhas& onde = d.mudanca == db::Mudanca::Incluida ? agora : lido;
    const auto r = onde.find(d.chave);
    const QString texto = r == onde.end() ? QString() : r->second;
    if (d.chave == kLinha)
        return Mensagem("o item %1").arg(item);
    if (d.chave.startsWith(kAcessorio)) {
        QString nome = db::valorRetratado(texto, QStringLiteral("DESCRICAO"));
        // A row without a description is named by its accessory key.
        if (nome.isEmpty())
            nome = db::valorRetratado(texto, QStringLiteral("ACESSORIO_PARA_BOMBA"));
        return Mensagem("a linha \"%1\" do item %2").arg(nome).arg(item);
    }
    if (d.chave.startsWith(kTestes))
        return Mensagem("o programa de testes do item %1").arg(item);
    if (d.chave.startsWith(kDesenhos))
        return Mensagem("a lista de desenhos do item %1").arg(item);
    // The keys left over are those of the family tables.
    return Mensagem("os dados técnicos do item %1").arg(item);
}

QList<db::Pedido> pedidosDoLido(const ChaveLinha& chave)
{
    const QVariantList valores = chaveValores(chave);
    QList<db::Pedido> p;
    // The tables' names come from the program, never from the user.
    for (const QString& tabela : tabelasDasFamilias())
        p.append({QStringLiteral("SELECT * FROM %1 WHERE ").arg(tabela) + kChaveSql, valores});
    p.append({QStringLiteral("SELECT * FROM SIMPLES_PCQ WHERE ") + kChaveSql, valores});
    p.append({QStringLiteral("SELECT * FROM SIMPLES_DESENHO WHERE ") + kChaveSql, valores});
    return p;
}

LidoDaLinha lidoDe(const ChaveLinha& chave, const std::optional<QSqlRecord>& linha, const std::vector<QSqlRecord>& acessorios,
                   std::vector<QSqlQuery>& q, size_t desde)
{
    return LeitorDaLinha::de(chave, linha, acessorios, q, desde);
}

// The same reading from rows already fetched, with the same order of results.
LidoDaLinha lidoDe(const ChaveLinha& chave, const std::optional<QSqlRecord>& linha, const std::vector<QSqlRecord>& acessorios,
                   const std::vector<db::Linhas>& lidas, size_t desde)
{
    return LeitorDaLinha::de(chave, linha, acessorios, lidas, desde);
}

// The lock applies to the line's own reads; the family, tests and drawings SELECTs take none.
QList<db::Pedido> pedidosLinhaDoEscopo(const QSqlDatabase& db, const ChaveLinha& chave, bool trava)
{
    QList<db::Pedido> p = precos::pedidosLeLinha(db, chave.numero, chave.versao, chave.linha, trava);
    p << pedidosDoLido(chave);
    return p;
}

LinhaDoEscopo linhaDoEscopoDe(const ChaveLinha& chave, std::vector<QSqlQuery>& q, size_t desde)
{
    // The line's four reads (precos::linhaLidaDe), then the reading's.
    precos::LinhaLida l = precos::linhaLidaDe(q, desde);
    // The snapshot must be made before l is moved into the result below, since it reads the line
    // and accessories from it.
    LidoDaLinha lido = lidoDe(chave, l.linha, l.acessorios, q, desde + 4);
    return {std::move(l), std::move(lido)};
}

LinhaDoEscopo leLinhaDoEscopo(const QSqlDatabase& db, const ChaveLinha& chave, bool trava)
{
    std::vector<QSqlQuery> q = db::execJuntos(db, pedidosLinhaDoEscopo(db, chave, trava));
    return linhaDoEscopoDe(chave, q);
}

// The caller's extra requests travel in the same batch and come back in r.extra in the order
// given.
LinhaParaAlterar leParaAlterar(const QSqlDatabase& db, const propostas::Autor& autor, const ChaveLinha& chave,
                               const QList<db::Pedido>& extra)
{
    QList<db::Pedido> p = pedidosLinhaDoEscopo(db, chave, true);
    // Extras start after all the requests of the line, here place 11: four reads plus seven.
    const qsizetype desde = p.size();
    p << extra;
    std::vector<QSqlQuery> q = db::execJuntos(db, p);
    LinhaParaAlterar r{linhaDoEscopoDe(chave, q), {}};
    // The rights check uses the proposal row just read under the lock, and comes before any extra
    // result is handed over.
    propostas::exigeAlteracao(db, autor, chave.numero, chave.versao, r.agora.linha.proposta);
    for (qsizetype i = desde; i < qsizetype(q.size()); ++i)
        r.extra.push_back(std::move(q[size_t(i)]));
    return r;
}

LidoDaLinha leLidoDaLinha(const QSqlDatabase& db, const ChaveLinha& chave)
{
    return leLinhaDoEscopo(db, chave).lido;
}

// Without a reading there is nothing to compare with, so the operation stops here.
const LidoDaLinha& lidoDaPagina(const std::optional<LidoDaLinha>& lido)
{
    if (!lido)
        throw db::DbError(Mensagem("DataSheet da Proposta Inexistente!"));
    return *lido;
}

void confereLido(const LidoDaLinha& lido, const LidoDaLinha& agora, const ChaveLinha& chave)
{
    // A reading of another line is no reading of this one.
    if (!lido.daLinha(chave))
        throw db::DbError(Mensagem("DataSheet da Proposta Inexistente!"));
    // One difference is enough to refuse; the message reports that one only.
    const std::optional<db::DiferencaRetrato> d = db::diferenca(lido.linhas(), agora.linhas());
    if (!d)
        return;
    throw EscopoDesatualizado(Mensagem("O item %1 da proposta %2 revisão %3 não foi gravado: %4 depois que a página abriu o "
                                       "item. Feche a página e abra o item de novo para ver o que está gravado.")
                                  .arg(chave.linha)
                                  .arg(chave.numero)
                                  .arg(chave.versao)
                                  .parte(db::mudancaDaLinha(d->mudanca, linhaNomeada(lido.linhas(), agora.linhas(), *d, chave.linha))));
}

} // namespace vortiga::escopo
