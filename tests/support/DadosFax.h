/*
 * Builds each proposal in two steps: a row struct inserts a version "0" row with its basic
 * columns, then atualiza fills in further columns of that same row. insereProposta comes first and
 * insereLinhaFax after it, so that the scope and HORIZONTAL rows carry the number and line of rows
 * already there. Number, version and line tie the tables together, and no helper checks that the
 * parent row exists. Extra columns from the caller are appended by insereAcessorio but merged over
 * the presets by insereHorizontal.
 */
#pragma once
// Rows of the simplified-proposal tests: a proposal with its charges, lines with their operating
// data, family rows and scope rows, written by the core and the form tests alike.
#include "db/Sql.h"
#include "support/DadosFolhas.h"
#include "support/Insercao.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

namespace vortiga::teste {

// UPDATE of the given columns of the rows of `tabela` of a proposal version (and line, when not 0).
inline void atualiza(const QSqlDatabase& d, const QString& tabela, const QString& numero, const QString& versao, int linha,
                     const Colunas& colunas)
{
    // The two lists grow in step, so the nth placeholder gets the nth value. `colunas` needs at
    // least one entry, because an empty one would leave nothing between SET and WHERE.
    QStringList sets;
    QVariantList valores;
    for (const auto& [nome, valor] : colunas) {
        sets << nome + QStringLiteral(" = ?");
        valores << valor;
    }
    QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?")
                      .arg(tabela, sets.join(QStringLiteral(", ")));
    // The keys are added after the column values because the placeholders are positional and the
    // WHERE clause follows SET.
    valores << numero << versao;
    if (linha) {
        sql += QStringLiteral(" AND LINHA_PROPOSTA = ?");
        valores << linha;
    }
    // An UPDATE that matches no row is not an SQL error and changes nothing, so the row has to be
    // inserted beforehand.
    db::exec(d, sql, valores);
}

// A scope row of a line: its kind, description and price columns, and further attributes.
inline void insereAcessorio(const QSqlDatabase& d, const QString& numero, const QString& versao, int linha,
                            const QString& tipo, const QVariant& descricao = {}, const Colunas& outras = {},
                            const QString& familia = QStringLiteral("H"))
{
    Colunas c{{QStringLiteral("NUM_PROPOSTA"), numero},          {QStringLiteral("VERSAO_PROPOSTA"), versao},
              {QStringLiteral("LINHA_PROPOSTA"), linha},         {QStringLiteral("TIPO_DATASHEET"), familia},
              {QStringLiteral("ACESSORIO_PARA_BOMBA"), tipo},    {QStringLiteral("DESCRICAO"), descricao}};
    // Appended without a search for duplicates: a column already among the six above would stand
    // twice in the list, so `outras` should bring only other columns.
    c.insert(c.end(), outras.begin(), outras.end());
    insere(d, QStringLiteral("ACESSORIO_LIN_PROPOSTA"), c);
}

// A priced scope row of one unit: VALOR_UNITARIO x FATOR x (1 - PERC_DESCONTO).
inline void insereAcessorioPreco(const QSqlDatabase& d, const QString& numero, int linha, const QString& tipo, double valor,
                                 double fator = 1, double desconto = 0, const QString& familia = QStringLiteral("H"))
{
    // The version is fixed at "0" and the description stays null. The discount is a fraction:
    // value 1000, factor 1.5 and discount 0.1 stand for 1000 x 1.5 x 0.9 = 1350.
    insereAcessorio(d, numero, QStringLiteral("0"), linha, tipo, {},
                    {{QStringLiteral("QUANTIDADE"), 1},
                     {QStringLiteral("VALOR_UNITARIO"), valor},
                     {QStringLiteral("FATOR"), fator},
                     {QStringLiteral("PERC_DESCONTO"), desconto}},
                    familia);
}

// A proposal of version "0" in the SI standard with the client's reference, the contact and no
// charges set (five zeros: every price takes the default charges, 1 %, 2 % and 2,5 %); a line of family `familia` made as `selecao`, with its operating data.
inline void insereProposta(const QSqlDatabase& d, const QString& numero, const QString& moeda = QStringLiteral("R$"))
{
    // Client, status, coordinator and the item count of 3 keep the struct's defaults; the count
    // does not follow the lines a test adds later.
    PropostaDeTeste p;
    p.numero = numero;
    p.moeda = moeda;
    // The INSERT must precede the update below, and the struct's default version must stay equal
    // to the "0" used there, or the update would find no row.
    p.insere(d);
    atualiza(d, QStringLiteral("PROPOSTA"), numero, QStringLiteral("0"), 0,
             {{QStringLiteral("NUM_SOLICITACAO_CLIENTE"), QStringLiteral("RFQ-77")},
              {QStringLiteral("CONTATO"), QStringLiteral("Ana Lima")},
              {QStringLiteral("CARGO_CONTATO"), QStringLiteral("11 5555-0101")},
              {QStringLiteral("PERCENTO_EMBALAGEM"), 0.0},
              {QStringLiteral("PERCENTO_FRETE"), 0.0},
              {QStringLiteral("PERCENTO_COMISSAO"), 0.0},
              {QStringLiteral("PERCENTO_ENCARGOS_FINAN"), 0.0},
              {QStringLiteral("PERCENTO_OUTROS"), 0.0}});
}

// `linha` must not be 0: atualiza would then drop its line condition and write the operating data
// over all the lines of the version. `familia` changes only the stored letter; the operating data
// are the same whatever the family.
inline void insereLinhaFax(const QSqlDatabase& d, const QString& numero, int linha, const QString& familia = QStringLiteral("H"),
                           const QString& selecao = QStringLiteral("M"), const QString& modelo = QStringLiteral("ZOQ"))
{
    LinhaDeTeste l;
    l.numero = numero;
    l.linha = linha;
    l.familia = familia;
    l.tipoSelecao = selecao;
    l.modelo = modelo;
    l.bombas = 2;
    l.tag = QStringLiteral("P-10%1").arg(linha);
    l.insere(d);
    // VAZAO_NOMINAL and QC hold the same 12.5, and both ROTACAO columns the same 3500; a test that
    // needs them apart can call atualiza again on this line.
    atualiza(d, QStringLiteral("LINHA_PROPOSTA"), numero, QStringLiteral("0"), linha,
             {{QStringLiteral("TAMANHO"), QStringLiteral("32-160")},
              {QStringLiteral("TIPO_LINHA_PROPOSTA"), QStringLiteral("B")},
              {QStringLiteral("LINHA_REF_ALTERN"), 0},
              {QStringLiteral("LINHA_VINCULO"), QStringLiteral("0")},
              {QStringLiteral("FREQUENCIA"), QStringLiteral("60")},
              {QStringLiteral("VAZAO_NOMINAL"), 12.5},
              {QStringLiteral("ALTURA_MANOMETRICA_TOTAL"), 32.0},
              {QStringLiteral("NPSH_REQUERIDO"), 2.4},
              {QStringLiteral("RENDIMENTO_NOMINAL"), 61.25},
              {QStringLiteral("POTENCIA_ABSORVIDA_NOMINAL"), 3.1},
              {QStringLiteral("LIQUIDO_BOMBEAR"), QStringLiteral("ÁGUA LIMPA")},
              {QStringLiteral("TEMPERATURA_OPERACAO"), 20.0},
              {QStringLiteral("DENSIDADE"), 1.0},
              {QStringLiteral("ROTACAO_NOMINAL"), 3500.0},
              {QStringLiteral("ROTACAO_CURVA"), 3500.0},
              {QStringLiteral("QC"), 12.5},
              {QStringLiteral("VISCOSIDADE"), 1.0},
              {QStringLiteral("VISCOSIDADE_UNIDADE"), QStringLiteral("cSt")},
              {QStringLiteral("SENTIDO_ROTACAO"), QStringLiteral("H")},
              {QStringLiteral("VALOR_UNIT_LIN_PROPOSTA"), 10000.0}});
}

// The HORIZONTAL row of a line.
inline void insereHorizontal(const QSqlDatabase& d, const QString& numero, int linha, const Colunas& outras = {})
{
    Colunas c{{QStringLiteral("NUM_PROPOSTA"), numero},
              {QStringLiteral("VERSAO_PROPOSTA"), QStringLiteral("0")},
              {QStringLiteral("LINHA_PROPOSTA"), linha},
              {QStringLiteral("TIPO_DATASHEET"), QStringLiteral("H")},
              {QStringLiteral("ROTOR_DIA_PROJ_INT_HOR"), 160.0},
              {QStringLiteral("ROTOR_DIA_PROJ_EXT_HOR"), 160.0},
              {QStringLiteral("FLANGE_SUCCAO_DIAM_HOR"), QStringLiteral("50")},
              {QStringLiteral("FLANGE_SUCCAO_POSICAO_HOR"), QStringLiteral("HORIZONTAL")},
              {QStringLiteral("FLANGE_SUCCAO_CLASSE_HOR"), QStringLiteral("PN16")},
              {QStringLiteral("FLANGE_SUCCAO_NORMA_HOR"), QStringLiteral("DIN 2533")},
              {QStringLiteral("FLANGE_DESCARGA_DIAM_HOR"), QStringLiteral("32")},
              {QStringLiteral("FLANGE_DESCARGA_POSICAO_HOR"), QStringLiteral("VERTICAL")},
              {QStringLiteral("FLANGE_DESCARGA_CLASSE_HOR"), QStringLiteral("PN16")},
              {QStringLiteral("FLANGE_DESCARGA_NORMA_HOR"), QStringLiteral("DIN 2533")},
              {QStringLiteral("MATL_CORPO_HOR"), QStringLiteral("FERRO FUNDIDO")},
              {QStringLiteral("MATL_ROTOR_HOR"), QStringLiteral("BRONZE")},
              {QStringLiteral("MATL_EIXO_HOR"), QStringLiteral("AÇO 1045")},
              {QStringLiteral("MATL_LUVA_PROTETORA_EIXO_HOR"), QStringLiteral("AÇO INOX 420")},
              {QStringLiteral("MATL_ANEL_DESGASTE_CORPO_HOR"), QStringLiteral("BRONZE")}};
    // Each extra column replaces the preset of the same name or is added as a new one, so no name
    // appears twice. Passing MATL_ROTOR_HOR changes "BRONZE" and keeps the 19 columns. If `outras`
    // repeats a name, the last value wins, and even the key columns can be replaced this way.
    for (const auto& o : outras) {
        bool trocado = false;
        for (auto& e : c)
            if (e.first == o.first) {
                e.second = o.second;
                trocado = true;
            }
        // The new column is added only after the scan of `c` has ended, since growing the list
        // inside that loop could invalidate its iterators.
        if (!trocado)
            c.push_back(o);
    }
    insere(d, QStringLiteral("HORIZONTAL"), c);
}

} // namespace vortiga::teste
