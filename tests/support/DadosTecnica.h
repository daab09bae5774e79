/*
 * Fills one proposal number with two versions whose lines partly share the same numbers, so that a
 * reader that ignores the version picks up rows of the wrong one. insereParteTecnica drives the
 * other helpers: the proposal rows first, then the lines, then the drawings, tests and parts that
 * refer to them by version and line number. Each helper writes one row and checks nothing about
 * its parent. Many rows go in out of order, so the sorted result has to come from the reader and
 * not from the order of insertion.
 */
#pragma once
// Rows of the technical-part tests, written by the core and the form tests alike: proposal
// "T0001" in two versions with lines, drawings, tests and spare parts.
#include "support/Insercao.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace vortiga::teste {

// Shared by all the row helpers here, which therefore take a version but no proposal number; tests
// can use it to look the rows up.
inline const QString kNumeroTecnica = QStringLiteral("T0001");

// The charges are fractions and do not depend on the version: 0.05 + 0.05 + 0.04 + 0.03 + 0.03 add
// up to 0.20. Client and reference are parameters so that each version can be told apart by its
// heading.
inline void propostaTecnica(const QSqlDatabase& d, const QString& versao, const QString& cliente, const QString& ref)
{
    teste::insere(d, QStringLiteral("PROPOSTA"),
                  {{QStringLiteral("NUM_PROPOSTA"), kNumeroTecnica},
                   {QStringLiteral("VERSAO_PROPOSTA"), versao},
                   {QStringLiteral("NOME_FANTASIA"), cliente},
                   {QStringLiteral("NUM_SOLICITACAO_CLIENTE"), ref},
                   {QStringLiteral("STATUS"), QStringLiteral("RE")},
                   {QStringLiteral("MOEDA"), QStringLiteral("R$")},
                   {QStringLiteral("PERCENTO_EMBALAGEM"), 0.05},
                   {QStringLiteral("PERCENTO_FRETE"), 0.05},
                   {QStringLiteral("PERCENTO_COMISSAO"), 0.04},
                   {QStringLiteral("PERCENTO_ENCARGOS_FINAN"), 0.03},
                   {QStringLiteral("PERCENTO_OUTROS"), 0.03}});
}

// The two notes end with the version, for example "Obs um 1", which shows which version a printed
// line came from. `bombas` is a QVariant, so a caller can also pass a null count.
inline void linhaTecnica(const QSqlDatabase& d, const QString& versao, int item, const QString& familia,
                         const QString& tag, QVariant bombas = 1)
{
    teste::insere(d, QStringLiteral("LINHA_PROPOSTA"),
                  {{QStringLiteral("NUM_PROPOSTA"), kNumeroTecnica},
                   {QStringLiteral("VERSAO_PROPOSTA"), versao},
                   {QStringLiteral("LINHA_PROPOSTA"), item},
                   {QStringLiteral("TIPO_DATASHEET"), familia},
                   {QStringLiteral("TIPO_SELECAO"), QStringLiteral("A")},
                   {QStringLiteral("MODELO"), QStringLiteral("ZOQ")},
                   {QStringLiteral("TAMANHO"), QStringLiteral("50-200")},
                   {QStringLiteral("QTD_BOMBAS"), bombas},
                   {QStringLiteral("TAG"), tag},
                   {QStringLiteral("OBS1"), QStringLiteral("Obs um ") + versao},
                   {QStringLiteral("OBS2"), QStringLiteral("Obs dois ") + versao}});
}

// `item` is the LINHA_PROPOSTA of the line that owns the drawing, and it must exist in the same
// `versao` for the two to join.
inline void desenhoTecnica(const QSqlDatabase& d, const QString& versao, int item, const QString& tipo, int qtd)
{
    teste::insere(d, QStringLiteral("SIMPLES_DESENHO"),
                  {{QStringLiteral("NUM_PROPOSTA"), kNumeroTecnica},
                   {QStringLiteral("VERSAO_PROPOSTA"), versao},
                   {QStringLiteral("LINHA_PROPOSTA"), item},
                   {QStringLiteral("TIPO_DESENHO"), tipo},
                   {QStringLiteral("QTD_DESENHOS"), qtd}});
}

// `inspecao` is stored as given, without a check against known codes, which lets the data include
// an unknown letter. Passing {} as `detalhe` gives a null string.
inline void testeTecnica(const QSqlDatabase& d, const QString& versao, int item, const QString& tipo,
                         const QString& inspecao, const QString& detalhe)
{
    teste::insere(d, QStringLiteral("SIMPLES_PCQ"),
                  {{QStringLiteral("NUM_PROPOSTA"), kNumeroTecnica},
                   {QStringLiteral("VERSAO_PROPOSTA"), versao},
                   {QStringLiteral("LINHA_PROPOSTA"), item},
                   {QStringLiteral("TIPO_TESTE"), tipo},
                   {QStringLiteral("TIPO_INSPECAO"), inspecao},
                   {QStringLiteral("DETALHE_INSPECAO"), detalhe}});
}

inline void pecaTecnica(const QSqlDatabase& d, const QString& versao, int item, int seq, const QString& descricao,
                        int qtd, double valor, double fator, double desconto)
{
    teste::insere(d, QStringLiteral("SOBRESSALENTES"),
                  {{QStringLiteral("NUM_PROPOSTA"), kNumeroTecnica},
                   {QStringLiteral("VERSAO_PROPOSTA"), versao},
                   {QStringLiteral("LINHA_PROPOSTA"), item},
                   {QStringLiteral("TIPO_DATASHEET"), QStringLiteral("P")},
                   {QStringLiteral("SEQUENCIA"), seq},
                   {QStringLiteral("DESCRICAO"), descricao},
                   {QStringLiteral("MATERIAL"), QStringLiteral("AÇO INOX")},
                   {QStringLiteral("QUANTIDADE"), qtd},
                   {QStringLiteral("VALOR_UNITARIO"), valor},
                   {QStringLiteral("FATOR"), fator},
                   {QStringLiteral("PERC_DESCONTO"), desconto}});
}

// Pads to two digits: 7 gives "07" and 25 gives "25". Text order then equals number order up to
// 99; unpadded, "10" would sort before "2".
inline QString doisDigitosTecnica(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Version 1 (the one printed): line 1 "H" with 25 drawings and 25 tests, line 2 "V" with none,
// line 3 "P" with two parts, line 4 "H" with three drawings and tests inspected "C", "S", "D", "X";
// line 5 "P" without parts. Version 0: one drawing, one test and one part of its own.
inline void insereParteTecnica(const QSqlDatabase& d)
{
    // Both proposal rows precede their lines. Each call writes the same keys, so it expects a
    // database that does not hold this proposal yet.
    propostaTecnica(d, QStringLiteral("0"), QStringLiteral("CLIENTE ANTIGO"), QStringLiteral("REF-0"));
    propostaTecnica(d, QStringLiteral("1"), QStringLiteral("CLIENTE NOVO"), QStringLiteral("REF-1"));
    const QString v0 = QStringLiteral("0"), v1 = QStringLiteral("1");
    linhaTecnica(d, v0, 1, QStringLiteral("H"), QStringLiteral("TAG-V0"));
    linhaTecnica(d, v0, 3, QStringLiteral("P"), QStringLiteral("TAG-P0"));
    desenhoTecnica(d, v0, 1, QStringLiteral("DESENHO DA VERSAO ZERO"), 9);
    testeTecnica(d, v0, 1, QStringLiteral("TESTE DA VERSAO ZERO"), QStringLiteral("C"), {});
    pecaTecnica(d, v0, 3, 1, QStringLiteral("PECA DA VERSAO ZERO"), 7, 50, 1, 0);

    linhaTecnica(d, v1, 4, QStringLiteral("H"), QStringLiteral("TAG-4"), 3);
    linhaTecnica(d, v1, 1, QStringLiteral("H"), QStringLiteral("TAG-1"), 2);
    linhaTecnica(d, v1, 2, QStringLiteral("V"), QStringLiteral("TAG-2"));
    linhaTecnica(d, v1, 3, QStringLiteral("P"), QStringLiteral("TAG-3"));
    linhaTecnica(d, v1, 5, QStringLiteral("P"), QStringLiteral("TAG-5"));
    // Counts down so that number 25 is inserted first and 01 last. Each drawing's quantity equals
    // its number, which ties a quantity to its row: "DESENHO 07" has 7.
    for (int n = 25; n >= 1; --n) {
        desenhoTecnica(d, v1, 1, QStringLiteral("DESENHO ") + doisDigitosTecnica(n), n);
        testeTecnica(d, v1, 1, QStringLiteral("TESTE ") + doisDigitosTecnica(n), QStringLiteral("C"),
                     QStringLiteral("DET ") + doisDigitosTecnica(n));
    }
    // Sorted by name these three become CURVA, FOLHA DE DADOS and MANUAL DE OPERAÇÃO, with
    // quantities 1, 3 and 2.
    desenhoTecnica(d, v1, 4, QStringLiteral("MANUAL DE OPERAÇÃO"), 2);
    desenhoTecnica(d, v1, 4, QStringLiteral("CURVA"), 1);
    desenhoTecnica(d, v1, 4, QStringLiteral("FOLHA DE DADOS"), 3);
    // The first letter of each name fixes the sorted order A to D, while the inspection codes run
    // C, S, D, X. Only the first two rows carry a detail.
    testeTecnica(d, v1, 4, QStringLiteral("A COM INSPETOR"), QStringLiteral("C"), QStringLiteral("100"));
    testeTecnica(d, v1, 4, QStringLiteral("B SEM INSPETOR"), QStringLiteral("S"), QStringLiteral("250"));
    testeTecnica(d, v1, 4, QStringLiteral("C DISPENSADO"), QStringLiteral("D"), {});
    testeTecnica(d, v1, 4, QStringLiteral("D DESCONHECIDO"), QStringLiteral("X"), {});
    // Sequence 2 is written before sequence 1. With quantity x price x factor x (1 - discount),
    // ROTOR comes to 1000 and SELO MECÂNICO to 2 x 100 x 1.5 x 0.9 = 270, together 1270.
    pecaTecnica(d, v1, 3, 2, QStringLiteral("ROTOR"), 1, 1000, 1, 0);
    pecaTecnica(d, v1, 3, 1, QStringLiteral("SELO MECÂNICO"), 2, 100, 1.5, 0.1);
}

} // namespace vortiga::teste
