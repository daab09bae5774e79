// The state of a manual line and the family of an editor letter.
#include "manual/Linha.h"

#include "manual/Comum.h"

namespace vortiga::manual {

void EstadoLinha::marca(const QString& caixa, bool valor, const QStringList& detalhes)
{
    marcas[caixa] = valor;
    for (const QString& d : detalhes) {
        if (valor) {
            desabilitados.remove(d);
        } else {
            // Clearing is final: ticking the box again enables the field but does not bring its
            // old text back.
            textos[d].clear();
            // Only a radio group that already has an entry goes back to -1, so a text field gains
            // no entry among the choices.
            if (escolhas.contains(d))
                escolhas[d] = -1;
            desabilitados.insert(d);
        }
    }
}

namespace {

// A text that differs only by being absent or empty counts as the same.
template <class Mapa, class Vazio>
bool mesmosValores(const Mapa& a, const Mapa& b, Vazio vazio)
{
    // Two passes are needed: a key held only by `b`, say with "5", is missed here and found by the
    // second, which compares it with `vazio`.
    for (auto i = a.cbegin(); i != a.cend(); ++i)
        if (b.value(i.key(), vazio) != i.value())
            return false;
    for (auto i = b.cbegin(); i != b.cend(); ++i)
        if (a.value(i.key(), vazio) != i.value())
            return false;
    return true;
}

} // namespace

bool mesmaEdicao(const EstadoLinha& a, const EstadoLinha& b)
{
    // The defaults match what texto, marcado and escolha return for a missing name. Header fields,
    // disabled controls and combo lists are not compared.
    if (!mesmosValores(a.textos, b.textos, QString()) || !mesmosValores(a.marcas, b.marcas, false) ||
        !mesmosValores(a.escolhas, b.escolhas, -1))
        return false;
    const PlanilhaManual& p = a.planilha;
    const PlanilhaManual& q = b.planilha;
    return p.itens == q.itens && p.encargos == q.encargos && p.arredondamento == q.arredondamento;
}

void Familia::alteraPlan(EstadoLinha& e) const
{
    aplicaPlano(e.planilha, plano(e), e.cab.qtdBombas);
}

const Familia* familia(QChar letraEditor)
{
    // Case matters: 'h', or the null letter of an unfilled header, gives nullptr, so callers must
    // test the result.
    switch (letraEditor.unicode()) {
    case 'H': return &familiaH();
    case 'B': return &familiaB();
    case 'D': return &familiaD();
    case 'E': return &familiaE();
    case 'F': return &familiaF();
    case 'S': return &familiaS();
    default: return nullptr;
    }
}

} // namespace vortiga::manual
