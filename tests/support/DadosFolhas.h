#pragma once
// Test rows of the data sheets, written by the core and the form tests alike: a proposal, a line,
// a series of the catalogue and its materials by part name.
#include "db/Sql.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>

namespace vortiga::teste {

// A proposal row; each test sets what it needs and keeps the rest.
struct PropostaDeTeste {
    QString numero{};
    QString versao = QStringLiteral("0");
    QString cliente = QStringLiteral("Águas do Norte");
    QString status = QStringLiteral("RE");
    QString coordenador = QStringLiteral("1");
    QVariant orcamentista{}; // COD_ORCAMENTISTA (null for none)
    QString moeda = QStringLiteral("R$");
    QString padrao = QStringLiteral("SI");
    int itens = 3;          // QUANTIDADE_ITENS
    QVariant bombas = 0;    // QTD_BOMBAS_PROPOSTA (null for none)
    QVariant valorTotal = 0; // VALOR_TOTAL_PROPOSTA (null for none)

    void insere(const QSqlDatabase& d) const
    {
        db::exec(d,
                 "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, NOME_FANTASIA, STATUS, COD_COORDENADOR, COD_ORCAMENTISTA, "
                 "MOEDA, NOME_PADRAO_UNITARIO, QUANTIDADE_ITENS, QTD_BOMBAS_PROPOSTA, VALOR_TOTAL_PROPOSTA) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {numero, versao, cliente, status, coordenador, orcamentista, moeda, padrao, itens, bombas, valorTotal});
    }
};

// A line row as another writer leaves it: its family letter, how it was made, the series and a
// pump; a tag when given.
struct LinhaDeTeste {
    QString numero{};
    QString versao = QStringLiteral("0");
    int linha = 1;
    QString familia = QStringLiteral("H"); // TIPO_DATASHEET
    QString tipoSelecao = QStringLiteral("A");
    QVariant modelo = QStringLiteral("ZOQ"); // null for none
    QVariant bombas = 1;                     // QTD_BOMBAS (null for none)
    QVariant tag{};                          // null for none

    void insere(const QSqlDatabase& d) const
    {
        db::exec(d,
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, "
                 "MODELO, QTD_BOMBAS, TAG) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                 {numero, versao, linha, familia, tipoSelecao, modelo, bombas, tag});
    }
};

// The series `modelo` of the family with letter `familia` (MODELO_BOMBAS.TIPO_DATASHEET).
inline void insereSerie(const QSqlDatabase& d, const QString& modelo, const QString& familia)
{
    db::exec(d, "INSERT INTO MODELO_BOMBAS (MODELO, TIPO_DATASHEET) VALUES (?, ?)", {modelo, familia});
}

// The materials of combination `comb` of the series `modelo`: part name and material (UTF-8).
inline void insereMateriais(const QSqlDatabase& d, const QString& modelo, const QString& comb,
                            std::initializer_list<std::pair<const char*, const char*>> pecas)
{
    for (const auto& [peca, material] : pecas)
        db::exec(d, "INSERT INTO MATERIAIS (MODELO, COMB_MATL, NOME_PECA, NOME_MATERIAL) VALUES (?, ?, ?, ?)",
                 {modelo, comb, QString::fromUtf8(peca), QString::fromUtf8(material)});
}

} // namespace vortiga::teste
