// An offer made only through the program's own roads prints right. An enquiry is registered; a line
// of every family the selection saves (horizontal, vertical, submersible, borehole, package,
// slurry) is saved from the selected-pump form, a second horizontal one of three pumps; each
// line's scope is chosen and saved as its pages do, then loaded and saved untouched; the tests
// programme and the drawings list of a line are saved; a line of each manual editor is written as
// the editors write it, with figures other than the catalogue's and every row priced on the editor
// (the horizontal set's packing too, charges of the line's own, a rounding in cents); the price
// build-up sheet is built, prices are typed into it as a user types them and it is written back.
// Then every document of the proposal is laid out with the printer's measure, written to PDF
// files, in Portuguese, Spanish and English: the simplified proposal, the fax cover, the commercial
// part (covers, price sheet with and without the motor apart), the technical part (covers, tests
// programme, drawings list), the data sheets with the manual lines' one-page sheets and the
// follow-up sheet. Each is checked against the stored rows: every row the price build-up sheet
// shows is named in the document's language, every printed price is the figure worked out here
// from the rows with the line's own charges, the prices split off a set add up to the line's total,
// one motor prints one price on every page, a unit price times the pumps is the printed total or
// the page says the rounding, no price is negative, every price typed on a manual editor is in its
// line's total, the figures typed on the editors print as typed on the simplified proposal and
// the one-page sheet; the spare-parts line's own page (picked by itself) prints its own price once
// and the one set of parts it holds; a motor prints apart on the simplified proposal and the price
// sheet by one rule; each part of the spare-parts list is its quantity times its printed unit
// price; a rounding is said under the figure it concerns; one figure of a line reads the same on
// every page that prints it (the absorbed power, to the hundredth as the selection worked it out,
// the temperature as stored, the driver of every kind, electric, engine or the customer's, and the
// sealing), a line of each engine-driven series prints its engine, and every row a page's price
// holds is named on it; and both databases print the same text. With VORTIGA_CAPTURAS set the PDF
// files are kept there, with pictures of their pages (pdftoppm).
#include "catalogue/ListasSelecao.h"
#include "datasheets/Horizontal.h"
#include "datasheets/Submersa.h"
#include "datasheets/Submersivel.h"
#include "db/Sql.h"
#include "documents/CapaFax.h"
#include "documents/Contexto.h"
#include "documents/Fap.h"
#include "documents/FaxPrecos.h"
#include "documents/FolhasDados.h"
#include "documents/Paginas.h"
#include "documents/PropostaCompleta.h"
#include "documents/PropostaFax.h"
#include "documents/TiposEscopo.h"
#include "pricing/PlanilhaPrecos.h"
#include "pricing/PrecoLinha.h"
#include "documents/ValoresLinha.h"
#include "exchange/Troca.h"
#include "manual/Cabecalho.h"
#include "manual/Comum.h"
#include "manual/Gravacao.h"
#include "manual/Linha.h"
#include "print/Relatorios.h"
#include "print/Tela.h"
#include "proposals/Registro.h"
#include "proposals/Sobressalentes.h"
#include "proposals/Status.h"
#include "proposals/Versoes.h"
#include "scope/Comum.h"
#include "scope/Horizontal.h"
#include "scope/AbrePrecos.h"
#include "scope/ListaDesenhos.h"
#include "scope/Pacote.h"
#include "scope/Polpa.h"
#include "scope/Precos.h"
#include "scope/ProgramaTestes.h"
#include "scope/Submersa.h"
#include "scope/Submersivel.h"
#include "scope/Vertical.h"
#include "selection/ConstrVert.h"
#include "selection/ContextoSelecao.h"
#include "selection/EquipSelecionado.h"
#include "selection/SelecaoEquip.h"
#include "session/Relogio.h"
#include "session/Sessao.h"
#include "text/Texto.h"
#include "support/GravaLendo.h"
#include "support/BancoTeste.h"
#include "support/ColunasDaLinha.h"
#include "support/Consulta.h"
#include "support/Dados.h"
#include "support/Documentos.h"
#include "support/Escopo.h"
#include "support/Formas.h"
#include "support/FormasEscopo.h"
#include "support/LinhasManuais.h"
#include "support/Vizinhos.h"
#include "translation/Dicionario.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTabWidget>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <vector>

using namespace vortiga;
using teste::kAdministrador;

namespace {

QSqlDatabase banco()
{
    return db::database();
}

// A line the selection saves: the series, the duty point typed in the SI standard, the pumps, the
// line it is an alternative to (0: a basic line) and the operating temperature (none: 20 °C).
struct LinhaDaSelecao {
    int item;
    const char *modelo, *vazao, *altura, *rotacao;
    int bombas;
    int alternativaDe = 0;
    const char* temperatura = nullptr;
};

const LinhaDaSelecao kLinhas[] = {
    {1, "WQB-ETA", "100", "50", "3500", 1, 0, "22,5"}, {2, "WQB-ETA", "100", "50", "3500", 3},
    {3, "WQB-VT", "50", "80", "3500", 1},     {4, "WQB-DRENO", "55", "24", "3500", 2},
    {5, "WQB-SUB", "17", "150", "3500", 1},   {6, "TORVEGOLT", "16", "32", "3500", 1},
    {7, "WQB-POLPA", "100", "32", "1750", 2, 4},
};
// The spare-parts line, after the lines of the selection and of the manual editors, for item 1.
const int kItemSobressalentes = 15;

// The rows of a line stored now, whole.
QStringList linhasDe(const QString& numero, int item)
{
    return teste::linhasInteiras(banco(), numero, QStringLiteral("0"), item);
}

// A line loaded by its scope set's load and saved untouched by its save: nothing changes.
template <typename Carrega, typename Grava>
void regravaIntocada(const QString& numero, int item, Carrega carrega, Grava grava)
{
    const QStringList antes = linhasDe(numero, item);
    const auto c = carrega(banco(), kAdministrador, numero, QStringLiteral("0"), item);
    QVERIFY2(c.resultado == decltype(c.resultado)::Carregada, qPrintable(c.aviso.texto()));
    grava(banco(), kAdministrador, c.estado);
    QCOMPARE(linhasDe(numero, item).join('\n'), antes.join('\n'));
}

// The first entry of a list, as a user takes it.
QString primeiro(const QStringList& l)
{
    return l.value(0);
}

// A printed document: its name, the texts of each page in the order they print, and the laid-out
// pages themselves (a banded document, or the recorded canvas pages of the simplified proposal).
struct Impresso {
    QString nome;
    std::vector<QStringList> paginas;
    relatorio::Documento doc;
    std::shared_ptr<documentos::PaginasGravadas> tela;
    std::vector<int> itens; // the lines of the simplified proposal's pages, in order
};

Impresso impresso(const QString& nome, relatorio::Documento doc)
{
    Impresso r{nome, {}, std::move(doc), nullptr, {}};
    for (const relatorio::Pagina& p : r.doc.paginas)
        r.paginas.push_back(p.textos());
    return r;
}

Impresso impresso(const QString& nome, std::shared_ptr<documentos::PaginasGravadas> g, std::vector<int> itens)
{
    Impresso r{nome, {}, {}, g, std::move(itens)};
    for (int i = 0; i < g->paginas(); ++i) {
        QStringList t;
        for (const auto& c : g->pagina(i).comandos())
            if (c.tipo == curvas::CanvasGravador::Tipo::Texto)
                t << c.texto;
        r.paginas.push_back(t);
    }
    return r;
}

// ---------------------------------------------------------------------------------------------
// The figures worked out here from the stored rows, apart from the documents' own code.

// A stored number as an amount (0 for NULL).
Decimal valor(const QVariant& v)
{
    return v.isNull() ? Decimal{} : Decimal::deDouble(v.toDouble()).value_or(Decimal{});
}

// A whole number, halves to the even neighbour.
Decimal inteiroMaisProximo(Decimal v)
{
    const Decimal baixo = v.trunca(0) > v ? v.trunca(0) - Decimal{1} : v.trunca(0);
    const Decimal resto = v - baixo;
    if (resto > Decimal::deMicros(500000))
        return baixo + Decimal{1};
    if (resto < Decimal::deMicros(500000))
        return baixo;
    return (baixo.micros() / 1000000) % 2 == 0 ? baixo : baixo + Decimal{1};
}

// One scope row as stored.
struct Linha {
    QString familia, tipo, descricao, ca6;
    Decimal quantidade, preco, fator, desconto;
    bool comPreco = false;
    QString ca1;
    Decimal valor() const { return quantidade * preco * fator * (Decimal{1} - desconto); }
    // Supplied by the client (or not included): a driver of the client's or none, a coupling or
    // any other row marked the client's or not included.
    bool doCliente() const
    {
        const auto eh = [](const QString& v, const char* c) { return chaveCodigo(v) == chaveCodigo(QString::fromUtf8(c)); };
        if (tipo == QLatin1String("ACIONADOR"))
            return eh(ca6, "MOTOR CLIENTE") || eh(ca6, "SEM MOTOR");
        return eh(ca1, "CLIENTE") || eh(ca1, "NÃO INCLUSO") || (tipo == QLatin1String("LUVA ELASTICA") && eh(ca6, "CLIENTE"));
    }
};

// What a line's price holds, worked out from its rows and its charges. A line of the selection or a
// data sheet takes the proposal's five charges (the defaults 1 %, 2 % and 2,5 % when the proposal has
// none set): each row of the line's own family letter with a price (a packing, a kit and a
// submersible set's motor are priced with the pump), quantity x price x factor x (1 - discount),
// with every charge (the site supervision only the commission and the others); the line's total cut
// to units plus its rounding value. A line of a manual editor takes the charges it was priced with
// (its own, kept in its row), every charge on every row of its family letter with a price, its
// total not cut. The motor, tests and supervision of the line with their charges.
struct Referencia {
    int item = 0;
    QString familia, tipoSelecao, modelo;
    bool basica = true;
    int vinculo = 0;                // the spare-parts line a pump line is tied to
    int bombas = 1;
    Decimal total, porBomba;      // the line's total and one set's price
    Decimal guardado;              // VALOR_UNITARIO as stored
    Decimal motor, testes, supervisao;
    std::optional<Linha> acionador; // the first driver row the price sheet prints apart
    Decimal fatorMotor{1};          // the charges the line takes on its driver
    std::vector<Linha> contadas;    // the rows the line's price holds
    std::vector<Linha> doCliente;   // the rows the client supplies (or not included): in no scope of the maker's
};

struct Encargos {
    Decimal todos, supervisao; // 1 + every charge; 1 + others + commission
};

// The proposal's charges (packing, freight, financial, others, commission), the defaults when none
// is set.
std::array<Decimal, 5> encargosDaProposta(const QSqlDatabase& d, const QString& numero)
{
    const auto p = db::first(d,
                             "SELECT PERCENTO_EMBALAGEM, PERCENTO_FRETE, PERCENTO_ENCARGOS_FINAN, PERCENTO_OUTROS, "
                             "PERCENTO_COMISSAO FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0'",
                             {numero});
    std::array<Decimal, 5> e{};
    bool algum = false;
    for (int i = 0; i < 5; ++i) {
        e[size_t(i)] = valor(p->value(i));
        algum = algum || !e[size_t(i)].ehZero();
    }
    if (!algum)
        e = {Decimal::deMicros(10000), Decimal::deMicros(20000), Decimal::deMicros(25000), Decimal{}, Decimal{}};
    return e;
}

Encargos encargos(const QSqlDatabase& d, const QString& numero)
{
    const std::array<Decimal, 5> p = encargosDaProposta(d, numero);
    Encargos e{Decimal{1}, Decimal{1}};
    for (int i = 0; i < 5; ++i)
        e.todos += p[size_t(i)];
    e.supervisao += p[3] + p[4];
    return e;
}

std::vector<Referencia> referencias(const QSqlDatabase& d, const QString& numero)
{
    const Encargos daProposta = encargos(d, numero);
    std::vector<Referencia> r;
    QSqlQuery q = db::exec(d,
                           "SELECT LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, MODELO, QTD_BOMBAS, VALOR_UNITARIO, "
                           "VALOR_ARREDONDAMENTO, TIPO_LINHA_PROPOSTA, LINHA_VINCULO, ENCARGO_EMBALAGEM, ENCARGO_FRETE, "
                           "ENCARGO_FINANCEIRO, ENCARGO_OUTROS, ENCARGO_COMISSAO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? "
                           "AND VERSAO_PROPOSTA = '0' ORDER BY LINHA_PROPOSTA",
                           {numero});
    std::vector<QSqlRecord> linhas;
    while (q.next())
        linhas.push_back(q.record());
    q.finish();
    for (const QSqlRecord& rec : linhas) {
        Referencia l;
        l.item = rec.value(0).toInt();
        l.familia = rec.value(1).toString();
        l.tipoSelecao = rec.value(2).toString();
        l.modelo = rec.value(3).toString();
        l.bombas = std::max(1, rec.value(4).toInt());
        l.guardado = valor(rec.value(5));
        const Decimal arredondamento = valor(rec.value(6));
        l.basica = rec.value(7).toString() == QLatin1String("B");
        l.vinculo = rec.value(8).toString().trimmed().toInt();
        // A manual editor's line: its own charges, each on every row.
        const bool editor = l.tipoSelecao == QLatin1String("S");
        Encargos enc = daProposta;
        if (editor) {
            bool proprios = false;
            Decimal soma{1};
            for (int i = 9; i < 14; ++i) {
                proprios = proprios || !rec.value(i).isNull();
                soma += valor(rec.value(i));
            }
            enc = proprios ? Encargos{soma, soma} : Encargos{daProposta.todos, daProposta.todos};
        }
        l.fatorMotor = enc.todos;
        if (l.familia == QLatin1String("P")) {
            // A spare-parts line: its parts, each with every charge; its price is its total.
            QSqlQuery s = db::exec(d,
                                   "SELECT QUANTIDADE, VALOR_UNITARIO, FATOR, PERC_DESCONTO FROM SOBRESSALENTES WHERE "
                                   "NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = '0' AND LINHA_PROPOSTA = ?",
                                   {numero, l.item});
            Decimal soma;
            while (s.next())
                soma += valor(s.value(0)) * valor(s.value(1)) * valor(s.value(2)) * (Decimal{1} - valor(s.value(3))) * enc.todos;
            l.total = soma.trunca(0) + arredondamento;
            l.porBomba = l.total;
            r.push_back(l);
            continue;
        }
        QSqlQuery a = db::exec(d,
                               "SELECT TIPO_DATASHEET, ACESSORIO_PARA_BOMBA, DESCRICAO, CA6, QUANTIDADE, VALOR_UNITARIO, "
                               "FATOR, PERC_DESCONTO, CA1 FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                               "VERSAO_PROPOSTA = '0' AND LINHA_PROPOSTA = ? ORDER BY ACESSORIO_PARA_BOMBA",
                               {numero, l.item});
        Decimal soma;
        while (a.next()) {
            Linha x{a.value(0).toString(), a.value(1).toString(), a.value(2).toString(), a.value(3).toString(),
                    valor(a.value(4)), valor(a.value(5)), valor(a.value(6)), valor(a.value(7)), !a.value(5).isNull(),
                    a.value(8).toString()};
            const bool aoLado = !editor && (x.tipo == QLatin1String("GAXETA") || x.tipo == QLatin1String("KIT") ||
                                            (l.familia == QLatin1String("B") && x.tipo == QLatin1String("MOTOR")));
            const bool motor = x.tipo == QLatin1String("ACIONADOR") || x.tipo == QLatin1String("MOTOR");
            // What the client supplies is no part of the maker's supply, whatever its row holds.
            if (x.doCliente()) {
                l.doCliente.push_back(x);
                continue;
            }
            // A row of no quantity is nothing of the price.
            if (x.familia != l.familia || !x.comPreco || aoLado || x.quantidade.ehZero())
                continue;
            l.contadas.push_back(x);
            const bool supervisao = x.tipo == QLatin1String("SUPMONTAGEM");
            const Decimal v = x.valor() * (supervisao ? enc.supervisao : enc.todos);
            soma += v;
            if (motor && !l.acionador)
                l.acionador = x;
            if (x.tipo == QLatin1String("TESTES E ENSAIOS"))
                l.testes += v;
            else if (supervisao)
                l.supervisao += v;
        }
        if (l.acionador && l.acionador->ca6 != QLatin1String("MOTOR CLIENTE"))
            l.motor = l.acionador->valor() * enc.todos;
        // A line's total is kept to the cent.
        l.total = ((editor ? soma : soma.trunca(0)) + arredondamento).arredonda(2);
        l.porBomba = l.total / Decimal::deInteiro(l.bombas);
        r.push_back(l);
    }
    return r;
}

// One set's motor as every page prints it apart: the line's driver with its charges, one set's
// share to the whole unit (halves to the even one), never more than the set price `teto`.
Decimal motorPorConjunto(const Referencia& r, Decimal teto)
{
    Decimal m = inteiroMaisProximo(r.motor / Decimal::deInteiro(r.bombas));
    if (teto < m)
        m = teto < Decimal{} ? Decimal{} : teto;
    return m;
}

// The sum of the line totals of the basic or the alternative lines, of pumps or of spare parts.
Decimal soma(const std::vector<Referencia>& refs, bool basicas, bool pecas)
{
    Decimal t;
    for (const Referencia& r : refs)
        if (r.basica == basicas && (r.familia == QLatin1String("P")) == pecas)
            t += r.total;
    return t;
}

// ---------------------------------------------------------------------------------------------
// Reading the printed pages.

// An amount as printed in `idioma` ("R$ 1.234,50", "R$1,234.50"): its value; nothing when the text
// is not one.
std::optional<Decimal> dinheiro(const QString& texto, quint8 idioma)
{
    static const QRegularExpression forma(QStringLiteral("^\\s*(R\\$|US\\$)\\s*(-?[0-9.,]+)\\s*$"));
    const QRegularExpressionMatch m = forma.match(texto);
    if (!m.hasMatch())
        return std::nullopt;
    QString n = m.captured(2);
    if (idioma == 2)
        n.remove(QLatin1Char(','));
    else
        n.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    return Decimal::deTexto(n);
}

// Whether an amount is printed below zero anywhere in a text.
bool negativo(const QString& texto)
{
    static const QRegularExpression menos(QStringLiteral("(R\\$|US\\$)\\s*-|-\\s*(R\\$|US\\$)|\\(\\s*(R\\$|US\\$)"));
    return texto.contains(menos);
}

const char* const kIdiomas[] = {"pt", "es", "en"};

// A figure a manual line's editor took other than the catalogue's (teste::digitaForaDoCatalogo), as
// the simplified proposal and the line's one-page sheet print it: the caption of each (none: the
// page prints it on a line of its own), and the value in the order typed, in Portuguese.
struct Figura {
    char letra;
    const char *fax, *folha, *valor;
};
const Figura kFiguras[] = {
    {'H', "Diam.Rotor Projeto", "Diâm. Rotor Projeto", "209/219"},
    {'H', nullptr, "Motor Recomendado", "30"},
    {'B', "Diam.Rotor Projeto", "Diâm. Rotor Projeto", "160/172"},
    {'B', "Passagem Sólidos", "Diâm. Máximo Sólidos", "45"},
    {'B', "Potência do Motor", "Motor Recomendado", "7,5"},
    {'S', "Diam.Rotor Projeto", "Diâm. Rotor Projeto", "98"},
    {'S', "Potência", "Motor Recomendado", "4"},
};

// One figure of a line as every page prints it, read from what the line stores (here, apart from
// the documents' code): the absorbed power to the hundredth, the temperature as stored, the
// driver's power as stored (the recommended motor where the line has no driver row), an engine's
// maker and model, the customer's motor, the sealing of a horizontal-table pump.
enum class Figura1 { Potencia, Temperatura, Acionador, Combustao, Cliente, Vedacao };

// Where a page prints a figure: the page ('f' the simplified proposal, 'd' the full data sheet,
// 'm' the one-page sheet of a manual line), the page families it is on (the simplified proposal's
// page family, the data sheet's family, the one-page sheet's editor; '*' every one), and the place:
// a caption on the simplified proposal (the value after its ":"), "@x,y" a fixed place of it, or
// the name of a data sheet's item. The value read is the figure, or the figure and then its unit
// or details ("20 cv / ..."); on a text of its own ("SULMOTOR/30 cv / ...") it follows a "/".
struct LugarFigura {
    char pagina;
    const char* familias;
    Figura1 figura;
    const char* onde;
};
const LugarFigura kLugares[] = {
    {'f', "*", Figura1::Temperatura, "Temperatura"},
    {'f', "HS", Figura1::Potencia, "Potência Consumida"},
    {'f', "B", Figura1::Potencia, "Pot.Consumida"},
    {'f', "HL", Figura1::Acionador, "@350,4400"},
    {'f', "B", Figura1::Acionador, "Potência do Motor"},
    {'f', "S", Figura1::Acionador, "Potência Motor"},
    {'f', "S", Figura1::Acionador, "Potência"},
    {'f', "H", Figura1::Combustao, "@1130,4300"},
    {'f', "H", Figura1::Cliente, "@1130,4300"},
    {'f', "H", Figura1::Vedacao, "@1130,4500"},
    {'d', "HBV", Figura1::Temperatura, "valTemperatura"},
    {'d', "SL", Figura1::Temperatura, "vTemperatura"},
    {'d', "H", Figura1::Potencia, "valPotenciaConsumida"},
    {'d', "B", Figura1::Potencia, "valPotConsumida"},
    {'d', "S", Figura1::Potencia, "vPotConsumida"},
    {'d', "H", Figura1::Acionador, "valPotenciaMotor"},
    {'d', "B", Figura1::Acionador, "valPotNominal"},
    {'d', "S", Figura1::Acionador, "vPotenciaMotor"},
    {'d', "L", Figura1::Acionador, "vAcionamento"},
    {'d', "H", Figura1::Cliente, "valMotor"},
    {'d', "L", Figura1::Cliente, "vAcionamento"},
    {'d', "H", Figura1::Vedacao, "valVedacao"},
    {'m', "*", Figura1::Temperatura, "qrlTemperatura_Operacao"},
    {'m', "HBS", Figura1::Potencia, "qrlPotencia_Absorvida_Nominal"},
    {'m', "EBD", Figura1::Acionador, "qrlMotorPotencia"},
    {'m', "HS", Figura1::Acionador, "qrlMotor_Recomendado"},
    {'m', "E", Figura1::Combustao, "qrlMotorModelo"},
};

// A text in small letters without its accents: two names compared whatever a page's case and
// accents ("Rele de Nível" names the "Relé de nível").
QString semAcentos(const QString& t)
{
    QString r;
    for (const QChar c : t.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            r += c;
    return r.toLower();
}

const char* nomeFigura(Figura1 f)
{
    switch (f) {
    case Figura1::Potencia: return "absorbed power";
    case Figura1::Temperatura: return "temperature";
    case Figura1::Acionador: return "driver's power";
    case Figura1::Combustao: return "engine";
    case Figura1::Cliente: return "customer's motor";
    case Figura1::Vedacao: return "sealing";
    }
    return "";
}

} // namespace

class TstOfertaPelasEstradas : public QObject {
    Q_OBJECT
    std::unique_ptr<teste::BancoTeste> banco_;
    teste::Mensagens mensagens;
    QString numero;
    const QString versao = QStringLiteral("0");
    int comparados = 0, nomes = 0;
    std::map<std::string, QStringList> impressos_; // every text printed, by backend
    std::vector<int> ordemFolhas_;                 // the lines of the data sheets' pages, in order
    std::map<int, Decimal> totaisDosEditores_;     // each manual line's total as its editor showed it
    std::map<int, QChar> letrasManuais_;           // each manual line's editor
    std::map<int, double> potenciasDaSelecao_;     // each selection line's absorbed power as worked out
    std::map<int, int> linhasEscopo_;              // the scope lines of each one-page sheet in Portuguese

    QString ultimas() const { return teste::textos(mensagens); }

    // The line saved from the selected-pump form ("&Gravar e Selec. Acessórios"), the selection and
    // the scope set it opens released.
    void gravaDaSelecao(const LinhaDaSelecao& l)
    {
        QWidget principal;
        auto* ctx = selecao::ContextoSelecao::cria(&principal);
        const QString item = QString::number(l.item);
        ctx->fSelecaoEquip->abreParaProposta(numero, versao, item, QStringLiteral("RE"), false);
        ctx->fSelecaoEquip->ComboBox2->setEditText(item);
        ctx->fSelecaoEquip->Edit2->setText(QString::number(l.bombas));
        ctx->fSelecaoEquip->Edit5->setText(QStringLiteral("B-%1").arg(l.item));
        if (l.alternativaDe) {
            ctx->fSelecaoEquip->rgTipo_Linha_Proposta->setItemIndex(1);
            ctx->fSelecaoEquip->eLinha_Ref_Altern->setText(QString::number(l.alternativaDe));
        }
        // The application of the series, the series and its liquid: water where the series pumps
        // it, else the first it offers.
        const QString modelo = QString::fromUtf8(l.modelo);
        for (const QString& a : catalogo::aplicacoes(banco()))
            if (catalogo::modelosDaAplicacao(banco(), a).contains(modelo))
                QVERIFY(teste::tentaEscolher(ctx->fSelecaoEquip->cbAplicacao, a));
        QVERIFY(teste::tentaEscolher(ctx->fSelecaoEquip->cbModelo, modelo));
        ctx->fSelecaoEquip->cbModeloExit();
        QVERIFY(ctx->fSelecaoEquip->DBLookupComboBox1->count() > 0);
        if (!teste::tentaEscolher(ctx->fSelecaoEquip->DBLookupComboBox1, QStringLiteral("Água limpa")))
            teste::escolhe(ctx->fSelecaoEquip->DBLookupComboBox1, 0);
        ctx->fSelecaoEquip->DBLookupComboBox1CloseUp();
        ctx->fSelecaoEquip->hide();
        hidraulica::EntradaSelecao e = teste::pontoDeServico(QString::fromUtf8(l.modelo), QString(),
                                                             QString::fromUtf8(l.vazao), QString::fromUtf8(l.altura));
        e.rotacao = QString::fromUtf8(l.rotacao);
        if (l.temperatura)
            e.temperatura = QString::fromUtf8(l.temperatura);
        const QString semBomba = teste::mostraPrimeiroAceito(ctx, banco(), e);
        QVERIFY2(semBomba.isEmpty(), qPrintable(semBomba));
        // A vertical pump's construction data are asked first: the first option of every list.
        QTimer::singleShot(0, this, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<selecao::TfConstrVert*>(w); f && f->isVisible()) {
                    for (QComboBox* c : f->findChildren<QComboBox*>())
                        if (c->currentIndex() < 0 && c->count() > 0)
                            teste::escolhe(c, 0);
                    f->findChild<QPushButton*>(QStringLiteral("btnAvancar"))->click();
                }
        });
        // The absorbed power the selection worked out for the size it accepted.
        QVERIFY(ctx->candidatoAtual());
        potenciasDaSelecao_[l.item] = ctx->candidatoAtual()->potencia;
        teste::botao(ctx->fEquipSelecionado, QStringLiteral("btnGravarSelec"))->click();
        for (const auto& [tipo, texto] : mensagens)
            QVERIFY2(tipo == ui::TipoMensagem::Informacao, qPrintable(texto));
        mensagens.clear();
        teste::liberaSelecao();
        teste::liberaEscopo();
        QCOMPARE(teste::conta(banco(), "SELECT COUNT(*) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                              {numero, l.item}),
                 1);
    }

    ChaveLinha chaveLinha(int item, const char* familia) const
    {
        return {numero, versao, item, QLatin1String(familia)};
    }

    // Each line's scope chosen on its pages and saved as "Gravar e Voltar" saves it: a motor, a
    // coupling, a base, the packing, a gauge, supervision, tests with their programme, drawings
    // with their list, other items; then each line loaded and saved untouched.
    void escopos()
    {
        const QSqlDatabase d = banco();
        // Horizontal, items 1 and 2.
        for (int item : {1, 2}) {
            escopo::ProgramaTestes programa;
            programa.itens[escopo::posicao::Hidrostatico].inspecao = escopo::Inspecao::Com;
            programa.itens[escopo::posicao::Hidrostatico].metodos[escopo::posicao::Agua] = true;
            programa.itens[escopo::posicao::Pintura].inspecao = escopo::Inspecao::Sem;
            programa.itens[escopo::posicao::Pintura].metodos[0] = true;
            escopo::gravaProgramaTestes(d, kAdministrador, chaveLinha(item, "H"), programa, escopo::leLidoDaLinha(d, chaveLinha(item, "H")));
            escopo::ListaDesenhos lista;
            lista.itens[16] = {true, QStringLiteral("5")};
            lista.itens[8] = {true, QStringLiteral("2")};
            escopo::gravaListaDesenhos(d, kAdministrador, chaveLinha(item, "H"), lista, escopo::leLidoDaLinha(d, chaveLinha(item, "H")));

            const escopo::Carga c = escopo::carregaLinha(d, kAdministrador, numero, versao, item);
            QVERIFY2(c.resultado == decltype(c.resultado)::Carregada, qPrintable(c.aviso.texto()));
            escopo::EstadoEscopo e = c.estado;
            // Item 2 is driven by the customer's own motor.
            if (item == 2) {
                e.p1.fornecMotor = escopo::FornecMotor::MotorCliente;
                escopo::aplica(d, e, escopo::Mudanca::FornecMotor);
            }
            e.p1.fabricante = primeiro(e.p1.fabricantes);
            escopo::aplica(d, e, escopo::Mudanca::FabricanteMotor);
            e.p1.luvaFabricante = primeiro(e.p1.luvaFabricantes);
            escopo::aplica(d, e, escopo::Mudanca::LuvaFabricante);
            e.p1.base = escopo::TipoBase::Dobrada;
            escopo::aplica(d, e, escopo::Mudanca::Base);
            e.p2.vedacao = escopo::Vedacao::Gaxeta;
            escopo::aplica(d, e, escopo::Mudanca::Vedacao);
            e.p2.materialGaxeta = primeiro(escopo::materiaisGaxeta());
            e.p2.manometro = escopo::FornecInstrumento::WQB;
            e.p2.supervisao = true;
            e.p2.testes = true;
            e.p2.desenhos = true;
            e.p2.outros[0] = {QStringLiteral("1"), QStringLiteral("PLACA DE IDENTIFICAÇÃO EM AÇO INOX"), QString()};
            escopo::grava(d, kAdministrador, e);
        }
        // Vertical, item 3.
        {
            const escopo::vertical::Carga c = escopo::vertical::carregaLinha(d, kAdministrador, numero, versao, 3);
            QVERIFY2(c.resultado == decltype(c.resultado)::Carregada, qPrintable(c.aviso.texto()));
            escopo::vertical::EstadoVertical e = c.estado;
            e.t1.fabricante = primeiro(e.t1.fabricantes);
            escopo::vertical::aplica(d, e, escopo::vertical::Mudanca::Fabricante);
            e.t2.luva = escopo::vertical::Fornec::WQB;
            escopo::vertical::aplica(d, e, escopo::vertical::Mudanca::FornecLuva);
            e.t2.luvaFabricante = primeiro(e.t2.luvaFabricantes);
            escopo::vertical::aplica(d, e, escopo::vertical::Mudanca::LuvaFabricante);
            e.t2.supMontagem = true;
            e.t2.testes = true;
            escopo::vertical::grava(d, kAdministrador, e);
        }
        // Submersible, item 4: page 2 shown before the save.
        {
            const escopo::submersivel::Carga c = escopo::submersivel::carregaLinha(d, kAdministrador, numero, versao, 4);
            QVERIFY2(c.resultado == decltype(c.resultado)::Carregada, qPrintable(c.aviso.texto()));
            escopo::submersivel::Estado e = c.estado;
            // The first power offered, from the one shown up, and voltage for which the catalogue
            // has a motor.
            const double minima = escopo::paraNumero(e.p1.potencia).value_or(0);
            for (const QString& p : e.p1.potencias)
                for (const QString& t : escopo::submersivel::tensoes())
                    if (e.p1.motor.codigo.isEmpty() && escopo::paraNumero(p).value_or(0) >= minima) {
                        e.p1.potencia = p;
                        e.p1.tensao = t;
                        escopo::submersivel::aplica(d, e, escopo::submersivel::Mudanca::Motor);
                    }
            QVERIFY2(!e.p1.motor.codigo.isEmpty(), qPrintable(e.p1.potencias.join(' ')));
            escopo::submersivel::ativaPagina2(e);
            e.p2.supervisao = true;
            e.p2.testes = true;
            escopo::submersivel::grava(d, kAdministrador, e);
        }
        // Borehole, item 5.
        {
            const escopo::submersa::Carga c = escopo::submersa::carregaLinha(d, kAdministrador, numero, versao, 5);
            QVERIFY2(c.resultado == decltype(c.resultado)::Carregada, qPrintable(c.aviso.texto()));
            escopo::submersa::EstadoSubmersa e = c.estado;
            if (e.potencia.isEmpty()) {
                e.potencia = primeiro(e.potencias);
                escopo::submersa::aplica(d, e, escopo::submersa::Mudanca::Potencia);
            }
            if (e.partida == escopo::submersa::MetodoPartida::Nenhum) {
                e.partida = escopo::submersa::partidaDe(primeiro(escopo::submersa::metodosPartida()));
                escopo::submersa::aplica(d, e, escopo::submersa::Mudanca::Partida);
            }
            if (e.tensao.isEmpty()) {
                e.tensao = primeiro(e.tensoes);
                escopo::submersa::aplica(d, e, escopo::submersa::Mudanca::Tensao);
            }
            e.supervisao = true;
            escopo::submersa::grava(d, kAdministrador, e);
        }
        // Package, item 6.
        {
            const escopo::pacote::Carga c = escopo::pacote::carregaLinha(d, kAdministrador, numero, versao, 6);
            QVERIFY2(c.resultado == decltype(c.resultado)::Carregada, qPrintable(c.aviso.texto()));
            escopo::pacote::EstadoPacote e = c.estado;
            const QStringList fases = escopo::pacote::fasesDoCatalogo(d, e.linha);
            QVERIFY(!fases.isEmpty());
            escopo::pacote::escolheFases(d, e, escopo::pacote::fasesDe(fases.last()));
            e.tensao = primeiro(e.tensoes);
            e.testes = true;
            escopo::pacote::grava(d, kAdministrador, e);
        }
        // Slurry, item 7.
        {
            const escopo::polpa::Carga c = escopo::polpa::carregaLinha(d, kAdministrador, numero, versao, 7);
            QVERIFY2(c.resultado == decltype(c.resultado)::Carregada, qPrintable(c.aviso.texto()));
            escopo::polpa::EstadoPolpa e = c.estado;
            e.p1.fabricante = primeiro(e.p1.fabricantes);
            escopo::polpa::aplica(d, e, escopo::polpa::Mudanca::Fabricante);
            e.p1.transmissao = escopo::polpa::Transmissao::LuvaElastica;
            escopo::polpa::aplica(d, e, escopo::polpa::Mudanca::Transmissao);
            e.p1.luvaFabricante = primeiro(e.p1.luvaFabricantes);
            escopo::polpa::aplica(d, e, escopo::polpa::Mudanca::LuvaFabricante);
            e.p1.base = escopo::polpa::Base::AoLado;
            e.p2.outros[0] = {QStringLiteral("1"), QStringLiteral("PLACA DE IDENTIFICAÇÃO EM AÇO INOX"), QString()};
            escopo::polpa::grava(d, kAdministrador, e);
        }
        regravaTodas();
    }

    // Every line of the selection loaded and saved untouched by its scope set: nothing changes.
    void regravaTodas()
    {
        for (int item : {1, 2})
            regravaIntocada(numero, item, escopo::carregaLinha, escopo::grava);
        regravaIntocada(numero, 3, escopo::vertical::carregaLinha, escopo::vertical::grava);
        regravaIntocada(numero, 4, escopo::submersivel::carregaLinha,
                        [](const QSqlDatabase& d, const propostas::Autor& a, escopo::submersivel::Estado e) {
                            escopo::submersivel::ativaPagina2(e);
                            return escopo::submersivel::grava(d, a, e);
                        });
        regravaIntocada(numero, 5, escopo::submersa::carregaLinha, escopo::submersa::grava);
        regravaIntocada(numero, 6, escopo::pacote::carregaLinha, escopo::pacote::grava);
        regravaIntocada(numero, 7, escopo::polpa::carregaLinha, escopo::polpa::grava);
    }

    // The price build-up sheet as the user works it: a price typed for every row that entered it
    // at 0 (as "1.234,56", the sheet's own form), a factor and a discount on a row; "Gravar".
    void precifica()
    {
        const QSqlDatabase d = banco();
        precos::PlanilhaPrecos p = precos::montaPlanilha(d, kAdministrador, numero, versao);
        int digitados = 0;
        for (int f = 0; f < int(p.folhas.size()); ++f)
            // The manual lines are priced on their editors (their installation kit, which no sheet row
            // of its editor prices, stays at nothing).
            if (db::scalar(d, "SELECT TIPO_SELECAO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                              "LINHA_PROPOSTA = ?",
                           {numero, versao, p.folhas[size_t(f)].linha})
                    .toString() != QLatin1String("S"))
            for (int i = 0; i < int(p.folhas[size_t(f)].itens.size()); ++i)
                // (The customer supplies item 2's motor: no price for it.)
                if (p.folhas[size_t(f)].itens[size_t(i)].preco.ehZero() && p.folhas[size_t(f)].itens[size_t(i)].quantidade > 0 &&
                    !(p.folhas[size_t(f)].linha == 2 && p.folhas[size_t(f)].itens[size_t(i)].chave == QLatin1String("ACIONADOR"))) {
                    ++digitados;
                    const QString texto = QStringLiteral("%1.%2,%3")
                                              .arg(1 + digitados % 4)
                                              .arg(100 + 37 * digitados % 900)
                                              .arg(10 + 7 * digitados % 90);
                    const auto m = precos::editaCelula(p, f, i, 2, texto);
                    QVERIFY2(!m, qPrintable(m ? m->texto() : QString()));
                }
        QVERIFY(digitados > 0);
        const int h = p.folhaDaLinha(1);
        QVERIFY(h >= 0);
        QVERIFY(!precos::editaCelula(p, h, 0, 3, QStringLiteral("1,15")));
        QVERIFY(!precos::editaCelula(p, h, 0, 4, QStringLiteral("5")));
        // The charges, on the first sheet with prices: others 1,5 % and the commission 3 %.
        const int c = p.folhaDosPercentuais();
        QVERIFY(c >= 0);
        const int u = int(p.folhas[size_t(c)].itens.size());
        QVERIFY(!precos::editaCelula(p, c, u + 4, 2, QStringLiteral("1,5")));
        QVERIFY(!precos::editaCelula(p, c, u + 5, 2, QStringLiteral("3")));
        precos::gravaPlanilha(d, kAdministrador, p);
    }

    // The build-up sheet left by "&Sair" with a price typed and not saved: it asks first; "Não" keeps
    // it with the price typed, "Sim" drops it and nothing is written.
    void sairDaPlanilhaComValorDigitado()
    {
        const QString antes = teste::linhasInteiras(banco(), numero, versao, 1).join('\n');
        bool resposta = false;
        ui::defineTratadorMensagem([this, &resposta](ui::TipoMensagem t, const QString& texto) {
            mensagens.append({t, texto});
            return resposta;
        });
        const auto restaura = qScopeGuard([this] { teste::gravaMensagens(mensagens); });
        QPointer<escopo::TfPrecos> f = qobject_cast<escopo::TfPrecos*>(escopo::abrePrecos(numero, versao, 1));
        QVERIFY(f);
        const int folha = f->planilha().folhaDaLinha(1);
        QVERIFY(folha >= 0);
        auto* v = qobject_cast<QTableView*>(f->abas()->widget(folha));
        QVERIFY(v);
        QVERIFY(v->model()->setData(v->model()->index(0, 2), QStringLiteral("9.876,54")));
        mensagens.clear();
        auto* sair = f->findChild<QPushButton*>(QStringLiteral("BitBtn2"));
        QVERIFY(sair);
        sair->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f);
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.front().first, ui::TipoMensagem::Confirmacao);
        QCOMPARE(f->planilha().folhas[size_t(folha)].itens[0].preco, Decimal::deMicros(9'876'540'000));
        resposta = true;
        sair->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!f);
        QCOMPARE(teste::linhasInteiras(banco(), numero, versao, 1).join('\n'), antes);
    }

    // The simplified proposal in the language `idioma`, with the motor and the tests apart and
    // without, written to PDF files in `pasta` (the prefix `prefixo` before their names).
    void imprimeFax(quint8 idioma, const QString& pasta, std::vector<Impresso>& r, const QString& prefixo = {})
    {
        const QString sufixo = QLatin1String(kIdiomas[idioma]);
        // The simplified proposal, with the motor and the tests apart and without; and the page of
        // the spare-parts line picked by itself (the whole proposal prints its price on its pump
        // line's page).
        QStringList nomes = {QStringLiteral("fax_aparte"), QStringLiteral("fax")};
        if (prefixo.isEmpty())
            nomes << QStringLiteral("fax_sobressalentes");
        for (const QString& nome : nomes) {
            const bool aparte = nome == QLatin1String("fax_aparte");
            documentos::PedidoFax p;
            p.chave = {numero, versao};
            p.divisor = 1;
            p.idioma = idioma;
            p.idiomaFormulario = idioma;
            p.precoMotor = p.precoTestes = aparte;
            p.hoje = relogio::hoje();
            if (nome == QLatin1String("fax_sobressalentes"))
                p.linha = kItemSobressalentes;
            auto g = std::make_shared<documentos::PaginasGravadas>(1);
            g->defineMedida(impressao::medidaTela());
            documentos::desenhaPropostaFax(*g, banco(), p);
            if (!impressao::salvaPaginasPdf(QDir(pasta).filePath(prefixo + nome + QLatin1Char('_') + sufixo + QStringLiteral(".pdf")),
                                            *g, nome))
                QTest::qFail(qPrintable(QStringLiteral("no PDF of ") + nome), __FILE__, __LINE__);
            r.push_back(impresso(nome, g, p.linha ? std::vector<int>{*p.linha} : documentos::linhasDoFax(banco(), p)));
        }
    }

    // The package line's build-up sheet: the pump row's catalogue price holds the motor and the
    // seal, whose rows carry no price of their own; the sheet neither offers them nor asked a price
    // for them.
    void conferePacote()
    {
        const precos::PlanilhaPrecos p = precos::montaPlanilha(banco(), kAdministrador, numero, versao);
        const int f = p.folhaDaLinha(6);
        QVERIFY(f >= 0);
        QVERIFY(!p.folhas[size_t(f)].itens.empty());
        for (const precos::ItemPreco& i : p.folhas[size_t(f)].itens)
            QVERIFY2(i.chave != QLatin1String("ACIONADOR") && i.chave != QLatin1String("MOTOR") &&
                         i.chave != QLatin1String("SELO MECANICO"),
                     qPrintable(i.descricao));
        QCOMPARE(teste::conta(banco(),
                              "SELECT COUNT(*) FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND LINHA_PROPOSTA = 6 AND "
                              "ACESSORIO_PARA_BOMBA IN ('ACIONADOR', 'SELO MECANICO') AND VALOR_UNITARIO IS NULL",
                              {numero}),
                 2);
    }

    // Quantities typed on the build-up sheet as a user types them, for every row of the lines of the
    // selection but the pump and its driver (two more than each had: the gauges of items 1 and 2
    // among them), written back; every family's untouched save keeps them afterwards (regravaTodas).
    void digitaQuantidades()
    {
        precos::PlanilhaPrecos p = precos::montaPlanilha(banco(), kAdministrador, numero, versao);
        QStringList digitados;
        for (const LinhaDaSelecao& l : kLinhas) {
            const int f = p.folhaDaLinha(l.item);
            QVERIFY(f >= 0);
            for (int i = 0; i < int(p.folhas[size_t(f)].itens.size()); ++i) {
                const precos::ItemPreco& x = p.folhas[size_t(f)].itens[size_t(i)];
                if (x.chave == QLatin1String("BOMBA") || x.chave == QLatin1String("ACIONADOR") || x.chave == QLatin1String("MOTOR"))
                    continue;
                const std::optional<Mensagem> m = precos::editaCelula(p, f, i, 0, QString::number(x.quantidade + 2));
                QVERIFY2(!m, qPrintable(m ? m->texto() : QString()));
                digitados << QStringLiteral("%1 %2").arg(l.item).arg(x.chave);
            }
        }
        for (const char* manometro : {"1 MANOMETRO", "2 MANOMETRO"})
            QVERIFY2(digitados.contains(QLatin1String(manometro)), qPrintable(digitados.join(", ")));
        QVERIFY(precos::gravaPlanilha(banco(), kAdministrador, p));
    }

    // Every manual editor opened on the lines of the scope forms whose series it takes and on its
    // own line, one price changed on its sheet and saved: every other stored column of the line is as
    // it was; the submersible line of the scope forms (made by the selection) keeps its kind, its kit
    // and its motor whole. A line whose price holds rows the editor cannot show (the horizontal lines'
    // supervision and other item, priced on the build-up sheet) is refused as the editor opens,
    // naming them, and nothing changes.
    void editores()
    {
        const QSqlDatabase d = banco();
        const QStringList oferecidos = manual::modelosOferecidos(d);
        QString abertas;
        int recusadas = 0;
        const int linhas = teste::conta(d, "SELECT MAX(LINHA_PROPOSTA) FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ?", {numero});
        for (int linha = 1; linha <= linhas; ++linha) {
            manual::CabecalhoLinha c;
            c.numero = numero;
            c.versao = versao;
            c.linha = linha;
            const manual::ItemCabecalho item = manual::leItem(d, numero, versao, linha);
            manual::aplicaItem(c, item);
            c.padraoUnitario = QStringLiteral("SI");
            manual::completaLetras(d, c);
            const manual::Familia* f = manual::familia(c.letraEditor);
            if (!f || manual::itemRecusado(item) || manual::destinoDoItem(oferecidos, c) != manual::DestinoItem::Editor)
                continue;
            const teste::ColunasGuardadas antes = teste::colunasDaLinha(d, numero, versao, linha);
            manual::EstadoLinha e;
            try {
                e = manual::abreLinha(d, *f, c);
            } catch (const manual::LinhaRecusada& r) {
                ++recusadas;
                QVERIFY2(!letrasManuais_.count(linha), qPrintable(r.message()));
                QVERIFY2(r.message().contains(QStringLiteral("Supervisão de Montagem"), Qt::CaseInsensitive), qPrintable(r.message()));
                QVERIFY(teste::mudancasFora(antes, teste::colunasDaLinha(d, numero, versao, linha), {}).isEmpty());
                continue;
            }
            abertas += c.letraEditor;
            const bool mantem = manual::mantemSeuTipo(
                db::scalar(d, "SELECT TIPO_SELECAO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                              "LINHA_PROPOSTA = ?",
                           {numero, versao, linha})
                    .toString());
            const QString tipo = teste::mudaUmPreco(d, *f, e);
            QVERIFY(!tipo.isEmpty());
            f->grava(d, kAdministrador, e);
            totaisDosEditores_[linha] = e.planilha.total();
            const QStringList fora = teste::mudancasAlemDoPreco(antes, teste::colunasDaLinha(d, numero, versao, linha),
                                                                c.tipoDatasheet, tipo, mantem);
            QVERIFY2(fora.isEmpty(), qPrintable(QStringLiteral("item %1: %2").arg(linha).arg(fora.join(QStringLiteral("; ")))));
        }
        // The submersible editor opened the submersible line of the scope forms (item 4).
        QCOMPARE(abertas.count(QLatin1Char('B')), 2);
        for (const QChar l : QStringLiteral("HBDEFS"))
            QVERIFY2(abertas.contains(l), qPrintable(abertas));
        QCOMPARE(recusadas, 2); // items 1 and 2
    }

    // A line as the documents and the editors find it: its kind, where the data sheets print it, its
    // page of the simplified proposal (what it draws, its prices left out: curves, logo, captions,
    // values), its full data sheet, and every stored row column by column.
    struct RetratoDaLinha {
        QString tipoSelecao, onde;
        QStringList fax, escopoFax, folha; // the simplified proposal above its scope of supply, and that scope
        teste::ColunasGuardadas colunas;
    };

    // `pdf`: where the line's page of the simplified proposal is written as well (nothing: nowhere).
    RetratoDaLinha retrataLinha(int item, const QString& pdf = {})
    {
        const QSqlDatabase d = banco();
        RetratoDaLinha r;
        const auto l = db::first(d, "SELECT TIPO_SELECAO, TIPO_DATASHEET FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                    "VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                                 {numero, versao, item});
        if (!l)
            return r;
        r.tipoSelecao = l->value(0).toString().trimmed();
        const QString familia = l->value(1).toString().trimmed();
        const documentos::ContextoImpressao ctx = documentos::contextoDaProposta(d, {numero, versao}, 0, 1);
        const std::pair<const char*, const std::vector<int>*> listas[] = {
            {"horizontal", &ctx.familias.horizontal}, {"submersivel", &ctx.familias.submersivel},
            {"submersa", &ctx.familias.submersa},     {"manual", &ctx.manuais}};
        for (const auto& [nome, linhas] : listas)
            if (const auto i = std::find(linhas->begin(), linhas->end(), item); i != linhas->end())
                r.onde += QStringLiteral("%1 #%2 ").arg(QLatin1String(nome)).arg(i - linhas->begin());
        documentos::PedidoFax p;
        p.chave = {numero, versao};
        p.linha = item;
        p.divisor = 1;
        p.hoje = relogio::hoje();
        documentos::PaginasGravadas g(1);
        g.defineMedida(impressao::medidaTela());
        documentos::desenhaPropostaFax(g, d, p);
        if (!pdf.isEmpty())
            impressao::salvaPaginasPdf(pdf, g, QStringLiteral("fax"));
        // The scope of supply and the prices begin below the materials (y 5350).
        static const QRegularExpression numeros(QStringLiteral("[0-9][0-9.,]*"));
        for (int i = 0; i < g.paginas(); ++i)
            for (const auto& c : g.pagina(i).comandos()) {
                QString t = c.texto;
                if (t.contains(QLatin1String("R$")) || t.contains(QLatin1String("US$")))
                    t.replace(numeros, QStringLiteral("#"));
                const QString comando =
                    c.tipo == curvas::CanvasGravador::Tipo::Texto
                        ? QStringLiteral("%1: text %2").arg(i).arg(t)
                        : QStringLiteral("%1: %2 %3,%4 %5,%6").arg(i).arg(int(c.tipo)).arg(c.ox1).arg(c.oy1).arg(c.ox2).arg(c.oy2);
                (c.oy1 < 5350 ? r.fax : r.escopoFax) << comando;
            }
        const documentos::AmbienteFolhas a = documentos::ambienteFolhas(d, ctx);
        const std::vector<int> linhas{item};
        if (familia == QLatin1String("H") || familia == QLatin1String("B") || familia == QLatin1String("S")) {
            relatorio::Relatorio rel = familia == QLatin1String("H")   ? documentos::folhaHorizontal(a, linhas)
                                       : familia == QLatin1String("S") ? documentos::folhaSubmersa(a, linhas)
                                                                       : documentos::folhaSubmersivel(a, linhas);
            const relatorio::Documento doc = relatorio::monta(rel, a.opcoes());
            for (const relatorio::Pagina& pg : doc.paginas)
                r.folha << pg.textos();
        }
        r.colunas = teste::colunasDaLinha(d, numero, versao, item);
        return r;
    }

    // Each manual editor opened on a line of each other road that makes a line of a series it takes:
    // the selection (lines saved from the selected-pump form and nothing more), the scope forms (the
    // selection's lines given their scope, the horizontal one driven by the customer's motor, with a
    // base, a coupling and a gauge, and the package sets of the drainage and borehole series, priced
    // on the build-up sheet) and the data sheets (lines typed on
    // the horizontal, submersible and borehole sheets), on a proposal of their own. One price changed
    // (the base of the horizontal line of the scope forms) and saved: the line keeps its kind, prints
    // where it printed (its full data sheet in its place, the same data sheet, the same page of the
    // simplified proposal with its curves and logo but for the prices), keeps its pricing rule (its
    // price is what the build-up sheet makes of its rows, the proposal's charges, what its editor
    // showed) and every row but the price changed. A line whose price holds rows an editor cannot
    // show is refused as it opens, naming them, and nothing changes.
    void editoresNasOutrasEstradas()
    {
        QElapsedTimer relogioEstradas;
        relogioEstradas.start();
        const QSqlDatabase d = banco();
        const QString origem = numero;
        // The offer's own lines' figures stay its own.
        const std::map<int, double> potencias = potenciasDaSelecao_;
        // What the earlier steps were told is theirs; the selection's saves here are told only
        // what is done.
        mensagens.clear();
        struct LinhaDaFolha {
            int item;
            char folha; // the data sheet it is typed on
            const char* modelo;
            const char* bombas;
        };
        const LinhaDaSelecao daSelecao[] = {
            {1, "WQB-ETA", "100", "50", "3500", 1},           {2, "TORVEGOLT FENDRIX", "40", "25", "3500", 2},
            {3, "TORVEGOLT SUBMERSA", "8", "60", "3500", 1},  {4, "WQB-DRENO", "55", "24", "3500", 2},
            {5, "WQB-ETA", "100", "50", "3500", 2},           {6, "TORVEGOLT FENDRIX", "40", "25", "3500", 1},
            {7, "TORVEGOLT SUBMERSA", "8", "60", "3500", 1},
        };
        const LinhaDaFolha daFolha[] = {
            {8, 'H', "WQB-ETA", "1"}, {9, 'H', "OXRAPOLDEN", "2"}, {10, 'B', "WQB-DRENO", "1"},
            {11, 'B', "TORVEGOLT FENDRIX", "2"}, {12, 'S', "TORVEGOLT SUBMERSA", "1"},
        };
        const std::map<int, const char*> estrada{{1, "selection"},   {2, "selection"},  {3, "selection"},
                                                 {4, "selection"},   {5, "scope forms"}, {6, "scope forms"},
                                                 {7, "scope forms"}, {8, "data sheet"}, {9, "data sheet"},
                                                 {10, "data sheet"}, {11, "data sheet"}, {12, "data sheet"}};
        propostas::Consulta consulta = teste::consultaNova(QStringLiteral("CLIENTE DAS ESTRADAS"));
        consulta.quantidadeItens = QStringLiteral("12");
        numero = propostas::registraConsulta(d, consulta);
        QVERIFY(!numero.isEmpty());
        for (const LinhaDaSelecao& l : daSelecao) {
            gravaDaSelecao(l);
            if (QTest::currentTestFailed())
                return;
        }
        // The scope forms after the selection: the horizontal set driven by the customer's motor.
        {
            const escopo::Carga c = escopo::carregaLinha(d, kAdministrador, numero, versao, 5);
            QVERIFY2(c.resultado == decltype(c.resultado)::Carregada, qPrintable(c.aviso.texto()));
            escopo::EstadoEscopo e = c.estado;
            e.p1.fornecMotor = escopo::FornecMotor::MotorCliente;
            escopo::aplica(d, e, escopo::Mudanca::FornecMotor);
            e.p1.fabricante = primeiro(e.p1.fabricantes);
            escopo::aplica(d, e, escopo::Mudanca::FabricanteMotor);
            e.p1.luvaFabricante = primeiro(e.p1.luvaFabricantes);
            escopo::aplica(d, e, escopo::Mudanca::LuvaFabricante);
            e.p1.base = escopo::TipoBase::Dobrada;
            escopo::aplica(d, e, escopo::Mudanca::Base);
            e.p2.vedacao = escopo::Vedacao::Gaxeta;
            escopo::aplica(d, e, escopo::Mudanca::Vedacao);
            e.p2.materialGaxeta = primeiro(escopo::materiaisGaxeta());
            e.p2.manometro = escopo::FornecInstrumento::WQB;
            escopo::grava(d, kAdministrador, e);
        }
        // The package sets of the drainage and borehole series.
        for (const int item : {6, 7}) {
            const escopo::pacote::Carga c = escopo::pacote::carregaLinha(d, kAdministrador, numero, versao, item);
            QVERIFY2(c.resultado == decltype(c.resultado)::Carregada, qPrintable(c.aviso.texto()));
            escopo::pacote::EstadoPacote e = c.estado;
            const QStringList fases = escopo::pacote::fasesDoCatalogo(d, e.linha);
            QVERIFY(!fases.isEmpty());
            escopo::pacote::escolheFases(d, e, escopo::pacote::fasesDe(fases.last()));
            e.tensao = primeiro(e.tensoes);
            escopo::pacote::grava(d, kAdministrador, e);
        }
        // The data sheets' lines, typed with the values a sheet asks for.
        for (const LinhaDaFolha& l : daFolha) {
            const QString modelo = QLatin1String(l.modelo);
            if (l.folha == 'H') {
                folhas::horizontal::Valores v;
                v.numero = numero;
                v.versao = versao;
                v.linha = QString::number(l.item);
                v.tag = QStringLiteral("F-%1").arg(l.item);
                v.qtdBombas = QLatin1String(l.bombas);
                v.modelo = modelo;
                v.tamanho = primeiro(folhas::horizontal::tamanhos(d, modelo));
                v.vazao = QStringLiteral("120,5");
                v.altura = QStringLiteral("45,5");
                v.npshDisponivel = QStringLiteral("8");
                v.rotacao = QStringLiteral("1750");
                v.frequencia = QStringLiteral("60");
                v.combinacao = primeiro(folhas::horizontal::combinacoes(d, modelo));
                v.sentido = folhas::Escolha{0, QString()};
                teste::gravaLendo(d, kAdministrador, v);
            } else if (l.folha == 'B') {
                folhas::submersivel::Folha f;
                f.p1.numero = numero;
                f.p1.versao = versao;
                f.p1.item = QStringLiteral("%1 _ B").arg(l.item);
                f.p1.tag = QStringLiteral("F-%1").arg(l.item);
                f.p1.qtd = QLatin1String(l.bombas);
                f.p1.modelo = modelo;
                f.p1.tamanho = primeiro(folhas::submersivel::tamanhos(d, modelo));
                f.p1.vazao = QStringLiteral("80");
                f.p1.altura = QStringLiteral("22");
                f.p1.rotacao = QStringLiteral("1750");
                f.p3.numPolos = QStringLiteral("4");
                f.p3.frequencia = QStringLiteral("60");
                teste::gravaLendo(d, kAdministrador, f);
            } else {
                folhas::submersa::Valores v;
                v.numero = numero;
                v.versao = versao;
                v.item = l.item;
                v.tag = QStringLiteral("F-%1").arg(l.item);
                v.qtd = QLatin1String(l.bombas);
                v.modelo = modelo;
                v.tamanho = primeiro(folhas::submersa::tamanhos(d, modelo));
                v.vazao = QStringLiteral("12");
                v.altura = QStringLiteral("140");
                v.npshDisponivel = QStringLiteral("9");
                v.frequencia = QStringLiteral("60");
                v.combinacao = primeiro(folhas::submersa::combinacoes(d, modelo));
                teste::gravaLendo(d, kAdministrador, v);
            }
        }
        // The scope forms' rows priced on the build-up sheet (the customer's motor has no price).
        {
            precos::PlanilhaPrecos p = precos::montaPlanilha(d, kAdministrador, numero, versao);
            int digitados = 0;
            for (int f = 0; f < int(p.folhas.size()); ++f)
                for (int i = 0; i < int(p.folhas[size_t(f)].itens.size()); ++i) {
                    const precos::ItemPreco& x = p.folhas[size_t(f)].itens[size_t(i)];
                    if (!x.preco.ehZero() || x.quantidade == 0 || x.ca6 == QLatin1String("MOTOR CLIENTE"))
                        continue;
                    ++digitados;
                    const auto m = precos::editaCelula(p, f, i, 2, QStringLiteral("%1.%2,45").arg(1 + digitados % 3).arg(210 + 7 * digitados));
                    QVERIFY2(!m, qPrintable(m ? m->texto() : QString()));
                }
            QVERIFY(digitados > 0);
            precos::gravaPlanilha(d, kAdministrador, p);
        }

        const QStringList oferecidos = manual::modelosOferecidos(d);
        // With VORTIGA_CAPTURAS set, each line's page before and after its editor's save is kept there.
        const QString capturas = qEnvironmentVariable("VORTIGA_CAPTURAS");
        const auto pdf = [&capturas](int item, const QString& quando) {
            return capturas.isEmpty() ? QString()
                                      : QDir(capturas).filePath(QStringLiteral("estradas_item%1_%2.pdf").arg(item).arg(quando));
        };
        std::map<QString, QStringList> abertas; // the roads each editor opened a line of
        QStringList erros;
        for (const auto& [item, nomeEstrada] : estrada) {
            manual::CabecalhoLinha c;
            c.numero = numero;
            c.versao = versao;
            c.linha = item;
            manual::aplicaItem(c, manual::leItem(d, numero, versao, item));
            c.padraoUnitario = QStringLiteral("SI");
            manual::completaLetras(d, c);
            const manual::Familia* f = manual::familia(c.letraEditor);
            const QString onde = QStringLiteral("item %1 (%2, %3, editor %4)").arg(item).arg(c.modelo, QLatin1String(nomeEstrada)).arg(c.letraEditor);
            if (!f || manual::destinoDoItem(oferecidos, c) != manual::DestinoItem::Editor) {
                erros << onde + QStringLiteral(": no editor takes it");
                continue;
            }
            const RetratoDaLinha antes = retrataLinha(item, pdf(item, QStringLiteral("antes")));
            if (!manual::mantemSeuTipo(antes.tipoSelecao))
                erros << onde + QStringLiteral(": made as %1").arg(antes.tipoSelecao);
            manual::EstadoLinha e;
            try {
                e = manual::abreLinha(d, *f, c);
            } catch (const manual::LinhaRecusada& r) {
                if (!r.message().contains(QStringLiteral("não pode ser aberto")))
                    erros << onde + QStringLiteral(": refused with ") + r.message();
                const QStringList mudou = teste::mudancasFora(antes.colunas, teste::colunasDaLinha(d, numero, versao, item), {});
                if (!mudou.isEmpty())
                    erros << onde + QStringLiteral(" refused, changed: ") + mudou.join(QStringLiteral("; "));
                continue;
            }
            abertas[QString(c.letraEditor)] << QLatin1String(nomeEstrada);
            const QString tipo = teste::mudaUmPreco(d, *f, e, item == 5 ? QStringLiteral("BASE") : QString());
            if (tipo.isEmpty()) {
                erros << onde + QStringLiteral(": no price to change");
                continue;
            }
            f->grava(d, kAdministrador, e);
            RetratoDaLinha depois = retrataLinha(item, pdf(item, QStringLiteral("depois")));
            // A line without scope rows has nothing chosen yet; once the editor's save gives it its
            // rows, what they leave out reads "Não Incluso" on its pages, as every page says it.
            const QString linhasDaFamilia = QStringLiteral("ACESSORIO_LIN_PROPOSTA %1 ").arg(c.tipoDatasheet);
            const bool semEscopoAntes = std::none_of(antes.colunas.begin(), antes.colunas.end(), [&](const auto& coluna) {
                return coluna.first.startsWith(linhasDaFamilia);
            });
            QStringList folhaAntes = antes.folha;
            if (semEscopoAntes) {
                depois.fax.removeAll(QStringLiteral("0: text Não Incluso"));
                for (QStringList* folha : {&folhaAntes, &depois.folha})
                    for (QString& t : *folha)
                        if (t == QStringLiteral("Não Incluso") || t == QStringLiteral("Não  Previsto"))
                            t = QStringLiteral("Não Previsto");
            }
            if (depois.tipoSelecao != antes.tipoSelecao)
                erros << onde + QStringLiteral(": kind %1 -> %2").arg(antes.tipoSelecao, depois.tipoSelecao);
            if (depois.onde != antes.onde)
                erros << onde + QStringLiteral(": printed on %1 -> %2").arg(antes.onde, depois.onde);
            if (depois.folha != folhaAntes)
                erros << onde + QStringLiteral(": its data sheet changed");
            // The page but for its prices: its curves, logo, captions and values; its scope of supply
            // too, which gains the row priced only when the line had none.
            const bool incluida = !antes.colunas.count(QStringLiteral("ACESSORIO_LIN_PROPOSTA %1 %2").arg(c.tipoDatasheet, tipo));
            const auto faltam = [](const QStringList& a, const QStringList& b) {
                QStringList r;
                for (const QString& x : a)
                    if (!b.contains(x) && r.size() < 3)
                        r << x;
                return r;
            };
            QStringList diferentes = faltam(antes.fax, depois.fax) + faltam(depois.fax, antes.fax) +
                                     faltam(antes.escopoFax, depois.escopoFax);
            if (!incluida)
                diferentes += faltam(depois.escopoFax, antes.escopoFax);
            if (antes.fax.size() != depois.fax.size() || (!incluida && antes.escopoFax.size() != depois.escopoFax.size()))
                diferentes << QStringLiteral("%1 -> %2 drawings").arg(antes.fax.size() + antes.escopoFax.size()).arg(depois.fax.size() + depois.escopoFax.size());
            if (!diferentes.isEmpty())
                erros << onde + QStringLiteral(": its page of the simplified proposal changed: ") + diferentes.join(QStringLiteral("; "));
            for (const QString& m : teste::mudancasAlemDoPreco(antes.colunas, depois.colunas, c.tipoDatasheet, tipo, true))
                erros << onde + QStringLiteral(": ") + m;
            // Its pricing rule: the price the build-up sheet makes of its rows, which its editor showed.
            const std::optional<precos::PrecoLinha> preco = precos::precoDasLinhasGuardadas(d, numero, versao, item);
            const auto linha = db::first(d, "SELECT * FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND "
                                            "LINHA_PROPOSTA = ?",
                                         {numero, versao, item});
            if (!preco || !linha || !precos::guardaOPreco(*linha, *preco) || preco->total != e.planilha.total())
                erros << onde + QStringLiteral(": stored %1, its rows make %2, its editor showed %3")
                                    .arg(linha ? linha->value(QStringLiteral("VALOR_UNITARIO")).toString() : QString(),
                                         preco ? preco->total.texto(2) : QString(), e.planilha.total().texto(2));
        }
        numero = origem;
        potenciasDaSelecao_ = potencias;
        // Each editor opened a line of each road that makes lines of its series (the submersible
        // editor's line of the scope forms is the offer's item 4).
        const std::map<QString, QStringList> esperadas{
            {QStringLiteral("H"), {QStringLiteral("selection"), QStringLiteral("scope forms"), QStringLiteral("data sheet")}},
            {QStringLiteral("B"), {QStringLiteral("selection"), QStringLiteral("data sheet")}},
            {QStringLiteral("D"), {QStringLiteral("selection"), QStringLiteral("data sheet")}},
            {QStringLiteral("S"), {QStringLiteral("selection"), QStringLiteral("data sheet")}},
            {QStringLiteral("E"), {QStringLiteral("data sheet")}}};
        int abertasTodas = 0;
        for (const auto& [letra, estradas] : esperadas)
            for (const QString& e : estradas)
                if (!abertas[letra].contains(e))
                    erros << QStringLiteral("the editor %1 opened no line of the %2").arg(letra, e);
        for (const auto& [letra, estradas] : abertas)
            abertasTodas += int(estradas.size());
        qInfo("editors on the other roads: %d of %d lines opened and compared in %lld ms", abertasTodas, int(estrada.size()),
              relogioEstradas.elapsed());
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(QLatin1Char('\n'))));
    }

    // The installation chosen on the submersible editor ("Fixa") prints on the line's page of the
    // simplified proposal and on its one-page sheet, never the catalogue's mounting ("Móvel").
    QStringList confereInstalacao(quint8 idioma, const std::vector<Impresso>& docs)
    {
        QStringList erros;
        const std::shared_ptr<const Dicionario> dic = Dicionario::le(banco());
        const QString fixa = dic->traduz(QStringLiteral("FIXA"), idioma), movel = dic->traduz(QStringLiteral("MÓVEL"), idioma);
        int linha = 0;
        for (const auto& [l, letra] : letrasManuais_)
            if (letra == QLatin1Char('B'))
                linha = l;
        int paginas = 0;
        for (const Impresso& i : docs) {
            if (i.nome != QLatin1String("fax") && i.nome != QLatin1String("folhas"))
                continue;
            for (const QStringList& p : i.paginas) {
                // The line's page: its tag ("P-11"), in a text of its own or after "Tag:".
                const QString tag = QStringLiteral("P-%1").arg(linha);
                const bool daLinha = std::any_of(p.begin(), p.end(), [&](const QString& t) {
                    return t.trimmed() == tag || t.trimmed().endsWith(QLatin1Char(' ') + tag);
                });
                if (!daLinha)
                    continue;
                ++paginas;
                if (!p.contains(fixa) || p.contains(movel))
                    erros << QStringLiteral("%1_%2 item %3: the installation chosen (%4) is not the one printed")
                                 .arg(i.nome, QLatin1String(kIdiomas[idioma]))
                                 .arg(linha)
                                 .arg(fixa);
            }
        }
        if (paginas != 2)
            erros << QStringLiteral("%1: %2 pages of the submersible editor's line, not 2").arg(QLatin1String(kIdiomas[idioma])).arg(paginas);
        return erros;
    }

    // The offer's items copied, as "Cópia de Propostas" copies them, onto a new enquiry without
    // charges of its own (priced with the defaults): the question names both charges; the copy prices
    // each line under the destination's charges (the manual lines keep their own), so that its
    // build-up sheet shows every line at its stored price and writes nothing untouched, and its
    // simplified proposal prints those prices in the three languages.
    QStringList copiaParaOutrosEncargos(const QString& pasta)
    {
        QStringList erros;
        const QSqlDatabase d = banco();
        propostas::Consulta c = teste::consultaNova(QStringLiteral("CLIENTE DA CÓPIA"));
        c.quantidadeItens = QStringLiteral("1");
        const QString destino = propostas::registraConsulta(d, c);
        const QString origem = numero;
        if (!propostas::avisoEncargosDaCopia(d, {origem, versao}, {destino, versao}))
            erros << QStringLiteral("copy: the question does not name the charges");
        propostas::copiaItens(d, kAdministrador, propostas::Chave{origem, versao}, propostas::Chave{destino, versao},
                              propostas::linhasLidas(d, propostas::Chave{destino, versao}));
        numero = destino;
        precos::PlanilhaPrecos p = precos::montaPlanilha(d, kAdministrador, numero, versao);
        for (const int l : p.linhasComPrecoDiferente())
            erros << QStringLiteral("copy: item %1 stored at another price than its sheet's").arg(l);
        if (precos::gravaPlanilha(d, kAdministrador, p))
            erros << QStringLiteral("copy: the untouched build-up sheet wrote");
        const std::vector<Referencia> refs = referencias(d, numero);
        for (const Referencia& r : refs)
            if (r.guardado != r.total)
                erros << QStringLiteral("copy: item %1: stored total %2, worked out %3").arg(r.item).arg(r.guardado.texto(2), r.total.texto(2));
        for (quint8 idioma = 0; idioma < 3; ++idioma) {
            std::vector<Impresso> docs;
            imprimeFax(idioma, pasta, docs, QStringLiteral("copia_"));
            for (const QString& e : confere(idioma, docs, refs))
                erros << QStringLiteral("copy: ") + e;
        }
        numero = origem;
        return erros;
    }

    // Lines the build-up sheet cannot price again, copied as "Cópia de Propostas" copies them onto a
    // new enquiry of other charges (2 / 3 / 0 / 3 / 0 %): two demo proposals' lines, their scope rows
    // taken away (their price given outside the sheet), and the line registered on the follow-up
    // sheet only keep the origin's price, and the question and the completion name each with that
    // price and why.
    QStringList copiaDeLinhasSemComposicao()
    {
        QStringList erros;
        const QSqlDatabase d = banco();
        for (const char* projeto : {"Captação Rio Claro", "Drenagem Pátio"}) {
            const auto o = db::first(d, "SELECT NUM_PROPOSTA, VERSAO_PROPOSTA, MOEDA FROM PROPOSTA WHERE NOME_PROJETO = ?",
                                     {QString::fromUtf8(projeto)});
            if (!o) {
                erros << QStringLiteral("copy without scope rows: no demo proposal %1").arg(QString::fromUtf8(projeto));
                continue;
            }
            const propostas::Chave origem{o->value(0).toString(), o->value(1).toString()};
            db::exec(d, "DELETE FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                     {origem.numero, origem.versao});
            propostas::Consulta c = teste::consultaNova(QStringLiteral("CLIENTE DA CÓPIA"));
            c.quantidadeItens = QStringLiteral("1");
            const propostas::Chave destino{propostas::registraConsulta(d, c), versao};
            db::exec(d,
                     "UPDATE PROPOSTA SET MOEDA = ?, PERCENTO_EMBALAGEM = 0.02, PERCENTO_FRETE = 0.03, "
                     "PERCENTO_ENCARGOS_FINAN = 0, PERCENTO_OUTROS = 0.03, PERCENTO_COMISSAO = 0 WHERE NUM_PROPOSTA = ?",
                     {o->value(2), destino.numero});
            std::map<int, QString> precos; // each line's stored total, as the messages name it
            QSqlQuery q = db::exec(d,
                                   "SELECT LINHA_PROPOSTA, VALOR_UNITARIO, TIPO_SELECAO FROM LINHA_PROPOSTA WHERE "
                                   "NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?",
                                   {origem.numero, origem.versao});
            bool fap = false;
            while (q.next()) {
                precos[q.value(0).toInt()] =
                    Decimal::deDouble(q.value(1).toDouble())->arredonda(2).textoLocal(2, QLatin1Char(','), QLatin1Char('.'));
                fap = fap || q.value(2).toString() == QLatin1String("F");
            }
            q.finish();
            const std::optional<Mensagem> pergunta = propostas::avisoEncargosDaCopia(d, origem, destino);
            const propostas::CopiaFeita feita = propostas::copiaItens(d, kAdministrador, origem, destino,
                                                                      propostas::linhasLidas(d, destino));
            const QString conclusao = propostas::conclusaoDaCopia(origem, destino, feita).texto();
            if (!feita.reprecificadas.empty() || feita.mantidos.size() != precos.size())
                erros << QStringLiteral("copy of %1: %2 lines priced again, %3 kept of %4")
                             .arg(origem.numero)
                             .arg(feita.reprecificadas.size())
                             .arg(feita.mantidos.size())
                             .arg(precos.size());
            for (const auto& [linha, preco] : precos) {
                const QString nome = QStringLiteral("%1 (%2)").arg(linha).arg(preco);
                for (const QString& texto : {pergunta ? pergunta->texto() : QString(), conclusao})
                    if (!texto.contains(nome) || !texto.contains(QStringLiteral("Composição de Preços")))
                        erros << QStringLiteral("copy of %1: item %2 not named with its price: %3").arg(origem.numero).arg(nome, texto);
                const double guardado = db::scalar(d,
                                                   "SELECT VALOR_UNITARIO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                                   "VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                                                   {destino.numero, destino.versao, linha})
                                            .toDouble();
                if (Decimal::deDouble(guardado)->arredonda(2).textoLocal(2, QLatin1Char(','), QLatin1Char('.')) != preco)
                    erros << QStringLiteral("copy of %1: item %2 stored at %3, not the origin's").arg(origem.numero).arg(linha).arg(guardado);
            }
            if (fap != conclusao.contains(QStringLiteral("registrado só na FAP")))
                erros << QStringLiteral("copy of %1: the follow-up sheet's line not told apart: %2").arg(origem.numero, conclusao);
        }
        return erros;
    }

    // The offer, its manual lines on charges of their own, exported and imported into the other
    // database (from the embedded database into the server, from the server into the embedded
    // database; within the embedded one when no server runs): each line keeps its charges, the
    // build-up sheet and every page's figure give it its stored price, and the import has nothing to
    // say of its prices.
    QStringList trocaEntreOsBancos(const std::string& backend)
    {
        QStringList erros;
        const std::string outro = backend == "sqlite" && teste::impedimento("postgres").vazio() ? "postgres" : "sqlite";
        const teste::BancoTeste destino(outro, true, QStringLiteral("troca"));
        QTemporaryDir pasta;
        const QString rota = QStringLiteral("%1 -> %2: ").arg(QString::fromStdString(backend), QString::fromStdString(outro));
        const troca::ResultadoExportacao e = troca::exporta(banco(), pasta.path(), numero.left(3));
        if (!e.ok())
            return {rota + e.falha->mensagem()};
        const troca::ResultadoImportacao r =
            troca::importa(destino.db(), pasta.path(), numero, [](const troca::Sobregravacao&) { return true; });
        if (r.situacao != troca::ResultadoImportacao::Situacao::Importada)
            return {rota + (r.falha ? r.falha->mensagem() : QStringLiteral("not imported"))};
        if (const std::optional<Mensagem> a = r.avisoPrecos())
            erros << rota + a->texto();
        const auto encargos = [&](const QSqlDatabase& d) {
            QStringList l;
            QSqlQuery q = db::exec(d,
                                   "SELECT LINHA_PROPOSTA, TIPO_SELECAO, ENCARGO_EMBALAGEM, ENCARGO_FRETE, ENCARGO_FINANCEIRO, "
                                   "ENCARGO_OUTROS, ENCARGO_COMISSAO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                                   "VERSAO_PROPOSTA = ? ORDER BY LINHA_PROPOSTA",
                                   {numero, versao});
            while (q.next()) {
                QStringList v{q.value(0).toString(), q.value(1).toString()};
                for (int i = 2; i < 7; ++i)
                    v << (q.isNull(i) ? QStringLiteral("-") : QString::number(q.value(i).toDouble(), 'g', 12));
                l << v.join(QLatin1Char(' '));
            }
            return l;
        };
        const QStringList aqui = encargos(banco()), la = encargos(destino.db());
        if (aqui != la)
            erros << rota + QStringLiteral("the lines' charges\n  %1\nbecame\n  %2").arg(aqui.join(QStringLiteral("; ")), la.join(QStringLiteral("; ")));
        if (std::none_of(aqui.begin(), aqui.end(), [](const QString& l) { return l.section(QLatin1Char(' '), 1, 1) == QLatin1String("S") && !l.endsWith(QLatin1String("- - - - -")); }))
            erros << rota + QStringLiteral("no manual line on charges of its own to carry");
        const std::vector<Referencia> origem = referencias(banco(), numero), importada = referencias(destino.db(), numero);
        for (size_t i = 0; i < importada.size(); ++i)
            if (importada[i].guardado != importada[i].total || i >= origem.size() || importada[i].total != origem[i].total)
                erros << rota + QStringLiteral("item %1: stored %2, worked out %3, here %4")
                                    .arg(importada[i].item)
                                    .arg(importada[i].guardado.texto(2), importada[i].total.texto(2),
                                         i < origem.size() ? origem[i].total.texto(2) : QString());
        precos::PlanilhaPrecos p = precos::montaPlanilha(destino.db(), kAdministrador, numero, versao);
        for (const int l : p.linhasComPrecoDiferente())
            erros << rota + QStringLiteral("item %1 stored at another price than its sheet's").arg(l);
        return erros;
    }

    // Every document of the proposal in the language `idioma`, laid out with the printer's measure
    // and written to PDF files in `pasta`.
    std::vector<Impresso> imprime(quint8 idioma, const QString& pasta)
    {
        const QSqlDatabase d = banco();
        const documentos::ChaveProposta chave{numero, versao};
        const relatorio::Medidor& medidor = impressao::medidorImpressao();
        const QDate hoje = relogio::hoje();
        const QString sufixo = QLatin1String(kIdiomas[idioma]);
        std::vector<Impresso> r;
        auto guarda = [&](const QString& nome, relatorio::Documento doc) {
            const QString pdf = QDir(pasta).filePath(nome + QLatin1Char('_') + sufixo + QStringLiteral(".pdf"));
            if (doc.vazio() || !impressao::salvaDocumentoPdf(pdf, doc))
                QTest::qFail(qPrintable(QStringLiteral("no PDF of ") + nome), __FILE__, __LINE__);
            r.push_back(impresso(nome, std::move(doc)));
        };
        imprimeFax(idioma, pasta, r);
        guarda(QStringLiteral("capa_fax"), documentos::capaFax(d, chave, idioma, hoje, &medidor));

        documentos::EntradaParte e;
        e.ctx = documentos::contextoDaProposta(d, chave, idioma, 1);
        e.ctx.partes = {true, true, true, true, true, true, true, true, true, true, true, true, true, true};
        e.pasta = sessao().Pasta_Rtf;
        e.hoje = hoje;
        guarda(QStringLiteral("comercial"),
               documentos::parteComercial(d, e, documentos::documentosComerciais(e.ctx.partes), &medidor));
        e.ctx.precoMotorSeparado = true;
        guarda(QStringLiteral("precos_motor"), documentos::parteComercial(d, e, {documentos::DocComercial::Precos}, &medidor));
        e.ctx.precoMotorSeparado = false;
        guarda(QStringLiteral("tecnica"),
               documentos::parteTecnica(d, e, documentos::documentosTecnicosDaVersao(d, chave, e.ctx.partes), &medidor));
        guarda(QStringLiteral("folhas"), documentos::compostoFolhas(d, e.ctx, &medidor));
        std::optional<documentos::DadosFap> fap = documentos::leDadosFap(d, chave);
        if (!fap) {
            QTest::qFail("no follow-up sheet", __FILE__, __LINE__);
            return r;
        }
        fap->idioma = idioma;
        const std::shared_ptr<const Dicionario> dic = Dicionario::le(d);
        guarda(QStringLiteral("fap"),
               documentos::montaFap(*fap, hoje, [dic, idioma](const QString& t) { return dic->traduz(t, idioma); }, &medidor));
        return r;
    }

    // The texts of the data sheet of line `item`: the sheets print by family (horizontal, vertical,
    // submersible, slurry, borehole), one page a line, then the one-page sheets of the manual lines.
    const QStringList* paginaDaFolha(const Impresso& folhas, int item)
    {
        if (ordemFolhas_.empty()) {
            const documentos::ContextoImpressao ctx = documentos::contextoDaProposta(banco(), {numero, versao}, 0, 1);
            for (const std::vector<int>* f : {&ctx.familias.horizontal, &ctx.familias.vertical, &ctx.familias.submersivel,
                                              &ctx.familias.polpa, &ctx.familias.submersa, &ctx.manuais})
                ordemFolhas_.insert(ordemFolhas_.end(), f->begin(), f->end());
        }
        if (ordemFolhas_.size() != folhas.paginas.size())
            return nullptr;
        const auto i = std::find(ordemFolhas_.begin(), ordemFolhas_.end(), item);
        return i == ordemFolhas_.end() ? nullptr : &folhas.paginas[size_t(i - ordemFolhas_.begin())];
    }

    // The laid-out page of the data sheets of line `item` (see paginaDaFolha).
    const relatorio::Pagina* paginaRelatorio(const Impresso& folhas, int item)
    {
        const QStringList* t = paginaDaFolha(folhas, item);
        return t ? &folhas.doc.paginas[size_t(t - folhas.paginas.data())] : nullptr;
    }

    // The figures of every line as every page prints them: each place of kLugares a line's page
    // has prints the figure the line stores, the same on the simplified proposal, the full data
    // sheet and the one-page sheet, in the page's language; a place a page has for a figure the line
    // stores is not left blank.
    QStringList confereFiguras(quint8 idioma, const std::vector<Impresso>& docs, std::map<QString, int>& lidas)
    {
        const QSqlDatabase d = banco();
        const std::shared_ptr<const Dicionario> dic = Dicionario::le(d);
        const auto tr = [&](const QString& t) { return dic->traduz(t, idioma); };
        const QString lingua = QLatin1String(kIdiomas[idioma]);
        // A stored number as the page's language writes it.
        const auto noIdioma = [idioma](QString t) {
            t = t.trimmed();
            if (idioma == 2)
                t.replace(QLatin1Char(','), QLatin1Char('.'));
            else
                t.replace(QLatin1Char('.'), QLatin1Char(','));
            return t;
        };
        const auto numeroGuardado = [&](const QVariant& v) {
            return v.isNull() ? QString() : noIdioma(QString::number(v.toDouble(), 'g', 15));
        };
        QStringList erros;
        const Impresso *fax = nullptr, *folhas = nullptr;
        for (const Impresso& i : docs) {
            if (i.nome == QLatin1String("fax"))
                fax = &i;
            if (i.nome == QLatin1String("folhas"))
                folhas = &i;
        }
        if (!fax || !folhas)
            return {QStringLiteral("no simplified proposal or data sheets")};
        documentos::PedidoFax todas;
        todas.chave = {numero, versao};
        const std::vector<int> itensDoFax = documentos::linhasDoFax(d, todas);

        QSqlQuery q = db::exec(d,
                               "SELECT LINHA_PROPOSTA, TIPO_DATASHEET, TIPO_SELECAO, MODELO, POTENCIA_ABSORVIDA_NOMINAL, "
                               "TEMPERATURA_OPERACAO, MOTOR_RECOMENDADO FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? AND "
                               "VERSAO_PROPOSTA = ? AND TIPO_DATASHEET <> 'P' ORDER BY LINHA_PROPOSTA",
                               {numero, versao});
        std::vector<QSqlRecord> linhas;
        while (q.next())
            linhas.push_back(q.record());
        q.finish();
        for (const QSqlRecord& l : linhas) {
            const int item = l.value(0).toInt();
            const QString letra = l.value(1).toString().trimmed(), modelo = l.value(3).toString();
            const QChar editor = manual::letraEditor(modelo, letra);
            const bool combustao = editor == QLatin1Char('E');
            const bool manual = l.value(2).toString() == QLatin1String("S");
            // The figures the line stores.
            std::map<Figura1, QString> figuras;
            if (!l.value(4).isNull())
                figuras[Figura1::Potencia] = noIdioma(QString::number(std::round(l.value(4).toDouble() * 100.0) / 100.0, 'f', 2));
            figuras[Figura1::Temperatura] = numeroGuardado(l.value(5));
            const auto acionador = db::first(d,
                                             "SELECT ACESSORIO_PARA_BOMBA, CA1, CA2, CA3, CA4, CA6, CA9 FROM ACESSORIO_LIN_PROPOSTA "
                                             "WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? AND "
                                             "ACESSORIO_PARA_BOMBA IN ('ACIONADOR', 'MOTOR') ORDER BY ACESSORIO_PARA_BOMBA",
                                             {numero, versao, item});
            QString potenciaAcionador;
            if (acionador) {
                const bool motor = acionador->value(0).toString() == QLatin1String("MOTOR");
                potenciaAcionador = acionador->value(motor ? 3 : (combustao ? 4 : 6)).toString().trimmed();
                if (combustao)
                    figuras[Figura1::Combustao] = (acionador->value(1).toString() + QLatin1Char(' ') + acionador->value(2).toString()).trimmed();
                if (acionador->value(5).toString() == QLatin1String("MOTOR CLIENTE"))
                    figuras[Figura1::Cliente] = tr(QStringLiteral("CLIENTE"));
            }
            figuras[Figura1::Acionador] = potenciaAcionador.isEmpty() ? numeroGuardado(l.value(6)) : noIdioma(potenciaAcionador);
            if (documentos::tabelaDaFamilia(editor.isNull() ? QChar() : editor) == QLatin1String("HORIZONTAL") &&
                editor != QLatin1Char('F')) {
                const QString codigo = db::scalar(d,
                                                  "SELECT VEDACAO_GAXETA_HOR FROM HORIZONTAL WHERE NUM_PROPOSTA = ? AND "
                                                  "VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                                                  {numero, versao, item})
                                           .toString();
                if (codigo == QLatin1String("G") || codigo == QLatin1String("M"))
                    figuras[Figura1::Vedacao] = tr(codigo == QLatin1String("G") ? QStringLiteral("Gaxeta") : QStringLiteral("Selo Mecânico"));
            }
            const QString onde = QStringLiteral("%1 item %2 (%3)").arg(lingua).arg(item).arg(modelo);

            // Each page of the line and its family.
            struct Pagina {
                char tipo;
                QChar familia;
                const relatorio::Pagina* folha = nullptr;
                std::vector<const curvas::CanvasGravador::Comando*> textos;
            };
            std::vector<Pagina> paginas;
            const auto noFax = std::find(itensDoFax.begin(), itensDoFax.end(), item);
            if (noFax != itensDoFax.end()) {
                // The page of the family row the line's editor stores: an engine-driven set's the
                // horizontal page, a drainage set's the submersible page.
                const QChar familia = combustao                    ? QLatin1Char('H')
                                      : editor == QLatin1Char('D') ? QLatin1Char('B')
                                                                   : (letra.isEmpty() ? QChar() : letra.at(0));
                Pagina p{'f', familia, nullptr, {}};
                for (const auto& c : fax->tela->pagina(int(noFax - itensDoFax.begin())).comandos())
                    if (c.tipo == curvas::CanvasGravador::Tipo::Texto)
                        p.textos.push_back(&c);
                paginas.push_back(p);
            }
            if (const relatorio::Pagina* f = paginaRelatorio(*folhas, item))
                paginas.push_back({manual ? 'm' : 'd', manual ? editor : (letra.isEmpty() ? QChar() : letra.at(0)), f, {}});
            else
                erros << onde + QStringLiteral(": no data sheet page");

            for (const Pagina& p : paginas)
                for (const LugarFigura& lugar : kLugares) {
                    if (lugar.pagina != p.tipo ||
                        (QLatin1String(lugar.familias) != QLatin1String("*") && !QString::fromLatin1(lugar.familias).contains(p.familia)))
                        continue;
                    const auto esperado = figuras.find(lugar.figura);
                    // The place as the page prints it: nothing when the page has no such place.
                    std::optional<QString> lido;
                    const QString local = QString::fromUtf8(lugar.onde);
                    if (p.folha) {
                        if (const relatorio::ItemPosto* i = p.folha->procura(local))
                            lido = i->texto.trimmed();
                    } else if (local.startsWith(QLatin1Char('@'))) {
                        // The first text of the row from that place on: a value stands clear of a long
                        // caption, further right.
                        const QStringList xy = local.mid(1).split(QLatin1Char(','));
                        const curvas::CanvasGravador::Comando* valor = nullptr;
                        for (const auto* c : p.textos)
                            if (c->ox1 >= xy[0].toInt() && c->oy1 == xy[1].toInt() && !c->texto.trimmed().isEmpty() &&
                                c->texto.trimmed() != QLatin1String(":") && (!valor || c->ox1 < valor->ox1))
                                valor = c;
                        if (valor)
                            lido = valor->texto.trimmed();
                    } else {
                        for (const auto* c : p.textos)
                            if (c->ox1 == 250 && c->texto == tr(local)) {
                                const curvas::CanvasGravador::Comando* valor = nullptr;
                                for (const auto* v : p.textos)
                                    if (v->oy1 == c->oy1 && v->ox1 >= 1130 && v->texto != QLatin1String(":") &&
                                        (!valor || v->ox1 < valor->ox1))
                                        valor = v;
                                lido = valor ? valor->texto.trimmed() : QString();
                            }
                    }
                    if (!lido || esperado == figuras.end())
                        continue;
                    const QString lugarTexto = QStringLiteral("%1 %2 %3").arg(onde, QChar(QLatin1Char(p.tipo)), local);
                    const QString& e = esperado->second;
                    if (e.isEmpty())
                        continue;
                    // A compact series prints no absorbed power; a page of a model that blanks a place.
                    if (lido->isEmpty()) {
                        if (!(lugar.figura == Figura1::Potencia && modelo.startsWith(QLatin1String("TORVEGOLT"))))
                            erros << QStringLiteral("%1: %2 blank, the line stores %3").arg(lugarTexto, QLatin1String(nomeFigura(lugar.figura)), e);
                        continue;
                    }
                    ++lidas[QStringLiteral("%1/%2").arg(QChar(QLatin1Char(p.tipo))).arg(QLatin1String(nomeFigura(lugar.figura)))];
                    const bool igual = lugar.figura == Figura1::Vedacao || lugar.figura == Figura1::Cliente
                                           ? lido->startsWith(e, Qt::CaseInsensitive)
                                       : lugar.figura == Figura1::Combustao
                                           ? (*lido == e || e.endsWith(QLatin1Char(' ') + *lido)) // the model in a place of its own
                                           : (*lido == e || lido->startsWith(e + QLatin1Char(' ')) ||
                                              lido->contains(QLatin1Char('/') + e + QLatin1Char(' ')));
                    if (!igual)
                        erros << QStringLiteral("%1: %2 prints \"%3\", the line stores %4")
                                     .arg(lugarTexto, QLatin1String(nomeFigura(lugar.figura)), *lido, e);
                }
        }
        return erros;
    }

    // What is wrong with the printed documents of one language against the stored rows.
    QStringList confere(quint8 idioma, const std::vector<Impresso>& docs, const std::vector<Referencia>& refs)
    {
        const QSqlDatabase d = banco();
        const std::shared_ptr<const Dicionario> dic = Dicionario::le(d);
        const auto tr = [&](const QString& t) { return dic->traduz(t, idioma); };
        const QString lingua = QLatin1String(kIdiomas[idioma]);
        QStringList erros;
        // The motor each line's simplified proposal prints apart, by item.
        std::map<int, Decimal> motoresNoFax;
        const documentos::Formato formato = documentos::Formato::doIdioma(
            idioma, db::scalar(d, "SELECT MOEDA FROM PROPOSTA WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?", {numero, versao})
                        .toString());
        auto ref = [&](int item) -> const Referencia* {
            for (const Referencia& r : refs)
                if (r.item == item)
                    return &r;
            return nullptr;
        };
        // A printed amount against the figure worked out here, to the cent.
        auto confereValor = [&](const QString& onde, const std::optional<QString>& impresso, std::optional<Decimal> esperado) {
            if (!impresso && !esperado)
                return std::optional<Decimal>{};
            if (!impresso || !esperado) {
                erros << QStringLiteral("%1: printed %2, worked out %3")
                             .arg(onde, impresso.value_or(QStringLiteral("nothing")),
                                  esperado ? esperado->texto(2) : QStringLiteral("nothing"));
                return std::optional<Decimal>{};
            }
            ++comparados;
            const std::optional<Decimal> v = dinheiro(*impresso, idioma);
            const Decimal folga = Decimal::deMicros(5000);
            if (!v || *v - *esperado > folga || *esperado - *v > folga)
                erros << QStringLiteral("%1: printed %2, worked out %3").arg(onde, *impresso, esperado->texto(2));
            return v;
        };
        // The names a text of scope lists, one by one.
        auto nomeado = [](const QStringList& entradas, const QString& nome) {
            for (const QString& e : entradas)
                if (e.trimmed().compare(nome, Qt::CaseInsensitive) == 0 ||
                    e.trimmed().startsWith(nome + QLatin1Char(' '), Qt::CaseInsensitive) ||
                    e.trimmed().startsWith(nome + QLatin1Char(':'), Qt::CaseInsensitive))
                    return true;
            return false;
        };
        auto nomeDe = [&](const Linha& x) {
            return Capitaliza(tr(x.descricao.trimmed().isEmpty() ? documentos::nomeDoTipo(x.tipo) : x.descricao));
        };

        documentos::PedidoFax todas;
        todas.chave = {numero, versao};
        const std::vector<int> itensDoFax = documentos::linhasDoFax(d, todas);
        for (const Impresso& i : docs)
            for (size_t p = 0; p < i.paginas.size(); ++p)
                for (const QString& t : i.paginas[p])
                    if (negativo(t))
                        erros << QStringLiteral("%1_%2 p%3: a price below zero: %4").arg(i.nome, lingua).arg(p + 1).arg(t);

        // No caption runs into its value, measured as the page prints.
        for (const Impresso& i : docs)
            for (size_t p = 0; p < i.doc.paginas.size(); ++p)
                for (const QString& f : teste::textosQueInvadem(i.doc.paginas[p], impressao::medidorImpressao()))
                    erros << QStringLiteral("%1_%2 p%3: %4").arg(i.nome, lingua).arg(p + 1).arg(f);
        for (const Impresso& i : docs) {
            const QString nome = i.nome + QLatin1Char('_') + lingua;
            // The simplified proposal: one page per line it prints.
            if (i.tela) {
                const bool aparte = i.nome == QLatin1String("fax_aparte");
                const std::vector<int>& itens = i.itens;
                if (int(itens.size()) != i.tela->paginas()) {
                    erros << QStringLiteral("%1: %2 pages for %3 lines").arg(nome).arg(i.tela->paginas()).arg(itens.size());
                    continue;
                }
                for (int pg = 0; pg < i.tela->paginas(); ++pg) {
                    const Referencia* r = ref(itens[size_t(pg)]);
                    if (!r) {
                        erros << QStringLiteral("%1: item %2 printed, not stored").arg(nome).arg(itens[size_t(pg)]);
                        continue;
                    }
                    const QString onde = QStringLiteral("%1 item %2").arg(nome).arg(r->item);
                    std::vector<const curvas::CanvasGravador::Comando*> textos;
                    for (const auto& c : i.tela->pagina(pg).comandos())
                        if (c.tipo == curvas::CanvasGravador::Tipo::Texto)
                            textos.push_back(&c);
                    auto depoisDe = [&](const char* legenda) -> std::optional<QString> {
                        const QString t = tr(QString::fromUtf8(legenda));
                        for (size_t k = 0; k + 1 < textos.size(); ++k)
                            if (textos[k]->texto == t)
                                return textos[k + 1]->texto;
                        return std::nullopt;
                    };
                    const Decimal n = Decimal::deInteiro(r->bombas);
                    const Decimal aparteDoConjunto = r->supervisao + (aparte ? r->testes : Decimal{});
                    Decimal unitario = r->porBomba - aparteDoConjunto / n;
                    const bool separa = !(unitario < Decimal{});
                    if (!separa)
                        unitario = r->porBomba;
                    const Decimal motor = motorPorConjunto(*r, unitario);
                    const auto u = confereValor(onde + QStringLiteral(" set price"), depoisDe(documentos::fax::legendaPrecoUnitario(r->familia)),
                                                unitario);
                    // What the line holds: its pumps, or the one set of parts of a spare-parts line.
                    const bool pecasDaLinha = r->familia == QLatin1String("P");
                    const QString quantidade = pecasDaLinha ? tr(QStringLiteral("1 jogo")) : QString::number(r->bombas);
                    if (depoisDe("Quantidade:") != quantidade)
                        erros << QStringLiteral("%1: quantity %2, the line holds %3")
                                     .arg(onde, depoisDe("Quantidade:").value_or(QStringLiteral("nothing")), quantidade);
                    // A spare-parts line's page prints its own price, once.
                    if (pecasDaLinha) {
                        QStringList precos;
                        for (const auto* c : textos)
                            if (dinheiro(c->texto, idioma))
                                precos << c->texto;
                        if (precos.size() != 1)
                            erros << QStringLiteral("%1: prices %2, its own once").arg(onde, precos.join(QStringLiteral(", ")));
                    }
                    // A motor apart by the one rule of every page: never a "ZOQ" line's.
                    if (const auto m = confereValor(onde + QStringLiteral(" motor"), depoisDe("Preço do Motor por Conjunto"),
                                                    aparte && precos::modeloComMotorAparte(r->modelo) && !motor.ehZero()
                                                        ? std::optional(motor)
                                                        : std::nullopt))
                        motoresNoFax[r->item] = *m;
                    const auto te = confereValor(onde + QStringLiteral(" tests"), depoisDe("Preço dos Testes (total do item)"),
                                                 aparte && separa && !r->testes.ehZero() ? std::optional(r->testes) : std::nullopt);
                    const auto su = confereValor(onde + QStringLiteral(" supervision"),
                                                 depoisDe("Preço de Sup. de Montagem (total do item)"),
                                                 separa && !r->supervisao.ehZero() ? std::optional(r->supervisao) : std::nullopt);
                    // A pump line's spare parts (a spare-parts line names the pump line it serves).
                    const Referencia* pecas = !pecasDaLinha && r->vinculo ? ref(r->vinculo) : nullptr;
                    if (pecas && pecas->familia != QLatin1String("P"))
                        pecas = nullptr;
                    confereValor(onde + QStringLiteral(" spare parts"), depoisDe("Preço de Sobressalentes"),
                                 pecas ? std::optional(pecas->total) : std::nullopt);
                    // The set price times the pumps and the prices split off it, as printed, make the
                    // line's total to the cent, or the page says under the set price the sum they make.
                    QString nota;
                    for (const auto* c : textos)
                        if (c->texto.startsWith(tr(QStringLiteral("Arredondado ao centavo:"))))
                            nota = c->texto;
                    if (u) {
                        const Decimal soma = *u * n + te.value_or(Decimal{}) + su.value_or(Decimal{});
                        const Decimal total = r->total.arredonda(2);
                        QString conta = QString::number(r->bombas) + QStringLiteral(" x ") + formato.dinheiro(*u);
                        for (const auto& a : {te, su})
                            if (a)
                                conta += QStringLiteral(" + ") + formato.dinheiro(*a);
                        const QString esperada = soma == total ? QString()
                                                               : tr(QStringLiteral("Arredondado ao centavo:")) + QLatin1Char(' ') +
                                                                     conta + QStringLiteral(" = ") + formato.dinheiro(soma) +
                                                                     QStringLiteral("; ") + tr(QStringLiteral("total do item")) +
                                                                     QLatin1Char(' ') + formato.dinheiro(total) + QLatin1Char('.');
                        if (nota != esperada)
                            erros << QStringLiteral("%1: the split adds up to %2, the line's total is %3; the page says \"%4\"")
                                         .arg(onde, soma.texto(2), total.texto(2), nota);
                    }
                    // The figures the line's editor took print as typed, in the unit typed (the
                    // proposal's, "cv"), as on the line's one-page sheet.
                    if (const auto l = letrasManuais_.find(r->item); l != letrasManuais_.end())
                        for (const Figura& f : kFiguras)
                            if (QLatin1Char(f.letra) == l->second) {
                                QString esperado = QString::fromUtf8(f.valor);
                                if (idioma == 2)
                                    esperado.replace(QLatin1Char(','), QLatin1Char('.'));
                                bool achado = false;
                                for (size_t k = 0; k < textos.size() && !achado; ++k) {
                                    if (f.fax && textos[k]->texto != tr(QString::fromUtf8(f.fax)))
                                        continue;
                                    // The value after the caption and its ":", or a line of its own.
                                    for (size_t v = f.fax ? k + 1 : k; v < textos.size() && v <= k + 2; ++v) {
                                        const QString t = textos[v]->texto.trimmed();
                                        achado = achado || t == esperado || t.startsWith(esperado + QStringLiteral(" cv"));
                                    }
                                }
                                if (!achado)
                                    erros << QStringLiteral("%1: %2 does not print %3").arg(onde, QString::fromUtf8(f.fax ? f.fax : "the driver"), esperado);
                            }
                    // The materials: a value under every caption, each one the line's data sheet prints too.
                    if (r->tipoSelecao == QLatin1String("A") && i.nome == QLatin1String("fax")) {
                        const QStringList* folha = nullptr;
                        for (const Impresso& f : docs)
                            if (f.nome == QLatin1String("folhas"))
                                folha = paginaDaFolha(f, r->item);
                        int legendas = 0;
                        QStringList valores;
                        for (const auto* c : textos)
                            if (c->oy1 >= 4800 && c->oy1 < 5300) {
                                legendas += c->ox1 == 250 ? 1 : 0;
                                // The value after the colon (at 1130, or further right after a long
                                // caption), left of the charts.
                                const QString t = c->texto.trimmed();
                                if (c->ox1 >= 1130 && c->ox1 < 2000 && !t.isEmpty() && t != QLatin1String(":"))
                                    valores << t;
                            }
                        if (valores.size() != legendas)
                            erros << QStringLiteral("%1: %2 material captions, values %3").arg(onde).arg(legendas).arg(valores.join(QStringLiteral(", ")));
                        for (const QString& v : valores)
                            if (folha && !folha->contains(v))
                                erros << QStringLiteral("%1: the material %2 is not on the line's data sheet").arg(onde, v);
                    }
                    // Every row the price sheet shows is named in the scope of supply.
                    int yPrecos = std::numeric_limits<int>::max();
                    for (const auto* c : textos)
                        if (c->texto == tr(QString::fromUtf8(documentos::fax::legendaPrecoUnitario(r->familia))))
                            yPrecos = c->oy1;
                    QStringList escopo;
                    for (const auto* c : textos)
                        if (c->ox1 == 250 && c->oy1 >= 5475 && c->oy1 < yPrecos) {
                            // A line the list goes on from ends with its comma.
                            QString linha = c->texto;
                            if (linha.endsWith(QLatin1Char(',')))
                                linha.chop(1);
                            escopo << linha.split(QStringLiteral(", "));
                        }
                    if (pecas && !nomeado(escopo, tr(QStringLiteral("Sobressalentes"))))
                        erros << QStringLiteral("%1: the spare parts not named in the scope").arg(onde);
                    for (const Linha& x : r->contadas)
                        if (++nomes; !nomeado(escopo, nomeDe(x)))
                            erros << QStringLiteral("%1: %2 (%3) not named in the scope \"%4\"")
                                         .arg(onde, nomeDe(x), x.tipo, escopo.join(QStringLiteral(", ")));
                    // What the client supplies is in no scope of the maker's: named his ("Manômetro -
                    // CLIENTE"), or in a field of its own.
                    const QString dele = QStringLiteral(" - ") + tr(QStringLiteral("CLIENTE"));
                    for (const Linha& x : r->doCliente) {
                        ++nomes;
                        for (const QString& e : escopo)
                            if (nomeado({e}, nomeDe(x)) && !e.trimmed().endsWith(dele))
                                erros << QStringLiteral("%1: %2 (%3), the client's, named in the maker's scope \"%4\"")
                                             .arg(onde, nomeDe(x), x.tipo, escopo.join(QStringLiteral(", ")));
                    }
                }
                continue;
            }
            // The price sheet, with and without the motor apart.
            const bool motorAparte = i.nome == QLatin1String("precos_motor");
            Decimal basico;
            for (const relatorio::Pagina& pg : i.doc.paginas) {
                if (pg.relatorio == QLatin1String("Precos")) {
                    const Referencia* r = nullptr;
                    const relatorio::ItemPosto *totalDaLinha = nullptr, *motorDaLinha = nullptr;
                    for (const relatorio::ItemPosto& it : pg.itens) {
                        // The rounding of a set row stands right under that row, above its motor row.
                        if (it.nome == QLatin1String("qrlTotal")) {
                            // A new line: the motor row seen so far was the line's above.
                            totalDaLinha = &it;
                            motorDaLinha = nullptr;
                        }
                        else if (it.nome == QLatin1String("qrlMotorTotal"))
                            motorDaLinha = &it;
                        else if (it.nome == QLatin1String("qrlArredondamento") && !it.texto.isEmpty() && totalDaLinha &&
                                 (it.y < totalDaLinha->y + totalDaLinha->altura ||
                                  (motorDaLinha && !motorDaLinha->texto.isEmpty() && motorDaLinha->y < it.y + it.altura)))
                            erros << QStringLiteral("%1: \"%2\" not between its set row and its motor row").arg(nome, it.texto);
                        if (it.nome == QLatin1String("qrlItem")) {
                            r = ref(it.texto.toInt());
                            if (!r)
                                erros << QStringLiteral("%1: item %2 printed, not stored").arg(nome, it.texto);
                        }
                        if (!r)
                            continue;
                        const QString onde = QStringLiteral("%1 price sheet item %2").arg(nome).arg(r->item);
                        const Decimal n = Decimal::deInteiro(r->bombas);
                        Decimal m;
                        const bool comMotor = motorAparte && r->acionador && r->acionador->ca6 != QLatin1String("MOTOR CLIENTE") &&
                                              r->modelo != QLatin1String("ZOQ") && !r->motor.ehZero();
                        if (comMotor) {
                            m = motorPorConjunto(*r, r->porBomba) * n;
                            if (r->total < m)
                                m = r->total;
                        }
                        if (it.nome == QLatin1String("qrlUnitario"))
                            confereValor(onde + QStringLiteral(" unit"), it.texto, (r->total - m) / n);
                        else if (it.nome == QLatin1String("qrlTotal")) {
                            confereValor(onde + QStringLiteral(" total"), it.texto, r->total - m);
                            basico += r->total;
                        } else if (it.nome == QLatin1String("qrlMotorUnitario")) {
                            const auto impresso =
                                confereValor(onde + QStringLiteral(" motor unit"), it.texto.isEmpty() ? std::nullopt : std::optional(it.texto),
                                             comMotor ? std::optional(m / n) : std::nullopt);
                            // One motor, one price: the simplified proposal's.
                            const auto noFax = motoresNoFax.find(r->item);
                            if (impresso && noFax != motoresNoFax.end() && *impresso != noFax->second)
                                erros << QStringLiteral("%1: motor %2 here, %3 on the simplified proposal")
                                             .arg(onde, impresso->texto(2), noFax->second.texto(2));
                        } else if (it.nome == QLatin1String("qrlArredondamento")) {
                            // The unit price as printed times the pumps is the total, or the page says
                            // what it was rounded from.
                            const Decimal t = r->total - m, unitario = (t / n).arredonda(2);
                            const QString esperado = unitario * n == t.arredonda(2)
                                                         ? QString()
                                                         : tr(QStringLiteral("Total arredondado de")) + QLatin1Char(' ') +
                                                               formato.dinheiro(unitario * n);
                            if (it.texto != esperado)
                                erros << QStringLiteral("%1: rounding \"%2\", worked out \"%3\"").arg(onde, it.texto, esperado);
                        }
                        else if (it.nome == QLatin1String("qrlMotorTotal"))
                            confereValor(onde + QStringLiteral(" motor total"),
                                         it.texto.isEmpty() ? std::nullopt : std::optional(it.texto),
                                         comMotor ? std::optional(m) : std::nullopt);
                    }
                    if (const auto* t = pg.procura(QStringLiteral("qrlBasico"))) {
                        const Decimal basicas = soma(refs, true, false), alternativas = soma(refs, false, false);
                        confereValor(nome + QStringLiteral(" price sheet basic total"), t->texto, basicas);
                        confereValor(nome + QStringLiteral(" price sheet alternatives total"),
                                     pg.texto(QStringLiteral("qrlAlternativas")), alternativas);
                        confereValor(nome + QStringLiteral(" price sheet total"), pg.texto(QStringLiteral("qrlTotalGeral")),
                                     basicas + alternativas);
                    }
                }
            }
            // The follow-up sheet's totals; the one-page sheets' prices.
            for (size_t pg = 0; pg < i.paginas.size(); ++pg) {
                const QStringList& t = i.paginas[pg];
                const auto depoisDe = [&](const char* legenda, int vez = 0) -> std::optional<QString> {
                    const QString l = tr(QString::fromUtf8(legenda));
                    for (qsizetype k = 0; k + 1 < t.size(); ++k)
                        if (t[k] == l && vez-- == 0)
                            return t[k + 1];
                    return std::nullopt;
                };
                if (i.nome == QLatin1String("fap")) {
                    for (const bool basicas : {true, false}) {
                        const int vez = basicas ? 0 : 1;
                        const QString onde = nome + (basicas ? QStringLiteral(" basic") : QStringLiteral(" alternative"));
                        confereValor(onde + QStringLiteral(" pumps"), depoisDe("Valor Bomba+Acessórios:", vez),
                                     soma(refs, basicas, false));
                        confereValor(onde + QStringLiteral(" spare parts"), depoisDe("Valor Sobressalentes:", vez),
                                     soma(refs, basicas, true));
                        confereValor(onde + QStringLiteral(" total"), depoisDe("Valor Total:", vez),
                                     soma(refs, basicas, false) + soma(refs, basicas, true));
                    }
                }
                // The spare-parts list: each part's price with every charge, and the line's total.
                if (i.nome == QLatin1String("tecnica") && t.value(0) == tr(QStringLiteral("Relação de Peças Sobressalentes"))) {
                    const int item = t.value(t.indexOf(tr(QStringLiteral("Item:"))) + 1).toInt();
                    const Referencia* r = ref(item);
                    if (!r) {
                        erros << QStringLiteral("%1 p%2: no line %3").arg(nome).arg(pg + 1).arg(item);
                        continue;
                    }
                    const Encargos enc = encargos(d, numero);
                    QSqlQuery q = db::exec(d,
                                           "SELECT QUANTIDADE, DESCRICAO, VALOR_UNITARIO, FATOR, PERC_DESCONTO FROM "
                                           "SOBRESSALENTES WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                                           {numero, versao, item});
                    while (q.next()) {
                        const qsizetype k = t.indexOf(tr(q.value(1).toString()));
                        const QString onde = QStringLiteral("%1 spare part %2").arg(nome, q.value(1).toString());
                        if (k < 1) {
                            erros << onde + QStringLiteral(": not listed");
                            continue;
                        }
                        const Decimal unitario = valor(q.value(2)) * valor(q.value(3)) * (Decimal{1} - valor(q.value(4))) * enc.todos;
                        // The list prints its amounts without the currency; a part's total is its
                        // quantity times its unit price as printed, to the cent.
                        const QString moeda = QStringLiteral("R$ ");
                        const auto u = confereValor(onde + QStringLiteral(" unit"), moeda + t.value(k + 2), unitario);
                        const auto total = confereValor(onde + QStringLiteral(" total"), moeda + t.value(k + 3),
                                                        unitario.arredonda(2) * valor(q.value(0)));
                        if (u && total && *u * valor(q.value(0)) != *total)
                            erros << QStringLiteral("%1: %2 x %3 printed as %4").arg(onde, q.value(0).toString(), t.value(k + 2), t.value(k + 3));
                    }
                    confereValor(nome + QStringLiteral(" spare parts total"),
                                 QStringLiteral("R$ ") + depoisDe("Total =>").value_or(QString()), r->total);
                }
                if (i.nome == QLatin1String("folhas")) {
                    int item = 0;
                    for (const Referencia& x : refs)
                        if (paginaDaFolha(i, x.item) == &t)
                            item = x.item;
                    const Referencia* r = ref(item);
                    if (!r) {
                        erros << QStringLiteral("%1 p%2: no line %3").arg(nome).arg(pg + 1).arg(item);
                        continue;
                    }
                    // The figures the line's editor took, as its simplified proposal prints them.
                    if (const auto l = letrasManuais_.find(item); l != letrasManuais_.end())
                        for (const Figura& f : kFiguras)
                            if (QLatin1Char(f.letra) == l->second) {
                                QString esperado = QString::fromUtf8(f.valor);
                                if (idioma == 2)
                                    esperado.replace(QLatin1Char(','), QLatin1Char('.'));
                                const auto v = depoisDe(f.folha);
                                if (!v || v->trimmed() != esperado)
                                    erros << QStringLiteral("%1 p%2 item %3: %4 prints %5, typed %6")
                                                 .arg(nome).arg(pg + 1).arg(item)
                                                 .arg(QString::fromUtf8(f.folha), v.value_or(QStringLiteral("nothing")), esperado);
                            }
                    // Every row a one-page sheet's price holds is named on it (and every row of a line
                    // the simplified proposal does not print on its sheet): by its description or its
                    // kind (the pump by the sheet itself), as the Portuguese sheet names it; the sheet
                    // in another language keeps every scope line of the Portuguese one (its own words
                    // for a kind, "Coupling:" or "Clip", are translations of the sheet's captions).
                    const bool folhaManual = r->tipoSelecao == QLatin1String("S");
                    if (folhaManual)
                        if (const relatorio::Pagina* pagina = paginaRelatorio(i, item)) {
                            int linhasEscopo = 0;
                            for (const relatorio::ItemPosto& e : pagina->itens)
                                linhasEscopo += e.nome.startsWith(QLatin1String("qrlAce")) && !e.texto.trimmed().isEmpty() ? 1 : 0;
                            if (idioma == 0)
                                linhasEscopo_[item] = linhasEscopo;
                            else if (linhasEscopo != linhasEscopo_[item])
                                erros << QStringLiteral("%1 p%2 item %3: %4 scope lines, %5 in Portuguese")
                                             .arg(nome).arg(pg + 1).arg(item).arg(linhasEscopo).arg(linhasEscopo_[item]);
                        }
                    if ((folhaManual && idioma == 0) ||
                        std::find(itensDoFax.begin(), itensDoFax.end(), item) == itensDoFax.end())
                        for (const Linha& x : r->contadas) {
                            ++nomes;
                            const QString descricao = nomeDe(x), tipo = Capitaliza(tr(documentos::nomeDoTipo(x.tipo)));
                            // By its name, or by the first word of its kind's name as the sheet's
                            // caption of its line ("Luva: ...", "Pintura da Bomba: Especial").
                            const QString d = semAcentos(descricao), k = semAcentos(tipo);
                            const QString palavra = k.section(QLatin1Char(' '), 0, 0);
                            const bool achado = std::any_of(t.begin(), t.end(), [&](const QString& texto) {
                                const QString e = semAcentos(texto).trimmed();
                                return e.contains(d) || e.contains(k) || (!e.isEmpty() && d.startsWith(e)) ||
                                       (palavra.size() >= 4 &&
                                        (e.startsWith(palavra + QLatin1Char(':')) || e.startsWith(palavra + QLatin1Char(' '))));
                            });
                            if (!achado && x.tipo != QLatin1String("BOMBA"))
                                erros << QStringLiteral("%1 p%2 item %3: %4 (%5) not named").arg(nome).arg(pg + 1).arg(item).arg(descricao, x.tipo);
                        }
                    const auto unitario = depoisDe("Preço Unitário:");
                    if (!unitario)
                        continue;
                    const QString onde = QStringLiteral("%1 one-page sheet item %2").arg(nome).arg(item);
                    const auto u = confereValor(onde + QStringLiteral(" unit"), unitario, r->porBomba);
                    const auto total = confereValor(onde + QStringLiteral(" total"), depoisDe("Preço Total:"), r->total);
                    // The unit price as printed times the pumps is the printed total, or the sheet
                    // says what the total was rounded from.
                    if (u && total) {
                        const Decimal produto = *u * Decimal::deInteiro(r->bombas);
                        const QString nota = tr(QStringLiteral("Total arredondado de")) + QLatin1Char(' ') + formato.dinheiro(produto);
                        if (produto != *total && !t.contains(nota))
                            erros << QStringLiteral("%1: %2 x %3 is not %4, and the sheet does not say \"%5\"")
                                         .arg(onde)
                                         .arg(r->bombas)
                                         .arg(*unitario, depoisDe("Preço Total:").value_or(QString()), nota);
                    }
                }
            }
        }
        return erros;
    }

    // A priced row of the pages that offer "Cliente" or "Não incluso" turned over on them and
    // the line saved: the save names the price it dropped; the row stays without a price (the
    // client's) or goes (not included); the build-up sheet neither lists it nor asks a price for it,
    // and the line's price is its rows'. The data sheet says whose the gauge is; every page printed
    // afterwards is checked not to list the client's rows in the maker's scope (confere).
    void entregaAoCliente()
    {
        const QSqlDatabase d = banco();
        struct Entrega {
            int item;
            const char* chave; // the row turned over
            bool fica;         // it stays, the client's
        };
        std::vector<std::pair<Entrega, escopo::Gravacao>> feitas;
        const auto precoNaPlanilha = [&](int item, const char* chave) {
            const precos::PlanilhaPrecos p = precos::montaPlanilha(d, kAdministrador, numero, versao);
            const int f = p.folhaDaLinha(item);
            for (const precos::ItemPreco& i : f >= 0 ? p.folhas[size_t(f)].itens : std::vector<precos::ItemPreco>{})
                if (i.chave == QLatin1String(chave))
                    return i.preco;
            return Decimal{};
        };
        // The borehole line first takes a supply of its page, priced on the sheet as a user prices it.
        {
            escopo::submersa::EstadoSubmersa e = escopo::submersa::carregaLinha(d, kAdministrador, numero, versao, 5).estado;
            e.emenda.incluso = true;
            escopo::submersa::aplica(d, e, escopo::submersa::Mudanca::Emenda);
            e.emenda.quantidade = QStringLiteral("1");
            e.emenda.tipo = QStringLiteral("TERMOCONTRÁTIL");
            escopo::submersa::grava(d, kAdministrador, e);
            precos::PlanilhaPrecos p = precos::montaPlanilha(d, kAdministrador, numero, versao);
            const int f = p.folhaDaLinha(5);
            QVERIFY(f >= 0);
            for (int i = 0; i < int(p.folhas[size_t(f)].itens.size()); ++i)
                if (p.folhas[size_t(f)].itens[size_t(i)].chave == QLatin1String("EMENDA")) {
                    QVERIFY(!precos::editaCelula(p, f, i, 2, QStringLiteral("160,00")));
                }
            QVERIFY(precos::gravaPlanilha(d, kAdministrador, p));
        }
        // (The submersible line keeps what its manual editor wrote; its page's supplies are turned
        // over in the core tests.)
        const Entrega entregas[] = {{1, "MANOMETRO", true}, {2, "LUVA ELASTICA", true}, {3, "LUVA ELASTICA", true},
                                    {5, "EMENDA", false},   {7, "ACIONADOR", true}};
        for (const Entrega& e : entregas) {
            const QString onde = QStringLiteral("item %1 %2").arg(e.item).arg(QLatin1String(e.chave));
            // A price typed on the build-up sheet for the row, as a user types it.
            {
                precos::PlanilhaPrecos p = precos::montaPlanilha(d, kAdministrador, numero, versao);
                const int f = p.folhaDaLinha(e.item);
                QVERIFY(f >= 0);
                for (int i = 0; i < int(p.folhas[size_t(f)].itens.size()); ++i)
                    if (p.folhas[size_t(f)].itens[size_t(i)].chave == QLatin1String(e.chave)) {
                        QVERIFY(!precos::editaCelula(p, f, i, 2, QStringLiteral("1.234,56")));
                    }
                QVERIFY(precos::gravaPlanilha(d, kAdministrador, p));
            }
            QVERIFY2(precoNaPlanilha(e.item, e.chave) == Decimal::deMicros(1'234'560'000), qPrintable(onde + QStringLiteral(": no price typed")));
            escopo::Gravacao g;
            if (e.item == 1) {
                escopo::EstadoEscopo x = escopo::carregaLinha(d, kAdministrador, numero, versao, 1).estado;
                x.p2.manometro = escopo::FornecInstrumento::Cliente;
                g = escopo::grava(d, kAdministrador, x);
            } else if (e.item == 2) {
                escopo::EstadoEscopo x = escopo::carregaLinha(d, kAdministrador, numero, versao, 2).estado;
                x.p1.fornecLuva = escopo::FornecLuva::LuvaCliente;
                escopo::aplica(d, x, escopo::Mudanca::FornecLuva);
                g = escopo::grava(d, kAdministrador, x);
            } else if (e.item == 3) {
                escopo::vertical::EstadoVertical x = escopo::vertical::carregaLinha(d, kAdministrador, numero, versao, 3).estado;
                x.t2.luva = escopo::vertical::Fornec::Cliente;
                escopo::vertical::aplica(d, x, escopo::vertical::Mudanca::FornecLuva);
                g = escopo::vertical::grava(d, kAdministrador, x);
            } else if (e.item == 5) {
                escopo::submersa::EstadoSubmersa x = escopo::submersa::carregaLinha(d, kAdministrador, numero, versao, 5).estado;
                x.emenda.incluso = false;
                escopo::submersa::aplica(d, x, escopo::submersa::Mudanca::Emenda);
                g = escopo::submersa::grava(d, kAdministrador, x);
            } else {
                escopo::polpa::EstadoPolpa x = escopo::polpa::carregaLinha(d, kAdministrador, numero, versao, 7).estado;
                x.p1.fornecimento = escopo::polpa::Fornecimento::MotorCliente;
                escopo::polpa::aplica(d, x, escopo::polpa::Mudanca::Fornecimento);
                g = escopo::polpa::grava(d, kAdministrador, x);
            }
            QVERIFY2(std::any_of(g.trocas.linhas.begin(), g.trocas.linhas.end(),
                                 [](const escopo::LinhaTrocada& t) {
                                     return t.precoAntes == Decimal::deMicros(1'234'560'000) && t.totalDepois.ehZero();
                                 }),
                     qPrintable(onde + QStringLiteral(": the save did not name the price typed it dropped")));
            QVERIFY2(!g.avisoTrocas.vazia(), qPrintable(onde));
            const auto guardada = db::first(d,
                                            "SELECT VALOR_UNITARIO, CA1, CA6 FROM ACESSORIO_LIN_PROPOSTA WHERE NUM_PROPOSTA = ? "
                                            "AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ? AND ACESSORIO_PARA_BOMBA = ?",
                                            {numero, versao, e.item, QLatin1String(e.chave)});
            QVERIFY2(guardada.has_value() == e.fica, qPrintable(onde));
            if (guardada) {
                QVERIFY2(guardada->value(0).isNull(), qPrintable(onde + QStringLiteral(": the client's row holds a price")));
            }
            // The build-up sheet: not listed, nothing asked for it; the line's price is its rows'.
            const precos::PlanilhaPrecos p = precos::montaPlanilha(d, kAdministrador, numero, versao);
            const int f = p.folhaDaLinha(e.item);
            QVERIFY(f >= 0);
            for (const precos::ItemPreco& i : p.folhas[size_t(f)].itens)
                QVERIFY2(i.chave != QLatin1String(e.chave), qPrintable(onde + QStringLiteral(": on the build-up sheet")));
            QVERIFY2(p.linhasComPrecoDiferente().empty(), qPrintable(onde));
            feitas.push_back({e, g});
        }
        // The data sheet names the gauge the client's.
        const documentos::ContextoImpressao c = documentos::contextoDoItem(d, {numero, versao}, 1, 0, 1);
        const relatorio::Documento folha = documentos::folhasDeDados(d, c);
        QVERIFY(!folha.paginas.empty());
        QCOMPARE(folha.paginas.front().texto(QStringLiteral("valManometro")), QStringLiteral("CLIENTE"));
    }

    void constroi()
    {
        const QSqlDatabase d = banco();
        sessao().Pasta_Rtf = db::scalar(d, "SELECT MIN(PASTA_RTF) FROM INSTALACAO").toString();
        propostas::Consulta c = teste::consultaNova();
        c.quantidadeItens = QString::number(kItemSobressalentes);
        numero = propostas::registraConsulta(d, c);
        QVERIFY(!numero.isEmpty());
        for (const LinhaDaSelecao& l : kLinhas) {
            gravaDaSelecao(l);
            if (QTest::currentTestFailed())
                return;
        }
        escopos();
        if (QTest::currentTestFailed())
            return;
        // Each manual line priced on its editor: every row in use at a price of its own (the
        // horizontal line's packing too), the horizontal, submersible and borehole lines with 8 % of
        // charges of their own and no financial charge, a rounding value in cents.
        totaisDosEditores_.clear();
        // A line of each manual editor, and of both engine-driven series (the one catalogued "E" and
        // the one catalogued as a horizontal pump).
        const std::vector<teste::EditorDaLinha> editores{{QLatin1Char('H'), {}},
                                                         {QLatin1Char('E'), QStringLiteral("OXRADIESEL")},
                                                         {QLatin1Char('E'), QStringLiteral("OXRAPOLDEN")},
                                                         {QLatin1Char('F'), {}},
                                                         {QLatin1Char('B'), {}},
                                                         {QLatin1Char('D'), {}},
                                                         {QLatin1Char('S'), {}}};
        teste::gravaLinhasDosEditores(d, {numero, versao}, [this](QChar letra, manual::EstadoLinha& e) {
            teste::digitaForaDoCatalogo(letra, e);
            letrasManuais_[e.cab.linha] = letra;
            // The submersible set's installation chosen other than the catalogue's mounting.
            if (letra == QLatin1Char('B')) {
                e.escolhas[QStringLiteral("rgTipoKit")] = 0;
                manual::familia(letra)->reage(banco(), e, QStringLiteral("rgTipoKit"));
            }
            for (int i = 0; i < e.planilha.n(); ++i)
                if (!e.planilha.itens[size_t(i)].quantidade.ehZero())
                    e.planilha.itens[size_t(i)].valor = Decimal(1000 + 137 * i);
            if (letra == QLatin1Char('H'))
                e.planilha.itens[7].valor = Decimal(150); // the packing
            if (QStringLiteral("HBS").contains(letra))
                e.planilha.encargos = {Decimal::deMicros(20000), Decimal::deMicros(30000), Decimal{}, Decimal::deMicros(30000),
                                       Decimal{}};
            e.planilha.arredondamento = Decimal::deMicros(400000);
            totaisDosEditores_[e.cab.linha] = e.planilha.total();
        }, editores);
        sobressalentes();
    }

    // Two parts of the catalogue added to a new basic spare-parts line for item 1, as the
    // spare-parts form adds them: the part, its first material, its code and price, a quantity.
    void sobressalentes()
    {
        const QSqlDatabase d = banco();
        const QString modelo = QStringLiteral("WQB-ETA");
        // The first size of the series whose parts the catalogue lists.
        QString tamanho;
        std::vector<propostas::PecaCatalogo> pecas;
        for (const QString& t : propostas::tamanhosSobressalentes(d, modelo))
            if (pecas.empty()) {
                tamanho = t;
                pecas = propostas::pecasDoTamanho(d, modelo, t);
            }
        QVERIFY(pecas.size() >= 2);
        std::optional<db::RetratoLinhas> lida;
        for (size_t i = 0; i < 2; ++i) {
            propostas::NovaPeca p;
            p.chave = {numero, versao};
            p.linha = kItemSobressalentes;
            p.tag = QStringLiteral("B-1");
            p.tipo = propostas::TipoLinha::Basica;
            p.linhaBomba = 1;
            p.modelo = modelo;
            p.tamanho = tamanho;
            p.codigoZn = pecas[i].codigo;
            p.descricao = pecas[i].descricao;
            p.material = primeiro(propostas::materiaisDaPeca(d, modelo, tamanho, pecas[i].codigo));
            p.codSymix = propostas::codigoDaPeca(d, modelo, tamanho, pecas[i].codigo, p.material);
            p.quantidade = QString::number(int(i) + 2);
            p.valor = propostas::textoValor(propostas::precoDaPeca(d, p.codSymix, QStringLiteral("R$")));
            p.lida = lida;
            lida = propostas::adicionaPeca(d, kAdministrador, p).lida;
        }
    }

    // The offer built on `backend` and its documents printed and checked; `textos` gets every text
    // of every page, one per line ("document_language page: text").
    void percorre(const std::string& backend, QStringList& textos)
    {
        QElapsedTimer relogioTeste;
        relogioTeste.start();
        banco_ = std::make_unique<teste::BancoTeste>(backend);
        constroi();
        if (QTest::currentTestFailed())
            return;
        precifica();
        if (QTest::currentTestFailed())
            return;
        sairDaPlanilhaComValorDigitado();
        if (QTest::currentTestFailed())
            return;
        conferePacote();
        if (QTest::currentTestFailed())
            return;
        digitaQuantidades();
        if (QTest::currentTestFailed())
            return;
        regravaTodas();
        if (QTest::currentTestFailed())
            return;
        editores();
        if (QTest::currentTestFailed())
            return;
        editoresNasOutrasEstradas();
        if (QTest::currentTestFailed())
            return;
        entregaAoCliente();
        if (QTest::currentTestFailed())
            return;
        const qint64 construida = relogioTeste.elapsed();
        const std::vector<Referencia> refs = referencias(banco(), numero);
        QStringList erros;
        for (const Referencia& r : refs)
            if (r.guardado != r.total)
                erros << QStringLiteral("item %1: stored total %2, worked out %3").arg(r.item).arg(r.guardado.texto(2), r.total.texto(2));
        // Every price typed on a manual editor is in its line's total on every road: after the
        // build-up sheet was written back and every scope saved again, the line holds what its
        // editor showed.
        for (const auto& [item, total] : totaisDosEditores_)
            for (const Referencia& r : refs)
                if (r.item == item && r.total != total)
                    erros << QStringLiteral("item %1: its editor showed %2, the line holds %3").arg(item).arg(total.texto(2), r.total.texto(2));
        QVERIFY(!totaisDosEditores_.empty());
        // The build-up sheet shows each line at the total every page prints, and written back
        // untouched it changes nothing.
        {
            precos::PlanilhaPrecos p = precos::montaPlanilha(banco(), kAdministrador, numero, versao);
            for (const Referencia& r : refs) {
                const int f = p.folhaDaLinha(r.item);
                if (f >= 0 && p.totalDaLinha(f) != r.total)
                    erros << QStringLiteral("item %1: the build-up sheet shows %2, the line holds %3")
                                 .arg(r.item)
                                 .arg(p.totalDaLinha(f).texto(2), r.total.texto(2));
                // No row of no quantity is offered.
                for (const precos::ItemPreco& i : f >= 0 ? p.folhas[size_t(f)].itens : std::vector<precos::ItemPreco>{})
                    if (i.quantidade == 0)
                        erros << QStringLiteral("item %1: the build-up sheet offers %2 of no quantity").arg(r.item).arg(i.descricao);
            }
            if (precos::gravaPlanilha(banco(), kAdministrador, p))
                erros << QStringLiteral("the untouched build-up sheet wrote");
        }
        QTemporaryDir temporaria;
        const QString pasta = qEnvironmentVariable("VORTIGA_CAPTURAS", temporaria.path());
        QDir().mkpath(pasta);
        // Each selection line keeps the absorbed power the selection worked out, to the hundredth.
        for (const auto& [item, potencia] : potenciasDaSelecao_) {
            const double guardada = db::scalar(banco(),
                                               "SELECT POTENCIA_ABSORVIDA_NOMINAL FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? "
                                               "AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?",
                                               {numero, versao, item})
                                        .toDouble();
            if (std::abs(guardada - std::round(potencia * 100.0) / 100.0) > 1e-9)
                erros << QStringLiteral("item %1: the line keeps the absorbed power %2, the selection worked out %3")
                             .arg(item)
                             .arg(guardada)
                             .arg(potencia, 0, 'f', 4);
        }
        comparados = nomes = 0;
        ordemFolhas_.clear();
        std::map<QString, int> lidas;
        for (quint8 idioma = 0; idioma < 3; ++idioma) {
            const std::vector<Impresso> docs = imprime(idioma, pasta);
            erros << confere(idioma, docs, refs);
            erros << confereFiguras(idioma, docs, lidas);
            erros << confereInstalacao(idioma, docs);
            for (const Impresso& i : docs)
                for (size_t p = 0; p < i.paginas.size(); ++p)
                    for (const QString& t : i.paginas[p])
                        textos << QStringLiteral("%1_%2 p%3: %4").arg(i.nome, QLatin1String(kIdiomas[idioma])).arg(p + 1).arg(t);
        }
        // Every figure is read on every kind of page that prints it.
        for (const char pagina : {'f', 'd', 'm'})
            for (const Figura1 f : {Figura1::Potencia, Figura1::Temperatura, Figura1::Acionador, Figura1::Combustao,
                                    Figura1::Cliente, Figura1::Vedacao}) {
                const bool temLugar = std::any_of(std::begin(kLugares), std::end(kLugares), [&](const LugarFigura& l) {
                    return l.pagina == pagina && l.figura == f;
                });
                const QString chave = QStringLiteral("%1/%2").arg(QChar(QLatin1Char(pagina))).arg(QLatin1String(nomeFigura(f)));
                if (temLugar && lidas[chave] == 0)
                    erros << QStringLiteral("no %1 read on a page of kind %2").arg(QLatin1String(nomeFigura(f))).arg(QChar(QLatin1Char(pagina)));
            }
        erros << copiaParaOutrosEncargos(pasta);
        erros << trocaEntreOsBancos(backend);
        erros << copiaDeLinhasSemComposicao();
        int figurasLidas = 0;
        for (const auto& [chave, n] : lidas)
            figurasLidas += n;
        qInfo("%s: built in %lld ms, printed in %lld ms; %d prices, %d names and %d figures checked", backend.c_str(),
              construida, relogioTeste.elapsed() - construida, comparados, nomes, figurasLidas);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(QLatin1Char('\n'))));
        banco_.reset();
    }

private slots:
    void initTestCase()
    {
        teste::iniciaFormas(mensagens);
        teste::calaAvisosDaPlataforma();
    }

    void init()
    {
        teste::entraComo(kAdministrador);
        mensagens.clear();
    }

    void cleanup()
    {
        teste::liberaEscopo();
        teste::liberaSelecao();
        banco_.reset();
    }

    void ofertaFeitaPelasEstradas_data() { teste::linhasBanco(); }
    void ofertaFeitaPelasEstradas()
    {
        QFETCH(std::string, backend);
        EXIGE_BANCO(backend);
        QStringList textos;
        percorre(backend, textos);
        if (QTest::currentTestFailed())
            return;
        impressos_[backend] = textos;
        if (backend == "sqlite")
            return;
        // The server prints what the embedded database prints (built in this run when its own row
        // did not run first).
        if (!impressos_.count("sqlite")) {
            percorre("sqlite", impressos_["sqlite"]);
            if (QTest::currentTestFailed())
                return;
        }
        const QStringList& sqlite = impressos_.at("sqlite");
        for (qsizetype i = 0; i < std::max(sqlite.size(), textos.size()); ++i)
            QVERIFY2(sqlite.value(i) == textos.value(i),
                     qPrintable(QStringLiteral("SQLite prints\n  %1\n%2 prints\n  %3")
                                    .arg(sqlite.value(i), QString::fromStdString(backend), textos.value(i))));
    }
};

QTEST_MAIN(TstOfertaPelasEstradas)
#include "tst_oferta_pelas_estradas.moc"
