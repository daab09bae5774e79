// The foot of a simplified-proposal page: scope of supply, material values, prices and the
// closing sentence.
#include "documents/FaxPrecos.h"

#include "documents/FaxComum.h"
#include "db/Sql.h"
#include "documents/FolhasDados.h"
#include "documents/TiposEscopo.h"
#include "documents/ValoresLinha.h"
#include "proposals/Acionador.h"
#include "proposals/Fornecimento.h"
#include "text/Texto.h"

#include <algorithm>

namespace vortiga::documentos::fax {

namespace {

// Canvas units between two scope lines, and the width a scope line may take: from the left margin
// to the right end of the page's frame.
constexpr int kPassoEscopo = 100;
constexpr int kLarguraEscopo = 4650 - 250;

// A stored amount or fraction: nothing for a null, empty or non-numeric value.
std::optional<Decimal> decimal(const QVariant& v)
{
    const auto n = Formato::numero(v);
    return n ? Decimal::deDouble(*n) : std::nullopt;
}

// Appends `t` to the scope text: on the last line when the line and the text together hold at
// most `limite` characters (the ", " separator not counted) and, measured, fit the page's width
// with room for a comma after them; else on a new line, the line it leaves ending with the comma
// that says the list goes on. A text longer than a whole line is broken at blanks over as many
// lines as it needs (a word longer than the line stays whole; no comma inside a text). Nothing is
// ever left out, and the rows keep their order.
void acrescenta(EscopoFax& e, const QString& t, int limite, const LarguraEscopo& largura)
{
    const QChar virgula = QLatin1Char(',');
    const auto cabe = [&](const QString& linha, qsizetype caracteres) {
        return caracteres <= limite && (!largura || largura(linha + virgula) <= kLarguraEscopo);
    };
    if (!e.linhas.isEmpty()) {
        const QString junto = e.linhas.last().isEmpty() ? t : e.linhas.last() + QStringLiteral(", ") + t;
        if (cabe(junto, e.linhas.last().size() + t.size())) {
            e.linhas.last() = junto;
            return;
        }
        if (!e.linhas.last().isEmpty())
            e.linhas.last() += virgula;
    }
    if (cabe(t, t.size())) {
        e.linhas << t;
        return;
    }
    QString linha;
    for (const QString& palavra : t.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString junto = linha.isEmpty() ? palavra : linha + QLatin1Char(' ') + palavra;
        if (!linha.isEmpty() && !cabe(junto, junto.size())) {
            e.linhas << linha;
            linha = palavra;
        } else {
            linha = junto;
        }
    }
    if (!linha.isEmpty())
        e.linhas << linha;
}

} // namespace

bool conjuntoMotobomba(const QString& familia)
{
    return familia != QLatin1String("F") && familia != QLatin1String("P");
}

const char* legendaPrecoUnitario(const QString& familia)
{
    return conjuntoMotobomba(familia) ? "Preço Unit. Conjunto Motobomba" : "Preço Unitário";
}

bool temVinculo(const QSqlRecord& linha)
{
    // A spare-parts line names the pump line it serves there: that is no line of its spare parts.
    if (campo(linha, QStringLiteral("TIPO_DATASHEET")) == QLatin1String("P"))
        return false;
    const QString v = campo(linha, QStringLiteral("LINHA_VINCULO")).trimmed();
    return !v.isEmpty() && v != QLatin1String("0") && v != campo(linha, QStringLiteral("LINHA_PROPOSTA")).trimmed();
}

bool nomeiaSobressalentes(const QSqlRecord& linha)
{
    return temVinculo(linha) || campo(linha, QStringLiteral("TIPO_DATASHEET")) == QLatin1String("P");
}

PrecosFax precosDaLinha(const QSqlDatabase& db, const ChaveProposta& chave, const QSqlRecord& linha,
                        const std::optional<QSqlRecord>& proposta, const QString& familia, bool testesSeparados)
{
    PrecosFax r;
    const QString numero = campo(linha, QStringLiteral("NUM_PROPOSTA"));
    const QString versao = campo(linha, QStringLiteral("VERSAO_PROPOSTA"));
    const int item = linha.value(QStringLiteral("LINHA_PROPOSTA")).toInt();
    r.encargos = precos::encargosDaLinha(linha, precos::encargosDaProposta(proposta, chave.numero + QStringLiteral(" / ") + chave.versao),
                                         QStringLiteral("%1 / %2 / %3").arg(numero, versao).arg(item));
    const std::optional<double> qtd = Formato::numero(linha.value(QStringLiteral("QTD_BOMBAS")));
    r.bombas = qtd && *qtd >= 1 ? int(*qtd) : 1;
    const Decimal bombas = Decimal::deInteiro(r.bombas);

    // The rows the line's price holds, each with the charges the line takes on it.
    const precos::ItensDaLinha itens = precos::leItensDaLinha(db, numero, versao, item, familia, r.encargos.regra, false);
    for (const precos::ItemPreco& i : itens.itens) {
        const Decimal valor = i.total() * precos::fatorEncargos(r.encargos, i.chave);
        if (i.chave == QLatin1String("TESTES E ENSAIOS"))
            r.testes += valor;
        else if (i.chave == QLatin1String("SUPMONTAGEM"))
            r.supervisao += valor;
    }

    // The supervision and the tests priced apart are the whole line's: each set's price carries its
    // share of them, so that the set price times the pumps plus the prices printed apart make the
    // line's total.
    r.precoDoConjunto = decimal(linha.value(QStringLiteral("VALOR_UNIT_LIN_PROPOSTA")));
    if (const auto v = r.precoDoConjunto) {
        const Decimal aparte = r.supervisao + (testesSeparados ? r.testes : Decimal{});
        const Decimal unitario = *v - aparte / bombas;
        r.separa = !(unitario < Decimal{});
        r.unitario = r.separa ? unitario : *v;
    }
    // A set's motor never costs more than the set.
    r.motor = precos::motorDaLinha(itens.itens, r.encargos, r.bombas, r.unitario);

    r.temSobressalentes = temVinculo(linha);
    if (r.temSobressalentes) {
        bool ok = false;
        const int vinculo = campo(linha, QStringLiteral("LINHA_VINCULO")).trimmed().toInt(&ok);
        std::optional<QSqlRecord> s;
        if (ok)
            s = db::first(db,
                          QStringLiteral("SELECT VALOR_UNIT_LIN_PROPOSTA FROM LINHA_PROPOSTA WHERE NUM_PROPOSTA = ? "
                                         "AND VERSAO_PROPOSTA = ? AND LINHA_PROPOSTA = ?"),
                          {chave.numero, chave.versao, vinculo});
        r.sobressalentes = s ? decimal(s->value(0)) : std::optional<Decimal>(Decimal{});
    }
    return r;
}

std::optional<SomaDosPrecos> arredondada(const PrecosFax& r, bool testesSeparados)
{
    if (!r.unitario || !r.precoDoConjunto)
        return std::nullopt;
    SomaDosPrecos s;
    s.bombas = r.bombas;
    const Decimal bombas = Decimal::deInteiro(r.bombas);
    s.unitario = r.unitario->arredonda(2);
    // What the page prints apart: the prices it splits off the set price.
    if (r.separa) {
        if (testesSeparados && !r.testes.ehZero())
            s.aparte.push_back(r.testes.arredonda(2));
        if (!r.supervisao.ehZero())
            s.aparte.push_back(r.supervisao.arredonda(2));
    }
    s.soma = s.unitario * bombas;
    for (const Decimal& a : s.aparte)
        s.soma += a;
    s.total = (*r.precoDoConjunto * bombas).arredonda(2);
    if (s.soma == s.total)
        return std::nullopt;
    return s;
}

QString notaDeArredondamento(const SomaDosPrecos& s, const Formato& f, const std::function<QString(const QString&)>& traduz)
{
    const auto tr = [&traduz](const QString& t) { return traduz ? traduz(t) : t; };
    QString conta = QString::number(s.bombas) + QStringLiteral(" x ") + f.dinheiro(s.unitario);
    for (const Decimal& a : s.aparte)
        conta += QStringLiteral(" + ") + f.dinheiro(a);
    return tr(QStringLiteral("Arredondado ao centavo:")) + QLatin1Char(' ') + conta + QStringLiteral(" = ") +
           f.dinheiro(s.soma) + QStringLiteral("; ") + tr(QStringLiteral("total do item")) + QLatin1Char(' ') +
           f.dinheiro(s.total) + QLatin1Char('.');
}

EscopoFax escopoDaLinha(const std::vector<QSqlRecord>& acessorios, const QString& familia, precos::RegraPreco regra,
                        bool sobressalentes,
                        const Formato& formato, const std::function<QString(const QString&)>& traduz,
                        const LarguraEscopo& largura)
{
    EscopoFax e;
    QStringList doCliente;
    // The horizontal and slurry pages print the driver and the coupling in fields of their own,
    // where they name the client's.
    const bool campoProprio = familia == QLatin1String("H") || familia == QLatin1String("L");
    for (const QSqlRecord& r : acessorios) {
        const QString tipo = campo(r, QStringLiteral("ACESSORIO_PARA_BOMBA"));
        // A row left from an earlier family of the line is in none of its prices.
        const QString letra = campo(r, QStringLiteral("TIPO_DATASHEET")).trimmed();
        if (!letra.isEmpty() && !familia.isEmpty() && letra != familia)
            continue;
        if (familia == QLatin1String("B") && tipo == QLatin1String("MOTOR"))
            continue;
        const propostas::Fornecedor quem = propostas::fornecedor(r);
        if (quem == propostas::Fornecedor::NaoIncluso)
            continue;
        if (quem == propostas::Fornecedor::Cliente) {
            if (!(campoProprio && (tipo == QLatin1String("ACIONADOR") || tipo == QLatin1String("LUVA ELASTICA"))))
                doCliente << Capitaliza(nomeDoItemImpresso(r, formato, traduz)) + QStringLiteral(" - ") +
                                 textoDoFornecedor(quem, traduz);
            continue;
        }
        const QString nome = nomeDoAcessorioImpresso(r, familia, regra, formato, traduz);
        if (nome.isEmpty())
            continue;
        acrescenta(e, nomeNaLista(nome), 100, largura);
    }
    if (sobressalentes)
        acrescenta(e, traduz ? traduz(QStringLiteral("Sobressalentes")) : QStringLiteral("Sobressalentes"), 110, largura);
    for (const QString& t : doCliente)
        acrescenta(e, t, 100, largura);
    return e;
}

QStringList itensADefinirForaDoPreco(const QSqlRecord& linha, const std::vector<QSqlRecord>& acessorios,
                                     const QString& familia, precos::RegraPreco regra, const Formato& formato,
                                     const std::function<QString(const QString&)>& traduz)
{
    QStringList itens;
    for (const QSqlRecord& r : acessorios) {
        const auto ca = [&r](int n) { return campo(r, QStringLiteral("CA%1").arg(n)); };
        if (!itemDoFabricante(linha, r) ||
            !propostas::deixadoADefinir(campo(r, QStringLiteral("ACESSORIO_PARA_BOMBA")), ca(6), ca))
            continue;
        // What the row adds to the line's price: nothing when the price does not hold it, or it
        // is priced at nothing.
        const auto numero = [&r](const char* coluna) {
            const std::optional<double> v = Formato::numero(r.value(QLatin1String(coluna)));
            return v ? Decimal::deDouble(*v).value_or(Decimal()) : Decimal();
        };
        const bool noPreco = precos::contaNaLinha(regra, familia, r) &&
                             !(numero("QUANTIDADE") * numero("VALOR_UNITARIO") * numero("FATOR") *
                               (Decimal(1) - numero("PERC_DESCONTO")))
                                  .ehZero();
        if (noPreco)
            continue;
        // Named as the scope lists it; a row the scope does not list is not named either.
        const QString nome = nomeDoAcessorioImpresso(r, familia, regra, formato, traduz);
        if (!nome.isEmpty() && !itens.contains(nomeNaLista(nome)))
            itens << nomeNaLista(nome);
    }
    return itens;
}

QString notaItensADefinir(const QStringList& itens, const std::function<QString(const QString&)>& traduz)
{
    const QString nota = QStringLiteral("O preço não inclui os itens a definir: %1.");
    return (traduz ? traduz(nota) : nota).arg(itens.join(QStringLiteral(", ")));
}

QStringList escopoQueCabe(const EscopoFax& escopo, int maximo, const std::function<QString(const QString&)>& traduz)
{
    maximo = std::max(1, maximo);
    if (escopo.linhas.size() <= maximo)
        return escopo.linhas;
    const QString nota = QStringLiteral("(a lista continua no complemento comercial anexo)");
    return escopo.linhas.mid(0, maximo - 1) << (traduz ? traduz(nota) : nota);
}

namespace {

// Rows of the prices: their step, and the lowest top the closing sentence may have, so that the
// page's text ends inside the printable area.
constexpr int kPassoPrecos = 150;
constexpr int kFechoMaisBaixo = 6650;
// Room between a caption and its value, and between a price and the price beside it; the right
// end of the page's frame, which no price passes.
constexpr int kFolgaValor = 60;
constexpr int kFolgaColunas = 120;
constexpr int kDireita = 4650;

// One price of the foot: its caption (translated) and value, where the page places them, and the
// note that says under it what its figure was rounded from (none when nothing was).
struct PrecoRodape {
    QString legenda;
    std::optional<Decimal> valor;
    int xLegenda = 250;
    int xValor = 0;
    QStringList notas{}; // each on a line of its own under the price
};

// Room a note takes under its price, how far under its price's top it starts, and its size (italic).
constexpr int kPassoNota = 100;
constexpr int kDesceNota = 115;
constexpr int kTamanhoNota = 10;
constexpr int kMenorNota = 7;

// The prices in rows of two, as the page places them: the set price and the set's motor, the
// tests and the supervision, then the spare parts, each row with its left and right price. A
// price too wide for its place beside the one on its left goes to a row of its own.
using LinhaPrecos = std::pair<std::optional<PrecoRodape>, std::optional<PrecoRodape>>;

int largura(curvas::Canvas& t, const QString& s, int tamanho, int estilo)
{
    t.defineTamanhoFonte(tamanho);
    t.defineEstiloFonte(estilo);
    return t.larguraTexto(s);
}

// Draws a price from `x` and returns where it ends.
int desenhaPreco(PaginaFax& p, const PrecoRodape& r, int x, int y, int estilo)
{
    const int fimLegenda = x + largura(p.tela, r.legenda, 12, estilo);
    textoFax(p, x, y, r.legenda, 12, estilo);
    if (!r.valor)
        return fimLegenda;
    const QString valor = p.formato.dinheiro(*r.valor);
    const int xValor = std::max(x == r.xLegenda ? r.xValor : 0, fimLegenda + kFolgaValor);
    textoFax(p, xValor, y, valor, 12, estilo);
    return xValor + largura(p.tela, valor, 12, estilo);
}

int fimDoPreco(PaginaFax& p, const PrecoRodape& r, int x, int estilo)
{
    const int fimLegenda = x + largura(p.tela, r.legenda, 12, estilo);
    if (!r.valor)
        return fimLegenda;
    const int xValor = std::max(x == r.xLegenda ? r.xValor : 0, fimLegenda + kFolgaValor);
    return xValor + largura(p.tela, p.formato.dinheiro(*r.valor), 12, estilo);
}

// The height the prices take once placed: a right price that does not fit beside its left one (up
// to the frame's right end) takes a row of its own; a price's note takes a line under its row.
// `desenha` draws them from `y`; the height is measured either way.
int alturaDosPrecos(PaginaFax& p, const std::vector<LinhaPrecos>& linhas, int y, int estilo, bool desenha)
{
    int altura = 0;
    for (const auto& [esquerda, direita] : linhas) {
        const int yLinha = y + altura;
        int fim = 0;
        if (esquerda)
            fim = desenha ? desenhaPreco(p, *esquerda, esquerda->xLegenda, yLinha, estilo)
                          : fimDoPreco(p, *esquerda, esquerda->xLegenda, estilo);
        // Each note goes under its own price, on a line of its own before the next row, set smaller
        // when it would pass the frame's right end.
        const QStringList notas = esquerda ? esquerda->notas : QStringList();
        for (qsizetype i = 0; i < notas.size(); ++i) {
            if (desenha) {
                int tamanho = kTamanhoNota;
                while (tamanho > kMenorNota &&
                       esquerda->xLegenda + largura(p.tela, notas.at(i), tamanho, curvas::Italico) > kDireita)
                    --tamanho;
                textoFax(p, esquerda->xLegenda, yLinha + kDesceNota + int(i) * kPassoNota, notas.at(i), tamanho,
                         curvas::Italico);
            }
            altura += kPassoNota;
        }
        if (direita) {
            const int x = std::max(direita->xLegenda, esquerda ? fim + kFolgaColunas : 0);
            if (fimDoPreco(p, *direita, x, estilo) > kDireita) {
                altura += kPassoPrecos; // a row of its own, from the left margin
                if (desenha)
                    desenhaPreco(p, *direita, 250, y + altura, estilo);
            } else if (desenha) {
                desenhaPreco(p, *direita, x, yLinha, estilo);
            }
        }
        altura += kPassoPrecos;
    }
    return altura;
}

} // namespace

void rodapeFax(PaginaFax& p, const CorpoFax& corpo)
{
    using namespace curvas;
    const auto& tr = p.traduz;
    // The rows the line's price holds carry the line's own letter, whichever family page its data
    // print on (a drainage set of a series catalogued "H" prints the submersible page).
    const QString letraDaLinha = campo(p.registro, QStringLiteral("TIPO_DATASHEET"));
    const QString familia = letraDaLinha.isEmpty() ? corpo.familia : letraDaLinha;

    if (!p.projetista())
        textoFax(p, 250, 5350, tr(QStringLiteral("Escopo de Fornecimento:")), 11, Negrito | Sublinhado);

    // Material values.
    int yMaterial = 4800;
    for (const QString& m : corpo.materiais) {
        textoFax(p, xDoValor(p, yMaterial), yMaterial, m, 10, Negrito | Italico);
        yMaterial += 100;
    }

    // The prices, each caption saying its basis: the set price and the set's motor are one set's;
    // the tests and the supervision split off the set price are the whole item's.
    const PrecosFax precos = precosDaLinha(p.db, p.pedido.chave, p.registro, p.proposta, familia, p.pedido.precoTestes);
    const int estilo = familia == QLatin1String("S") ? int(Normal) : Negrito | Italico;
    const auto preco = [&](const char* legenda, int xLegenda, int xValor, const std::optional<Decimal>& v) {
        return PrecoRodape{tr(QString::fromUtf8(legenda)), v, xLegenda, xValor};
    };
    std::optional<PrecoRodape> unitario, motor, testes, supervisao, sobressalentes;
    // The line's scope rows: the items the scope lists, and those its set price leaves out.
    const std::vector<QSqlRecord> acessorios =
        acessoriosDaLinha(p.db, campo(p.registro, QStringLiteral("NUM_PROPOSTA")),
                          campo(p.registro, QStringLiteral("VERSAO_PROPOSTA")), p.registro.value(QStringLiteral("LINHA_PROPOSTA")));
    if (!p.projetista()) {
        unitario = preco(legendaPrecoUnitario(familia), 250, 1870, precos.unitario);
        if (const auto soma = arredondada(precos, p.pedido.precoTestes))
            unitario->notas << notaDeArredondamento(*soma, p.formato, tr);
        if (precos.unitario) {
            const QStringList fora = itensADefinirForaDoPreco(p.registro, acessorios, familia, precos.encargos.regra, p.formato, tr);
            if (!fora.isEmpty())
                unitario->notas << notaItensADefinir(fora, tr);
        }
    }
    if (vortiga::precos::motorImpressoAparte(p.pedido.precoMotor, campo(p.registro, QStringLiteral("MODELO")), precos.motor))
        motor = preco("Preço do Motor por Conjunto", 2650, 3400, precos.motor.porConjunto);
    if (precos.separa && p.pedido.precoTestes && !precos.testes.ehZero())
        testes = preco("Preço dos Testes (total do item)", 250, 1300, precos.testes);
    if (precos.separa && !precos.supervisao.ehZero())
        supervisao = preco("Preço de Sup. de Montagem (total do item)", 2450, 3830, precos.supervisao);
    if (precos.temSobressalentes)
        sobressalentes = preco("Preço de Sobressalentes", 250, 1450, precos.sobressalentes);
    // The spare parts go under the tests when both print, beside the supervision otherwise.
    std::vector<LinhaPrecos> linhas{{unitario, motor}};
    if (testes) {
        linhas.push_back({testes, supervisao});
        if (sobressalentes)
            linhas.push_back({sobressalentes, std::nullopt});
    } else {
        linhas.push_back({sobressalentes, supervisao});
    }
    const int alturaPrecos = std::max(2 * kPassoPrecos, alturaDosPrecos(p, linhas, 0, estilo, false));

    // Scope of supply: the lines the page has room for above the prices.
    const EscopoFax escopo = escopoDaLinha(acessorios, familia, precos.encargos.regra, nomeiaSobressalentes(p.registro), p.formato, tr,
                                           [&p](const QString& t) { return largura(p.tela, t, 11, Normal); });
    const int fechoSemDescer = 5800 + alturaPrecos;
    const QStringList linhasEscopo = escopoQueCabe(escopo, 2 + (kFechoMaisBaixo - fechoSemDescer) / kPassoEscopo, tr);
    for (qsizetype i = 0; i < linhasEscopo.size(); ++i)
        textoFax(p, 250, 5475 + int(i) * kPassoEscopo, linhasEscopo.at(i), 11, Normal);
    // The prices and the closing sentence go down by the scope lines beyond the two the page
    // leaves room for.
    const int desce = int(std::max<qsizetype>(0, linhasEscopo.size() - 2)) * kPassoEscopo;

    alturaDosPrecos(p, linhas, 5800 + desce, estilo, true);

    if (!p.projetista()) {
        textoFax(p, 250, fechoSemDescer + desce,
                 tr(QStringLiteral("As demais condições comerciais ")) + tr(QStringLiteral("estão descritas em nosso ")) +
                     tr(QStringLiteral("complemento comercial anexo.")),
                 11, Normal);
    }
}

} // namespace vortiga::documentos::fax
