// Load and save without typing, on every family of data sheet: a line read by the sheet's load and
// saved back at once leaves every row of the sheet's tables (the line, its family row and its
// proposal) exactly as it was. Lines of the fixture hold texts of 16 to 30 characters, numbers with
// more decimals than the fields show, catalogue defaults that differ from what the line stores, and
// stored units and motors; then every line of the demo database is tried the same way. Every number
// field of every family is typed as a user would, in Portuguese and in English: stored, shown again
// and read back alike, or refused by name. On SQLite and (when configured) PostgreSQL.
#include "datasheets/Horizontal.h"
#include "datasheets/Polpa.h"
#include "datasheets/Submersa.h"
#include "datasheets/Submersivel.h"
#include "datasheets/Vertical.h"
#include "db/Sql.h"
#include "proposals/Linhas.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "support/Dados.h"
#include "support/DadosFolhas.h"
#include "support/Escopo.h"
#include "support/FolhaIntocada.h"
#include "support/NumerosDigitados.h"
#include "support/ValorGuardado.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

using namespace vortiga;
using namespace vortiga::folhas;
using teste::comoTexto;
using teste::kAdministrador;

namespace {

using Linha = std::map<QString, QString>;
using Foto = std::map<QString, std::vector<Linha>>; // table -> rows of the proposal version

// Every row of the proposal version in the sheet's tables, column by column.
Foto fotografa(const QSqlDatabase& d, const QString& numero, const QString& versao, const QString& familia)
{
    Foto f;
    const QString tabelaFamilia = tabela(familia == QLatin1String("H")   ? Familia::Horizontal
                                         : familia == QLatin1String("V") ? Familia::Vertical
                                         : familia == QLatin1String("B") ? Familia::Submersivel
                                         : familia == QLatin1String("S") ? Familia::Submersa
                                                                         : Familia::Polpa);
    for (const QString& t : {QStringLiteral("PROPOSTA"), QStringLiteral("LINHA_PROPOSTA"), tabelaFamilia}) {
        const QString ordem = t == QLatin1String("PROPOSTA") ? QString() : QStringLiteral(" ORDER BY LINHA_PROPOSTA");
        QSqlQuery q = db::exec(d, QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?").arg(t) + ordem,
                               {numero, versao});
        while (q.next()) {
            Linha l;
            const QSqlRecord r = q.record();
            for (int i = 0; i < r.count(); ++i)
                l[r.fieldName(i).toUpper()] = comoTexto(r.value(i));
            f[t].push_back(l);
        }
    }
    return f;
}

// What differs between two pictures: "TABLE row COLUMN: before -> after".
QStringList diferencas(const Foto& antes, const Foto& depois)
{
    QStringList r;
    for (const auto& [tabela, linhas] : antes) {
        const auto d = depois.find(tabela);
        const std::vector<Linha> vazia;
        const std::vector<Linha>& outras = d == depois.end() ? vazia : d->second;
        if (linhas.size() != outras.size()) {
            r << QStringLiteral("%1: %2 rows -> %3").arg(tabela).arg(linhas.size()).arg(outras.size());
            continue;
        }
        for (size_t i = 0; i < linhas.size(); ++i)
            for (const auto& [coluna, valor] : linhas[i]) {
                const auto o = outras[i].find(coluna);
                const QString depoisValor = o == outras[i].end() ? QStringLiteral("<absent>") : o->second;
                if (depoisValor != valor)
                    r << QStringLiteral("%1 row %2 %3: %4 -> %5").arg(tabela).arg(i).arg(coluna, valor, depoisValor);
            }
    }
    return r;
}

// The decimals each family's printed sheet gives a figure the selection works out (-1: any other).
int casasImpressas(const QString& familia, const QString& coluna)
{
    static const std::map<QString, std::map<QString, int>> casas = {
        {"H", {{"NPSH_REQUERIDO", 2}, {"RENDIMENTO_NOMINAL", 2}, {"POTENCIA_ABSORVIDA_NOMINAL", 2}, {"AMT_SHUTOFF", 1},
               {"VAZAO_MINIMA_CONTINUA", 1}}},
        {"V", {{"NPSH_REQUERIDO", 2}, {"RENDIMENTO_NOMINAL", 2}, {"POTENCIA_ABSORVIDA_NOMINAL", 3}, {"POTENCIA_DISSIP_MANCAIS_VER", 3},
               {"POTENCIA_ABSORVIDA_TOTAL", 3}, {"AMT_SHUTOFF", 2}}},
        {"B", {{"RENDIMENTO_NOMINAL", 2}, {"POTENCIA_ABSORVIDA_NOMINAL", 2}, {"AMT_SHUTOFF", 2}, {"VAZAO_MINIMA_CONTINUA", 1}}},
        {"S", {{"NPSH_REQUERIDO", 2}, {"RENDIMENTO_NOMINAL", 2}, {"POTENCIA_ABSORVIDA_NOMINAL", 2}}},
        {"L", {{"NPSH_REQUERIDO", 2}, {"RENDIMENTO_NOMINAL", 2}, {"POTENCIA_ABSORVIDA_NOMINAL", 2}, {"VELOC_PERIF", 2},
               {"VAZAO_MINIMA_CONTINUA", 1}}},
    };
    const auto f = casas.find(familia);
    if (f == casas.end())
        return -1;
    const auto c = f->second.find(coluna);
    return c == f->second.end() ? -1 : c->second;
}

void carregaEGrava(const QSqlDatabase& d, const QString& numero, const QString& versao, int linha, const QString& familia)
{
    teste::carregaEGravaFolha(d, kAdministrador, numero, versao, linha, familia);
}

// A value written over a saved line: table, column, value.
struct Mudanca {
    const char* tabela;
    const char* coluna;
    QVariant valor;
};

// One family: the line typed as a user would (through the core's save), then stored values a sheet
// must keep whole written over it, as another writer or an earlier edition left them.
struct Caso {
    const char* familia;
    std::vector<Mudanca> guardados;
};

const QString kNum = QStringLiteral("T7001");
const QString kVer = QStringLiteral("0");
const QString kSerie = QStringLiteral("ZT-IDA");
const QString kTamanho = QStringLiteral("T1");

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The line of each family as typed on the sheet: the mandatory fields and a few more.
void gravaDigitada(const QSqlDatabase& d, const QString& familia, int linha)
{
    const Autor& a = kAdministrador;
    if (familia == QLatin1String("H")) {
        horizontal::Valores v;
        v.numero = kNum;
        v.versao = kVer;
        v.linha = QString::number(linha);
        v.linhaRefAltern = QString::number(linha);
        v.tag = QStringLiteral("P-1");
        v.qtdBombas = QStringLiteral("2");
        v.modelo = kSerie;
        v.tamanho = kTamanho;
        v.vazao = QStringLiteral("120,5");
        v.altura = QStringLiteral("45,5");
        v.npshDisponivel = QStringLiteral("8");
        v.rotacao = QStringLiteral("1750");
        v.frequencia = QStringLiteral("60");
        v.combinacao = QStringLiteral("AI");
        v.sentido = Escolha{0, QString()};
        horizontal::grava(d, a, v, horizontal::carrega(d, a, ChaveLinha{kNum, kVer, linha, QStringLiteral("H")}));
    } else if (familia == QLatin1String("V")) {
        vertical::Valores v = vertical::valoresIniciais();
        v.numero = kNum;
        v.versao = kVer;
        v.linha = QString::number(linha);
        v.linhaRefAltern = QString::number(linha);
        v.qtd = QStringLiteral("1");
        v.modelo = kSerie;
        v.tamanho = kTamanho;
        v.vazao = QStringLiteral("300");
        v.alturaTotal = QStringLiteral("25");
        v.npshDisponivel = QStringLiteral("6");
        v.rotacao = QStringLiteral("1180");
        vertical::grava(d, a, v, vertical::carrega(d, a, kNum, kVer, linha));
    } else if (familia == QLatin1String("B")) {
        submersivel::Folha f;
        f.p1.numero = kNum;
        f.p1.versao = kVer;
        f.p1.item = QStringLiteral("%1 _ B").arg(linha);
        f.p1.qtd = QStringLiteral("2");
        f.p1.modelo = kSerie;
        f.p1.tamanho = kTamanho;
        f.p1.vazao = QStringLiteral("80");
        f.p1.altura = QStringLiteral("22");
        f.p1.rotacao = QStringLiteral("1750");
        f.p3.numPolos = QStringLiteral("4");
        f.p3.frequencia = QStringLiteral("60");
        submersivel::grava(d, a, f, submersivel::carrega(d, a, ChaveLinha{kNum, kVer, linha, QStringLiteral("B")}, f.p1.item));
    } else if (familia == QLatin1String("S")) {
        submersa::Valores v;
        v.numero = kNum;
        v.versao = kVer;
        v.item = linha;
        v.qtd = QStringLiteral("1");
        v.modelo = kSerie;
        v.tamanho = kTamanho;
        v.vazao = QStringLiteral("12");
        v.altura = QStringLiteral("140");
        v.npshDisponivel = QStringLiteral("9");
        v.frequencia = QStringLiteral("60");
        v.combinacao = QStringLiteral("AI");
        submersa::grava(d, a, v, submersa::carrega(d, a, ChaveLinha{kNum, kVer, linha, QStringLiteral("S")}).valores);
    } else {
        polpa::Valores v;
        v.numero = kNum;
        v.versao = kVer;
        v.padraoUnitario = QStringLiteral("SI");
        v.moeda = QStringLiteral("R$");
        v.linha = linha;
        v.qtd = QStringLiteral("1");
        v.modelo = kSerie;
        v.tamanho = kTamanho;
        v.vazao = QStringLiteral("250");
        v.altura = QStringLiteral("35");
        v.npshDisponivel = QStringLiteral("7");
        v.potenciaAbsorvida = QStringLiteral("23,34");
        v.frequencia = QStringLiteral("60");
        v.combinacao = QStringLiteral("ZZ");
        polpa::grava(d, a, v, polpa::carregaLinha(d, a, v, linha));
    }
}

// Texts of 16 to 30 characters (longer than the fields let one type), numbers with more decimals
// than the fields show, the viscosity unit of a vertical line, the motor of a slurry line, and the
// nozzles, options and minimum submergence (with decimals, in a field no one types) of a
// submersible line that differ from its catalogue row.
const std::vector<Caso>& casos()
{
    static const std::vector<Caso> c{
        {"H",
         {{"LINHA_PROPOSTA", "TAG", u("TAG DE CAMPO 0042-A/B")},
          {"LINHA_PROPOSTA", "SERVICO", u("CAPTACAO DE AGUA BRUTA DO RIO")},
          {"LINHA_PROPOSTA", "LIQUIDO_BOMBEAR", u("AGUA BRUTA COM AREIA FINA")},
          {"LINHA_PROPOSTA", "VISCOSIDADE", 1.2345},
          {"LINHA_PROPOSTA", "VISCOSIDADE_UNIDADE", u("SSU")},
          {"LINHA_PROPOSTA", "PESO_ESPECIFICO", 1.0234},
          {"LINHA_PROPOSTA", "DENSIDADE", 1.0234},
          {"LINHA_PROPOSTA", "PRESSAO_SUCCAO", -1.2345},
          {"LINHA_PROPOSTA", "PRESSAO_DESCARGA", 12.3456},
          {"LINHA_PROPOSTA", "NPSH_REQUERIDO", 3.14159},
          {"LINHA_PROPOSTA", "RENDIMENTO_NOMINAL", 71.8376},
          {"LINHA_PROPOSTA", "POTENCIA_ABSORVIDA_NOMINAL", 123.4567},
          {"LINHA_PROPOSTA", "MOTOR_RECOMENDADO", 150.125},
          {"LINHA_PROPOSTA", "AMT_SHUTOFF", 88.8888},
          {"LINHA_PROPOSTA", "VAZAO_MINIMA_CONTINUA", 12.3456},
          {"HORIZONTAL", "FLANGE_SUCCAO_DIAM_HOR", u("1 1/4\"")},
          {"HORIZONTAL", "FLANGE_SUCCAO_NORMA_HOR", u("NBR NM ISO 7-1")},
          {"HORIZONTAL", "FLANGE_SUCCAO_CLASSE_HOR", u("PN 16 / 150 LBS")},
          {"HORIZONTAL", "FLANGE_SUCCAO_POSICAO_HOR", u("Horiz. a Direita")},
          {"HORIZONTAL", "FLANGE_DESCARGA_POSICAO_HOR", u("Vertical Superior")},
          {"HORIZONTAL", "MATL_CORPO_HOR", u("ACO INOX ASTM A743 CF8M-XY")},
          {"HORIZONTAL", "MATL_SOBREPOSTA_HOR", u("BRONZE ASTM B584 C83600 SAE")},
          {"HORIZONTAL", "ROTOR_DIA_PROJ_INT_HOR", 245.75},
          {"HORIZONTAL", "ROTOR_DIA_PROJ_EXT_HOR", 250.125},
          {"HORIZONTAL", "RESFRIAMENTO_CONSUMO_AGUA_HOR", 0.5}}},
        {"V",
         {{"LINHA_PROPOSTA", "TAG", u("BOMBA VERTICAL POCO SUCCAO 01")},
          {"LINHA_PROPOSTA", "LIQUIDO_BOMBEAR", u("ESGOTO SANITARIO PRE TRATADO")},
          {"LINHA_PROPOSTA", "VISCOSIDADE", 500.0},
          {"LINHA_PROPOSTA", "VISCOSIDADE_UNIDADE", u("SSU")},
          {"LINHA_PROPOSTA", "RENDIMENTO_NOMINAL", 81.2345},
          {"LINHA_PROPOSTA", "MOTOR_RECOMENDADO", 60.125},
          {"VERTICAIS", "MATL_CORPO_VER", u("FERRO FUNDIDO NODULAR GGG-40")},
          {"VERTICAIS", "FLANGE_SUC_NORMA_VER", u("NBR NM ISO 7-1")},
          {"VERTICAIS", "FLANGE_DESC_POSICAO_VER", u("Horiz. a Direita")},
          {"VERTICAIS", "POTENCIA_ABSORVIDA_TOTAL", 61.98765},
          {"VERTICAIS", "DIA_ROTOR_PROJ_VER", 312.5},
          {"VERTICAIS", "DIA_ROTOR_PROJ_EXT_VER", 315.25}}},
        {"B",
         {{"LINHA_PROPOSTA", "TAG", u("ELEVATORIA DE ESGOTO EE-03")},
          {"LINHA_PROPOSTA", "LIQUIDO_BOMBEAR", u("ESGOTO BRUTO COM SOLIDOS")},
          {"LINHA_PROPOSTA", "RENDIMENTO_NOMINAL", 64.3219},
          {"LINHA_PROPOSTA", "POTENCIA_ABSORVIDA_NOMINAL", 18.7654},
          {"LINHA_PROPOSTA", "MOTOR_RECOMENDADO", 25.5},
          {"LINHA_PROPOSTA", "AMT_SHUTOFF", 32.1234},
          {"LINHA_PROPOSTA", "VAZAO_MINIMA_CONTINUA", 4.5678},
          {"SUBMERSIVEL", "CARCACA_MONTAGEM_SUBVEL", u("FIXA")},
          {"SUBMERSIVEL", "FLANGE_BOMBA_DIAM_SUBVEL", u("80m")},
          {"SUBMERSIVEL", "FLANGE_BOMBA_NORMA_SUBVEL", u("NBR NM ISO 7-1")},
          {"SUBMERSIVEL", "FLANGE_CURVA_POSICAO_SUBVEL", u("Horiz. a Direita")},
          {"SUBMERSIVEL", "SUBMERGENCIA_MINIMA", 850.75},
          {"SUBMERSIVEL", "MATL_CORPO_SUBVEL", u("FERRO FUNDIDO CINZENTO FC-25")},
          {"SUBMERSIVEL", "TIPO_PARTIDA", u("ESTRELA-TRIANGULO COMPENSADA")}}},
        {"S",
         {{"LINHA_PROPOSTA", "TAG", u("POCO PROFUNDO FAZENDA B. VISTA")},
          {"LINHA_PROPOSTA", "RENDIMENTO_NOMINAL", 68.4321},
          {"LINHA_PROPOSTA", "POTENCIA_ABSORVIDA_NOMINAL", 9.87654},
          {"SUBMERSA", "MATL_CORPO_BOMBA_SUBSA", u("ACO INOX AISI 304 FUNDIDO")},
          {"SUBMERSA", "COMPR_TOT_GRUPO_SUBSA", 2345.678}}},
        {"L",
         {{"LINHA_PROPOSTA", "TAG", u("BOMBA DE POLPA MOINHO BOLAS 2")},
          {"LINHA_PROPOSTA", "MOTOR_RECOMENDADO", 30.0},
          {"LINHA_PROPOSTA", "RENDIMENTO_NOMINAL", 58.7654},
          {"POLPA", "MATL_CARCACA", u("FERRO BRANCO ALTO CROMO 27%")},
          {"POLPA", "CICLO_TRAB", u("CONTINUO 24H/DIA")},
          {"POLPA", "D50", 0.1234}}},
    };
    return c;
}

// Loads line `linha` and saves it with no values as loaded: every column is written from what the
// sheet shows. The checks know the values are the loaded ones (a value the program stored never
// blocks a save, whatever digits it holds), as the pages tell them.
void gravaTudo(const QSqlDatabase& d, const QString& numero, const QString& versao, int linha, const QString& familia)
{
    const Autor& a = kAdministrador;
    const ChaveLinha k{numero, versao, linha, familia};
    const Cabecalho cab = leCabecalho(d, a, numero, versao);
    if (familia == QLatin1String("H")) {
        const horizontal::Valores v = horizontal::carrega(d, a, k);
        horizontal::verifica(v, &v).exige();
        folhas::grava(d, a, horizontal::gravacao(v, unidadesDoPadrao(d, cab.padraoUnitario)), v.lida);
    } else if (familia == QLatin1String("V")) {
        const vertical::Valores v = vertical::carrega(d, a, numero, versao, linha);
        vertical::verifica(v, &v).exige();
        folhas::grava(d, a, vertical::gravacao(v), v.lida);
    } else if (familia == QLatin1String("B")) {
        const submersivel::Folha f = submersivel::carrega(d, a, k, QStringLiteral("%1 _ B").arg(linha));
        submersivel::verifica(f, &f).exige();
        folhas::grava(d, a, submersivel::gravacao(f), f.lida);
    } else if (familia == QLatin1String("S")) {
        const submersa::Valores v = submersa::carrega(d, a, k).valores;
        folhas::grava(d, a, submersa::gravacao(d, v, &v), v.lida);
    } else {
        polpa::Valores atual;
        atual.numero = numero;
        atual.versao = versao;
        atual.padraoUnitario = cab.padraoUnitario;
        atual.moeda = cab.moeda;
        const polpa::Valores v = polpa::carregaLinha(d, a, atual, linha);
        if (const auto r = polpa::verifica(v, &v))
            throw FolhaRecusada(*r);
        folhas::grava(d, a, polpa::gravacao(d, v), v.lida);
    }
}

class IdaEVolta : public teste::TesteComBanco {
protected:
    // The proposal, and a series of each family with a catalogue row whose submersible nozzles and
    // mounting differ from what the fixture's line keeps.
    void preenche() override
    {
        teste::PropostaDeTeste{.numero = kNum, .versao = kVer, .itens = 5}.insere(d());
    }

    void serie(const QString& familia)
    {
        teste::insereSerie(d(), kSerie, familia);
        db::exec(d(),
                 "INSERT INTO CONSTRUTIVOS (MODELO, TAMANHO, SUBMERGENCIA_MIN, FLANGE_SUCCAO_DN1, FLANGE_SUCCAO_NORMA_CON, "
                 "FLANGE_SUCCAO_POSICAO_CON, CARCACA_MONTAGEM, SENTIDO_ROTACAO) VALUES (?, ?, 1200, '100', 'ANSI B16.5', "
                 "'Vertical', 'MOVEL', 'H')",
                 {kSerie, kTamanho});
    }

    // The line of `c` saved as typed and then holding the stored values of the case.
    void prepara(const Caso& c, int linha)
    {
        serie(QLatin1String(c.familia));
        gravaDigitada(d(), QLatin1String(c.familia), linha);
        for (const Mudanca& m : c.guardados)
            db::exec(d(),
                     QStringLiteral("UPDATE %1 SET %2 = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?")
                         .arg(QLatin1String(m.tabela), QLatin1String(m.coluna)),
                     {m.valor, kNum, kVer, linha});
    }
};

} // namespace

// Every family: a line holding long texts and many decimals comes back from its save as it was,
// when the save writes every column from what the sheet showed, and when it writes only what the
// user changed; a change then writes that column and the line's date, nothing else.
TEST_P(IdaEVolta, LinhaComValoresLongos)
{
    if (!bancoDisponivel())
        return;
    int linha = 0;
    for (const Caso& c : casos()) {
        ++linha;
        const QString familia = QLatin1String(c.familia);
        SCOPED_TRACE(c.familia);
        db::exec(d(), "DELETE FROM MODELO_BOMBAS WHERE MODELO = ?", {kSerie});
        db::exec(d(), "DELETE FROM CONSTRUTIVOS WHERE MODELO = ?", {kSerie});
        ASSERT_NO_THROW(prepara(c, linha));
        for (const Mudanca& m : c.guardados)
            ASSERT_EQ(comoTexto(db::scalar(d(),
                                           QStringLiteral("SELECT %1 FROM %2 WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = ?")
                                               .arg(QLatin1String(m.coluna), QLatin1String(m.tabela)),
                                           {kNum, linha})),
                      comoTexto(m.valor))
                << m.coluna;

        // Every column written from what the sheet shows: all as stored but a figure the selection
        // works out, which the sheet shows with the decimals its page prints it with.
        const Foto antes = fotografa(d(), kNum, kVer, familia);
        ASSERT_NO_THROW(gravaTudo(d(), kNum, kVer, linha, familia));
        QStringList dif = diferencas(antes, fotografa(d(), kNum, kVer, familia));
        for (const QString& mudou : dif) {
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^\\S+ row \\d+ (\\S+): (\\S+) -> (\\S+)$")).match(mudou);
            ASSERT_TRUE(m.hasMatch()) << mudou.toStdString();
            const int casas = casasImpressas(familia, m.captured(1));
            EXPECT_GE(casas, 0) << mudou.toStdString();
            const double escala = std::pow(10.0, std::max(casas, 0));
            EXPECT_NEAR(m.captured(3).toDouble(), std::round(m.captured(2).toDouble() * escala) / escala, 1e-9) << mudou.toStdString();
        }

        // Only what the user changed: an old line date stays too.
        db::exec(d(), "UPDATE LINHA_PROPOSTA SET DATA_LINHA = ? WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                 {QDate(2024, 3, 5), kNum, linha});
        const Foto antigo = fotografa(d(), kNum, kVer, familia);
        ASSERT_NO_THROW(carregaEGrava(d(), kNum, kVer, linha, familia));
        dif = diferencas(antigo, fotografa(d(), kNum, kVer, familia));
        EXPECT_TRUE(dif.isEmpty()) << dif.join(QStringLiteral("\n")).toStdString();
    }
}

// A change of one field writes that column and the line's date; the rest stays as stored.
TEST_P(IdaEVolta, MudancaGravaSoOQueMudou)
{
    if (!bancoDisponivel())
        return;
    prepara(casos().front(), 1);
    db::exec(d(), "UPDATE LINHA_PROPOSTA SET DATA_LINHA = ? WHERE NUM_PROPOSTA = ?", {QDate(2024, 3, 5), kNum});
    const Foto antes = fotografa(d(), kNum, kVer, QStringLiteral("H"));
    const ChaveLinha k{kNum, kVer, 1, QStringLiteral("H")};
    const horizontal::Valores carregados = horizontal::carrega(d(), kAdministrador, k);
    horizontal::Valores v = carregados;
    v.tag = QStringLiteral("P-2");
    v.materiais.eixo = QStringLiteral("ACO SAE 4140 TEMPERADO");
    horizontal::grava(d(), kAdministrador, v, carregados);
    const QStringList dif = diferencas(antes, fotografa(d(), kNum, kVer, QStringLiteral("H")));
    ASSERT_EQ(dif.size(), 3) << dif.join(QStringLiteral("\n")).toStdString();
    EXPECT_TRUE(dif[0].startsWith(QStringLiteral("HORIZONTAL row 0 MATL_EIXO_HOR: ")));
    EXPECT_TRUE(dif[1].startsWith(QStringLiteral("LINHA_PROPOSTA row 0 DATA_LINHA: 2024-03-05 -> ") +
                                  relogio::hoje().toString(Qt::ISODate)))
        << dif[1].toStdString();
    EXPECT_EQ(dif[2], QStringLiteral("LINHA_PROPOSTA row 0 TAG: TAG DE CAMPO 0042-A/B -> P-2"));
}

// What a sheet's save sets itself, whatever the sheet shows (the family letter, and the correction
// factors 1 of a line typed by hand on the sheets that write them), is compared with the stored row:
// other stored values get the save's own on an untouched save, and the save after it writes nothing.
TEST_P(IdaEVolta, ColunasDaPropriaGravacaoComparadasComALinhaGuardada)
{
    if (!bancoDisponivel())
        return;
    int linha = 0;
    for (const Caso& c : casos()) {
        ++linha;
        const QString familia = QLatin1String(c.familia);
        SCOPED_TRACE(c.familia);
        db::exec(d(), "DELETE FROM MODELO_BOMBAS WHERE MODELO = ?", {kSerie});
        db::exec(d(), "DELETE FROM CONSTRUTIVOS WHERE MODELO = ?", {kSerie});
        ASSERT_NO_THROW(prepara(c, linha));
        const bool comFatores = familia == QLatin1String("H") || familia == QLatin1String("L");
        std::vector<Mudanca> outros{{"LINHA_PROPOSTA", "TIPO_DATASHEET", QString()}};
        if (comFatores)
            for (const char* fator : {"FQ", "FR", "FH1", "FH2", "FH3", "FH4"})
                outros.push_back({"LINHA_PROPOSTA", fator, 0.93});
        for (const Mudanca& m : outros)
            db::exec(d(),
                     QStringLiteral("UPDATE %1 SET %2 = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?")
                         .arg(QLatin1String(m.tabela), QLatin1String(m.coluna)),
                     {m.valor, kNum, kVer, linha});
        ASSERT_NO_THROW(carregaEGrava(d(), kNum, kVer, linha, familia));
        const auto gravada = db::first(d(),
                                       "SELECT TIPO_DATASHEET, FQ, FR, FH1, FH2, FH3, FH4 FROM LINHA_PROPOSTA WHERE "
                                       "NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                                       {kNum, kVer, linha});
        ASSERT_TRUE(gravada.has_value());
        EXPECT_EQ(gravada->value(0).toString().trimmed(), familia);
        if (comFatores) {
            for (int i = 1; i <= 6; ++i)
                EXPECT_DOUBLE_EQ(gravada->value(i).toDouble(), 1.0) << gravada->fieldName(i).toStdString();
        }

        const Foto antes = fotografa(d(), kNum, kVer, familia);
        ASSERT_NO_THROW(carregaEGrava(d(), kNum, kVer, linha, familia));
        const QStringList dif = diferencas(antes, fotografa(d(), kNum, kVer, familia));
        EXPECT_TRUE(dif.isEmpty()) << dif.join(QStringLiteral("\n")).toStdString();
    }
}

// Every line of the demo database that a data sheet opens comes back from its save as it was (a
// line the sheet refuses to save is left as it was too); each family has such a line.
TEST_P(IdaEVolta, LinhasDaDemonstracao)
{
    if (!bancoDisponivel())
        return;
    struct Alvo {
        QString numero, versao, familia;
        int linha;
    };
    std::vector<Alvo> alvos;
    QSqlQuery q = db::exec(d(), "SELECT NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET FROM LINHA_PROPOSTA "
                                "WHERE TIPO_DATASHEET IN ('H', 'V', 'B', 'S', 'L') AND COALESCE(TIPO_SELECAO, '') <> 'F' "
                                "ORDER BY NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA");
    while (q.next())
        alvos.push_back({q.value(0).toString(), q.value(1).toString(), q.value(3).toString().trimmed(), q.value(2).toInt()});
    ASSERT_FALSE(alvos.empty());
    std::map<QString, int> porFamilia;
    for (const Alvo& a : alvos) {
        const Foto antes = fotografa(d(), a.numero, a.versao, a.familia);
        bool gravou = true;
        try {
            carregaEGrava(d(), a.numero, a.versao, a.linha, a.familia);
        } catch (const FolhaRecusada& r) {
            // An issued proposal, or a demo line without a mandatory value: refused, nothing written.
            EXPECT_TRUE(r.recusa().motivo == Motivo::SemAcesso || r.recusa().motivo == Motivo::Obrigatorio)
                << r.recusa().mensagem.texto().toStdString();
            gravou = false;
        } catch (const db::DbError& e) {
            ADD_FAILURE() << a.numero.toStdString() << "/" << a.versao.toStdString() << " line " << a.linha << " ("
                          << a.familia.toStdString() << "): " << e.message().toStdString();
            continue;
        }
        const QStringList dif = diferencas(antes, fotografa(d(), a.numero, a.versao, a.familia));
        EXPECT_TRUE(dif.isEmpty()) << a.numero.toStdString() << "/" << a.versao.toStdString() << " line " << a.linha << " ("
                                   << a.familia.toStdString() << "):\n  " << dif.join(QStringLiteral("\n  ")).toStdString();
        if (gravou)
            ++porFamilia[a.familia];
    }
    for (const char* f : {"H", "V", "B", "S", "L"})
        EXPECT_GT(porFamilia[QLatin1String(f)], 0) << "no demo line of family " << f;
}

INSTANTIATE_TEST_SUITE_P(Bancos, IdaEVolta, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

// ---------------------------------------------------------------------------------------------
// Every number field of every family's sheet reads what was typed through the one number reader,
// in the interface language: Portuguese "1.200,5" and English "1,200.5" are 1200,5 (a thousands
// separator is never a decimal mark); the value is stored, shown again on reopening in the same
// language and read back as the same value; a text the field does not take (an exponent, a sign or
// a fraction it takes none of, a separator out of place, more decimals than its hint) is refused
// naming the field, and nothing is written.

namespace {

// The operations of one family's sheet over its own values.
template <class V>
struct OperacoesFolha {
    std::function<V(const QSqlDatabase&, int)> carrega;
    std::function<std::vector<CampoNumero>(const V&)> numeros;
    std::function<void(const QSqlDatabase&, const V&, const V&)> grava;         // values, as loaded
    std::function<std::optional<Recusa>(const V&, const V&)> verifica;         // values, as loaded
    QStringList fixos;                                                         // fields no one types
    std::map<QString, double> valores;                                         // a value for a field kept in range
};

template <class V>
void numerosDaFolha(const QSqlDatabase& d, int linha, const OperacoesFolha<V>& f)
{
    const int idiomaAntes = sessao().Idioma_Sistema;
    for (const int idioma : {0, 2}) {
        SCOPED_TRACE(idioma);
        sessao().Idioma_Sistema = idioma;
        const V carregada = f.carrega(d, linha);
        V v = carregada;
        const std::vector<CampoNumero> campos = f.numeros(v);
        ASSERT_FALSE(campos.empty());
        std::vector<double> esperado(campos.size());
        for (size_t i = 0; i < campos.size(); ++i) {
            const auto fixo = f.valores.find(nomeDoCampo(campos[i].campo));
            esperado[i] = fixo != f.valores.end() ? fixo->second : teste::valorDoCampo(campos[i].tipo, i);
            *const_cast<QString*>(campos[i].texto) = fixo != f.valores.end()
                                                         ? numero::mostra(esperado[i], -1, idioma)
                                                         : teste::digitado(esperado[i], teste::casasDigitadas(campos[i].tipo), idioma);
        }
        ASSERT_NO_THROW(f.grava(d, v, carregada));

        // Reopened: each field shows the stored value in the language's format, read back alike.
        const V relida = f.carrega(d, linha);
        const std::vector<CampoNumero> lidos = f.numeros(relida);
        ASSERT_EQ(lidos.size(), campos.size());
        for (size_t i = 0; i < lidos.size(); ++i) {
            const numero::Leitura l = numero::le(*lidos[i].texto, numero::Campo::comSinal(), idioma);
            // A figure the selection works out shows with the decimals its printed sheet gives it.
            const int casas = lidos[i].casasImpressas;
            const double mostrado = casas >= 0 ? std::round(esperado[i] * std::pow(10.0, casas)) / std::pow(10.0, casas) : esperado[i];
            EXPECT_TRUE(l.valor && std::abs(*l.valor - mostrado) < 1e-9)
                << lidos[i].campo << " typed " << campos[i].texto->toStdString() << " shows "
                << lidos[i].texto->toStdString();
        }

        // Refused by name, one field at a time.
        for (size_t i = 0; i < lidos.size(); ++i) {
            if (f.fixos.contains(nomeDoCampo(lidos[i].campo)))
                continue;
            for (const QString& t : teste::recusados(lidos[i].tipo, idioma)) {
                V w = relida;
                *const_cast<QString*>(f.numeros(w)[i].texto) = t;
                const std::optional<Recusa> r = f.verifica(w, relida);
                ASSERT_TRUE(r.has_value()) << lidos[i].campo << " took " << t.toStdString();
                EXPECT_EQ(r->campo, QString::fromUtf8(lidos[i].campo)) << t.toStdString();
                EXPECT_TRUE(r->mensagem.texto().contains(t)) << lidos[i].campo << " " << r->mensagem.texto().toStdString();
            }
        }
    }
    sessao().Idioma_Sistema = idiomaAntes;
}

std::optional<Recusa> recusaDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const FolhaRecusada& r) {
        return r.recusa();
    }
    return std::nullopt;
}

} // namespace

TEST_P(IdaEVolta, NumerosDigitadosEmCadaCampoDeCadaFolha)
{
    if (!bancoDisponivel())
        return;
    const Autor& a = kAdministrador;
    const QString n = kNum, ve = kVer;
    int linha = 0;
    for (const char* familia : {"H", "V", "B", "S", "L"}) {
        ++linha;
        SCOPED_TRACE(familia);
        db::exec(d(), "DELETE FROM MODELO_BOMBAS WHERE MODELO = ?", {kSerie});
        db::exec(d(), "DELETE FROM CONSTRUTIVOS WHERE MODELO = ?", {kSerie});
        serie(QLatin1String(familia));
        ASSERT_NO_THROW(gravaDigitada(d(), QLatin1String(familia), linha));
        const QString f = QLatin1String(familia);
        if (f == QLatin1String("H")) {
            OperacoesFolha<horizontal::Valores> o;
            o.carrega = [&](const QSqlDatabase& b, int l) { return horizontal::carrega(b, a, ChaveLinha{n, ve, l, f}); };
            o.numeros = [](const horizontal::Valores& v) { return horizontal::numeros(v); };
            o.grava = [&](const QSqlDatabase& b, const horizontal::Valores& v, const horizontal::Valores& c) {
                horizontal::grava(b, a, v, c);
            };
            o.verifica = [](const horizontal::Valores& v, const horizontal::Valores& c) { return horizontal::verifica(v, &c).resultado(); };
            o.valores = {{QStringLiteral("Edit1"), 60}};
            numerosDaFolha(d(), linha, o);
        } else if (f == QLatin1String("V")) {
            OperacoesFolha<vertical::Valores> o;
            o.carrega = [&](const QSqlDatabase& b, int l) { return vertical::carrega(b, a, n, ve, l); };
            o.numeros = [](const vertical::Valores& v) { return vertical::numeros(v); };
            o.grava = [&](const QSqlDatabase& b, const vertical::Valores& v, const vertical::Valores& c) { vertical::grava(b, a, v, c); };
            o.verifica = [](const vertical::Valores& v, const vertical::Valores& c) { return vertical::verifica(v, &c).resultado(); };
            numerosDaFolha(d(), linha, o);
        } else if (f == QLatin1String("B")) {
            const QString item = QStringLiteral("%1 _ B").arg(linha);
            OperacoesFolha<submersivel::Folha> o;
            o.carrega = [&](const QSqlDatabase& b, int l) { return submersivel::carrega(b, a, ChaveLinha{n, ve, l, f}, item); };
            o.numeros = [](const submersivel::Folha& v) { return submersivel::numeros(v); };
            o.grava = [&](const QSqlDatabase& b, const submersivel::Folha& v, const submersivel::Folha& c) {
                submersivel::grava(b, a, v, c);
            };
            o.verifica = [](const submersivel::Folha& v, const submersivel::Folha& c) { return submersivel::verifica(v, &c).resultado(); };
            o.fixos = submersivel::camposFixos();
            // Within the digits the sheet checks: temperature 3, specific weight 2 before the decimals.
            o.valores = {{QStringLiteral("eTemperatura_Operacao"), 45}, {QStringLiteral("ePeso_Especifico"), 1.045},
                         {QStringLiteral("eNum_Polos"), 4}, {QStringLiteral("eFrequencia"), 60}};
            numerosDaFolha(d(), linha, o);
        } else if (f == QLatin1String("S")) {
            OperacoesFolha<submersa::Valores> o;
            o.carrega = [&](const QSqlDatabase& b, int l) { return submersa::carrega(b, a, ChaveLinha{n, ve, l, f}).valores; };
            o.numeros = [](const submersa::Valores& v) { return submersa::numeros(v); };
            o.grava = [&](const QSqlDatabase& b, const submersa::Valores& v, const submersa::Valores& c) { submersa::grava(b, a, v, c); };
            o.verifica = [](const submersa::Valores& v, const submersa::Valores& c) {
                return recusaDe([&] { submersa::verifica(v, &c); });
            };
            o.valores = {{QStringLiteral("eFrequencia"), 60}};
            numerosDaFolha(d(), linha, o);
        } else {
            OperacoesFolha<polpa::Valores> o;
            o.carrega = [&](const QSqlDatabase& b, int l) {
                const Cabecalho cab = leCabecalho(b, a, n, ve);
                polpa::Valores atual;
                atual.numero = n;
                atual.versao = ve;
                atual.padraoUnitario = cab.padraoUnitario;
                atual.moeda = cab.moeda;
                return polpa::carregaLinha(b, a, atual, l);
            };
            o.numeros = [](const polpa::Valores& v) { return polpa::numeros(v); };
            o.grava = [&](const QSqlDatabase& b, const polpa::Valores& v, const polpa::Valores& c) { polpa::grava(b, a, v, c); };
            o.verifica = [](const polpa::Valores& v, const polpa::Valores& c) { return polpa::verifica(v, &c); };
            o.valores = {{QStringLiteral("eFrequencia"), 60}};
            numerosDaFolha(d(), linha, o);
        }
    }
}

// A field the load filled and no one changed keeps what the line stores, whatever digits it holds
// (a value the program stored never blocks a save); typed again with more decimals than its hint
// it is refused by name, and nothing is written.
TEST_P(IdaEVolta, ValorGuardadoNaoBloqueiaAGravacao)
{
    if (!bancoDisponivel())
        return;
    prepara(casos().front(), 1); // minimum flow 12,3456 and NPSH 3,14159 stored
    const Autor& a = kAdministrador;
    const horizontal::Valores carregada = horizontal::carrega(d(), a, ChaveLinha{kNum, kVer, 1, QStringLiteral("H")});
    horizontal::Valores v = carregada;
    v.tag = QStringLiteral("P-2");
    ASSERT_NO_THROW(horizontal::grava(d(), a, v, carregada));
    const Foto antes = fotografa(d(), kNum, kVer, QStringLiteral("H"));
    v.vazaoMinima = QStringLiteral("30,366"); // the sheet prints one decimal: 30,4
    const std::optional<Recusa> r = recusaDe([&] { horizontal::grava(d(), a, v, carregada); });
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->campo, QStringLiteral("eVazao_Minima_Continua"));
    EXPECT_TRUE(r->mensagem.texto().contains(QStringLiteral("30,366"))) << r->mensagem.texto().toStdString();
    EXPECT_TRUE(diferencas(antes, fotografa(d(), kNum, kVer, QStringLiteral("H"))).isEmpty());
}

namespace {

// ---------------------------------------------------------------------------------------------
// Two workstations on one line, each with the sheet it loaded (read A, read B, save B, save A).

// A workstation's sheet of one line: the values as loaded (with the rows the load read) and the
// values on its pages; a save keeps what it left, as the sheet does when it stays on the line.
struct Estacao {
    std::function<void(const QString& campo, const QString& valor)> muda; // "X" or "Y"
    std::function<void()> grava;
};

template <class V>
Estacao estacao(std::function<V()> carrega, std::function<LeituraDaLinha(const V&, const V&)> grava,
                std::function<QString&(V&, const QString&)> campo)
{
    auto s = std::make_shared<std::pair<V, V>>(); // as loaded, as typed
    s->first = carrega();
    s->second = s->first;
    return Estacao{[s, campo](const QString& c, const QString& valor) { campo(s->second, c) = valor; },
                   [s, grava] {
                       const LeituraDaLinha lida = grava(s->second, s->first);
                       s->first = s->second;
                       s->first.lida = lida;
                   }};
}

// One family: its sheet, and the field X both workstations change (its column and its caption as
// the sheet labels it) and the field Y only A changes (its column).
struct CasoEstacoes {
    const char* familia;
    std::function<Estacao(const QSqlDatabase&, int linha)> abre;
    const char* colunaX;
    const char* rotuloX;
    const char* colunaY;
    QString b, a, y; // B's and A's values of X, A's of Y
    QString b2;      // B's later value of X
};

Familia familiaDe(const QString& letra)
{
    return letra == QLatin1String("H")   ? Familia::Horizontal
           : letra == QLatin1String("V") ? Familia::Vertical
           : letra == QLatin1String("B") ? Familia::Submersivel
           : letra == QLatin1String("S") ? Familia::Submersa
                                         : Familia::Polpa;
}

const std::vector<CasoEstacoes>& casosEstacoes()
{
    static const std::vector<CasoEstacoes> c{
        {"H",
         [](const QSqlDatabase& d, int l) {
             return estacao<horizontal::Valores>(
                 [d, l] { return horizontal::carrega(d, kAdministrador, ChaveLinha{kNum, kVer, l, QStringLiteral("H")}); },
                 [d](const horizontal::Valores& v, const horizontal::Valores& c) { return horizontal::grava(d, kAdministrador, v, c); },
                 [](horizontal::Valores& v, const QString& c) -> QString& { return c == QLatin1String("X") ? v.altura : v.tag; });
         },
         "ALTURA_MANOMETRICA_TOTAL", "Altura manométrica total", "TAG", u("47,5"), u("52,5"), u("P-A"), u("49,5")},
        {"V",
         [](const QSqlDatabase& d, int l) {
             return estacao<vertical::Valores>(
                 [d, l] { return vertical::carrega(d, kAdministrador, kNum, kVer, l); },
                 [d](const vertical::Valores& v, const vertical::Valores& c) { return vertical::grava(d, kAdministrador, v, c); },
                 [](vertical::Valores& v, const QString& c) -> QString& { return c == QLatin1String("X") ? v.tag : v.alturaTotal; });
         },
         "TAG", "Tag", "ALTURA_MANOMETRICA_TOTAL", u("V-B"), u("V-A"), u("31,5"), u("V-B2")},
        {"B",
         [](const QSqlDatabase& d, int l) {
             return estacao<submersivel::Folha>(
                 [d, l] {
                     return submersivel::carrega(d, kAdministrador, ChaveLinha{kNum, kVer, l, QStringLiteral("B")}, QStringLiteral("%1 _ B").arg(l));
                 },
                 [d](const submersivel::Folha& f, const submersivel::Folha& c) { return submersivel::grava(d, kAdministrador, f, c); },
                 [](submersivel::Folha& f, const QString& c) -> QString& { return c == QLatin1String("X") ? f.p1.altura : f.p1.tag; });
         },
         "ALTURA_MANOMETRICA_TOTAL", "Altura monométrica total", "TAG", u("23,5"), u("24,5"), u("B-A"), u("25,5")},
        {"S",
         [](const QSqlDatabase& d, int l) {
             return estacao<submersa::Valores>(
                 [d, l] { return submersa::carrega(d, kAdministrador, ChaveLinha{kNum, kVer, l, QStringLiteral("S")}).valores; },
                 [d](const submersa::Valores& v, const submersa::Valores& c) { return submersa::grava(d, kAdministrador, v, c); },
                 [](submersa::Valores& v, const QString& c) -> QString& { return c == QLatin1String("X") ? v.tag : v.altura; });
         },
         "TAG", "Tag", "ALTURA_MANOMETRICA_TOTAL", u("S-B"), u("S-A"), u("141,5"), u("S-B2")},
        {"L",
         [](const QSqlDatabase& d, int l) {
             return estacao<polpa::Valores>(
                 [d, l] {
                     const Cabecalho cab = leCabecalho(d, kAdministrador, kNum, kVer);
                     polpa::Valores atual;
                     atual.numero = kNum;
                     atual.versao = kVer;
                     atual.padraoUnitario = cab.padraoUnitario;
                     atual.moeda = cab.moeda;
                     atual.cliente = cab.nomeFantasia;
                     return polpa::carregaLinha(d, kAdministrador, atual, l);
                 },
                 [d](const polpa::Valores& v, const polpa::Valores& c) { return polpa::grava(d, kAdministrador, v, c); },
                 [](polpa::Valores& v, const QString& c) -> QString& { return c == QLatin1String("X") ? v.altura : v.tag; });
         },
         "ALTURA_MANOMETRICA_TOTAL", "Altura manométrica total", "TAG", u("36,5"), u("37,5"), u("L-A"), u("38,5")},
    };
    return c;
}

// The columns a save changed: "TABLE COLUMN" of each difference.
QStringList colunasMudadas(const Foto& antes, const Foto& depois)
{
    QStringList r;
    for (const QString& d : diferencas(antes, depois))
        r << d.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') + d.section(QLatin1Char(' '), 3, 3).chopped(1);
    return r;
}

} // namespace

class DuasEstacoesFolhas : public IdaEVolta {
protected:
    // A's save, refused with nothing written; the refusal's text.
    QString recusada(const CasoEstacoes& c, const Estacao& a)
    {
        const Foto antes = fotografa(d(), kNum, kVer, QLatin1String(c.familia));
        QString texto;
        try {
            a.grava();
            ADD_FAILURE() << "A's save from its older reading went through";
        } catch (const db::RegistroDesatualizado& e) {
            texto = e.aviso().texto();
        }
        EXPECT_TRUE(diferencas(antes, fotografa(d(), kNum, kVer, QLatin1String(c.familia))).isEmpty())
            << "nothing of A's save is written";
        return texto;
    }
};

TEST_P(DuasEstacoesFolhas, ACadaFamiliaOCampoQueOutraGravacaoMudouRecusaEOOutroSeJunta)
{
    if (!bancoDisponivel())
        return;
    int linha = 0;
    for (const CasoEstacoes& c : casosEstacoes()) {
        SCOPED_TRACE(c.familia);
        const QString f = QLatin1String(c.familia);
        db::exec(d(), "DELETE FROM MODELO_BOMBAS WHERE MODELO = ?", {kSerie});
        db::exec(d(), "DELETE FROM CONSTRUTIVOS WHERE MODELO = ?", {kSerie});
        serie(f);
        ++linha;
        gravaDigitada(d(), f, linha);

        // Both read; B changes X; A changes Y only: both changes stay.
        Estacao a = c.abre(d(), linha);
        Estacao b = c.abre(d(), linha);
        b.muda(QStringLiteral("X"), c.b);
        b.grava();
        const Foto depoisDeB = fotografa(d(), kNum, kVer, f);
        a.muda(QStringLiteral("Y"), c.y);
        ASSERT_NO_THROW(a.grava());
        const QStringList mudadas = colunasMudadas(depoisDeB, fotografa(d(), kNum, kVer, f));
        EXPECT_TRUE(mudadas.contains(QStringLiteral("LINHA_PROPOSTA ") + QLatin1String(c.colunaY))) << mudadas.join(u(", ")).toStdString();
        EXPECT_FALSE(mudadas.join(u(",")).contains(QLatin1String(c.colunaX))) << "B's change is kept";

        // A's own next save, from what its save left: through.
        a.muda(QStringLiteral("Y"), c.y + QStringLiteral("1"));
        ASSERT_NO_THROW(a.grava());

        // A reads again; B, from what its own save left (A changed only Y since), changes X: through.
        // A then changes X too: refused, naming X as the sheet labels it.
        Estacao a2 = c.abre(d(), linha);
        const ChaveLinha chave{kNum, kVer, linha, f};
        const LeituraDaLinha lidaPorA = leLeitura(d(), chave, familiaDe(f));
        b.muda(QStringLiteral("X"), c.b2);
        ASSERT_NO_THROW(b.grava());
        // A's delete from its reading before B's save: refused, the line stays.
        try {
            excluiLinha(d(), kAdministrador, chave, familiaDe(f), lidaPorA);
            ADD_FAILURE() << "A's delete from its older reading went through";
        } catch (const db::RegistroDesatualizado& e) {
            EXPECT_TRUE(e.aviso().texto().startsWith(u("Nada foi gravado: outra gravação alterou a linha ")))
                << e.aviso().texto().toStdString();
        }
        EXPECT_EQ(leLeitura(d(), chave, familiaDe(f)).linhas.size(), 2U) << "the line and its family row stay";
        a2.muda(QStringLiteral("X"), c.a);
        const QString t = recusada(c, a2);
        EXPECT_TRUE(t.startsWith(u("Nada foi gravado: outra gravação alterou o campo \"") + QString::fromUtf8(c.rotuloX) + u("\" da linha ") +
                                 QString::number(linha) + u(" da proposta ") + kNum))
            << t.toStdString();

        // The line deleted after A read it: refused, and it does not come back.
        Estacao a3 = c.abre(d(), linha);
        excluiLinha(d(), kAdministrador, ChaveLinha{kNum, kVer, linha, f}, familiaDe(f),
                    leLeitura(d(), ChaveLinha{kNum, kVer, linha, f}, familiaDe(f)));
        a3.muda(QStringLiteral("Y"), c.y);
        const QString excluida = recusada(c, a3);
        EXPECT_TRUE(excluida.startsWith(u("Nada foi gravado: outra gravação excluiu"))) << excluida.toStdString();
        EXPECT_FALSE(db::first(d(), QStringLiteral("SELECT 1 FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? "
                                                   "AND LINHA_PROPOSTA = ?"),
                               {kNum, kVer, linha}))
            << "the deleted line does not come back";
    }
}

INSTANTIATE_TEST_SUITE_P(Bancos, DuasEstacoesFolhas, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
