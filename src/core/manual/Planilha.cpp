// The price sheet of a manual line.
#include "manual/Planilha.h"

#include "pricing/PlanilhaPrecos.h"

namespace vortiga::manual {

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
    return t + arredondamento;
}

std::optional<Decimal> PlanilhaManual::precoUnitario() const
{
    if (itens.empty() || itens.front().quantidade.ehZero())
        return std::nullopt;
    return total() / itens.front().quantidade;
}

void PlanilhaManual::formata(bool linhaNova)
{
    for (ItemManual& i : itens)
        i = ItemManual{};
    encargos = {};
    if (linhaNova) {
        encargos[0] = *Decimal::deTexto(QStringLiteral("0.03"));
        encargos[1] = *Decimal::deTexto(QStringLiteral("0.02"));
        encargos[2] = *Decimal::deTexto(QStringLiteral("0.025"));
    }
    arredondamento = Decimal();
}

std::optional<Mensagem> PlanilhaManual::aplicaUPK(const QString& valorUPK)
{
    if (valorUPK.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<Decimal> v = precos::leNumero(valorUPK, precos::TipoNumero::Valor);
    if (!v)
        return Mensagem("O \"Valor do UPK\" não é um número: %1").arg(valorUPK);
    for (ItemManual& i : itens)
        if (!i.upk.ehZero())
            i.valor = *v * i.upk;
    return std::nullopt;
}

std::optional<Mensagem> PlanilhaManual::aplicaFatorDesc(const QString& fator, const QString& desconto)
{
    std::optional<Decimal> f, d;
    if (!fator.trimmed().isEmpty()) {
        f = precos::leNumero(fator, precos::TipoNumero::Fator);
        if (!f)
            return Mensagem("O \"Fator\" não é um número: %1").arg(fator);
    }
    if (!desconto.trimmed().isEmpty()) {
        d = precos::leNumero(desconto, precos::TipoNumero::Fracao);
        if (!d)
            return Mensagem("O \"%Desc\" não é um número: %1").arg(desconto);
    }
    for (ItemManual& i : itens) {
        if (f)
            i.fator = *f;
        if (d)
            i.desconto = *d;
    }
    return std::nullopt;
}

} // namespace vortiga::manual
