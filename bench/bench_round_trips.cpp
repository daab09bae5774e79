// The round trips and the time of the common actions of a user, on a PostgreSQL server reached
// through a relay of the tests (tests/support/Retransmissor.h) that counts what goes through as the
// network sees it and adds a fixed latency each way: the start; Consulta de Propostas opened and a
// proposal picked; "Seleção" on it and its item; the duty point and the selection run; "Aceitar";
// the selected pump's two saves, on a pump of every family; a horizontal scope page opened on a line
// and "Próxima"; its save; a demo line of every other family's page loaded and saved; the tests
// programme and the drawings list of a line of every family that has them, saved and deleted; the
// price build-up sheet of a proposal of six items and its save; Status da Proposta's search;
// Atualização do Status and Cadastros' client saved; Registro de Consulta of a proposal; the complete
// proposal's preview; one report. What the user does before a step and is not measured (a selection
// run from the menu to its candidates, a page opened on its line) is done first, unmeasured.
//
//   bench_round_trips                 both passes (direct, and 60 ms each way), one table
//   bench_round_trips -l 30           one pass at 30 ms each way
//   bench_round_trips -l 0 -v         one pass, with the requests of each step listed
//
// Each pass runs in a process of its own on a new copy of the demo database (made on the server that
// PGHOST, PGPORT and PGUSER name; PGHOST a numeric address), so that nothing one pass read is kept
// for the next. A round trip is a request of the program and the server's answer, counted at the
// relay; a statement is one the requests carry (the driver's own PREPARE and DEALLOCATE are round
// trips, not statements). Runs on the offscreen platform unless another is chosen.
#include "app/TelaInicio.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "documents/Completa.h"
#include "print/Relatorios.h"
#include "reports/FormRapD.h"
#include "reports/FormRelatorio.h"
#include "scope/AcesHoriz1.h"
#include "scope/AcesHoriz2.h"
#include "scope/ConjuntoEscopo.h"
#include "scope/Desenhosa.h"
#include "scope/PCQAX.h"
#include "scope/Precos.h"
#include "selection/ConsultaProposta.h"
#include "selection/ConstrVert.h"
#include "selection/ContextoSelecao.h"
#include "selection/SelecaoCurva.h"
#include "selection/SelecaoEquip.h"
#include "session/Sessao.h"
#include "support/BancoTeste.h"
#include "support/Documentos.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/Retransmissor.h"
#include "ui/Aplicacao.h"
#include "ui/Mensagens.h"
#include "ui/RadioGroup.h"
#include "ui/Traducao.h"
#include "vendas/Atualiza.h"
#include "vendas/CadClientes.h"
#include "vendas/Registro.h"
#include "vendas/StatConsulta.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

using namespace vortiga;

namespace {

// One step of a user: the action of the list it belongs to and what the user does.
struct Passo {
    const char* acao;
    const char* nome;
    std::function<QString()> faz; // empty text when done; otherwise what went wrong
    bool fechaAntes = false;      // the windows of the steps before are closed first, unmeasured
    std::function<QString()> prepara = {}; // what the user did before the step, unmeasured
};

// What a pass measured of a step.
struct Medida {
    QString acao, nome;
    int trocas = 0, comandos = 0, conexoes = 0;
    double ms = 0;
};

// The proposals the steps work on, read from the demo database before the pass.
struct Escolhas {
    QString consulta, coordenador;   // a registered proposal of the selection, its coordinator's code
    QString horizontal;              // a registered proposal whose item 1 is a horizontal line
    QString seisItens;               // a proposal of six lines
    QString divisao;                 // the division of the report
    QString prefixoInicial, prefixoFinal; // the report's period: the first and the last month of the division's proposals
};

teste::Mensagens mensagens;

QString visivel(QWidget* w, const char* nome)
{
    return w && w->isVisible() ? QString() : QStringLiteral("%1 not shown").arg(QLatin1String(nome));
}

// Entry `i` of `c` chosen as the user does (a pick from the list).
void escolheIndice(QComboBox* c, int i)
{
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// The first entry of `c`; `vazia` says what is missing when it has none.
QString escolhePrimeiro(QComboBox* c, const QString& vazia)
{
    if (c->count() == 0)
        return vazia;
    escolheIndice(c, 0);
    return {};
}

// The entry of `c` whose text begins with `prefixo`.
QString escolhePrefixo(QComboBox* c, const QString& prefixo)
{
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).startsWith(prefixo)) {
            escolheIndice(c, i);
            return {};
        }
    return QStringLiteral("%1 has no entry %2").arg(c->objectName(), prefixo);
}

QString escolheValor(QComboBox* c, const QString& valor)
{
    const int i = ui::indiceDoValor(c, valor);
    if (i < 0)
        return QStringLiteral("%1 has no entry %2").arg(c->objectName(), valor);
    escolheIndice(c, i);
    return {};
}

QString menu(app::TTela_Inicio& w, const char* objeto)
{
    QAction* a = w.item(QLatin1String(objeto));
    if (!a || !a->isEnabled())
        return QStringLiteral("menu command %1 not enabled").arg(QLatin1String(objeto));
    a->trigger();
    return {};
}

// The menu command `objeto` opens the form `Forma` (named `nome` when it does not show).
template <class Forma>
QString abrePeloMenu(app::TTela_Inicio& w, const char* objeto, const char* nome)
{
    if (QString m = menu(w, objeto); !m.isEmpty())
        return m;
    return visivel(teste::janelaVisivel<Forma>(), nome);
}

// Every window but the main one closed, and what they left deleted.
void fechaJanelas(app::TTela_Inicio& w)
{
    teste::liberaSelecao();
    teste::liberaEscopo();
    for (QWidget* j : teste::janelasVisiveis(&w))
        j->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// A duty point of a family's series, as the user types it on the duty-point form, and the scope
// set that "Gravar e Selec. Acessórios" opens on its line.
struct PontoDaFamilia {
    const char* acao;
    escopo::Conjunto conjunto;
    const char *aplicacao, *modelo;
    const char* combinacao; // nullptr: the first of the series
    const char *vazao, *altura, *rotacao, *temperatura, *npsh;
};

const PontoDaFamilia kHorizontal = {"Selected pump", escopo::Conjunto::Horizontal, "Saneamento", "WQB-ETA", "FF",
                                    "100", "50", "3500", "25", "10"};
const PontoDaFamilia kOutrasFamilias[] = {
    {"Selected pump, vertical", escopo::Conjunto::Vertical, "Saneamento", "WQB-VT", nullptr, "40", "70", "3500", "20", "10"},
    {"Selected pump, slurry", escopo::Conjunto::Polpa, "Mineração", "WQB-POLPA", nullptr, "80", "30", "1750", "20", "10"},
    {"Selected pump, drainage", escopo::Conjunto::Submersivel, "Saneamento", "WQB-DRENO", nullptr, "55", "24", "3500", "25",
     "10"},
    {"Selected pump, borehole", escopo::Conjunto::Submersa, "Saneamento", "WQB-SUB", nullptr, "17", "150", "3500", "25",
     "10"},
};

selecao::TfSelecaoEquip* formaDoPonto()
{
    return selecao::ContextoSelecao::atual()->fSelecaoEquip;
}

// Consulta de Propostas opened from the Técnico menu, the coordinator's code chosen, the proposal
// picked.
QString abreConsulta(app::TTela_Inicio& w)
{
    if (QString m = menu(w, "Seleo3"); !m.isEmpty())
        return m;
    selecao::ContextoSelecao* c = selecao::ContextoSelecao::atual();
    return visivel(c ? c->consulta.data() : nullptr, "Consulta");
}

QString escolheCoordenador(const Escolhas& e)
{
    return escolhePrefixo(selecao::ContextoSelecao::atual()->consulta->cbCodUsuario, e.coordenador);
}

QString escolheConsulta(const Escolhas& e)
{
    selecao::Tconsulta* c = selecao::ContextoSelecao::atual()->consulta;
    for (int r = 0; r < c->dbgProposta->rowCount(); ++r)
        if (c->dbgProposta->item(r, 3)->text() == e.consulta) {
            c->dbgProposta->setCurrentCell(r, 1);
            return QString();
        }
    return QStringLiteral("%1 not listed").arg(e.consulta);
}

// "Seleção": the duty-point form on the first free item.
QString abreSelecao()
{
    selecao::ContextoSelecao::atual()->consulta->btnSelecao->click();
    selecao::TfSelecaoEquip* f = selecao::ContextoSelecao::atual()->fSelecaoEquip;
    if (QString m = visivel(f, "duty-point form"); !m.isEmpty())
        return m;
    // The form entered its item box as it opened: the free items are listed.
    if (f->ComboBox2->count() == 0)
        return QStringLiteral("no free item");
    f->ComboBox2->setCurrentIndex(0);
    return QString();
}

QString escolheSerie(const PontoDaFamilia& p)
{
    selecao::TfSelecaoEquip* f = formaDoPonto();
    if (QString m = escolheValor(f->cbModelo, QString::fromUtf8(p.modelo)); !m.isEmpty())
        return m;
    f->cbModeloExit();
    return QString();
}

// Clean water where the series pumps it, else its first liquid.
QString escolheLiquido()
{
    QComboBox* c = formaDoPonto()->DBLookupComboBox1;
    if (ui::indiceDoValor(c, QStringLiteral("Água limpa")) >= 0 || c->count() == 0)
        return escolheValor(c, QStringLiteral("Água limpa"));
    escolheIndice(c, 0);
    return QString();
}

QString escolheCombinacao(const PontoDaFamilia& p)
{
    selecao::TfSelecaoEquip* f = formaDoPonto();
    if (p.combinacao) {
        if (QString m = escolheValor(f->dblcbComb_Matl, QString::fromUtf8(p.combinacao)); !m.isEmpty())
            return m;
    } else {
        const QString falta = QStringLiteral("no material combination for %1").arg(QString::fromUtf8(p.modelo));
        if (QString m = escolhePrimeiro(f->dblcbComb_Matl, falta); !m.isEmpty())
            return m;
    }
    f->btnMatOkClick();
    return QString();
}

// The duty point typed, "Seleção": the candidates.
QString digitaPonto(const PontoDaFamilia& p)
{
    selecao::ContextoSelecao* c = selecao::ContextoSelecao::atual();
    selecao::TfSelecaoEquip* f = c->fSelecaoEquip;
    f->Edit2->setText(QStringLiteral("1"));
    f->eVazao->setText(QString::fromUtf8(p.vazao));
    f->eVazaoExit();
    f->eAlt_Manom->setText(QString::fromUtf8(p.altura));
    f->eAlt_ManomExit();
    f->Edit14->setText(QString::fromUtf8(p.temperatura));
    f->Edit25->setText(QString::fromUtf8(p.npsh));
    f->rb60->click();
    f->cbRotacao->setEditText(QString::fromUtf8(p.rotacao));
    f->BitBtn3->click();
    return visivel(c->fselecaocurva, "candidate list");
}

// The first candidate accepted: the selected-pump form.
QString aceita()
{
    selecao::ContextoSelecao* c = selecao::ContextoSelecao::atual();
    auto* grade = c->fselecaocurva->findChild<QTableWidget*>(QStringLiteral("dbgSelecao"));
    if (!grade || grade->rowCount() == 0)
        return QStringLiteral("no candidate");
    grade->setCurrentCell(0, 0);
    c->fselecaocurva->findChild<QPushButton*>(QStringLiteral("BitBtn3"))->click();
    return visivel(c->fEquipSelecionado, "selected pump");
}

// The selected pump saved by its button `botao`; a vertical pump's construction data, asked before
// the save, taken as the dialog offers them.
void gravaSelecionado(const char* botao)
{
    QTimer construcao;
    QObject::connect(&construcao, &QTimer::timeout, [] {
        for (QWidget* j : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<selecao::TfConstrVert*>(j); f && f->isVisible())
                f->findChild<QPushButton*>(QStringLiteral("btnAvancar"))->click();
    });
    construcao.start(5);
    teste::botao(selecao::ContextoSelecao::atual()->fEquipSelecionado.data(), QString::fromLatin1(botao))->click();
}

// From the menu to the candidates of `p`, the steps one after another; the first that fails says so.
QString ateOsCandidatos(app::TTela_Inicio& w, const Escolhas& e, const PontoDaFamilia& p)
{
    const std::function<QString()> etapas[] = {
        [&w] { return abreConsulta(w); },
        [&e] { return escolheCoordenador(e); },
        [&e] { return escolheConsulta(e); },
        abreSelecao,
        [&p] { return escolheValor(formaDoPonto()->cbAplicacao, QString::fromUtf8(p.aplicacao)); },
        [&p] { return escolheSerie(p); },
        escolheLiquido,
        [&p] { return escolheCombinacao(p); },
        [&p] { return digitaPonto(p); },
    };
    for (const auto& etapa : etapas)
        if (QString m = etapa(); !m.isEmpty())
            return m;
    return QString();
}

QString scopeAberto(escopo::Conjunto conjunto)
{
    escopo::ConjuntoEscopo* c = escopo::ConjuntoEscopo::atual(conjunto);
    return visivel(c ? c->pagina1.data() : nullptr, "the scope page");
}

// The tests programme or the drawings list of a family's page: its action, the choice "Com"/"Sem"
// and the button that opens it.
struct Lista {
    const char* acao;
    bool desenhos;
    const char *grupo, *botao;
};

// A family's scope set on a demo line: the line's proposal (nullptr: the proposal of the steps' own
// horizontal line) and item, the page's list of lines, its "Próxima" and its save; the page that
// holds the buttons of its tests programme and drawings list.
struct Familia {
    const char* acao;
    escopo::Conjunto conjunto;
    const char* numero;
    int item;
    const char* comboLinha;  // the page's list of lines; nullptr: opened on the line
    const char* textoLinha;  // the beginning of the line's entry in it
    const char* proxima;
    const char* gravar;
    bool listasNaSegunda = false;
    Lista testes{}, desenhos{};
};

const Familia kFamiliaHorizontal = {"Horizontal scope", escopo::Conjunto::Horizontal, nullptr, 1, "cbLinha_Proposta", "1",
                                    "BitBtn2", "BitBtn5", true,
                                    {"Tests programme", false, "RadioGroup1", "bPCQ"},
                                    {"Drawings list", true, "rgDesenhos", "bDesenhos"}};
const Familia kFamilias[] = {
    {"Vertical scope", escopo::Conjunto::Vertical, "612SE00014", 5, "cbLinha_Proposta", "5", "btnProxima", "BitBtn4", true,
     {"Tests programme, vertical", false, "rgTestes", "bPCQ"},
     {"Drawings list, vertical", true, "rgDesenhos", "bDesenhos"}},
    {"Slurry scope", escopo::Conjunto::Polpa, "612SE00016", 1, "dblcbLinha_Proposta", "1", "BitBtn2", "BitBtn5", true,
     {"Tests programme, slurry", false, "RadioGroup1", "bPCQ"},
     {"Drawings list, slurry", true, "RadioGroup2", "bDesenhos"}},
    {"Drainage scope", escopo::Conjunto::Submersivel, "612SE00015", 1, "DBLookupComboBox2", "1 ", "btnProxima", "btnGravar",
     true, {"Tests programme, drainage", false, "rgTestes", "btnPcq"},
     {"Drawings list, drainage", true, "rgDesenhos", "btnDesenhos"}},
    {"Borehole scope", escopo::Conjunto::Submersa, "612SE00012", 1, "DBLOOKUPCOMBOBOX2", "1 -", nullptr, "btnGravar", false,
     {"Tests programme, borehole", false, "rgTestes", "btnPcq"},
     {"Drawings list, borehole", true, "rgDesenhos", "btnDesenhos"}},
    {"Package set scope", escopo::Conjunto::Pacote, "612SE00011", 2, nullptr, nullptr, nullptr, "btnGravar"},
};

// The family's set opened on its demo proposal (on its line when the page has no list of lines).
QString abreFamilia(const Familia& f, const Escolhas& e)
{
    const QString numero = f.numero ? QString::fromLatin1(f.numero) : e.horizontal;
    escopo::ConjuntoEscopo* c = f.comboLinha
                                    ? escopo::abreConjunto(f.conjunto, nullptr, numero, QStringLiteral("0"))
                                    : escopo::abreConjunto(f.conjunto, nullptr, numero, QStringLiteral("0"), false, f.item);
    return visivel(c ? c->pagina1.data() : nullptr, "the page");
}

// The family's line chosen in its page's list: the line loaded; then "Próxima" when `proxima`.
QString escolheLinha(const Familia& f, bool proxima)
{
    escopo::ConjuntoEscopo* c = escopo::ConjuntoEscopo::atual(f.conjunto);
    auto* linhas = c->pagina1->findChild<QComboBox*>(QString::fromLatin1(f.comboLinha));
    if (!linhas)
        return QStringLiteral("no list of lines");
    if (QString m = escolhePrefixo(linhas, QString::fromLatin1(f.textoLinha)); !m.isEmpty())
        return m;
    if (!proxima || !f.proxima)
        return QString();
    teste::botao(c->pagina1, QString::fromLatin1(f.proxima))->click();
    return visivel(c->pagina2.data(), "page 2");
}

std::vector<Passo> passos(std::unique_ptr<app::TTela_Inicio>& w, const Escolhas& e)
{
    using selecao::ContextoSelecao;
    std::vector<Passo> p;
    p.push_back({"Start", "main window, logged in, its rights applied", [&w] {
                     w = std::make_unique<app::TTela_Inicio>();
                     w->show();
                     QCoreApplication::processEvents();
                     return sessao().logado() ? QString() : QStringLiteral("not logged in");
                 }});
    p.push_back({"Consulta de Propostas", "opened (Técnico menu)", [&w] { return abreConsulta(*w); }});
    p.push_back({"Consulta de Propostas", "user code chosen: the list", [e] { return escolheCoordenador(e); }});
    p.push_back({"Consulta de Propostas", "proposal picked in the list", [e] { return escolheConsulta(e); }});
    p.push_back({"Seleção", "\"Seleção\": the duty-point form, its free items", abreSelecao});
    p.push_back({"Selection run", "application chosen",
                 [] { return escolheValor(formaDoPonto()->cbAplicacao, QString::fromUtf8(kHorizontal.aplicacao)); }});
    p.push_back({"Selection run", "series chosen and left", [] { return escolheSerie(kHorizontal); }});
    p.push_back({"Selection run", "liquid chosen", escolheLiquido});
    p.push_back({"Selection run", "material combination chosen", [] { return escolheCombinacao(kHorizontal); }});
    p.push_back({"Selection run", "duty point typed, \"Seleção\": the candidates", [] { return digitaPonto(kHorizontal); }});
    p.push_back({"Aceitar", "first candidate accepted: the selected pump", aceita});
    // The accepted pump saved, back to the duty point; then selected and accepted again, saved with
    // its scope opened on the line.
    p.push_back({"Selected pump", "\"Gravar e Retornar à Seleção\": the line saved, the next item", [] {
                     gravaSelecionado("btnGravar");
                     return visivel(ContextoSelecao::atual()->fSelecaoEquip, "duty-point form");
                 }});
    p.push_back({"Selection run", "\"Seleção\" again: the candidates", [] {
                     ContextoSelecao* c = ContextoSelecao::atual();
                     c->fSelecaoEquip->BitBtn3->click();
                     return visivel(c->fselecaocurva, "candidate list");
                 }});
    p.push_back({"Aceitar", "first candidate accepted again", aceita});
    p.push_back({"Selected pump", "\"Gravar e Selec. Acessórios\": the line saved, its scope opened on it", [] {
                     gravaSelecionado("btnGravarSelec");
                     return scopeAberto(escopo::Conjunto::Horizontal);
                 }});
    // The same on a pump of every other family: the selection run from the menu to the candidates
    // unmeasured, then the accepted pump's two saves.
    for (const PontoDaFamilia& f : kOutrasFamilias) {
        p.push_back({f.acao, "first candidate accepted: the selected pump", aceita, true,
                     [&w, e, &f] { return ateOsCandidatos(*w, e, f); }});
        p.push_back({f.acao, "\"Gravar e Retornar à Seleção\": the line saved, the next item", [] {
                         gravaSelecionado("btnGravar");
                         return visivel(ContextoSelecao::atual()->fSelecaoEquip, "duty-point form");
                     }});
        // A slurry pump's accessories are chosen from the Escopo menu: its selection goes on.
        const bool naSelecao = f.conjunto == escopo::Conjunto::Polpa;
        p.push_back({f.acao,
                     naSelecao ? "\"Gravar e Selec. Acessórios\": the line saved, the next item"
                               : "\"Gravar e Selec. Acessórios\": the line saved, its scope opened on it",
                     [&f, naSelecao] {
                         gravaSelecionado("btnGravarSelec");
                         return naSelecao ? visivel(ContextoSelecao::atual()->fSelecaoEquip, "duty-point form")
                                          : scopeAberto(f.conjunto);
                     },
                     false, [] {
                         formaDoPonto()->BitBtn3->click();
                         if (QString m = visivel(ContextoSelecao::atual()->fselecaocurva, "candidate list"); !m.isEmpty())
                             return m;
                         return aceita();
                     }});
    }
    // The horizontal set opened from the Escopo menu on the proposal of the steps.
    const auto abreHorizontal = [&w, e]() -> QString {
        Sessao& s = sessao();
        s.Num_Proposta_Atual = e.horizontal;
        s.Versao_Proposta_Atual = QStringLiteral("0");
        if (QString m = menu(*w, "Horizontais1"); !m.isEmpty())
            return m;
        escopo::ConjuntoEscopo* c = escopo::ConjuntoEscopo::atual(escopo::Conjunto::Horizontal);
        return visivel(c ? c->pagina1.data() : nullptr, "page 1");
    };
    p.push_back({"Horizontal scope", "opened (Escopo menu) on the current proposal", abreHorizontal, true});
    p.push_back({"Horizontal scope", "item 1 chosen: the line loaded", [] {
                     auto* p1 = qobject_cast<escopo::TfAcesHoriz1*>(
                         escopo::ConjuntoEscopo::atual(escopo::Conjunto::Horizontal)->pagina1.data());
                     teste::escolhe(p1->cbLinha_Proposta, QStringLiteral("1"));
                     return p1->linhaCarregada() ? QString() : QStringLiteral("line not loaded");
                 }});
    p.push_back({"Horizontal scope", "\"Próxima\": page 2", [] {
                     escopo::ConjuntoEscopo* c = escopo::ConjuntoEscopo::atual(escopo::Conjunto::Horizontal);
                     teste::botao(c->pagina1, QStringLiteral("BitBtn2"))->click();
                     return visivel(c->pagina2, "page 2");
                 }});
    p.push_back({"Horizontal scope save", "\"Gravar e Voltar\"", [] {
                     escopo::ConjuntoEscopo* c = escopo::ConjuntoEscopo::atual(escopo::Conjunto::Horizontal);
                     teste::botao(c->pagina2, QStringLiteral("BitBtn5"))->click();
                     return visivel(c->pagina1, "page 1");
                 }});
    // Every other family's page: opened on a demo proposal, its line chosen and loaded, then saved
    // as loaded. The package page opens on its line (no list of lines of its own).
    for (const Familia& f : kFamilias) {
        if (f.comboLinha) {
            p.push_back({f.acao, "opened on a demo proposal: its versions and items", [&f, e] { return abreFamilia(f, e); },
                         true});
            p.push_back({f.acao, "its item chosen: the line loaded", [&f] { return escolheLinha(f, true); }});
        } else {
            p.push_back({f.acao, "opened on a demo line: the line loaded", [&f, e] { return abreFamilia(f, e); }, true});
        }
        p.push_back({f.acao, "\"Gravar e Voltar\"", [&f] {
                         escopo::ConjuntoEscopo* c = escopo::ConjuntoEscopo::atual(f.conjunto);
                         QWidget* pagina = f.proxima ? c->pagina2.data() : c->pagina1.data();
                         teste::botao(pagina, QString::fromLatin1(f.gravar))->click();
                         return QString();
                     }});
    }
    // The tests programme and the drawings list of a line of every family that has them: the page
    // that holds their buttons opened on the line and "Com" chosen, unmeasured; the window opened, an
    // entry ticked and saved; opened again (unmeasured) and deleted.
    const Familia* comListas[] = {&kFamiliaHorizontal, &kFamilias[0], &kFamilias[1], &kFamilias[2], &kFamilias[3]};
    for (const Familia* f : comListas) {
        for (const Lista& l : {f->testes, f->desenhos}) {
            const auto janela = [f, l]() -> QWidget* {
                escopo::ConjuntoEscopo* c = escopo::ConjuntoEscopo::atual(f->conjunto);
                if (!c)
                    return nullptr;
                return l.desenhos ? static_cast<QWidget*>(c->fDesenhosa.data()) : static_cast<QWidget*>(c->fPCQAX.data());
            };
            const auto botaoDaPagina = [f, l] {
                escopo::ConjuntoEscopo* c = escopo::ConjuntoEscopo::atual(f->conjunto);
                QWidget* pagina = f->listasNaSegunda ? c->pagina2.data() : c->pagina1.data();
                teste::botao(pagina, QString::fromLatin1(l.botao))->click();
            };
            p.push_back({l.acao, l.desenhos ? "\"Desenhos\": the list of the line" : "\"PCQ\": the programme of the line",
                         [janela, botaoDaPagina] {
                             botaoDaPagina();
                             return visivel(janela(), "the window");
                         },
                         true, [f, l, e] {
                             if (QString m = abreFamilia(*f, e); !m.isEmpty())
                                 return m;
                             if (f->comboLinha)
                                 if (QString m = escolheLinha(*f, f->listasNaSegunda); !m.isEmpty())
                                     return m;
                             escopo::ConjuntoEscopo* c = escopo::ConjuntoEscopo::atual(f->conjunto);
                             QWidget* pagina = f->listasNaSegunda ? c->pagina2.data() : c->pagina1.data();
                             ui::RadioGroup* com = teste::grupo(pagina, QString::fromLatin1(l.grupo));
                             if (com->itemIndex() != 0)
                                 com->botao(0)->click();
                             return QString();
                         }});
            p.push_back({l.acao, l.desenhos ? "a drawing ticked, \"Gravar\"" : "a test ticked, \"Gravar\"", [janela, l] {
                             QWidget* j = janela();
                             if (l.desenhos) {
                                 // The first drawing not ticked, one copy (its quantity edit is
                                 // named by its entry).
                                 auto* lista = teste::em<QListWidget>(j, QStringLiteral("CheckListBox1"));
                                 for (int i = 0; i < lista->count(); ++i)
                                     if (lista->item(i)->checkState() != Qt::Checked) {
                                         lista->item(i)->setCheckState(Qt::Checked);
                                         for (QLineEdit* q : j->findChildren<QLineEdit*>())
                                             if (q->accessibleName() == lista->item(i)->text())
                                                 q->setText(QStringLiteral("1"));
                                         break;
                                     }
                             } else {
                                 teste::em<QCheckBox>(j, QStringLiteral("CheckBox34"))->setChecked(true);
                                 teste::em<QCheckBox>(j, QStringLiteral("CheckBox37"))->setChecked(true);
                             }
                             teste::botao(j, QStringLiteral("btnGravar"))->click();
                             return QString();
                         }});
            p.push_back({l.acao, "\"Excluir\"",
                         [janela] {
                             teste::botao(janela(), QStringLiteral("btnExcluir"))->click();
                             return QString();
                         },
                         false, [janela, botaoDaPagina] {
                             botaoDaPagina();
                             return visivel(janela(), "the window");
                         }});
        }
    }
    p.push_back({"Price build-up sheet", "opened (Escopo menu)",
                 [&w] { return abrePeloMenu<escopo::TfPrecos>(*w, "Preos1", "price sheet"); },
                 true});
    p.push_back({"Price build-up sheet", "proposal of six items chosen: its sheets", [e] {
                     escopo::TfPrecos* f = teste::janelaVisivel<escopo::TfPrecos>();
                     f->escolheProposta(e.seisItens, QStringLiteral("0"));
                     return f->abas()->count() == 7 ? QString()
                                                    : QStringLiteral("%1 tabs, not 7").arg(f->abas()->count());
                 }});
    p.push_back({"Price build-up save", "a factor typed, \"Gravar\"", [] {
                     escopo::TfPrecos* f = teste::janelaVisivel<escopo::TfPrecos>();
                     auto* v = qobject_cast<QTableView*>(f->abas()->widget(0));
                     QAbstractItemModel* m = v ? v->model() : nullptr;
                     if (!m || !m->setData(m->index(0, 3), QStringLiteral("1,2")))
                         return QStringLiteral("the factor of the first row not taken");
                     mensagens.clear();
                     f->findChild<QPushButton*>(QStringLiteral("btnGravar"))->click();
                     return QString();
                 }});
    p.push_back({"Status da Proposta", "opened (Vendas menu)",
                 [&w] { return abrePeloMenu<vendas::TfStatConsulta>(*w, "Status1", "Status da Proposta"); },
                 true});
    p.push_back({"Status da Proposta", "number typed, \"Pesquisar\": the proposal and its detail", [e] {
                     vendas::TfStatConsulta* f = teste::janelaVisivel<vendas::TfStatConsulta>();
                     f->rgTipoPesq->setItemIndex(0);
                     f->ePesquisa->setText(e.consulta);
                     f->btnPesquisar->click();
                     // The proposal found and shown with its detail.
                     return f->dbeNum_Proposta->text() == e.consulta ? QString() : QStringLiteral("%1 not found").arg(e.consulta);
                 }});
    p.push_back({"Atualização do Status", "opened (Vendas menu)",
                 [&w] { return abrePeloMenu<vendas::TfAtualiza>(*w, "Atualizao1", "Atualização do Status"); },
                 true});
    p.push_back({"Atualização do Status", "division typed, the first proposal chosen", [] {
                     vendas::TfAtualiza* f = teste::janelaVisivel<vendas::TfAtualiza>();
                     f->cbDiv_Vendas->setEditText(QStringLiteral("SE"));
                     return escolhePrimeiro(f->cbNum_Proposta, QStringLiteral("no proposal of the division"));
                 }});
    p.push_back({"Atualização do Status save", "\"Gravar\" as read", [] {
                     teste::janelaVisivel<vendas::TfAtualiza>()->btnGravar->click();
                     return QString();
                 }});
    p.push_back({"Cadastros: Clientes", "opened (Vendas menu)",
                 [&w] { return abrePeloMenu<vendas::TfCad_Clientes>(*w, "Clientes1", "Clientes"); },
                 true});
    p.push_back({"Cadastros: Clientes", "a client picked in the list", [] {
                     vendas::TfCad_Clientes* f = teste::janelaVisivel<vendas::TfCad_Clientes>();
                     return escolhePrimeiro(f->cbNome_Fantasia, QStringLiteral("no client"));
                 }});
    p.push_back({"Cadastros: Clientes save", "phone typed, \"Gravar\"", [] {
                     vendas::TfCad_Clientes* f = teste::janelaVisivel<vendas::TfCad_Clientes>();
                     f->eFone->setText(QStringLiteral("+55 21 2000-0000"));
                     f->btnGravar->click();
                     return QString();
                 }});
    p.push_back({"Registro de Consulta", "opened (Vendas menu)",
                 [&w] { return abrePeloMenu<vendas::TfRegistro>(*w, "Registro1", "Registro de Consulta"); },
                 true});
    // A new client's name typed key by key, each key's lookup answered before the next key (a
    // typist faster than the server has his lookups given up or not made: tst_entrada_na_espera).
    p.push_back({"Registro de Consulta", "a client's name typed, 14 keys: a lookup a key", [] {
                     vendas::TfRegistro* f = teste::janelaVisivel<vendas::TfRegistro>();
                     f->cbNome_Fantasia->setFocus();
                     QTest::keyClicks(f->cbNome_Fantasia->lineEdit(), QStringLiteral("BOMBAS DO VALE"));
                     return f->cbNome_Fantasia->currentText() == QLatin1String("BOMBAS DO VALE") ? QString()
                                                                                                 : QStringLiteral("name not typed");
                 }});
    p.push_back({"Registro de Consulta", "\"Alteração\": the proposals to change", [] {
                     vendas::TfRegistro* f = teste::janelaVisivel<vendas::TfRegistro>();
                     f->rgAcao->setItemIndex(1);
                     return f->cbNum_Proposta->count() > 0 ? QString() : QStringLiteral("no proposal to change");
                 }});
    p.push_back({"Registro de Consulta", "a proposal picked: its enquiry loaded", [e] {
                     vendas::TfRegistro* f = teste::janelaVisivel<vendas::TfRegistro>();
                     return escolhePrefixo(f->cbNum_Proposta, e.consulta + QStringLiteral(" / 0"));
                 }});
    p.push_back({"Registro de Consulta", "project renamed, \"Registrar\"", [] {
                     vendas::TfRegistro* f = teste::janelaVisivel<vendas::TfRegistro>();
                     f->eNome_Projeto->setText(f->eNome_Projeto->text() + QStringLiteral(" II"));
                     f->btnRegistrar->click();
                     return QString();
                 }});
    p.push_back({"Complete proposal preview", "opened (Documentos menu)",
                 [&w] { return abrePeloMenu<documentos::TfCompleta>(*w, "PropostaCompleta1", "Impressão da Proposta"); },
                 true});
    p.push_back({"Complete proposal preview", "proposal picked: versions and items", [e] {
                     documentos::TfCompleta* f = teste::janelaVisivel<documentos::TfCompleta>();
                     return escolhePrefixo(f->cbNum_Proposta, e.seisItens);
                 }});
    p.push_back({"Complete proposal preview", "\"Visualizar\"", [] {
                     teste::janelaVisivel<documentos::TfCompleta>()->btnVisualizar->click();
                     return QString();
                 }});
    p.push_back({"Report", "RAPD opened (Relatórios menu)",
                 [&w] { return abrePeloMenu<relatorios::TfRAPD>(*w, "RAPD1", "RAPD"); },
                 true});
    p.push_back({"Report", "division and prefixes typed, \"Imprimir\": the preview", [e] {
                     relatorios::TfRAPD* f = teste::janelaVisivel<relatorios::TfRAPD>();
                     f->dblcbDivisao->setCurrentIndex(f->dblcbDivisao->findData(e.divisao));
                     f->cbMoeda->setEditText(QStringLiteral("R$"));
                     f->ePrefInic->setText(e.prefixoInicial);
                     f->ePrefFinal->setText(e.prefixoFinal);
                     f->btnImprimir->click();
                     return QString();
                 }});
    return p;
}

// The proposals of the steps, read from the demo database.
Escolhas escolhas(const QSqlDatabase& d)
{
    Escolhas e;
    e.consulta = QStringLiteral("501SE00004");
    e.coordenador = db::scalar(d, "SELECT COD_COORDENADOR FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0'",
                               {e.consulta})
                        .toString()
                        .trimmed();
    e.horizontal = db::scalar(d,
                              "SELECT MIN(P.NUM_PROPOSTA) FROM PROPOSTA P JOIN LINHA_PROPOSTA L ON L.NUM_PROPOSTA = "
                              "P.NUM_PROPOSTA AND L.VERSAO_PROPOSTA = P.VERSAO_PROPOSTA WHERE P.STATUS = 'RE' AND "
                              "P.VERSAO_PROPOSTA = '0' AND L.LINHA_PROPOSTA = 1 AND L.TIPO_DATASHEET = 'H' AND "
                              "EXISTS (SELECT 1 FROM HORIZONTAL H WHERE H.NUM_PROPOSTA = L.NUM_PROPOSTA AND "
                              "H.VERSAO_PROPOSTA = L.VERSAO_PROPOSTA AND H.LINHA_PROPOSTA = 1)")
                       .toString();
    e.seisItens = db::scalar(d,
                             "SELECT MIN(NUM_PROPOSTA) FROM (SELECT NUM_PROPOSTA FROM LINHA_PROPOSTA WHERE "
                             "VERSAO_PROPOSTA = '0' GROUP BY NUM_PROPOSTA HAVING COUNT(*) = 6) S")
                      .toString();
    e.divisao = e.consulta.mid(3, 2);
    const std::optional<QSqlRecord> periodo =
        db::first(d, "SELECT MIN(SUBSTR(NUM_PROPOSTA, 1, 3)), MAX(SUBSTR(NUM_PROPOSTA, 1, 3)) FROM PROPOSTA WHERE "
                     "SUBSTR(NUM_PROPOSTA, 4, 2) = ?",
                  {e.divisao});
    if (periodo) {
        e.prefixoInicial = periodo->value(0).toString();
        e.prefixoFinal = periodo->value(1).toString();
    }
    return e;
}

// One pass at `latenciaMs` each way; prints a line per step ("M" and its fields, tab-separated),
// with `lista` the requests of each step too. 0 when every step was done.
int umaPassagem(int latenciaMs, bool lista)
{
    const QString motivo = teste::motivoIndisponivel("postgres");
    if (!motivo.isEmpty()) {
        std::fprintf(stderr, "PostgreSQL: %s\n", qPrintable(motivo));
        return 2;
    }
    teste::gravaMensagens(mensagens);
    teste::imprimeEmPdf(QDir(QDir::tempPath()).filePath(QStringLiteral("bench_round_trips.pdf")));
    impressao::defineTratadorVisualizacao([](QWidget*, const relatorio::Documento&) {});
    relatorios::definePerguntadorFator([](const gerencial::PerguntaFator&) -> std::optional<QString> {
        return QStringLiteral("5");
    });

    teste::BancoTeste banco("postgres");
    const db::AliasConfig cfg = banco.config();
    const Escolhas e = escolhas(banco.db());
    // The demo proposals of the scope pages registered, so that their lines take a save.
    db::exec(banco.db(), "UPDATE PROPOSTA SET STATUS = 'RE' WHERE NUM_PROPOSTA IN ('612SE00011', '612SE00012', '612SE00014', "
                         "'612SE00015', '612SE00016')");
    for (const QString& v : {e.consulta, e.coordenador, e.horizontal, e.seisItens, e.prefixoInicial})
        if (v.isEmpty()) {
            std::fprintf(stderr, "the demo database lacks a proposal the steps need\n");
            return 2;
        }
    // The program opens the database itself, through the relay, as aliases.ini names it.
    db::closeAlias(db::kAliasVortiga);
    teste::Retransmissor rele(cfg.host, cfg.port, latenciaMs);
    if (rele.porta() == 0) {
        std::fprintf(stderr, "no relay to %s:%d (PGHOST must be a numeric address)\n", qPrintable(cfg.host), cfg.port);
        return 2;
    }
    {
        QDir().mkpath(QFileInfo(db::aliasFile()).absolutePath());
        QSettings alias(db::aliasFile(), QSettings::IniFormat);
        alias.beginGroup(db::kAliasVortiga);
        alias.setValue(QStringLiteral("driver"), QStringLiteral("QPSQL"));
        alias.setValue(QStringLiteral("host"), QStringLiteral("127.0.0.1"));
        alias.setValue(QStringLiteral("port"), rele.porta());
        alias.setValue(QStringLiteral("database"), cfg.database);
        alias.setValue(QStringLiteral("user"), cfg.user);
        alias.endGroup();
    }
    sessao() = Sessao{};
    rele.registraTextos(lista);

    std::unique_ptr<app::TTela_Inicio> w;
    int falhas = 0;
    for (const Passo& p : passos(w, e)) {
        if (p.fechaAntes)
            fechaJanelas(*w);
        if (p.prepara) {
            const QString falha = p.prepara();
            QCoreApplication::processEvents();
            if (!falha.isEmpty()) {
                std::fprintf(stderr, "%s, before %s: %s\n", p.acao, p.nome, qPrintable(falha));
                for (const auto& m : mensagens)
                    std::fprintf(stderr, "  box: %s\n", qPrintable(m.second.left(300).replace(QLatin1Char('\n'), QLatin1Char(' '))));
                ++falhas;
                break;
            }
        }
        mensagens.clear();
        QCoreApplication::processEvents();
        rele.zera();
        QElapsedTimer t;
        t.start();
        const QString falha = p.faz();
        QCoreApplication::processEvents();
        const double ms = t.nsecsElapsed() / 1e6;
        const teste::Retransmissor::Contagem c = rele.contagem();
        std::printf("M\t%s\t%s\t%d\t%d\t%d\t%.1f\n", p.acao, p.nome, c.trocas, c.comandos, c.conexoes, ms);
        if (lista)
            for (const QString& texto : c.textos)
                std::printf("  %s\n", qPrintable(texto.left(220)));
        for (const auto& m : mensagens)
            std::printf("  box: %s\n", qPrintable(m.second.left(300).replace(QLatin1Char('\n'), QLatin1Char(' '))));
        std::fflush(stdout);
        if (!falha.isEmpty()) {
            std::fprintf(stderr, "%s, %s: %s\n", p.acao, p.nome, qPrintable(falha));
            ++falhas;
            break;
        }
    }
    if (w)
        fechaJanelas(*w);
    w.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    db::closeAlias(db::kAliasVortiga);
    return falhas == 0 ? 0 : 1;
}

// The lines "M" of a pass run by a process of its own; nothing when it failed.
std::optional<std::vector<Medida>> passagem(const QString& programa, int latenciaMs)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(programa, {QStringLiteral("-l"), QString::number(latenciaMs)});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "the pass at %d ms each way failed\n", latenciaMs);
        return std::nullopt;
    }
    std::vector<Medida> r;
    for (const QByteArray& linha : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> c = linha.split('\t');
        if (c.size() != 7 || c[0] != "M")
            continue;
        r.push_back({QString::fromUtf8(c[1]), QString::fromUtf8(c[2]), c[3].toInt(), c[4].toInt(), c[5].toInt(),
                     c[6].toDouble()});
    }
    return r;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int latencia = -1;
    bool lista = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a = argv[i];
        if (a == "-l" && i + 1 < argc)
            latencia = QByteArray(argv[++i]).toInt();
        else if (a == "-v")
            lista = true;
        else {
            std::fprintf(stderr, "usage: %s [-l latency_ms_each_way] [-v]\n", argv[0]);
            return 2;
        }
    }
    ui::Aplicacao app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vortiga"));
    if (latencia >= 0) {
        teste::pastasDeTeste();
        return umaPassagem(latencia, lista);
    }

    const auto direto = passagem(QCoreApplication::applicationFilePath(), 0);
    const auto longe = passagem(QCoreApplication::applicationFilePath(), 60);
    if (!direto || !longe || direto->size() != longe->size())
        return 1;
    // Columns padded by characters, not bytes.
    const auto coluna = [](const QString& t, int largura) { return t.leftJustified(largura).toUtf8(); };
    std::printf("%s %s %6s %6s %9s %9s\n", coluna(QStringLiteral("action"), 26).constData(),
                coluna(QStringLiteral("step"), 52).constData(), "trips", "stmts", "direct", "60 ms");
    for (size_t i = 0; i < direto->size(); ++i) {
        const Medida& d = (*direto)[i];
        const Medida& l = (*longe)[i];
        std::printf("%s %s %6d %6d %6.0f ms %6.0f ms", coluna(d.acao, 26).constData(), coluna(d.nome, 52).constData(),
                    l.trocas, l.comandos, d.ms, l.ms);
        // The watch asks a server that has kept an action waiting whether it answers: its own round trips.
        if (d.trocas != l.trocas)
            std::printf("  (direct: %d round trips)", d.trocas);
        std::printf("\n");
    }
    return 0;
}
