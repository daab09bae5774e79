// The price sheet of a manual line.
#include "manual/Planilha.h"

#include "pricing/PlanilhaPrecos.h"

namespace vortiga::manual {

namespace {
// Portuguese captions of the charge rows N+2 .. N+6, in row order.
const char* const kRotulosEncargos[kEncargosManual] = {"Embalagem", "Frete", "Encargos Financeiros", "Comissão", "Outros"};
} // namespace

Decimal PlanilhaManual::valorComDesconto(int item) const
{
    const ItemManual& i = itens.at(std::size_t(item));
    const Decimal bruto = i.valor * i.fator;
    return bruto - i.desconto * bruto;
}

Decimal PlanilhaManual::totalItem(int item) const
{
    return itens.at(std::size_t(item)).quantidade * valorComDesconto(item);
}

Decimal PlanilhaManual::subTotal() const
{
    Decimal s;
    for (int i = 0; i < n(); ++i)
        s += totalItem(i);
    return s;
}

Decimal PlanilhaManual::encargo(int i) const
{
    return subTotal() * encargos.at(std::size_t(i));
}

Decimal PlanilhaManual::total() const
{
    Decimal t = subTotal();
    for (int i = 0; i < kEncargosManual; ++i)
        t += encargo(i);
    // The line's total as every road keeps it: to the cent.
    return precos::totalAoCentavo(t + arredondamento);
}

std::optional<Decimal> PlanilhaManual::precoUnitario() const
{
    if (itens.empty() || itens.front().quantidade.ehZero())
        return std::nullopt;
    return total() / itens.front().quantidade;
}

const std::array<Decimal, kEncargosManual>& PlanilhaManual::encargosPadrao()
{
    static const std::array<Decimal, kEncargosManual> padrao{
        *Decimal::deTexto(QStringLiteral("0.03")), *Decimal::deTexto(QStringLiteral("0.02")),
        *Decimal::deTexto(QStringLiteral("0.025")), Decimal(), Decimal()};
    return padrao;
}

void PlanilhaManual::formata(bool linhaNova)
{
    for (ItemManual& i : itens)
        i = ItemManual{};
    encargos = linhaNova ? encargosPadrao() : std::array<Decimal, kEncargosManual>{};
    arredondamento = Decimal();
}

std::optional<Mensagem> PlanilhaManual::aplicaUPK(const QString& valorUPK)
{
    if (valorUPK.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<Decimal> v = precos::leNumero(valorUPK, precos::TipoNumero::Valor);
    if (!v)
        return Mensagem("O \"Valor do UPK\" não é um número: %1").arg(valorUPK);
    const std::vector<ItemManual> antes = itens;
    bool calculado = true;
    try {
        for (ItemManual& i : itens)
            if (!i.upk.ehZero())
                i.valor = *v * i.upk;
    } catch (const Decimal::ForaDoAlcance&) {
        calculado = false;
    }
    if (!calculado || !calculavel()) {
        itens = antes;
        return Mensagem("O valor \"%1\" deixaria os totais grandes demais para o cálculo.").arg(valorUPK);
    }
    return std::nullopt;
}

std::optional<Mensagem> PlanilhaManual::aplicaFatorDesc(const QString& fator, const QString& desconto)
{
    std::optional<Decimal> f, d;
    if (!fator.trimmed().isEmpty()) {
        const precos::NumeroDigitado lido = precos::leNumeroDigitado(fator, precos::TipoNumero::FatorAplicado);
        if (!lido.valor)
            return precos::recusaNumero(lido, fator, "O \"Fator\" não é um número: %1",
                                        "O \"Fator\" deve ser maior que zero: %1");
        f = lido.valor;
    }
    if (!desconto.trimmed().isEmpty()) {
        const precos::NumeroDigitado lido = precos::leNumeroDigitado(desconto, precos::TipoNumero::Percentual);
        if (!lido.valor)
            return precos::recusaNumero(lido, desconto, "O \"%Desc\" não é um número: %1",
                                        "O \"%Desc\" deve ser um percentual de 0 a 100: %1");
        d = lido.valor;
    }
    const std::vector<ItemManual> antes = itens;
    for (ItemManual& i : itens) {
        if (f)
            i.fator = *f;
        if (d)
            i.desconto = *d;
    }
    if (!calculavel()) {
        itens = antes;
        return Mensagem("O valor \"%1\" deixaria os totais grandes demais para o cálculo.").arg(f ? fator : desconto);
    }
    return std::nullopt;
}

std::optional<Mensagem> PlanilhaManual::recusaGravacao() const
{
    const auto fracaoValida = [](Decimal f) { return f >= Decimal() && f <= Decimal(1); };
    for (int k = 0; k < kEncargosManual; ++k)
        if (!fracaoValida(encargos[std::size_t(k)]))
            return Mensagem("O percentual de %1 deve estar entre 0 e 100%: nada foi gravado.")
                .termo(QString::fromUtf8(kRotulosEncargos[k]));
    for (int r = 0; r < n(); ++r) {
        const ItemManual& i = itens[std::size_t(r)];
        if (!fracaoValida(i.desconto))
            return Mensagem("O desconto da linha %1 da planilha de preços deve estar entre 0 e 100%: nada foi gravado.").arg(r + 1);
        if (valorComDesconto(r) < Decimal())
            return Mensagem("O preço da linha %1 da planilha de preços ficaria negativo: nada foi gravado.").arg(r + 1);
    }
    const std::optional<Decimal> unitario = precoUnitario();
    if (total() < Decimal() || (unitario && *unitario < Decimal()))
        return Mensagem("O preço unitário da planilha de preços ficaria negativo: nada foi gravado.");
    return std::nullopt;
}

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

std::optional<Mensagem> avisoSemUPK(const PlanilhaManual& p)
{
    QStringList itens;
    for (int r = 0; r < p.n(); ++r) {
        const ItemManual& i = p.itens[std::size_t(r)];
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
    return tr ? tr(t) : t;
}

// "0,0": one decimal place, decimal comma, no thousands separator; zero shows nothing.
QString formataUPK(Decimal v)
{
    return v.ehZero() ? QString() : v.textoLocal(1, QLatin1Char(','));
}

QString formataQuantidade(Decimal v)
{
    return precos::formataQuantidade(v.arredonda(0).micros() / Decimal::kEscala);
}

// A computed money cell: its formatted figure, or the out-of-range mark.
template <typename F>
QString valorCalculado(F&& calculo)
{
    try {
        return precos::formataValor(calculo());
    } catch (const Decimal::ForaDoAlcance&) {
        return kForaDoAlcance;
    }
}

Celula numero(QString texto, Estilo e = Estilo::Normal, bool editavel = false)
{
    return Celula{std::move(texto), e, true, editavel};
}


// What an editable cell holds.
enum class Campo { Nenhum, Quantidade, Descricao, Upk, Valor, Fator, Desconto, Encargo, Arredondamento };
struct Posicao {
    Campo campo = Campo::Nenhum;
    int indice = -1; // item row or charge
};

Posicao posicao(const PlanilhaManual& p, int linha, int coluna)
{
    const int n = p.n();
    if (linha >= 0 && linha < n) {
        static const Campo porColuna[] = {Campo::Quantidade, Campo::Descricao, Campo::Upk,
                                          Campo::Valor,      Campo::Fator,     Campo::Desconto};
        if (coluna >= 0 && coluna < 6)
            return {porColuna[coluna], linha};
        return {};
    }
    if (linha > n && linha <= n + kEncargosManual && coluna == 2)
        return {Campo::Encargo, linha - n - 1};
    if (linha == n + 6 && coluna == 7)
        return {Campo::Arredondamento, 0};
    return {};
}

QString textoDecimal(Decimal d)
{
    return d.textoCurto().replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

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
    return Mensagem("Item %1").arg(linha);
}

std::vector<LinhaGrade> gradePlanilha(const PlanilhaManual& p, const precos::Tradutor& tr)
{
    const int n = p.n();
    std::vector<LinhaGrade> g;
    g.reserve(std::size_t(n + 8));
    auto linha = [] { return LinhaGrade(kColunasManual); };
    for (int r = 0; r < n; ++r) {
        const ItemManual& i = p.itens[std::size_t(r)];
        LinhaGrade l = linha();
        l[0] = numero(formataQuantidade(i.quantidade), Estilo::Normal, true);
        l[1] = Celula{i.descricao, Estilo::Normal, false, true};
        l[2] = numero(formataUPK(i.upk), Estilo::Normal, true);
        l[3] = numero(precos::formataValor(i.valor), Estilo::Normal, true);
        l[4] = numero(precos::formataFator(i.fator), Estilo::Normal, true);
        l[5] = numero(precos::formataPercentual(i.desconto), Estilo::Normal, true);
        l[6] = numero(valorCalculado([&] { return p.valorComDesconto(r); }));
        l[7] = numero(valorCalculado([&] { return p.totalItem(r); }));
        g.push_back(std::move(l));
    }
    LinhaGrade sub = linha();
    sub[1] = Celula{traduz(tr, QStringLiteral("Sub-Total")), Estilo::Negrito};
    sub[7] = numero(valorCalculado([&] { return p.subTotal(); }), Estilo::Negrito);
    g.push_back(std::move(sub));
    for (int k = 0; k < kEncargosManual; ++k) {
        LinhaGrade l = linha();
        l[1] = Celula{traduz(tr, QString::fromUtf8(kRotulosEncargos[k]))};
        l[2] = numero(precos::formataPercentual(p.encargos[std::size_t(k)]), Estilo::Normal, true);
        l[7] = numero(valorCalculado([&] { return p.encargo(k); }));
        g.push_back(std::move(l));
    }
    LinhaGrade arr = linha();
    arr[1] = Celula{traduz(tr, QStringLiteral("Valor para Arredondamento")), Estilo::Italico};
    arr[7] = numero(precos::formataValor(p.arredondamento), Estilo::Italico, true);
    g.push_back(std::move(arr));
    LinhaGrade tot = linha();
    tot[1] = Celula{traduz(tr, QStringLiteral("Total")), Estilo::Total};
    tot[3] = numero(valorCalculado([&] { return p.precoUnitario().value_or(Decimal()); }), Estilo::Total);
    tot[7] = numero(valorCalculado([&] { return p.total(); }), Estilo::Total);
    g.push_back(std::move(tot));
    return g;
}

bool celulaEditavel(const PlanilhaManual& p, int linha, int coluna)
{
    return posicao(p, linha, coluna).campo != Campo::Nenhum;
}

QString textoEdicao(const PlanilhaManual& p, int linha, int coluna)
{
    const Posicao pos = posicao(p, linha, coluna);
    const auto item = [&]() -> const ItemManual& { return p.itens[std::size_t(pos.indice)]; };
    switch (pos.campo) {
    case Campo::Quantidade: return textoDecimal(item().quantidade);
    case Campo::Descricao: return item().descricao;
    case Campo::Upk: return textoDecimal(item().upk);
    case Campo::Valor: return textoDecimal(item().valor);
    case Campo::Fator: return textoDecimal(item().fator);
    case Campo::Desconto: return precos::textoPercentual(item().desconto);
    case Campo::Encargo: return precos::textoPercentual(p.encargos[std::size_t(pos.indice)]);
    case Campo::Arredondamento: return textoDecimal(p.arredondamento);
    case Campo::Nenhum: break;
    }
    return {};
}

std::optional<Mensagem> editaCelula(PlanilhaManual& p, int linha, int coluna, const QString& texto)
{
    const Posicao pos = posicao(p, linha, coluna);
    if (pos.campo == Campo::Nenhum)
        return Mensagem("Esta célula não pode ser alterada.");
    using precos::TipoNumero;
    auto le = [&](TipoNumero tipo) { return precos::leNumero(texto, tipo); };
    const PlanilhaManual antes = p;
    Decimal* destino = nullptr;
    std::optional<Decimal> valor;
    // A money figure typed (UPK, value, rounding) into `valor`; otherwise the refusal that says why.
    const auto leValor = [&](const char* naoNumero) -> std::optional<Mensagem> {
        const precos::NumeroDigitado lido = precos::leNumeroDigitado(texto, TipoNumero::Valor);
        if (!lido.valor)
            return precos::recusaValor(lido, texto, naoNumero);
        valor = lido.valor;
        return std::nullopt;
    };
    switch (pos.campo) {
    case Campo::Quantidade:
        valor = le(TipoNumero::Quantidade);
        if (!valor)
            return Mensagem("A quantidade deve ser um número inteiro de 0 em diante: \"%1\".").arg(texto);
        destino = &p.itens[std::size_t(pos.indice)].quantidade;
        break;
    case Campo::Descricao:
        if (texto.size() > kDescricaoItem)
            return Mensagem("A descrição tem mais de %1 caracteres.").arg(kDescricaoItem);
        p.itens[std::size_t(pos.indice)].descricao = texto;
        return std::nullopt;
    case Campo::Upk:
        if (std::optional<Mensagem> recusa = leValor("O UPK deve ser um número: \"%1\"."))
            return recusa;
        destino = &p.itens[std::size_t(pos.indice)].upk;
        break;
    case Campo::Valor:
        if (std::optional<Mensagem> recusa = leValor("O valor deve ser um número: \"%1\"."))
            return recusa;
        destino = &p.itens[std::size_t(pos.indice)].valor;
        break;
    case Campo::Fator:
        valor = le(TipoNumero::Fator);
        if (!valor)
            return Mensagem("O fator deve ser um número: \"%1\".").arg(texto);
        destino = &p.itens[std::size_t(pos.indice)].fator;
        break;
    case Campo::Desconto: {
        const precos::NumeroDigitado lido = precos::leNumeroDigitado(texto, TipoNumero::Percentual);
        if (!lido.valor)
            return precos::recusaNumero(lido, texto, "O desconto deve ser um número: \"%1\".",
                                        "O desconto deve ser um percentual de 0 a 100: \"%1\".");
        valor = lido.valor;
        destino = &p.itens[std::size_t(pos.indice)].desconto;
        break;
    }
    case Campo::Encargo: {
        const precos::NumeroDigitado lido = precos::leNumeroDigitado(texto, TipoNumero::Percentual);
        if (!lido.valor)
            return precos::recusaNumero(lido, texto, "O percentual deve ser um número: \"%1\".",
                                        "O percentual deve estar entre 0 e 100: \"%1\".");
        valor = lido.valor;
        destino = &p.encargos[std::size_t(pos.indice)];
        break;
    }
    case Campo::Arredondamento:
        if (std::optional<Mensagem> recusa = leValor("O valor deve ser um número: \"%1\"."))
            return recusa;
        destino = &p.arredondamento;
        break;
    case Campo::Nenhum: return Mensagem("Esta célula não pode ser alterada.");
    }
    *destino = *valor;
    if (!p.calculavel()) {
        p = antes;
        return Mensagem("O valor \"%1\" deixaria os totais grandes demais para o cálculo.").arg(texto);
    }
    return std::nullopt;
}

} // namespace vortiga::manual
