#pragma once
// Values the core and form tests share: a duty point on the demo catalogue, a user whose role
// reaches every proposal, row counts, a proposal to try the scope companions on, and the model
// each manual line editor is tried with.
#include "db/Sql.h"
#include "hydraulics/Selecao.h"
#include "manual/Cabecalho.h"
#include "proposals/Alteracao.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>

namespace vortiga::teste {

// A user whose role reaches every proposal.
inline const propostas::Autor kAdministrador{QStringLiteral("Vortiga"), QStringLiteral("A"), QStringLiteral("1")};

// The duty point of `modelo` typed in the SI standard: water at 20 °C, 3500 rpm, 60 Hz, NPSH
// available 10 m, no suction pressure, by the built-in login.
inline hidraulica::EntradaSelecao pontoDeServico(const QString& modelo, const QString& comb, const QString& vazao,
                                                 const QString& altura)
{
    hidraulica::EntradaSelecao e;
    e.login = QStringLiteral("Vortiga");
    e.modelo = modelo;
    e.combMatl = comb;
    e.padraoUnitario = QStringLiteral("SI");
    e.vazao = vazao;
    e.altura = altura;
    e.npshDisponivel = QStringLiteral("10");
    e.temperatura = QStringLiteral("20");
    e.pressaoSuccao = QStringLiteral("0");
    e.densidade = QStringLiteral("1");
    e.rotacao = QStringLiteral("3500");
    e.frequencia = 60;
    return e;
}

// The first column of the first row as a whole number.
inline int conta(const QSqlDatabase& d, const QString& sql, const QVariantList& valores = {})
{
    return db::scalar(d, sql, valores).toInt();
}

// The rows of a proposal table (keyed by NUM_PROPOSTA) outside the demo proposals of a new
// database that have lines: those priced in dollars and in "FPK", and those of the data sheets, of
// the documents, of the complete proposal and of the sales office (told by their comment).
inline int contaForaDaDemo(const QSqlDatabase& d, const QString& tabela)
{
    return conta(d, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUM_PROPOSTA NOT IN (SELECT NUM_PROPOSTA FROM PROPOSTA "
                                   "WHERE MOEDA IN ('US$', 'FPK') OR COMENTARIOS_PROPOSTA LIKE ? "
                                   "OR COMENTARIOS_PROPOSTA LIKE ? OR COMENTARIOS_PROPOSTA LIKE ? "
                                   "OR COMENTARIOS_PROPOSTA LIKE ?)")
                        .arg(tabela),
                 {QStringLiteral("Proposta de demonstração das folhas de dados%"),
                  QStringLiteral("Proposta de demonstração dos documentos%"),
                  QStringLiteral("Proposta de demonstração da proposta completa%"),
                  QStringLiteral("Proposta de demonstração do escritório de vendas%")});
}

// A registered proposal `numero` revision `versao` in reais with lines 1 and 2 of family "H" on the
// smallest size of `modelo`, the series of class "STD" (the column added to a catalogue that has
// none yet) and that size with a discharge flange of "150m": the line the tests programme and the
// drawings list are tried on. `coordenador` and `orcamentista` (none when empty) decide who sees
// it. Returns the size.
inline QString propostaDeEscopo(const QSqlDatabase& d, const QString& numero, const QString& versao,
                                const QString& modelo, const QString& coordenador, const QString& orcamentista = {})
{
    if (db::tableRecord(d, QStringLiteral("MODELO_BOMBAS")).indexOf(QStringLiteral("CLASSE_BOMBA")) < 0)
        db::exec(d, QStringLiteral("ALTER TABLE MODELO_BOMBAS ADD CLASSE_BOMBA VARCHAR(3)"));
    db::exec(d, QStringLiteral("UPDATE MODELO_BOMBAS SET CLASSE_BOMBA = 'STD' WHERE MODELO = ?"), {modelo});
    const QString tamanho =
        db::scalar(d, QStringLiteral("SELECT MIN(TAMANHO) FROM CONSTRUTIVOS WHERE MODELO = ?"), {modelo}).toString();
    db::exec(d, QStringLiteral("UPDATE CONSTRUTIVOS SET FLANGE_DESCARGA_DN2 = '150m' WHERE MODELO = ? AND TAMANHO = ?"),
             {modelo, tamanho});
    db::exec(d,
             QStringLiteral("INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR, "
                            "COD_ORCAMENTISTA, MOEDA) VALUES (?, ?, 'RE', ?, ?, 'R$')"),
             {numero, versao, coordenador, orcamentista.isEmpty() ? QVariant() : QVariant(orcamentista)});
    for (int linha : {1, 2})
        db::exec(d,
                 QStringLiteral("INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, "
                                "TIPO_DATASHEET, MODELO, TAMANHO, QTD_BOMBAS, TIPO_SELECAO) VALUES (?, ?, ?, 'H', ?, ?, 1, 'A')"),
                 {numero, versao, linha, modelo, tamanho});
    return tamanho;
}

// The first model offered to manual lines (by name) whose editor is `letra`; empty when none is.
inline QString modeloManual(const QSqlDatabase& d, QChar letra)
{
    QSqlQuery q = db::exec(d, QStringLiteral("SELECT MODELO, TIPO_DATASHEET FROM MODELO_BOMBAS WHERE "
                                             "SELECAO_SIMPLIFICADA = 'S' ORDER BY MODELO"));
    while (q.next())
        if (manual::letraEditor(q.value(0).toString(), q.value(1).toString()) == letra)
            return q.value(0).toString();
    return {};
}

} // namespace vortiga::teste
