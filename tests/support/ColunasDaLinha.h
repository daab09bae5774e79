#pragma once
// The stored rows of a proposal line column by column, to tell which columns a save changed: the
// manual editors' saves keep every column the user did not change.
#include "db/Sql.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <map>

namespace vortiga::teste {

// The rows of a line column by column: each row by its table (and family letter and kind for a
// scope row), each column's value, NULL apart from the empty text.
using ColunasGuardadas = std::map<QString, std::map<QString, QString>>;

inline ColunasGuardadas colunasDaLinha(const QSqlDatabase& d, const QString& numero, const QString& versao, int linha)
{
    ColunasGuardadas c;
    for (const char* tabela : {"LINHA_PROPOSTA", "HORIZONTAL", "SUBMERSIVEL", "SUBMERSA", "VERTICAIS", "POLPA",
                               "ACESSORIO_LIN_PROPOSTA", "SIMPLES_PCQ", "SIMPLES_DESENHO"}) {
        const QString t = QLatin1String(tabela);
        if (!db::tableExists(d, t))
            continue;
        QSqlQuery q = db::exec(d, QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                                 "LINHA_PROPOSTA = ?")
                                      .arg(t),
                               {numero, versao, linha});
        while (q.next()) {
            const QSqlRecord r = q.record();
            QString chave = t;
            for (const char* k : {"TIPO_DATASHEET", "ACESSORIO_PARA_BOMBA", "TIPO_TESTE", "TIPO_DESENHO"})
                if (r.indexOf(QLatin1String(k)) >= 0)
                    chave += QLatin1Char(' ') + r.value(QLatin1String(k)).toString();
            std::map<QString, QString>& colunas = c[chave];
            for (int i = 0; i < r.count(); ++i)
                colunas[r.fieldName(i).toUpper()] = r.isNull(i) ? QStringLiteral("<NULL>") : r.value(i).toString();
        }
    }
    return c;
}

// What a save changed that is not in `permitidas` ("table key: column" of colunasDaLinha, or a
// column of the line's row), one text per column or row.
inline QStringList mudancasFora(const ColunasGuardadas& antes, const ColunasGuardadas& depois, const QStringList& permitidas)
{
    QStringList r;
    for (const auto& [chave, colunas] : antes) {
        const auto d = depois.find(chave);
        if (d == depois.end()) {
            if (!permitidas.contains(chave + QStringLiteral(": excluída")))
                r << chave + QStringLiteral(": excluída");
            continue;
        }
        for (const auto& [coluna, valor] : colunas)
            if (d->second.at(coluna) != valor && !permitidas.contains(chave + QStringLiteral(": ") + coluna))
                r << QStringLiteral("%1: %2 %3 -> %4").arg(chave, coluna, valor, d->second.at(coluna));
    }
    for (const auto& [chave, _] : depois)
        if (!antes.count(chave) && !permitidas.contains(chave + QStringLiteral(": incluída")))
            r << chave + QStringLiteral(": incluída");
    return r;
}

// What a manual editor's save of one changed price (of the scope row of kind `tipo`, family letter
// `letra`) changed besides what that change changes: that row's price (the row added when the line
// had none), the line's price and date. A line another road made (`mantemTipo`: the selection's, a
// data sheet's, the scope forms') keeps everything else: its kind, the charges it is priced with,
// every other row whole. A line of the editor's own, or one made outside the program, may besides
// take the editor's kind and the charges it is now priced with, a viscosity unit the line lacked
// (the editor's, cSt), and lose rows left under another letter from what the line was before.
inline QStringList mudancasAlemDoPreco(const ColunasGuardadas& antes, const ColunasGuardadas& depois, const QString& letra,
                                       const QString& tipo, bool mantemTipo)
{
    QStringList permitidas;
    const QString linhaDoPreco = QStringLiteral("ACESSORIO_LIN_PROPOSTA %1 %2").arg(letra, tipo);
    permitidas << linhaDoPreco + QStringLiteral(": VALOR_UNITARIO") << linhaDoPreco + QStringLiteral(": incluída");
    if (mantemTipo) {
        for (const auto& [chave, colunas] : antes)
            if (chave.startsWith(QStringLiteral("LINHA_PROPOSTA")))
                for (const char* c : {"VALOR_UNITARIO", "VALOR_UNIT_LIN_PROPOSTA", "DATA_LINHA"})
                    permitidas << chave + QStringLiteral(": ") + QLatin1String(c);
        return mudancasFora(antes, depois, permitidas);
    }
    for (const auto& [chave, colunas] : antes) {
        if (chave.startsWith(QStringLiteral("LINHA_PROPOSTA "))) {
            for (const char* c : {"VALOR_UNITARIO", "VALOR_UNIT_LIN_PROPOSTA", "DATA_LINHA", "TIPO_SELECAO", "ENCARGO_EMBALAGEM",
                                  "ENCARGO_FRETE", "ENCARGO_FINANCEIRO", "ENCARGO_COMISSAO", "ENCARGO_OUTROS"})
                permitidas << chave + QStringLiteral(": ") + QLatin1String(c);
            const auto u = colunas.find(QStringLiteral("VISCOSIDADE_UNIDADE"));
            if (u != colunas.end() && u->second == QLatin1String("<NULL>"))
                permitidas << chave + QStringLiteral(": VISCOSIDADE_UNIDADE");
        }
        if (chave.startsWith(QStringLiteral("ACESSORIO_LIN_PROPOSTA ")) &&
            !chave.startsWith(QStringLiteral("ACESSORIO_LIN_PROPOSTA ") + letra + QLatin1Char(' ')))
            permitidas << chave + QStringLiteral(": excluída");
    }
    // A row of no money (a submersible set's motor, priced with its pump) that the editor's price
    // would count takes the editor's figures, which count for nothing.
    for (const auto& [chave, colunas] : antes) {
        if (!chave.startsWith(QStringLiteral("ACESSORIO_LIN_PROPOSTA ")))
            continue;
        const auto d = depois.find(chave);
        const auto valor = colunas.find(QStringLiteral("VALOR_UNITARIO"));
        if (d == depois.end() || valor == colunas.end() || (valor->second != QLatin1String("<NULL>") && valor->second.toDouble() != 0))
            continue;
        if (d->second.at(QStringLiteral("QUANTIDADE")).toDouble() == 0 || d->second.at(QStringLiteral("VALOR_UNITARIO")) == QLatin1String("<NULL>"))
            for (const char* c : {"QUANTIDADE", "VALOR_UNITARIO", "FATOR", "PERC_DESCONTO"})
                permitidas << chave + QStringLiteral(": ") + QLatin1String(c);
    }
    return mudancasFora(antes, depois, permitidas);
}

} // namespace vortiga::teste
