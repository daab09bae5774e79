// The save and delete shared by the manual-line families: one transaction that checks the user's
// rights, inserts or updates the line and family rows by their existence, rewrites the scope rows
// and the proposal totals; a repeated save writes the same rows; a failure anywhere changes
// nothing. Every family's line date (today when a save changes the line, a valve's first date kept)
// and its save that changes nothing, NULLs included. Also the typed-number reads, the poles of a
// speed and the header checks.
#include "db/Sql.h"
#include "documents/Contexto.h"
#include "documents/FolhaManual.h"
#include "manual/Cabecalho.h"
#include "manual/Gravacao.h"
#include "manual/Linha.h"
#include "pricing/PrecoLinha.h"
#include "proposals/Alteracao.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/ColunasDaLinha.h"
#include "support/LinhasManuais.h"
#include "support/OutraConexao.h"
#include "support/TesteBanco.h"
#include "support/Traducoes.h"
#include "text/Texto.h"

#include <QDate>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace vortiga;
using namespace vortiga::manual;
using teste::BancoTeste;

namespace {

Decimal dec(const char* t)
{
    return *Decimal::deTexto(QString::fromLatin1(t));
}

EstadoLinha estado(const QString& letra = QStringLiteral("H"))
{
    EstadoLinha e;
    e.cab.numero = QStringLiteral("M900");
    e.cab.versao = QStringLiteral("0");
    e.cab.linha = 2;
    e.cab.tag = QStringLiteral("B-01");
    e.cab.qtdBombas = QStringLiteral("2");
    e.cab.modelo = QStringLiteral("WQB-ETA");
    e.cab.tamanho = QStringLiteral("65-200");
    e.cab.tipoDatasheet = letra;
    e.planilha = PlanilhaManual(3);
    e.planilha.formata(true);
    e.planilha.itens[0].quantidade = 2;
    e.planilha.itens[0].valor = dec("1000");
    e.planilha.itens[1].quantidade = 2;
    e.planilha.itens[1].valor = dec("250.5");
    e.planilha.itens[2].quantidade = 1;
    e.planilha.itens[2].valor = dec("80");
    return e;
}

GravacaoManual gravacao(const EstadoLinha& e, const QString& tabela = QStringLiteral("HORIZONTAL"))
{
    GravacaoManual g;
    g.tabelaFamilia = tabela;
    g.tipoDatasheet = e.cab.tipoDatasheet;
    g.linha = colunasComunsLinha(e, e.cab.tipoDatasheet);
    g.linha.push_back({QStringLiteral("VAZAO_NOMINAL"), 120.5});
    if (tabela == QLatin1String("HORIZONTAL"))
        g.familia = {{QStringLiteral("MATL_CORPO_HOR"), QStringLiteral("FERRO FUNDIDO")}};
    else
        g.familia = {{QStringLiteral("MATL_CORPO_SUBVEL"), QStringLiteral("FERRO FUNDIDO")}};
    g.escopo.push_back(regDaPlanilha(e.planilha, 0, QStringLiteral("BOMBA")));
    g.escopo.back().QUANTIDADE = e.cab.qtdBombas;
    g.escopo.push_back(regDaPlanilha(e.planilha, 1, QStringLiteral("ACIONADOR")));
    g.escopo.back().CA1 = QStringLiteral("160L");
    g.escopo.push_back(regDaPlanilha(e.planilha, 2, QStringLiteral("DESENHOS"), QStringLiteral("DESENHOS")));
    return g;
}

// Every row of the proposal's line tables (and its totals), as texts, for before/after checks.
QStringList fotografia(const QSqlDatabase& d)
{
    QStringList r;
    for (const char* t : {"LINHA_PROPOSTA", "HORIZONTAL", "SUBMERSIVEL", "ACESSORIO_LIN_PROPOSTA", "PROPOSTA"}) {
        QSqlQuery q = db::exec(d, QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ?").arg(QLatin1String(t)),
                               {QStringLiteral("M900")});
        QStringList linhas;
        while (q.next()) {
            QStringList campos;
            const QSqlRecord rec = q.record();
            for (int i = 0; i < rec.count(); ++i)
                if (rec.fieldName(i).compare(QLatin1String("DATA_LINHA"), Qt::CaseInsensitive) != 0)
                    campos << rec.fieldName(i).toUpper() + QLatin1Char('=') + rec.value(i).toString();
            linhas << campos.join(QLatin1Char('|'));
        }
        linhas.sort();
        r << QLatin1String(t) + QStringLiteral(": ") + linhas.join(QStringLiteral(" / "));
    }
    return r;
}

class GravacaoManualTeste : public teste::TesteBanco {
protected:
    BancoTeste banco{BancoTeste::Adiado{}};
    QSqlDatabase d;

    void SetUp() override
    {
        if (!bancoDisponivel())
            return;
        banco.abre(GetParam());
        d = banco.db();
        db::exec(d,
                 "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, QUANTIDADE_ITENS, COD_COORDENADOR, "
                 "COD_ORCAMENTISTA) VALUES (?, ?, ?, ?, ?, ?)",
                 {QStringLiteral("M900"), QStringLiteral("0"), QStringLiteral("RE"), 8, QStringLiteral("12"),
                  QStringLiteral("34")});
    }

    QVariant valor(const QString& sql)
    {
        return db::scalar(d, sql, {QStringLiteral("M900")});
    }
};

TEST_P(GravacaoManualTeste, NovaLinhaGravaLinhaFamiliaEscopoETotais)
{
    const EstadoLinha e = estado();
    gravaLinhaManual(d, teste::kAdministrador, e, gravacao(e));

    // Sub-total 2 x 1000 + 2 x 250,5 + 80 = 2581, with 3 %, 2 % and 2,5 %: 2774,575, kept to the cent
    // 2774,58 (never half a cent); one pump 1387,29.
    EXPECT_DOUBLE_EQ(valor("SELECT VALOR_UNITARIO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?").toDouble(), 2774.58);
    EXPECT_DOUBLE_EQ(valor("SELECT VALOR_UNIT_LIN_PROPOSTA FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?").toDouble(),
                     1387.29);
    EXPECT_EQ(valor("SELECT TIPO_SELECAO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?").toString(), QStringLiteral("S"));
    EXPECT_TRUE(valor("SELECT NPSH_DISPONIVEL FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?").isNull());
    EXPECT_EQ(valor("SELECT MATL_CORPO_HOR FROM HORIZONTAL WHERE NUM_PROPOSTA = ?").toString(),
              QStringLiteral("FERRO FUNDIDO"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND TIPO_DATASHEET = 'H'").toInt(),
              3);
    EXPECT_EQ(valor("SELECT CA1 FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = 'ACIONADOR'")
                  .toString(),
              QStringLiteral("160L"));
    // The totals: two pumps of 1387,29, to the cent.
    EXPECT_DOUBLE_EQ(valor("SELECT VALOR_TOTAL_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?").toDouble(), 2774.58);
}

TEST_P(GravacaoManualTeste, GravarDeNovoDaAsMesmasLinhas)
{
    EstadoLinha e = estado();
    gravaLinhaManual(d, teste::kAdministrador, e, gravacao(e));
    const QStringList antes = fotografia(d);
    gravaLinhaManual(d, teste::kAdministrador, e, gravacao(e));
    EXPECT_EQ(fotografia(d), antes);

    // A changed value updates the rows in place.
    e.planilha.itens[2].quantidade = 0;
    GravacaoManual g = gravacao(e);
    g.escopo.pop_back();
    gravaLinhaManual(d, teste::kAdministrador, e, g);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?").toInt(), 1);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM HORIZONTAL WHERE NUM_PROPOSTA = ?").toInt(), 1);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?").toInt(), 2);
}

TEST_P(GravacaoManualTeste, LinhaQueMudaDeFamiliaNaoGuardaAsLinhasDaOutra)
{
    const EstadoLinha h = estado(QStringLiteral("H"));
    gravaLinhaManual(d, teste::kAdministrador, h, gravacao(h));
    const EstadoLinha b = estado(QStringLiteral("B"));
    gravaLinhaManual(d, teste::kAdministrador, b, gravacao(b, QStringLiteral("SUBMERSIVEL")));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM HORIZONTAL WHERE NUM_PROPOSTA = ?").toInt(), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM SUBMERSIVEL WHERE NUM_PROPOSTA = ?").toInt(), 1);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND TIPO_DATASHEET = 'H'").toInt(),
              0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND TIPO_DATASHEET = 'B'").toInt(),
              3);
}

TEST_P(GravacaoManualTeste, FalhaEmQualquerTabelaNaoMudaNada)
{
    const EstadoLinha e = estado();
    gravaLinhaManual(d, teste::kAdministrador, e, gravacao(e));
    EstadoLinha outro = e;
    outro.planilha.itens[0].valor = dec("5000");
    const QStringList antes = fotografia(d);
    // The second save updates the line and family rows, rewrites the scope rows and updates the
    // proposal's totals.
    const std::pair<const char*, const char*> falhas[] = {
        {"LINHA_PROPOSTA", "UPDATE"}, {"HORIZONTAL", "UPDATE"}, {"ACESSORIO_LIN_PROPOSTA", "DELETE"},
        {"ACESSORIO_LIN_PROPOSTA", "INSERT"}, {"PROPOSTA", "UPDATE"}};
    for (const auto& [tabela, operacao] : falhas) {
        SCOPED_TRACE(std::string(tabela) + " " + operacao);
        BancoTeste outroBanco(GetParam(), true, QStringLiteral("falha_manual"));
        // A fresh database per table, each refusing one table.
        QSqlDatabase o = outroBanco.db();
        db::exec(o,
                 "INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, QUANTIDADE_ITENS) VALUES (?, ?, ?, ?)",
                 {QStringLiteral("M900"), QStringLiteral("0"), QStringLiteral("RE"), 8});
        gravaLinhaManual(o, teste::kAdministrador, e, gravacao(e));
        const QStringList antesOutro = fotografia(o);
        teste::recusa(outroBanco, QLatin1String(tabela), QLatin1String(operacao));
        EXPECT_THROW(gravaLinhaManual(o, teste::kAdministrador, outro, gravacao(outro)), db::DbError);
        EXPECT_EQ(fotografia(o), antesOutro);
        EXPECT_FALSE(db::emTransacao(o));
    }
    EXPECT_EQ(fotografia(d), antes);
}

TEST_P(GravacaoManualTeste, PropostaQueNaoEstaEmAbertoNaoRecebeLinha)
{
    db::exec(d, "UPDATE PROPOSTA SET STATUS = 'EM' WHERE NUM_PROPOSTA = ?", {QStringLiteral("M900")});
    const EstadoLinha e = estado();
    const QStringList antes = fotografia(d);
    EXPECT_THROW(gravaLinhaManual(d, teste::kAdministrador, e, gravacao(e)), propostas::AlteracaoRecusada);
    EXPECT_EQ(fotografia(d), antes);
    // A user whose role does not reach the proposal.
    db::exec(d, "UPDATE PROPOSTA SET STATUS = 'RE' WHERE NUM_PROPOSTA = ?", {QStringLiteral("M900")});
    const QStringList emAberto = fotografia(d);
    const propostas::Autor estranho{QStringLiteral("outro"), QStringLiteral("C"), QStringLiteral("77")};
    EXPECT_THROW(gravaLinhaManual(d, estranho, e, gravacao(e)), propostas::AlteracaoRecusada);
    EXPECT_EQ(fotografia(d), emAberto);
}

TEST_P(GravacaoManualTeste, ExclusaoTiraALinhaDeTodasAsTabelasOuNada)
{
    const EstadoLinha e = estado();
    gravaLinhaManual(d, teste::kAdministrador, e, gravacao(e));
    const QStringList antes = fotografia(d);
    teste::recusa(banco, QStringLiteral("HORIZONTAL"), QStringLiteral("DELETE"));
    EXPECT_THROW(excluiLinhaManual(d, teste::kAdministrador, QStringLiteral("M900"), QStringLiteral("0"), 2,
                                   retrataLinha(d, QStringLiteral("M900"), QStringLiteral("0"), 2)),
                 db::DbError);
    EXPECT_EQ(fotografia(d), antes);
}

// The editor read the line; another save changed it: the editor's delete is refused, naming the
// change, and nothing is deleted.
TEST_P(GravacaoManualTeste, ExclusaoDeUmEditorLidoAntesERecusada)
{
    const EstadoLinha e = estado();
    gravaLinhaManual(d, teste::kAdministrador, e, gravacao(e));
    const db::RetratoLinhas lida = retrataLinha(d, QStringLiteral("M900"), QStringLiteral("0"), 2);
    db::exec(d, "UPDATE LINHA_PROPOSTA SET TAG = 'DE B' WHERE NUM_PROPOSTA = 'M900' AND LINHA_PROPOSTA = 2");
    const QStringList antes = fotografia(d);
    try {
        excluiLinhaManual(d, teste::kAdministrador, QStringLiteral("M900"), QStringLiteral("0"), 2, lida);
        ADD_FAILURE() << "deleted over another save's change";
    } catch (const LinhaDesatualizada& x) {
        EXPECT_TRUE(x.message().contains(QStringLiteral("outra gravação alterou o item 2"))) << x.message().toStdString();
    }
    EXPECT_EQ(fotografia(d), antes);
}

TEST_P(GravacaoManualTeste, ExclusaoRecalculaOsTotais)
{
    const EstadoLinha e = estado();
    gravaLinhaManual(d, teste::kAdministrador, e, gravacao(e));
    excluiLinhaManual(d, teste::kAdministrador, QStringLiteral("M900"), QStringLiteral("0"), 2,
                      retrataLinha(d, QStringLiteral("M900"), QStringLiteral("0"), 2));
    for (const char* t : {"LINHA_PROPOSTA", "HORIZONTAL", "ACESSORIO_LIN_PROPOSTA"})
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUM_PROPOSTA = ?").arg(QLatin1String(t))).toInt(), 0)
            << t;
    EXPECT_DOUBLE_EQ(valor("SELECT VALOR_TOTAL_PROPOSTA FROM PROPOSTA WHERE NUM_PROPOSTA = ?").toDouble(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Bancos, GravacaoManualTeste, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

// ------------------------------------------------------------------------------------------------
// Every family's save on the demo's registered proposal: the line's date and the save that changes
// nothing.

const QDate kDataAntiga(2023, 2, 1);

// An editor's letter and a field of its family row.
struct FamiliaDaTabela {
    char letra;
    const char* campoFamilia; // a material of the family row
};

const FamiliaDaTabela kFamilias[] = {
    {'H', "eMatl_Corpo_Hor"},    {'B', "eMatl_Corpo_Subvel"}, {'D', "eMatl_Corpo_Subvel"},
    {'S', "eMatl_Difusor_Subsa"}, {'E', "eMatl_Corpo_Hor"},    {'F', "eMatl_Corpo_Hor"},
};

// What a changed save changes: a column of the line row, of the family row, or only the scope and
// price rows (the pump row's price and factor traded so that the line's price stays the same).
enum class Mudanca { Linha, Familia, Escopo };

class DataDaLinhaManual : public teste::TesteComBanco {
protected:
    QString numero;

    void preenche() override
    {
        numero = db::scalar(d(), "SELECT NUM_PROPOSTA FROM PROPOSTA WHERE STATUS = 'RE' AND QUANTIDADE_ITENS = 8 AND "
                                 "NUM_SOLICITACAO_CLIENTE = 'RFQ-2230'")
                     .toString();
    }

    // The first model offered to manual lines whose editor is `letra`.
    QString modelo(QChar letra) const
    {
        QSqlQuery q = db::exec(d(), "SELECT MODELO, TIPO_DATASHEET FROM MODELO_BOMBAS WHERE SELECAO_SIMPLIFICADA = 'S' "
                                    "ORDER BY MODELO");
        while (q.next())
            if (letraEditor(q.value(0).toString(), q.value(1).toString()) == letra)
                return q.value(0).toString();
        return {};
    }

    CabecalhoLinha cabecalho(QChar letra, int linha, bool existe) const
    {
        CabecalhoLinha c;
        c.numero = numero;
        c.versao = QStringLiteral("0");
        c.linha = linha;
        c.tag = QStringLiteral("P-%1").arg(linha);
        c.qtdBombas = QStringLiteral("1");
        c.modelo = modelo(letra);
        c.tamanho = db::scalar(d(), "SELECT MIN(TAMANHO) FROM CONSTRUTIVOS WHERE MODELO = ?", {c.modelo}).toString();
        c.padraoUnitario = QStringLiteral("SI");
        completaLetras(d(), c);
        c.linhaExiste = existe;
        return c;
    }

    void dataAntiga(int linha) const
    {
        db::exec(d(), "UPDATE LINHA_PROPOSTA SET DATA_LINHA = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND "
                      "LINHA_PROPOSTA = ?",
                 {kDataAntiga, numero, linha});
    }

    static const QStringList& tabelasDaLinha()
    {
        static const QStringList t{QStringLiteral("LINHA_PROPOSTA"), QStringLiteral("HORIZONTAL"),
                                   QStringLiteral("SUBMERSIVEL"), QStringLiteral("SUBMERSA"),
                                   QStringLiteral("ACESSORIO_LIN_PROPOSTA")};
        return t;
    }

    // Every row of the line in its tables, and the proposal's row, column by column; NULL apart
    // from the empty text.
    std::string fotografia(int linha) const
    {
        QStringList r;
        auto linhas = [&](const QString& sql, const QVariantList& valores) {
            QSqlQuery q = db::exec(d(), sql, valores);
            QStringList l;
            while (q.next()) {
                const QSqlRecord rec = q.record();
                QStringList campos;
                for (int i = 0; i < rec.count(); ++i) {
                    const QString valor = rec.isNull(i) ? QStringLiteral("<NULL>")
                                                        : QLatin1Char('[') + rec.value(i).toString() + QLatin1Char(']');
                    campos << rec.fieldName(i).toUpper() + QLatin1Char('=') + valor;
                }
                l << campos.join(QLatin1Char('|'));
            }
            l.sort();
            return l;
        };
        for (const QString& t : tabelasDaLinha())
            r << t + QStringLiteral(": ") +
                     linhas(QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND "
                                           "LINHA_PROPOSTA = ?")
                                .arg(t),
                            {numero, linha})
                         .join(QStringLiteral(" / "));
        r << QStringLiteral("PROPOSTA: ") +
                 linhas(QStringLiteral("SELECT * FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0'"), {numero})
                     .join(QStringLiteral(" / "));
        return r.join(QLatin1Char('\n')).toStdString();
    }

    std::string dataDaLinha(int linha) const
    {
        return db::storedDate(db::scalar(d(), "SELECT DATA_LINHA FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                              "VERSAO_PROPOSTA = '0' AND LINHA_PROPOSTA = ?",
                                         {numero, linha}))
            .toString(Qt::ISODate)
            .toStdString();
    }

    // The empty texts of the line's rows become NULL, as rows written by something else may hold
    // them; returns how many.
    int textosVaziosNulos(int linha) const
    {
        int nulos = 0;
        for (const QString& t : tabelasDaLinha()) {
            const QSqlRecord r = db::tableRecord(d(), t);
            for (int i = 0; i < r.count(); ++i) {
                const QString coluna = r.fieldName(i).toUpper();
                if (r.field(i).metaType().id() != QMetaType::QString || coluna == QLatin1String("NUM_PROPOSTA") ||
                    coluna == QLatin1String("VERSAO_PROPOSTA") || coluna == QLatin1String("TIPO_DATASHEET"))
                    continue;
                nulos += db::exec(d(),
                                  QStringLiteral("UPDATE %1 SET %2 = NULL WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' "
                                                 "AND LINHA_PROPOSTA = ? AND %2 = ''")
                                      .arg(t, coluna),
                                  {numero, linha})
                             .numRowsAffected();
            }
        }
        return nulos;
    }
};

TEST_P(DataDaLinhaManual, HojeQuandoAGravacaoMudaALinhaENadaQuandoNaoMuda)
{
    if (!d().isOpen())
        return;
    ASSERT_FALSE(numero.isEmpty());
    const std::string hoje = relogio::hoje().toString(Qt::ISODate).toStdString();
    const std::string antiga = kDataAntiga.toString(Qt::ISODate).toStdString();
    int linha = db::scalar(d(), "SELECT COALESCE(MAX(LINHA_PROPOSTA), 0) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?",
                           {numero})
                    .toInt();
    for (const FamiliaDaTabela& t : kFamilias) {
        const QChar letra = QLatin1Char(t.letra);
        SCOPED_TRACE(std::string(1, t.letra));
        const Familia* f = familia(letra);
        ASSERT_NE(f, nullptr);
        ++linha;
        const CabecalhoLinha nova = cabecalho(letra, linha, false);
        ASSERT_FALSE(nova.modelo.isEmpty());
        ASSERT_EQ(nova.letraEditor, letra);

        // The first save: today's date.
        EstadoLinha e = f->nova(d(), nova);
        e.planilha.itens[0].quantidade = Decimal(1);
        e.planilha.itens[0].valor = dec("1234.5");
        f->grava(d(), teste::kAdministrador, e);
        EXPECT_EQ(dataDaLinha(linha), hoje);

        // Saved again without a change, with the empty texts stored as NULL and an older date:
        // no row changes, the NULLs included.
        EXPECT_GT(textosVaziosNulos(linha), 0);
        dataAntiga(linha);
        const CabecalhoLinha guardada = cabecalho(letra, linha, true);
        const std::string antes = fotografia(linha);
        f->grava(d(), teste::kAdministrador, f->carrega(d(), guardada));
        EXPECT_EQ(fotografia(linha), antes);

        // Saved with a change of its line row, its family row or only its scope and price rows,
        // on a later day: today's date, but a valve line keeps its first one.
        const struct {
            Mudanca mudanca;
            const char* nome;
        } mudancas[] = {{Mudanca::Linha, "linha"}, {Mudanca::Familia, "familia"}, {Mudanca::Escopo, "escopo"}};
        for (const auto& m : mudancas) {
            SCOPED_TRACE(m.nome);
            dataAntiga(linha);
            EstadoLinha r = f->carrega(d(), guardada);
            switch (m.mudanca) {
            case Mudanca::Linha: r.textos[QStringLiteral("eObs1")] = QStringLiteral("OBSERVAÇÃO REVISADA"); break;
            case Mudanca::Familia: r.textos[QLatin1String(t.campoFamilia)] = QStringLiteral("MATERIAL REVISADO"); break;
            case Mudanca::Escopo:
                r.planilha.itens[0].valor = r.planilha.itens[0].valor / Decimal(2);
                r.planilha.itens[0].fator = r.planilha.itens[0].fator * Decimal(2);
                break;
            }
            const std::string antesDaMudanca = fotografia(linha);
            f->grava(d(), teste::kAdministrador, r);
            EXPECT_NE(fotografia(linha), antesDaMudanca);
            EXPECT_EQ(dataDaLinha(linha), letra == QLatin1Char('F') ? antiga : hoje);
        }
    }
}

// The columns a save sets itself, whatever the editor shows: a stored row holding another value
// gets the save's own on an untouched save (a line made outside the tool becomes a manual line),
// and the save after it writes nothing.
TEST_P(DataDaLinhaManual, ColunasDaPropriaGravacaoComparadasComALinhaGuardada)
{
    if (!d().isOpen())
        return;
    ASSERT_FALSE(numero.isEmpty());
    struct Propria {
        const char* letras; // the editors whose save sets it ("" every one)
        const char* tabela; // LINHA_PROPOSTA or the family table ("HORIZONTAL")
        const char* coluna;
        QVariant outro;     // what the stored row holds instead
    };
    const Propria proprias[] = {
        {"", "LINHA_PROPOSTA", "TIPO_SELECAO", QStringLiteral("F")},
        {"", "LINHA_PROPOSTA", "VISCOSIDADE_UNIDADE", QStringLiteral("SSU")},
        {"", "LINHA_PROPOSTA", "TIPO_DATASHEET", QString()},
        {"E", "LINHA_PROPOSTA", "ROSCADA_FLANGEADA", QStringLiteral("F")},
        {"E", "HORIZONTAL", "VEDACAO_GAXETA_HOR", QStringLiteral("G")},
        {"F", "LINHA_PROPOSTA", "COMB_MATLS", QStringLiteral("01")},
        {"F", "LINHA_PROPOSTA", "VAZAO_NOMINAL", 12.5},
        {"F", "LINHA_PROPOSTA", "ALTURA_MANOMETRICA_TOTAL", 30.0},
    };
    int linha = db::scalar(d(), "SELECT COALESCE(MAX(LINHA_PROPOSTA), 0) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?",
                           {numero})
                    .toInt();
    auto valor = [&](const Propria& p, int l) {
        return db::scalar(d(),
                          QStringLiteral("SELECT %1 FROM %2 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND "
                                         "LINHA_PROPOSTA = ?")
                              .arg(QLatin1String(p.coluna), QLatin1String(p.tabela)),
                          {numero, l})
            .toString();
    };
    for (const FamiliaDaTabela& t : kFamilias) {
        const QChar letra = QLatin1Char(t.letra);
        SCOPED_TRACE(std::string(1, t.letra));
        const Familia* f = familia(letra);
        ASSERT_NE(f, nullptr);
        ++linha;
        EstadoLinha e = f->nova(d(), cabecalho(letra, linha, false));
        e.planilha.itens[0].quantidade = Decimal(1);
        e.planilha.itens[0].valor = dec("1234.5");
        f->grava(d(), teste::kAdministrador, e);

        // The stored row holds other values than the save writes.
        std::vector<std::pair<const Propria*, QString>> gravados;
        for (const Propria& p : proprias) {
            if (*p.letras && !QLatin1String(p.letras).contains(letra))
                continue;
            gravados.emplace_back(&p, valor(p, linha));
            ASSERT_NE(gravados.back().second, p.outro.toString()) << p.coluna;
            db::exec(d(),
                     QStringLiteral("UPDATE %1 SET %2 = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND "
                                    "LINHA_PROPOSTA = ?")
                         .arg(QLatin1String(p.tabela), QLatin1String(p.coluna)),
                     {p.outro, numero, linha});
        }
        dataAntiga(linha);
        const CabecalhoLinha guardada = cabecalho(letra, linha, true);
        f->grava(d(), teste::kAdministrador, f->carrega(d(), guardada));
        for (const auto& [p, gravado] : gravados)
            EXPECT_EQ(valor(*p, linha).toStdString(), gravado.toStdString()) << p->coluna;
        EXPECT_EQ(dataDaLinha(linha), letra == QLatin1Char('F') ? kDataAntiga.toString(Qt::ISODate).toStdString()
                                                                : relogio::hoje().toString(Qt::ISODate).toStdString());

        // Stored as the save writes them: the next untouched save writes nothing.
        dataAntiga(linha);
        const std::string antes = fotografia(linha);
        f->grava(d(), teste::kAdministrador, f->carrega(d(), guardada));
        EXPECT_EQ(fotografia(linha), antes);
    }
}

// The header's line of a stored item, as the header reads it.
CabecalhoLinha cabecalhoGuardado(const QSqlDatabase& d, const QString& numero, const QString& versao, int linha)
{
    CabecalhoLinha c;
    c.numero = numero;
    c.versao = versao;
    c.linha = linha;
    aplicaItem(c, leItem(d, numero, versao, linha));
    c.padraoUnitario = QStringLiteral("SI");
    completaLetras(d, c);
    return c;
}

// The demo's line made outside the tool (TIPO_SELECAO "F"), given scope and prices in the manual
// editor and saved, is a manual line: its one-page data sheet prints.
TEST_P(DataDaLinhaManual, LinhaFeitaForaGravadaNoEditorTemFolhaDeDados)
{
    if (!d().isOpen())
        return;
    const auto fora = db::first(d(), "SELECT l.NUM_PROPOSTA, l.LINHA_PROPOSTA FROM LINHA_PROPOSTA l JOIN PROPOSTA p ON "
                                     "p.NUM_PROPOSTA = l.NUM_PROPOSTA AND p.VERSAO_PROPOSTA = l.VERSAO_PROPOSTA WHERE "
                                     "l.TIPO_SELECAO = 'F' AND p.STATUS = 'RE' AND p.COMENTARIOS_PROPOSTA = ? AND "
                                     "l.VERSAO_PROPOSTA = '0'",
                                {QStringLiteral("Proposta de demonstração dos documentos.")});
    ASSERT_TRUE(fora.has_value());
    const documentos::ChaveProposta chave{fora->value(0).toString(), QStringLiteral("0")};
    const int linha = fora->value(1).toInt();
    EXPECT_EQ(documentos::folhaDaLinha(d(), chave, linha).motivo, documentos::SemFolhaManual::NaoManual);

    const CabecalhoLinha c = cabecalhoGuardado(d(), chave.numero, chave.versao, linha);
    ASSERT_TRUE(c.linhaExiste);
    const Familia* f = familia(c.letraEditor);
    ASSERT_NE(f, nullptr);

    // Scope rows and prices typed: every scope box ticked, the pump priced.
    EstadoLinha e = f->carrega(d(), c);
    for (const Pagina& p : f->descritor().paginas)
        for (const Controle& k : p.controles)
            if (k.tipo == TipoControle::Caixa && !k.fixoDesabilitado && !e.desabilitados.contains(k.nome) &&
                !e.marcado(k.nome)) {
                e.marca(k.nome, true);
                f->reage(d(), e, k.nome);
            }
    e.planilha.itens[0].quantidade = Decimal(*lerInteiro(c.qtdBombas));
    e.planilha.itens[0].valor = dec("21400");
    f->grava(d(), teste::kAdministrador, e);

    EXPECT_EQ(db::scalar(d(), "SELECT TIPO_SELECAO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' "
                              "AND LINHA_PROPOSTA = ?",
                         {chave.numero, linha})
                  .toString(),
              QStringLiteral("S"));
    const documentos::FolhaDaLinha folha = documentos::folhaDaLinha(d(), chave, linha);
    EXPECT_EQ(folha.motivo, documentos::SemFolhaManual::Nenhum)
        << documentos::mensagemSemFolhaManual(folha, linha).texto().toStdString();
    EXPECT_EQ(folha.letra, c.letraEditor);
}

// Where a line prints: on its family's full data sheet (in its place among the lines of the selection
// and the data sheets) or on a one-page sheet of the manual lines, as the documents' context of the
// proposal places it.
std::string ondeImprime(const QSqlDatabase& d, const QString& numero, int linha)
{
    const documentos::ContextoImpressao c = documentos::contextoDaProposta(d, {numero, QStringLiteral("0")}, 0, 1);
    QStringList r;
    const std::pair<const char*, const std::vector<int>*> listas[] = {
        {"horizontal", &c.familias.horizontal}, {"vertical", &c.familias.vertical}, {"submersivel", &c.familias.submersivel},
        {"submersa", &c.familias.submersa},     {"polpa", &c.familias.polpa},       {"manual", &c.manuais}};
    for (const auto& [nome, linhas] : listas) {
        const auto i = std::find(linhas->begin(), linhas->end(), linha);
        if (i != linhas->end())
            r << QStringLiteral("%1 #%2").arg(QLatin1String(nome)).arg(i - linhas->begin());
    }
    return r.join(QStringLiteral(", ")).toStdString();
}

QString tipoSelecao(const QSqlDatabase& d, const QString& numero, int linha)
{
    return db::scalar(d, "SELECT TIPO_SELECAO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND "
                         "LINHA_PROPOSTA = ?",
                      {numero, linha})
        .toString()
        .trimmed();
}

// The demo's lines made on a data-sheet entry form (TIPO_SELECAO "M") of the families the manual
// editors take: an untouched "Gravar" keeps every row as it is; a save that changes the line keeps
// its kind too, so that the line stays on the full data sheets in its place.
TEST_P(DataDaLinhaManual, LinhaDaFolhaDeDadosGravadaSemMudancaFicaComoEsta)
{
    if (!d().isOpen())
        return;
    std::vector<std::pair<QString, int>> linhas;
    {
        QSqlQuery q = db::exec(d(), "SELECT l.NUM_PROPOSTA, l.LINHA_PROPOSTA FROM LINHA_PROPOSTA l JOIN PROPOSTA p ON "
                                    "p.NUM_PROPOSTA = l.NUM_PROPOSTA AND p.VERSAO_PROPOSTA = l.VERSAO_PROPOSTA WHERE "
                                    "l.TIPO_SELECAO = 'M' AND l.VERSAO_PROPOSTA = '0' AND p.STATUS = 'RE' "
                                    "ORDER BY l.NUM_PROPOSTA, l.LINHA_PROPOSTA");
        while (q.next())
            linhas.emplace_back(q.value(0).toString(), q.value(1).toInt());
    }
    int editadas = 0;
    for (const auto& [n, linha] : linhas) {
        numero = n;
        const CabecalhoLinha c = cabecalhoGuardado(d(), numero, QStringLiteral("0"), linha);
        const Familia* f = familia(c.letraEditor);
        if (!f || itemRecusado(leItem(d(), numero, c.versao, linha)))
            continue; // a spare-parts, vertical or slurry line: no editor takes it
        if (recusaEscopo(d(), *f, c))
            continue; // priced rows the editor cannot show: it does not open (UmPrecoMudadoNoEditorMudaSoOPreco)
        SCOPED_TRACE(QStringLiteral("%1 / 0 / %2").arg(numero).arg(linha).toStdString());
        ++editadas;
        const std::string antes = fotografia(linha);
        const std::string onde = ondeImprime(d(), numero, linha);
        f->grava(d(), teste::kAdministrador, abreLinha(d(), *f, c));
        EXPECT_EQ(fotografia(linha), antes);

        EstadoLinha e = abreLinha(d(), *f, c);
        e.textos[QStringLiteral("eObs1")] = QStringLiteral("OBSERVAÇÃO REVISADA");
        f->grava(d(), teste::kAdministrador, e);
        EXPECT_EQ(tipoSelecao(d(), numero, linha), QStringLiteral("M"));
        EXPECT_EQ(ondeImprime(d(), numero, linha), onde);
    }
    EXPECT_GE(editadas, 3);
}

// Every editor opened on the demo's lines it takes (lines of the scope forms, of the data sheets)
// and on a line of its own: one price changed on its sheet and saved. Only that row's price and the
// line's price and date change. A line another road made keeps what it is: its kind, and so the
// pages it prints on, its pricing rule (its price the build-up sheet's figure of its rows, the
// proposal's charges, none of its own) and every other row whole, the columns the editor does not
// show (a motor the client supplies, item codes, weights, materials, a coupling of the client) and
// the rows it does not write (a kit, a motor priced with the set) included. The editor showed the
// price the line stores, which is the price every page reads from its rows. A line whose price
// holds rows the editor cannot show is refused as it opens, naming them, and nothing changes.
TEST_P(DataDaLinhaManual, UmPrecoMudadoNoEditorMudaSoOPreco)
{
    if (!d().isOpen())
        return;
    const documentos::ChaveProposta manuais = teste::propostaDasLinhasManuais(d());
    const std::vector<teste::LinhaManualDeTeste> proprias = teste::gravaLinhasManuais(d(), manuais);
    ASSERT_EQ(proprias.size(), 6u);
    std::vector<std::pair<QString, int>> linhas;
    {
        QSqlQuery q = db::exec(d(), "SELECT NUM_PROPOSTA, LINHA_PROPOSTA FROM LINHA_PROPOSTA WHERE VERSAO_PROPOSTA = '0' "
                                    "AND TIPO_SELECAO <> 'F' ORDER BY NUM_PROPOSTA, LINHA_PROPOSTA");
        while (q.next())
            linhas.emplace_back(q.value(0).toString(), q.value(1).toInt());
    }
    const QStringList oferecidos = modelosOferecidos(d());
    QString letrasAbertas, letrasDaSelecao;
    int recusadas = 0;
    bool exemplo = false;
    for (const auto& [n, linha] : linhas) {
        const CabecalhoLinha c = cabecalhoGuardado(d(), n, QStringLiteral("0"), linha);
        const Familia* f = familia(c.letraEditor);
        if (!f || itemRecusado(leItem(d(), n, c.versao, linha)) || destinoDoItem(oferecidos, c) != DestinoItem::Editor)
            continue;
        SCOPED_TRACE(QStringLiteral("%1 / 0 / %2 (%3)").arg(n).arg(linha).arg(c.letraEditor).toStdString());
        db::exec(d(), "UPDATE PROPOSTA SET STATUS = 'RE' WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0'", {n});
        const QString tipo = tipoSelecao(d(), n, linha);
        const bool mantem = tipo == QLatin1String("A") || tipo == QLatin1String("M");
        const teste::ColunasGuardadas antes = teste::colunasDaLinha(d(), n, QStringLiteral("0"), linha);
        const std::string onde = ondeImprime(d(), n, linha);
        EstadoLinha e;
        try {
            e = abreLinha(d(), *f, c);
        } catch (const LinhaRecusada& r) {
            ++recusadas;
            EXPECT_TRUE(r.message().contains(QStringLiteral("item %1 não pode ser aberto").arg(linha))) << r.message().toStdString();
            EXPECT_TRUE(teste::mudancasFora(antes, teste::colunasDaLinha(d(), n, QStringLiteral("0"), linha), {}).isEmpty());
            continue;
        }
        if (!letrasAbertas.contains(c.letraEditor))
            letrasAbertas += c.letraEditor;
        if (mantem && !letrasDaSelecao.contains(c.letraEditor))
            letrasDaSelecao += c.letraEditor;
        // One price changed: the first row in use (the example: the base of 612SE00014).
        exemplo = exemplo || (n == QLatin1String("612SE00014") && linha == 2);
        const QString mudada =
            teste::mudaUmPreco(d(), *f, e, n == QLatin1String("612SE00014") ? QStringLiteral("BASE") : QString());
        ASSERT_FALSE(mudada.isEmpty());
        f->grava(d(), teste::kAdministrador, e);
        const teste::ColunasGuardadas depois = teste::colunasDaLinha(d(), n, QStringLiteral("0"), linha);
        const QStringList fora = teste::mudancasAlemDoPreco(antes, depois, c.tipoDatasheet, mudada, mantem);
        EXPECT_TRUE(fora.isEmpty()) << fora.join(QLatin1Char('\n')).toStdString();
        const QString chaveRow = QStringLiteral("ACESSORIO_LIN_PROPOSTA %1 %2").arg(c.tipoDatasheet, mudada);
        ASSERT_TRUE(depois.count(chaveRow)) << chaveRow.toStdString();
        EXPECT_NE(depois.at(chaveRow).at(QStringLiteral("VALOR_UNITARIO")),
                  antes.count(chaveRow) ? antes.at(chaveRow).at(QStringLiteral("VALOR_UNITARIO")) : QString());
        if (mantem) {
            EXPECT_EQ(tipoSelecao(d(), n, linha), tipo);
            EXPECT_EQ(ondeImprime(d(), n, linha), onde);
        }
        // The line stores the price its editor showed, which every page reads from its rows.
        const std::optional<precos::PrecoLinha> p = precos::precoDasLinhasGuardadas(d(), n, QStringLiteral("0"), linha);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->total.texto(2).toStdString(), e.planilha.total().texto(2).toStdString());
        const std::optional<QSqlRecord> l =
            db::first(d(), "SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND LINHA_PROPOSTA = ?",
                      {n, linha});
        ASSERT_TRUE(l.has_value());
        EXPECT_TRUE(precos::guardaOPreco(*l, *p)) << l->value(QStringLiteral("VALOR_UNITARIO")).toString().toStdString()
                                                  << " / " << p->total.texto(2).toStdString();
    }
    // Every editor opened a line of its own, and the horizontal, submersible and borehole editors
    // lines of the scope forms or the data sheets (the example among them).
    for (const QChar l : QStringLiteral("HBDEFS"))
        EXPECT_TRUE(letrasAbertas.contains(l)) << letrasAbertas.toStdString();
    for (const QChar l : QStringLiteral("HBS"))
        EXPECT_TRUE(letrasDaSelecao.contains(l)) << letrasDaSelecao.toStdString();
    EXPECT_TRUE(exemplo);
    EXPECT_GE(recusadas, 1);
}

// A value the user did not choose is not stored as chosen, in every editor: a line saved with its
// frequency, its material combination and (engine-driven) its nozzle diameters left empty stores
// none of them (not 60 Hz, not the combination "0", not a diameter of 0), and reopens with them
// empty; the valve's fixed combination is its own code, its nominal diameter one it names too.
TEST_P(DataDaLinhaManual, ValorNaoEscolhidoNaoGuardadoComoEscolhido)
{
    if (!d().isOpen())
        return;
    ASSERT_FALSE(numero.isEmpty());
    int linha = db::scalar(d(), "SELECT COALESCE(MAX(LINHA_PROPOSTA), 0) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?",
                           {numero})
                    .toInt();
    const QStringList vazios{QStringLiteral("cbFrequencia"), QStringLiteral("cbComb_Matls"),
                             QStringLiteral("eFlange_Succao_Diam_Hor"), QStringLiteral("eFlange_Descarga_Diam_Hor")};
    for (const FamiliaDaTabela& t : kFamilias) {
        const QChar letra = QLatin1Char(t.letra);
        SCOPED_TRACE(std::string(1, t.letra));
        const Familia* f = familia(letra);
        ASSERT_NE(f, nullptr);
        ++linha;
        EstadoLinha e = f->nova(d(), cabecalho(letra, linha, false));
        for (const QString& campo : vazios)
            if (e.textos.contains(campo))
                e.textos[campo].clear();
        e.planilha.itens[0].quantidade = Decimal(1);
        e.planilha.itens[0].valor = dec("1234.5");
        f->grava(d(), teste::kAdministrador, e);
        const auto l = db::first(d(), "SELECT FREQUENCIA, COMB_MATLS FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                      "VERSAO_PROPOSTA = '0' AND LINHA_PROPOSTA = ?",
                                 {numero, linha});
        ASSERT_TRUE(l.has_value());
        EXPECT_EQ(l->value(0).toString().trimmed().toStdString(), "");
        EXPECT_EQ(l->value(1).toString().trimmed().toStdString(), letra == QLatin1Char('F') ? "XX" : "");
        const QStringList diametros = letra == QLatin1Char('E')   ? QStringList{QStringLiteral("FLANGE_SUCCAO_DIAM_HOR"),
                                                                                QStringLiteral("FLANGE_DESCARGA_DIAM_HOR")}
                                      : letra == QLatin1Char('F') ? QStringList{QStringLiteral("FLANGE_SUCCAO_DIAM_HOR")}
                                                                  : QStringList{};
        for (const QString& coluna : diametros)
                EXPECT_EQ(db::scalar(d(),
                                     QStringLiteral("SELECT %1 FROM HORIZONTAL WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' "
                                                    "AND LINHA_PROPOSTA = ?")
                                         .arg(coluna),
                                     {numero, linha})
                              .toString()
                              .toStdString(),
                          "")
                    << coluna.toStdString();
        const EstadoLinha reaberta = f->carrega(d(), cabecalho(letra, linha, true));
        for (const QString& campo : vazios)
            EXPECT_TRUE(reaberta.texto(campo).isEmpty()) << campo.toStdString();
    }
}

// Two users on one database: the editor of B read the line, A's save changed one of its rows
// (its price in the scope, its line row, its family row), B saves: refused, naming the item and
// the row in the user's words (the scope row by its description as the price sheet shows it, never
// a table's name), in every language, nothing written. Opened again, B's save goes through, and a
// second save of the same editor compares with what the first wrote.
TEST_P(DataDaLinhaManual, EditorVelhoNaoGravaPorCimaDeOutraGravacao)
{
    if (!d().isOpen())
        return;
    ASSERT_FALSE(numero.isEmpty());
    const Familia* f = familia(QLatin1Char('H'));
    int linha = db::scalar(d(), "SELECT COALESCE(MAX(LINHA_PROPOSTA), 0) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?",
                           {numero})
                    .toInt() + 1;
    {
        EstadoLinha e = f->nova(d(), cabecalho(QLatin1Char('H'), linha, false));
        e.planilha.itens[0].quantidade = Decimal(1);
        e.planilha.itens[0].valor = dec("1234.5");
        f->grava(d(), teste::kAdministrador, e);
    }
    const CabecalhoLinha guardada = cabecalho(QLatin1Char('H'), linha, true);
    teste::OutraConexao outra(banco);
    // The pump row as the editor's price sheet shows it.
    const QString bomba = db::scalar(d(),
                                     "SELECT DESCRICAO FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                     "LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = 'BOMBA'",
                                     {numero, linha})
                              .toString()
                              .trimmed();
    ASSERT_FALSE(bomba.isEmpty());
    const struct {
        const char* sql; // A's save
        QString mudanca; // how the refusal names what A did
    } casos[] = {
        {"UPDATE ACESSORIO_LIN_PROPOSTA SET VALOR_UNITARIO = 1500 WHERE ACESSORIO_PARA_BOMBA = 'BOMBA' AND ",
         QStringLiteral("outra gravação alterou a linha \"%1\" do item %2").arg(bomba).arg(linha)},
        {"UPDATE LINHA_PROPOSTA SET OBS1 = 'DE A' WHERE ", QStringLiteral("outra gravação alterou o item %1").arg(linha)},
        {"UPDATE HORIZONTAL SET MATL_CORPO_HOR = 'BRONZE' WHERE ",
         QStringLiteral("outra gravação alterou os dados técnicos do item %1").arg(linha)},
        {"DELETE FROM HORIZONTAL WHERE ", QStringLiteral("outra gravação excluiu os dados técnicos do item %1").arg(linha)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        EstadoLinha b = abreLinha(d(), *f, guardada);
        b.textos[QStringLiteral("eObs1")] = QStringLiteral("DE B");
        db::exec(outra.db(), QString::fromLatin1(c.sql) + QStringLiteral("NUM_PROPOSTA = ? AND LINHA_PROPOSTA = ?"),
                 {numero, linha});
        const std::string depoisDeA = fotografia(linha);
        try {
            f->grava(d(), teste::kAdministrador, b);
            ADD_FAILURE() << "the stale editor was saved";
        } catch (const LinhaDesatualizada& e) {
            EXPECT_EQ(e.message(), QStringLiteral("O item %1 da proposta %2 revisão 0 não foi gravado: %3 depois que o "
                                                  "editor abriu o item. Feche o editor e abra o item de novo para ver o "
                                                  "que está gravado.")
                                       .arg(linha)
                                       .arg(numero, c.mudanca));
            EXPECT_EQ(teste::semTraducao(d(), e.aviso()), QStringList());
        }
        EXPECT_EQ(fotografia(linha), depoisDeA);

        b = abreLinha(d(), *f, guardada);
        b.textos[QStringLiteral("eObs1")] = QStringLiteral("DE B");
        b.lida = f->grava(d(), teste::kAdministrador, b);
        b.textos[QStringLiteral("eObs1")] = QStringLiteral("DE B, DE NOVO");
        ASSERT_NO_THROW(f->grava(d(), teste::kAdministrador, b));
        EXPECT_EQ(db::scalar(d(), "SELECT OBS1 FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                             {numero, linha})
                      .toString(),
                  QStringLiteral("DE B, DE NOVO"));
    }
}

INSTANTIATE_TEST_SUITE_P(Bancos, DataDaLinhaManual, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

// ------------------------------------------------------------------------------------------------
// Without a database

TEST(LinhaManual, PolosDaRotacaoLidaComoNumero)
{
    // The poles of the synchronous speed of the frequency typed (60 Hz when none is).
    const struct {
        const char* rotacao;
        const char* frequencia;
        int polos;
    } casos[] = {{"3500", "60", 2},  {"1750", "60", 4}, {" 1750", "60", 4}, {"1750 ", "60", 4}, {"1750,0", "60", 4},
                 {"1160", "60", 6},  {"880", "60", 8},  {"710", "60", 10},  {"580", "60", 12},  {"1.750", "60", 0},
                 {"1800", "60", 4},  {"", "60", 0},     {"abc", "60", 0},   {"1750,5", "60", 0}, {"2900", "50", 2},
                 {"1450", "50", 4},  {"960", "50", 6},  {"1750", "", 4}};
    for (const auto& c : casos)
        EXPECT_EQ(numeroPolos(QString::fromLatin1(c.rotacao), QString::fromLatin1(c.frequencia)), c.polos)
            << c.rotacao << " " << c.frequencia;
}

TEST(LinhaManual, NumerosDigitadosRecusadosDizemOCampo)
{
    EXPECT_DOUBLE_EQ(numeroDigitado(QString(), QStringLiteral("eVazao_Nominal"), QStringLiteral("Vazão")), 0.0);
    EXPECT_DOUBLE_EQ(numeroDigitado(QStringLiteral("1,5"), QStringLiteral("eVazao_Nominal"), QStringLiteral("Vazão")), 1.5);
    for (const char* t : {"abc", "1,2,3", "nan", "inf", "1e999"}) {
        try {
            numeroDigitado(QString::fromLatin1(t), QStringLiteral("eVazao_Nominal"), QStringLiteral("Vazão"));
            ADD_FAILURE() << t;
        } catch (const EntradaInvalida& e) {
            EXPECT_EQ(e.campo, QStringLiteral("eVazao_Nominal"));
            EXPECT_TRUE(e.aviso.texto().contains(QStringLiteral("Vazão"))) << e.aviso.texto().toStdString();
        }
    }
}

// The editors' performance figures are read as every typed number is, in the interface language:
// "1.750" rpm is 1750 (never 1,75), "1,750" in English; an efficiency below 0 and a head with an
// exponent are refused, naming the field, instead of being stored.
TEST(LinhaManual, NumerosDigitadosPeloLeitorDoIdioma)
{
    const struct {
        quint8 idioma;
        const char *controle, *digitado;
        std::optional<double> lido; // nothing: refused
    } casos[] = {
        {0, "eRotacao_Nominal", "1.750", 1750},        {0, "eRotacao_Nominal", "1750,0", 1750},
        {2, "eRotacao_Nominal", "1,750", 1750},        {2, "eRotacao_Nominal", "1.750", 1.75},
        {0, "eVazao_Nominal", "1.200,5", 1200.5},      {0, "eRendimento_Nominal", "-3", std::nullopt},
        {0, "eRendimento_Nominal", "101", std::nullopt}, {0, "eRendimento_Nominal", "78,5", 78.5},
        {0, "eAltura_Manometrica_Total", "1e3", std::nullopt},
        {0, "eTemperatura_Operacao", "-10,5", -10.5},  {0, "eVazao_Nominal", "", 0},
        {0, "eVazao_Nominal", "1.5", std::nullopt},    {2, "eVazao_Nominal", "1,5", std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.controle) + " " + c.digitado + " " + std::to_string(c.idioma));
        sessao().Idioma_Sistema = c.idioma;
        std::optional<double> lido;
        QString campo;
        try {
            lido = numeroDigitado(QString::fromUtf8(c.digitado), QLatin1String(c.controle), QStringLiteral("Campo"));
        } catch (const EntradaInvalida& e) {
            campo = e.campo;
            EXPECT_TRUE(e.aviso.texto().contains(QStringLiteral("\"Campo\""))) << e.aviso.texto().toStdString();
        }
        sessao().Idioma_Sistema = 0;
        EXPECT_EQ(lido, c.lido);
        if (!c.lido) {
            EXPECT_EQ(campo, QLatin1String(c.controle));
        }
    }
}

// The frequency typed, as the line stores it: none when none was chosen, a whole number of hertz
// otherwise; anything else is refused on the field.
TEST(LinhaManual, FrequenciaComoAColunaGuarda)
{
    const struct {
        const char* digitada;
        const char* guardada; // nullptr: refused
    } casos[] = {{"", ""},          {" ", ""},         {"50", "50"},     {" 60 ", "60"},   {"50,0", "50"},
                 {"50,5", nullptr},  {"50.5", nullptr}, {"100", nullptr}, {"0", nullptr},   {"-50", nullptr},
                 {"abc", nullptr},   {"5e1", nullptr}};
    for (const auto& c : casos) {
        EstadoLinha e;
        e.textos[QStringLiteral("cbFrequencia")] = QString::fromLatin1(c.digitada);
        if (c.guardada) {
            EXPECT_EQ(frequenciaDigitada(e), QLatin1String(c.guardada)) << c.digitada;
            continue;
        }
        try {
            frequenciaDigitada(e);
            ADD_FAILURE() << c.digitada;
        } catch (const EntradaInvalida& erro) {
            EXPECT_EQ(erro.campo, QStringLiteral("cbFrequencia")) << c.digitada;
        }
    }
}

TEST(LinhaManual, CabecalhoValidadoAntesDeGravar)
{
    const struct {
        const char* caso;
        std::function<void(EstadoLinha&)> muda;
        const char* campo; // nullptr: accepted
    } casos[] = {
        {"aceito", [](EstadoLinha&) {}, nullptr},
        {"sem modelo", [](EstadoLinha& e) { e.cab.modelo.clear(); }, "cbModelo"},
        {"sem tamanho", [](EstadoLinha& e) { e.cab.tamanho.clear(); }, "cbTamanho"},
        {"quantidade texto", [](EstadoLinha& e) { e.cab.qtdBombas = QStringLiteral("dois"); }, "eQtd_Bombas"},
        {"quantidade 1,5", [](EstadoLinha& e) { e.cab.qtdBombas = QStringLiteral("1,5"); }, "eQtd_Bombas"},
        {"quantidade 0", [](EstadoLinha& e) { e.cab.qtdBombas = QStringLiteral("0"); }, "eQtd_Bombas"},
        {"alternativa sem referência",
         [](EstadoLinha& e) {
             e.cab.alternativa = true;
             e.cab.refAltern.clear();
         },
         "eLinha_Ref_Altern"},
        {"alternativa de si mesma",
         [](EstadoLinha& e) {
             e.cab.alternativa = true;
             e.cab.refAltern = QStringLiteral("2");
         },
         "eLinha_Ref_Altern"},
        {"alternativa aceita",
         [](EstadoLinha& e) {
             e.cab.alternativa = true;
             e.cab.refAltern = QStringLiteral("1");
         },
         nullptr},
        {"A1 zero", [](EstadoLinha& e) { e.planilha.itens[0].quantidade = 0; }, "plPrecos"},
        // A price sheet that would store a negative price.
        {"desconto de 1 000 %", [](EstadoLinha& e) { e.planilha.itens[0].desconto = 10; }, "plPrecos"},
        {"preço unitário negativo", [](EstadoLinha& e) { e.planilha.arredondamento = -1000000; }, "plPrecos"},
    };
    for (const auto& c : casos) {
        EstadoLinha e = estado();
        c.muda(e);
        if (!c.campo) {
            EXPECT_NO_THROW(validaCabecalho(e)) << c.caso;
            continue;
        }
        try {
            validaCabecalho(e);
            ADD_FAILURE() << c.caso;
        } catch (const EntradaInvalida& erro) {
            EXPECT_EQ(erro.campo, QLatin1String(c.campo)) << c.caso;
        }
    }
}

} // namespace
