// Every motor and coupling list of every family's scope page, over the demo catalogue as it is (its
// series, sizes and catalogue speeds found by the test): a line of each series at each catalogue
// speed and 2 % and 3 % below and above it, at 50 and 60 Hz as the catalogue has them, under "SI",
// "SI l/s" and "US" in turn, loaded by the page's own load, each motor maker and coupling maker
// chosen as the user would. Each list is either filled, with nothing below its floor (the line's
// absorbed power, a borehole line's power at the end of its curve, the motor chosen for a coupling)
// and read at a speed not below the pump's, or empty with a reason the catalogue bears out.
// - horizontal: the motors of MOTORX at the lowest synchronous speed of the frequency at or above the
//   pump's, for each maker; the couplings of LUVA of each maker for the first motor listed;
// - vertical and slurry: the motors of MOTOR likewise; the couplings of each maker;
// - submersible (drainage) and borehole: the size's motors of BOMBA_MOTORSUB at the catalogue speed
//   the line belongs to (the speed of the curves the selection reads for its speed and frequency).
// A coupling is rated for the class of its motor's speed (960 … 3500 rpm): none is listed for a
// speed no class takes, and the list says so whatever maker is chosen.
#include "db/Sql.h"
#include "hydraulics/Rotacao.h"
#include "hydraulics/Selecao.h"
#include "proposals/GravaLinha.h"
#include "scope/Comum.h"
#include "scope/Horizontal.h"
#include "scope/Motores.h"
#include "scope/Polpa.h"
#include "scope/Submersa.h"
#include "scope/Submersivel.h"
#include "scope/Vertical.h"
#include "support/Dados.h"
#include "support/DadosFolhas.h"
#include "support/LinhaSelecionada.h"
#include "support/TesteBanco.h"
#include "text/Numero.h"
#include "text/Texto.h"
#include "units/Unidades.h"

#include <QSet>
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

using namespace vortiga;

namespace {

class ListasDoEscopo : public teste::TesteComBanco {};

std::optional<double> numeroDe(const QString& t)
{
    return numero::le(t, numero::Campo::decimal()).valor;
}

// The lowest synchronous speed of the frequency (120·f/p, p = 2 … 12 poles) at or above the pump's;
// 0 above two poles or below twelve.
int sincronaAcima(int rotacao, int frequencia)
{
    int s = 0;
    for (int p = 2; p <= 12; p += 2)
        if (120 * frequencia / p >= rotacao)
            s = 120 * frequencia / p;
    return s;
}

// The coupling speed class of a motor speed: 880-960, to 1200, 1500, 1800, 3000 and 3600 rpm give
// 960, 1160, 1450, 1750, 2900 and 3500; 0 outside.
int classeLuva(int s)
{
    const std::pair<int, int> faixas[] = {{960, 960}, {1200, 1160}, {1500, 1450}, {1800, 1750}, {3000, 2900}, {3600, 3500}};
    if (s < 880)
        return 0;
    for (const auto& [ate, classe] : faixas)
        if (s <= ate)
            return classe;
    return 0;
}

// Two of a line's coupling makers, lean in run time: the first, and another by the line's number,
// so that the table chooses every maker on some line.
QStringList doisFabricantes(const QStringList& todos, int item)
{
    if (todos.size() <= 2)
        return todos;
    return {todos.front(), todos.at(1 + item % (todos.size() - 1))};
}

int conta(const QSqlDatabase& d, const QString& sql, const QVariantList& v)
{
    return db::scalar(d, sql, v).toInt();
}

struct Padrao {
    QString nome, numero;
    double fatorPotencia = 1; // P_FATOR: a power of the line times it is in cv
};

struct Contagem {
    int linhas = 0, listasMotor = 0, motoresCheias = 0, motoresVazias = 0, listasLuva = 0, luvasCheias = 0, luvasVazias = 0;
    int semClasseLuva = 0, semRotacaoCatalogo = 0, rotacaoForaDoCatalogo = 0;
    QSet<QString> familias, padroes;
    QSet<int> frequencias;
};

// A line of the table.
struct Linha {
    QString familia, modelo, tamanho, comb;
    int rotacaoCatalogo = 0, frequencia = 60, rotacao = 0;
    const Padrao* padrao = nullptr;
    int item = 0;
    double absorvida = 0, finalCurva = 0; // as the line keeps them, in its standard's unit
    QString nome() const
    {
        return QStringLiteral("%1 %2 %3 %4 rpm (catalogue %5) %6 Hz, %7")
            .arg(familia, modelo, tamanho)
            .arg(rotacao)
            .arg(rotacaoCatalogo)
            .arg(frequencia)
            .arg(padrao->nome);
    }
};

// The checks of a coupling list: filled with models of the class of the motor's speed rated for the
// motor's power, or empty with a reason the coupling catalogue bears out.
void confereLuvas(const QSqlDatabase& d, Contagem& n, const std::vector<escopo::ModeloLuva>& modelos, const Mensagem& motivo,
                  const QString& fabricante, int rotacaoMotor, double potenciaMotor, int eixoMotor, int eixoBomba)
{
    SCOPED_TRACE(QStringLiteral("coupling %1 for %2 cv at %3 rpm").arg(fabricante).arg(potenciaMotor).arg(rotacaoMotor).toStdString());
    ++n.listasLuva;
    const int classe = classeLuva(rotacaoMotor);
    if (!modelos.empty()) {
        ++n.luvasCheias;
        EXPECT_TRUE(motivo.vazia()) << motivo.texto().toStdString();
        EXPECT_GT(classe, 0);
        for (const escopo::ModeloLuva& m : modelos) {
            const auto r = db::first(d, "SELECT POTENCIA_LUVA, ROTACAO_LUV, LUVA_FABRICANTE FROM LUVA WHERE COD_SYMIX = ?", {m.codigo});
            ASSERT_TRUE(r) << m.codigo.toStdString();
            EXPECT_GE(r->value(0).toDouble(), potenciaMotor - 1e-9) << m.modelo.toStdString();
            EXPECT_EQ(r->value(1).toInt(), classe) << m.modelo.toStdString();
            EXPECT_EQ(r->value(2).toString(), fabricante);
        }
        return;
    }
    ++n.luvasVazias;
    ASSERT_FALSE(motivo.vazia()) << "an empty coupling list says why";
    if (classe == 0) {
        ++n.semClasseLuva;
        EXPECT_EQ(motivo.texto(), escopo::motivoSemClasseLuva(QString::number(rotacaoMotor)).texto());
        return;
    }
    // The maker has no coupling for this motor and pump.
    EXPECT_TRUE(motivo.texto().startsWith(QStringLiteral("Nenhuma luva deste fabricante"))) << motivo.texto().toStdString();
    EXPECT_EQ(conta(d,
                    "SELECT COUNT(*) FROM LUVA WHERE LUVA_FABRICANTE = ? AND POTENCIA_LUVA >= ? AND ROTACAO_LUV = ? "
                    "AND COMPR_ESPACADOR = 0 AND DIAM_MAX_EIXO >= ? AND DIAM_MAX_EIXO >= ?",
                    {fabricante, potenciaMotor, classe, eixoMotor, eixoBomba}),
              0);
}

// The checks of a motor list of a catalogue kept by synchronous speed (MOTORX of the horizontal
// pumps, MOTOR of the vertical and slurry pumps): filled with motors of the maker at the lowest
// synchronous speed at or above the pump's, none below the floor; or empty with a reason the
// catalogue bears out.
void confereMotores(const QSqlDatabase& d, Contagem& n, const Linha& l, const QString& tabela, const QStringList& potencias,
                    const Mensagem& motivo, const QString& fabricante, int sincronaDaPagina, double piso)
{
    SCOPED_TRACE(QStringLiteral("motors of %1 from %2 cv").arg(fabricante).arg(piso).toStdString());
    ++n.listasMotor;
    const int s = sincronaAcima(l.rotacao, l.frequencia);
    EXPECT_EQ(sincronaDaPagina, s);
    const bool motorx = tabela == QLatin1String("MOTORX");
    const QString contaSql = motorx ? QStringLiteral("SELECT COUNT(*) FROM MOTORX WHERE ROTACAO = ? AND FREQUENCIA = ? AND FABRICANTE = ? AND POTENCIA %1 ?")
                                    : QStringLiteral("SELECT COUNT(*) FROM MOTOR WHERE MOTOR_ROTACAO = ? AND MOTOR_FREQUENCIA = ? "
                                                     "AND MOTOR_FABRICANTE = ? AND MOTOR_POTENCIA %1 ?");
    if (!potencias.isEmpty()) {
        ++n.motoresCheias;
        EXPECT_GE(s, l.rotacao) << "no motor slower than the pump";
        for (const QString& t : potencias) {
            const std::optional<double> p = numeroDe(t);
            ASSERT_TRUE(p) << t.toStdString();
            EXPECT_GE(*p, piso - 0.01) << t.toStdString();
            EXPECT_GT(conta(d, contaSql.arg(QStringLiteral("=")), {s, l.frequencia, fabricante, *p}), 0) << t.toStdString();
        }
        return;
    }
    ++n.motoresVazias;
    ASSERT_FALSE(motivo.vazia()) << "an empty motor list says why";
    if (s == 0) {
        EXPECT_TRUE(motivo.texto().contains(QStringLiteral("Nenhum")) && motivo.texto().contains(QStringLiteral("rotação")))
            << motivo.texto().toStdString();
        return;
    }
    EXPECT_EQ(conta(d, contaSql.arg(QStringLiteral(">=")), {s, l.frequencia, fabricante, piso - 0.01}), 0)
        << motivo.texto().toStdString();
}

// The checks of a borehole or submersible list (BOMBA_MOTORSUB): filled with the size's motors at
// the catalogue speed the line belongs to, which is not below the pump's, none below the floor; or
// empty with a reason the catalogue bears out.
void confereMotoresDoTamanho(const QSqlDatabase& d, Contagem& n, const Linha& l, const QStringList& potencias, const Mensagem& motivo,
                             int rotacaoCatalogoDaPagina, double piso, const QString& condicaoTemperatura)
{
    SCOPED_TRACE(QStringLiteral("motors of the size from %1 cv").arg(piso).toStdString());
    ++n.listasMotor;
    // The catalogue speed: the lowest speed of the series' curves at the frequency, at or above the
    // pump's, in its speed class.
    const std::optional<int> classe = hidraulica::classeRotacao(l.rotacao, l.frequencia, l.modelo);
    const int rotacaoCatalogo =
        classe ? conta(d, "SELECT MIN(ROTACAO) FROM CURVA_BOMBA WHERE MODELO = ? AND FREQ = ? AND ROTACAO >= ? AND ROTACAO <= ?",
                       {l.modelo, l.frequencia, l.rotacao, *classe})
               : 0;
    EXPECT_EQ(rotacaoCatalogoDaPagina, rotacaoCatalogo);
    if (rotacaoCatalogo == l.rotacaoCatalogo && l.rotacao != l.rotacaoCatalogo)
        ++n.rotacaoForaDoCatalogo;
    // The submersible page's speed pairs: 880 takes 875 too, 710 takes 700 too.
    QVariantList rotacoes{rotacaoCatalogo, rotacaoCatalogo};
    if (rotacaoCatalogo == 880)
        rotacoes[1] = 875;
    if (rotacaoCatalogo == 710)
        rotacoes[1] = 700;
    const QString base = QStringLiteral("SELECT COUNT(*) FROM BOMBA_MOTORSUB WHERE MODELO = ? AND TAMANHO = ? AND ROTACAO IN (?, ?)") +
                         condicaoTemperatura;
    if (!potencias.isEmpty()) {
        ++n.motoresCheias;
        EXPECT_GE(rotacaoCatalogo, l.rotacao) << "no motor slower than the pump";
        for (const QString& t : potencias) {
            const std::optional<double> p = numeroDe(t);
            ASSERT_TRUE(p) << t.toStdString();
            EXPECT_GE(*p, piso - 0.005) << t.toStdString();
            EXPECT_GT(conta(d, base + QStringLiteral(" AND POTENCIA_NOMINAL = ?"), QVariantList{l.modelo, l.tamanho} + rotacoes + QVariantList{*p}),
                      0)
                << t.toStdString();
        }
        return;
    }
    ++n.motoresVazias;
    ASSERT_FALSE(motivo.vazia()) << "an empty motor list says why";
    const QString texto = motivo.texto();
    if (rotacaoCatalogo == 0) {
        ++n.semRotacaoCatalogo;
        EXPECT_TRUE(texto.contains(QStringLiteral("não tem curvas no catálogo"))) << texto.toStdString();
        return;
    }
    const int doTamanho = conta(d, "SELECT COUNT(*) FROM BOMBA_MOTORSUB WHERE MODELO = ? AND TAMANHO = ? AND ROTACAO IN (?, ?)",
                                QVariantList{l.modelo, l.tamanho} + rotacoes);
    if (doTamanho == 0) {
        EXPECT_TRUE(texto.contains(QStringLiteral("não tem motores do tamanho"))) << texto.toStdString();
        return;
    }
    EXPECT_EQ(conta(d, base + QStringLiteral(" AND POTENCIA_NOMINAL >= ?"), QVariantList{l.modelo, l.tamanho} + rotacoes + QVariantList{piso - 0.005}),
              0)
        << texto.toStdString();
}

} // namespace

TEST_P(ListasDoEscopo, CadaListaDeMotorELuvaEmCadaRotacao)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    const db::Transaction transacao(d); // one transaction for the table's rows: lean on both databases

    // One proposal of each standard.
    std::vector<Padrao> padroes;
    for (const char* nome : {"SI", "SI l/s", "US"}) {
        const std::optional<PadraoUnitario> u = Carga_Padrao_Unitario(d, QString::fromUtf8(nome));
        ASSERT_TRUE(u) << nome;
        Padrao p{u->nome, QStringLiteral("LISTAS%1").arg(padroes.size()), u->fatores.P_Fator > 0 ? u->fatores.P_Fator : 1.0};
        teste::PropostaDeTeste proposta;
        proposta.numero = p.numero;
        proposta.padrao = p.nome;
        proposta.itens = 999;
        proposta.insere(d);
        padroes.push_back(p);
    }

    // The lines: every series of the families with motor or coupling lists but the package sets,
    // each catalogue speed and frequency, that speed and 2 % and 3 % off it.
    std::vector<Linha> linhas;
    {
        struct Serie {
            QString modelo, familia;
            int rotacoes = 0; // catalogue speeds and frequencies
        };
        std::vector<Serie> series;
        QSqlQuery q = db::exec(d, "SELECT MODELO, TIPO_DATASHEET FROM MODELO_BOMBAS ORDER BY MODELO");
        while (q.next()) {
            const QString familia = q.value(1).toString().trimmed();
            const QString modelo = q.value(0).toString();
            if (QStringLiteral("HVLBS").contains(familia) && familia.size() == 1 && !escopo::linhaDePacote(familia, modelo))
                series.push_back({modelo, familia});
        }
        for (Serie& s : series)
            s.rotacoes = conta(d, "SELECT COUNT(*) FROM (SELECT DISTINCT ROTACAO, FREQ FROM CURVA_BOMBA WHERE MODELO = ?) r", {s.modelo});
        // The series of most catalogue speeds first in its family.
        std::stable_sort(series.begin(), series.end(), [](const Serie& a, const Serie& b) { return a.rotacoes > b.rotacoes; });
        int item = 0, k = 0;
        QSet<QString> vistas; // family, catalogue speed and frequency already in the table
        for (const Serie& s : series) {
            const QString comb = db::scalar(d, "SELECT MIN(COMB_MATL) FROM PRESSAO_TEMP WHERE MODELO = ?", {s.modelo}).toString();
            // The smallest and the largest size of the pages whose motors are the size's; the first
            // size elsewhere, whose motors are the catalogue's at a speed.
            QStringList tamanhos;
            QSqlQuery t = db::exec(d, "SELECT DISTINCT TAMANHO FROM CURVA_BOMBA WHERE MODELO = ? ORDER BY TAMANHO", {s.modelo});
            while (t.next())
                tamanhos << t.value(0).toString();
            if (tamanhos.isEmpty())
                continue; // a series sold by hand, without curves: no line of the selection
            if (s.familia != QLatin1String("S") && s.familia != QLatin1String("B"))
                tamanhos = tamanhos.mid(0, 1);
            else if (tamanhos.size() > 2)
                tamanhos = QStringList{tamanhos.front(), tamanhos.back()};
            // Each catalogue speed of the family once, lean in run time: a speed another series of
            // the family has shown already lists the same motors (H, V, L).
            QSqlQuery r = db::exec(d, "SELECT DISTINCT ROTACAO, FREQ FROM CURVA_BOMBA WHERE MODELO = ? ORDER BY FREQ, ROTACAO", {s.modelo});
            std::vector<std::pair<int, int>> rotacoes;
            while (r.next()) {
                const std::pair<int, int> rf{r.value(0).toInt(), r.value(1).toInt()};
                const QString chave = s.familia + QStringLiteral("|%1|%2").arg(rf.first).arg(rf.second);
                if (s.familia == QLatin1String("S") || s.familia == QLatin1String("B") || !vistas.contains(chave))
                    rotacoes.push_back(rf);
                vistas.insert(chave);
            }
            if (rotacoes.empty())
                continue;
            for (const QString& tamanho : tamanhos)
                for (const auto& [catalogo, frequencia] : rotacoes)
                    for (const double fator : {1.0, 0.97, 0.98, 1.02, 1.03}) {
                        Linha l;
                        l.familia = s.familia;
                        l.modelo = s.modelo;
                        l.tamanho = tamanho;
                        l.comb = comb;
                        l.rotacaoCatalogo = catalogo;
                        l.frequencia = frequencia;
                        l.rotacao = static_cast<int>(std::lround(catalogo * fator));
                        l.padrao = &padroes[static_cast<std::size_t>(k++ % 3)];
                        l.item = ++item;
                        // The absorbed power (and a borehole line's power at the end of its curve),
                        // in cv: within the size's motors where it has some; beyond them on a line
                        // of five, whose list is empty for its power.
                        double absorvida = 5.37, finalCurva = 0;
                        if (s.familia == QLatin1String("S") || s.familia == QLatin1String("B")) {
                            const auto m = db::first(d, "SELECT MIN(POTENCIA_NOMINAL), MAX(POTENCIA_NOMINAL) FROM BOMBA_MOTORSUB "
                                                        "WHERE MODELO = ? AND TAMANHO = ?",
                                                     {s.modelo, tamanho});
                            const double menor = m && !m->value(0).isNull() ? m->value(0).toDouble() : 3.0;
                            const double maior = m && !m->value(1).isNull() ? m->value(1).toDouble() : 10.0;
                            absorvida = 0.83 * menor;
                            finalCurva = 1.07 * menor;
                            if (k % 5 == 2)
                                (s.familia == QLatin1String("S") ? finalCurva : absorvida) = 1.1 * maior;
                        } else if (k % 5 == 2) {
                            absorvida = 187.3;
                        }
                        l.absorvida = std::round(absorvida / l.padrao->fatorPotencia * 100) / 100;
                        l.finalCurva = std::round(finalCurva / l.padrao->fatorPotencia * 100) / 100;
                        linhas.push_back(l);
                    }
        }
    }
    for (const Linha& l : linhas) {
        db::exec(d,
                 "INSERT INTO LINHA_PROPOSTA (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, MODELO, "
                 "TAMANHO, QTD_BOMBAS, FREQUENCIA, ROTACAO_NOMINAL, POTENCIA_ABSORVIDA_NOMINAL, POTENCIA_FINAL_CURVA, "
                 "TEMPERATURA_OPERACAO, LIQUIDO_BOMBEAR, COMB_MATLS, ROSCADA_FLANGEADA) "
                 "VALUES (?, '0', ?, ?, 'A', ?, ?, 1, ?, ?, ?, ?, 25, 'Água limpa', ?, 'F')",
                 {l.padrao->numero, l.item, l.familia, l.modelo, l.tamanho, QString::number(l.frequencia), l.rotacao, l.absorvida,
                  l.finalCurva > 0 ? QVariant(l.finalCurva) : QVariant(QMetaType(QMetaType::Double)), l.comb});
        if (l.familia == QLatin1String("H"))
            db::exec(d,
                     "INSERT INTO HORIZONTAL (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET, VEDACAO_GAXETA_HOR) "
                     "VALUES (?, '0', ?, 'H', 'G')",
                     {l.padrao->numero, l.item});
        if (l.familia == QLatin1String("B"))
            db::exec(d, "INSERT INTO SUBMERSIVEL (NUM_PROPOSTA, VERSAO_PROPOSTA, LINHA_PROPOSTA, TIPO_DATASHEET) VALUES (?, '0', ?, 'B')",
                     {l.padrao->numero, l.item});
    }

    Contagem n;
    const auto& adm = teste::kAdministrador;
    for (const Linha& l : linhas) {
        SCOPED_TRACE(l.nome().toStdString());
        ++n.linhas;
        n.familias.insert(l.familia);
        n.padroes.insert(l.padrao->nome);
        n.frequencias.insert(l.frequencia);
        const double f = l.padrao->fatorPotencia;
        const double absorvida = l.absorvida * f; // in the catalogues' unit, cv

        if (l.familia == QLatin1String("H")) {
            const escopo::Carga c = escopo::carregaLinha(d, adm, l.padrao->numero, "0", l.item);
            ASSERT_EQ(c.resultado, escopo::ResultadoCarga::Carregada) << c.aviso.texto().toStdString();
            for (const QString& fabricante : c.estado.p1.fabricantes) {
                escopo::EstadoEscopo e = c.estado;
                e.p1.fabricante = fabricante;
                escopo::aplica(d, e, escopo::Mudanca::FabricanteMotor);
                confereMotores(d, n, l, "MOTORX", e.p1.potencias, escopo::motivoSemPotencias(e), fabricante,
                               lerInteiro(e.p1.rotacao).value_or(0), absorvida);
                // The couplings of each maker for the motor chosen (a series sold without the
                // maker's coupling, "OXRAGOLT", offers none).
                if (fabricante != c.estado.p1.fabricantes.front() || e.p1.fornecLuva != escopo::FornecLuva::LuvaWQB)
                    continue;
                const std::optional<double> potencia = numeroDe(e.p1.potencia);
                for (const QString& luva : doisFabricantes(e.p1.luvaFabricantes, l.item)) {
                    escopo::EstadoEscopo x = e;
                    x.p1.luvaFabricante = luva;
                    escopo::aplica(d, x, escopo::Mudanca::LuvaFabricante);
                    if (!potencia) {
                        EXPECT_TRUE(x.p1.luvaModelos.empty());
                        EXPECT_FALSE(escopo::motivoSemModelosLuva(x).vazia());
                        continue;
                    }
                    const QVariant eixo = db::scalar(d,
                                                     "SELECT DISTINCT DIAM_EIXO FROM MOTORX WHERE FABRICANTE = ? AND ROTACAO = ? "
                                                     "AND FREQUENCIA = ? AND POTENCIA = ? AND PROTECAO = ? AND CARCACA = ? "
                                                     "AND FORMA_CONSTRUTIVA = ? AND VOLTAGEM = ? ORDER BY DIAM_EIXO",
                                                     {fabricante, lerInteiro(e.p1.rotacao).value_or(0), l.frequencia, *potencia,
                                                      e.p1.protecao, e.p1.carcaca, e.p1.forma, e.p1.voltagem});
                    confereLuvas(d, n, x.p1.luvaModelos, escopo::motivoSemModelosLuva(x), luva,
                                 lerInteiro(e.p1.rotacao).value_or(0), *potencia, eixo.toInt(), c.estado.linha.diamEixoCon);
                }
            }
        } else if (l.familia == QLatin1String("V")) {
            namespace vt = escopo::vertical;
            const vt::Carga c = vt::carregaLinha(d, adm, l.padrao->numero, "0", l.item);
            ASSERT_EQ(c.resultado, vt::ResultadoCarga::Carregada) << c.aviso.texto().toStdString();
            for (const QString& fabricante : c.estado.t1.fabricantes) {
                vt::EstadoVertical e = c.estado;
                e.t1.fabricante = fabricante;
                vt::aplica(d, e, vt::Mudanca::Fabricante);
                const int sincrona = escopo::motor::rotacaoSincrona(e.t1.rotacao, e.t1.frequencia);
                confereMotores(d, n, l, "MOTOR", e.t1.potencias, vt::motivoPotencias(e).aviso, fabricante, sincrona, absorvida);
                if (fabricante != c.estado.t1.fabricantes.front())
                    continue;
                e.t2.luva = escopo::vertical::Fornec::WQB;
                vt::aplica(d, e, vt::Mudanca::FornecLuva);
                const std::optional<double> potencia = numeroDe(e.t1.potencia);
                for (const QString& luva : doisFabricantes(e.t2.luvaFabricantes, l.item)) {
                    vt::EstadoVertical x = e;
                    x.t2.luvaFabricante = luva;
                    vt::aplica(d, x, vt::Mudanca::LuvaFabricante);
                    const int rotacao = lerInteiro(e.t1.rotacao).value_or(0);
                    if (!potencia && classeLuva(rotacao) > 0) {
                        EXPECT_TRUE(x.t2.luvaModelos.empty());
                        EXPECT_FALSE(vt::motivoModelosLuva(x).aviso.vazia());
                        continue;
                    }
                    escopo::motor::Filtro fm;
                    fm.classe = sincrona;
                    fm.frequencia = e.t1.frequencia;
                    fm.fabricante = fabricante;
                    fm.potencia = e.t1.potencia;
                    fm.protecao = e.t1.protecao;
                    fm.carcaca = e.t1.carcaca;
                    fm.voltagem = e.t1.voltagem;
                    const int eixo = escopo::motor::diametroEixo(d, fm, QStringLiteral("V1"), escopo::motor::Condicoes::Preenchidas);
                    confereLuvas(d, n, x.t2.luvaModelos, vt::motivoModelosLuva(x).aviso, luva, rotacao, potencia.value_or(0), eixo,
                                 c.estado.linha.diamEixoCon);
                }
            }
        } else if (l.familia == QLatin1String("L")) {
            namespace pp = escopo::polpa;
            const pp::Carga c = pp::carregaLinha(d, adm, l.padrao->numero, "0", l.item);
            ASSERT_EQ(c.resultado, pp::ResultadoCarga::Carregada) << c.aviso.texto().toStdString();
            for (const QString& fabricante : c.estado.p1.fabricantes) {
                pp::EstadoPolpa e = c.estado;
                e.p1.fabricante = fabricante;
                pp::aplica(d, e, pp::Mudanca::Fabricante);
                confereMotores(d, n, l, "MOTOR", e.p1.potencias, pp::motivoSemPotencias(e), fabricante, e.p1.classeRotacao, absorvida);
                if (fabricante != c.estado.p1.fabricantes.front())
                    continue;
                e.p1.transmissao = pp::Transmissao::LuvaElastica;
                pp::aplica(d, e, pp::Mudanca::Transmissao);
                const std::optional<double> potencia = numeroDe(e.p1.potencia);
                for (const QString& luva : doisFabricantes(e.p1.luvaFabricantes, l.item)) {
                    pp::EstadoPolpa x = e;
                    x.p1.luvaFabricante = luva;
                    pp::aplica(d, x, pp::Mudanca::LuvaFabricante);
                    const int rotacao = lerInteiro(e.p1.rotacao).value_or(0);
                    if (!potencia && classeLuva(rotacao) > 0) {
                        EXPECT_TRUE(x.p1.luvaModelos.empty());
                        EXPECT_FALSE(pp::motivoSemModelosLuva(x).vazia());
                        continue;
                    }
                    escopo::motor::Filtro fm;
                    fm.classe = e.p1.classeRotacao;
                    fm.frequencia = e.p1.frequencia;
                    fm.fabricante = fabricante;
                    fm.potencia = e.p1.potencia;
                    fm.protecao = e.p1.protecao;
                    fm.carcaca = e.p1.carcaca;
                    fm.voltagem = e.p1.voltagem;
                    const int eixo = escopo::motor::diametroEixo(d, fm, QStringLiteral("B3D"), escopo::motor::Condicoes::Todas);
                    confereLuvas(d, n, x.p1.luvaModelos, pp::motivoSemModelosLuva(x), luva, rotacao, potencia.value_or(0), eixo,
                                 c.estado.linha.diamEixoCon);
                }
            }
        } else if (l.familia == QLatin1String("B")) {
            namespace sb = escopo::submersivel;
            const sb::Carga c = sb::carregaLinha(d, adm, l.padrao->numero, "0", l.item);
            ASSERT_EQ(c.resultado, escopo::ResultadoCarga::Carregada) << c.aviso.texto().toStdString();
            confereMotoresDoTamanho(d, n, l, c.estado.p1.potencias, sb::motivoSemPotencias(c.estado), c.estado.linha.rotacaoCatalogo,
                                    absorvida, QStringLiteral(" AND TEMPERATURA >= 25"));
        } else if (l.familia == QLatin1String("S")) {
            namespace sm = escopo::submersa;
            const sm::Carga c = sm::carregaLinha(d, adm, l.padrao->numero, "0", l.item);
            ASSERT_EQ(c.resultado, sm::ResultadoCarga::Carregada) << c.aviso.texto().toStdString();
            // The floor: the power at the end of the curve, the absorbed one when that is larger.
            const double piso = std::max(absorvida, l.finalCurva * f);
            confereMotoresDoTamanho(d, n, l, c.estado.potencias, sm::motivoSemPotencias(c.estado), c.estado.linha.rotacaoCatalogo,
                                    piso, QString());
        }
    }
    // The table reached every family, standard and frequency, filled and empty lists of both kinds,
    // couplings no class takes, and speeds off the catalogue's.
    EXPECT_EQ(n.familias, (QSet<QString>{"H", "V", "L", "B", "S"}));
    EXPECT_EQ(n.padroes.size(), 3);
    EXPECT_EQ(n.frequencias, (QSet<int>{50, 60}));
    EXPECT_GT(n.motoresCheias, 0);
    EXPECT_GT(n.motoresVazias, 0);
    EXPECT_GT(n.luvasCheias, 0);
    EXPECT_GT(n.luvasVazias, 0);
    EXPECT_GT(n.semClasseLuva, 0);
    EXPECT_GT(n.semRotacaoCatalogo, 0);
    EXPECT_GT(n.rotacaoForaDoCatalogo, 0);
    RecordProperty("linhas", n.linhas);
    RecordProperty("listas_motor", n.listasMotor);
    RecordProperty("listas_motor_cheias", n.motoresCheias);
    RecordProperty("listas_luva", n.listasLuva);
    RecordProperty("listas_luva_cheias", n.luvasCheias);
    RecordProperty("luvas_sem_classe", n.semClasseLuva);
}

// A borehole pump the selection accepts at a speed of its own (2850 rpm at 50 Hz, whose curves are
// the catalogue's at 2900 rpm): its page lists the size's motors of 2900 rpm from its power at the end
// of the curve up; a speed above every curve of its class at that frequency (2990 rpm) is refused by
// the selection naming the catalogue's 2900 rpm, and a line typed by hand at it lists no motor,
// saying why.
TEST_P(ListasDoEscopo, MotoresDoPocoNaRotacaoDoCatalogoDaLinha)
{
    if (!bancoDisponivel())
        return;
    const QSqlDatabase d = banco.db();
    teste::PropostaDeTeste proposta;
    proposta.numero = QStringLiteral("POCO2850");
    proposta.insere(d);

    hidraulica::EntradaSelecao e;
    e.login = QStringLiteral("Vortiga");
    e.modelo = QStringLiteral("WQB-SUB");
    e.combMatl = QStringLiteral("AI");
    e.padraoUnitario = proposta.padrao;
    e.vazao = QStringLiteral("14");
    e.altura = QStringLiteral("85");
    e.npshDisponivel = QStringLiteral("100");
    e.temperatura = QStringLiteral("25");
    e.pressaoSuccao = QStringLiteral("0");
    e.densidade = QStringLiteral("1");
    e.frequencia = 50;
    e.rotacao = QStringLiteral("2850");
    const hidraulica::ResultadoSelecao r = hidraulica::calculaSelecao(d, e);
    ASSERT_TRUE(r.ok) << r.mensagem.texto().toStdString();
    EXPECT_EQ(r.Rotacao_Curva, 2900);
    const auto k = std::find_if(r.linhas.begin(), r.linhas.end(), [](const auto& x) { return x.tamanho == QLatin1String("6S17-10"); });
    ASSERT_NE(k, r.linhas.end());
    ASSERT_EQ(k->estado, "T") << k->mensagemRecusa().texto().toStdString();
    propostas::LinhaSelecao l = teste::linhaSelecionada(proposta.numero, e, r, *k);
    l.liquido = QStringLiteral("Água limpa");
    l.tipoDatasheet = QStringLiteral("S");
    l.potenciaConsumida = formataNumero(k->potencia, 2);
    const auto falha = propostas::gravaLinhaSelecao(d, l);
    ASSERT_FALSE(falha) << falha->mensagem().toStdString();

    namespace sm = escopo::submersa;
    sm::Carga c = sm::carregaLinha(d, teste::kAdministrador, proposta.numero, "0", 1);
    ASSERT_EQ(c.resultado, sm::ResultadoCarga::Carregada) << c.aviso.texto().toStdString();
    EXPECT_EQ(c.estado.rotacao, "2850");
    EXPECT_EQ(c.estado.linha.rotacaoCatalogo, 2900);
    EXPECT_EQ(c.estado.potencias, (QStringList{"10", "12,5", "15", "20", "25"}));
    EXPECT_TRUE(sm::motivoSemPotencias(c.estado).vazia());
    // The powers shown to the hundredth, as the pages print them.
    EXPECT_EQ(c.estado.potenciaAbsorvida, numero::mostra(k->potencia, 2));
    EXPECT_EQ(c.estado.potenciaFinalCurva, numero::mostra(k->potenciaFinalCurva, 2));

    // 2990 rpm at 50 Hz: the class's curves are at 2900 rpm, below it.
    e.rotacao = QStringLiteral("2990");
    const hidraulica::ResultadoSelecao acima = hidraulica::calculaSelecao(d, e);
    ASSERT_TRUE(acima.ok);
    EXPECT_EQ(acima.Rotacao_Curva, 0);
    EXPECT_EQ(acima.motivoSemCandidatos().texto(),
              "O modelo WQB-SUB tem curvas a 50 Hz a 2900 rpm, abaixo de 2990 rpm: as curvas do catálogo servem a rotações até a "
              "sua, nunca acima. Digite 2900 rpm ou menos.");
    db::exec(d, "UPDATE LINHA_PROPOSTA SET ROTACAO_NOMINAL = 2990 WHERE NUM_PROPOSTA = ?", {proposta.numero});
    c = sm::carregaLinha(d, teste::kAdministrador, proposta.numero, "0", 1);
    EXPECT_TRUE(c.estado.potencias.isEmpty());
    EXPECT_EQ(sm::motivoSemPotencias(c.estado).texto(),
              "O modelo WQB-SUB não tem curvas no catálogo para 2990 rpm a 50 Hz: os motores do tamanho são listados pela "
              "rotação do catálogo, e a linha não tem uma");
}

INSTANTIATE_TEST_SUITE_P(Bancos, ListasDoEscopo, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);
