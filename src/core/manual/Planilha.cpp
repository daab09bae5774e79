// The price sheet of a manual line.
#include "manual/Planilha.h"

#include "pricing/PlanilhaPrecos.h"
#include "text/Numero.h"
#include "translation/Dicionario.h"

namespace vortiga::manual {

namespace {
// Portuguese captions of the charge rows N+2 .. N+6, in row order.
const char* const kRotulosEncargos[kEncargosManual] = {"Embalagem", "Frete", "Encargos Financeiros", "Comissão", "Outros"};
// The line's charge (precos::Encargo) of each of those rows.
const int kEncargoDaLinha[kEncargosManual] = {int(precos::Encargo::Embalagem), int(precos::Encargo::Frete),
                                              int(precos::Encargo::EncargosFinanceiros), int(precos::Encargo::Comissao),
                                              int(precos::Encargo::Outros)};
} // namespace

// The discount is taken off the value after the factor, not off the typed value: 100 with factor
// 1.2 gives 120, and a discount of 0.1 leaves 108. An item outside the rows makes at() throw
// std::out_of_range.
Decimal PlanilhaManual::valorComDesconto(int item) const
{
    const ItemManual& i = itens.at(std::size_t(item));
    const Decimal bruto = i.valor * i.fator;
    return bruto - i.desconto * bruto;
}

// Quantity 3 at 108 after discount gives 324. The product is not rounded here.
Decimal PlanilhaManual::totalItem(int item) const
{
    return itens.at(std::size_t(item)).quantidade * valorComDesconto(item);
}

bool PlanilhaManual::noPreco(int item) const
{
    return !precos::passaAoLado(regra, familia, itens.at(std::size_t(item)).chave);
}

// Nothing is cached: each call rebuilds the totals from the public fields, so a changed field
// shows in the next figure read, with no refresh step. subTotal(), encargo() and total() each run
// this whole calculation and pick one result.
precos::PrecoCalculado PlanilhaManual::calculo() const
{
    std::vector<precos::TotalDoItem> totais;
    for (int i = 0; i < n(); ++i)
        if (noPreco(i))
            totais.push_back({itens[std::size_t(i)].chave, totalItem(i)});
    precos::EncargosLinha e;
    e.regra = regra;
    // encargos is in the order of the sheet's rows, percentuais is indexed by precos::Encargo. The
    // table joins the two, so neither order may be assumed to match the other.
    for (int k = 0; k < kEncargosManual; ++k)
        e.percentuais[std::size_t(kEncargoDaLinha[k])] = encargos[std::size_t(k)];
    // The unit price is the total over A1 (precoUnitario), whatever the pumps.
    return precos::calculaPreco(totais, e, arredondamento, 1, false);
}

// Since the whole price is computed for this one figure, a Decimal::ForaDoAlcance raised by any
// part of it reaches the caller here too.
Decimal PlanilhaManual::subTotal() const
{
    return calculo().subTotal;
}

// i counts the charge rows from 0 (0 is packing, 4 is other) and must stay in that range: the
// lookup in kEncargoDaLinha is a plain array access, and at() checks just the index it yields.
Decimal PlanilhaManual::encargo(int i) const
{
    return calculo().encargos.at(std::size_t(kEncargoDaLinha[i]));
}

Decimal PlanilhaManual::total() const
{
    return calculo().total;
}

std::optional<Decimal> PlanilhaManual::precoUnitario() const
{
    // Guards the division, and tests for no rows first because front() on an empty vector is
    // undefined. A first row with quantity 0 gives no unit price even when other rows have
    // quantities; otherwise a total of 324 over quantity 3 gives 108.
    if (itens.empty() || itens.front().quantidade.ehZero())
        return std::nullopt;
    return total() / itens.front().quantidade;
}

const std::array<Decimal, kEncargosManual>& PlanilhaManual::encargosPadrao()
{
    // Built once, on the first call, in the order of the charge rows. The results of deTexto are
    // dereferenced unchecked, so these literals must stay readable as numbers.
    static const std::array<Decimal, kEncargosManual> padrao{
        *Decimal::deTexto(QStringLiteral("0.03")), *Decimal::deTexto(QStringLiteral("0.02")),
        *Decimal::deTexto(QStringLiteral("0.025")), Decimal(), Decimal()};
    return padrao;
}

// Keeps the number of rows, the pricing rule and the family. A row's chave is cleared along with
// its description and must be set again when the row comes into use.
void PlanilhaManual::formata(bool linhaNova)
{
    for (ItemManual& i : itens)
        i = ItemManual{};
    encargos = linhaNova ? encargosPadrao() : std::array<Decimal, kEncargosManual>{};
    arredondamento = Decimal();
}

// Reads the value, writes it into the rows, then tests the resulting totals and puts the old rows
// back if they fail, so the sheet is either fully updated or unchanged. With a value of 50, a row
// with UPK 2.5 gets 125.
std::optional<Mensagem> PlanilhaManual::aplicaUPK(const QString& valorUPK)
{
    if (valorUPK.trimmed().isEmpty())
        return std::nullopt;
    const precos::NumeroDigitado lido = precos::leNumeroDigitado(valorUPK, precos::TipoNumero::Valor);
    if (!lido.valor)
        return precos::recusaDigitado(lido, valorUPK, precos::TipoNumero::Valor, QStringLiteral("Valor do UPK"));
    const std::optional<Decimal> v = lido.valor;
    // A copy of the rows is enough for the way back, since the charges and the rounding value are
    // not touched.
    const std::vector<ItemManual> antes = itens;
    bool calculado = true;
    // A product can go out of range after earlier rows were already overwritten. The flag brings
    // that case to the same restore as a failed total.
    try {
        // A row with UPK 0 keeps the unit value it has instead of being set to 0.
        for (ItemManual& i : itens)
            if (!i.upk.ehZero())
                i.valor = *v * i.upk;
    } catch (const Decimal::ForaDoAlcance&) {
        calculado = false;
    }
    // This comes before totaisForaDoLimite(), which also catches figures out of range but would
    // answer with the message about the money limit.
    if (!calculado || !calculavel()) {
        itens = antes;
        return Mensagem("O valor \"%1\" deixaria os totais grandes demais para o cálculo.").arg(valorUPK);
    }
    if (std::optional<Mensagem> m = totaisForaDoLimite(*this, valorUPK, QStringLiteral("Valor do UPK"))) {
        itens = antes;
        return m;
    }
    return std::nullopt;
}

// Both texts are read before any row changes, so a bad discount cannot leave a new factor behind.
// On a row worth 100, factor 2 with 10 % discount gives 200 less 20, that is 180.
std::optional<Mensagem> PlanilhaManual::aplicaFatorDesc(const QString& fator, const QString& desconto)
{
    // An empty optional means the field was left blank, and the loop below then leaves that column
    // alone. A typed 0 % discount is a value and clears the discounts.
    std::optional<Decimal> f, d;
    if (!fator.trimmed().isEmpty()) {
        const precos::NumeroDigitado lido = precos::leNumeroDigitado(fator, precos::TipoNumero::FatorAplicado);
        if (!lido.valor)
            return precos::recusaDigitado(lido, fator, precos::TipoNumero::FatorAplicado, QStringLiteral("Fator"));
        f = lido.valor;
    }
    if (!desconto.trimmed().isEmpty()) {
        const precos::NumeroDigitado lido = precos::leNumeroDigitado(desconto, precos::TipoNumero::Percentual);
        if (!lido.valor)
            return precos::recusaDigitado(lido, desconto, precos::TipoNumero::Percentual, QStringLiteral("%Desc"));
        d = lido.valor;
    }
    const std::vector<ItemManual> antes = itens;
    for (ItemManual& i : itens) {
        if (f)
            i.fator = *f;
        if (d)
            i.desconto = *d;
    }
    // One message covers both fields: it cites the factor when one was typed, else the discount.
    // The limit test below chooses its text and caption the same way.
    if (!calculavel()) {
        itens = antes;
        return Mensagem("O valor \"%1\" deixaria os totais grandes demais para o cálculo.").arg(f ? fator : desconto);
    }
    if (std::optional<Mensagem> m =
            totaisForaDoLimite(*this, f ? fator : desconto, f ? QStringLiteral("Fator") : QStringLiteral("%Desc"))) {
        itens = antes;
        return m;
    }
    return std::nullopt;
}

// Stops at the first problem, in the order charges, item rows, totals. It does not catch
// Decimal::ForaDoAlcance, so calculavel() belongs before it when the figures may be out of range.
std::optional<Mensagem> PlanilhaManual::recusaGravacao() const
{
    // Both ends are accepted: 0 and 1 pass, 1.01 does not.
    const auto fracaoValida = [](Decimal f) { return f >= Decimal() && f <= Decimal(1); };
    for (int k = 0; k < kEncargosManual; ++k)
        if (!fracaoValida(encargos[std::size_t(k)]))
            return Mensagem("O percentual de %1 deve estar entre 0 e 100%: nada foi gravado.")
                .termo(QString::fromUtf8(kRotulosEncargos[k]));
    for (int r = 0; r < n(); ++r) {
        const ItemManual& i = itens[std::size_t(r)];
        if (!fracaoValida(i.desconto))
            return Mensagem("O desconto da linha %1 da planilha de preços deve estar entre 0 e 100%: nada foi gravado.").arg(r + 1);
        // The discount is already known to be between 0 and 1 here, so a negative price comes from
        // the value or the factor: -100 with factor 1 and discount 0.1 gives -90.
        if (valorComDesconto(r) < Decimal())
            return Mensagem("O preço da linha %1 da planilha de preços ficaria negativo: nada foi gravado.").arg(r + 1);
    }
    // The unit price needs its own test because a negative first quantity turns a positive total
    // around: 100 over -2 is -50.
    const std::optional<Decimal> unitario = precoUnitario();
    if (total() < Decimal() || (unitario && *unitario < Decimal()))
        return Mensagem("O preço unitário da planilha de preços ficaria negativo: nada foi gravado.");
    return std::nullopt;
}

// Computes the figures just to see whether they throw. Sub-total and total are not named because
// encargo() runs the whole of calculo(), even when precoUnitario() returns early on a zero
// quantity. The first loop also covers rows that the price leaves out.
bool PlanilhaManual::calculavel() const
{
    try {
        for (int i = 0; i < n(); ++i)
            (void)totalItem(i);
        for (int i = 0; i < kEncargosManual; ++i)
            (void)encargo(i);
        (void)precoUnitario();
        return true;
    } catch (const Decimal::ForaDoAlcance&) {
        return false;
    }
}

// A row counts as in use when its description holds more than spaces, whatever its quantity. Rows
// 2 and 4 without a price would read "2: Gaxeta; 4: Frete".
std::optional<Mensagem> avisoSemUPK(const PlanilhaManual& p)
{
    QStringList itens;
    for (int r = 0; r < p.n(); ++r) {
        const ItemManual& i = p.itens[std::size_t(r)];
        // The number is filled in before the description: QString::arg() replaces the lowest
        // marker left, so a description containing a text like %1 has to go in last.
        if (!i.descricao.trimmed().isEmpty() && i.upk.ehZero())
            itens << QStringLiteral("%1: %2").arg(r + 1).arg(i.descricao.trimmed());
    }
    if (itens.isEmpty())
        return std::nullopt;
    return Mensagem("Linhas sem código ou sem preço em UPK no catálogo (UPK 0): %1.").arg(itens.join(QStringLiteral("; ")));
}

// ---------------------------------------------------------------------------------------------
// Grid.

namespace {

using precos::Celula;
using precos::Estilo;
using precos::LinhaGrade;

// The widest description the scope rows keep (ACESSORIO_LIN_PROPOSTA.DESCRICAO).
constexpr int kDescricaoItem = 255;
// What a computed cell shows when its figure is beyond the range of computing.
const QString kForaDoAlcance = QStringLiteral("#####");

QString traduz(const precos::Tradutor& tr, const QString& t)
{
    // Without a translator the Portuguese text is used as it is.
    return tr ? tr(t) : t;
}

// "0,0": one decimal place, the interface language's decimal mark, no thousands separator; zero
// shows nothing.
QString formataUPK(Decimal v)
{
    // The zero test is on the exact value, not on the text: 0.04 still shows as "0,0", not as an
    // empty cell.
    return v.ehZero() ? QString() : v.textoLocal(1, numero::separadores().decimal);
}

QString formataQuantidade(Decimal v)
{
    // Rounding comes first so that the division by the scale leaves a whole number: 2.6 becomes 3.
    // The precos:: is needed, as the bare name would find this very function.
    return precos::formataQuantidade(v.arredonda(0).micros() / Decimal::kEscala);
}

// A computed money cell: its formatted figure, or the out-of-range mark.
template <typename F>
QString valorCalculado(F&& calculo)
{
    // The figure comes as a callable so that it is computed inside this try. One figure out of
    // range then marks its own cell and the rest of the grid is still built.
    try {
        return precos::formataValor(calculo());
    } catch (const Decimal::ForaDoAlcance&) {
        return kForaDoAlcance;
    }
}
// A row's computed figure (its price after factor and discount, its total) with every decimal it
// holds (precos::formataValorCalculado), so that the rows add up to the sub-total shown.
template <typename F>
QString valorDaLinhaCalculado(F&& calculo)
{
    try {
        return precos::formataValorCalculado(calculo());
    } catch (const Decimal::ForaDoAlcance&) {
        return kForaDoAlcance;
    }
}

// Sharing its name with the numero namespace is harmless: a name before :: is looked up among
// namespaces and types, so numero::mostra still finds the namespace.
Celula numero(QString texto, Estilo e = Estilo::Normal, bool editavel = false)
{
    return Celula{std::move(texto), e, true, editavel};
}


// What an editable cell holds.
enum class Campo { Nenhum, Quantidade, Descricao, Upk, Valor, Fator, Desconto, Encargo, Arredondamento };
// The default value means a cell that cannot be edited, and its index of -1 must not be used. For
// the rounding value the index has no use.
struct Posicao {
    Campo campo = Campo::Nenhum;
    int indice = -1; // item row or charge
};

// The one map from grid cell to stored field; celulaEditavel, textoEdicao, celulaNumerica and
// editaCelula go through it. With 3 item rows, rows 0 to 2 are items, 3 the sub-total, 4 to 8 the
// charges, 9 the rounding value and 10 the total.
Posicao posicao(const PlanilhaManual& p, int linha, int coluna)
{
    const int n = p.n();
    if (linha >= 0 && linha < n) {
        static const Campo porColuna[] = {Campo::Quantidade, Campo::Descricao, Campo::Upk,
                                          Campo::Valor,      Campo::Fator,     Campo::Desconto};
        // Columns 6 and 7 are computed from the other six and so have no field to edit.
        if (coluna >= 0 && coluna < 6)
            return {porColuna[coluna], linha};
        return {};
    }
    // Row n is the sub-total, so the charges start at n + 1: with n = 3, row 4 gives charge 0 and
    // row 8 gives charge 4.
    if (linha > n && linha <= n + kEncargosManual && coluna == 2 && p.regra == precos::RegraPreco::Editor)
        return {Campo::Encargo, linha - n - 1};
    // The 6 is the sub-total plus the five charges; it has to move with kEncargosManual.
    if (linha == n + 6 && coluna == 7)
        return {Campo::Arredondamento, 0};
    return {};
}

QString textoDecimal(Decimal d)
{
    return numero::mostra(d, -1);
}

} // namespace

// Listed in column order. celulaNumerica() picks its captions from here by index, so a moved title
// would also change the field named in a refusal.
QStringList titulosPlanilha()
{
    return {QStringLiteral("Qtde."),  QStringLiteral("Descrição"), QStringLiteral("UPK"),
            QStringLiteral("Vl. Unitário"), QStringLiteral("Fator"), QStringLiteral("% Desc."),
            QStringLiteral("Vl. c/ Desc."), QStringLiteral("Vl. Total")};
}

const std::vector<int>& largurasPlanilha()
{
    // "% Desc." keeps the grid's default width of 10 characters.
    static const std::vector<int> l{1792, 7936, 1792, 3840, 2560, 2560, 3840, 3840};
    return l;
}

Mensagem nomePlanilha(int linha)
{
    // The number is shown as given, so the caller passes it counted from 1.
    return Mensagem("Item %1").arg(linha);
}

// Builds the rows from top to bottom in the order posicao() assumes. A row added or moved here
// must be moved there too, or edits would land in another field.
std::vector<LinhaGrade> gradePlanilha(const PlanilhaManual& p, const precos::Tradutor& tr)
{
    const int n = p.n();
    std::vector<LinhaGrade> g;
    // The 8 is the sub-total, five charges, the rounding value and the total.
    g.reserve(std::size_t(n + 8));
    auto linha = [] { return LinhaGrade(kColunasManual); };
    for (int r = 0; r < n; ++r) {
        const ItemManual& i = p.itens[std::size_t(r)];
        LinhaGrade l = linha();
        l[0] = numero(formataQuantidade(i.quantidade), Estilo::Normal, true);
        // A description as every form shows a stored value (its row, else its capitals'); edited as stored.
        l[1] = Celula{tr ? traduzValor(i.descricao, tr) : i.descricao, Estilo::Normal, false, true};
        l[2] = numero(formataUPK(i.upk), Estilo::Normal, true);
        l[3] = numero(precos::formataValor(i.valor), Estilo::Normal, true);
        l[4] = numero(precos::formataFator(i.fator), Estilo::Normal, true);
        l[5] = numero(precos::formataPercentual(i.desconto), Estilo::Normal, true);
        l[6] = numero(valorDaLinhaCalculado([&] { return p.valorComDesconto(r); }));
        l[7] = numero(valorDaLinhaCalculado([&] { return p.totalItem(r); }));
        g.push_back(std::move(l));
    }
    LinhaGrade sub = linha();
    sub[1] = Celula{traduz(tr, QStringLiteral("Sub-Total")), Estilo::Negrito};
    sub[7] = numero(valorCalculado([&] { return p.subTotal(); }), Estilo::Negrito);
    g.push_back(std::move(sub));
    for (int k = 0; k < kEncargosManual; ++k) {
        LinhaGrade l = linha();
        l[1] = Celula{traduz(tr, QString::fromUtf8(kRotulosEncargos[k]))};
        // The proposal's charges, under the build-up sheet's rule, are not the sheet's to change.
        l[2] = numero(precos::formataPercentual(p.encargos[std::size_t(k)]), Estilo::Normal,
                      p.regra == precos::RegraPreco::Editor);
        l[7] = numero(valorCalculado([&] { return p.encargo(k); }));
        g.push_back(std::move(l));
    }
    LinhaGrade arr = linha();
    arr[1] = Celula{traduz(tr, QStringLiteral("Valor para Arredondamento")), Estilo::Italico};
    arr[7] = numero(precos::formataValor(p.arredondamento), Estilo::Italico, true);
    g.push_back(std::move(arr));
    LinhaGrade tot = linha();
    tot[1] = Celula{traduz(tr, QStringLiteral("Total")), Estilo::Total};
    // A missing unit price, with first quantity 0 or no rows, is turned into zero, which the sheet
    // shows as an empty cell.
    tot[3] = numero(valorCalculado([&] { return p.precoUnitario().value_or(Decimal()); }), Estilo::Total);
    tot[7] = numero(valorCalculado([&] { return p.total(); }), Estilo::Total);
    g.push_back(std::move(tot));
    return g;
}

// gradePlanilha() sets the editable flags of its cells on its own, so a change to posicao() has to
// be made there as well.
bool celulaEditavel(const PlanilhaManual& p, int linha, int coluna)
{
    return posicao(p, linha, coluna).campo != Campo::Nenhum;
}

QString textoEdicao(const PlanilhaManual& p, int linha, int coluna)
{
    const Posicao pos = posicao(p, linha, coluna);
    // A lambda, so that the row is looked up just in the cases that have one; for a cell that
    // cannot be edited the index is -1.
    const auto item = [&]() -> const ItemManual& { return p.itens[std::size_t(pos.indice)]; };
    switch (pos.campo) {
    case Campo::Quantidade: return textoDecimal(item().quantidade);
    case Campo::Descricao: return item().descricao;
    case Campo::Upk: return textoDecimal(item().upk);
    case Campo::Valor: return textoDecimal(item().valor);
    case Campo::Fator: return textoDecimal(item().fator);
    // Stored as a fraction but offered in percent, the form editaCelula() reads back: 0.03 is
    // offered as 3 %.
    case Campo::Desconto: return precos::textoPercentual(item().desconto);
    case Campo::Encargo: return precos::textoPercentual(p.encargos[std::size_t(pos.indice)]);
    case Campo::Arredondamento: return textoDecimal(p.arredondamento);
    case Campo::Nenhum: break;
    }
    return {};
}

std::optional<precos::CelulaNumerica> celulaNumerica(const PlanilhaManual& p, int linha, int coluna)
{
    using precos::TipoNumero;
    const Posicao pos = posicao(p, linha, coluna);
    const QStringList titulos = titulosPlanilha();
    switch (pos.campo) {
    case Campo::Quantidade: return precos::CelulaNumerica{TipoNumero::Quantidade, titulos[0]};
    case Campo::Upk: return precos::CelulaNumerica{TipoNumero::Valor, titulos[2]};
    case Campo::Valor: return precos::CelulaNumerica{TipoNumero::Valor, titulos[3]};
    // This kind differs from the FatorAplicado that aplicaFatorDesc() reads with, so a change to
    // the rules of one does not carry over to the other.
    case Campo::Fator: return precos::CelulaNumerica{TipoNumero::Fator, titulos[4]};
    case Campo::Desconto: return precos::CelulaNumerica{TipoNumero::Percentual, titulos[5]};
    case Campo::Encargo:
        // The index is already in row order, so the caption is taken directly, without
        // kEncargoDaLinha.
        return precos::CelulaNumerica{TipoNumero::Percentual, QString::fromUtf8(kRotulosEncargos[pos.indice])};
    case Campo::Arredondamento:
        return precos::CelulaNumerica{TipoNumero::Valor, QStringLiteral("Valor para Arredondamento")};
    case Campo::Descricao:
    case Campo::Nenhum: break;
    }
    return std::nullopt;
}

// Looks at the sheet as it stands, so the caller writes the new value first and restores the old
// state if a message comes back. Item rows left out of the price are tested as well.
std::optional<Mensagem> totaisForaDoLimite(const PlanilhaManual& p, const QString& texto, const QString& rotulo)
{
    const auto fora = precos::alemDoLimite;
    bool alem = false;
    // A figure that cannot even be computed counts as beyond the limit.
    try {
        for (int i = 0; i < p.n() && !alem; ++i)
            alem = fora(p.valorComDesconto(i)) || fora(p.totalItem(i));
        for (int i = 0; i < kEncargosManual && !alem; ++i)
            alem = fora(p.encargo(i));
        alem = alem || fora(p.subTotal()) || fora(p.total()) || (p.precoUnitario() && fora(*p.precoUnitario()));
    } catch (const Decimal::ForaDoAlcance&) {
        alem = true;
    }
    if (!alem)
        return std::nullopt;
    return Mensagem("\"%1\" não foi aceito: com \"%2\" um total da planilha passaria do maior valor que o programa "
                    "guarda, %3 (de um ou outro sinal).")
        .termo(rotulo)
        .arg(numero::citado(texto))
        .arg(precos::textoLimiteDinheiro());
}

// Finds the field, reads the text by the field's kind, writes it, then tests the totals and takes
// the write back if they fail. An empty result means the value was accepted.
std::optional<Mensagem> editaCelula(PlanilhaManual& p, int linha, int coluna, const QString& texto)
{
    const Posicao pos = posicao(p, linha, coluna);
    // posicao() reports a charge cell under the build-up rule as not editable. This test must come
    // before the general refusal to tell the user where the percentage can be changed.
    if (pos.campo == Campo::Nenhum && linha > p.n() && linha <= p.n() + kEncargosManual && coluna == 2)
        return Mensagem("Os percentuais deste item são os da proposta: altere-os na Composição de Preços.");
    if (pos.campo == Campo::Nenhum)
        return Mensagem("Esta célula não pode ser alterada.");
    if (pos.campo == Campo::Descricao) {
        // The length is in UTF-16 units: 255 is accepted, 256 refused, and nothing is cut.
        if (texto.size() > kDescricaoItem)
            return Mensagem("A descrição tem mais de %1 caracteres.").arg(kDescricaoItem);
        // No totals test is needed, as the figures do not use the description. The row's chave,
        // which the pricing rule reads, stays as it was.
        p.itens[std::size_t(pos.indice)].descricao = texto;
        return std::nullopt;
    }
    // Every number through the one reader, its refusal naming the column (or the row) it was typed in.
    const std::optional<precos::CelulaNumerica> c = celulaNumerica(p, linha, coluna);
    // The cells without a number have already returned above; this keeps the dereferences below
    // valid should celulaNumerica() and posicao() come to differ.
    if (!c)
        return Mensagem("Esta célula não pode ser alterada.");
    const precos::NumeroDigitado lido = precos::leNumeroDigitado(texto, c->tipo);
    if (!lido.valor)
        return precos::recusaDigitado(lido, texto, c->tipo, c->rotulo);
    // The whole sheet is copied because the field may be an item, a charge or the rounding value.
    const PlanilhaManual antes = p;
    Decimal* destino = nullptr;
    // Each case either sets destino or returns, so it is not null at the write below. It points
    // into p, whose rows must not be resized before that write.
    switch (pos.campo) {
    case Campo::Quantidade: destino = &p.itens[std::size_t(pos.indice)].quantidade; break;
    case Campo::Upk: destino = &p.itens[std::size_t(pos.indice)].upk; break;
    case Campo::Valor: destino = &p.itens[std::size_t(pos.indice)].valor; break;
    case Campo::Fator: destino = &p.itens[std::size_t(pos.indice)].fator; break;
    case Campo::Desconto: destino = &p.itens[std::size_t(pos.indice)].desconto; break;
    case Campo::Encargo: destino = &p.encargos[std::size_t(pos.indice)]; break;
    case Campo::Arredondamento: destino = &p.arredondamento; break;
    case Campo::Descricao:
    case Campo::Nenhum: return Mensagem("Esta célula não pode ser alterada.");
    }
    *destino = *lido.valor;
    // A value whose totals leave the money the program holds is refused, naming that limit.
    if (std::optional<Mensagem> m = totaisForaDoLimite(p, texto, c->rotulo)) {
        p = antes;
        return m;
    }
    return std::nullopt;
}

} // namespace vortiga::manual
