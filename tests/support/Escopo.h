#pragma once
// Helpers of the core tests of the scope of supply: the accessory rows a save left on a line, the
// reason a change was refused, and a fixture holding one test database.
#include "db/Sql.h"
#include "pricing/PlanilhaPrecos.h"
#include "proposals/Alteracao.h"
#include "scope/Horizontal.h"
#include "support/Dados.h"
#include "text/Numero.h"
#include "support/TesteBanco.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace vortiga::teste {

// The accessory rows of one line, by ACESSORIO_PARA_BOMBA.
using LinhasGravadas = std::map<QString, QSqlRecord>;

inline LinhasGravadas linhasGravadas(const QSqlDatabase& d, const QString& numero, const QString& versao, int item)
{
    LinhasGravadas m;
    QSqlQuery q = db::exec(d,
                           "SELECT * FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                           {numero, versao, item});
    while (q.next())
        m.emplace(q.value("ACESSORIO_PARA_BOMBA").toString(), q.record());
    return m;
}

// The rows of one line written out whole (every column, in key order), to compare two saves.
inline QStringList linhasInteiras(const QSqlDatabase& d, const QString& numero, const QString& versao, int item)
{
    QStringList l;
    QSqlQuery q = db::exec(d,
                           "SELECT * FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? "
                           "ORDER BY ACESSORIO_PARA_BOMBA",
                           {numero, versao, item});
    while (q.next()) {
        const QSqlRecord r = q.record();
        QString t;
        for (int i = 0; i < r.count(); ++i)
            t += r.fieldName(i).toUpper() + QLatin1Char('=') + r.value(i).toString() + QLatin1Char(' ');
        l << t;
    }
    return l;
}

// The stored codes of a line's accessory rows (CA1 to CA15) rewritten as other installations and
// older rows spell them: other case, without accents. Only a column holding a code whole changes.
inline void regravaCodigosEmOutraGrafia(const QSqlDatabase& d, const QString& numero, const QString& versao, int item)
{
    static const std::pair<const char*, const char*> grafias[] = {
        {"ELÉTRICO", "Eletrico"},        {"A GASOLINA", "à gasolina"},      {"A DIESEL", "a diesel"},
        {"MOTOR WQB", "Motor WQB"},      {"MOTOR CLIENTE", "motor cliente"}, {"WQB", "wqb"},
        {"CLIENTE", "Cliente"},          {"COM", "com"},                    {"SEM", "Sem"},
        {"INCLUSO", "Incluso"},          {"FIXA", "fixa"},                  {"ESTRUTURAL", "Estrutural"},
        {"DOBRADA", "dobrada"},          {"LEVE", "Leve"},                  {"ESPECIAL", "especial"},
        {"PADRÃO", "Padrao"},            {"AO LADO", "Ao Lado"},            {"EM CIMA", "em cima"},
        {"ATRÁS ELEVADO", "atras elevado"}, {"ATRÁS ALINHADO", "Atras Alinhado"},
    };
    for (int n = 1; n <= 15; ++n)
        for (const auto& [de, para] : grafias)
            db::exec(d,
                     QStringLiteral("UPDATE ACESSORIO_LIN_PROPOSTA SET CA%1 = ? WHERE CA%1 = ? AND NUM_PROPOSTA = ? "
                                    "AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?")
                         .arg(n),
                     {QString::fromUtf8(para), QString::fromUtf8(de), numero, versao, item});
}

// A line the program saved, saved untouched again (`regrava`: load and save) after its codes were
// respelled as other installations write them: every row must read as the program's own.
inline void confereCodigosEmOutraGrafia(const QSqlDatabase& d, const QString& numero, const QString& versao, int item,
                                        const std::function<void()>& regrava)
{
    regrava();
    const QStringList nossas = linhasInteiras(d, numero, versao, item);
    regravaCodigosEmOutraGrafia(d, numero, versao, item);
    ASSERT_NE(linhasInteiras(d, numero, versao, item), nossas);
    regrava();
    EXPECT_EQ(linhasInteiras(d, numero, versao, item).join('\n').toStdString(), nossas.join('\n').toStdString());
}

// A line the program saved, whose rows the price build-up sheet then gave a factor and a discount
// ("Aplicar Fatores" written back), saved untouched again (`regrava`): every row keeps them.
inline void confereFatoresDaPlanilhaMantidos(const QSqlDatabase& d, const QString& numero, const QString& versao, int item,
                                             const std::function<void()>& regrava)
{
    regrava();
    db::exec(d,
             "UPDATE ACESSORIO_LIN_PROPOSTA SET FATOR = 1.15, PERC_DESCONTO = 0.075 WHERE NUM_PROPOSTA = ? AND "
             "VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
             {numero, versao, item});
    const QStringList aplicados = linhasInteiras(d, numero, versao, item);
    ASSERT_FALSE(aplicados.isEmpty());
    regrava();
    EXPECT_EQ(linhasInteiras(d, numero, versao, item).join('\n').toStdString(), aplicados.join('\n').toStdString());
}

// A price typed on the price build-up sheet and written back for a row that the line's save does not
// price (`naoPrecificada`), then the line saved untouched again (`regrava`): every row stays as it
// was, that price included, and the save names no price. A row the save prices (`precificada`,
// when given) written back with another price takes the save's price again, and the save names it
// with both prices.
inline void conferePrecoDaPlanilha(const QSqlDatabase& d, const QString& numero, const QString& versao, int item,
                                   const char* naoPrecificada, const char* precificada,
                                   const std::function<escopo::Gravacao()>& regrava)
{
    auto precoDe = [&](const char* chave) {
        return db::scalar(d,
                          "SELECT VALOR_UNITARIO FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? "
                          "AND LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = ?",
                          {numero, versao, item, QString::fromUtf8(chave)});
    };
    auto digita = [&](const char* chave, double preco) {
        db::exec(d,
                 "UPDATE ACESSORIO_LIN_PROPOSTA SET VALOR_UNITARIO = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                 "LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = ?",
                 {preco, numero, versao, item, QString::fromUtf8(chave)});
    };
    regrava();
    ASSERT_TRUE(precoDe(naoPrecificada).isValid()) << naoPrecificada;
    digita(naoPrecificada, 250.75);
    const QStringList digitadas = linhasInteiras(d, numero, versao, item);
    const escopo::Gravacao g = regrava();
    EXPECT_EQ(linhasInteiras(d, numero, versao, item).join('\n').toStdString(), digitadas.join('\n').toStdString());
    EXPECT_TRUE(g.trocas.linhas.empty()) << g.avisoTrocas.texto().toStdString();
    EXPECT_EQ(g.trocas.precoAntes, g.trocas.precoDepois);
    if (!precificada)
        return;
    const double daGravacao = precoDe(precificada).toDouble();
    ASSERT_GT(daGravacao, 0) << precificada;
    digita(precificada, 1.25);
    const escopo::Gravacao h = regrava();
    EXPECT_EQ(linhasInteiras(d, numero, versao, item).join('\n').toStdString(), digitadas.join('\n').toStdString());
    ASSERT_EQ(h.trocas.linhas.size(), 1u) << h.avisoTrocas.texto().toStdString();
    const escopo::LinhaTrocada& t = h.trocas.linhas.front();
    EXPECT_EQ(t.chave, QString::fromUtf8(precificada));
    EXPECT_EQ(t.troca, escopo::TipoTroca::Alterado);
    // The prices after the row's factor and discount, as the sheet's row totals take them.
    const std::optional<QSqlRecord> fd =
        db::first(d,
                  "SELECT FATOR, PERC_DESCONTO FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? "
                  "AND LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = ?",
                  {numero, versao, item, QString::fromUtf8(precificada)});
    ASSERT_TRUE(fd.has_value());
    const Decimal fator = *Decimal::deDouble(fd->value(0).toDouble());
    const Decimal comDesconto = Decimal(1) - *Decimal::deDouble(fd->value(1).toDouble());
    EXPECT_EQ(t.precoAntes, *Decimal::deDouble(1.25) * fator * comDesconto);
    EXPECT_EQ(t.precoDepois, *Decimal::deDouble(daGravacao) * fator * comDesconto);
    EXPECT_TRUE(h.avisoTrocas.texto().contains(QStringLiteral(" × %1 = ").arg(numero::quantiaExata(t.precoAntes))))
        << h.avisoTrocas.texto().toStdString();
}

// A quantity typed on the price build-up sheet for every row of a line but its pump (two more than
// each had) and written back by the sheet, then the line saved untouched again (`regrava`): every
// row and the line's price stay as the sheet left them, and the save names no quantity.
inline void confereQuantidadesDaPlanilha(const QSqlDatabase& d, const QString& numero, const QString& versao, int item,
                                         const std::function<escopo::Gravacao()>& regrava)
{
    regrava();
    precos::PlanilhaPrecos p = precos::montaPlanilha(d, kAdministrador, numero, versao);
    const int f = p.folhaDaLinha(item);
    ASSERT_GE(f, 0);
    QStringList digitados;
    for (int i = 0; i < int(p.folhas[size_t(f)].itens.size()); ++i) {
        const precos::ItemPreco& x = p.folhas[size_t(f)].itens[size_t(i)];
        if (x.chave == QLatin1String("BOMBA"))
            continue;
        const std::optional<Mensagem> recusa = precos::editaCelula(p, f, i, 0, QString::number(x.quantidade + 2));
        ASSERT_FALSE(recusa) << recusa->texto().toStdString();
        digitados << x.chave;
    }
    ASSERT_GE(digitados.size(), 3) << digitados.join(' ').toStdString();
    ASSERT_TRUE(precos::gravaPlanilha(d, kAdministrador, p));
    auto precoDaLinha = [&] {
        return db::scalar(d, "SELECT VALOR_UNITARIO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                          {numero, versao, item})
            .toDouble();
    };
    const QStringList digitadas = linhasInteiras(d, numero, versao, item);
    const double preco = precoDaLinha();
    const escopo::Gravacao g = regrava();
    EXPECT_EQ(linhasInteiras(d, numero, versao, item).join('\n').toStdString(), digitadas.join('\n').toStdString())
        << "typed: " << digitados.join(", ").toStdString();
    EXPECT_EQ(precoDaLinha(), preco);
    EXPECT_TRUE(g.trocas.linhas.empty()) << g.avisoTrocas.texto().toStdString();
}

// The keys of the rows, in key order.
inline QStringList chaves(const LinhasGravadas& m)
{
    QStringList l;
    for (const auto& [k, _] : m)
        l << k;
    return l;
}

// A column of the row `chave`, as text; "<sem linha>" when the line has no such row.
inline QString campo(const LinhasGravadas& m, const char* chave, const char* coluna)
{
    const auto it = m.find(QString::fromUtf8(chave));
    return it == m.end() ? QStringLiteral("<sem linha>") : it->second.value(QLatin1String(coluna)).toString();
}

// The free column CA`n` of the row `chave`.
inline QString ca(const LinhasGravadas& m, const char* chave, int n)
{
    return campo(m, chave, QStringLiteral("CA%1").arg(n).toLatin1().constData());
}

// Why `f` was refused by the rights and status check; nothing when it was not.
inline std::optional<propostas::MotivoRecusa> motivoRecusa(const std::function<void()>& f)
{
    try {
        f();
    } catch (const propostas::AlteracaoRecusada& r) {
        return r.motivo;
    }
    return std::nullopt;
}

// The message of the database error that `f` throws; a failure, and an empty text, when it throws
// none.
inline QString mensagemDeErro(const std::function<void()>& f)
{
    try {
        f();
    } catch (const db::DbError& e) {
        return e.message();
    }
    ADD_FAILURE() << "saved without a database error";
    return QString();
}

// A page's state with what a page that opens its line now reads (escopo::LidoDaLinha): a test of
// what a save writes saves as the page that has just read the line. Two workstations that read, then
// save in turn, keep the states they read.
template <class Estado>
Estado lendo(const QSqlDatabase& db, Estado e)
{
    e.lido = escopo::leLidoDaLinha(db, e.linha.chave);
    return e;
}

} // namespace vortiga::teste
