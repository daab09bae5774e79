// Every choice a scope page offers reopens as chosen and reads alike on every page. A choice of the
// maker's, of the client's, not included or none, made on the pages of a line of every family of
// one proposal, saved, reopened and printed: the page reopens on it; the build-up sheet prices
// only the maker's items; the simplified proposal, the data sheet and the preview of the lines name
// the maker's item as his scope, the client's as the client's ("CLIENTE", never priced) and an item
// left out as not included ("Não Incluso" in a field, in no list), in the words one function gives
// every page. Also: the vertical pages keep every item the client supplies (not only the motor);
// the horizontal and slurry pages say whose a coupling, guard, base and driver are; a save names
// every price the line's price lost, typed or the catalogue's; a page lists only the rows of the
// line's own family. And every choice of every family's page turned over, with the line's frequency,
// speed or voltage changed: each save names exactly the rows whose price or quantity changed, with
// figures that add up to the change of the line's price. On SQLite and PostgreSQL.
#include "db/Sql.h"
#include "documents/ConsultaProposta.h"
#include "documents/Contexto.h"
#include "documents/FaxPrecos.h"
#include "documents/FolhasDados.h"
#include "documents/Paginas.h"
#include "documents/PropostaFax.h"
#include "documents/ValoresLinha.h"
#include "pricing/PlanilhaPrecos.h"
#include "proposals/Fornecimento.h"
#include "scope/Horizontal.h"
#include "scope/ListaDesenhos.h"
#include "scope/Pacote.h"
#include "scope/Polpa.h"
#include "scope/ProgramaTestes.h"
#include "scope/Submersa.h"
#include "scope/Submersivel.h"
#include "scope/Vertical.h"
#include "support/Dados.h"
#include "support/TesteBanco.h"

#include <QSqlRecord>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

using namespace vortiga;
using propostas::Fornecedor;
using teste::kAdministrador;

namespace {

const QString kVersao = QStringLiteral("0");
const QString kCliente = QStringLiteral("CLIENTE");
const QString kNaoIncluso = QStringLiteral("Não Incluso");

// ---------------------------------------------------------------------------------------------
// The words of every page

TEST(EscolhasDoEscopo, PalavrasDeQuemFornece)
{
    EXPECT_EQ(documentos::textoDoFornecedor(Fornecedor::Cliente, {}), kCliente);
    EXPECT_EQ(documentos::textoDoFornecedor(Fornecedor::NaoIncluso, {}), kNaoIncluso);
    EXPECT_EQ(documentos::textoDoFornecedor(Fornecedor::Fabricante, {}), QString());
    const documentos::Tradutor ingles = [](const QString& t) {
        return t == QLatin1String("CLIENTE") ? QStringLiteral("CUSTOMER")
               : t == QStringLiteral("Não Incluso") ? QStringLiteral("Not Included")
                                                   : t;
    };
    EXPECT_EQ(documentos::textoDoFornecedor(Fornecedor::Cliente, ingles), QStringLiteral("CUSTOMER"));
    EXPECT_EQ(documentos::textoDoFornecedor(Fornecedor::NaoIncluso, ingles), QStringLiteral("Not Included"));

    struct Caso {
        const char *tipo, *ca1, *ca6, *familia;
        Fornecedor quem;
    };
    const Caso casos[] = {
        {"ACIONADOR", "200M", "MOTOR CLIENTE", "H", Fornecedor::Cliente},
        {"ACIONADOR", "", "SEM MOTOR", "H", Fornecedor::NaoIncluso},
        {"ACIONADOR", "200M", "SELECAO WEG", "L", Fornecedor::Fabricante},
        {"LUVA ELASTICA", "SEM", "CLIENTE", "H", Fornecedor::Cliente},     // the client's coupling
        {"LUVA ELASTICA", "SEM", "CLIENTE", "L", Fornecedor::NaoIncluso},  // a slurry pulley drive: no coupling
        {"LUVA ELASTICA", "SEM", "WQB", "H", Fornecedor::Fabricante},      // CA1 the spacer
        {"LUVA ELASTICA", "CLIENTE", "", "V", Fornecedor::Cliente},
        {"LUVA ELASTICA", "", "SEM", "L", Fornecedor::NaoIncluso},
        {"CRIVO DE SUCCAO", "CLIENTE", "", "V", Fornecedor::Cliente},
        {"COLUNA", "cliente", "", "V", Fornecedor::Cliente},
        {"CABO", "Não incluso", "", "B", Fornecedor::NaoIncluso},
        {"CABO", "INCLUSO", "", "B", Fornecedor::Fabricante},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(propostas::fornecedor(QString::fromUtf8(c.tipo), QString::fromUtf8(c.ca1), QString::fromUtf8(c.ca6),
                                        QString::fromUtf8(c.familia)),
                  c.quem)
            << c.tipo << " " << c.ca1 << " " << c.ca6 << " " << c.familia;
}

// ---------------------------------------------------------------------------------------------
// What the pages of a line print

struct TextoFax {
    int x, y;
    QString texto;
};

struct Impresso {
    std::map<QString, QString> folha; // the data sheet's items by name
    QStringList listaFolha;           // the data sheet's list of accessories
    std::vector<TextoFax> fax;        // the line's page of the simplified proposal
    QStringList escopoFax;            // the items of its scope of supply
    QStringList planilha;             // the key words of the line's rows on the build-up sheet
    QStringList previa;               // the scope of the preview of the lines

    // The value the fax page prints in the row of caption `legenda`; nothing without the caption.
    std::optional<QString> campoFax(const QString& legenda) const
    {
        const auto c = std::find_if(fax.begin(), fax.end(), [&](const TextoFax& t) { return t.x == 250 && t.texto == legenda; });
        if (c == fax.end())
            return std::nullopt;
        QStringList v;
        for (const TextoFax& t : fax)
            if (t.y == c->y && t.x >= 1100 && t.x < 1550)
                v << t.texto;
        return v.join(QLatin1Char(' '));
    }
    bool noEscopoFax(const QString& item) const
    {
        return std::any_of(escopoFax.begin(), escopoFax.end(), [&](const QString& t) { return t.compare(item, Qt::CaseInsensitive) == 0; });
    }
    bool naListaFolha(const QString& comeco, const QString& fim = {}) const
    {
        return std::any_of(listaFolha.begin(), listaFolha.end(), [&](const QString& t) {
            return t.startsWith(comeco, Qt::CaseInsensitive) && (fim.isEmpty() || t.endsWith(fim));
        });
    }
};

Impresso imprime(const QSqlDatabase& d, const QString& numero, int linha)
{
    Impresso r;
    const documentos::ChaveProposta chave{numero, kVersao};
    const documentos::ContextoImpressao c = documentos::contextoDoItem(d, chave, linha, 0, 1);
    for (const relatorio::Pagina& p : documentos::folhasDeDados(d, c).paginas)
        for (const relatorio::ItemPosto& i : p.itens)
            if (!i.nome.isEmpty()) {
                r.folha[i.nome] = i.texto;
                if (i.nome.startsWith(QLatin1String("qrlAce")) && !i.texto.isEmpty())
                    r.listaFolha << i.texto;
            }

    documentos::PedidoFax pedido;
    pedido.chave = chave;
    pedido.linha = linha;
    pedido.divisor = 1;
    documentos::PaginasGravadas g(1);
    documentos::desenhaPropostaFax(g, d, pedido);
    for (int i = 0; i < g.paginas(); ++i)
        for (const auto& cmd : g.pagina(i).comandos())
            if (cmd.tipo == curvas::CanvasGravador::Tipo::Texto && !cmd.texto.isEmpty())
                r.fax.push_back({cmd.ox1, cmd.oy1, cmd.texto});
    // The scope lines: under the heading, at the left margin, each item after ", ".
    for (const TextoFax& t : r.fax)
        if (t.x == 250 && t.y >= 5475 && !t.texto.startsWith(QLatin1String("As demais"))) {
            QString l = t.texto;
            if (l.endsWith(QLatin1Char(',')))
                l.chop(1);
            r.escopoFax << l.split(QStringLiteral(", "));
        }

    const precos::PlanilhaPrecos p = precos::montaPlanilha(d, kAdministrador, numero, kVersao);
    const int f = p.folhaDaLinha(linha);
    if (f >= 0)
        for (const precos::ItemPreco& i : p.folhas[size_t(f)].itens)
            r.planilha << i.chave;

    const documentos::ConsultaProposta previa = documentos::leConsultaProposta(d, chave, linha, 0, {});
    if (!previa.paginas.empty())
        r.previa = previa.paginas.front().escopo;
    return r;
}

// ---------------------------------------------------------------------------------------------
// The table of the choices

// Where a page names an item: a field of its own (its caption on the simplified proposal, its item
// on the data sheet), the page's list (by the item's name), a quantity that a supply not included
// leaves blank (the borehole data sheet), or nowhere.
enum class Onde { Campo, Lista, Quantidade, Nenhum };

struct Opcao {
    const char* texto;      // the choice as the page offers it
    Fornecedor quem;        // who supplies the item then
    const char* folha = {}; // what the data sheet's field begins with instead of the rule's words
};

template <typename Estado>
struct Item {
    const char* nome;
    const char* chave;    // the key word of its row
    const char* fax;      // its caption, or its name in the scope list, on the simplified proposal
    Onde ondeFax;
    const char* folha;    // its item, or its name in the list, on the data sheet
    Onde ondeFolha;
    std::vector<Opcao> opcoes;
    std::function<void(const QSqlDatabase&, Estado&, size_t)> escolhe;
    std::function<size_t(const Estado&)> escolhida;
    bool naPlanilha = true; // the build-up sheet lists it when the maker supplies it (not an item
                            // priced with the pump)
};

// A line of a family: how its page loads and saves it, its items and the rounds of choices (each
// round picks an option of some items, saves, reopens and prints). Every option of every item is
// picked in some round.
template <typename Estado>
struct PaginaDaFamilia {
    const char* familia;
    int linha;
    std::function<Estado(const QSqlDatabase&, const QString&, int)> carrega;
    std::function<escopo::Gravacao(const QSqlDatabase&, const Estado&)> grava;
    std::vector<Item<Estado>> itens;
    std::vector<std::vector<std::pair<size_t, size_t>>> rodadas;
};

// What a field prints for an option: the maker's item its own value (neither whose words), the
// client's "CLIENTE" (its data after it), one left out "Não Incluso".
QString confereCampo(const QString& onde, const std::optional<QString>& valor, const Opcao& o)
{
    if (!valor)
        return onde + QStringLiteral(": no such field");
    if (o.folha && onde.startsWith(QLatin1String("data sheet")))
        return valor->startsWith(QString::fromUtf8(o.folha)) ? QString() : onde + QStringLiteral(" prints \"%1\"").arg(*valor);
    switch (o.quem) {
    case Fornecedor::Fabricante:
        return !valor->isEmpty() && !valor->startsWith(kCliente) && *valor != kNaoIncluso
                   ? QString()
                   : onde + QStringLiteral(" prints \"%1\" for the maker's").arg(*valor);
    case Fornecedor::Cliente:
        return valor->startsWith(kCliente) ? QString() : onde + QStringLiteral(" prints \"%1\" for the client's").arg(*valor);
    case Fornecedor::NaoIncluso:
        return *valor == kNaoIncluso ? QString() : onde + QStringLiteral(" prints \"%1\" for not included").arg(*valor);
    }
    return {};
}

template <typename Estado>
QStringList confere(const Item<Estado>& item, const Opcao& o, size_t reaberta, size_t escolhida, const Impresso& p)
{
    QStringList erros;
    const auto erro = [&](const QString& e) {
        if (!e.isEmpty())
            erros << QStringLiteral("%1 \"%2\": %3").arg(QString::fromUtf8(item.nome), QString::fromUtf8(o.texto), e);
    };
    if (reaberta != escolhida)
        erro(QStringLiteral("reopens as \"%1\"").arg(QString::fromUtf8(item.opcoes.at(reaberta).texto)));
    const QString chave = QString::fromUtf8(item.chave);
    const bool doFabricante = o.quem == Fornecedor::Fabricante;
    // The build-up sheet prices the maker's item only.
    if (p.planilha.contains(chave) != (doFabricante && item.naPlanilha))
        erro(QStringLiteral("on the build-up sheet: %1").arg(p.planilha.contains(chave) ? "listed" : "missing"));
    // The preview of the lines: the maker's by its kind, the client's as his, none not at all.
    const QString doCliente = chave + QStringLiteral(" - ") + kCliente;
    const bool previa = o.quem == Fornecedor::Fabricante ? p.previa.contains(chave)
                        : o.quem == Fornecedor::Cliente  ? p.previa.contains(doCliente) && !p.previa.contains(chave)
                                                         : !p.previa.contains(chave) && !p.previa.contains(doCliente);
    if (!previa)
        erro(QStringLiteral("the preview lists %1").arg(p.previa.join(QStringLiteral("; "))));
    // The simplified proposal.
    const QString fax = QString::fromUtf8(item.fax);
    if (item.ondeFax == Onde::Campo) {
        erro(confereCampo(QStringLiteral("fax ") + fax, p.campoFax(fax), o));
    } else if (item.ondeFax == Onde::Lista) {
        const bool comoDoFabricante = p.noEscopoFax(fax), comoDoCliente = p.noEscopoFax(fax + QStringLiteral(" - ") + kCliente);
        if (comoDoFabricante != doFabricante || comoDoCliente != (o.quem == Fornecedor::Cliente))
            erro(QStringLiteral("fax scope: %1").arg(p.escopoFax.join(QStringLiteral(" | "))));
    }
    // The data sheet.
    const QString folha = QString::fromUtf8(item.folha);
    const auto campo = [&]() -> std::optional<QString> {
        const auto i = p.folha.find(folha);
        return i == p.folha.end() ? std::nullopt : std::optional<QString>(i->second);
    };
    if (item.ondeFolha == Onde::Campo) {
        erro(confereCampo(QStringLiteral("data sheet ") + folha, campo(), o));
    } else if (item.ondeFolha == Onde::Quantidade) {
        // A supply prints its quantity there; one left out is named not included in its place, as
        // every page names it (never a caption over a blank).
        const QString v = campo().value_or(QString());
        const bool certo = doFabricante                   ? !v.isEmpty() && v != kNaoIncluso
                           : o.quem == Fornecedor::Cliente ? v.startsWith(kCliente)
                                                           : v == kNaoIncluso;
        if (!certo)
            erro(QStringLiteral("data sheet %1 prints \"%2\"").arg(folha, v));
    } else if (item.ondeFolha == Onde::Lista) {
        const QString sufixo = QStringLiteral(" - ") + kCliente;
        const bool doClienteNaLista = p.naListaFolha(folha, sufixo);
        const bool naLista = p.naListaFolha(folha);
        const bool certo = o.quem == Fornecedor::Fabricante ? naLista && !doClienteNaLista
                           : o.quem == Fornecedor::Cliente  ? doClienteNaLista
                                                            : !naLista;
        if (!certo)
            erro(QStringLiteral("data sheet list: %1").arg(p.listaFolha.join(QStringLiteral(" | "))));
    }
    return erros;
}

// Each round: the line loaded, its options chosen, saved; loaded again and printed, each item
// checked. Returns the options covered ("family item option").
template <typename Estado>
QStringList percorre(const QSqlDatabase& d, const QString& numero, const PaginaDaFamilia<Estado>& f, QStringList& erros)
{
    QStringList cobertas;
    std::set<std::pair<size_t, size_t>> escolhidas;
    for (const auto& rodada : f.rodadas) {
        Estado e = f.carrega(d, numero, f.linha);
        for (const auto& [i, o] : rodada)
            f.itens.at(i).escolhe(d, e, o);
        try {
            f.grava(d, e);
        } catch (const std::exception& x) {
            erros << QStringLiteral("%1: save failed: %2").arg(QString::fromUtf8(f.familia), QString::fromUtf8(x.what()));
            continue;
        }
        const Estado reaberto = f.carrega(d, numero, f.linha);
        const Impresso p = imprime(d, numero, f.linha);
        for (const auto& [i, o] : rodada) {
            const Item<Estado>& item = f.itens.at(i);
            for (const QString& e : confere(item, item.opcoes.at(o), item.escolhida(reaberto), o, p))
                erros << QString::fromUtf8(f.familia) + QStringLiteral(" ") + e;
            escolhidas.insert({i, o});
        }
    }
    for (size_t i = 0; i < f.itens.size(); ++i)
        for (size_t o = 0; o < f.itens[i].opcoes.size(); ++o) {
            if (!escolhidas.count({i, o}))
                erros << QStringLiteral("%1 %2 \"%3\": never chosen")
                             .arg(QString::fromUtf8(f.familia), QString::fromUtf8(f.itens[i].nome),
                                  QString::fromUtf8(f.itens[i].opcoes[o].texto));
            else
                cobertas << QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(f.familia), QString::fromUtf8(f.itens[i].nome),
                                                           QString::fromUtf8(f.itens[i].opcoes[o].texto));
        }
    return cobertas;
}

template <typename E>
size_t indice(const std::vector<E>& valores, E v)
{
    return size_t(std::find(valores.begin(), valores.end(), v) - valores.begin());
}

class EscolhasDoEscopoBanco : public teste::TesteComBanco {};

// The demo proposal with a line of every family (horizontal 1, vertical 2, slurry 3, submersible 4,
// borehole 5), open to changes.
QString propostaDeTodasAsFamilias(const QSqlDatabase& d)
{
    const auto r = db::first(d, "SELECT NUM_PROPOSTA FROM PROPOSTA WHERE COMENTARIOS_PROPOSTA LIKE ?",
                             {QStringLiteral("Proposta de demonstração da revisão e da cópia de itens%")});
    if (!r)
        return {};
    const QString numero = r->value(0).toString();
    db::exec(d, "UPDATE PROPOSTA SET STATUS = 'RE' WHERE NUM_PROPOSTA = ?", {numero});
    return numero;
}

// ---------------------------------------------------------------------------------------------
// The families' pages

PaginaDaFamilia<escopo::EstadoEscopo> horizontal()
{
    using namespace escopo;
    using E = EstadoEscopo;
    PaginaDaFamilia<E> f;
    f.familia = "H";
    f.linha = 1;
    f.carrega = [](const QSqlDatabase& d, const QString& n, int l) {
        const Carga c = carregaLinha(d, kAdministrador, n, kVersao, l);
        EXPECT_EQ(c.resultado, ResultadoCarga::Carregada) << c.aviso.texto().toStdString();
        return c.estado;
    };
    f.grava = [](const QSqlDatabase& d, const E& e) { return grava(d, kAdministrador, e); };
    const std::vector<FornecMotor> motores{FornecMotor::MotorWQB, FornecMotor::MotorCliente, FornecMotor::SelecaoWEG,
                                           FornecMotor::SemMotor};
    const std::vector<FornecLuva> luvas{FornecLuva::LuvaWQB, FornecLuva::LuvaCliente, FornecLuva::SemLuva};
    const std::vector<TipoBase> bases{TipoBase::Estrutural, TipoBase::Sem};
    const std::vector<FornecInstrumento> instrumentos{FornecInstrumento::WQB, FornecInstrumento::Cliente,
                                                      FornecInstrumento::NaoIncluso};
    f.itens = {
        {"Motor", "ACIONADOR", "Motor", Onde::Campo, "valMotor", Onde::Campo,
         {{"Motor WQB", Fornecedor::Fabricante}, {"Motor Cliente", Fornecedor::Cliente},
          {"Seleção WEG", Fornecedor::Fabricante}, {"Sem Motor", Fornecedor::NaoIncluso}},
         [motores](const QSqlDatabase& d, E& e, size_t o) {
             e.p1.fornecMotor = motores.at(o);
             aplica(d, e, Mudanca::FornecMotor);
         },
         [motores](const E& e) { return indice(motores, e.p1.fornecMotor); }},
        {"Luva Elástica", "LUVA ELASTICA", "Luva Elástica", Onde::Campo, "valLuva", Onde::Campo,
         {{"Luva WQB", Fornecedor::Fabricante}, {"Luva Cliente", Fornecedor::Cliente}, {"Sem Luva", Fornecedor::NaoIncluso}},
         [luvas](const QSqlDatabase& d, E& e, size_t o) {
             e.p1.fornecLuva = luvas.at(o);
             aplica(d, e, Mudanca::FornecLuva);
         },
         [luvas](const E& e) { return indice(luvas, e.p1.fornecLuva); }},
        {"Protetor", "PROTETOR", "Protetor do Acoplamento", Onde::Lista, "valProtetor", Onde::Campo,
         {{"Com", Fornecedor::Fabricante}, {"Sem", Fornecedor::NaoIncluso}},
         [](const QSqlDatabase& d, E& e, size_t o) {
             e.p1.comProtetor = o == 0;
             aplica(d, e, Mudanca::Protetor);
         },
         [](const E& e) { return e.p1.comProtetor ? size_t(0) : size_t(1); }},
        {"Base", "BASE", "Base", Onde::Campo, "valBase", Onde::Campo,
         {{"Estrutural", Fornecedor::Fabricante}, {"Sem", Fornecedor::NaoIncluso}},
         [bases](const QSqlDatabase& d, E& e, size_t o) {
             e.p1.base = bases.at(o);
             aplica(d, e, Mudanca::Base);
         },
         [bases](const E& e) { return indice(bases, e.p1.base); }},
        {"Manômetro", "MANOMETRO", "Manômetro", Onde::Lista, "valManometro", Onde::Campo,
         {{"WQB", Fornecedor::Fabricante}, {"Cliente", Fornecedor::Cliente}, {"Nao incluso", Fornecedor::NaoIncluso}},
         [instrumentos](const QSqlDatabase&, E& e, size_t o) { e.p2.manometro = instrumentos.at(o); },
         [instrumentos](const E& e) { return indice(instrumentos, e.p2.manometro); }},
        {"Manovacuômetro", "MANOVACUOMETRO", "Manovacuômetro", Onde::Lista, "valManovacuometro", Onde::Campo,
         {{"WQB", Fornecedor::Fabricante}, {"Cliente", Fornecedor::Cliente}, {"Nao incluso", Fornecedor::NaoIncluso}},
         [instrumentos](const QSqlDatabase&, E& e, size_t o) { e.p2.manovacuometro = instrumentos.at(o); },
         [instrumentos](const E& e) { return indice(instrumentos, e.p2.manovacuometro); }},
        {"Supervisão de Montagem", "SUPMONTAGEM", "Supervisão de Montagem/Hora", Onde::Lista, "", Onde::Nenhum,
         {{"Com", Fornecedor::Fabricante}, {"Sem", Fornecedor::NaoIncluso}},
         [](const QSqlDatabase&, E& e, size_t o) { e.p2.supervisao = o == 0; },
         [](const E& e) { return e.p2.supervisao ? size_t(0) : size_t(1); }},
    };
    f.rodadas = {
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}},
        {{0, 1}, {1, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}},
        {{0, 2}, {1, 2}, {2, 1}, {4, 2}, {5, 2}},
        {{0, 3}, {1, 2}},
    };
    return f;
}

PaginaDaFamilia<escopo::vertical::EstadoVertical> vertical()
{
    using namespace escopo::vertical;
    using E = EstadoVertical;
    PaginaDaFamilia<E> f;
    f.familia = "V";
    f.linha = 2;
    f.carrega = [](const QSqlDatabase& d, const QString& n, int l) {
        const Carga c = carregaLinha(d, kAdministrador, n, kVersao, l);
        EXPECT_EQ(c.resultado, ResultadoCarga::Carregada) << c.aviso.texto().toStdString();
        return c.estado;
    };
    f.grava = [](const QSqlDatabase& d, const E& e) { return grava(d, kAdministrador, e); };
    const std::vector<Fornec> tres{Fornec::WQB, Fornec::Cliente, Fornec::NaoIncluso};
    const std::vector<Opcao> opcoes{{"WQB", Fornecedor::Fabricante}, {"Cliente", Fornecedor::Cliente},
                                    {"Não incluso", Fornecedor::NaoIncluso}};
    // A supply group of the pages, by its member and the change the page runs on it.
    const auto grupo = [&](const char* nome, const char* chave, const char* lista, std::function<Fornec&(E&)> campo,
                           std::optional<Mudanca> mudanca = std::nullopt) {
        return Item<E>{nome, chave, lista, Onde::Lista, lista, Onde::Lista, opcoes,
                       [campo, tres, mudanca](const QSqlDatabase& d, E& e, size_t o) {
                           campo(e) = tres.at(o);
                           if (mudanca)
                               aplica(d, e, *mudanca);
                       },
                       [campo, tres](const E& e) { return indice(tres, campo(const_cast<E&>(e))); }};
    };
    f.itens = {
        grupo("Motor", "MOTOR", "Motor Elétrico", [](E& e) -> Fornec& { return e.t1.fornecMotor; }, Mudanca::FornecMotor),
        grupo("Bomba de graxa", "BOMBA DE GRAXA", "Bomba de Graxa", [](E& e) -> Fornec& { return e.t1.bombaGraxa; }),
        grupo("Disp. Lubr. Água", "DISP. LUB. AGUA", "Dispos Lubrif. Água Fonte Exter", [](E& e) -> Fornec& { return e.t1.disLub; }),
        grupo("Lubrif. para óleo", "LUBRIF. PARA OLEO", "Dispos Lubrif. Óleo", [](E& e) -> Fornec& { return e.t1.lubrOleo; }),
        grupo("Coluna", "COLUNA", "Coluna", [](E& e) -> Fornec& { return e.t1.coluna; }),
        grupo("Tubo de Elevação", "TUBO ELEVACAO", "Tubo de Elevação", [](E& e) -> Fornec& { return e.t1.tuboElevacao; }),
        grupo("Lanterna", "LANTERNA", "Lanterna de Acionamento", [](E& e) -> Fornec& { return e.t1.lanterna; }),
        grupo("Manifold", "MANIFOLD", "Manifold", [](E& e) -> Fornec& { return e.t1.manifold; }),
        grupo("Crivo de sucção", "CRIVO DE SUCCAO", "Crivo de Sucção", [](E& e) -> Fornec& { return e.t2.crivo; }),
        grupo("Cone de entrada", "CONE DE ENTRADA", "Cone de Entrada", [](E& e) -> Fornec& { return e.t2.cone; }),
        grupo("Trilhos", "TRILHO FUNDACAO", "Trilho de Fundação", [](E& e) -> Fornec& { return e.t2.trilho; }),
        grupo("Manômetro", "MANOMETRO", "Manômetro", [](E& e) -> Fornec& { return e.t2.manometro; }),
        grupo("Anel de fundação", "ANEL FUNDACAO", "Anel de Fundação", [](E& e) -> Fornec& { return e.t2.anel; }),
        grupo("Luva Elástica", "LUVA ELASTICA", "Luva Elástica", [](E& e) -> Fornec& { return e.t2.luva; }, Mudanca::FornecLuva),
        {"Supervisão de Montagem", "SUPMONTAGEM", "Supervisão de Montagem", Onde::Lista, "Supervisão de Montagem", Onde::Lista,
         {{"Com", Fornecedor::Fabricante}, {"Sem", Fornecedor::NaoIncluso}},
         [](const QSqlDatabase&, E& e, size_t o) { e.t2.supMontagem = o == 0; },
         [](const E& e) { return e.t2.supMontagem ? size_t(0) : size_t(1); }},
    };
    f.rodadas.resize(3);
    for (size_t i = 0; i < f.itens.size(); ++i)
        for (size_t o = 0; o < f.itens[i].opcoes.size(); ++o)
            f.rodadas[o].push_back({i, o});
    return f;
}

PaginaDaFamilia<escopo::polpa::EstadoPolpa> polpa()
{
    using namespace escopo::polpa;
    using E = EstadoPolpa;
    PaginaDaFamilia<E> f;
    f.familia = "L";
    f.linha = 3;
    f.carrega = [](const QSqlDatabase& d, const QString& n, int l) {
        const Carga c = carregaLinha(d, kAdministrador, n, kVersao, l);
        EXPECT_EQ(c.resultado, decltype(c.resultado)::Carregada) << c.aviso.texto().toStdString();
        return c.estado;
    };
    f.grava = [](const QSqlDatabase& d, const E& e) { return grava(d, kAdministrador, e); };
    // ("Seleção WEG" is not offered on the slurry page: it says so and keeps "Motor WQB".)
    const std::vector<Fornecimento> motores{Fornecimento::MotorWQB, Fornecimento::MotorCliente, Fornecimento::SemMotor};
    const std::vector<Transmissao> transmissoes{Transmissao::LuvaElastica, Transmissao::Polia, Transmissao::Sem};
    const std::vector<Base> bases{Base::AoLado, Base::Sem};
    f.itens = {
        {"Motor", "ACIONADOR", "Motor", Onde::Campo, "vAcionamento", Onde::Campo,
         {{"Motor WQB", Fornecedor::Fabricante}, {"Motor Cliente", Fornecedor::Cliente}, {"Sem Motor", Fornecedor::NaoIncluso}},
         [motores](const QSqlDatabase& d, E& e, size_t o) {
             e.p1.fornecimento = motores.at(o);
             aplica(d, e, Mudanca::Fornecimento);
         },
         [motores](const E& e) { return indice(motores, e.p1.fornecimento); }},
        // A pulley drive has no coupling: its pulleys are the maker's, its coupling none.
        {"Luva Elástica", "LUVA ELASTICA", "Luva Elástica", Onde::Campo, "vAcoplamento", Onde::Campo,
         {{"Luva Elástica", Fornecedor::Fabricante}, {"Polia", Fornecedor::NaoIncluso, "POLIAS"}, {"Sem", Fornecedor::NaoIncluso}},
         [transmissoes](const QSqlDatabase& d, E& e, size_t o) {
             e.p1.transmissao = transmissoes.at(o);
             aplica(d, e, Mudanca::Transmissao);
         },
         [transmissoes](const E& e) { return indice(transmissoes, e.p1.transmissao); }},
        {"Base", "BASE", "Base", Onde::Campo, "vBase", Onde::Campo,
         {{"Ao Lado", Fornecedor::Fabricante}, {"Sem", Fornecedor::NaoIncluso}},
         [bases](const QSqlDatabase&, E& e, size_t o) { e.p1.base = bases.at(o); },
         [bases](const E& e) { return indice(bases, e.p1.base); }},
    };
    f.rodadas = {
        {{0, 0}, {1, 0}, {2, 0}},
        {{0, 1}, {1, 1}, {2, 1}},
        {{0, 0}, {1, 2}},
        {{0, 2}},
    };
    return f;
}

PaginaDaFamilia<escopo::submersivel::Estado> submersivel()
{
    using namespace escopo::submersivel;
    using E = Estado;
    PaginaDaFamilia<E> f;
    f.familia = "B";
    f.linha = 4;
    f.carrega = [](const QSqlDatabase& d, const QString& n, int l) {
        const Carga c = carregaLinha(d, kAdministrador, n, kVersao, l);
        EXPECT_EQ(c.resultado, decltype(c.resultado)::Carregada) << c.aviso.texto().toStdString();
        return c.estado;
    };
    f.grava = [](const QSqlDatabase& d, const E& estado) {
        E e = estado;
        ativaPagina2(e);
        return grava(d, kAdministrador, e);
    };
    const std::vector<Fornec> dois{Fornec::Incluso, Fornec::NaoIncluso};
    const std::vector<Opcao> opcoes{{"Incluso", Fornecedor::Fabricante}, {"Não incluso", Fornecedor::NaoIncluso}};
    const auto grupo = [&](const char* nome, const char* chave, const char* fax, const char* lista,
                           std::function<Fornec&(E&)> campo, Mudanca m) {
        return Item<E>{nome, chave, fax, Onde::Lista, lista, Onde::Lista, opcoes,
                       [campo, dois, m](const QSqlDatabase& d, E& e, size_t o) {
                           campo(e) = dois.at(o);
                           aplica(d, e, m);
                       },
                       [campo, dois](const E& e) { return indice(dois, campo(const_cast<E&>(e))); }};
    };
    f.itens = {
        grupo("Kit", "KIT", "Kit", "Kit para Instalação", [](E& e) -> Fornec& { return e.p1.kit; }, Mudanca::Kit),
        grupo("Cabo", "CABO", "Cabo elétrico", "Cabo Força", [](E& e) -> Fornec& { return e.p1.cabo; }, Mudanca::Cabo),
        grupo("Corrente", "CORRENTE", "Corrente", "Corrente de Içamento", [](E& e) -> Fornec& { return e.p1.corrente; },
              Mudanca::Corrente),
        grupo("Mangueira", "MANGUEIRA", "Mangueira", "Mangueira", [](E& e) -> Fornec& { return e.p1.mangueira; },
              Mudanca::Mangueira),
        grupo("Chave de partida", "CHAVE DE PARTIDA", "Chave de partida", "Chave de Partida",
              [](E& e) -> Fornec& { return e.p2.chavePartida; }, Mudanca::ChavePartida),
        grupo("Chave bóia", "CHAVE BOIA", "Chave boia", "Chave Bóia", [](E& e) -> Fornec& { return e.p2.chaveBoia; },
              Mudanca::ChaveBoia),
        grupo("Sensor de umidade", "SENSOR DE UMIDADE", "Sensor de umidade", "Sensor de Umidade",
              [](E& e) -> Fornec& { return e.p2.sensorUmidade; }, Mudanca::SensorUmidade),
        grupo("Sensor térmico", "SENSOR TERMICO", "Sensor térmico", "Sensor Térmico",
              [](E& e) -> Fornec& { return e.p2.sensorTermico; }, Mudanca::SensorTermico),
        grupo("Sensor de nível", "SENSOR NIVEL OLEO", "Sensor de nível de óleo", "Sensor de Nível de Óleo",
              [](E& e) -> Fornec& { return e.p2.sensorNivel; }, Mudanca::SensorNivel),
    };
    f.itens.front().naPlanilha = false; // the kit is priced with the pump
    f.rodadas.resize(2);
    for (size_t i = 0; i < f.itens.size(); ++i)
        for (size_t o = 0; o < 2; ++o)
            f.rodadas[o].push_back({i, o});
    return f;
}

PaginaDaFamilia<escopo::submersa::EstadoSubmersa> submersa()
{
    using namespace escopo::submersa;
    using E = EstadoSubmersa;
    PaginaDaFamilia<E> f;
    f.familia = "S";
    f.linha = 5;
    f.carrega = [](const QSqlDatabase& d, const QString& n, int l) {
        const Carga c = carregaLinha(d, kAdministrador, n, kVersao, l);
        EXPECT_EQ(c.resultado, decltype(c.resultado)::Carregada) << c.aviso.texto().toStdString();
        return c.estado;
    };
    f.grava = [](const QSqlDatabase& d, const E& e) { return grava(d, kAdministrador, e); };
    const std::vector<Opcao> opcoes{{"Incluso", Fornecedor::Fabricante}, {"Não incluso", Fornecedor::NaoIncluso}};
    // A supply group: its choice and quantity (one when included).
    const auto grupo = [&](const char* nome, const char* chave, const char* lista, const char* quantidade,
                           std::function<bool&(E&)> incluso, std::function<QString&(E&)> qtd, Mudanca m) {
        return Item<E>{nome, chave, lista, Onde::Lista, quantidade, Onde::Quantidade, opcoes,
                       [incluso, qtd, m](const QSqlDatabase& d, E& e, size_t o) {
                           incluso(e) = o == 0;
                           aplica(d, e, m);
                           if (o == 0)
                               qtd(e) = QStringLiteral("1");
                       },
                       [incluso](const E& e) { return incluso(const_cast<E&>(e)) ? size_t(0) : size_t(1); }};
    };
    f.itens = {
        grupo("Abraçadeiras", "BRACADEIRA", "Abraçadeiras", "vAbracadeirasQtde", [](E& e) -> bool& { return e.abracadeiras.incluso; },
              [](E& e) -> QString& { return e.abracadeiras.quantidade; }, Mudanca::Abracadeiras),
        grupo("Presilhas", "PRESILHA", "Presilhas de Fixação", "vPresilhasQtde", [](E& e) -> bool& { return e.presilhas.incluso; },
              [](E& e) -> QString& { return e.presilhas.quantidade; }, Mudanca::Presilhas),
        grupo("Cabo adicional", "CABO", "Cabo Força", "vCaboQtde", [](E& e) -> bool& { return e.cabo.incluso; },
              [](E& e) -> QString& { return e.cabo.quantidade; }, Mudanca::Cabo),
        grupo("Emenda", "EMENDA", "Emenda para Cabo", "vEmendaQtde", [](E& e) -> bool& { return e.emenda.incluso; },
              [](E& e) -> QString& { return e.emenda.quantidade; }, Mudanca::Emenda),
        grupo("Relé", "RELE", "Relé de Nível", "vReleQtde", [](E& e) -> bool& { return e.rele.incluso; },
              [](E& e) -> QString& { return e.rele.quantidade; }, Mudanca::Rele),
        grupo("Eletrodos", "ELETRODO", "Eletrodos de Contato", "vEletrodosQtde", [](E& e) -> bool& { return e.eletrodos.incluso; },
              [](E& e) -> QString& { return e.eletrodos.quantidade; }, Mudanca::Eletrodos),
        grupo("Fio", "FIO PARA ELETRODO", "Fio para Eletrodos", "vFioQtde", [](E& e) -> bool& { return e.fio.incluso; },
              [](E& e) -> QString& { return e.fio.quantidade; }, Mudanca::Fio),
    };
    f.rodadas.resize(2);
    for (size_t i = 0; i < f.itens.size(); ++i)
        for (size_t o = 0; o < 2; ++o)
            f.rodadas[o].push_back({i, o});
    return f;
}

PaginaDaFamilia<escopo::pacote::EstadoPacote> pacote()
{
    using namespace escopo::pacote;
    using E = EstadoPacote;
    PaginaDaFamilia<E> f;
    f.familia = "package";
    f.linha = 2;
    f.carrega = [](const QSqlDatabase& d, const QString& n, int l) {
        const Carga c = carregaLinha(d, kAdministrador, n, kVersao, l);
        EXPECT_EQ(c.resultado, decltype(c.resultado)::Carregada) << c.aviso.texto().toStdString();
        return c.estado;
    };
    f.grava = [](const QSqlDatabase& d, const E& e) { return grava(d, kAdministrador, e); };
    const std::vector<Opcao> opcoes{{"Com", Fornecedor::Fabricante}, {"Sem", Fornecedor::NaoIncluso}};
    const auto item = [&](const char* nome, const char* chave, const char* fax, const char* lista, std::function<bool&(E&)> campo) {
        return Item<E>{nome, chave, fax, Onde::Lista, lista, Onde::Lista, opcoes,
                       [campo](const QSqlDatabase&, E& e, size_t o) { campo(e) = o == 0; },
                       [campo](const E& e) { return campo(const_cast<E&>(e)) ? size_t(0) : size_t(1); }};
    };
    f.itens = {
        item("Cabo elétrico", "CABO", "Cabo elétrico", "Cabo Força", [](E& e) -> bool& { return e.cabo; }),
        item("Chave bóia", "CHAVE BOIA", "Chave bóia", "Chave Bóia", [](E& e) -> bool& { return e.chaveBoia; }),
    };
    f.rodadas = {{{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}};
    return f;
}

// Every choice of every family's pages on one proposal: reopened as chosen, named alike.
TEST_P(EscolhasDoEscopoBanco, CadaEscolhaReabreENomeadaIgualEmCadaPagina)
{
    if (!d().isValid())
        return;
    const QString numero = propostaDeTodasAsFamilias(d());
    ASSERT_FALSE(numero.isEmpty());
    QStringList erros, cobertas;
    cobertas << percorre(d(), numero, horizontal(), erros);
    cobertas << percorre(d(), numero, vertical(), erros);
    cobertas << percorre(d(), numero, polpa(), erros);
    cobertas << percorre(d(), numero, submersivel(), erros);
    cobertas << percorre(d(), numero, submersa(), erros);
    // The package pages' choices, on the demo's drainage package set (the proposal above has none).
    cobertas << percorre(d(), QStringLiteral("612SE00015"), pacote(), erros);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(cobertas.size(), 80) << cobertas.join(QLatin1Char('\n')).toStdString();
}

// ---------------------------------------------------------------------------------------------
// The faults, one by one

// A price typed on the build-up sheet for a row of a line.
void digitaNaPlanilha(const QSqlDatabase& d, const QString& numero, int linha, const QString& chave, const QString& preco)
{
    precos::PlanilhaPrecos p = precos::montaPlanilha(d, kAdministrador, numero, kVersao);
    const int f = p.folhaDaLinha(linha);
    ASSERT_GE(f, 0);
    const auto& itens = p.folhas[size_t(f)].itens;
    const auto i = std::find_if(itens.begin(), itens.end(), [&](const precos::ItemPreco& x) { return x.chave == chave; });
    ASSERT_NE(i, itens.end()) << chave.toStdString();
    ASSERT_FALSE(precos::editaCelula(p, f, int(i - itens.begin()), 2, preco));
    ASSERT_TRUE(precos::gravaPlanilha(d, kAdministrador, p));
}

// The save names a row it took out of the line's price, whose unit price was `preco`.
bool nomeia(const escopo::Gravacao& g, Decimal preco)
{
    return std::any_of(g.trocas.linhas.begin(), g.trocas.linhas.end(),
                       [&](const escopo::LinhaTrocada& t) { return t.precoAntes == preco && t.totalDepois.ehZero(); });
}

Decimal valor(const char* texto)
{
    return *Decimal::deTexto(QString::fromLatin1(texto));
}

// The unit price a line's row of kind `chave` holds (0 without one).
Decimal precoGuardado(const QSqlDatabase& d, const QString& numero, int linha, const char* chave)
{
    const std::optional<QSqlRecord> r =
        db::first(d, "SELECT VALOR_UNITARIO FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND "
                     "LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = ?",
                  {numero, linha, QString::fromLatin1(chave)});
    return r ? Decimal::deDouble(r->value(0).toDouble()).value_or(Decimal()) : Decimal();
}

double precoDaLinha(const QSqlDatabase& d, const QString& numero, int linha)
{
    return db::scalar(d, "SELECT VALOR_UNITARIO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND "
                         "LINHA_PROPOSTA = ?",
                      {numero, linha})
        .toDouble();
}

// The vertical pages keep every item the client supplies: 612SE00014 item 5, each supply group
// turned over to the client (the strainer priced 500 on the sheet): the save names the price it
// dropped, every row stays the client's without a price, the pages reopen on "Cliente", the data
// sheet and the simplified proposal name each item the client's.
TEST_P(EscolhasDoEscopoBanco, VerticalGuardaOQueOClienteFornece)
{
    if (!d().isValid())
        return;
    using namespace escopo::vertical;
    const QString numero = QStringLiteral("612SE00014");
    const int linha = 5;
    digitaNaPlanilha(d(), numero, linha, QStringLiteral("CRIVO DE SUCCAO"), QStringLiteral("500,00"));
    if (HasFatalFailure())
        return;
    Carga c = carregaLinha(d(), kAdministrador, numero, kVersao, linha);
    ASSERT_EQ(c.resultado, ResultadoCarga::Carregada);
    EstadoVertical& e = c.estado;
    Fornec* grupos[] = {&e.t1.bombaGraxa, &e.t1.disLub, &e.t1.lubrOleo, &e.t1.coluna, &e.t1.tuboElevacao, &e.t1.lanterna,
                        &e.t1.manifold, &e.t2.crivo, &e.t2.cone, &e.t2.trilho, &e.t2.manometro, &e.t2.anel, &e.t2.luva};
    for (Fornec* g : grupos)
        *g = Fornec::Cliente;
    aplica(d(), e, Mudanca::FornecLuva);
    const escopo::Gravacao g = grava(d(), kAdministrador, e);
    EXPECT_TRUE(nomeia(g, valor("500"))) << g.avisoTrocas.texto().toStdString();

    const char* const chaves[] = {"BOMBA DE GRAXA", "DISP. LUB. AGUA", "LUBRIF. PARA OLEO", "COLUNA", "TUBO ELEVACAO",
                                  "LANTERNA", "MANIFOLD", "CRIVO DE SUCCAO", "CONE DE ENTRADA", "TRILHO FUNDACAO",
                                  "MANOMETRO", "ANEL FUNDACAO", "LUVA ELASTICA"};
    for (const char* chave : chaves) {
        const std::optional<QSqlRecord> r =
            db::first(d(), "SELECT * FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND "
                           "LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = ?",
                      {numero, linha, QString::fromLatin1(chave)});
        ASSERT_TRUE(r.has_value()) << chave;
        EXPECT_EQ(propostas::fornecedor(*r), Fornecedor::Cliente) << chave;
        EXPECT_TRUE(r->value("VALOR_UNITARIO").isNull()) << chave;
    }
    const Carga reaberta = carregaLinha(d(), kAdministrador, numero, kVersao, linha);
    const EstadoVertical& x = reaberta.estado;
    for (const Fornec f : {x.t1.bombaGraxa, x.t1.disLub, x.t1.lubrOleo, x.t1.coluna, x.t1.tuboElevacao, x.t1.lanterna,
                           x.t1.manifold, x.t2.crivo, x.t2.cone, x.t2.trilho, x.t2.manometro, x.t2.anel, x.t2.luva})
        EXPECT_EQ(f, Fornec::Cliente);

    const Impresso p = imprime(d(), numero, linha);
    for (const char* nome : {"Crivo de Sucção", "Coluna", "Luva Elástica", "Manifold"}) {
        EXPECT_TRUE(p.naListaFolha(QString::fromUtf8(nome), QStringLiteral(" - CLIENTE")))
            << nome << ": " << p.listaFolha.join(" | ").toStdString();
        EXPECT_TRUE(p.noEscopoFax(QString::fromUtf8(nome) + QStringLiteral(" - CLIENTE")))
            << nome << ": " << p.escopoFax.join(" | ").toStdString();
        EXPECT_FALSE(p.noEscopoFax(QString::fromUtf8(nome))) << nome;
    }
    EXPECT_FALSE(p.planilha.contains(QStringLiteral("CRIVO DE SUCCAO")));
}

// The client's coupling of a horizontal line, and a slurry line's base and coupling left out: each
// page names the client's item the client's and the item left out not included, and a guard is in
// the scope of both pages or of neither.
TEST_P(EscolhasDoEscopoBanco, ClienteENaoInclusoNomeadosEmCadaPagina)
{
    if (!d().isValid())
        return;
    {
        const QString numero = QStringLiteral("612SE00014");
        escopo::Carga c = escopo::carregaLinha(d(), kAdministrador, numero, kVersao, 1);
        ASSERT_EQ(c.resultado, escopo::ResultadoCarga::Carregada);
        c.estado.p1.comProtetor = true;
        escopo::aplica(d(), c.estado, escopo::Mudanca::Protetor);
        c.estado.p1.fornecLuva = escopo::FornecLuva::LuvaCliente;
        escopo::aplica(d(), c.estado, escopo::Mudanca::FornecLuva);
        escopo::grava(d(), kAdministrador, c.estado);
        const Impresso p = imprime(d(), numero, 1);
        EXPECT_EQ(p.campoFax(QStringLiteral("Luva Elástica")).value_or(QStringLiteral("(none)")), kCliente);
        EXPECT_EQ(p.folha.at(QStringLiteral("valLuva")), kCliente);
        EXPECT_EQ(p.folha.at(QStringLiteral("valProtetor")), kCliente);
        EXPECT_FALSE(p.noEscopoFax(QStringLiteral("Protetor do acoplamento"))) << p.escopoFax.join(" | ").toStdString();
        EXPECT_FALSE(p.planilha.contains(QStringLiteral("PROTETOR")));
    }
    {
        const QString numero = QStringLiteral("612SE00016");
        escopo::polpa::Carga c = escopo::polpa::carregaLinha(d(), kAdministrador, numero, kVersao, 1);
        ASSERT_EQ(c.resultado, decltype(c.resultado)::Carregada);
        c.estado.p1.base = escopo::polpa::Base::Sem;
        c.estado.p1.transmissao = escopo::polpa::Transmissao::Sem;
        escopo::polpa::aplica(d(), c.estado, escopo::polpa::Mudanca::Transmissao);
        escopo::polpa::grava(d(), kAdministrador, c.estado);
        const Impresso p = imprime(d(), numero, 1);
        EXPECT_EQ(p.campoFax(QStringLiteral("Base")).value_or(QStringLiteral("(none)")), kNaoIncluso);
        EXPECT_EQ(p.campoFax(QStringLiteral("Luva Elástica")).value_or(QStringLiteral("(none)")), kNaoIncluso);
        EXPECT_EQ(p.folha.at(QStringLiteral("vBase")), kNaoIncluso);
        EXPECT_EQ(p.folha.at(QStringLiteral("vMatBase")), kNaoIncluso);
        EXPECT_EQ(p.folha.at(QStringLiteral("vAcoplamento")), kNaoIncluso);
    }
}

// A save names every price the line's price lost, the catalogue's as well as one typed on the
// sheet: a horizontal coupling turned over to the client with a gauge priced on the sheet; a slurry
// motor turned over to the client.
TEST_P(EscolhasDoEscopoBanco, GravacaoNomeiaCadaPrecoRetirado)
{
    if (!d().isValid())
        return;
    {
        // 612SE00014 item 1: its coupling of the catalogue, its gauge priced on the sheet.
        const QString numero = QStringLiteral("612SE00014");
        const Decimal luva = precoGuardado(d(), numero, 1, "LUVA ELASTICA");
        const Decimal manometro = precoGuardado(d(), numero, 1, "MANOMETRO");
        ASSERT_FALSE(luva.ehZero());
        ASSERT_FALSE(manometro.ehZero());
        const double antes = precoDaLinha(d(), numero, 1);
        escopo::Carga c = escopo::carregaLinha(d(), kAdministrador, numero, kVersao, 1);
        ASSERT_EQ(c.resultado, escopo::ResultadoCarga::Carregada);
        c.estado.p1.fornecLuva = escopo::FornecLuva::LuvaCliente;
        escopo::aplica(d(), c.estado, escopo::Mudanca::FornecLuva);
        c.estado.p2.manometro = escopo::FornecInstrumento::Cliente;
        const escopo::Gravacao g = escopo::grava(d(), kAdministrador, c.estado);
        EXPECT_TRUE(nomeia(g, manometro)) << g.avisoTrocas.texto().toStdString();
        EXPECT_TRUE(nomeia(g, luva)) << g.avisoTrocas.texto().toStdString();
        EXPECT_LT(precoDaLinha(d(), numero, 1), antes);
    }
    {
        const QString numero = QStringLiteral("612SE00016");
        escopo::polpa::Carga c = escopo::polpa::carregaLinha(d(), kAdministrador, numero, kVersao, 1);
        ASSERT_EQ(c.resultado, decltype(c.resultado)::Carregada);
        const Decimal preco = precoGuardado(d(), numero, 1, "ACIONADOR");
        ASSERT_FALSE(preco.ehZero());
        const double antes = precoDaLinha(d(), numero, 1);
        c.estado.p1.fornecimento = escopo::polpa::Fornecimento::MotorCliente;
        escopo::polpa::aplica(d(), c.estado, escopo::polpa::Mudanca::Fornecimento);
        const escopo::Gravacao g = escopo::polpa::grava(d(), kAdministrador, c.estado);
        EXPECT_TRUE(nomeia(g, preco)) << g.avisoTrocas.texto().toStdString();
        EXPECT_FALSE(g.avisoTrocas.vazia());
        EXPECT_LT(precoDaLinha(d(), numero, 1), antes);
    }
}

// A page lists only what the line's price holds or names as the client's: 612SE00017 item 2 keeps a
// supervision row of 200 under another family letter, which neither its price nor its supervision
// price holds.
TEST_P(EscolhasDoEscopoBanco, PaginaListaSoOQueOPrecoSegura)
{
    if (!d().isValid())
        return;
    const QString numero = QStringLiteral("612SE00017");
    ASSERT_TRUE(db::first(d(), "SELECT 1 FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 2 AND "
                               "TIPO_DATASHEET <> 'B'",
                          {numero})
                    .has_value());
    const Impresso p = imprime(d(), numero, 2);
    const QString adicional = QStringLiteral("Supervisão de montagem adicional");
    EXPECT_FALSE(p.noEscopoFax(adicional)) << p.escopoFax.join(" | ").toStdString();
    EXPECT_TRUE(p.noEscopoFax(QStringLiteral("Supervisão de montagem/hora"))) << p.escopoFax.join(" | ").toStdString();
    for (const TextoFax& t : p.fax)
        EXPECT_FALSE(t.texto.contains(adicional, Qt::CaseInsensitive)) << t.texto.toStdString();
    EXPECT_EQ(p.previa.count(QStringLiteral("SUPMONTAGEM")), 1) << p.previa.join(" | ").toStdString();
    for (const QString& t : p.listaFolha)
        EXPECT_FALSE(t.contains(QStringLiteral("ADICIONAL"), Qt::CaseInsensitive)) << t.toStdString();
}

// ---------------------------------------------------------------------------------------------
// What a save names of the line's price: every choice of every family's page turned over (the
// maker's, the client's, left out, the maker's again), and the line's frequency, speed or voltage
// changed, each save checked against the line's rows read before and after it.

// A row of the line's price as the build-up sheet holds it: its quantity, its unit price after factor
// and discount, its total.
struct Parcela {
    qint64 quantidade = 0;
    Decimal preco, total;
};
using Parcelas = std::map<QString, Parcela>;

struct PrecoGuardado {
    Parcelas parcelas;
    std::map<QString, QString> codigos; // the item code of every row, by key word
    Decimal preco;                      // LINHA_PROPOSTA.VALOR_UNITARIO
    bool seguiaAsLinhas = false;        // the stored price is what its rows make it
    std::map<QString, Decimal> unitario; // every maker's row priced, by key word: its unit price as stored
};

PrecoGuardado precoGuardado(const QSqlDatabase& d, const QString& numero, int linha)
{
    PrecoGuardado r;
    const QSqlRecord l = *db::first(d, "SELECT TIPO_DATASHEET, TIPO_SELECAO, VALOR_UNITARIO FROM LINHA_PROPOSTA WHERE "
                                       "NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND LINHA_PROPOSTA = ?",
                                    {numero, linha});
    const QString familia = l.value(0).toString();
    const precos::RegraPreco regra = precos::regraDaLinha(l.value(1).toString());
    r.preco = Decimal::deDouble(l.value(2).toDouble()).value_or(Decimal());
    QSqlQuery q = db::exec(d, "SELECT * FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND "
                              "LINHA_PROPOSTA = ? AND TIPO_DATASHEET = ?",
                           {numero, linha, familia});
    const auto dec = [](const QVariant& v) { return Decimal::deDouble(v.toDouble()).value_or(Decimal()); };
    while (q.next()) {
        const QSqlRecord a = q.record();
        const QString chave = a.value("ACESSORIO_PARA_BOMBA").toString();
        r.codigos[chave] = a.value("CODIGO_SYMIX").toString().trimmed();
        if (!a.value("VALOR_UNITARIO").isNull() && !propostas::foraDoFornecimento(a))
            r.unitario[chave] = dec(a.value("VALOR_UNITARIO"));
        const qint64 qtd = a.value("QUANTIDADE").toLongLong();
        if (!precos::contaNaLinha(regra, familia, a) || qtd == 0)
            continue;
        Parcela p;
        p.quantidade = qtd;
        // As the build-up sheet figures a row: the price with its factor, less the discount on it.
        const Decimal comFator = dec(a.value("VALOR_UNITARIO")) * dec(a.value("FATOR"));
        p.preco = comFator - dec(a.value("PERC_DESCONTO")) * comFator;
        p.total = p.preco * Decimal::deInteiro(qtd);
        r.parcelas[chave] = p;
    }
    const std::optional<precos::PrecoLinha> dasLinhas = precos::precoDasLinhasGuardadas(d, numero, kVersao, linha);
    r.seguiaAsLinhas = dasLinhas && dasLinhas->total == r.preco;
    return r;
}

// What is wrong with what an action told (`t`, in the box `aviso`), against the line's rows before
// and after it.
QStringList confereTrocas(const QSqlDatabase& d, const QString& numero, int linha, const PrecoGuardado& antes,
                          const PrecoGuardado& depois, const escopo::TrocasDaLinha& t, const Mensagem& aviso)
{
    QStringList erros;
    // The rows whose quantity or price changed, and the rows named.
    std::set<QString> mudaram, nomeadas;
    std::set<QString> chaves;
    for (const auto& [k, _] : antes.parcelas)
        chaves.insert(k);
    for (const auto& [k, _] : depois.parcelas)
        chaves.insert(k);
    for (const QString& k : chaves) {
        const Parcela a = antes.parcelas.count(k) ? antes.parcelas.at(k) : Parcela{};
        const Parcela b = depois.parcelas.count(k) ? depois.parcelas.at(k) : Parcela{};
        const bool emAmbas = antes.parcelas.count(k) && depois.parcelas.count(k);
        if (a.total != b.total || a.preco != b.preco || (emAmbas && a.quantidade != b.quantidade))
            mudaram.insert(k);
    }
    const precos::EncargosLinha encargos = precos::leEncargosDaLinha(d, numero, kVersao, linha);
    Decimal soma, esperados;
    for (const escopo::LinhaTrocada& l : t.linhas) {
        nomeadas.insert(l.chave);
        const Parcela a = antes.parcelas.count(l.chave) ? antes.parcelas.at(l.chave) : Parcela{};
        const Parcela b = depois.parcelas.count(l.chave) ? depois.parcelas.at(l.chave) : Parcela{};
        if (l.qtdAntes != a.quantidade || l.precoAntes != a.preco || l.totalAntes != a.total || l.qtdDepois != b.quantidade ||
            l.precoDepois != b.preco || l.totalDepois != b.total)
            erros << QStringLiteral("%1 named with other figures than its rows'").arg(l.chave);
        soma += l.diferenca();
        esperados += l.diferenca() * (precos::fatorEncargos(encargos, l.chave) - Decimal(1));
    }
    if (mudaram != nomeadas) {
        QStringList m, n;
        for (const QString& k : mudaram)
            m << k;
        for (const QString& k : nomeadas)
            n << k;
        erros << QStringLiteral("rows changed: %1; rows named: %2").arg(m.join(QStringLiteral(", ")), n.join(QStringLiteral(", ")));
    }
    // The named changes add up to the line's change: the rows, the charges on them (the total cut
    // to the unit), and a price the line stored outside its rows.
    if (t.precoAntes != antes.preco || t.precoDepois != depois.preco)
        erros << QStringLiteral("the line's price named %1 → %2, stored %3 → %4")
                     .arg(t.precoAntes.textoCurto(), t.precoDepois.textoCurto(), antes.preco.textoCurto(), depois.preco.textoCurto());
    if (soma + t.encargos + t.foraDasLinhas != depois.preco - antes.preco)
        erros << QStringLiteral("named changes add up to %1, the line changed by %2")
                     .arg((soma + t.encargos + t.foraDasLinhas).textoCurto(), (depois.preco - antes.preco).textoCurto());
    const Decimal desvio = t.encargos - esperados;
    if (desvio >= Decimal(1) || desvio <= Decimal(-1))
        erros << QStringLiteral("charges named %1, the rows' charges are %2").arg(t.encargos.textoCurto(), esperados.textoCurto());
    if (antes.seguiaAsLinhas && !t.foraDasLinhas.ehZero())
        erros << QStringLiteral("a price outside the rows named: %1").arg(t.foraDasLinhas.textoCurto());
    // No row of the maker's priced before is at 0 now unless it is named.
    for (const auto& [chave, preco] : antes.unitario) {
        const QString k = chave;
        const auto agora = depois.unitario.find(k);
        if (preco.ehZero() || (agora != depois.unitario.end() && !agora->second.ehZero()))
            continue;
        const bool semCatalogo = std::any_of(t.semCatalogo.begin(), t.semCatalogo.end(),
                                             [&](const escopo::SemPrecoDoCatalogo& s) { return s.chave == k; });
        if (!nomeadas.count(k) && !semCatalogo && agora != depois.unitario.end())
            erros << QStringLiteral("%1 priced 0 without a word").arg(k);
    }
    // A row the catalogue did not price keeps the price it had (a row named for what else it
    // lacks, priced, is not one).
    for (const escopo::SemPrecoDoCatalogo& s : t.semCatalogo) {
        if (s.comPreco)
            continue;
        const auto agora = depois.unitario.find(s.chave);
        const Decimal guardado = agora == depois.unitario.end() ? Decimal() : agora->second;
        if (s.mantido.value_or(Decimal()) != guardado)
            erros << QStringLiteral("%1 without a catalogue price: said to keep %2, stores %3")
                         .arg(s.chave, s.mantido.value_or(Decimal()).textoCurto(), guardado.textoCurto());
    }
    // A row of the maker's that comes into the line's price without a price is named (left to price,
    // or without a catalogue price); one that stood so, of the same code and quantity, is not named
    // again.
    const auto nomeadaSemPreco = [&](const QString& k) {
        return std::any_of(t.semCatalogo.begin(), t.semCatalogo.end(), [&](const escopo::SemPrecoDoCatalogo& s) { return s.chave == k; });
    };
    for (const auto& [k, p] : depois.parcelas) {
        const auto a = antes.parcelas.find(k);
        if (p.preco.ehZero() && a == antes.parcelas.end() && !nomeadaSemPreco(k))
            erros << QStringLiteral("%1 came at no price without a word").arg(k);
        const bool comoEstava = a != antes.parcelas.end() && a->second.preco.ehZero() && p.preco.ehZero() &&
                                a->second.quantidade == p.quantidade && antes.codigos.count(k) && depois.codigos.count(k) &&
                                antes.codigos.at(k) == depois.codigos.at(k);
        if (comoEstava && nomeadaSemPreco(k))
            erros << QStringLiteral("%1 named again at no price as it stood").arg(k);
    }
    // The box names each row once, as a line of its own; and says nothing when nothing changed.
    const QStringList linhas = aviso.texto().split(QLatin1Char('\n'));
    std::set<QString> itens;
    for (const escopo::LinhaTrocada& l : t.linhas)
        itens.insert(l.item);
    for (const escopo::SemPrecoDoCatalogo& s : t.semCatalogo)
        itens.insert(s.item);
    for (const QString& item : itens) {
        const auto vezes = std::count_if(linhas.begin(), linhas.end(), [&](const QString& x) { return x.startsWith(item + QLatin1Char(':')); });
        if (vezes != 1)
            erros << QStringLiteral("%1 named %2 times in: %3").arg(item).arg(vezes).arg(aviso.texto());
    }
    if (t.vazia() != aviso.vazia())
        erros << QStringLiteral("message \"%1\" for %2 changes").arg(aviso.texto()).arg(t.linhas.size());
    return erros;
}

// The same for a save.
QStringList confereTrocas(const QSqlDatabase& d, const QString& numero, int linha, const PrecoGuardado& antes,
                          const PrecoGuardado& depois, const escopo::Gravacao& g)
{
    return confereTrocas(d, numero, linha, antes, depois, g.trocas, g.avisoTrocas);
}

// A change of the line made outside the scope page (its frequency on the data sheet), or of the page
// itself (a voltage, a speed), saved alone.
template <typename Estado>
struct MudancaDaLinha {
    const char* nome;
    std::function<void(const QSqlDatabase&, Estado&)> faz;
};

// The line's frequency as its data sheet saves it.
void frequenciaDaLinha(const QSqlDatabase& d, const ChaveLinha& chave, const char* hz)
{
    db::exec(d, "UPDATE LINHA_PROPOSTA SET FREQUENCIA = ? WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
             {QString::fromLatin1(hz), chave.numero, chave.versao, chave.linha});
}

// The line's frequency set to 50 Hz on its data sheet, then back to 60 Hz, each time the page loaded
// again by `carrega` (the family's carregaLinha).
template <typename Estado, typename Carrega>
std::vector<MudancaDaLinha<Estado>> frequencias(Carrega carrega)
{
    std::vector<MudancaDaLinha<Estado>> m;
    for (const char* hz : {"50", "60"})
        m.push_back({hz, [carrega, hz](const QSqlDatabase& d, Estado& e) {
                         const ChaveLinha chave = e.linha.chave;
                         frequenciaDaLinha(d, chave, hz);
                         e = carrega(d, kAdministrador, chave.numero, kVersao, chave.linha).estado;
                     }});
    return m;
}

// Another entry of a list than `atual` (the last one), or nothing.
std::optional<QString> outro(const QStringList& lista, const QString& atual)
{
    for (auto i = lista.rbegin(); i != lista.rend(); ++i)
        if (i->trimmed() != atual.trimmed())
            return *i;
    return std::nullopt;
}

// A choice of the kind test only: what the option does; nowhere printed.
template <typename Estado>
Item<Estado> escolha(const char* nome, std::vector<Opcao> opcoes, std::function<void(const QSqlDatabase&, Estado&, size_t)> faz)
{
    return Item<Estado>{nome, "", "", Onde::Nenhum, "", Onde::Nenhum, std::move(opcoes), std::move(faz), [](const Estado&) { return size_t(0); }};
}

const std::vector<Opcao> kComSem{{"Com", Fornecedor::Fabricante}, {"Sem", Fornecedor::NaoIncluso}};

// The same page on another line.
template <typename Estado>
PaginaDaFamilia<Estado> naLinha(PaginaDaFamilia<Estado> f, int linha)
{
    f.linha = linha;
    return f;
}

// Turns every choice over in rounds (round r picks option r of every item that has it, the first
// otherwise: the maker's, the client's, left out, the maker's again), then makes each change alone;
// every save checked. Counts the saves and the choices.
template <typename Estado>
void percorrePrecos(const QSqlDatabase& d, const QString& numero, const PaginaDaFamilia<Estado>& f,
                    const std::vector<Item<Estado>>& mais, const std::vector<MudancaDaLinha<Estado>>& mudancas,
                    QStringList& erros, int& gravacoes, int& escolhas)
{
    std::vector<Item<Estado>> itens = f.itens;
    itens.insert(itens.end(), mais.begin(), mais.end());
    size_t rodadas = 0;
    for (const Item<Estado>& i : itens) {
        rodadas = std::max(rodadas, i.opcoes.size() + 1);
        escolhas += int(i.opcoes.size());
    }
    escolhas += int(mudancas.size());
    const auto salva = [&](const QString& onde, Estado& e) {
        const PrecoGuardado antes = precoGuardado(d, numero, f.linha);
        std::optional<escopo::Gravacao> g;
        try {
            g = f.grava(d, e);
        } catch (const std::exception& x) {
            erros << onde + QStringLiteral(": save failed: ") + QString::fromUtf8(x.what());
            return;
        }
        ++gravacoes;
        for (const QString& x : confereTrocas(d, numero, f.linha, antes, precoGuardado(d, numero, f.linha), *g))
            erros << onde + QStringLiteral(": ") + x;
    };
    for (size_t r = 0; r < rodadas; ++r) {
        Estado e = f.carrega(d, numero, f.linha);
        for (const Item<Estado>& i : itens)
            i.escolhe(d, e, r < i.opcoes.size() ? r : 0);
        salva(QStringLiteral("%1 round %2").arg(QString::fromUtf8(f.familia)).arg(r), e);
    }
    for (const MudancaDaLinha<Estado>& m : mudancas) {
        Estado e = f.carrega(d, numero, f.linha);
        m.faz(d, e);
        salva(QStringLiteral("%1 %2").arg(QString::fromUtf8(f.familia), QString::fromUtf8(m.nome)), e);
    }
}

// Every choice of every family's page, and a change of the line's frequency, speed or voltage: each
// save names exactly the rows whose price or quantity changed, with figures that add up to the
// change of the line's price, and leaves no row of the catalogue's at 0 without a word.
TEST_P(EscolhasDoEscopoBanco, GravacaoNomeiaCadaPrecoQueMuda)
{
    if (!d().isValid())
        return;
    const QString numero = propostaDeTodasAsFamilias(d());
    ASSERT_FALSE(numero.isEmpty());
    QStringList erros;
    int gravacoes = 0, escolhas = 0;
    const Opcao fora{"Sem", Fornecedor::NaoIncluso};
    {
        using namespace escopo;
        using E = EstadoEscopo;
        const std::vector<Item<E>> mais{
            escolha<E>("Pintura", {{"Especial", Fornecedor::Fabricante}, fora},
                       [](const QSqlDatabase& d, E& e, size_t o) {
                           e.p1.pintura = o == 0 ? Pintura::Especial : Pintura::Padrao;
                           aplica(d, e, Mudanca::Pintura);
                       }),
            escolha<E>("Vedação", {{"Selo Mecânico", Fornecedor::Fabricante}, {"Gaxeta", Fornecedor::Fabricante}},
                       [](const QSqlDatabase& d, E& e, size_t o) {
                           e.p2.vedacao = o == 0 ? Vedacao::SeloMecanico : Vedacao::Gaxeta;
                           aplica(d, e, Mudanca::Vedacao);
                           if (o != 0)
                               return;
                           e.p2.tipoSelo = TipoSelo::Padrao;
                           aplica(d, e, Mudanca::TipoSelo);
                           if (!e.p2.fichas.isEmpty()) {
                               e.p2.fichaTecSelo = e.p2.fichas.front();
                               aplica(d, e, Mudanca::FichaSelo);
                           }
                       }),
            escolha<E>("Testes", kComSem, [](const QSqlDatabase&, E& e, size_t o) { e.p2.testes = o == 0; }),
            escolha<E>("Desenhos", kComSem, [](const QSqlDatabase&, E& e, size_t o) { e.p2.desenhos = o == 0; }),
            escolha<E>("Outros acessórios", kComSem, [](const QSqlDatabase&, E& e, size_t o) {
                e.p2.outros[0] = o == 0 ? OutroItem{"2", "PLACA DE IDENTIFICAÇÃO", ""} : OutroItem{};
            }),
        };
        std::vector<MudancaDaLinha<E>> mudancas = frequencias<E>(&carregaLinha);
        mudancas.insert(mudancas.end(), {
            {"voltage", [](const QSqlDatabase& d, E& e) {
                 if (const auto v = outro(e.p1.voltagens, e.p1.voltagem)) {
                     e.p1.voltagem = *v;
                     aplica(d, e, Mudanca::Voltagem);
                 }
             }},
        });
        percorrePrecos(d(), numero, horizontal(), mais, mudancas, erros, gravacoes, escolhas);
        // The demo line of a motor of the catalogue priced in reais.
        percorrePrecos(d(), QStringLiteral("612SE00014"), naLinha(horizontal(), 1), mais, mudancas, erros, gravacoes, escolhas);
    }
    {
        using namespace escopo::vertical;
        using E = EstadoVertical;
        const std::vector<Item<E>> mais{
            escolha<E>("Pintura", {{"Especial", Fornecedor::Fabricante}, fora},
                       [](const QSqlDatabase& d, E& e, size_t o) {
                           e.t2.pintura = o == 0 ? escopo::Pintura::Especial : escopo::Pintura::Padrao;
                           aplica(d, e, Mudanca::Pintura);
                       }),
            escolha<E>("Testes", kComSem, [](const QSqlDatabase&, E& e, size_t o) { e.t2.testes = o == 0; }),
            escolha<E>("Desenhos", kComSem, [](const QSqlDatabase&, E& e, size_t o) { e.t2.desenhos = o == 0; }),
            escolha<E>("Conjugação", kComSem, [](const QSqlDatabase&, E& e, size_t o) { e.t2.conjugacao = o == 0; }),
            escolha<E>("Outros acessórios", kComSem, [](const QSqlDatabase&, E& e, size_t o) {
                e.t1.outros[0] = o == 0 ? escopo::OutroItem{"3", "PLACA DE IDENTIFICAÇÃO", ""} : escopo::OutroItem{};
            }),
        };
        std::vector<MudancaDaLinha<E>> mudancas = frequencias<E>(&carregaLinha);
        mudancas.insert(mudancas.end(), {
            {"speed", [](const QSqlDatabase& d, E& e) {
                 e.t1.rotacao = QStringLiteral("1170");
                 aplica(d, e, Mudanca::Fabricante);
             }},
        });
        percorrePrecos(d(), numero, vertical(), mais, mudancas, erros, gravacoes, escolhas);
        // The demo line of a coupling and guard of the catalogue.
        percorrePrecos(d(), QStringLiteral("612SE00014"), naLinha(vertical(), 5), mais, mudancas, erros, gravacoes, escolhas);
    }
    {
        using namespace escopo::polpa;
        using E = EstadoPolpa;
        const std::vector<Item<E>> mais{
            escolha<E>("Protetor", kComSem,
                       [](const QSqlDatabase& d, E& e, size_t o) {
                           e.p1.comProtetor = o == 0;
                           aplica(d, e, Mudanca::Protetor);
                       }),
            escolha<E>("Testes", kComSem, [](const QSqlDatabase&, E& e, size_t o) { e.p2.testes = o == 0; }),
            escolha<E>("Desenhos", kComSem, [](const QSqlDatabase&, E& e, size_t o) { e.p2.desenhos = o == 0; }),
            escolha<E>("Outros acessórios", kComSem, [](const QSqlDatabase&, E& e, size_t o) {
                e.p2.outros[0] = o == 0 ? escopo::OutroItem{"2", "PLACA DE IDENTIFICAÇÃO", ""} : escopo::OutroItem{};
            }),
        };
        std::vector<MudancaDaLinha<E>> mudancas = frequencias<E>(&carregaLinha);
        mudancas.insert(mudancas.end(), {
            {"voltage", [](const QSqlDatabase& d, E& e) {
                 if (const auto v = outro(e.p1.voltagens, e.p1.voltagem)) {
                     e.p1.voltagem = *v;
                     aplica(d, e, Mudanca::Voltagem);
                 }
             }},
        });
        percorrePrecos(d(), numero, polpa(), mais, mudancas, erros, gravacoes, escolhas);
    }
    {
        using namespace escopo::submersivel;
        using E = Estado;
        const std::vector<Item<E>> mais{
            escolha<E>("Pintura", {{"Especial", Fornecedor::Fabricante}, fora},
                       [](const QSqlDatabase&, E& e, size_t o) { e.p2.pintura = o == 0 ? escopo::Pintura::Especial : escopo::Pintura::Padrao; }),
            escolha<E>("Supervisão", kComSem, [](const QSqlDatabase&, E& e, size_t o) { e.p2.supervisao = o == 0; }),
            escolha<E>("Testes", kComSem, [](const QSqlDatabase&, E& e, size_t o) { e.p2.testes = o == 0; }),
            escolha<E>("Desenhos", kComSem, [](const QSqlDatabase&, E& e, size_t o) { e.p2.desenhos = o == 0; }),
            escolha<E>("Outros acessórios", kComSem, [](const QSqlDatabase&, E& e, size_t o) {
                e.p2.outros[0] = o == 0 ? Outro{"GUIAS DE IÇAMENTO", ""} : Outro{};
            }),
        };
        std::vector<MudancaDaLinha<E>> mudancas = frequencias<E>(&carregaLinha);
        mudancas.insert(mudancas.end(), {
            {"voltage", [](const QSqlDatabase& d, E& e) {
                 e.p1.tensao = e.p1.tensao.trimmed() == QLatin1String("460T") ? QStringLiteral("380T") : QStringLiteral("460T");
                 aplica(d, e, Mudanca::Motor);
             }},
        });
        percorrePrecos(d(), numero, submersivel(), mais, mudancas, erros, gravacoes, escolhas);
        // The demo drainage line of a pump of the catalogue at 60 Hz and supplies priced on the sheet.
        percorrePrecos(d(), QStringLiteral("612SE00015"), naLinha(submersivel(), 1), mais, mudancas, erros, gravacoes, escolhas);
    }
    {
        using namespace escopo::submersa;
        using E = EstadoSubmersa;
        const std::vector<Item<E>> mais{
            escolha<E>("Supervisão", kComSem, [](const QSqlDatabase&, E& e, size_t o) { e.supervisao = o == 0; }),
            escolha<E>("Testes", kComSem, [](const QSqlDatabase&, E& e, size_t o) { e.testes = o == 0; }),
            escolha<E>("Desenhos", kComSem, [](const QSqlDatabase&, E& e, size_t o) { e.desenhos = o == 0; }),
            escolha<E>("Outros acessórios", kComSem, [](const QSqlDatabase&, E& e, size_t o) {
                e.outros[0] = o == 0 ? OutroSubmersa{"TAMPA DE POÇO", ""} : OutroSubmersa{};
            }),
        };
        std::vector<MudancaDaLinha<E>> mudancas = frequencias<E>(&carregaLinha);
        mudancas.insert(mudancas.end(), {
            {"voltage", [](const QSqlDatabase& d, E& e) {
                 if (const auto v = outro(e.tensoes, e.tensao)) {
                     e.tensao = *v;
                     aplica(d, e, Mudanca::Tensao);
                 }
             }},
        });
        percorrePrecos(d(), numero, submersa(), mais, mudancas, erros, gravacoes, escolhas);
        // The demo borehole line of supplies priced on the sheet.
        percorrePrecos(d(), QStringLiteral("612SE00015"), naLinha(submersa(), 4), mais, mudancas, erros, gravacoes, escolhas);
    }
    {
        using namespace escopo::pacote;
        using E = EstadoPacote;
        const std::vector<Item<E>> mais{
            escolha<E>("Testes", kComSem, [](const QSqlDatabase&, E& e, size_t o) { e.testes = o == 0; }),
            escolha<E>("Desenhos", kComSem, [](const QSqlDatabase&, E& e, size_t o) { e.desenhos = o == 0; }),
        };
        const std::vector<MudancaDaLinha<E>> mudancas{
            {"voltage", [](const QSqlDatabase& d, E& e) {
                 e.tensoes = tensoes(d, e.linha, e.fases).tensoes;
                 if (const auto v = outro(e.tensoes, e.tensao))
                     e.tensao = *v;
             }},
        };
        percorrePrecos(d(), QStringLiteral("612SE00015"), pacote(), mais, mudancas, erros, gravacoes, escolhas);
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    // Six families' pages on ten lines; every choice turned over.
    EXPECT_GE(escolhas, 250) << escolhas;
    EXPECT_GE(gravacoes, 60) << gravacoes;
    RecordProperty("gravacoes", gravacoes);
    RecordProperty("escolhas", escolhas);
}

// The tests and drawings choices of a family's page, "Com" or "Sem".
template <typename E>
std::vector<Item<E>> testesDesenhos(void (*testes)(E&, bool), void (*desenhos)(E&, bool))
{
    return {escolha<E>("Testes", kComSem, [testes](const QSqlDatabase&, E& e, size_t o) { testes(e, o == 0); }),
            escolha<E>("Desenhos", kComSem, [desenhos](const QSqlDatabase&, E& e, size_t o) { desenhos(e, o == 0); })};
}

// Every other action of the scope forms that can change a line's stored price, on a line of each
// family: the page saved with its tests and drawings "Com"; the tests programme's "Gravar" and
// "Excluir", "Gravar" again and the page's "Sem"; the same for the drawings list; last the page's
// own "Excluir". Each is checked as a save is: every change named, no change unnamed, the named
// changes adding up to the line's change.
template <typename Estado>
void percorreAcoes(const QSqlDatabase& d, const QString& numero, const PaginaDaFamilia<Estado>& f,
                   const std::vector<Item<Estado>>& mais,
                   const std::function<escopo::TrocasDaLinha(const QSqlDatabase&, const ChaveLinha&)>& exclui, QStringList& erros,
                   int& acoes, int& mudaram)
{
    const QString familia = db::scalar(d, "SELECT TIPO_DATASHEET FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' "
                                          "AND LINHA_PROPOSTA = ?",
                                       {numero, f.linha})
                                .toString()
                                .trimmed();
    const ChaveLinha chave{numero, kVersao, f.linha, familia};
    const auto confere = [&](const char* acao, const std::function<escopo::TrocasDaLinha()>& faz) {
        const PrecoGuardado antes = precoGuardado(d, numero, f.linha);
        std::optional<escopo::TrocasDaLinha> t;
        try {
            t = faz();
        } catch (const std::exception& x) {
            erros << QStringLiteral("%1 %2: failed: %3").arg(QString::fromUtf8(f.familia), QString::fromUtf8(acao), QString::fromUtf8(x.what()));
            return;
        }
        ++acoes;
        const PrecoGuardado depois = precoGuardado(d, numero, f.linha);
        if (depois.preco != antes.preco)
            ++mudaram;
        for (const QString& x : confereTrocas(d, numero, f.linha, antes, depois, *t, t->aviso()))
            erros << QStringLiteral("%1 %2: %3").arg(QString::fromUtf8(f.familia), QString::fromUtf8(acao), x);
    };
    // The page saved with its tests and drawings "Com", so that their rows are there to price.
    confere("save with tests and drawings", [&] {
        Estado e = f.carrega(d, numero, f.linha);
        for (const Item<Estado>& i : mais)
            if (QLatin1String(i.nome) == QLatin1String("Testes") || QLatin1String(i.nome) == QLatin1String("Desenhos"))
                i.escolhe(d, e, 0);
        return f.grava(d, e).trocas;
    });
    escopo::ProgramaTestes programa;
    programa.itens[0].inspecao = escopo::Inspecao::Com;
    programa.itens[9].inspecao = escopo::Inspecao::Sem;
    escopo::ListaDesenhos lista;
    lista.itens[8] = {true, QStringLiteral("4")};
    lista.itens[16] = {true, QStringLiteral("2")};
    const auto testes = [&] { return escopo::gravaProgramaTestes(d, kAdministrador, chave, programa, escopo::leLidoDaLinha(d, chave)).trocas; };
    const auto desenhos = [&] { return escopo::gravaListaDesenhos(d, kAdministrador, chave, lista, escopo::leLidoDaLinha(d, chave)).trocas; };
    confere("tests Gravar", testes);
    confere("tests Excluir", [&] { return escopo::excluiProgramaTestes(d, kAdministrador, chave, escopo::leLidoDaLinha(d, chave)); });
    confere("tests Gravar again", testes);
    confere("tests Sem", [&] { return escopo::apagaTestes(d, kAdministrador, chave, escopo::leLidoDaLinha(d, chave)); });
    confere("drawings Gravar", desenhos);
    confere("drawings Excluir", [&] { return escopo::excluiListaDesenhos(d, kAdministrador, chave, escopo::leLidoDaLinha(d, chave)); });
    confere("drawings Gravar again", desenhos);
    confere("drawings Sem", [&] { return escopo::apagaDesenhos(d, kAdministrador, chave, escopo::leLidoDaLinha(d, chave)); });
    confere("Excluir", [&] { return exclui(d, chave); });
}

TEST_P(EscolhasDoEscopoBanco, CadaAcaoQueMudaOPrecoONomeia)
{
    if (!d().isValid())
        return;
    const QString numero = propostaDeTodasAsFamilias(d());
    ASSERT_FALSE(numero.isEmpty());
    QStringList erros;
    int acoes = 0, mudaram = 0;
    const auto excluiH = [](const QSqlDatabase& b, const ChaveLinha& c) { return escopo::exclui(b, kAdministrador, c, escopo::leLidoDaLinha(b, c)); };
    {
        using E = escopo::EstadoEscopo;
        const auto mais = testesDesenhos<E>([](E& e, bool c) { e.p2.testes = c; }, [](E& e, bool c) { e.p2.desenhos = c; });
        percorreAcoes(d(), QStringLiteral("612SE00014"), naLinha(horizontal(), 1), mais, excluiH, erros, acoes, mudaram);
    }
    {
        using E = escopo::vertical::EstadoVertical;
        const auto mais = testesDesenhos<E>([](E& e, bool c) { e.t2.testes = c; }, [](E& e, bool c) { e.t2.desenhos = c; });
        percorreAcoes(d(), QStringLiteral("612SE00014"), naLinha(vertical(), 5), mais, excluiH, erros, acoes, mudaram);
    }
    {
        using E = escopo::polpa::EstadoPolpa;
        const auto mais = testesDesenhos<E>([](E& e, bool c) { e.p2.testes = c; }, [](E& e, bool c) { e.p2.desenhos = c; });
        const auto exclui = [](const QSqlDatabase& b, const ChaveLinha& c) { return escopo::polpa::exclui(b, kAdministrador, c, escopo::leLidoDaLinha(b, c)); };
        percorreAcoes(d(), numero, polpa(), mais, exclui, erros, acoes, mudaram);
    }
    {
        using E = escopo::submersivel::Estado;
        const auto mais = testesDesenhos<E>([](E& e, bool c) { e.p2.testes = c; }, [](E& e, bool c) { e.p2.desenhos = c; });
        const auto exclui = [](const QSqlDatabase& b, const ChaveLinha& c) { return escopo::submersivel::exclui(b, kAdministrador, c, escopo::leLidoDaLinha(b, c)); };
        percorreAcoes(d(), QStringLiteral("612SE00015"), naLinha(submersivel(), 1), mais, exclui, erros, acoes, mudaram);
    }
    {
        using E = escopo::submersa::EstadoSubmersa;
        const auto mais = testesDesenhos<E>([](E& e, bool c) { e.testes = c; }, [](E& e, bool c) { e.desenhos = c; });
        const auto exclui = [](const QSqlDatabase& b, const ChaveLinha& c) { return escopo::submersa::exclui(b, kAdministrador, c, escopo::leLidoDaLinha(b, c)); };
        percorreAcoes(d(), QStringLiteral("612SE00015"), naLinha(submersa(), 4), mais, exclui, erros, acoes, mudaram);
    }
    {
        using E = escopo::pacote::EstadoPacote;
        const auto mais = testesDesenhos<E>([](E& e, bool c) { e.testes = c; }, [](E& e, bool c) { e.desenhos = c; });
        const auto exclui = [](const QSqlDatabase& b, const ChaveLinha& c) { return escopo::pacote::exclui(b, kAdministrador, c, escopo::leLidoDaLinha(b, c)); };
        percorreAcoes(d(), QStringLiteral("612SE00015"), pacote(), mais, exclui, erros, acoes, mudaram);
    }
    // "Sem Motor" saved, then in the next visit the maker's motor again (and the horizontal page's
    // coupling of the maker): the page offers what the line's frequency lets it, each save checked.
    const auto salva = [&](const char* acao, const QString& n, int linha, const std::function<escopo::Gravacao()>& grava) {
        const PrecoGuardado antes = precoGuardado(d(), n, linha);
        const escopo::Gravacao g = grava();
        ++acoes;
        const PrecoGuardado depois = precoGuardado(d(), n, linha);
        if (depois.preco != antes.preco)
            ++mudaram;
        for (const QString& x : confereTrocas(d(), n, linha, antes, depois, g))
            erros << QString::fromUtf8(acao) + QStringLiteral(": ") + x;
    };
    for (const auto& par : {std::pair(QStringLiteral("612SE00014"), 1)}) {
        // Named copies: the lambdas below capture them.
        const QString n = par.first;
        const int linha = par.second;
        using namespace escopo;
        salva("H Sem Motor", n, linha, [&] {
            EstadoEscopo e = carregaLinha(d(), kAdministrador, n, kVersao, linha).estado;
            e.p1.fornecMotor = FornecMotor::SemMotor;
            aplica(d(), e, Mudanca::FornecMotor);
            return grava(d(), kAdministrador, e);
        });
        salva("H maker's motor again", n, linha, [&] {
            EstadoEscopo e = carregaLinha(d(), kAdministrador, n, kVersao, linha).estado;
            e.p1.fornecMotor = FornecMotor::MotorWQB;
            aplica(d(), e, Mudanca::FornecMotor);
            e.p1.tipoAcionador = TipoAcionador::Eletrico;
            aplica(d(), e, Mudanca::TipoAcionador);
            if (!e.p1.fabricantes.isEmpty()) {
                e.p1.fabricante = e.p1.fabricantes.first();
                aplica(d(), e, Mudanca::FabricanteMotor);
            }
            e.p1.fornecLuva = FornecLuva::LuvaWQB;
            aplica(d(), e, Mudanca::FornecLuva);
            if (!e.p1.luvaFabricantes.isEmpty()) {
                e.p1.luvaFabricante = e.p1.luvaFabricantes.first();
                aplica(d(), e, Mudanca::LuvaFabricante);
            }
            if (e.p1.codSymixMotor.isEmpty() || e.p1.luvaModelos.empty())
                erros << QStringLiteral("H %1/%2 maker's motor again: motor \"%3\", %4 coupling models")
                             .arg(n)
                             .arg(linha)
                             .arg(e.p1.codSymixMotor)
                             .arg(e.p1.luvaModelos.size());
            return grava(d(), kAdministrador, e);
        });
    }
    for (const auto& par : {std::pair(QStringLiteral("612SE00016"), 1)}) {
        const QString n = par.first;
        const int linha = par.second;
        using namespace escopo::polpa;
        salva("L Sem Motor", n, linha, [&] {
            EstadoPolpa e = carregaLinha(d(), kAdministrador, n, kVersao, linha).estado;
            e.p1.fornecimento = Fornecimento::SemMotor;
            aplica(d(), e, Mudanca::Fornecimento);
            return grava(d(), kAdministrador, e);
        });
        salva("L maker's motor again", n, linha, [&] {
            EstadoPolpa e = carregaLinha(d(), kAdministrador, n, kVersao, linha).estado;
            e.p1.fornecimento = Fornecimento::MotorWQB;
            aplica(d(), e, Mudanca::Fornecimento);
            aplica(d(), e, Mudanca::Fabricante);
            if (e.p1.potencias.isEmpty() || e.p1.codSymixMotor.isEmpty())
                erros << QStringLiteral("L %1/%2 maker's motor again: %3 powers, motor \"%4\"")
                             .arg(n)
                             .arg(linha)
                             .arg(e.p1.potencias.size())
                             .arg(e.p1.codSymixMotor);
            return grava(d(), kAdministrador, e);
        });
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    // A line of each of the six families, ten actions each, and the motor left out and back on a
    // horizontal and a slurry line.
    EXPECT_GE(acoes, 64) << acoes;
    EXPECT_GE(mudaram, 30) << mudaram; // most actions change the price
    RecordProperty("acoes", acoes);
    RecordProperty("mudaram", mudaram);
}

INSTANTIATE_TEST_SUITE_P(Bancos, EscolhasDoEscopoBanco, ::testing::ValuesIn(teste::backends()), teste::nomeBanco);

} // namespace
