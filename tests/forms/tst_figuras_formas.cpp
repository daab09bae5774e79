// Every figure of a "US" line on every form that shows it: the lines of every family the selection
// saves from a duty typed in "US" (those whose printed pages test_figuras_folhas reads) and the
// lines written by hand on the same proposal, opened on each family's data sheet, scope pages and
// manual editor, and a duty typed in "US" walked through the duty point, the candidates, the curve
// view and the selected pump. Each figure is read beside its caption: the caption names a unit of its
// quantity, the standard's own where the standard has one for that quantity (gpm, ft, psi, hp, ft/s:
// also for a figure the program keeps in a fixed unit, a well depth, a sealing liquid, a vertical
// pump's losses), and the figure times that unit's factor is the figure worked out by hand in base
// units; a temperature in °C, a specific weight in kgf/dm³, as typed and kept.
#include "catalogue/DadosBombaSelecionada.h"
#include "datasheets/ConjuntoFolhas.h"
#include "db/Sql.h"
#include "manual/Cabecalho.h"
#include "manual/EditorManual.h"
#include "manual/Linha.h"
#include "scope/ConjuntoEscopo.h"
#include "selection/ContextoSelecao.h"
#include "selection/EquipSelecionado.h"
#include "selection/SelecaoCurva.h"
#include "selection/SelecaoEquip.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/FigurasDaLinha.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/FormasFolhas.h"
#include "support/LinhasManuais.h"
#include "text/Numero.h"
#include "ui/Mensagens.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

using namespace vortiga;
using teste::Esperado;
using teste::Grandeza;

namespace {

const QString kNum = QStringLiteral("UNID-US");

// The figures of the external liquids the horizontal line is given, as its HORIZONTAL row keeps
// them: flows in l/min, pressures in kgf/cm².
constexpr double kVedacaoVazao = 3.5, kVedacaoPressao = 2.25, kRefrigVazao = 6, kRefrigPressao = 1.75;

// A figure a form shows: the field, its quantity and what it is in base units.
struct Figura {
    const char* campo;
    Grandeza g;
    double base;
};

// The items that lead from `l` to `campo`, the innermost first: each layout with the index of the
// item that holds the field (the field itself or a layout around it).
bool caminhoAte(QLayout* l, QWidget* campo, std::vector<std::pair<QLayout*, int>>& caminho)
{
    for (int k = 0; l && k < l->count(); ++k) {
        QLayoutItem* it = l->itemAt(k);
        if (it->widget() == campo || (it->layout() && caminhoAte(it->layout(), campo, caminho))) {
            caminho.emplace_back(l, k);
            return true;
        }
    }
    return false;
}

// The caption beside a field: the first label after it on its row, in the row of boxes around it
// or in the grid row that holds it (or the box around it), that the form shows (a unit the form hides
// is no caption of the figure). Empty when there is none.
QString legendaAoLado(QWidget* campo)
{
    QWidget* forma = campo->window();
    const auto mostrada = [forma](QLabel* r) { return r->isVisibleTo(forma); };
    std::vector<std::pair<QLayout*, int>> caminho;
    for (QWidget* w = campo->parentWidget(); w && caminho.empty(); w = w->parentWidget())
        caminhoAte(w->layout(), campo, caminho);
    for (const auto& [l, k] : caminho) {
        if (auto* g = qobject_cast<QGridLayout*>(l)) {
            int linha = 0, coluna = 0, linhas = 0, colunas = 0;
            g->getItemPosition(k, &linha, &coluna, &linhas, &colunas);
            for (int c = coluna + colunas; c < g->columnCount(); ++c)
                if (QLayoutItem* it = g->itemAtPosition(linha, c))
                    if (auto* r = qobject_cast<QLabel*>(it->widget()); r && mostrada(r))
                        return r->text();
        } else if (auto* b = qobject_cast<QBoxLayout*>(l)) {
            for (int i = k + 1; i < b->count(); ++i)
                if (auto* r = qobject_cast<QLabel*>(b->itemAt(i)->widget()); r && mostrada(r))
                    return r->text();
        }
    }
    return {};
}

// Chooses the entry of a list of lines that names line `linha` ("3", or "3 - …"), as the user does;
// false when there is none.
bool escolheLinha(QComboBox* c, int linha)
{
    const QString n = QString::number(linha);
    for (int i = 0; i < c->count(); ++i) {
        const QString t = c->itemText(i).trimmed();
        if (t == n || t.section(QLatin1Char(' '), 0, 0) == n) {
            teste::escolhe(c, i);
            return true;
        }
    }
    QStringList itens;
    for (int i = 0; i < c->count(); ++i)
        itens << c->itemText(i);
    qWarning() << c->objectName() << "has no line" << linha << itens;
    return false;
}

QString textoDo(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    return {};
}

} // namespace

class TstFigurasFormas : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco;
    teste::Mensagens mensagens;
    std::unique_ptr<teste::Legendas> legendas;
    std::map<int, Esperado> esperados;      // by line
    std::map<QString, int> linhaDaFamilia;   // the selection's line of each family letter
    std::vector<teste::LinhaManualDeTeste> manuais;
    QStringList falhas;
    int conferidos = 0;
    // The captions of the "US" standard for the quantities it has a unit of: every figure of those
    // quantities shows in them (the temperature and the specific weight in the unit they are kept in).
    std::map<Grandeza, QString> unidadesUS;

    // Reads the figures of `forma`: every field must be there, shown, with a figure beside a caption
    // of its quantity equal to its base value.
    void confere(QWidget* forma, const QString& onde, const std::vector<Figura>& figuras)
    {
        for (const Figura& f : figuras) {
            QWidget* campo = forma->findChild<QWidget*>(QLatin1String(f.campo));
            const QString aqui = onde + QLatin1Char(' ') + QLatin1String(f.campo);
            if (!campo) {
                falhas << aqui + QStringLiteral(": no such field");
                continue;
            }
            const QString legenda = legendaAoLado(campo);
            const QString falha = teste::confereFigura(*legendas, f.g, textoDo(campo), legenda, f.base, 1e-4);
            if (!falha.isEmpty())
                falhas << aqui + QStringLiteral(" ") + falha;
            else if (unidadesUS.count(f.g) && legenda.trimmed() != unidadesUS.at(f.g))
                falhas << aqui + QStringLiteral(": \"%1\" \"%2\" is not in the standard's unit %3")
                                     .arg(textoDo(campo), legenda, unidadesUS.at(f.g));
            ++conferidos;
        }
    }

    // Every figure read was right, and some were read.
    void semFalhas()
    {
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QLatin1Char('\n'))));
        QVERIFY(conferidos > 0);
        conferidos = 0;
    }

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        banco = std::make_unique<teste::BancoTeste>();
        teste::entraComo(teste::kAdministrador);
        const QSqlDatabase d = banco->db();
        legendas = std::make_unique<teste::Legendas>(d);
        const auto us = db::first(d, "SELECT Q_ORIGEM, H_ORIGEM, PR_ORIGEM, P_ORIGEM, L_ORIGEM FROM PADROES_UNITARIOS WHERE "
                                     "NOME_PADRAO_UNITARIO = 'US'");
        QVERIFY(us);
        const Grandeza gs[] = {Grandeza::Vazao, Grandeza::Altura, Grandeza::Pressao, Grandeza::Potencia,
                               Grandeza::Comprimento};
        for (int i = 0; i < 5; ++i)
            unidadesUS[gs[i]] = us->value(i).toString().trimmed();
        unidadesUS[Grandeza::Velocidade] = unidadesUS.at(Grandeza::Comprimento) + QStringLiteral("/s");
        teste::PropostaDeTeste p;
        p.numero = kNum;
        p.padrao = QStringLiteral("US");
        p.itens = 20;
        p.insere(d);
        int item = 0;
        for (const teste::LinhaDeFamilia& l : teste::kLinhasDeFamilia) {
            ++item;
            esperados[item] = teste::gravaDaSelecao(d, kNum, item, QStringLiteral("US"), l);
            QVERIFY2(esperados[item].falha.isEmpty(), qPrintable(esperados[item].falha));
            linhaDaFamilia[QString::fromLatin1(l.familia)] = item;
        }
        // The external liquids of the horizontal line, as its scope page saved them.
        db::exec(d,
                 "UPDATE HORIZONTAL SET VEDACAO_LIQ_EXT_HOR = 'S', VEDACAO_VAZAO_HOR = ?, VEDACAO_PRESSAO_HOR = ?, "
                 "LIQ_REFRIG_BOMBA_VAZAO = ?, LIQ_REFRIG_BOMBA_PRESSAO = ? WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                 {kVedacaoVazao, kVedacaoPressao, kRefrigVazao, kRefrigPressao, kNum, linhaDaFamilia.at("H")});
        // The lines written by hand: the figures typed in the proposal's units.
        const auto digita = [](QChar, manual::EstadoLinha& e) {
            e.textos[QStringLiteral("eVazao_Nominal")] = QStringLiteral("440");
            e.textos[QStringLiteral("eAltura_Manometrica_Total")] = QStringLiteral("164");
            e.textos[QStringLiteral("eNpsh_Requerido")] = QStringLiteral("12,5");
            e.textos[QStringLiteral("ePotencia_Absorvida_Nominal")] = QStringLiteral("20,55");
            e.textos[QStringLiteral("eMotor_Recomendado")] = QStringLiteral("30");
            e.textos[QStringLiteral("ePeso_Especifico")] = QStringLiteral("1,05");
            e.textos[QStringLiteral("eTemperatura_Operacao")] = QStringLiteral("20");
        };
        manuais = teste::gravaLinhasManuais(d, {kNum, QStringLiteral("0")}, digita);
        QVERIFY(!manuais.empty());
    }

    void init()
    {
        teste::entraComo(teste::kAdministrador);
        mensagens.clear();
        falhas.clear();
    }

    void cleanup()
    {
        teste::liberaSelecao();
        teste::liberaEscopo();
        for (folhas::Familia f : {folhas::Familia::Horizontal, folhas::Familia::Vertical, folhas::Familia::Submersivel,
                                  folhas::Familia::Submersa, folhas::Familia::Polpa})
            teste::liberaFolha(f);
    }

    void cleanupTestCase() { banco.reset(); }

    // Each family's data sheet, page by page, on the line the selection saved.
    void folhasDeDados()
    {
        struct Folha {
            folhas::Familia familia;
            const char* letra;
            const char *numero, *versao, *linha; // the choices of its first page
        };
        const Folha todas[] = {
            {folhas::Familia::Horizontal, "H", "cbNum_Proposta", "eVersao_Proposta", "cbLinha_Proposta"},
            {folhas::Familia::Vertical, "V", "cbNum_Proposta", "eVersao_Proposta", "cbLinha_Proposta"},
            {folhas::Familia::Submersivel, "B", "DBLookupComboBox1", "eVersao_Proposta", "DBLookupComboBox2"},
            {folhas::Familia::Submersa, "S", "cbNum_Proposta", "eVersao_Proposta", "cbLinha_Proposta"},
            {folhas::Familia::Polpa, "L", "dblcbNum_Proposta", "eVersao_Proposta", "dblcbLinha_Proposta"},
        };
        QWidget principal;
        for (const Folha& f : todas) {
            const int linha = linhaDaFamilia.at(QString::fromLatin1(f.letra));
            const Esperado& x = esperados.at(linha);
            folhas::ConjuntoFolhas* c = folhas::abreFolhas(f.familia, &principal);
            QVERIFY(c);
            QWidget* p1 = c->pagina(0);
            QVERIFY(p1);
            teste::escolhe(teste::em<QComboBox>(p1, QLatin1String(f.numero)), kNum);
            teste::escolhe(teste::em<QComboBox>(p1, QLatin1String(f.versao)), QStringLiteral("0"));
            QVERIFY(escolheLinha(teste::em<QComboBox>(p1, QLatin1String(f.linha)), linha));
            std::vector<Figura> figuras{
                {"eVazao_Nominal", Grandeza::Vazao, x.vazao},
                {"eAltura_Manometrica_Total", Grandeza::Altura, x.altura},
                // A vertical sheet's is the bowls' power, as its printed sheet gives it.
                {"ePotencia_Absorvida_Nominal", Grandeza::Potencia,
                 f.familia == folhas::Familia::Vertical ? x.potenciaBombeador : x.potencia},
                {"ePeso_Especifico", Grandeza::PesoEspecifico, x.densidade},
                {"eTemperatura_Operacao", Grandeza::Temperatura, x.temperatura},
            };
            const QString letra = QString::fromLatin1(f.letra);
            if (letra == QLatin1String("S")) {
                figuras.push_back({"eNPSH_Requerido", Grandeza::Altura, x.npshRequerido});
                figuras.push_back({"eNPSH_Disponivel", Grandeza::Altura, x.npshDisponivel});
            } else if (letra != QLatin1String("B")) {
                figuras.push_back({"eNpsh_Requerido", Grandeza::Altura, x.npshRequerido});
                figuras.push_back({"eNpsh_Disponivel", Grandeza::Altura, x.npshDisponivel});
            }
            if (letra == QLatin1String("H") || letra == QLatin1String("L"))
                figuras.push_back({"ePressao_Descarga", Grandeza::Pressao, x.pressaoDescarga});
            if (letra == QLatin1String("H") || letra == QLatin1String("V") || letra == QLatin1String("B")) {
                figuras.push_back({"eMotor_Recomendado", Grandeza::Potencia, x.motor});
                figuras.push_back({"eAmt_Shutoff", Grandeza::Altura, x.shutoff});
            }
            if (letra == QLatin1String("H") || letra == QLatin1String("B") || letra == QLatin1String("L"))
                figuras.push_back({"eVazao_Minima_Continua", Grandeza::Vazao, x.vazaoMinima});
            if (letra == QLatin1String("V")) {
                figuras.push_back({"eAltura_Manom_Nominal", Grandeza::Altura, x.altura});
                figuras.push_back({"ePerda_Coluna_Crivo", Grandeza::Altura, x.perda});
            }
            std::vector<Figura> faltam = figuras;
            for (int i = 0; c->pagina(i); ++i) {
                c->pagina(i)->show(); // as "Próxima" shows it
                std::vector<Figura> daPagina, outras;
                for (const Figura& fi : faltam)
                    (c->pagina(i)->findChild<QWidget*>(QLatin1String(fi.campo)) ? daPagina : outras).push_back(fi);
                confere(c->pagina(i), QStringLiteral("data sheet %1 page %2").arg(letra).arg(i + 1), daPagina);
                faltam = outras;
            }
            for (const Figura& fi : faltam)
                falhas << QStringLiteral("data sheet %1: no field %2").arg(letra, QLatin1String(fi.campo));
            teste::liberaFolha(f.familia);
        }
        semFalhas();
    }

    // Each family's scope pages on the line the selection saved: the powers of the line and the
    // horizontal line's external liquids.
    void paginasDeEscopo()
    {
        QWidget principal;
        const auto abre = [&](escopo::Conjunto conjunto, const char* letra) -> escopo::ConjuntoEscopo* {
            return escopo::abreConjunto(conjunto, &principal, kNum, QStringLiteral("0"), false,
                                        linhaDaFamilia.at(QString::fromLatin1(letra)));
        };
        {
            const Esperado& x = esperados.at(linhaDaFamilia.at("H"));
            escopo::ConjuntoEscopo* c = abre(escopo::Conjunto::Horizontal, "H");
            QVERIFY(c && c->pagina1 && c->pagina2);
            confere(c->pagina1, QStringLiteral("horizontal scope page 1"),
                    {{"ePotencia_Consumida", Grandeza::Potencia, x.potencia}});
            confere(c->pagina2, QStringLiteral("horizontal scope page 2"),
                    {{"eVedacao_Vazao_Hor", Grandeza::Vazao, kVedacaoVazao * 0.06},
                     {"eVedacao_Pressao_Hor", Grandeza::Pressao, kVedacaoPressao},
                     {"eLiq_Refrig_Bomba_Vazao", Grandeza::Vazao, kRefrigVazao * 0.06},
                     {"eLiq_Refrig_Bomba_Pressao", Grandeza::Pressao, kRefrigPressao}});
            c->liberaTodos();
        }
        {
            const Esperado& x = esperados.at(linhaDaFamilia.at("V"));
            escopo::ConjuntoEscopo* c = abre(escopo::Conjunto::Vertical, "V");
            QVERIFY(c && c->pagina1);
            confere(c->pagina1, QStringLiteral("vertical scope page 1"), {{"ePot_Abs", Grandeza::Potencia, x.potencia}});
            c->liberaTodos();
        }
        {
            const Esperado& x = esperados.at(linhaDaFamilia.at("B"));
            escopo::ConjuntoEscopo* c = abre(escopo::Conjunto::Submersivel, "B");
            QVERIFY(c && c->pagina1);
            confere(c->pagina1, QStringLiteral("submersible scope page 1"),
                    {{"ePotencia_Absorvida_Nominal", Grandeza::Potencia, x.potencia},
                     {"eTemperatura_Operacao", Grandeza::Temperatura, x.temperatura}});
            c->liberaTodos();
        }
        {
            const Esperado& x = esperados.at(linhaDaFamilia.at("S"));
            escopo::ConjuntoEscopo* c = abre(escopo::Conjunto::Submersa, "S");
            QVERIFY(c && c->pagina1);
            confere(c->pagina1, QStringLiteral("borehole scope page"),
                    {{"ePotencia_Absorvida_Nominal", Grandeza::Potencia, x.potencia}});
            c->liberaTodos();
        }
        {
            const Esperado& x = esperados.at(linhaDaFamilia.at("L"));
            escopo::ConjuntoEscopo* c = abre(escopo::Conjunto::Polpa, "L");
            QVERIFY(c && c->pagina1);
            QVERIFY(escolheLinha(teste::em<QComboBox>(c->pagina1, QStringLiteral("dblcbLinha_Proposta")),
                                 linhaDaFamilia.at("L")));
            confere(c->pagina1, QStringLiteral("slurry scope page 1"), {{"Edit7", Grandeza::Potencia, x.potencia}});
            c->liberaTodos();
        }
        semFalhas();
    }

    // A unit caption follows its figure on every road back to a page: each family's scope pages and
    // data sheet, opened on a line of the demo's "SI" proposal (powers in cv), then on the "US" line
    // (hp); going to the next page and back (a page set of one: shown again) and the page's activation
    // leave every caption of its first page as the line put it, never the caption of the line before.
    void unidadesNaVoltaAPagina()
    {
        const QString demo = QStringLiteral("612SE00028"); // SI: H 1, V 2, L 3, B 4, S 5
        const std::map<QString, int> linhaDemo{{"H", 1}, {"V", 2}, {"L", 3}, {"B", 4}, {"S", 5}};
        const auto rotulos = [](QWidget* pagina) {
            QStringList r;
            for (QLabel* l : pagina->findChildren<QLabel*>())
                if (!l->objectName().isEmpty())
                    r << l->objectName() + QLatin1Char('=') + l->text();
            return r;
        };
        const auto botao = [](QWidget* pagina, const char* legenda) -> QPushButton* {
            for (QPushButton* b : pagina->findChildren<QPushButton*>())
                if (b->isVisibleTo(pagina) && b->property("vortiga_pt").toString().remove(QLatin1Char('&')) == QLatin1String(legenda))
                    return b;
            return nullptr;
        };
        const auto ativa = [](QWidget* pagina) {
            pagina->activateWindow();
            return QTest::qWaitForWindowActive(pagina);
        };
        // To the next page and back by their buttons, or a page of its own shown again.
        const auto idaEVolta = [&](const std::vector<QWidget*>& paginas, const QString& onde) {
            QWidget* p1 = paginas.front();
            if (QPushButton* proxima = paginas.size() > 1 ? botao(p1, "Próxima") : nullptr) {
                proxima->click();
                QWidget* p2 = paginas.at(1);
                QPushButton* voltar = p2->isVisible() ? botao(p2, "Voltar") : nullptr;
                if (!voltar)
                    falhas << onde + QStringLiteral(": no way to the next page and back");
                else
                    voltar->click();
            } else {
                p1->hide();
                p1->showMaximized();
            }
            if (!p1->isVisible() || !ativa(p1))
                falhas << onde + QStringLiteral(": the first page is not back");
        };
        const auto confereVolta = [&](const std::vector<QWidget*>& paginas, const QString& onde, bool comPotencia) {
            const QStringList antes = rotulos(paginas.front());
            if (comPotencia &&
                std::none_of(antes.begin(), antes.end(), [](const QString& t) { return t.endsWith(QLatin1String("=hp")); }))
                falhas << onde + QStringLiteral(": no power in hp on the US line: ") + antes.join(QLatin1Char(' '));
            idaEVolta(paginas, onde);
            const QStringList depois = rotulos(paginas.front());
            for (qsizetype i = 0; i < antes.size() && i < depois.size(); ++i)
                if (antes[i] != depois[i])
                    falhas << onde + QStringLiteral(": %1 became %2 on the way back").arg(antes[i], depois[i]);
            ++conferidos;
        };

        QWidget principal;
        struct Escopo {
            escopo::Conjunto conjunto;
            const char* letra;
        };
        for (const Escopo& e : {Escopo{escopo::Conjunto::Horizontal, "H"}, Escopo{escopo::Conjunto::Vertical, "V"},
                                Escopo{escopo::Conjunto::Submersivel, "B"}, Escopo{escopo::Conjunto::Submersa, "S"},
                                Escopo{escopo::Conjunto::Polpa, "L"}}) {
            const QString letra = QString::fromLatin1(e.letra);
            const QString onde = QStringLiteral("scope pages ") + letra;
            const auto abre = [&](const QString& numero, int linha) {
                escopo::ConjuntoEscopo* c = escopo::abreConjunto(e.conjunto, &principal, numero, QStringLiteral("0"), false, linha);
                if (c && e.conjunto == escopo::Conjunto::Polpa)
                    escolheLinha(teste::em<QComboBox>(c->pagina1, QStringLiteral("dblcbLinha_Proposta")), linha);
                return c;
            };
            escopo::ConjuntoEscopo* c = abre(demo, linhaDemo.at(letra));
            QVERIFY2(c && c->pagina1, qPrintable(onde));
            std::vector<QWidget*> paginas{c->pagina1};
            if (c->pagina2)
                paginas.push_back(c->pagina2);
            idaEVolta(paginas, onde);
            QCOMPARE(abre(kNum, linhaDaFamilia.at(letra)), c);
            confereVolta(paginas, onde, true);
            c->liberaTodos();
        }

        // The data sheets list the proposals in progress ("RE"): the demo's is one for the test.
        const QVariant status = db::scalar(banco->db(), "SELECT STATUS FROM PROPOSTA WHERE NUM_PROPOSTA = ?", {demo});
        db::exec(banco->db(), "UPDATE PROPOSTA SET STATUS = 'RE' WHERE NUM_PROPOSTA = ?", {demo});
        const auto volta = qScopeGuard([&] {
            db::exec(banco->db(), "UPDATE PROPOSTA SET STATUS = ? WHERE NUM_PROPOSTA = ?", {status, demo});
        });
        struct Folha {
            folhas::Familia familia;
            const char* letra;
            const char *numero, *versao, *linha;
        };
        for (const Folha& f : {Folha{folhas::Familia::Horizontal, "H", "cbNum_Proposta", "eVersao_Proposta", "cbLinha_Proposta"},
                               Folha{folhas::Familia::Vertical, "V", "cbNum_Proposta", "eVersao_Proposta", "cbLinha_Proposta"},
                               Folha{folhas::Familia::Submersivel, "B", "DBLookupComboBox1", "eVersao_Proposta", "DBLookupComboBox2"},
                               Folha{folhas::Familia::Submersa, "S", "cbNum_Proposta", "eVersao_Proposta", "cbLinha_Proposta"},
                               Folha{folhas::Familia::Polpa, "L", "dblcbNum_Proposta", "eVersao_Proposta", "dblcbLinha_Proposta"}}) {
            const QString letra = QString::fromLatin1(f.letra);
            const QString onde = QStringLiteral("data sheet ") + letra;
            folhas::ConjuntoFolhas* c = folhas::abreFolhas(f.familia, &principal);
            QVERIFY2(c && c->pagina(0), qPrintable(onde));
            std::vector<QWidget*> paginas;
            for (int i = 0; c->pagina(i); ++i)
                paginas.push_back(c->pagina(i));
            QWidget* p1 = paginas.front();
            p1->showMaximized();
            const auto escolhe = [&](const QString& numero, int linha) {
                teste::escolhe(teste::em<QComboBox>(p1, QLatin1String(f.numero)), numero);
                teste::escolhe(teste::em<QComboBox>(p1, QLatin1String(f.versao)), QStringLiteral("0"));
                return escolheLinha(teste::em<QComboBox>(p1, QLatin1String(f.linha)), linha);
            };
            QVERIFY2(escolhe(demo, linhaDemo.at(letra)), qPrintable(onde));
            idaEVolta(paginas, onde);
            QVERIFY2(escolhe(kNum, linhaDaFamilia.at(letra)), qPrintable(onde));
            confereVolta(paginas, onde, false);
            teste::liberaFolha(f.familia);
        }
        semFalhas();
    }

    // The editor of each line written by hand, with what was typed into it.
    void editoresManuais()
    {
        const double fq = 0.22712471, fh = 0.3048, fp = 1.0138697;
        for (const teste::LinhaManualDeTeste& m : manuais) {
            // The header of the stored line, as the simplified-proposal form gives it to the editor.
            const auto l = db::first(banco->db(),
                                     "SELECT TAG, QTD_BOMBAS, TAMANHO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                     "VERSAO_PROPOSTA = '0' AND LINHA_PROPOSTA = ?",
                                     {kNum, m.linha});
            QVERIFY(l);
            manual::CabecalhoLinha cab;
            cab.numero = kNum;
            cab.versao = QStringLiteral("0");
            cab.linha = m.linha;
            cab.tag = db::text(l, "TAG");
            cab.qtdBombas = QString::number(l->value(QStringLiteral("QTD_BOMBAS")).toInt());
            cab.modelo = m.modelo;
            cab.tamanho = db::text(l, "TAMANHO");
            cab.padraoUnitario = QStringLiteral("US");
            cab.linhaExiste = true;
            manual::completaLetras(banco->db(), cab);
            const manual::Familia* f = manual::familia(m.letra);
            QVERIFY(f);
            manual::EditorManual ed(nullptr, *f, cab);
            QVERIFY(ed.carrega());
            std::vector<Figura> figuras;
            const Figura todas[] = {
                {"eVazao_Nominal", Grandeza::Vazao, 440 * fq},
                {"eAltura_Manometrica_Total", Grandeza::Altura, 164 * fh},
                {"eNpsh_Requerido", Grandeza::Altura, 12.5 * fh},
                {"ePotencia_Absorvida_Nominal", Grandeza::Potencia, 20.55 * fp},
                {"eMotor_Recomendado", Grandeza::Potencia, 30 * fp},
                {"ePeso_Especifico", Grandeza::PesoEspecifico, 1.05},
                {"eTemperatura_Operacao", Grandeza::Temperatura, 20},
            };
            // Each editor shows the figures its family has.
            for (const Figura& fi : todas)
                if (auto* e = ed.findChild<QLineEdit*>(QLatin1String(fi.campo)); e && !e->text().trimmed().isEmpty())
                    figuras.push_back(fi);
            QVERIFY2(figuras.size() >= 2, qPrintable(QString(m.letra))); // a valve: its density and temperature
            confere(&ed, QStringLiteral("manual editor %1").arg(m.letra), figuras);
        }
        semFalhas();
    }

    // A duty typed in "US" on the duty point, the candidates it gives and the pump accepted.
    void pontoCandidatosEBombaSelecionada()
    {
        const double fq = 0.22712471, fh = 0.3048, fp = 1.0138697;
        QWidget principal;
        selecao::ContextoSelecao* c = selecao::ContextoSelecao::cria(&principal);
        selecao::TfSelecaoEquip* f = c->fSelecaoEquip;
        f->abreParaProposta(kNum, QStringLiteral("0"), QString(), QStringLiteral("RE"), false);
        QCOMPARE(f->cbNome_Padrao_Unitario->currentText(), QString("US"));
        f->ComboBox2->setEditText(QStringLiteral("12"));
        teste::escolhe(f->cbAplicacao, QStringLiteral("Saneamento"));
        teste::escolhe(f->cbModelo, QStringLiteral("WQB-ETA"));
        f->cbModeloExit();
        teste::escolhe(f->DBLookupComboBox1, QStringLiteral("Água limpa"));
        teste::escolhe(f->dblcbComb_Matl, QStringLiteral("FF"));
        f->btnMatOkClick();
        // 100 m³/h, 50 m, 10 m of NPSH available, water.
        f->eVazao->setText(QStringLiteral("440,287"));
        f->eVazaoExit();
        f->eAlt_Manom->setText(QStringLiteral("164,042"));
        f->eAlt_ManomExit();
        f->Edit14->setText(QStringLiteral("25"));
        f->Edit25->setText(QStringLiteral("32,808"));
        f->rb60->click();
        f->cbRotacao->setEditText(QStringLiteral("3500"));
        const double densidade = numero::le(f->eDensidade->text()).valor.value_or(0);
        QVERIFY(densidade > 0);
        confere(f, QStringLiteral("duty point"),
                {{"eVazao", Grandeza::Vazao, 440.287 * fq},
                 {"eAlt_Manom", Grandeza::Altura, 164.042 * fh},
                 {"ePressao_Rec", Grandeza::Pressao, densidade * 164.042 * fh / 10},
                 {"Difer", Grandeza::Pressao, densidade * 164.042 * fh / 10},
                 {"Edit25", Grandeza::Altura, 32.808 * fh},
                 {"Edit14", Grandeza::Temperatura, 25}});

        f->BitBtn3->click();
        QVERIFY2(c->fselecaocurva->isVisible(), qPrintable(teste::textos(mensagens)));
        confere(c->fselecaocurva, QStringLiteral("candidates"),
                {{"Edit2", Grandeza::Vazao, 440.287 * fq}, {"Edit3", Grandeza::Altura, 164.042 * fh},
                 {"Edit4", Grandeza::Altura, 32.808 * fh}});
        auto* grade = c->fselecaocurva->findChild<QTableWidget*>(QStringLiteral("dbgSelecao"));
        QVERIFY(grade && grade->rowCount() > 0);
        const auto aceitos = c->resultado.aceitos();
        QVERIFY(!aceitos.empty());
        const hidraulica::Candidato& k = *aceitos.front();
        // The grid: the power and NPSH of the first candidate under the units their titles name.
        for (int coluna = 0; coluna < grade->columnCount(); ++coluna) {
            const QString titulo = grade->horizontalHeaderItem(coluna)->text();
            const QString unidade = titulo.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0);
            std::optional<std::pair<Grandeza, double>> figura;
            if (titulo.startsWith(QLatin1String("Potencia")))
                figura = std::pair{Grandeza::Potencia, k.potencia * fp};
            else if (titulo.startsWith(QLatin1String("NPSH")))
                figura = std::pair{Grandeza::Altura, k.npsh * fh};
            if (!figura)
                continue;
            const QString falha =
                teste::confereFigura(*legendas, figura->first, grade->item(0, coluna)->text(), unidade, figura->second, 1e-4);
            if (!falha.isEmpty())
                falhas << QStringLiteral("candidates' grid ") + titulo + QLatin1Char(' ') + falha;
            else if (unidade != unidadesUS.at(figura->first))
                falhas << QStringLiteral("candidates' grid ") + titulo + QStringLiteral(" is not in the standard's unit");
            ++conferidos;
        }
        grade->setCurrentCell(0, 0);
        // The curve view of the candidate: its duty and figures in its header.
        teste::botao(c->fselecaocurva, QStringLiteral("BitBtn2"))->click(); // "C&urva"
        QWidget* vista = nullptr;
        for (QWidget* w : c->fselecaocurva->findChildren<QWidget*>(QStringLiteral("fcurva")))
            if (w->isVisible())
                vista = w;
        QVERIFY(vista);
        confere(vista, QStringLiteral("curve view"),
                {{"Edit4", Grandeza::Vazao, 440.287 * fq},
                 {"Edit8", Grandeza::Potencia, k.potencia * fp},
                 {"eNpsh_Req", Grandeza::Altura, k.npsh * fh}});
        vista->close();
        teste::botao(c->fselecaocurva, QStringLiteral("BitBtn3"))->click(); // "&Aceitar"
        QVERIFY(c->fEquipSelecionado->isVisible());
        // The motor with its reserve over the absorbed power, as the selected-pump form works it out.
        const QSqlDatabase d = banco->db();
        const catalogo::FigurasCandidato fig = catalogo::figurasCandidato(k, c->resultado.Fatores_Unidade_,
                                                                          Carga_Padrao_Unitario(d, QStringLiteral("US")));
        const catalogo::PotenciaMotor motor =
            catalogo::potenciaMotor(catalogo::carregaFaixasReserva(d, k.modelo), fig.potencia.valor, fp);
        confere(c->fEquipSelecionado, QStringLiteral("selected pump"),
                {{"eNpshReq", Grandeza::Altura, k.npsh * fh},
                 {"ePotCons", Grandeza::Potencia, k.potencia * fp},
                 {"ePotRec", Grandeza::Potencia, motor.potencia * fp},
                 {"eVelPer", Grandeza::Velocidade, k.velocidadePeriferica}});
        semFalhas();
    }

    // The NPSH available of a duty on every family's layout is shown with its unit: the borehole
    // pump's layout (no pressures) too.
    void npshDisponivelComSuaUnidadeEmCadaLeiaute()
    {
        const double fh = 0.3048;
        QWidget principal;
        selecao::ContextoSelecao* c = selecao::ContextoSelecao::cria(&principal);
        selecao::TfSelecaoEquip* f = c->fSelecaoEquip;
        f->abreParaProposta(kNum, QStringLiteral("0"), QString(), QStringLiteral("RE"), false);
        f->ComboBox2->setEditText(QStringLiteral("14"));
        teste::escolhe(f->cbAplicacao, QStringLiteral("Saneamento"));
        for (const char* modelo : {"WQB-ETA", "WQB-VT", "WQB-SUB"}) {
            teste::escolhe(f->cbModelo, QString::fromLatin1(modelo));
            f->cbModeloExit();
            QVERIFY2(f->Edit25->isVisibleTo(f), modelo);
            f->Edit25->setText(QStringLiteral("32,808"));
            confere(f, QStringLiteral("duty point of ") + QLatin1String(modelo), {{"Edit25", Grandeza::Altura, 32.808 * fh}});
        }
        semFalhas();
    }

    // The well depth of a vertical or borehole duty, kept in mm, in the standard's length unit: the
    // depth the run took when none was typed (2 000 mm), and a depth typed in feet run as millimetres.
    void profundidadeDoPoco()
    {
        QWidget principal;
        selecao::ContextoSelecao* c = selecao::ContextoSelecao::cria(&principal);
        selecao::TfSelecaoEquip* f = c->fSelecaoEquip;
        f->abreParaProposta(kNum, QStringLiteral("0"), QString(), QStringLiteral("RE"), false);
        f->ComboBox2->setEditText(QStringLiteral("13"));
        teste::escolhe(f->cbAplicacao, QStringLiteral("Saneamento"));
        teste::escolhe(f->cbModelo, QStringLiteral("WQB-VT"));
        f->cbModeloExit();
        QVERIFY(f->PROFU_POCO->isVisibleTo(f));
        teste::escolhe(f->DBLookupComboBox1, QStringLiteral("Água limpa"));
        teste::escolhe(f->dblcbComb_Matl, 0);
        f->btnMatOkClick();
        f->eVazao->setText(QStringLiteral("132,086")); // 30 m³/h
        f->eVazaoExit();
        f->eAlt_Manom->setText(QStringLiteral("180,446")); // 55 m
        f->eAlt_ManomExit();
        f->Edit14->setText(QStringLiteral("25"));
        f->Edit25->setText(QStringLiteral("32,808"));
        f->cbRotacao->setEditText(QStringLiteral("3500"));
        f->PROFU_POCO->clear();
        f->BitBtn3->click();
        QVERIFY2(c->fselecaocurva->isVisible(), qPrintable(teste::textos(mensagens)));
        confere(f, QStringLiteral("duty point"), {{"PROFU_POCO", Grandeza::Comprimento, 2.0}});
        // 32,8 ft typed: the run takes 10 000 mm.
        c->fselecaocurva->hide();
        f->show();
        f->PROFU_POCO->setText(QStringLiteral("32,808"));
        f->BitBtn3->click();
        QVERIFY2(c->fselecaocurva->isVisible(), qPrintable(teste::textos(mensagens)));
        QCOMPARE(c->entrada.profundidadePoco, QString("10000"));
        semFalhas();
    }
};

QTEST_MAIN(TstFigurasFormas)
#include "tst_figuras_formas.moc"
