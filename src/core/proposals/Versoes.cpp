/*
 * Turns a proposal version into its next revision, or replaces the items of one proposal with
 * those of another, and gives the forms the lists, data and messages around these two operations.
 * Both run in one transaction: the checks come first and refuse by throwing, then the tables are
 * walked in the orders of Tabelas, with progress reported per table. A revision moves the rows to
 * a new key and deletes the old one. An item copy keeps the destination's header, then prices the
 * lines again and updates the totals, in that order because the totals rest on the line prices.
 */
#include "proposals/Versoes.h"

#include "db/Sql.h"
#include "pricing/PlanilhaPrecos.h"
#include "pricing/PrecoLinha.h"
#include "proposals/Consulta.h"
#include "proposals/Linhas.h"
#include "proposals/Tabelas.h"
#include "text/Enumeracao.h"
#include "text/Numero.h"
#include "text/Texto.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>

#include <optional>

namespace vortiga::propostas {

namespace {

// Used both to recognise the key columns in a table's record, ignoring case, and to name the
// column in the error when a table lacks it.
const QString kNum = QStringLiteral("NUM_PROPOSTA");
const QString kVersao = QStringLiteral("VERSAO_PROPOSTA");
const QString kStatusEmitida = QStringLiteral("EM");
const QString kStatusRegistrada = QStringLiteral("RE");

// The highest version a proposal keeps: versions hold one character.
constexpr int kVersaoMaxima = 9;

// Runs `trabalho` in the caller's transaction when one is open on the connection, else in one of
// its own that is committed when the work ends without an error.
template <typename F>
auto emTransacao(const QSqlDatabase& db, F&& trabalho)
{
    // Left empty when the caller already has a transaction open: the commit is then the caller's,
    // and work done here can still be undone together with the rest.
    std::optional<db::Transaction> t;
    if (!db::emTransacao(db))
        t.emplace(db);
    // Work that returns nothing cannot have its result stored, so the two cases are compiled
    // apart. In both, an exception leaves before the commit.
    if constexpr (std::is_void_v<decltype(trabalho())>) {
        trabalho();
        if (t)
            t->commit();
    } else {
        auto resultado = trabalho();
        if (t)
            t->commit();
        return resultado;
    }
}

// An empty callback is allowed: callers that show no progress pass none, and the work goes on the
// same way.
void avisa(const Progresso& progresso, int feitas, int total)
{
    if (progresso)
        progresso(feitas, total);
}

// The whole-number versions of a proposal number, whatever the user's role.
std::vector<int> versoesNumericas(const QSqlDatabase& db, const QString& numero)
{
    // A version that does not read as a whole number is left out, so the comparisons in
    // revisaProposta see numbers alone. The role is not applied because a version the user cannot
    // see still occupies its key.
    std::vector<int> versoes;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT VERSAO_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?"), {numero});
    while (q.next())
        if (const std::optional<int> v = lerInteiro(q.value(0).toString().trimmed()))
            versoes.push_back(*v);
    return versoes;
}

// Adds a line break when the text lacks one at its end. Empty text stays empty, so that a first
// comment does not start with a blank line.
QString textoLinhaFinal(QString texto)
{
    if (!texto.isEmpty() && !texto.endsWith(QLatin1Char('\n')))
        texto += QLatin1Char('\n');
    return texto;
}

// Marked as not returning, so code after a refusal may rely on what was checked: verificaCopia
// dereferences both optionals right after testing them.
[[noreturn]] void recusa(RecusaVersao motivo, Mensagem aviso)
{
    throw VersaoRecusada(motivo, std::move(aviso));
}

} // namespace

// Keeps the reason beside the message so that a caller can branch on it. As a db::DbError it is
// also caught by general database handlers, which is why refusals are thrown outside the blocks
// that reword errors by table.
VersaoRecusada::VersaoRecusada(RecusaVersao m, Mensagem a) : db::DbError(std::move(a)), motivo(m)
{
}

// Copies the rows of one version to another key inside the database, without fetching them. The
// column list comes from the table itself, so a new column is copied without a change here.
// Returns the number of rows inserted as the driver reports it.
int copiaTabela(const QSqlDatabase& db, const QString& tabela, const Chave& origem, const Chave& destino)
{
    // A table whose record has no columns is skipped and counts as 0 rows copied, not as an error.
    const QSqlRecord registro = db::tableRecord(db, tabela);
    if (registro.isEmpty())
        return 0;
    // The column names as the database keeps them, quoted: the server folds unquoted names to
    // lower case and reports them so.
    QStringList colunas, selecao;
    // Bound in the order of the placeholders: the destination's key parts as their columns turn
    // up, then the origin's for the WHERE. For columns NUM_PROPOSTA, VERSAO_PROPOSTA, TAG the
    // selection is "?, ?, TAG" and four values are bound. The appends must stay beside the
    // matching "?" or the keys would be swapped.
    QVariantList valores;
    bool temNumero = false, temVersao = false;
    for (int i = 0; i < registro.count(); ++i) {
        const QString nome = registro.fieldName(i);
        const QString coluna = db.driver()->escapeIdentifier(nome, QSqlDriver::FieldName);
        colunas << coluna;
        if (nome.compare(kNum, Qt::CaseInsensitive) == 0) {
            selecao << QStringLiteral("?");
            valores << destino.numero;
            temNumero = true;
        } else if (nome.compare(kVersao, Qt::CaseInsensitive) == 0) {
            selecao << QStringLiteral("?");
            valores << destino.versao;
            temVersao = true;
        } else {
            selecao << coluna;
        }
    }
    // Without both key columns the copy could not be given the new key, so a table lacking either
    // stops the operation.
    if (!temNumero)
        throw db::DataError::missingColumn(tabela, kNum);
    if (!temVersao)
        throw db::DataError::missingColumn(tabela, kVersao);
    valores << origem.numero << origem.versao;
    // The three texts are put in by one call, so a "%" inside a quoted column name is not taken
    // for a placeholder.
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?")
                            .arg(tabela, colunas.join(QStringLiteral(", ")), selecao.join(QStringLiteral(", ")));
    QSqlQuery q = db::exec(db, sql, valores);
    return q.numRowsAffected();
}

// Appends the revision's record to the earlier comments. Comments "abc" become "abc", a line
// break, then the record with its reason, closed by a line break so that the next entry starts on
// its own line.
QString comentarioRevisado(const QString& comentarios, const QDate& data, const QString& login, const QString& motivo)
{
    return textoLinhaFinal(comentarios) + QStringLiteral("=> Proposta Revisada em ") +
           data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" por ") + login + QStringLiteral(". Motivo: ") +
           textoLinhaFinal(motivo);
}

// Lets a form tell the user beforehand, from a status it already has, that a revision would be
// refused. It reads nothing: revisaProposta tests the stored status again.
std::optional<Mensagem> motivoSemRevisao(const Chave& chave, const QString& status)
{
    if (status.trimmed() == kStatusEmitida)
        return std::nullopt;
    return Mensagem("Só uma proposta emitida (status \"EM\") pode ser revisada; a proposta %1 revisão %2 está no "
                    "status \"%3\".")
        .arg(chave.numero)
        .arg(chave.versao)
        .arg(status.trimmed());
}

// The reason is tested before any transaction is opened. Inside it come the role, the row's
// existence, the status and the version number, and only then the writes. The returned key is the
// one to use afterwards, since the rows of the old key are gone.
Chave revisaProposta(const QSqlDatabase& db, const Autor& autor, const Chave& chave, const QString& motivo,
                     const QDate& hoje, const Progresso& progresso)
{
    if (motivo.trimmed().isEmpty())
        recusa(RecusaVersao::MotivoVazio, Mensagem("Informe o motivo da Revisão!"));

    return emTransacao(db, [&]() -> Chave {
        exigeVisivel(db, autor, chave.numero, chave.versao);
        const auto p = db::first(db,
                                 QStringLiteral("SELECT STATUS, COMENTARIOS_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ? "
                                                "AND VERSAO_PROPOSTA = ?"),
                                 {chave.numero, chave.versao});
        if (!p)
            throw AlteracaoRecusada(MotivoRecusa::PropostaInexistente,
                                    Mensagem("A proposta %1 revisão %2 não foi encontrada.").arg(chave.numero).arg(chave.versao));
        const QString status = db::text(p, QStringLiteral("STATUS")).trimmed();
        if (status != kStatusEmitida)
            recusa(RecusaVersao::StatusRevisao,
                   Mensagem("Só uma proposta emitida (status \"EM\") pode ser revisada; a proposta %1 revisão %2 está "
                            "no status \"%3\": nada foi alterado.")
                       .arg(chave.numero)
                       .arg(chave.versao)
                       .arg(status));
        // The version is stored as text, so it must read as a number of 0 or more before 1 can be
        // added.
        const std::optional<int> v = lerInteiro(chave.versao.trimmed());
        if (!v || *v < 0)
            recusa(RecusaVersao::VersaoInvalida,
                   Mensagem("A revisão \"%2\" da proposta %1 não é um número: a proposta não pode ser revisada.")
                       .arg(chave.numero)
                       .arg(chave.versao));
        // Version 8 can still become 9; version 9 is refused because 10 would need two characters.
        if (*v >= kVersaoMaxima)
            recusa(RecusaVersao::VersaoMaxima,
                   Mensagem("A proposta %1 já está na revisão %2, a última possível: a proposta não pode ser revisada.")
                       .arg(chave.numero)
                       .arg(chave.versao));
        const Chave nova{chave.numero, QString::number(*v + 1)};
        const std::vector<int> versoes = versoesNumericas(db, chave.numero);
        // Two passes, so that the nearer obstacle is named first whatever order the rows come in.
        // From version 2, with 3 and 5 stored, the refusal is ProximaExiste; with 5 alone it is
        // NaoUltima. Lower versions do not matter.
        for (int outra : versoes)
            if (outra == *v + 1)
                recusa(RecusaVersao::ProximaExiste,
                       Mensagem("A revisão %2 da proposta %1 já existe: a proposta não foi revisada.")
                           .arg(nova.numero)
                           .arg(nova.versao));
        for (int outra : versoes)
            if (outra > *v)
                recusa(RecusaVersao::NaoUltima,
                       Mensagem("A revisão %2 não é a última da proposta %1 (existe a revisão %3): só a última é "
                                "revisada.")
                           .arg(chave.numero)
                           .arg(chave.versao)
                           .arg(outra));

        // Names the step that failed. The last placeholder of the message is left unfilled for
        // noPasso, which is called on the caught error.
        const auto falha = [&](const QString& tabela, const db::DbError& e) {
            return e.noPasso(Mensagem("A proposta %1 revisão %2 não foi revisada (tabela %3): %4. Nada foi alterado.")
                                 .arg(chave.numero)
                                 .arg(chave.versao)
                                 .arg(tabela));
        };
        const QString tabelaProposta = QStringLiteral("PROPOSTA");
        // The comment is written on the old version before the copy, so that the copied PROPOSTA
        // row already carries it. Done after the copy, it would be deleted together with the old
        // rows.
        try {
            db::exec(db,
                     QStringLiteral("UPDATE PROPOSTA SET COMENTARIOS_PROPOSTA = ? WHERE NUM_PROPOSTA = ? AND "
                                    "VERSAO_PROPOSTA = ?"),
                     {comentarioRevisado(db::text(p, QStringLiteral("COMENTARIOS_PROPOSTA")), hoje, autor.login, motivo),
                      chave.numero, chave.versao});
        } catch (const db::DbError& e) {
            throw falha(tabelaProposta, e);
        }

        const QStringList& copia = tabelasProposta();
        // 15 tables copied and 15 deleted make 30 steps.
        const int total = copia.size() + tabelasExclusaoVersao().size();
        int feitas = 0;
        for (const QString& tabela : copia) {
            try {
                copiaTabela(db, tabela, chave, nova);
            } catch (const db::DbError& e) {
                throw falha(tabela, e);
            }
            avisa(progresso, ++feitas, total);
        }
        const int copiadas = feitas;
        // The old version goes only after each table has been copied, as the copy reads from it.
        // The deletion counts from its own start, so its figures are shifted by the 15 tables
        // already copied: its 4th is reported as 19 of 30.
        try {
            apagaVersao(db, chave, [&](int f, int) { avisa(progresso, copiadas + f, total); });
        } catch (const db::DbError& e) {
            throw e.noPasso(Mensagem("A proposta %1 revisão %2 não foi revisada: %3. Nada foi alterado.")
                                .arg(chave.numero)
                                .arg(chave.versao));
        }
        // copiaTabela changes nothing but the key, so the new row still has status "EM" and the
        // old proposal date. The revision starts again as "RE", without a date.
        try {
            db::exec(db,
                     QStringLiteral("UPDATE PROPOSTA SET STATUS = ?, DATA_PROPOSTA = NULL WHERE NUM_PROPOSTA = ? AND "
                                    "VERSAO_PROPOSTA = ?"),
                     {kStatusRegistrada, nova.numero, nova.versao});
        } catch (const db::DbError& e) {
            throw falha(tabelaProposta, e);
        }
        avisa(progresso, total, total);
        return nova;
    });
}

// Refuses a copy that may not go ahead, in order: a missing choice, the same proposal, the user's
// rights, the currency. It writes nothing, so a form can call it before asking for confirmation;
// copiaItens calls it again.
void verificaCopia(const QSqlDatabase& db, const Autor& autor, const std::optional<Chave>& origem,
                   const std::optional<Chave>& destino)
{
    if (!origem)
        recusa(RecusaVersao::SemOrigem, Mensagem("Escolha a proposta de origem."));
    if (!destino)
        recusa(RecusaVersao::SemDestino, Mensagem("Escolha a proposta de destino."));
    // Numbers alone are compared: two versions of one proposal are refused as well.
    if (origem->numero == destino->numero)
        recusa(RecusaVersao::MesmaProposta,
               Mensagem("A proposta de origem e a de destino são a mesma proposta (%1): nada foi copiado.")
                   .arg(origem->numero));
    // The origin need only be visible to the user, while the destination must also be open to
    // change.
    exigeVisivel(db, autor, origem->numero, origem->versao);
    exigeAlteracao(db, autor, destino->numero, destino->versao);
    // The prices are copied as they stand: only between proposals of one currency.
    const auto moeda = [&db](const Chave& k) {
        return db::scalar(db, QStringLiteral("SELECT MOEDA FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                          {k.numero, k.versao})
            .toString()
            .trimmed();
    };
    // A missing currency reads as empty text. Two empty ones count as equal and pass; an empty one
    // against a filled one is refused, and the message then shows "(sem moeda)" in its place.
    const QString moedaOrigem = moeda(*origem), moedaDestino = moeda(*destino);
    if (moedaOrigem != moedaDestino)
        recusa(RecusaVersao::MoedasDiferentes,
               Mensagem("A proposta de origem %1 revisão %2 está em %3 e a de destino %4 revisão %5 em %6: os "
                        "preços seriam copiados sem conversão. Nada foi copiado.")
                   .arg(origem->numero)
                   .arg(origem->versao)
                   .arg(moedaOrigem.isEmpty() ? QStringLiteral("(sem moeda)") : moedaOrigem)
                   .arg(destino->numero)
                   .arg(destino->versao)
                   .arg(moedaDestino.isEmpty() ? QStringLiteral("(sem moeda)") : moedaDestino));
}

namespace {

// The five charges as the build-up sheet shows them.
Mensagem textoEncargos(const precos::Percentuais& p)
{
    Mensagem m("Embalagem %1, Frete %2, Encargos Financeiros %3, Outros %4, Comissão %5");
    for (const Decimal& v : p)
        m.arg(precos::textoPercentual(v) + QLatin1Char('%'));
    return m;
}

} // namespace

// Lists the lines for which the stored price lines give no price, and which therefore keep the
// price they have. Works for either side of a copy: on the origin it foretells what will be kept,
// on the destination it tells what was.
std::vector<PrecoMantido> precosMantidos(const QSqlDatabase& db, const Chave& chave)
{
    std::vector<PrecoMantido> l;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT LINHA_PROPOSTA, VALOR_UNITARIO, TIPO_SELECAO FROM LINHA_PROPOSTA WHERE "
                                          "NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? ORDER BY LINHA_PROPOSTA"),
                           {chave.numero, chave.versao});
    // The rows are read to the end first, so that the pricing queries below do not run while this
    // one is still open.
    std::vector<PrecoMantido> linhas;
    while (q.next())
        linhas.push_back({q.value(0).toInt(), q.value(1), q.value(2).toString().trimmed() == QLatin1String("F")});
    for (const PrecoMantido& p : linhas)
        if (!precos::precoDasLinhasGuardadas(db, chave.numero, chave.versao, p.linha))
            l.push_back(p);
    return l;
}

namespace {

// "1 (93.800,00)": a line and the price it keeps, in the interface language's format.
QString itemComPreco(const PrecoMantido& p)
{
    // A null price is shown as zero. One that cannot become a Decimal is shown as its stored text,
    // so the line is still listed.
    const std::optional<Decimal> v = p.total.isNull() ? Decimal() : Decimal::deDouble(p.total.toDouble());
    return QStringLiteral("%1 (%2)")
        .arg(p.linha)
        .arg(v ? numero::quantia(*v, 2) : p.total.toString());
}

} // namespace

// Groups the lines by the reason they have no price lines, and gives one sentence per group, in
// the singular or plural. Nothing is returned for an empty list, so callers add no text then.
std::optional<Mensagem> avisoPrecosMantidos(const std::vector<PrecoMantido>& mantidos)
{
    QStringList semLinhas, daFap;
    for (const PrecoMantido& p : mantidos)
        (p.soNaFap ? daFap : semLinhas) << itemComPreco(p);
    std::vector<Mensagem> partes;
    if (!semLinhas.isEmpty()) {
        Mensagem m(semLinhas.size() == 1
                       ? "O item %1 mantém o preço que tem na proposta de origem, calculado com os percentuais dela: o "
                         "preço foi dado fora da Composição de Preços, onde o item não tem linhas de preço."
                       : "Os itens %1 mantêm o preço que têm na proposta de origem, calculado com os percentuais dela: o "
                         "preço foi dado fora da Composição de Preços, onde esses itens não têm linhas de preço.");
        partes.push_back(m.parte(enumeracao(semLinhas)));
    }
    if (!daFap.isEmpty()) {
        Mensagem m(daFap.size() == 1
                       ? "O item %1, registrado só na FAP, mantém o preço que tem na proposta de origem, calculado com "
                         "os percentuais dela: não tem linhas de preço na Composição de Preços."
                       : "Os itens %1, registrados só na FAP, mantêm o preço que têm na proposta de origem, calculado "
                         "com os percentuais dela: não têm linhas de preço na Composição de Preços.");
        partes.push_back(m.parte(enumeracao(daFap)));
    }
    if (partes.empty())
        return std::nullopt;
    if (partes.size() == 1)
        return partes.front();
    // Both groups are present here, joined with a space: first the lines priced outside the sheet,
    // then those with soNaFap set.
    return Mensagem("%1 %2").parte(partes[0]).parte(partes[1]);
}

// The warning shown ahead of a copy. With equal charges there is nothing to tell, not even about
// kept prices, as a price built on the origin's percentages then fits the destination too.
std::optional<Mensagem> avisoEncargosDaCopia(const QSqlDatabase& db, const Chave& origem, const Chave& destino)
{
    const precos::EncargosLinha o = precos::encargosGuardados(db, origem.numero, origem.versao),
                                d = precos::encargosGuardados(db, destino.numero, destino.versao);
    if (o.percentuais == d.percentuais)
        return std::nullopt;
    const Mensagem aviso = Mensagem("Os preços das linhas serão calculados com os percentuais da proposta de destino "
                                    "(%1), não com os da proposta de origem (%2); uma linha de proposta manual mantém os "
                                    "seus percentuais.")
                               .parte(textoEncargos(d.percentuais))
                               .parte(textoEncargos(o.percentuais));
    // Asked of the origin, because its lines are the ones about to be copied.
    const std::optional<Mensagem> mantidos = avisoPrecosMantidos(precosMantidos(db, origem));
    return mantidos ? Mensagem("%1 %2").parte(aviso).parte(*mantidos) : aviso;
}

// Builds the closing message from what copiaItens returned, without going back to the database.
Mensagem conclusaoDaCopia(const Chave& origem, const Chave& destino, const CopiaFeita& feita)
{
    Mensagem m = Mensagem(feita.linhas == 1
                              ? "Cópia concluída: a proposta %1 revisão %2 recebeu a linha da proposta %4 revisão %5."
                              : "Cópia concluída: a proposta %1 revisão %2 recebeu as %3 linhas da proposta %4 revisão %5.")
                     .arg(destino.numero)
                     .arg(destino.versao)
                     .arg(feita.linhas)
                     .arg(origem.numero)
                     .arg(origem.versao);
    // May be lower than the number of lines copied, since lines that could not be priced again are
    // not in this list; with none, the sentence is left out.
    const int n = int(feita.reprecificadas.size());
    if (n > 0)
        m = Mensagem("%1 %2").parte(m).parte(
            n == 1 ? Mensagem("O preço de 1 linha foi calculado com os percentuais desta proposta.")
                   : Mensagem("Os preços de %1 linhas foram calculados com os percentuais desta proposta.").arg(n));
    // Kept prices are mentioned only when the charges differ, the same rule as in
    // avisoEncargosDaCopia.
    if (feita.encargosDiferentes)
        if (const std::optional<Mensagem> mantidos = avisoPrecosMantidos(feita.mantidos))
            m = Mensagem("%1 %2").parte(m).parte(*mantidos);
    return m;
}

// `linhasDestino` must be what linhasLidas gave when the form showed the destination. It is
// compared with the lines stored now, and a difference stops the copy before anything is deleted.
CopiaFeita copiaItens(const QSqlDatabase& db, const Autor& autor, const std::optional<Chave>& origem,
                      const std::optional<Chave>& destino, const db::RetratoLinhas& linhasDestino,
                      const Progresso& progresso)
{
    return emTransacao(db, [&]() {
        // Checked inside the transaction: the form checked before asking, but another workstation
        // may have changed either proposal since.
        verificaCopia(db, autor, origem, destino);
        // The user confirmed the replacement of the lines the form showed him: lines another save
        // added, changed or deleted since are not replaced unseen. The destination's row is locked
        // first, so that a second copy onto it waits for this one, then its lines.
        retrataProposta(db, destino->numero, destino->versao, true);
        if (const auto d = db::diferenca(linhasDestino, linhasLidas(db, *destino, true)))
            throw db::RegistroDesatualizado(
                d->mudanca,
                Mensagem("Nada foi copiado: %1 depois que esta tela leu os dados. Escolha a proposta de destino de novo "
                         "para ver as linhas que ela tem.")
                    .parte(db::mudancaDaLinha(d->mudanca, Mensagem("a linha %1 da proposta %2 revisão %3")
                                                                .arg(d->chave)
                                                                .arg(destino->numero)
                                                                .arg(destino->versao))));

        const auto falha = [&](const QString& tabela, const db::DbError& e) {
            return e.noPasso(Mensagem("Os itens da proposta %1 revisão %2 não foram copiados para a proposta %3 "
                                      "revisão %4 (tabela %5): %6. Nada foi alterado.")
                                 .arg(origem->numero)
                                 .arg(origem->versao)
                                 .arg(destino->numero)
                                 .arg(destino->versao)
                                 .arg(tabela));
        };

        // The destination's own PROPOSTA row must survive, so that name is taken out of a local
        // copy of the list. That leaves 14 tables to empty and 14 to fill, 28 steps.
        QStringList apaga = tabelasExclusaoVersao();
        apaga.removeAll(QStringLiteral("PROPOSTA"));
        const QStringList& copia = tabelasItens();
        const int total = apaga.size() + copia.size();
        int feitas = 0;
        for (const QString& tabela : apaga) {
            // copiaTabela passes over an absent table by itself, but a DELETE on one would fail,
            // hence the test. The step is counted either way, so that the progress still reaches
            // its total.
            if (db::tableExists(db, tabela)) {
                try {
                    db::exec(db,
                             QStringLiteral("DELETE FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?").arg(tabela),
                             {destino->numero, destino->versao});
                } catch (const db::DbError& e) {
                    throw falha(tabela, e);
                }
            }
            avisa(progresso, ++feitas, total);
        }
        for (const QString& tabela : copia) {
            try {
                copiaTabela(db, tabela, *origem, *destino);
            } catch (const db::DbError& e) {
                throw falha(tabela, e);
            }
            avisa(progresso, ++feitas, total);
        }
        const QString tabelaProposta = QStringLiteral("PROPOSTA");
        // Two header fields change with the items: the item count is taken from the origin, and
        // the status is set to "RE". The rest of the destination's header stays.
        try {
            const QVariant itens = db::scalar(
                db, QStringLiteral("SELECT QUANTIDADE_ITENS FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                {origem->numero, origem->versao});
            db::exec(db,
                     QStringLiteral("UPDATE PROPOSTA SET QUANTIDADE_ITENS = ?, STATUS = ? WHERE NUM_PROPOSTA = ? AND "
                                    "VERSAO_PROPOSTA = ?"),
                     {itens, kStatusRegistrada, destino->numero, destino->versao});
        } catch (const db::DbError& e) {
            throw falha(tabelaProposta, e);
        }
        // The prices were built on the origin's charges: each line is priced again under the ones
        // it takes here, so that it has one price on the sheet and on every page.
        CopiaFeita feita;
        const QString tabelaLinha = QStringLiteral("LINHA_PROPOSTA");
        try {
            QSqlQuery q = db::exec(db,
                                   QStringLiteral("SELECT LINHA_PROPOSTA FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                                  "VERSAO_PROPOSTA = ? ORDER BY LINHA_PROPOSTA"),
                                   {destino->numero, destino->versao});
            // The line numbers are collected before any price is rewritten, since the rewriting
            // touches the table this query reads.
            std::vector<int> linhas;
            while (q.next())
                linhas.push_back(q.value(0).toInt());
            feita.linhas = int(linhas.size());
            for (int l : linhas)
                if (precos::regravaPrecoDaLinha(db, destino->numero, destino->versao, l))
                    feita.reprecificadas.push_back(l);
            // The lines the sheet cannot price keep the origin's price, on the origin's charges.
            feita.mantidos = precosMantidos(db, *destino);
            // Kept for conclusaoDaCopia, which uses it to decide whether the kept prices are worth
            // telling.
            feita.encargosDiferentes = precos::encargosGuardados(db, origem->numero, origem->versao).percentuais !=
                                       precos::encargosGuardados(db, destino->numero, destino->versao).percentuais;
        } catch (const db::DbError& e) {
            throw falha(tabelaLinha, e);
        }
        // Must follow the repricing, or the totals would add up the origin's prices.
        // StatusDesatualizado is passed on as it is, so that the caller can still recognise it by
        // type instead of getting a reworded table error.
        try {
            Atualiza_Totais(db, destino->numero, destino->versao);
        } catch (const StatusDesatualizado&) {
            throw;
        } catch (const db::DbError& e) {
            throw falha(tabelaProposta, e);
        }
        avisa(progresso, total, total);
        return feita;
    });
}

// Gathers the header, the coordinator's name, the contact's position and the lines of one version
// for display. The role is checked before anything is read, and a version that is not there throws
// rather than giving an empty result.
DadosVersao leVersao(const QSqlDatabase& db, const Autor& autor, const Chave& chave)
{
    exigeVisivel(db, autor, chave.numero, chave.versao);
    const auto p = db::first(db, QStringLiteral("SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                             {chave.numero, chave.versao});
    if (!p)
        throw AlteracaoRecusada(MotivoRecusa::PropostaInexistente,
                                Mensagem("A proposta %1 revisão %2 não foi encontrada.").arg(chave.numero).arg(chave.versao));
    const auto t = [&](const char* coluna) { return db::text(p, QLatin1String(coluna)); };
    // A null date becomes an invalid QDate, which callers must test before formatting it.
    const auto data = [&](const char* coluna) {
        const QVariant v = p->value(QLatin1String(coluna));
        return v.isNull() ? QDate() : v.toDate();
    };
    DadosVersao d;
    d.chave = chave;
    d.status = t("STATUS").trimmed();
    d.nomeFantasia = t("NOME_FANTASIA");
    d.contato = t("CONTATO");
    d.depto = t("DEPTO");
    d.nomeProjeto = t("NOME_PROJETO");
    d.cidadeProjeto = t("CIDADE_PROJETO");
    d.ufProjeto = t("UF_PROJETO");
    d.numSolicitacaoCliente = t("NUM_SOLICITACAO_CLIENTE");
    d.dataProposta = data("DATA_PROPOSTA");
    d.dataVencimento = data("DATA_VENCIMENTO");
    d.comentarios = t("COMENTARIOS_PROPOSTA");
    // Kept as a QVariant, so that a null count stays distinct from 0.
    d.quantidadeItens = p->value(QStringLiteral("QUANTIDADE_ITENS"));
    d.coordenador = nomeCoordenador(db, t("COD_COORDENADOR"));
    // A contact is found by all three fields together; when there is no match the position stays
    // empty and the reading goes on.
    d.cargoContato = db::scalar(db,
                                QStringLiteral("SELECT CARGO FROM CONTATO WHERE NOME_FANTASIA = ? AND CONTATO = ? AND "
                                               "DEPTO = ?"),
                                {d.nomeFantasia, d.contato, d.depto})
                         .toString();
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT LINHA_PROPOSTA, TAG, QTD_BOMBAS, MODELO, TAMANHO, VALOR_UNITARIO, "
                                          "VALOR_UNIT_LIN_PROPOSTA, ROTACAO_NOMINAL FROM LINHA_PROPOSTA WHERE "
                                          "NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? ORDER BY LINHA_PROPOSTA"),
                           {chave.numero, chave.versao});
    while (q.next()) {
        ItemVersao i;
        i.linha = q.value(0).toInt();
        i.tag = q.value(1).toString();
        i.qtdBombas = q.value(2);
        i.modelo = q.value(3).toString();
        i.tamanho = q.value(4).toString();
        // The column VALOR_UNITARIO holds the line's total and VALOR_UNIT_LIN_PROPOSTA the unit
        // price, as in precosMantidos: do not pair them by name.
        i.valorTotal = q.value(5);
        i.valorUnitario = q.value(6);
        i.rotacao = q.value(7);
        d.itens.push_back(std::move(i));
    }
    return d;
}

// Gives 0 both for a version without lines and for one that does not exist. The role is not
// checked here.
int linhasDaVersao(const QSqlDatabase& db, const Chave& chave)
{
    return db::scalar(db,
                      QStringLiteral("SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                      {chave.numero, chave.versao})
        .toInt();
}

// Takes a snapshot of all columns of the lines, keyed by line number. The form takes it when it
// shows the destination, and copiaItens takes another with `trava` set to compare the two and hold
// the rows until its transaction ends.
db::RetratoLinhas linhasLidas(const QSqlDatabase& db, const Chave& chave, bool trava)
{
    db::RetratoLinhas r;
    db::retrata(r, db,
                QStringLiteral("SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? "
                               "ORDER BY LINHA_PROPOSTA"),
                {chave.numero, chave.versao}, {QStringLiteral("LINHA_PROPOSTA")}, {}, trava);
    return r;
}

// Not limited to "EM": the other statuses are listed too, and motivoSemRevisao says why one of
// them cannot be revised.
std::vector<Chave> listaRevisao(const QSqlDatabase& db, const Autor& autor)
{
    return listaPropostas(db, autor);
}

std::vector<Chave> listaOrigensCopia(const QSqlDatabase& db, const Autor& autor)
{
    return listaPropostas(db, autor);
}

std::vector<Chave> listaDestinosCopia(const QSqlDatabase& db, const Autor& autor, const QString& numeroOrigem)
{
    // Offers what verificaCopia could accept: the origin's number is left out in all its versions,
    // and only "RE" proposals are listed. Rights and currency are still checked at the copy.
    FiltroLista f;
    f.status = QStringList{kStatusRegistrada};
    f.excluiNumero = numeroOrigem;
    return listaPropostas(db, autor, f);
}

} // namespace vortiga::propostas
