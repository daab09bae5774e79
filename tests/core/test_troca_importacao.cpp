// The import of one proposal from the exchange files: which lines become rows, what stops it before
// anything is written (a fuzz over damaged file sets), the overwrite question, and a database that
// refuses a row half-way.
#include "db/Sql.h"
#include "exchange/FormatoTroca.h"
#include "exchange/Troca.h"
#include "pricing/PrecoLinha.h"
#include "proposals/Registro.h"
#include "proposals/Versoes.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"
#include "translation/Dicionario.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>

using namespace vortiga;
using namespace vortiga::troca;

namespace {

void grava(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A PROPOSTA line of 40 values with some positions given.
QByteArray linhaProposta(const char* numero, const char* versao, std::map<int, QByteArray> outros = {})
{
    QList<QByteArray> v(40);
    v[0] = numero;
    v[1] = versao;
    v[18] = "Coment";
    for (const auto& [pos, valor] : outros)
        v[pos - 1] = valor;
    QByteArray l;
    for (int i = 0; i < 40; ++i)
        l += (i ? ";" : "") + v[i];
    return l + "\r\n";
}

QByteArray linhaDe(int valores, std::map<int, QByteArray> dados)
{
    QByteArray l;
    for (int i = 1; i <= valores; ++i)
        l += (i > 1 ? ";" : "") + (dados.count(i) ? dados[i] : QByteArray());
    return l + "\r\n";
}

// Fifteen files numbered 1 for prefix "503": the given lines, the rest empty.
void conjunto(const QString& pasta, const std::map<QString, QByteArray>& conteudos)
{
    for (const TabelaTroca& t : tabelasTroca()) {
        const auto c = conteudos.find(t.tabela);
        grava(QDir(pasta).filePath(t.arquivo(QStringLiteral("503"), 1)), c == conteudos.end() ? QByteArray() : c->second);
    }
}

int contaLinhas(const QSqlDatabase& d, const char* tabela, const QString& numero)
{
    return teste::conta(d, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUM_PROPOSTA = ?").arg(QLatin1String(tabela)),
                        {numero});
}

// Every row of the fifteen tables, as text, table by table in a fixed order: what "unchanged" means.
QStringList estado(const QSqlDatabase& d)
{
    QStringList l;
    for (const TabelaTroca& t : tabelasTroca()) {
        QStringList colunas;
        for (const QString& c : t.colunas)
            if (!c.isEmpty())
                colunas << c;
        QSqlQuery q = db::exec(d, QStringLiteral("SELECT %1 FROM %2").arg(colunas.join(QStringLiteral(", ")), t.tabela));
        QStringList daTabela;
        while (q.next()) {
            QStringList v;
            for (int i = 0; i < colunas.size(); ++i)
                v << (q.value(i).isNull() ? QStringLiteral("<NULL>") : q.value(i).toString());
            daTabela << v.join(QLatin1Char(';'));
        }
        daTabela.sort();
        l << t.tabela << daTabela;
    }
    return l;
}

// The lines of a file (CR LF kept on each).
QList<QByteArray> linhasArquivo(const QString& caminho)
{
    QList<QByteArray> l;
    const QByteArray b = le(caminho);
    qsizetype inicio = 0;
    while (inicio < b.size()) {
        const qsizetype fim = b.indexOf("\r\n", inicio);
        if (fim < 0)
            break;
        l << b.mid(inicio, fim + 2 - inicio);
        inicio = fim + 2;
    }
    return l;
}

// Whether a file of a prefix's set is a complement's or their control list.
bool ehDosComplementos(const QString& arquivo, const QString& prefixo)
{
    return arquivo == arquivoControleComplementos(prefixo) || tabelaDoArquivo(arquivo, prefixo, complementosTroca());
}

// Copies an exported set; without `comControle` as an earlier version wrote it, without the control
// list (nor the complements, which came later); without `comComplementos` as a version that wrote
// the control list but no complements.
void copiaConjunto(const QDir& origem, const QDir& destino, const QString& prefixo, bool comControle = true,
                   bool comComplementos = true)
{
    for (const QString& a : origem.entryList(QDir::Files))
        if ((comControle || a != arquivoControle(prefixo)) &&
            ((comControle && comComplementos) || !ehDosComplementos(a, prefixo))) {
            ASSERT_TRUE(QFile::copy(origem.filePath(a), destino.filePath(a))) << a.toStdString();
        }
}

// A month of the demo with two proposals more at its end: "<prefix>ZZ99998" with 403 scope rows on
// its one line, so that the scope table takes two files, and "<prefix>ZZ99999" with two lines and no
// item rows, the last lines of its month's line file. Returns the prefix.
QString mesComDoisArquivos(const QSqlDatabase& d)
{
    const QString prefixo =
        db::scalar(d, QStringLiteral("SELECT MIN(NUM_PROPOSTA) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA IN "
                                     "(SELECT NUM_PROPOSTA FROM SIMPLES_PCQ)"))
            .toString()
            .left(3);
    db::Transaction t(d);
    for (const char* fim : {"ZZ99998", "ZZ99999"}) {
        const QString n = prefixo + QLatin1String(fim);
        db::exec(d, QStringLiteral("INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, QTD_BOMBAS_PROPOSTA) "
                                   "VALUES (?, '0', 'RE', 2)"),
                 {n});
        for (int linha = 1; linha <= (n.endsWith(QLatin1String("9")) ? 2 : 1); ++linha)
            db::exec(d, QStringLiteral("INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, "
                                       "TIPO_DATASHEET, QTD_BOMBAS) VALUES (?, '0', ?, 'H', 1)"),
                     {n, linha});
    }
    for (int i = 1; i <= 403; ++i)
        db::exec(d, QStringLiteral("INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, LINHA_PROPOSTA, VERSAO_PROPOSTA, "
                                   "TIPO_DATASHEET, ACESSORIO_PARA_BOMBA, DESCRICAO, QUANTIDADE) "
                                   "VALUES (?, 1, '0', 'H', ?, 'Acessório', 1)"),
                 {prefixo + QStringLiteral("ZZ99998"), QStringLiteral("ITEM %1").arg(i, 3, 10, QLatin1Char('0'))});
    t.commit();
    return prefixo;
}

// The proposal number of a file's line.
QString numeroDaLinha(const TabelaTroca& t, const QByteArray& linha)
{
    return QString::fromLatin1(linha.split(';').at(t.posicaoNumero));
}

const QString kNumeroManual = QStringLiteral("905ZZ00001");

// A registered proposal of prefix "905" (alone in it) priced under charges of 2 / 3 / 0 / 3 / 0 %,
// with a manual editor's line 1 priced on charges of its own, 1 / 2 / 2,5 / 0 / 0 % (a pump of
// 20 000: 21 100; the proposal's charges would make it 21 600), and a line 2 of the build-up sheet
// (a pump of 10 000 under the proposal's charges: 10 800).
void propostaComLinhaManual(const QSqlDatabase& d)
{
    db::exec(d, QStringLiteral("INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS, COD_COORDENADOR, MOEDA, "
                               "QUANTIDADE_ITENS, PERCENTO_EMBALAGEM, PERCENTO_FRETE, PERCENTO_ENCARGOS_FINAN, "
                               "PERCENTO_OUTROS, PERCENTO_COMISSAO) VALUES (?, '0', 'RE', '101', 'R$', 2, 0.02, 0.03, 0, "
                               "0.03, 0)"),
             {kNumeroManual});
    db::exec(d, QStringLiteral("INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                               "TIPO_SELECAO, TIPO_LINHA_PROPOSTA, QTD_BOMBAS, VALOR_UNITARIO, VALOR_UNIT_LIN_PROPOSTA, "
                               "VALOR_ARREDONDAMENTO, ENCARGO_EMBALAGEM, ENCARGO_FRETE, ENCARGO_FINANCEIRO, ENCARGO_OUTROS, "
                               "ENCARGO_COMISSAO) VALUES (?, '0', 1, 'H', 'S', 'B', 1, 21100, 21100, 0, 0.01, 0.02, 0.025, 0, "
                               "0)"),
             {kNumeroManual});
    db::exec(d, QStringLiteral("INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, "
                               "TIPO_SELECAO, TIPO_LINHA_PROPOSTA, QTD_BOMBAS, VALOR_UNITARIO, VALOR_UNIT_LIN_PROPOSTA, "
                               "VALOR_ARREDONDAMENTO) VALUES (?, '0', 2, 'H', 'M', 'B', 1, 10800, 10800, 0)"),
             {kNumeroManual});
    for (const auto& [linha, preco] : {std::pair(1, 20000), std::pair(2, 10000)})
        db::exec(d, QStringLiteral("INSERT INTO ACESSORIO_LIN_PROPOSTA (NUM_PROPOSTA, LINHA_PROPOSTA, VERSAO_PROPOSTA, "
                                   "TIPO_DATASHEET, ACESSORIO_PARA_BOMBA, DESCRICAO, QUANTIDADE, VALOR_UNITARIO, FATOR, "
                                   "PERC_DESCONTO) VALUES (?, ?, '0', 'H', 'BOMBA', 'Bomba', 1, ?, 1, 0)"),
                 {kNumeroManual, linha, preco});
}

// The five charges a line keeps, as stored.
QStringList encargosDaLinha(const QSqlDatabase& d, int linha)
{
    const auto r = db::first(d, QStringLiteral("SELECT ENCARGO_EMBALAGEM, ENCARGO_FRETE, ENCARGO_FINANCEIRO, ENCARGO_OUTROS, "
                                               "ENCARGO_COMISSAO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                               "VERSAO_PROPOSTA = '0' AND LINHA_PROPOSTA = ?"),
                             {kNumeroManual, linha});
    QStringList l;
    for (int i = 0; r && i < 5; ++i)
        l << (r->isNull(i) ? QStringLiteral("<NULL>") : QString::number(r->value(i).toDouble(), 'g', 12));
    return l;
}

} // namespace

class TrocaImportacao : public teste::TesteBanco {};

TEST_P(TrocaImportacao, LinhasQueViramRegistros)
{
    if (!bancoDisponivel())
        return;
    const teste::BancoTeste banco(GetParam());
    const QSqlDatabase d = banco.db();
    QTemporaryDir pasta;
    const QString n = QStringLiteral("503ZZ00001");
    conjunto(pasta.path(),
             {{QStringLiteral("PROPOSTA"),
               linhaProposta("503ZZ00002", "0") + linhaProposta("503ZZ00001", "0", {{17, "SP"}, {18, "Santos"}}) +
                   linhaProposta("503ZZ00001", "1", {{17, "RJ"}, {18, "Niter\xF3i"}, {40, "12,5"}}) +
                   linhaProposta("503ZZ00001", "1", {{17, "MG"}, {18, "Belo Horizonte"}, {40, "7,25"}})},
              {QStringLiteral("LINHA_PROPOSTA"), linhaDe(67, {{1, "503ZZ00001"}, {2, "0"}, {3, "1"}, {23, "H"}}) +
                                                      linhaDe(67, {{1, "503ZZ00001"}, {2, "1"}, {3, "1"}, {23, "H"}})},
              {QStringLiteral("SIMPLES_PCQ"), linhaDe(6, {{1, "HID"}, {2, "503ZZ00001"}, {3, "0"}, {4, "1"}, {5, "V"}}) +
                                                   linhaDe(6, {{1, "DES"}, {2, "503ZZ00001"}, {3, "1"}, {4, "1"}})},
              {QStringLiteral("SOBRESSALENTES"),
               linhaDe(12, {{1, "503ZZ00001"}, {2, "1"}, {3, "1"}, {5, "1"}, {12, "1,15"}})}});
    for (const char* t : {"SOBRESSALENTES", "SIMPLES_PCQ", "LINHA_PROPOSTA", "PROPOSTA"})
        db::exec(d, QStringLiteral("DELETE FROM %1 WHERE NUM_PROPOSTA LIKE '503ZZ%'").arg(QLatin1String(t)));

    // Lower case matches nothing; a number absent from the files changes nothing.
    for (const char* ausente : {"503zz00001", "503ZZ00009"}) {
        const ResultadoImportacao r = importa(d, pasta.path(), QString::fromLatin1(ausente), [](const Sobregravacao&) { return true; });
        EXPECT_EQ(r.situacao, ResultadoImportacao::Situacao::NaoEncontrada) << ausente;
    }
    const ResultadoImportacao r = importa(d, pasta.path(), n, [](const Sobregravacao&) { return true; });
    ASSERT_EQ(r.situacao, ResultadoImportacao::Situacao::Importada);
    EXPECT_TRUE(r.semContagem); // files written by hand: no control list
    // Versions "0" and "1" both get their header, the last line of each.
    EXPECT_EQ(contaLinhas(d, "PROPOSTA", n), 2);
    const auto v1 = db::first(d, QStringLiteral("SELECT UF_PROJETO, CIDADE_PROJETO, VALOR_DESCONTO FROM PROPOSTA "
                                                "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '1'"),
                              {n});
    ASSERT_TRUE(v1);
    EXPECT_EQ(v1->value(0).toString(), "MG");
    EXPECT_EQ(v1->value(1).toString(), "Belo Horizonte");
    EXPECT_DOUBLE_EQ(v1->value(2).toDouble(), 7.25);
    EXPECT_EQ(db::scalar(d, QStringLiteral("SELECT CIDADE_PROJETO FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                           "VERSAO_PROPOSTA = '0'"),
                         {n})
                  .toString(),
              "Santos");
    // SIMPLES_* rows keep their type from position 1.
    EXPECT_EQ(teste::conta(d, QStringLiteral("SELECT COUNT(*) FROM SIMPLES_PCQ WHERE NUM_PROPOSTA = ? AND TIPO_TESTE IN "
                                             "('HID', 'DES')"),
                           {n}),
              2);
    EXPECT_DOUBLE_EQ(db::scalar(d, QStringLiteral("SELECT FATOR FROM SOBRESSALENTES WHERE NUM_PROPOSTA = ?"), {n}).toDouble(),
                     1.15);
    ASSERT_EQ(r.tabelas.size(), 15u);
    EXPECT_EQ(r.tabelas[0].linhas, 2);
    EXPECT_EQ(contaLinhas(d, "PROPOSTA", QStringLiteral("503ZZ00002")), 0);

    // Stored already: "No" changes nothing; "Yes" replaces every version.
    db::exec(d, QStringLiteral("UPDATE PROPOSTA SET CIDADE_PROJETO = 'X' WHERE NUM_PROPOSTA = ?"), {n});
    EXPECT_EQ(importa(d, pasta.path(), n, [](const Sobregravacao&) { return false; }).situacao, ResultadoImportacao::Situacao::Cancelada);
    EXPECT_EQ(teste::conta(d, QStringLiteral("SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND CIDADE_PROJETO = 'X'"),
                           {n}),
              2);
    EXPECT_EQ(importa(d, pasta.path(), n, [](const Sobregravacao&) { return true; }).situacao, ResultadoImportacao::Situacao::Importada);
    EXPECT_EQ(teste::conta(d, QStringLiteral("SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND CIDADE_PROJETO = 'X'"),
                           {n}),
              0);
    EXPECT_EQ(contaLinhas(d, "SIMPLES_PCQ", n), 2);

    // Refusals before anything is read.
    EXPECT_EQ(importa(d, pasta.path(), QString(), {}).falha->tipo, FalhaTroca::Tipo::NumeroInvalido);
    EXPECT_EQ(importa(d, pasta.path(), QStringLiteral("5%3"), {}).falha->tipo, FalhaTroca::Tipo::NumeroInvalido);
    const ResultadoImportacao semArquivo = importa(d, pasta.path(), QStringLiteral("504ZZ00001"), {});
    ASSERT_TRUE(semArquivo.falha);
    EXPECT_EQ(semArquivo.falha->tipo, FalhaTroca::Tipo::PrimeiroArquivoAusente);
    EXPECT_TRUE(semArquivo.falha->mensagem().endsWith(QStringLiteral("Proposta_504_1.txt não encontrado.")));
}

TEST_P(TrocaImportacao, BancoQueRecusaNoMeioDeixaTudoComoEstava)
{
    if (!bancoDisponivel())
        return;
    const teste::BancoTeste banco(GetParam());
    const QSqlDatabase d = banco.db();
    const QString numero = db::scalar(d, QStringLiteral("SELECT MIN(NUM_PROPOSTA) FROM SIMPLES_PCQ")).toString();
    QTemporaryDir pasta;
    const ResultadoExportacao e = exporta(d, pasta.path(), numero.left(3));
    ASSERT_TRUE(e.ok());
    auto contagens = [&] {
        QList<int> l;
        for (const TabelaTroca& t : tabelasTroca())
            l << teste::conta(d, QStringLiteral("SELECT COUNT(*) FROM %1").arg(t.tabela));
        return l;
    };
    const QList<int> antes = contagens();
    teste::recusa(banco, QStringLiteral("SIMPLES_PCQ"), QStringLiteral("INSERT"));
    const ResultadoImportacao r = importa(d, pasta.path(), numero, [](const Sobregravacao&) { return true; });
    EXPECT_EQ(r.situacao, ResultadoImportacao::Situacao::Falhou);
    ASSERT_TRUE(r.falha);
    EXPECT_EQ(r.falha->tabela, "SIMPLES_PCQ");
    EXPECT_EQ(contagens(), antes);

    // The delete of what the export wrote, refused at its last table.
    const teste::BancoTeste outro(GetParam(), true, QStringLiteral("outro"));
    auto contagensOutro = [&] {
        QList<int> l;
        for (const TabelaTroca& t : tabelasTroca())
            l << teste::conta(outro.db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(t.tabela));
        return l;
    };
    const QList<int> antesOutro = contagensOutro();
    teste::recusa(outro, QStringLiteral("PROPOSTA"), QStringLiteral("DELETE"));
    const ResultadoExclusao x = excluiExportadas(outro.db(), e);
    EXPECT_FALSE(x.ok());
    EXPECT_EQ(contagensOutro(), antesOutro);
}

TEST_P(TrocaImportacao, ExclusaoApagaSoOQueFoiExportado)
{
    if (!bancoDisponivel())
        return;
    const teste::BancoTeste banco(GetParam());
    const QSqlDatabase d = banco.db();
    const QString numero = db::scalar(d, QStringLiteral("SELECT MIN(NUM_PROPOSTA) FROM SIMPLES_PCQ")).toString();
    const QString prefixo = numero.left(3);
    QTemporaryDir pasta;
    const ResultadoExportacao e = exporta(d, pasta.path(), prefixo);
    ASSERT_TRUE(e.ok());
    ASSERT_FALSE(e.chaves.empty());
    // A proposal of the same prefix added after the export stays.
    db::exec(d, QStringLiteral("INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA) VALUES (?, '0')"),
             {prefixo + QStringLiteral("ZZ99999")});
    const ResultadoExclusao x = excluiExportadas(d, e);
    ASSERT_TRUE(x.ok());
    for (const TabelaTroca& t : tabelasTroca())
        EXPECT_EQ(teste::conta(d, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUM_PROPOSTA LIKE ?").arg(t.tabela),
                               {prefixo + QLatin1Char('%')}),
                  t.tabela == QLatin1String("PROPOSTA") ? 1 : 0)
            << t.tabela.toStdString();
    EXPECT_EQ(x.tabelas.front().tabela, "PERDA_CARGA_COMPONENTES");
    EXPECT_EQ(x.tabelas.back().tabela, "PROPOSTA");
    EXPECT_EQ(x.tabelas.back().linhas, int(e.chaves.size()));
}

// A file set that lost something on the way is refused whole: the file (and the line) named, the
// stored proposal, confirmed for overwrite, left as it was. The set carries no control list here.
TEST_P(TrocaImportacao, ConjuntoQuePerdeuAlgoERecusado)
{
    if (!bancoDisponivel())
        return;
    const teste::BancoTeste banco(GetParam());
    const QSqlDatabase d = banco.db();
    const QString numero =
        db::scalar(d, QStringLiteral("SELECT MIN(NUM_PROPOSTA) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA IN "
                                     "(SELECT NUM_PROPOSTA FROM SIMPLES_PCQ)"))
            .toString();
    ASSERT_FALSE(numero.isEmpty());
    const QString prefixo = numero.left(3);
    QTemporaryDir origem;
    ASSERT_TRUE(exporta(d, origem.path(), prefixo).ok());
    const QDir dirOrigem(origem.path());
    const QString acessorios = tabelaTroca(QStringLiteral("ACESSORIO_LIN_PROPOSTA"))->arquivo(prefixo, 1);
    const QString linhas = tabelaTroca(QStringLiteral("LINHA_PROPOSTA"))->arquivo(prefixo, 1);
    ASSERT_GT(linhasArquivo(dirOrigem.filePath(acessorios)).size(), 1);
    ASSERT_GT(linhasArquivo(dirOrigem.filePath(linhas)).size(), 1);
    const QStringList antes = estado(d);

    struct Caso {
        const char* nome;
        std::function<void(const QDir&)> dano;
        FalhaTroca::Tipo tipo;
        QString arquivo; // empty: any file of an item table
        int linha;       // -1: some line above 0
    };
    const Caso casos[] = {
        {"sem o arquivo de uma tabela", [&](const QDir& p) { QFile::remove(p.filePath(acessorios)); },
         FalhaTroca::Tipo::ArquivoAusente, acessorios, 0},
        {"cortado ao fim de uma linha",
         [&](const QDir& p) { grava(p.filePath(linhas), linhasArquivo(dirOrigem.filePath(linhas)).first()); },
         FalhaTroca::Tipo::ItemSemLinha, QString(), -1},
        {"chave repetida",
         [&](const QDir& p) {
             const QList<QByteArray> l = linhasArquivo(dirOrigem.filePath(acessorios));
             grava(p.filePath(acessorios), le(dirOrigem.filePath(acessorios)) + l.first());
         },
         FalhaTroca::Tipo::ChaveRepetida, acessorios, int(linhasArquivo(dirOrigem.filePath(acessorios)).size()) + 1},
        {"um arquivo seguido de outro sem estar cheio",
         [&](const QDir& p) { grava(p.filePath(tabelaTroca(QStringLiteral("LINHA_PROPOSTA"))->arquivo(prefixo, 2)), {}); },
         FalhaTroca::Tipo::ArquivoIncompleto, linhas, int(linhasArquivo(dirOrigem.filePath(linhas)).size())},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir pasta;
        const QDir dir(pasta.path());
        // A set as an earlier version wrote it, without the control list: these checks are what
        // guards such a set (with the list, its comparison speaks first; see below).
        copiaConjunto(dirOrigem, dir, prefixo, false);
        c.dano(dir);
        const ResultadoImportacao r = importa(d, pasta.path(), numero, [](const Sobregravacao&) { return true; });
        EXPECT_EQ(r.situacao, ResultadoImportacao::Situacao::Falhou);
        ASSERT_TRUE(r.falha);
        EXPECT_EQ(r.falha->tipo, c.tipo) << r.falha->mensagem().toStdString();
        const QString m = r.falha->mensagem();
        if (!c.arquivo.isEmpty()) {
            EXPECT_EQ(r.falha->arquivo, c.arquivo);
        }
        EXPECT_TRUE(m.contains(r.falha->arquivo) && r.falha->arquivo.endsWith(QLatin1String(".txt")))
            << m.toStdString();
        if (c.linha >= 0) {
            EXPECT_EQ(r.falha->linha, c.linha) << m.toStdString();
        } else {
            EXPECT_GT(r.falha->linha, 0) << m.toStdString();
        }
        if (r.falha->linha > 0) {
            EXPECT_TRUE(m.contains(QStringLiteral("linha %1").arg(r.falha->linha))) << m.toStdString();
        }
        EXPECT_EQ(estado(d), antes);
    }
}

// Money in the files is kept within the program's limit: a price beyond 999.999.999.999,99 refuses
// the import before the database is touched, naming the file, the line, the column and the limit.
TEST_P(TrocaImportacao, DinheiroAlemDoLimiteERecusado)
{
    if (!bancoDisponivel())
        return;
    const teste::BancoTeste banco(GetParam());
    const QSqlDatabase d = banco.db();
    const QString numero = db::scalar(d, QStringLiteral("SELECT MIN(NUM_PROPOSTA) FROM ACESSORIO_LIN_PROPOSTA")).toString();
    ASSERT_FALSE(numero.isEmpty());
    const QString prefixo = numero.left(3);
    QTemporaryDir origem;
    ASSERT_TRUE(exporta(d, origem.path(), prefixo).ok());
    const QString acessorios = tabelaTroca(QStringLiteral("ACESSORIO_LIN_PROPOSTA"))->arquivo(prefixo, 1);
    const int coluna = int(tabelaTroca(QStringLiteral("ACESSORIO_LIN_PROPOSTA"))->colunas.indexOf(QStringLiteral("VALOR_UNITARIO")));
    ASSERT_GE(coluna, 0);
    const QStringList antes = estado(d);
    QTemporaryDir pasta;
    const QDir dir(pasta.path());
    copiaConjunto(QDir(origem.path()), dir, prefixo, false);
    QList<QByteArray> linhas = linhasArquivo(dir.filePath(acessorios));
    ASSERT_FALSE(linhas.isEmpty());
    QList<QByteArray> valores = linhas[0].chopped(2).split(';');
    valores[coluna] = "1000000000000";
    linhas[0] = valores.join(';') + "\r\n";
    grava(dir.filePath(acessorios), linhas.join());
    const ResultadoImportacao r = importa(d, pasta.path(), numero, [](const Sobregravacao&) { return true; });
    EXPECT_EQ(r.situacao, ResultadoImportacao::Situacao::Falhou);
    ASSERT_TRUE(r.falha);
    EXPECT_EQ(r.falha->tipo, FalhaTroca::Tipo::ValorAlemDoLimite);
    EXPECT_EQ(r.falha->mensagem(), QStringLiteral("Arquivo %1, linha 1: o valor \"1000000000000\" da coluna VALOR_UNITARIO passa "
                                                  "do maior valor que o programa guarda, 999.999.999.999,99. Nada foi importado.")
                                       .arg(acessorios));
    EXPECT_EQ(estado(d), antes);
}

// The export writes, after the table files, the control list of the prefix: every file written with
// its lines and the SHA-256 of its bytes; a later export of the prefix rewrites it, so no entry of an
// earlier export outlives the file it named.
TEST_P(TrocaImportacao, ExportacaoGravaListaDeControle)
{
    if (!bancoDisponivel())
        return;
    const teste::BancoTeste banco(GetParam());
    const QSqlDatabase d = banco.db();
    const QString prefixo = mesComDoisArquivos(d);
    QTemporaryDir pasta;
    const QDir dir(pasta.path());
    for (const int acessorios : {2, 1}) {
        SCOPED_TRACE(acessorios);
        if (acessorios == 1)
            db::exec(d, QStringLiteral("DELETE FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?"),
                     {prefixo + QStringLiteral("ZZ99998")});
        const ResultadoExportacao e = exporta(d, pasta.path(), prefixo);
        ASSERT_TRUE(e.ok()) << e.falha->mensagem().toStdString();
        const QByteArray bytes = le(dir.filePath(arquivoControle(prefixo)));
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        const LeituraControle lista = leControle(bytes, prefixo);
        ASSERT_EQ(lista.linhaRuim, 0);
        // Every table file in the folder, in export order, and nothing else; lines and files per
        // table as the report gives them; each entry as the file's bytes give it.
        QStringList listados, naPasta;
        for (const EntradaControle& c : lista.entradas) {
            listados << c.arquivo;
            const EntradaControle doArquivo = entradaControle(c.arquivo, le(dir.filePath(c.arquivo)));
            EXPECT_EQ(c.linhas, doArquivo.linhas) << c.arquivo.toStdString();
            EXPECT_EQ(c.resumo, doArquivo.resumo) << c.arquivo.toStdString();
            EXPECT_EQ(c.resumo.size(), 64);
        }
        for (size_t i = 0; i < tabelasTroca().size(); ++i) {
            const TabelaTroca& t = tabelasTroca()[i];
            int linhas = 0;
            for (int n = 1; n <= e.tabelas.at(i).arquivos; ++n) {
                naPasta << t.arquivo(prefixo, n);
                for (const EntradaControle& c : lista.entradas)
                    if (c.arquivo == t.arquivo(prefixo, n))
                        linhas += c.linhas;
            }
            EXPECT_EQ(linhas, e.tabelas.at(i).linhas) << t.tabela.toStdString();
        }
        EXPECT_EQ(listados, naPasta);
        // Beside them the complements' files and their list, which names the tables' list last.
        const LeituraControle complementos = leControle(le(dir.filePath(arquivoControleComplementos(prefixo))), prefixo, true);
        ASSERT_EQ(complementos.linhaRuim, 0);
        ASSERT_EQ(complementos.entradas.size(), complementosTroca().size() + 1);
        EXPECT_EQ(complementos.entradas.back().arquivo, arquivoControle(prefixo));
        EXPECT_EQ(complementos.entradas.back().resumo,
                  entradaControle(arquivoControle(prefixo), bytes).resumo);
        QStringList todos = naPasta;
        todos << arquivoControle(prefixo) << arquivoControleComplementos(prefixo);
        for (const TabelaTroca& t : complementosTroca())
            todos << t.arquivo(prefixo, 1);
        todos.sort();
        EXPECT_EQ(dir.entryList(QDir::Files, QDir::Name), todos);
        const TabelaTroca& escopo = *tabelaTroca(QStringLiteral("ACESSORIO_LIN_PROPOSTA"));
        EXPECT_EQ(listados.contains(escopo.arquivo(prefixo, 2)), acessorios == 2);
        const LeituraTroca leitura = leConjunto(d, pasta.path(), prefixo);
        ASSERT_TRUE(leitura.ok()) << leitura.falha->mensagem().toStdString();
        EXPECT_FALSE(leitura.conjunto.semContagem);
    }
}

// Any table file cut at the end of a line (the first file of a series or the last one) is refused
// by its control list, naming the file, and nothing changes; without the list, such a file read as a
// shorter one and the proposal came in without the rows it lost.
TEST_P(TrocaImportacao, ArquivoCortadoAoFimDeLinhaERecusado)
{
    if (!bancoDisponivel())
        return;
    const teste::BancoTeste banco(GetParam());
    const QSqlDatabase d = banco.db();
    const QString prefixo = mesComDoisArquivos(d);
    QTemporaryDir origem;
    ASSERT_TRUE(exporta(d, origem.path(), prefixo).ok());
    const QDir dirOrigem(origem.path());
    const QStringList antes = estado(d);
    const TabelaTroca& escopo = *tabelaTroca(QStringLiteral("ACESSORIO_LIN_PROPOSTA"));
    const TabelaTroca& linhas = *tabelaTroca(QStringLiteral("LINHA_PROPOSTA"));
    ASSERT_TRUE(QFile::exists(dirOrigem.filePath(escopo.arquivo(prefixo, 2))));
    ASSERT_EQ(numeroDaLinha(linhas, linhasArquivo(dirOrigem.filePath(linhas.arquivo(prefixo, 1))).last()),
              prefixo + QStringLiteral("ZZ99999"));

    // Every file with lines, its last line cut; the last file of the scope series also its last two.
    struct Caso {
        const TabelaTroca* tabela;
        QString arquivo;
        int cortadas;
    };
    std::vector<Caso> casos;
    for (const TabelaTroca& t : tabelasTroca())
        for (int n = 1; QFile::exists(dirOrigem.filePath(t.arquivo(prefixo, n))); ++n)
            if (!linhasArquivo(dirOrigem.filePath(t.arquivo(prefixo, n))).isEmpty())
                casos.push_back({&t, t.arquivo(prefixo, n), 1});
    casos.push_back({&escopo, escopo.arquivo(prefixo, 2), 2});
    ASSERT_GE(casos.size(), 10u);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo.toStdString() + " -" + std::to_string(c.cortadas));
        QTemporaryDir pasta;
        const QDir dir(pasta.path());
        copiaConjunto(dirOrigem, dir, prefixo);
        const QList<QByteArray> l = linhasArquivo(dirOrigem.filePath(c.arquivo));
        const QString numero = numeroDaLinha(*c.tabela, l.last());
        grava(dir.filePath(c.arquivo), l.mid(0, l.size() - c.cortadas).join());
        const ResultadoImportacao r = importa(d, pasta.path(), numero, [](const Sobregravacao&) { return true; });
        EXPECT_EQ(r.situacao, ResultadoImportacao::Situacao::Falhou);
        ASSERT_TRUE(r.falha);
        EXPECT_EQ(r.falha->tipo, FalhaTroca::Tipo::ArquivoAlterado) << r.falha->mensagem().toStdString();
        EXPECT_EQ(r.falha->arquivo, c.arquivo);
        EXPECT_EQ(r.falha->valor.toInt(), l.size() - c.cortadas);
        EXPECT_EQ(r.falha->detalhe.toInt(), l.size());
        const QString m = r.falha->mensagem();
        EXPECT_TRUE(m.contains(c.arquivo) && m.contains(QStringLiteral("tem %1 linhas").arg(l.size() - c.cortadas)))
            << m.toStdString();
        EXPECT_EQ(estado(d), antes);
    }
}

// The control list is checked whole before the files are read: a file it names missing, a table file
// of the prefix it does not name, a file whose bytes changed, a list damaged or cut. Each refuses the
// set, naming the file (and the line of the list), and nothing changes.
TEST_P(TrocaImportacao, ListaDeControleConfereOConjunto)
{
    if (!bancoDisponivel())
        return;
    const teste::BancoTeste banco(GetParam());
    const QSqlDatabase d = banco.db();
    const QString prefixo = mesComDoisArquivos(d);
    const QString numero = prefixo + QStringLiteral("ZZ99998");
    // A line that keeps a charge of its own, so that the complements' file has a line.
    db::exec(d, QStringLiteral("UPDATE LINHA_PROPOSTA SET ENCARGO_EMBALAGEM = 0.01 WHERE NUM_PROPOSTA = ?"),
             {prefixo + QStringLiteral("ZZ99999")});
    QTemporaryDir origem;
    ASSERT_TRUE(exporta(d, origem.path(), prefixo).ok());
    const QDir dirOrigem(origem.path());
    const QStringList antes = estado(d);
    const QString controle = arquivoControle(prefixo);
    const QString listaComplementos = arquivoControleComplementos(prefixo);
    const QString encargos1 = complementosTroca().front().arquivo(prefixo, 1);
    const QList<QByteArray> doisComplementos = linhasArquivo(dirOrigem.filePath(listaComplementos));
    ASSERT_EQ(doisComplementos.size(), 2);
    ASSERT_EQ(linhasArquivo(dirOrigem.filePath(encargos1)).size(), 2);
    const QString escopo2 = tabelaTroca(QStringLiteral("ACESSORIO_LIN_PROPOSTA"))->arquivo(prefixo, 2);
    const QString cabecalhos = tabelaTroca(QStringLiteral("PROPOSTA"))->arquivo(prefixo, 1);
    const QString ultimo = tabelasTroca().back().arquivo(prefixo, 1);
    const QList<QByteArray> lista = linhasArquivo(dirOrigem.filePath(controle));
    ASSERT_EQ(lista.size(), int(tabelasTroca().size()) + 1); // the scope table's two files

    struct Caso {
        const char* nome;
        std::function<void(const QDir&)> dano;
        FalhaTroca::Tipo tipo;
        QString arquivo;
        int linha;
    };
    const Caso casos[] = {
        {"um arquivo listado ausente", [&](const QDir& p) { QFile::remove(p.filePath(escopo2)); },
         FalhaTroca::Tipo::ArquivoAusente, escopo2, 0},
        {"um arquivo acrescentado",
         [&](const QDir& p) { grava(p.filePath(tabelaTroca(QStringLiteral("LINHA_PROPOSTA"))->arquivo(prefixo, 2)), {}); },
         FalhaTroca::Tipo::ArquivoNaoListado, tabelaTroca(QStringLiteral("LINHA_PROPOSTA"))->arquivo(prefixo, 2), 0},
        {"um valor mudado, as linhas iguais",
         [&](const QDir& p) {
             QByteArray b = le(p.filePath(cabecalhos));
             const qsizetype i = b.indexOf(";Coment;");
             ASSERT_GE(i, 0);
             b[i + 1] = 'K';
             grava(p.filePath(cabecalhos), b);
         },
         FalhaTroca::Tipo::ArquivoAlterado, cabecalhos, 0},
        {"a lista com uma contagem ilegível",
         [&](const QDir& p) {
             QList<QByteArray> l = lista;
             QList<QByteArray> campos = l[1].split(';');
             campos[1] = "x";
             l[1] = campos.join(';');
             grava(p.filePath(controle), l.join());
         },
         FalhaTroca::Tipo::ControleIlegivel, controle, 2},
        {"a lista sem CR LF na última linha",
         [&](const QDir& p) { grava(p.filePath(controle), lista.join().chopped(2)); },
         FalhaTroca::Tipo::ControleIlegivel, controle, int(lista.size())},
        {"a lista com um arquivo de outro prefixo",
         [&](const QDir& p) {
             QList<QByteArray> l = lista;
             l[0].replace(prefixo.toLatin1(), "999");
             grava(p.filePath(controle), l.join());
         },
         FalhaTroca::Tipo::ControleIlegivel, controle, 1},
        {"a lista cortada ao fim de uma linha",
         [&](const QDir& p) { grava(p.filePath(controle), lista.mid(0, lista.size() - 1).join()); },
         FalhaTroca::Tipo::ArquivoNaoListado, ultimo, 0},
        // The complements are checked as the tables are, and belong to the tables' set.
        {"um complemento mudado",
         [&](const QDir& p) {
             QByteArray b = le(p.filePath(encargos1));
             b.replace(";0,01;", ";0,02;");
             grava(p.filePath(encargos1), b);
         },
         FalhaTroca::Tipo::ArquivoAlterado, encargos1, 0},
        {"um complemento acrescentado",
         [&](const QDir& p) { grava(p.filePath(complementosTroca().front().arquivo(prefixo, 2)), {}); },
         FalhaTroca::Tipo::ArquivoNaoListado, complementosTroca().front().arquivo(prefixo, 2), 0},
        {"os complementos sem a sua lista", [&](const QDir& p) { QFile::remove(p.filePath(listaComplementos)); },
         FalhaTroca::Tipo::ArquivoNaoListado, encargos1, 0},
        {"a lista dos complementos de outra exportação",
         [&](const QDir& p) {
             QList<QByteArray> l = doisComplementos;
             l[1][l[1].size() - 3] = l[1][l[1].size() - 3] == '0' ? '1' : '0';
             grava(p.filePath(listaComplementos), l.join());
         },
         FalhaTroca::Tipo::ComplementosDeOutroConjunto, listaComplementos, 0},
        {"a lista dos complementos sem a lista das tabelas",
         [&](const QDir& p) { grava(p.filePath(listaComplementos), doisComplementos.mid(0, 1).join()); },
         FalhaTroca::Tipo::ComplementosDeOutroConjunto, listaComplementos, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir pasta;
        const QDir dir(pasta.path());
        copiaConjunto(dirOrigem, dir, prefixo);
        c.dano(dir);
        const ResultadoImportacao r = importa(d, pasta.path(), numero, [](const Sobregravacao&) { return true; });
        EXPECT_EQ(r.situacao, ResultadoImportacao::Situacao::Falhou);
        ASSERT_TRUE(r.falha);
        EXPECT_EQ(r.falha->tipo, c.tipo) << r.falha->mensagem().toStdString();
        EXPECT_EQ(r.falha->arquivo, c.arquivo);
        EXPECT_EQ(r.falha->linha, c.linha);
        const QString m = r.falha->mensagem();
        EXPECT_TRUE(m.contains(c.arquivo)) << m.toStdString();
        if (c.linha > 0) {
            EXPECT_TRUE(m.contains(QStringLiteral("linha %1").arg(c.linha))) << m.toStdString();
        }
        EXPECT_EQ(estado(d), antes);
    }
}

// A set without the control list (written by an earlier version) still imports, and the report says
// that it carried no count; with the list it says nothing of the kind.
TEST_P(TrocaImportacao, ConjuntoSemListaDeControleAindaImporta)
{
    if (!bancoDisponivel())
        return;
    const teste::BancoTeste banco(GetParam());
    const QSqlDatabase d = banco.db();
    const QString prefixo = mesComDoisArquivos(d);
    const QString numero = prefixo + QStringLiteral("ZZ99998");
    QTemporaryDir origem;
    ASSERT_TRUE(exporta(d, origem.path(), prefixo).ok());
    for (const bool comControle : {true, false}) {
        SCOPED_TRACE(comControle);
        QTemporaryDir pasta;
        copiaConjunto(QDir(origem.path()), QDir(pasta.path()), prefixo, comControle);
        db::exec(d, QStringLiteral("DELETE FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ?"), {numero});
        const ResultadoImportacao r = importa(d, pasta.path(), numero, [](const Sobregravacao&) { return true; });
        ASSERT_EQ(r.situacao, ResultadoImportacao::Situacao::Importada)
            << (r.falha ? r.falha->mensagem().toStdString() : std::string());
        EXPECT_EQ(r.semContagem, !comControle);
        EXPECT_EQ(contaLinhas(d, "ACESSORIO_LIN_PROPOSTA", numero), 403);
        const ResultadoImportacao ausente =
            importa(d, pasta.path(), prefixo + QStringLiteral("ZZ00000"), [](const Sobregravacao&) { return true; });
        EXPECT_EQ(ausente.situacao, ResultadoImportacao::Situacao::NaoEncontrada);
        EXPECT_EQ(ausente.semContagem, !comControle);
    }
}

// The delete after an export removes what was written, or nothing: a version that changed since
// (a line added by another workstation, a value changed) stops it, named.
TEST_P(TrocaImportacao, ExclusaoRecusaVersaoAlteradaDepoisDaExportacao)
{
    if (!bancoDisponivel())
        return;
    const teste::BancoTeste banco(GetParam());
    const QSqlDatabase d = banco.db();
    const QString numero = db::scalar(d, QStringLiteral("SELECT MIN(NUM_PROPOSTA) FROM ACESSORIO_LIN_PROPOSTA")).toString();
    const QString versao = db::scalar(d, QStringLiteral("SELECT MIN(VERSAO_PROPOSTA) FROM ACESSORIO_LIN_PROPOSTA WHERE "
                                                        "NUM_PROPOSTA = ?"),
                                      {numero})
                               .toString();
    const QString prefixo = numero.left(3);
    QTemporaryDir pasta;
    const ResultadoExportacao e = exporta(d, pasta.path(), prefixo);
    ASSERT_TRUE(e.ok());
    const QVariant cidade = db::scalar(
        d, QStringLiteral("SELECT CIDADE_PROJETO FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
        {numero, versao});
    struct Caso {
        const char* nome;
        const char* muda;
        const char* desfaz;
    };
    const Caso casos[] = {
        {"linha acrescentada",
         "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, QTD_BOMBAS) "
         "VALUES (?, ?, 99, 'H', 1)",
         "DELETE FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = 99"},
        {"valor alterado", "UPDATE PROPOSTA SET CIDADE_PROJETO = 'ALTERADA' WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
         nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db::exec(d, QString::fromLatin1(c.muda), {numero, versao});
        const QStringList antes = estado(d);
        const ResultadoExclusao x = excluiExportadas(d, e);
        ASSERT_FALSE(x.ok());
        EXPECT_EQ(x.falha->tipo, FalhaTroca::Tipo::VersaoAlterada);
        EXPECT_TRUE(x.falha->mensagem().contains(numero + QStringLiteral(" / ") + versao))
            << x.falha->mensagem().toStdString();
        EXPECT_EQ(estado(d), antes);
        if (c.desfaz)
            db::exec(d, QString::fromLatin1(c.desfaz), {numero, versao});
        else
            db::exec(d,
                     QStringLiteral("UPDATE PROPOSTA SET CIDADE_PROJETO = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?"),
                     {cidade, numero, versao});
    }
    // Back as exported: the delete goes through.
    const ResultadoExclusao x = excluiExportadas(d, e);
    ASSERT_TRUE(x.ok()) << x.falha->mensagem().toStdString();
    EXPECT_EQ(contaLinhas(d, "PROPOSTA", numero), 0);
    EXPECT_EQ(contaLinhas(d, "ACESSORIO_LIN_PROPOSTA", numero), 0);
}

// The overwrite question names what the overwrite deletes: every version stored here, those the
// files do not bring back with their lines, and the stored values of the columns the files do not
// carry. "Não" changes nothing; a proposal changed after the question is not overwritten; "Sim"
// replaces every version.
TEST_P(TrocaImportacao, SobregravarNomeiaOQueExclui)
{
    if (!bancoDisponivel())
        return;
    const teste::BancoTeste banco(GetParam());
    const QSqlDatabase d = banco.db();
    // A demo proposal of versions 0 and 1, with lines in both.
    const QString numero = db::scalar(d, QStringLiteral("SELECT MIN(NUM_PROPOSTA) FROM LINHA_PROPOSTA WHERE "
                                                        "VERSAO_PROPOSTA = '1' AND NUM_PROPOSTA IN (SELECT NUM_PROPOSTA "
                                                        "FROM PROPOSTA GROUP BY NUM_PROPOSTA HAVING COUNT(*) = 2)"))
                               .toString();
    ASSERT_FALSE(numero.isEmpty());
    QTemporaryDir pasta;
    ASSERT_TRUE(exporta(d, pasta.path(), numero.left(3)).ok());
    // Here, after the export: a version 2 of this installation's own with 4 lines, and comments and
    // line dates, which the files do not carry.
    db::exec(d, QStringLiteral("INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA) VALUES (?, '2')"), {numero});
    for (int linha = 1; linha <= 4; ++linha)
        db::exec(d, QStringLiteral("INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA) "
                                   "VALUES (?, '2', ?)"),
                 {numero, linha});
    db::exec(d, QStringLiteral("UPDATE PROPOSTA SET COMENTARIOS_PROPOSTA = 'Cliente pede prazo' WHERE NUM_PROPOSTA = ? "
                               "AND VERSAO_PROPOSTA <> '2'"),
             {numero});
    db::exec(d, QStringLiteral("UPDATE LINHA_PROPOSTA SET DATA_LINHA = ? WHERE NUM_PROPOSTA = ?"),
             {QDate(2024, 5, 2), numero});
    const int linhasTrazidas = teste::conta(
        d, QStringLiteral("SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA <> '2'"), {numero});
    const QStringList antes = estado(d);

    std::optional<Sobregravacao> perguntada;
    EXPECT_EQ(importa(d, pasta.path(), numero,
                      [&](const Sobregravacao& s) {
                          perguntada = s;
                          return false;
                      })
                  .situacao,
              ResultadoImportacao::Situacao::Cancelada);
    EXPECT_EQ(estado(d), antes);
    ASSERT_TRUE(perguntada);
    EXPECT_EQ(perguntada->guardadas, QStringList({"0", "1", "2"}));
    EXPECT_EQ(perguntada->trazidas, QStringList({"0", "1"}));
    EXPECT_EQ(perguntada->perdidas, (std::vector<std::pair<QString, int>>{{QStringLiteral("2"), 4}}));
    const auto vazia = [&](const char* coluna) {
        for (const auto& [c, n] : perguntada->vazias)
            if (c == QLatin1String(coluna))
                return n;
        return 0;
    };
    EXPECT_EQ(vazia("PROPOSTA.COMENTARIOS_PROPOSTA"), 2);
    EXPECT_EQ(vazia("LINHA_PROPOSTA.DATA_LINHA"), linhasTrazidas);
    const QString texto = perguntada->pergunta().texto();
    for (const QString& parte : {QStringLiteral("Proposta já existe. Sobregravar ?"),
                                 QStringLiteral("Serão excluídas as versões 0, 1 e 2 da proposta ") + numero,
                                 QStringLiteral("gravadas as versões 0 e 1 dos arquivos"),
                                 QStringLiteral("não trazem de volta a versão 2 (4 linhas)"),
                                 QStringLiteral("PROPOSTA.COMENTARIOS_PROPOSTA (2 registros)"),
                                 QStringLiteral("LINHA_PROPOSTA.DATA_LINHA (%1 registros)").arg(linhasTrazidas)})
        EXPECT_TRUE(texto.contains(parte)) << parte.toStdString() << "\n" << texto.toStdString();
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Proposta já existe. Sobregravar ?")));

    // Another workstation adds a version after the question: nothing is overwritten.
    const ResultadoImportacao mudou = importa(d, pasta.path(), numero, [&](const Sobregravacao&) {
        db::exec(d, QStringLiteral("INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA) VALUES (?, '3')"), {numero});
        return true;
    });
    ASSERT_TRUE(mudou.falha);
    EXPECT_EQ(mudou.falha->tipo, FalhaTroca::Tipo::SobregravacaoAlterada);
    EXPECT_TRUE(mudou.falha->mensagem().contains(numero)) << mudou.falha->mensagem().toStdString();
    db::exec(d, QStringLiteral("DELETE FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '3'"), {numero});
    EXPECT_EQ(estado(d), antes);

    // "Sim": every stored version goes; the files' come back without what they do not carry.
    ASSERT_EQ(importa(d, pasta.path(), numero, [](const Sobregravacao&) { return true; }).situacao,
              ResultadoImportacao::Situacao::Importada);
    EXPECT_EQ(contaLinhas(d, "PROPOSTA", numero), 2);
    EXPECT_EQ(contaLinhas(d, "LINHA_PROPOSTA", numero), linhasTrazidas);
    EXPECT_EQ(teste::conta(d, QStringLiteral("SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                             "DATA_LINHA IS NOT NULL"),
                           {numero}),
              0);
    EXPECT_EQ(teste::conta(d, QStringLiteral("SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                             "COMENTARIOS_PROPOSTA IS NOT NULL"),
                           {numero}),
              0);
}

// Every stored row of a number in the fifteen tables, every column, as text: what the overwrite
// question read and "Sim" must find unchanged.
QStringList guardado(const QSqlDatabase& d, const QString& numero)
{
    QStringList l;
    for (const TabelaTroca& t : tabelasTroca()) {
        QSqlQuery q = db::exec(d, QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ?").arg(t.tabela), {numero});
        QStringList daTabela;
        while (q.next()) {
            QStringList v;
            for (int i = 0; i < q.record().count(); ++i)
                v << q.record().fieldName(i) + QLatin1Char('=') +
                         (q.value(i).isNull() ? QStringLiteral("<NULL>") : q.value(i).toString());
            daTabela << v.join(QLatin1Char(';'));
        }
        daTabela.sort();
        l << t.tabela << daTabela;
    }
    return l;
}

// A change of the stored proposal between the question and "Sim", in any of its tables and columns
// (those the files do not carry too), stops the import: nothing is written, the change stays.
TEST_P(TrocaImportacao, SobregravarRecusaQualquerMudancaDuranteAPergunta)
{
    if (!bancoDisponivel())
        return;
    const teste::BancoTeste banco(GetParam());
    const QSqlDatabase d = banco.db();
    // A demo proposal of versions 0 and 1 whose version 1 has lines and horizontal rows.
    const QString numero =
        db::scalar(d, QStringLiteral("SELECT MIN(NUM_PROPOSTA) FROM HORIZONTAL WHERE VERSAO_PROPOSTA = '1' AND "
                                     "NUM_PROPOSTA IN (SELECT NUM_PROPOSTA FROM PROPOSTA GROUP BY NUM_PROPOSTA "
                                     "HAVING COUNT(*) = 2)"))
            .toString();
    ASSERT_FALSE(numero.isEmpty());
    QTemporaryDir pasta;
    ASSERT_TRUE(exporta(d, pasta.path(), numero.left(3)).ok());
    db::exec(d, QStringLiteral("UPDATE PROPOSTA SET COMENTARIOS_PROPOSTA = 'Cliente pede prazo' WHERE NUM_PROPOSTA = ?"),
             {numero});

    const struct {
        const char* nome;
        const char* muda;
    } casos[] = {
        {"header column", "UPDATE PROPOSTA SET NOME_PROJETO = 'Mudado durante a pergunta' WHERE NUM_PROPOSTA = ? "
                          "AND VERSAO_PROPOSTA = '1'"},
        {"line column", "UPDATE LINHA_PROPOSTA SET TAG = 'X-999' WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '1' "
                        "AND LINHA_PROPOSTA = 1"},
        {"item table column", "UPDATE HORIZONTAL SET PINTURA = 'Z' WHERE NUM_PROPOSTA = ? AND "
                              "VERSAO_PROPOSTA = '1'"},
        {"item row removed", "DELETE FROM HORIZONTAL WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '1' AND "
                             "LINHA_PROPOSTA = 1"},
        {"column the files do not carry", "UPDATE PROPOSTA SET COMENTARIOS_PROPOSTA = 'Prazo aceito' WHERE "
                                          "NUM_PROPOSTA = ?"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QStringList mudado;
        const ResultadoImportacao r = importa(d, pasta.path(), numero, [&](const Sobregravacao&) {
            db::exec(d, QString::fromLatin1(c.muda), {numero});
            mudado = guardado(d, numero);
            return true;
        });
        EXPECT_EQ(r.situacao, ResultadoImportacao::Situacao::Falhou);
        ASSERT_TRUE(r.falha);
        EXPECT_EQ(r.falha->tipo, FalhaTroca::Tipo::SobregravacaoAlterada);
        EXPECT_TRUE(r.falha->mensagem().contains(numero)) << r.falha->mensagem().toStdString();
        EXPECT_EQ(guardado(d, numero), mudado);
    }
    // Unchanged since the question: "Sim" overwrites.
    EXPECT_EQ(importa(d, pasta.path(), numero, [](const Sobregravacao&) { return true; }).situacao,
              ResultadoImportacao::Situacao::Importada);
    EXPECT_EQ(db::scalar(d, QStringLiteral("SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND NOME_PROJETO = "
                                           "'Mudado durante a pergunta'"),
                         {numero})
                  .toInt(),
              0);
}

// The files carry no client nor contact: the import names those its versions name that the database
// lacks, and only those.
TEST_P(TrocaImportacao, NomeiaClientesEContatosQueOBancoNaoTem)
{
    if (!bancoDisponivel())
        return;
    const teste::BancoTeste banco(GetParam());
    const QSqlDatabase d = banco.db();
    const QString numero =
        db::scalar(d, QStringLiteral("SELECT MIN(P.NUM_PROPOSTA) FROM PROPOSTA P WHERE EXISTS (SELECT 1 FROM CONTATO C "
                                     "WHERE C.NOME_FANTASIA = P.NOME_FANTASIA AND C.CONTATO = P.CONTATO AND "
                                     "C.DEPTO = P.DEPTO)"))
            .toString();
    ASSERT_FALSE(numero.isEmpty());
    const auto campo = [&](const char* coluna) {
        return db::scalar(d, QStringLiteral("SELECT %1 FROM PROPOSTA WHERE NUM_PROPOSTA = ? ORDER BY VERSAO_PROPOSTA")
                                 .arg(QLatin1String(coluna)),
                          {numero})
            .toString()
            .trimmed();
    };
    const QString cliente = campo("NOME_FANTASIA"), contato = campo("CONTATO"), depto = campo("DEPTO");
    QTemporaryDir pasta;
    ASSERT_TRUE(exporta(d, pasta.path(), numero.left(3)).ok());
    const auto sim = [](const Sobregravacao&) { return true; };

    // Everything registered: nothing named.
    ResultadoImportacao r = importa(d, pasta.path(), numero, sim);
    ASSERT_EQ(r.situacao, ResultadoImportacao::Situacao::Importada);
    EXPECT_TRUE(r.clientesAusentes.isEmpty()) << r.clientesAusentes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(r.contatosAusentes.isEmpty()) << r.contatosAusentes.join(QLatin1Char('|')).toStdString();

    // The contact gone: it is named with its department and client.
    db::exec(d, QStringLiteral("DELETE FROM CONTATO WHERE NOME_FANTASIA = ? AND CONTATO = ? AND DEPTO = ?"),
             {cliente, contato, depto});
    r = importa(d, pasta.path(), numero, sim);
    ASSERT_EQ(r.situacao, ResultadoImportacao::Situacao::Importada);
    EXPECT_TRUE(r.clientesAusentes.isEmpty());
    EXPECT_TRUE(r.contatosAusentes.contains(contato + QStringLiteral(" (") + depto + QStringLiteral("), ") + cliente))
        << r.contatosAusentes.join(QLatin1Char('|')).toStdString();

    // The client gone too: both named, once each, and the proposal is written all the same.
    db::exec(d, QStringLiteral("DELETE FROM CONTATO WHERE NOME_FANTASIA = ?"), {cliente});
    db::exec(d, QStringLiteral("DELETE FROM CLIENTES WHERE NOME_FANTASIA = ?"), {cliente});
    r = importa(d, pasta.path(), numero, sim);
    ASSERT_EQ(r.situacao, ResultadoImportacao::Situacao::Importada);
    EXPECT_EQ(r.clientesAusentes, QStringList{cliente});
    EXPECT_EQ(r.contatosAusentes.count(contato + QStringLiteral(" (") + depto + QStringLiteral("), ") + cliente), 1);
    EXPECT_GT(contaLinhas(d, "PROPOSTA", numero), 0);
}

// The logins' scratch project is never exported, deleted nor imported, whatever prefix selects it.
TEST_P(TrocaImportacao, ProjetoDosUsuariosNuncaTocado)
{
    if (!bancoDisponivel())
        return;
    const teste::BancoTeste banco(GetParam());
    const QSqlDatabase d = banco.db();
    const QString projeto = QStringLiteral("PROJETISTA");
    for (auto it = tabelasTroca().rbegin(); it != tabelasTroca().rend(); ++it)
        db::exec(d, QStringLiteral("DELETE FROM %1 WHERE NUM_PROPOSTA = ?").arg(it->tabela), {projeto});
    for (const char* v : {"0", "1"}) {
        db::exec(d, QStringLiteral("INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS) VALUES (?, ?, 'RE')"),
                 {projeto, v});
        db::exec(d, QStringLiteral("INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, "
                                   "TIPO_DATASHEET, QTD_BOMBAS) VALUES (?, ?, 1, 'H', 1)"),
                 {projeto, v});
    }
    // A proposal of the same prefix goes as any other.
    db::exec(d, QStringLiteral("INSERT INTO PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, STATUS) VALUES ('PR1ZZ00001', '0', 'RE')"));
    auto doProjeto = [&] {
        QList<int> l;
        for (const TabelaTroca& t : tabelasTroca())
            l << teste::conta(d, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NUM_PROPOSTA = ?").arg(t.tabela), {projeto});
        return l;
    };
    const QList<int> antes = doProjeto();
    for (const char* prefixo : {"P", "PR", "PRO"}) {
        SCOPED_TRACE(prefixo);
        QTemporaryDir pasta;
        const ResultadoExportacao e = exporta(d, pasta.path(), QString::fromLatin1(prefixo));
        ASSERT_TRUE(e.ok()) << e.falha->mensagem().toStdString();
        for (const propostas::Chave& k : e.chaves)
            EXPECT_NE(k.numero, projeto);
        for (const QString& a : QDir(pasta.path()).entryList(QDir::Files))
            EXPECT_FALSE(le(QDir(pasta.path()).filePath(a)).contains("PROJETISTA")) << a.toStdString();
        const ResultadoExclusao x = excluiExportadas(d, e);
        ASSERT_TRUE(x.ok()) << x.falha->mensagem().toStdString();
        EXPECT_EQ(doProjeto(), antes);
    }
    EXPECT_EQ(contaLinhas(d, "PROPOSTA", QStringLiteral("PR1ZZ00001")), 0);

    // Asked by its number, the import refuses it before reading any file.
    QTemporaryDir pasta;
    const ResultadoImportacao r = importa(d, pasta.path(), projeto, [](const Sobregravacao&) { return true; });
    ASSERT_TRUE(r.falha);
    EXPECT_EQ(r.falha->tipo, FalhaTroca::Tipo::ProjetoDoUsuario);
    EXPECT_EQ(doProjeto(), antes);
}

// Numbers imported above a division's counter do not stop the next enquiry of that division:
// the registration passes over them.
TEST_P(TrocaImportacao, RegistroDepoisDeImportarNumerosAcimaDoContador)
{
    if (!bancoDisponivel())
        return;
    const teste::BancoTeste banco(GetParam());
    const QSqlDatabase d = banco.db();
    db::exec(d, QStringLiteral("DELETE FROM DIV_VENDAS WHERE ANO = 2015 AND COD_DIV_VENDAS = 'SE'"));
    db::exec(d, QStringLiteral("INSERT INTO DIV_VENDAS (ANO, COD_DIV_VENDAS, DIV_VENDAS, INICIO_NUM_PROPOSTA, "
                               "ULTIMO_NUM_PROPOSTA) VALUES (2015, 'SE', 'DIVISAO SUDESTE', 1, 7)"));
    db::exec(d, QStringLiteral("DELETE FROM PROPOSTA WHERE NUM_PROPOSTA LIKE '503SE%'"));
    QTemporaryDir pasta;
    conjunto(pasta.path(), {{QStringLiteral("PROPOSTA"), linhaProposta("503SE00007", "0") + linhaProposta("503SE00008", "0")}});
    for (const char* n : {"503SE00007", "503SE00008"})
        ASSERT_EQ(importa(d, pasta.path(), QString::fromLatin1(n), [](const Sobregravacao&) { return true; }).situacao,
                  ResultadoImportacao::Situacao::Importada);

    propostas::Consulta c;
    c.nomeFantasia = QStringLiteral("CLIENTE NOVO");
    c.razaoSocial = QStringLiteral("Cliente Novo Ltda.");
    c.endereco1 = QStringLiteral("Rua A, 10");
    c.municipio = QStringLiteral("Campinas");
    c.cep = QStringLiteral("13000-000");
    c.uf = QStringLiteral("SP");
    c.pais = QStringLiteral("BRASIL");
    c.contato = QStringLiteral("ANA SOUZA");
    c.depto = QStringLiteral("COMPRAS");
    c.ufProjeto = QStringLiteral("SP");
    c.moeda = QStringLiteral("R$");
    c.padraoUnitario = QStringLiteral("SI");
    c.dataVencimento = QStringLiteral("31/12/30");
    c.quantidadeItens = QStringLiteral("3");
    c.codCoordenador = QStringLiteral("101");
    c.codOrcamentista = QStringLiteral("1011");
    EXPECT_EQ(propostas::registraConsulta(d, c, QDate(2015, 3, 10)), "503SE00009");
    EXPECT_EQ(teste::conta(d, QStringLiteral("SELECT ULTIMO_NUM_PROPOSTA FROM DIV_VENDAS WHERE ANO = 2015 AND "
                                             "COD_DIV_VENDAS = 'SE'")),
              10);
    EXPECT_EQ(contaLinhas(d, "PROPOSTA", QStringLiteral("503SE00007")), 1);
}

// A manual line priced on charges of its own travels with them, from either database into either:
// the build-up sheet and every editor then price it as it was (21 100), and the import has nothing
// to say of its prices. A set of an earlier version, which carries no complements, still imports:
// the line comes without its charges and the import names it and the price the sheet will give it
// (21 600); its overwrite question names the charges among the columns that come back empty. On the
// server's run both directions between the databases; on the embedded database's, within it.
TEST_P(TrocaImportacao, EncargosDaLinhaViajamEntreOsBancos)
{
    if (!bancoDisponivel())
        return;
    std::vector<std::pair<std::string, std::string>> caminhos{{GetParam(), GetParam()}};
    if (GetParam() == "postgres")
        caminhos = {{"postgres", "sqlite"}, {"sqlite", "postgres"}};
    const auto sim = [](const Sobregravacao&) { return true; };
    for (const auto& [de, para] : caminhos) {
        SCOPED_TRACE(de + " -> " + para);
        const teste::BancoTeste origem(de, true, QStringLiteral("origem"));
        const teste::BancoTeste destino(para, true, QStringLiteral("destino"));
        propostaComLinhaManual(origem.db());
        const QStringList proprios = encargosDaLinha(origem.db(), 1);
        ASSERT_EQ(proprios, QStringList({"0.01", "0.02", "0.025", "0", "0"}));
        QTemporaryDir pasta;
        const ResultadoExportacao e = exporta(origem.db(), pasta.path(), QStringLiteral("905"));
        ASSERT_TRUE(e.ok()) << e.falha->mensagem().toStdString();
        // The charges in their own file, one line per line that keeps some.
        EXPECT_EQ(le(QDir(pasta.path()).filePath(complementosTroca().front().arquivo(QStringLiteral("905"), 1))),
                  QByteArray("905ZZ00001;0;1;0,01;0,02;0,025;0;0\r\n"));

        ResultadoImportacao r = importa(destino.db(), pasta.path(), kNumeroManual, sim);
        ASSERT_EQ(r.situacao, ResultadoImportacao::Situacao::Importada)
            << (r.falha ? r.falha->mensagem().toStdString() : std::string());
        EXPECT_EQ(encargosDaLinha(destino.db(), 1), proprios);
        EXPECT_EQ(encargosDaLinha(destino.db(), 2), QStringList(5, QStringLiteral("<NULL>")));
        const precos::EncargosLinha encargos = precos::leEncargosDaLinha(destino.db(), kNumeroManual, QStringLiteral("0"), 1);
        EXPECT_TRUE(encargos.proprios);
        EXPECT_EQ(encargos.regra, precos::RegraPreco::Editor);
        for (int linha : {1, 2}) {
            const auto p = precos::precoDasLinhasGuardadas(destino.db(), kNumeroManual, QStringLiteral("0"), linha);
            ASSERT_TRUE(p);
            EXPECT_EQ(p->total, Decimal(linha == 1 ? 21100 : 10800)) << linha;
        }
        EXPECT_TRUE(r.semEncargosProprios.empty());
        EXPECT_TRUE(r.outroPreco.empty());
        EXPECT_FALSE(r.avisoPrecos());
        // Overwritten by the same set: the charges are no column that comes back empty.
        std::optional<Sobregravacao> perguntada;
        r = importa(destino.db(), pasta.path(), kNumeroManual, [&](const Sobregravacao& s) {
            perguntada = s;
            return true;
        });
        ASSERT_EQ(r.situacao, ResultadoImportacao::Situacao::Importada);
        ASSERT_TRUE(perguntada);
        EXPECT_FALSE(perguntada->pergunta().texto().contains(QStringLiteral("ENCARGO"))) << perguntada->pergunta().texto().toStdString();
        EXPECT_EQ(encargosDaLinha(destino.db(), 1), proprios);

        // The set as an earlier version wrote it: tables and their control list, no complements.
        QTemporaryDir antiga;
        copiaConjunto(QDir(pasta.path()), QDir(antiga.path()), QStringLiteral("905"), true, false);
        perguntada.reset();
        r = importa(destino.db(), antiga.path(), kNumeroManual, [&](const Sobregravacao& s) {
            perguntada = s;
            return true;
        });
        ASSERT_EQ(r.situacao, ResultadoImportacao::Situacao::Importada)
            << (r.falha ? r.falha->mensagem().toStdString() : std::string());
        ASSERT_TRUE(perguntada);
        EXPECT_TRUE(perguntada->pergunta().texto().contains(QStringLiteral("LINHA_PROPOSTA.ENCARGO_EMBALAGEM (1 registro)")))
            << perguntada->pergunta().texto().toStdString();
        EXPECT_EQ(encargosDaLinha(destino.db(), 1), QStringList(5, QStringLiteral("<NULL>")));
        EXPECT_EQ(r.semEncargosProprios, std::vector<LinhaImportada>({{QStringLiteral("0"), 1}}));
        ASSERT_EQ(r.outroPreco.size(), 1u);
        EXPECT_EQ(r.outroPreco[0].linha, (LinhaImportada{QStringLiteral("0"), 1}));
        EXPECT_DOUBLE_EQ(r.outroPreco[0].guardado.toDouble(), 21100.0);
        EXPECT_EQ(r.outroPreco[0].planilha, Decimal(21600));
        ASSERT_TRUE(r.avisoPrecos());
        EXPECT_EQ(r.avisoPrecos()->texto(),
                  QStringLiteral("Os arquivos não trazem os percentuais próprios das linhas de proposta manual (foram "
                                 "exportados por uma versão anterior), que ficam com os percentuais da proposta: item 1 "
                                 "(versão 0). A Composição de Preços dará a este item outro preço que o gravado: item 1 "
                                 "(versão 0): gravado 21.100,00, pela planilha 21.600,00."));
    }
}

INSTANTIATE_TEST_SUITE_P(Bancos, TrocaImportacao, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

// Every message of the exchange, and of the copy of items, reads in the interface's language: each
// pattern and each word it is made of has its row in Spanish and in English, looked up before the
// values are filled in (a text built first and looked up whole finds no row and stays Portuguese).
TEST(TrocaMensagens, CadaMensagemNosTresIdiomas)
{
    std::vector<Mensagem> mensagens;
    for (int t = 0; t <= int(FalhaTroca::Tipo::SemDireito); ++t)
        for (const bool variante : {false, true}) {
            FalhaTroca f;
            f.tipo = FalhaTroca::Tipo(t);
            f.arquivo = QStringLiteral("Linha_Proposta_503_1.txt");
            f.linha = 3;
            f.tabela = variante ? QStringLiteral("LINHA_PROPOSTA") : QString();
            f.coluna = QStringLiteral("QTD_BOMBAS");
            f.proposta = QStringLiteral("503ZZ00001 / 0");
            f.valor = QStringLiteral("7");
            f.detalhe = variante ? QStringLiteral("7") : QStringLiteral("9");
            f.origemArquivo = QStringLiteral("Linha_Proposta_503_1.txt");
            f.origemLinha = 1;
            f.avisoBanco = Mensagem("Esta operação coincidiu com a de outro usuário sobre os mesmos dados e foi desfeita: nada dela "
                                     "foi gravado. Repita a operação.");
            mensagens.push_back(f.aviso());
        }
    for (const int guardadas : {1, 3})
        for (const int trazidas : {1, 2})
            for (const int perdidas : {0, 1, 2}) {
                Sobregravacao s;
                s.numero = QStringLiteral("503ZZ00001");
                for (int v = 0; v < guardadas; ++v)
                    s.guardadas << QString::number(v);
                for (int v = 0; v < trazidas; ++v)
                    s.trazidas << QString::number(v);
                for (int v = 0; v < perdidas; ++v)
                    s.perdidas.emplace_back(QString::number(v + 5), v + 1);
                if (perdidas > 0)
                    s.vazias = {{QStringLiteral("PROPOSTA.COMENTARIOS_PROPOSTA"), 1},
                                {QStringLiteral("LINHA_PROPOSTA.DATA_LINHA"), perdidas}};
                mensagens.push_back(s.pergunta());
            }
    for (const int n : {1, 2}) {
        ResultadoImportacao r;
        for (int i = 1; i <= n; ++i) {
            r.semEncargosProprios.push_back({QStringLiteral("0"), i});
            r.outroPreco.push_back({{QStringLiteral("0"), i}, QVariant(21100.0), Decimal(21600)});
        }
        mensagens.push_back(*r.avisoPrecos());
        std::vector<propostas::PrecoMantido> mantidos;
        for (int i = 1; i <= n; ++i) {
            mantidos.push_back({i, QVariant(9870.0), false});
            mantidos.push_back({i + 10, QVariant(6400.0), true});
        }
        mensagens.push_back(*propostas::avisoPrecosMantidos(mantidos));
        propostas::CopiaFeita feita;
        feita.linhas = n;
        feita.reprecificadas = std::vector<int>(size_t(n), 1);
        feita.mantidos = mantidos;
        feita.encargosDiferentes = true;
        mensagens.push_back(propostas::conclusaoDaCopia({QStringLiteral("612SE00010"), QStringLiteral("0")},
                                                        {QStringLiteral("612SE00018"), QStringLiteral("0")}, feita));
    }
    const auto dicionario = Dicionario::doPrograma();
    const auto temLetra = [](const QString& t) {
        return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); });
    };
    for (const quint8 idioma : {Espanhol, Ingles}) {
        SCOPED_TRACE(int(idioma));
        ConsultasDicionario consultas;
        QStringList textos;
        for (const Mensagem& m : mensagens)
            textos << m.texto([&](const QString& t) { return dicionario->traduz(t, idioma); });
        for (const ConsultasDicionario::Consulta& c : consultas.consultas())
            if (temLetra(c.texto)) {
                EXPECT_EQ(c.resultado, ConsultasDicionario::Resultado::Traduzido) << c.texto.toStdString();
            }
        EXPECT_GT(consultas.consultas().size(), mensagens.size());
        for (const QString& t : textos)
            EXPECT_FALSE(t.contains(QStringLiteral(" e ")) && idioma == Ingles) << t.toStdString();
    }
    // The question that was Portuguese in the English interface.
    Sobregravacao s;
    s.numero = QStringLiteral("503ZZ00001");
    s.guardadas = s.trazidas = QStringList{QStringLiteral("0")};
    EXPECT_EQ(s.pergunta().texto([&](const QString& t) { return dicionario->traduz(t, Ingles); }),
              QStringLiteral("The proposal already exists. Overwrite?\n\nVersion 0 of proposal 503ZZ00001 stored here will "
                             "be deleted, and version 0 of the files written."));
}

// Damaged file sets made from a valid export, its control list among the files damaged: nothing
// crashes, nothing is written, and each fault names its file (and its line when a line is at fault).
TEST(TrocaFuzz, ConjuntosDanificados)
{
    const teste::BancoTeste banco("sqlite");
    const QSqlDatabase d = banco.db();
    const QString numero = db::scalar(d, QStringLiteral("SELECT MIN(NUM_PROPOSTA) FROM SIMPLES_PCQ")).toString();
    const QString prefixo = numero.left(3);
    QTemporaryDir origem;
    ASSERT_TRUE(exporta(d, origem.path(), prefixo).ok());
    const QStringList arquivos = QDir(origem.path()).entryList(QDir::Files, QDir::Name);
    std::vector<std::pair<QString, QByteArray>> validos;
    for (const QString& a : arquivos)
        validos.emplace_back(a, le(QDir(origem.path()).filePath(a)));
    ASSERT_TRUE(leConjunto(d, origem.path(), prefixo).ok());
    auto contagens = [&] {
        QList<int> l;
        for (const TabelaTroca& t : tabelasTroca())
            l << teste::conta(d, QStringLiteral("SELECT COUNT(*) FROM %1").arg(t.tabela));
        return l;
    };
    const QList<int> antes = contagens();

    std::mt19937 gerador(20261213);
    auto ao = [&](int n) { return int(gerador() % unsigned(std::max(1, n))); };
    int falhas = 0, importadas = 0;
    for (int caso = 0; caso < 1000; ++caso) {
        QTemporaryDir pasta;
        // Damage one file that has lines (or remove the first file).
        std::vector<size_t> comLinhas;
        for (size_t i = 0; i < validos.size(); ++i)
            if (!validos[i].second.isEmpty())
                comLinhas.push_back(i);
        const size_t alvo = comLinhas.at(size_t(ao(int(comLinhas.size()))));
        const int dano = ao(11);
        for (size_t i = 0; i < validos.size(); ++i) {
            QByteArray b = validos[i].second;
            if (i == alvo) {
                const int pos = ao(int(b.size()));
                switch (dano) {
                case 0: b.truncate(pos); break;                              // truncated
                case 1: b.insert(pos, ";"); break;                           // a value added
                case 2: { const int p = int(b.indexOf(';', pos)); if (p >= 0) b.remove(p, 1); else b.chop(3); } break;
                case 3: { const int p = int(b.indexOf(';', pos)); b.insert(p < 0 ? 0 : p + 1, "x,1"); } break; // bad number
                case 4: b.insert(pos, QByteArray("\0", 1)); break;           // NUL
                case 5: b.insert(pos, "\x81"); break;                         // undefined byte
                case 6: b.prepend("\xEF\xBB\xBF"); break;                     // UTF-8 mark
                case 7: b.insert(pos, "\xC3\xA7"); break;                     // UTF-8 sequence
                case 8: b.insert(pos, ao(2) ? "\r" : "\n"); break;            // lone CR or LF
                case 9: { const int p = int(b.indexOf(';', pos)); b.insert(p < 0 ? 0 : p + 1, QByteArray(6000, 'A')); } break;
                default: if (validos[i].first.startsWith(QLatin1String("Proposta_"))) continue; b.truncate(pos); break;
                }
            }
            grava(QDir(pasta.path()).filePath(validos[i].first), b);
        }
        const ResultadoImportacao r = importa(d, pasta.path(), numero, [](const Sobregravacao&) { return true; });
        if (r.falha) {
            ++falhas;
            EXPECT_NE(r.situacao, ResultadoImportacao::Situacao::Importada);
            const QString m = r.falha->mensagem();
            EXPECT_TRUE(m.contains(QLatin1String(".txt"))) << caso << " " << m.toStdString();
            if (r.falha->tipo != FalhaTroca::Tipo::PrimeiroArquivoAusente &&
                r.falha->tipo != FalhaTroca::Tipo::ArquivoAusente &&
                r.falha->tipo != FalhaTroca::Tipo::ArquivoIncompleto &&
                r.falha->tipo != FalhaTroca::Tipo::ArquivoIlegivel &&
                r.falha->tipo != FalhaTroca::Tipo::ArquivoAlterado &&
                r.falha->tipo != FalhaTroca::Tipo::ArquivoNaoListado) {
                EXPECT_GT(r.falha->linha, 0) << caso << " " << m.toStdString();
            }
            EXPECT_EQ(contagens(), antes) << caso;
        } else if (r.situacao == ResultadoImportacao::Situacao::Importada) {
            ++importadas;
        }
    }
    EXPECT_GT(falhas, 500);
    // Every damage changes a file's bytes (the control list's included): none goes through, not even
    // a long text or a cut at a line's end, which read well.
    EXPECT_EQ(importadas, 0);
    RecordProperty("falhas", falhas);
    RecordProperty("importadas", importadas);
}
