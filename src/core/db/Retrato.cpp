/*
 * Detects concurrent saves by comparing text: each row becomes one string stored under its key,
 * and two maps of such strings are compared. A form's read passes through leRegistro or
 * registroLido and gives a RegistroLido, which keeps the statement beside its rows. The save hands
 * it to exigeRegistro, which runs the statement again with a lock and throws on the first
 * difference. Both readings must select the same columns in the same order, because whole texts
 * are compared.
 */
#include "db/Retrato.h"

#include "db/Connection.h"
#include "db/Sql.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace vortiga::db {

QString textoDoRegistro(const QSqlRecord& r)
{
    QString t;
    // An ID of 7 with a null NOME gives "ID=[7]|NOME=<NULL>|", while an empty NOME gives
    // "NOME=[]|". valorRetratado parses this layout, so the two must change together.
    for (int i = 0; i < r.count(); ++i) {
        t += r.fieldName(i).toUpper();
        t += r.isNull(i) ? QStringLiteral("=<NULL>|") : QStringLiteral("=[") + r.value(i).toString() + QStringLiteral("]|");
    }
    return t;
}

QString chaveDoRegistro(const QSqlRecord& r, const QStringList& chave, const QString& prefixo)
{
    QStringList partes;
    // Values are trimmed and NULL becomes an empty part, so rows whose keys differ only in that
    // share one key, and the later row replaces the earlier one in the map.
    for (const QString& coluna : chave)
        partes << r.value(coluna).toString().trimmed();
    return prefixo + partes.join(QStringLiteral(" / "));
}

Pedido pedidoRetrato(const QSqlDatabase& db, const QString& sql, const QVariantList& valores, bool trava)
{
    // The clause is appended as plain text, so `sql` must be a SELECT that can end with it.
    return {trava && isServer(db) ? sql + QStringLiteral(" FOR UPDATE") : sql, valores};
}

void retrata(RetratoLinhas& r, QSqlQuery& q, const QStringList& chave, const QString& prefixo)
{
    while (q.next()) {
        const QSqlRecord rec = q.record();
        r[chaveDoRegistro(rec, chave, prefixo)] = textoDoRegistro(rec);
    }
}

void retrata(RetratoLinhas& r, const std::vector<QSqlRecord>& linhas, const QStringList& chave, const QString& prefixo)
{
    for (const QSqlRecord& rec : linhas)
        r[chaveDoRegistro(rec, chave, prefixo)] = textoDoRegistro(rec);
}

void retrata(RetratoLinhas& r, const QSqlDatabase& db, const QString& sql, const QVariantList& valores,
             const QStringList& chave, const QString& prefixo, bool trava)
{
    const Pedido p = pedidoRetrato(db, sql, valores, trava);
    QSqlQuery q = exec(db, p.sql, p.valores);
    retrata(r, q, chave, prefixo);
}

std::optional<DiferencaRetrato> diferenca(const RetratoLinhas& lido, const RetratoLinhas& agora)
{
    // This pass runs first, so a row whose key changed is reported as Excluida under its old key,
    // not as Incluida under the new one.
    for (const auto& [chave, texto] : lido) {
        const auto a = agora.find(chave);
        if (a == agora.end())
            return DiferencaRetrato{Mudanca::Excluida, chave};
        if (a->second != texto)
            return DiferencaRetrato{Mudanca::Alterada, chave};
    }
    for (const auto& [chave, texto] : agora)
        if (!lido.count(chave))
            return DiferencaRetrato{Mudanca::Incluida, chave};
    return std::nullopt;
}

QString valorRetratado(const QString& texto, const QString& coluna)
{
    // Column after column: NAME=<NULL>| or NAME=[value]|, a value ending where "]|" is followed by
    // the next column's name or by the end of the text.
    static const QRegularExpression proxima(QStringLiteral("^[A-Z0-9_]+=[\\[<]"));
    int i = 0;
    while (i < texto.size()) {
        const int igual = texto.indexOf(QLatin1Char('='), i);
        if (igual < 0 || igual + 1 >= texto.size())
            return {};
        const QString nome = texto.mid(i, igual - i);
        // A NULL has no closing bracket and ends at the next "|". Finding the wanted column here
        // gives the same empty result as not finding it.
        if (texto.at(igual + 1) == QLatin1Char('<')) {
            const int fim = texto.indexOf(QLatin1Char('|'), igual);
            if (nome == coluna || fim < 0)
                return {};
            i = fim + 1;
            continue;
        }
        int fim = texto.indexOf(QStringLiteral("]|"), igual + 2);
        // A value may itself contain "]|". In "A=[x]|y]|B=[1]|" the first one is followed by "y",
        // which starts no column, so the search goes on to the second and A is "x]|y".
        while (fim >= 0 && fim + 2 < texto.size() &&
               !proxima.match(QStringView(texto).mid(fim + 2)).hasMatch())
            fim = texto.indexOf(QStringLiteral("]|"), fim + 1);
        if (fim < 0)
            return {};
        if (nome == coluna)
            return texto.mid(igual + 2, fim - igual - 2).trimmed();
        i = fim + 2;
    }
    return {};
}

Mensagem mudancaDaLinha(Mudanca m, const Mensagem& linha)
{
    switch (m) {
    case Mudanca::Alterada: return Mensagem("outra gravação alterou %1").parte(linha);
    case Mudanca::Excluida: return Mensagem("outra gravação excluiu %1").parte(linha);
    case Mudanca::Incluida: return Mensagem("outra gravação incluiu %1").parte(linha);
    }
    return {};
}

RegistroLido registroLido(const Pedido& leitura, const QStringList& chave, QSqlQuery& q,
                          const std::function<void(const QSqlRecord&)>& cadaLinha)
{
    RegistroLido r{leitura, chave, {}};
    // Rows are taken from the query's current position, so `q` must not have been advanced before.
    while (q.next()) {
        const QSqlRecord rec = q.record();
        r.guarda(rec);
        if (cadaLinha)
            cadaLinha(rec);
    }
    return r;
}

RegistroLido leRegistro(const QSqlDatabase& db, const Pedido& leitura, const QStringList& chave,
                        const std::function<void(const QSqlRecord&)>& cadaLinha)
{
    QSqlQuery q = exec(db, leitura.sql, leitura.valores);
    return registroLido(leitura, chave, q, cadaLinha);
}

bool mesmoPedido(const Pedido& a, const Pedido& b)
{
    if (a.sql != b.sql || a.valores.size() != b.valores.size())
        return false;
    // Values are compared as text, so the number 5 and the text "5" count as the same, whatever
    // type each caller bound.
    for (qsizetype i = 0; i < a.valores.size(); ++i)
        if (a.valores[i].toString() != b.valores[i].toString())
            return false;
    return true;
}

RegistroLido lidoOuNovo(const std::optional<RegistroLido>& lido, RegistroLido naoLido)
{
    // When `naoLido` carries no rows, a record stored meanwhile under the same statement makes
    // exigeRegistro refuse with Incluida.
    return lido && mesmoPedido(lido->leitura, naoLido.leitura) ? *lido : std::move(naoLido);
}

RetratoLinhas exigeRegistro(const QSqlDatabase& db, const RegistroLido& lido, const Pedido& leitura,
                            const Mensagem& nome, Escrita escrita)
{
    RetratoLinhas agora;
    // The empty prefix matches RegistroLido::guarda; any other would make every key differ and
    // each row look deleted.
    retrata(agora, db, leitura.sql, leitura.valores, lido.chave, {}, true);
    // The texts nest: `nome` fills the %1 of mudancaDaLinha, and that phrase fills the %1 here, as
    // in "Nada foi gravado: outra gravação alterou o item 3 depois que…".
    const auto aviso = [&](Mudanca m) {
        Mensagem frase = escrita == Escrita::Exclusao
                             ? Mensagem("Nada foi excluído: %1 depois que esta tela leu os dados. Escolha o "
                                        "registro de novo para ver o que está gravado.")
                             : Mensagem("Nada foi gravado: %1 depois que esta tela leu os dados. Escolha o "
                                        "registro de novo para ver o que está gravado.");
        frase.parte(mudancaDaLinha(m, nome));
        return RegistroDesatualizado(m, std::move(frase));
    };
    // Rows of two different statements cannot be compared, so the kind of change is judged only by
    // whether the record is stored now.
    if (!mesmoPedido(lido.leitura, leitura))
        throw aviso(agora.empty() ? Mudanca::Excluida : Mudanca::Alterada);
    if (const auto d = diferenca(lido.linhas, agora))
        throw aviso(d->mudanca);
    return agora;
}

} // namespace vortiga::db
