// A new database holds exactly the recorded rows: every table, every column and every row of the
// demo database, read in a fixed order and reduced to one digest per table, against the digests
// of linhas_demo.tsv (one line per backend and table: backend, table, rows, SHA-1).
//
// Values that depend on the day the database is created, or on the machine, are replaced by a
// mark before the digest, so that the digests hold on any day and any machine:
// - dates ("<data>") and proposal numbers ("<numero>" and the division): the demo proposals are
//   spread over this month and the months before it, numbered from each year's counters;
// - password hashes (salted anew each time), the test's data folder and, on the server, the
//   database user who created the schema.
// Left out (foraDoDigest): the tables whose rows follow from the year and month of the day
// (DIV_VENDAS: the divisions of this year and the last with their counters; OBJETIVO_VENDAS and
// PLANO_VENDAS: objectives and plans of the years the demo proposals fall in), and the dictionary
// (DICIONARIO, its hash in SCHEMA_VERSAO), which is the program's text rather than rows of the demo.
//
// When the demo rows change on purpose, the failure lists every table's new line for the file.
// Both databases give the same digest for every table but three: USUARIO and PERMISSAO (the
// built-in user is the server's database user) and PROJETO_USUARIO (the embedded database's
// built-in user has its scratch row).
#include "db/Sql.h"
#include "hydraulics/Selecao.h"
#include "proposals/GravaLinha.h"
#include "scope/Comum.h"
#include "scope/Horizontal.h"
#include "scope/Polpa.h"
#include "scope/Vertical.h"
#include "scope/Submersa.h"
#include "support/BancoTeste.h"
#include "support/Dados.h"
#include "support/DadosFolhas.h"
#include "support/Escopo.h"
#include "support/LinhaSelecionada.h"
#include "support/TesteBanco.h"
#include "text/Texto.h"

#include <QCryptographicHash>
#include <stdexcept>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QRegularExpression>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

using namespace vortiga;
using teste::BancoTeste;

namespace {

// The columns left out of the digest, by table; a table without columns is left out whole.
const QMap<QString, QStringList>& foraDoDigest()
{
    static const QMap<QString, QStringList> m = {
        {QStringLiteral("DICIONARIO"), {}},
        {QStringLiteral("DIV_VENDAS"), {}},
        {QStringLiteral("OBJETIVO_VENDAS"), {}},
        {QStringLiteral("PLANO_VENDAS"), {}},
        {QStringLiteral("SCHEMA_VERSAO"), {QStringLiteral("DICIONARIO")}},
        // Computed from COMPONENTE; the embedded database's driver does not list computed columns.
        {QStringLiteral("PERDA_CARGA_WQB"), {QStringLiteral("TIPO_COMPONENTE")}},
    };
    return m;
}

struct Marcas {
    QString pasta;
    QString login; // empty on SQLite
};

QString textoDe(const QVariant& v, const Marcas& m)
{
    if (v.isNull())
        return QStringLiteral("<nulo>");
    switch (v.metaType().id()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
        return QStringLiteral("<data>");
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QByteArray:
        return QString::fromLatin1(v.toByteArray().toHex());
    default:
        break;
    }
    QString t = v.toString();
    static const QRegularExpression data(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}([T ][0-9:.]+)?$"));
    if (data.match(t).hasMatch())
        return QStringLiteral("<data>");
    if (t.startsWith(QLatin1String("pbkdf2-sha256$")))
        return QStringLiteral("<hash>");
    if (!m.pasta.isEmpty())
        t.replace(m.pasta, QStringLiteral("<pasta>"));
    if (!m.login.isEmpty() && t == m.login)
        return QStringLiteral("<login>");
    // A proposal number: year digit and month, division, counter ("612SE00042").
    static const QRegularExpression numero(QStringLiteral("\\b\\d(0[1-9]|1[0-2])([A-Z]{2})\\d{5}\\b"));
    t.replace(numero, QStringLiteral("<numero>\\2"));
    return t;
}

// backend + tab + table -> rows + tab + digest
QMap<QString, QString> digests(const QSqlDatabase& d, const std::string& backend, const Marcas& marcas)
{
    QMap<QString, QString> r;
    // Upper-case name -> the name the database gives (PostgreSQL keeps unquoted names in lower
    // case, and its driver finds the columns only under that name).
    QMap<QString, QString> tabelas;
    for (const QString& t : d.tables(QSql::Tables))
        tabelas.insert(t.toUpper(), t);
    for (auto it = tabelas.cbegin(); it != tabelas.cend(); ++it) {
        const QString& tabela = it.key();
        const QStringList fora = foraDoDigest().value(tabela);
        if (foraDoDigest().contains(tabela) && fora.isEmpty())
            continue;
        const QSqlRecord rec = d.record(it.value());
        if (rec.isEmpty())
            throw std::runtime_error("no columns found for table " + tabela.toStdString());
        QStringList colunas;
        for (int i = 0; i < rec.count(); ++i) {
            const QString c = rec.fieldName(i).toUpper();
            if (!fora.contains(c))
                colunas << c;
        }
        colunas.sort();
        QStringList linhas;
        QSqlQuery q = db::exec(d, QStringLiteral("SELECT %1 FROM %2").arg(colunas.join(QStringLiteral(", ")), tabela));
        while (q.next()) {
            QStringList valores;
            for (int i = 0; i < colunas.size(); ++i)
                valores << textoDe(q.value(i), marcas);
            linhas << valores.join(QLatin1Char('\x1f'));
        }
        std::sort(linhas.begin(), linhas.end());
        QCryptographicHash h(QCryptographicHash::Sha1);
        h.addData(colunas.join(QLatin1Char('\x1f')).toUtf8());
        for (const QString& l : std::as_const(linhas)) {
            h.addData(QByteArrayView("\n"));
            h.addData(l.toUtf8());
        }
        r.insert(QString::fromStdString(backend) + QLatin1Char('\t') + tabela,
                 QString::number(linhas.size()) + QLatin1Char('\t') + QString::fromLatin1(h.result().toHex()));
    }
    return r;
}

QMap<QString, QString> gravados(const std::string& backend)
{
    QMap<QString, QString> r;
    QFile f(QStringLiteral(VORTIGA_TESTS_DIR "/core/linhas_demo.tsv"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return r;
    QTextStream in(&f);
    const QString prefixo = QString::fromStdString(backend) + QLatin1Char('\t');
    while (!in.atEnd()) {
        const QString l = in.readLine();
        if (!l.startsWith(prefixo))
            continue;
        const QStringList c = l.split(QLatin1Char('\t'));
        if (c.size() == 4)
            r.insert(c[0] + QLatin1Char('\t') + c[1], c[2] + QLatin1Char('\t') + c[3]);
    }
    return r;
}

class LinhasDemo : public teste::TesteBanco {};

TEST_P(LinhasDemo, BancoNovoTemAsLinhasGravadas)
{
    BancoTeste b(GetParam());
    Marcas marcas{b.pasta(), b.config().isServer() ? b.login() : QString()};
    const QMap<QString, QString> atuais = digests(b.db(), GetParam(), marcas);
    const QMap<QString, QString> esperados = gravados(GetParam());
    EXPECT_FALSE(esperados.isEmpty()) << "linhas_demo.tsv has no line for " << GetParam();
    QStringList diferentes;
    for (auto it = esperados.cbegin(); it != esperados.cend(); ++it)
        if (atuais.value(it.key()) != it.value())
            diferentes << it.key().section(QLatin1Char('\t'), 1);
    for (auto it = atuais.cbegin(); it != atuais.cend(); ++it)
        if (!esperados.contains(it.key()))
            diferentes << it.key().section(QLatin1Char('\t'), 1);
    if (!diferentes.isEmpty()) {
        QString novas;
        for (auto it = atuais.cbegin(); it != atuais.cend(); ++it)
            novas += it.key() + QLatin1Char('\t') + it.value() + QLatin1Char('\n');
        ADD_FAILURE() << "tables whose rows differ: " << diferentes.join(QStringLiteral(", ")).toStdString()
                      << "\nthe lines of this database:\n"
                      << novas.toStdString();
    }
}

// The nozzle diameters of the demo lines are plain millimetres (or inches with their mark): the
// documents print them beside "mm", never as the catalogue's "80m".
TEST_P(LinhasDemo, BocaisDasLinhasEmMilimetros)
{
    BancoTeste b(GetParam());
    const std::pair<const char*, const char*> colunas[] = {
        {"HORIZONTAL", "FLANGE_SUCCAO_DIAM_HOR"},      {"HORIZONTAL", "FLANGE_DESCARGA_DIAM_HOR"},
        {"VERTICAIS", "FLANGE_SUC_DIA_VER"},           {"VERTICAIS", "FLANGE_DESC_DIA_VER"},
        {"SUBMERSIVEL", "FLANGE_BOMBA_DIAM_SUBVEL"},   {"SUBMERSIVEL", "FLANGE_CURVA_DIAM_SUBVEL"},
        {"SUBMERSA", "DIAM_BOCA_ROSQUEADA_SUBSA"},
    };
    const QRegularExpression valido(QStringLiteral("^(\\d+|[0-9 /]+\"|)$"));
    int lidos = 0;
    for (const auto& [tabela, coluna] : colunas) {
        QSqlQuery q = db::exec(b.db(), QStringLiteral("SELECT NUM_PROPOSTA, LINHA_PROPOSTA, %1 FROM %2")
                                           .arg(QLatin1String(coluna), QLatin1String(tabela)));
        while (q.next()) {
            const QString v = q.value(2).toString().trimmed();
            lidos += v.isEmpty() ? 0 : 1;
            EXPECT_TRUE(valido.match(v).hasMatch()) << tabela << "." << coluna << " of " << q.value(0).toString().toStdString()
                                                    << " / " << q.value(1).toString().toStdString() << ": \""
                                                    << v.toStdString() << "\"";
        }
    }
    EXPECT_GT(lidos, 0);
}

// Every demo line made by the selection (TIPO_SELECAO "A") holds what the selected-pump form's save
// writes for the duty it keeps: the selection run again for that duty accepts the line's size, and
// the line saved from it into a proposal of the same standard has the same NPSH required,
// efficiency, powers (a borehole size's at the end of its curve, never empty, never below the
// absorbed power), shut-off head, minimum flow, corrected duty, viscosity factors and curve speed,
// and the same impeller (a vertical pump the same powers) on its family row.
// The vertical lines were selected for a well of 10 m (the duty-point form's depth, which the line
// does not keep), with their strainer when their sheet has one. A borehole line's motor is the one
// its page's save writes: a catalogue motor of its starting method and voltage, not below the power
// at the end of the curve, with its code, data and price from the catalogue.
TEST_P(LinhasDemo, LinhasDaSelecaoComoASelecaoAsGrava)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    struct Linha {
        QString numero, versao, familia, tamanho, padrao;
        int linha = 0;
        hidraulica::EntradaSelecao entrada;
    };
    std::vector<Linha> linhas;
    QSqlQuery q = db::exec(
        d, "SELECT L.NUM_PROPOSTA, L.VERSAO_PROPOSTA, L.LINHA_PROPOSTA, L.TIPO_DATASHEET, L.MODELO, L.TAMANHO, L.COMB_MATLS, "
           "L.VAZAO_NOMINAL, L.ALTURA_MANOMETRICA_TOTAL, L.NPSH_DISPONIVEL, L.TEMPERATURA_OPERACAO, L.DENSIDADE, "
           "L.VISCOSIDADE, L.VISCOSIDADE_UNIDADE, L.PRESSAO_SUCCAO, L.ROTACAO_NOMINAL, L.FREQUENCIA, P.NOME_PADRAO_UNITARIO, "
           "V.COMPRIM_CRIVO_SUC_VER FROM LINHA_PROPOSTA L JOIN PROPOSTA P ON P.NUM_PROPOSTA = L.NUM_PROPOSTA AND "
           "P.VERSAO_PROPOSTA = L.VERSAO_PROPOSTA LEFT JOIN VERTICAIS V ON V.NUM_PROPOSTA = L.NUM_PROPOSTA AND "
           "V.VERSAO_PROPOSTA = L.VERSAO_PROPOSTA AND V.LINHA_PROPOSTA = L.LINHA_PROPOSTA WHERE L.TIPO_SELECAO = 'A' AND "
           "L.TIPO_DATASHEET IN ('H', 'V', 'B', 'S', 'L') ORDER BY L.NUM_PROPOSTA, L.VERSAO_PROPOSTA, L.LINHA_PROPOSTA");
    const auto texto = [](const QVariant& v) { return v.isNull() ? QString() : formataNumero(v.toDouble(), 6); };
    while (q.next()) {
        Linha l;
        l.numero = q.value(0).toString();
        l.versao = q.value(1).toString();
        l.linha = q.value(2).toInt();
        l.familia = q.value(3).toString().trimmed();
        l.tamanho = q.value(5).toString();
        l.padrao = q.value(17).toString();
        hidraulica::EntradaSelecao& e = l.entrada;
        e.login = QStringLiteral("Vortiga");
        e.modelo = q.value(4).toString();
        e.combMatl = q.value(6).toString();
        e.padraoUnitario = l.padrao;
        e.vazao = texto(q.value(7));
        e.altura = texto(q.value(8));
        e.npshDisponivel = texto(q.value(9));
        e.temperatura = texto(q.value(10));
        e.densidade = texto(q.value(11));
        e.viscosidade = texto(q.value(12));
        e.viscosidadeSSU = q.value(13).toString().trimmed() == QLatin1String("SSU");
        e.pressaoSuccao = texto(q.value(14));
        e.rotacao = QString::number(q.value(15).toInt());
        e.frequencia = q.value(16).toString().trimmed() == QLatin1String("50") ? 50 : 60;
        e.profundidadePoco = QStringLiteral("10000");
        e.comCrivo = l.familia != QLatin1String("V") || q.value(18).toDouble() > 0;
        linhas.push_back(l);
    }
    // The family row of each family and the columns the save writes there from the pump.
    const std::map<QString, std::pair<const char*, std::vector<const char*>>> kFamilias = {
        {QStringLiteral("H"), {"HORIZONTAL", {"ROTOR_DIA_PROJ_EXT_HOR", "ROTOR_DIA_PROJ_INT_HOR"}}},
        {QStringLiteral("V"),
         {"VERTICAIS",
          {"DIA_ROTOR_PROJ_VER", "DIA_ROTOR_PROJ_EXT_VER", "ALTURA_MANOM_NOMINAL", "POTENCIA_ABSORVIDA_BOMBEADOR",
           "POTENCIA_DISSIP_MANCAIS_VER", "POTENCIA_ABSORVIDA_TOTAL"}}},
        {QStringLiteral("B"), {"SUBMERSIVEL", {"ROTOR_DIA_SUBVEL", "ROTOR_PROJETO_SUBVEL"}}},
        {QStringLiteral("S"), {"SUBMERSA", {"DIAM_ROTOR_PROJETO", "DIAM_ROTOR_EXT_SUBSA"}}},
        {QStringLiteral("L"), {"POLPA", {"ROTOR_DIAMETRO", "VELOC_PERIF"}}},
    };
    const std::vector<const char*> colunas = {"NPSH_REQUERIDO", "RENDIMENTO_NOMINAL", "POTENCIA_ABSORVIDA_NOMINAL", "POTENCIA_FINAL_CURVA",
                                   "AMT_SHUTOFF",    "VAZAO_MINIMA_CONTINUA", "PERDA_COLUNA_CRIVO", "QC", "HC", "FQ", "FR",
                                   "FH1", "FH2", "FH3", "FH4", "ROTACAO_CURVA"};
    const auto linhaGravada = [&d](const QString& numero, const QString& versao, int linha) {
        return db::first(d, "SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                         {numero, versao, linha});
    };
    QSet<QString> familias;
    int salvas = 0, submersas = 0;
    for (const Linha& l : linhas) {
        const std::string onde = (l.numero + " / " + l.versao + " / " + QString::number(l.linha) + " " + l.familia + " " +
                                  l.entrada.modelo + " " + l.tamanho)
                                     .toStdString();
        SCOPED_TRACE(onde);
        familias.insert(l.familia);
        const hidraulica::ResultadoSelecao r = hidraulica::calculaSelecao(d, l.entrada);
        ASSERT_TRUE(r.ok) << r.mensagem.texto().toStdString();
        const auto c = std::find_if(r.linhas.begin(), r.linhas.end(), [&](const auto& k) { return k.tamanho == l.tamanho; });
        ASSERT_NE(c, r.linhas.end());
        ASSERT_EQ(c->estado, "T") << c->mensagemRecusa().texto().toStdString();

        // The line the selected-pump form saves for that pump.
        teste::PropostaDeTeste proposta;
        proposta.numero = QStringLiteral("DEMOSEL%1").arg(++salvas);
        proposta.padrao = l.padrao;
        proposta.insere(d);
        propostas::LinhaSelecao s = teste::linhaSelecionada(proposta.numero, l.entrada, r, *c);
        s.tipoDatasheet = l.familia;
        s.potenciaConsumida = formataNumero(c->potencia, 2);
        const auto falha = propostas::gravaLinhaSelecao(d, s);
        ASSERT_FALSE(falha) << falha->mensagem().toStdString();
        const auto gravada = linhaGravada(proposta.numero, QStringLiteral("0"), 1);
        const auto demo = linhaGravada(l.numero, l.versao, l.linha);
        ASSERT_TRUE(gravada && demo);
        const auto comparaColunas = [](const QSqlRecord& demo, const QSqlRecord& gravada, const std::vector<const char*>& colunas) {
            for (const char* coluna : colunas) {
                const QVariant a = demo.value(QLatin1String(coluna)), e = gravada.value(QLatin1String(coluna));
                EXPECT_EQ(a.isNull(), e.isNull()) << coluna;
                EXPECT_NEAR(a.toDouble(), e.toDouble(), 1e-9 * std::max(1.0, std::abs(e.toDouble()))) << coluna;
            }
        };
        comparaColunas(*demo, *gravada, colunas);
        // The pump's impeller (and a vertical pump's powers) on its family row.
        const auto familia = kFamilias.find(l.familia);
        ASSERT_NE(familia, kFamilias.end());
        const auto linhaDaFamilia = [&](const QString& numero, const QString& versao, int linha) {
            return db::first(d, QStringLiteral("SELECT * FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?")
                                    .arg(QLatin1String(familia->second.first)),
                             {numero, versao, linha});
        };
        const auto folhaDemo = linhaDaFamilia(l.numero, l.versao, l.linha);
        const auto folhaGravada = linhaDaFamilia(proposta.numero, QStringLiteral("0"), 1);
        ASSERT_TRUE(folhaDemo && folhaGravada);
        comparaColunas(*folhaDemo, *folhaGravada, familia->second.second);
        if (l.familia != QLatin1String("S"))
            continue;

        // A borehole line: its power at the end of the curve, and the motor its page writes.
        ++submersas;
        const QVariant finalCurva = demo->value(QStringLiteral("POTENCIA_FINAL_CURVA"));
        ASSERT_FALSE(finalCurva.isNull());
        EXPECT_GE(finalCurva.toDouble(), demo->value(QStringLiteral("POTENCIA_ABSORVIDA_NOMINAL")).toDouble());
        escopo::submersa::EstadoSubmersa e =
            escopo::submersa::carregaLinha(d, teste::kAdministrador, l.numero, l.versao, l.linha).estado;
        const teste::LinhasGravadas guardadas = teste::linhasGravadas(d, l.numero, l.versao, l.linha);
        ASSERT_TRUE(guardadas.count("MOTOR"));
        const QSqlRecord& motor = guardadas.at("MOTOR");
        const std::optional<double> potencia = escopo::numeroLido(motor.value(QStringLiteral("CA3")).toString());
        ASSERT_TRUE(potencia);
        EXPECT_GE(*potencia, e.fatorPotencia * finalCurva.toDouble());
        e.motor = escopo::submersa::motorSubmersa(d, e.potencia, e.partida, e.tensao);
        ASSERT_FALSE(e.motor.codigo.isEmpty()) << e.potencia.toStdString() << " " << e.tensao.toStdString();
        Reg_Aces doCatalogo;
        for (const Reg_Aces& r : escopo::submersa::linhasAcessorio(d, e))
            if (r.ACESSORIO_PARA_BOMBA == QLatin1String("MOTOR"))
                doCatalogo = r;
        EXPECT_EQ(motor.value(QStringLiteral("CODIGO_SYMIX")).toString(), doCatalogo.CODIGO_SYMIX);
        EXPECT_FALSE(doCatalogo.VALOR_UNITARIO.isEmpty());
        EXPECT_NEAR(motor.value(QStringLiteral("VALOR_UNITARIO")).toDouble(), doCatalogo.VALOR_UNITARIO.toDouble(), 0.005);
        for (int n = 1; n <= 9; ++n)
            EXPECT_EQ(motor.value(QStringLiteral("CA%1").arg(n)).toString(), doCatalogo.ca(n)) << "CA" << n;
    }
    for (const char* f : {"H", "V", "B", "S", "L"})
        EXPECT_TRUE(familias.contains(QLatin1String(f))) << f;
    EXPECT_GE(submersas, 1);
}

// The maker's motor of every demo horizontal line is the one the horizontal page chooses for its
// data at the line's synchronous speed, with the catalogue's price: an estimator who turns it to the
// client's and back gets the same motor at the same price, and the save has nothing to name.
TEST_P(LinhasDemo, MotoresHorizontaisComoAPaginaOsEscolhe)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    QSqlQuery q = db::exec(d, "SELECT NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, CODIGO_SYMIX, VALOR_UNITARIO FROM "
                              "ACESSORIO_LIN_PROPOSTA WHERE TIPO_DATASHEET = 'H' AND ACESSORIO_PARA_BOMBA = 'ACIONADOR' "
                              "ORDER BY NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA");
    struct Motor {
        QString numero, versao, codigo;
        int linha = 0;
        double preco = 0;
    };
    std::vector<Motor> guardados;
    while (q.next())
        guardados.push_back({q.value(0).toString(), q.value(1).toString(), q.value(3).toString(), q.value(2).toInt(),
                             q.value(4).toDouble()});
    int motores = 0;
    for (const auto& [numero, versao, codigo, linha, preco] : guardados) {
        const escopo::Carga c = escopo::carregaLinha(d, teste::kAdministrador, numero, versao, linha);
        if (c.resultado != escopo::ResultadoCarga::Carregada || c.estado.p1.fornecMotor != escopo::FornecMotor::MotorWQB)
            continue;
        ++motores;
        escopo::EstadoEscopo e = c.estado;
        e.p1.fornecMotor = escopo::FornecMotor::MotorCliente;
        escopo::aplica(d, e, escopo::Mudanca::FornecMotor);
        e.p1.fornecMotor = escopo::FornecMotor::MotorWQB;
        escopo::aplica(d, e, escopo::Mudanca::FornecMotor);
        const std::vector<Reg_Aces> linhas = escopo::linhasAcessorio(d, e);
        const auto r = std::find_if(linhas.begin(), linhas.end(),
                                    [](const Reg_Aces& a) { return a.ACESSORIO_PARA_BOMBA == QLatin1String("ACIONADOR"); });
        ASSERT_NE(r, linhas.end()) << numero.toStdString() << " " << linha;
        const std::string qual = (numero + QLatin1Char('/') + versao + QLatin1Char('/') + QString::number(linha)).toStdString();
        EXPECT_EQ(r->CODIGO_SYMIX, codigo) << qual;
        EXPECT_DOUBLE_EQ(r->VALOR_UNITARIO.toDouble(), preco) << qual;
    }
    EXPECT_GE(motores, 5);
}

// The base, the coupling and its guard of every demo line are those its page chooses: an estimator
// who turns each of them off and back on (base "Sem" then its type again, the coupling the client's
// then the maker's of the same maker and model, the guard "Sem" then "Com" of the same material) gets
// the row the line holds, with its code and price, and the line keeps its price.
TEST_P(LinhasDemo, BasesLuvasEProtetoresComoAsPaginasOsEscolhem)
{
    BancoTeste b(GetParam());
    const QSqlDatabase d = b.db();
    struct Linha {
        QString numero, versao, familia;
        int linha = 0;
    };
    std::vector<Linha> linhas;
    QSqlQuery q = db::exec(d, "SELECT DISTINCT NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET FROM "
                              "ACESSORIO_LIN_PROPOSTA WHERE ACESSORIO_PARA_BOMBA IN ('BASE', 'LUVA ELASTICA', 'PROTETOR') "
                              "ORDER BY NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA");
    while (q.next())
        linhas.push_back({q.value(0).toString(), q.value(1).toString(), q.value(3).toString().trimmed(), q.value(2).toInt()});
    const QStringList chaves{QStringLiteral("BASE"), QStringLiteral("LUVA ELASTICA"), QStringLiteral("PROTETOR")};
    // The rows of those kinds as stored (code and unit price), and as the page writes them now.
    const auto guardadas = [&](const Linha& l) {
        std::map<QString, QString> r;
        QSqlQuery g = db::exec(d, "SELECT ACESSORIO_PARA_BOMBA, CODIGO_SYMIX, VALOR_UNITARIO FROM ACESSORIO_LIN_PROPOSTA WHERE "
                                  "NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? AND TIPO_DATASHEET = ?",
                               {l.numero, l.versao, l.linha, l.familia});
        while (g.next())
            if (chaves.contains(g.value(0).toString()))
                r[g.value(0).toString()] = g.value(1).toString().trimmed() + QStringLiteral(" a ") +
                                           QString::number(g.value(2).toDouble(), 'f', 2);
        return r;
    };
    // An item of the catalogue with its price; one the catalogue has none for (a slurry base, a base
    // the catalogue lacks for the pump) by its code alone: its price is the one typed on the sheet.
    const auto escritas = [&](const std::vector<Reg_Aces>& regs) {
        std::map<QString, QString> r;
        for (const Reg_Aces& a : regs)
            if (chaves.contains(a.ACESSORIO_PARA_BOMBA)) {
                const bool comPreco = a.doCatalogo && !a.CODIGO_SYMIX.trimmed().isEmpty();
                r[a.ACESSORIO_PARA_BOMBA] = a.CODIGO_SYMIX.trimmed() +
                                            (comPreco ? QStringLiteral(" a ") + QString::number(a.VALOR_UNITARIO.toDouble(), 'f', 2)
                                                      : QString());
            }
        return r;
    };
    QStringList erros;
    int itens = 0;
    for (const Linha& l : linhas) {
        const QString qual = QStringLiteral("%1/%2/%3").arg(l.numero, l.versao).arg(l.linha);
        std::map<QString, QString> paginas;
        if (l.familia == QLatin1String("H")) {
            using namespace escopo;
            const Carga c = carregaLinha(d, teste::kAdministrador, l.numero, l.versao, l.linha);
            if (c.resultado != ResultadoCarga::Carregada)
                continue;
            EstadoEscopo e = c.estado;
            Pagina1& p = e.p1;
            if (p.base != TipoBase::Sem) {
                const TipoBase tipo = p.base;
                p.base = TipoBase::Sem;
                aplica(d, e, Mudanca::Base);
                p.base = tipo;
                aplica(d, e, Mudanca::Base);
                ++itens;
            }
            if (p.fornecLuva == FornecLuva::LuvaWQB) {
                const QString fabricante = p.luvaFabricante, modelo = p.luvaModelo, material = p.materialProtetor;
                const bool espacador = p.comEspacador, protetor = p.comProtetor;
                p.fornecLuva = FornecLuva::LuvaCliente;
                aplica(d, e, Mudanca::FornecLuva);
                p.fornecLuva = FornecLuva::LuvaWQB;
                aplica(d, e, Mudanca::FornecLuva);
                p.comEspacador = espacador;
                aplica(d, e, Mudanca::Espacador);
                p.luvaFabricante = fabricante;
                aplica(d, e, Mudanca::LuvaFabricante);
                if (std::any_of(p.luvaModelos.begin(), p.luvaModelos.end(), [&](const ModeloLuva& m) { return m.modelo == modelo; })) {
                    p.luvaModelo = modelo;
                    aplica(d, e, Mudanca::LuvaModelo);
                }
                p.comProtetor = protetor;
                aplica(d, e, Mudanca::Protetor);
                if (protetor && !material.isEmpty())
                    p.materialProtetor = material;
                itens += protetor ? 2 : 1;
            }
            paginas = escritas(linhasAcessorio(d, e));
        } else if (l.familia == QLatin1String("V")) {
            using namespace escopo::vertical;
            const Carga c = carregaLinha(d, teste::kAdministrador, l.numero, l.versao, l.linha);
            if (c.resultado != ResultadoCarga::Carregada)
                continue;
            EstadoVertical e = c.estado;
            auto& t = e.t2;
            if (t.luva == Fornec::WQB) {
                const QString fabricante = t.luvaFabricante, modelo = t.luvaModelo, material = t.materialProtetor;
                const bool protetor = t.comProtetor;
                t.luva = Fornec::Cliente;
                aplica(d, e, Mudanca::FornecLuva);
                t.luva = Fornec::WQB;
                aplica(d, e, Mudanca::FornecLuva);
                t.luvaFabricante = fabricante;
                aplica(d, e, Mudanca::LuvaFabricante);
                if (std::any_of(t.luvaModelos.begin(), t.luvaModelos.end(), [&](const auto& m) { return m.modelo == modelo; })) {
                    t.luvaModelo = modelo;
                    aplica(d, e, Mudanca::LuvaModelo);
                }
                t.comProtetor = protetor;
                aplica(d, e, Mudanca::Protetor);
                if (protetor && !material.isEmpty())
                    t.materialProtetor = material;
                itens += protetor ? 2 : 1;
            }
            paginas = escritas(linhasAcessorio(d, e));
        } else if (l.familia == QLatin1String("L")) {
            using namespace escopo::polpa;
            const Carga c = carregaLinha(d, teste::kAdministrador, l.numero, l.versao, l.linha);
            if (c.resultado != ResultadoCarga::Carregada)
                continue;
            EstadoPolpa e = c.estado;
            Pagina1& p = e.p1;
            if (p.transmissao == Transmissao::LuvaElastica && !p.codSymixLuva.isEmpty()) {
                const QString fabricante = p.luvaFabricante, modelo = p.luvaModelo, material = p.materialProtetor;
                const bool espacador = p.comEspacador, protetor = p.comProtetor;
                p.transmissao = Transmissao::Sem;
                aplica(d, e, Mudanca::Transmissao);
                p.transmissao = Transmissao::LuvaElastica;
                aplica(d, e, Mudanca::Transmissao);
                p.comEspacador = espacador;
                aplica(d, e, Mudanca::Espacador);
                p.luvaFabricante = fabricante;
                aplica(d, e, Mudanca::LuvaFabricante);
                if (std::any_of(p.luvaModelos.begin(), p.luvaModelos.end(), [&](const auto& m) { return m.modelo == modelo; })) {
                    p.luvaModelo = modelo;
                    aplica(d, e, Mudanca::LuvaModelo);
                }
                p.comProtetor = protetor;
                aplica(d, e, Mudanca::Protetor);
                if (protetor && !material.isEmpty())
                    p.materialProtetor = material;
                itens += protetor ? 2 : 1;
            }
            paginas = escritas(linhasAcessorio(d, e));
        } else {
            continue;
        }
        std::map<QString, QString> linha = guardadas(l);
        for (auto& [k, v] : linha)
            if (paginas.count(k) && !paginas.at(k).contains(QStringLiteral(" a ")))
                v = v.section(QStringLiteral(" a "), 0, 0);
        for (const QString& k : chaves) {
            const QString antes = linha.count(k) ? linha.at(k) : QStringLiteral("(none)");
            const QString agora = paginas.count(k) ? paginas.at(k) : QStringLiteral("(none)");
            if (antes != agora)
                erros << QStringLiteral("%1 %2: the line holds %3, its page writes %4").arg(qual, k, antes, agora);
        }
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(itens, 15);
}

INSTANTIATE_TEST_SUITE_P(Backends, LinhasDemo, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
