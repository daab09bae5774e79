// The import of one proposal from the exchange files: which lines become rows, what stops it before
// anything is written (a fuzz over damaged file sets), the overwrite question, and a database that
// refuses a row half-way.
#include "db/Sql.h"
#include "exchange/FormatoTroca.h"
#include "exchange/Troca.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
              {QStringLiteral("SIMPLES_PCQ"), linhaDe(6, {{1, "HID"}, {2, "503ZZ00001"}, {3, "0"}, {4, "1"}, {5, "V"}}) +
                                                   linhaDe(6, {{1, "DES"}, {2, "503ZZ00001"}, {3, "1"}, {4, "1"}})},
              {QStringLiteral("SOBRESSALENTES"),
               linhaDe(12, {{1, "503ZZ00001"}, {2, "1"}, {3, "1"}, {5, "1"}, {12, "1,15"}})}});
    for (const char* t : {"PROPOSTA", "SIMPLES_PCQ", "SOBRESSALENTES"})
        db::exec(d, QStringLiteral("DELETE FROM %1 WHERE NUM_PROPOSTA LIKE '503ZZ%'").arg(QLatin1String(t)));

    // Lower case matches nothing; a number absent from the files changes nothing.
    for (const char* ausente : {"503zz00001", "503ZZ00009"}) {
        const ResultadoImportacao r = importa(d, pasta.path(), QString::fromLatin1(ausente), [] { return true; });
        EXPECT_EQ(r.situacao, ResultadoImportacao::Situacao::NaoEncontrada) << ausente;
    }
    const ResultadoImportacao r = importa(d, pasta.path(), n, [] { return true; });
    ASSERT_EQ(r.situacao, ResultadoImportacao::Situacao::Importada);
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
    EXPECT_EQ(importa(d, pasta.path(), n, [] { return false; }).situacao, ResultadoImportacao::Situacao::Cancelada);
    EXPECT_EQ(teste::conta(d, QStringLiteral("SELECT COUNT(*) FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND CIDADE_PROJETO = 'X'"),
                           {n}),
              2);
    EXPECT_EQ(importa(d, pasta.path(), n, [] { return true; }).situacao, ResultadoImportacao::Situacao::Importada);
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
    const ResultadoImportacao r = importa(d, pasta.path(), numero, [] { return true; });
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
    const ResultadoExclusao x = excluiExportadas(outro.db(), e.chaves);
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
    const ResultadoExclusao x = excluiExportadas(d, e.chaves);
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

INSTANTIATE_TEST_SUITE_P(Bancos, TrocaImportacao, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

// Damaged file sets made from a valid export: nothing crashes, nothing is written, and each fault
// names its file (and its line when a line is at fault).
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
        const ResultadoImportacao r = importa(d, pasta.path(), numero, [] { return true; });
        if (r.falha) {
            ++falhas;
            EXPECT_NE(r.situacao, ResultadoImportacao::Situacao::Importada);
            const QString m = r.falha->mensagem();
            EXPECT_TRUE(m.contains(QLatin1String(".txt"))) << caso << " " << m.toStdString();
            if (r.falha->tipo != FalhaTroca::Tipo::PrimeiroArquivoAusente &&
                r.falha->tipo != FalhaTroca::Tipo::ArquivoIlegivel) {
                EXPECT_GT(r.falha->linha, 0) << caso << " " << m.toStdString();
            }
            EXPECT_EQ(contagens(), antes) << caso;
        } else if (r.situacao == ResultadoImportacao::Situacao::Importada) {
            ++importadas; // a harmless change (a long text, a cut at a line's end): the proposal written again
        }
    }
    EXPECT_GT(falhas, 500);
    RecordProperty("falhas", falhas);
    RecordProperty("importadas", importadas);
}
